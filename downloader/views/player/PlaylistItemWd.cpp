/*
 * Draws one row of the play queue and turns clicks on it into requests to the shared Playlist. The
 * row never changes its own playing state on a click: it asks the playlist, and its look follows
 * when onCurrentItemStateChanged arrives. That slot decides m_playing and m_current, from which
 * the icon, the button image and the label colours follow. The row number is read from the list
 * item, so it can be corrected whenever the row is painted.
 */
#include "downloader/views/player/PlaylistItemWd.h"
#include "ui_PlaylistItemWd.h"

#include "common/core/Teardown.h"
#include "downloader/app/TextFormat.h"
#include "downloader/storage/Playlist.h"

#include <QListWidget>

namespace {

const char* const AccentColour = "rgba(185, 125, 255, 1)";
const char* const TitleColour = "#4f4f4f";
const char* const DimColour = "#b4b4b4";

} // namespace

PlaylistItemWd::PlaylistItemWd(qint64 playlistId, QListWidgetItem* item, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PlaylistItemWd>())
    , m_playlistId(playlistId)
    , m_listItem(item)
    , m_playlist(Playlist::instance())
{
    m_ui->setupUi(this);
    // A title is data from outside the form. As plain text, a title such as "<b>x</b>" shows its
    // tags literally instead of being rendered as markup.
    m_ui->playlistitem_title->setTextFormat(Qt::PlainText);
    // m_fileId is still -1 here, so 0 cannot match it and the row starts idle: number visible,
    // play image, normal colours.
    onCurrentItemStateChanged(0, false);
    refreshRowTxt(m_listItem && m_listItem->listWidget() ? m_listItem->listWidget()->row(m_listItem) + 1 : 1);
    m_ui->playlistitem_icon->hide();
    m_ui->playlistitem_icon->setStyleSheet(
        QStringLiteral("border-image: url(:/image/playlist_music_icon_%1.png);").arg(QLatin1String("harlune_dl")));
    connect(m_ui->playlistitem_play_btn, &QPushButton::clicked, this, &PlaylistItemWd::onPlayBtnclicked);
    connect(m_ui->playlistitem_erase_btn, &QPushButton::clicked, this, &PlaylistItemWd::onEraseBtnClicked);
}

PlaylistItemWd::~PlaylistItemWd()
{
    Teardown::detach(this);
}

void PlaylistItemWd::setLabelColour(QLabel* label, const QString& colour)
{
    // setStyleSheet replaces the label's whole sheet, so size and font have to be repeated with
    // every colour change.
    QString style = QStringLiteral("color: %1; font-size: 12px;").arg(colour);
    if (label == m_ui->playlistitem_time)
        style += QStringLiteral(" font-family: open sans;");
    label->setStyleSheet(style);
}

void PlaylistItemWd::setTitle(const QString& title)
{
    m_title = title;
    m_ui->playlistitem_title->setText(elideRight(title, m_ui->playlistitem_title->font(), 240));
    // The tooltip is built as HTML and carries the full title, so the title must be escaped here,
    // unlike in the plain-text label.
    m_ui->playlistitem_title->setToolTip(smallTextHtml(title.toHtmlEscaped()));
    setLabelColour(m_ui->playlistitem_title, QLatin1String(m_current ? AccentColour : TitleColour));
}

void PlaylistItemWd::setTime(const QString& text)
{
    m_ui->playlistitem_time->setText(text);
    setLabelColour(m_ui->playlistitem_time, QLatin1String(m_current ? AccentColour : DimColour));
}

void PlaylistItemWd::refreshRowTxt(int idx)
{
    m_ui->playlistitem_idx->setText(QString::number(idx));
    setLabelColour(m_ui->playlistitem_idx, QLatin1String(m_current ? AccentColour : DimColour));
}

void PlaylistItemWd::setPlayButtonImage(const QString& image)
{
    m_ui->playlistitem_play_btn->setStyleSheet(
        QStringLiteral("QPushButton{border: 0; background: transparent; image: url(:/image/%1);}"
                       "QPushButton:hover{border: 1px solid rgba(0, 0, 0, 0);}"
                       "QPushButton:pressed{border-style: solid; border-width: 2px 1px 1px 2px; "
                       "border-color: rgba(0, 0, 0, 0);}")
            .arg(image));
}

void PlaylistItemWd::applyColours(bool current)
{
    m_current = current;
    const QLatin1String dim(current ? AccentColour : DimColour);
    setLabelColour(m_ui->playlistitem_idx, dim);
    setLabelColour(m_ui->playlistitem_time, dim);
    setLabelColour(m_ui->playlistitem_title, QLatin1String(current ? AccentColour : TitleColour));
}

// For a row with file 7, (7, true) gives icon, pause image and accent colour; (7, false) gives
// number, play image and accent colour; (8, true) gives number, play image and normal colours.
void PlaylistItemWd::onCurrentItemStateChanged(qint64 fileId, bool isPlayling)
{
    const bool mine = fileId == m_fileId;
    m_playing = mine && isPlayling;
    m_ui->playlistitem_idx->setVisible(!m_playing);
    m_ui->playlistitem_icon->setVisible(m_playing);
    setPlayButtonImage(m_playing ? QStringLiteral("playlist_pause.png") : QStringLiteral("playlist_play.png"));
    // The current file keeps the accent colour while paused.
    applyColours(mine);
}

void PlaylistItemWd::onPlayBtnclicked()
{
    m_playlist->setCurrentMediaPlaying(m_fileId, !m_playing);
}

void PlaylistItemWd::onEraseBtnClicked()
{
    m_playlist->removeMusic(m_fileId);
}

void PlaylistItemWd::mouseDoubleClickEvent(QMouseEvent* event)
{
    onPlayBtnclicked();
    QWidget::mouseDoubleClickEvent(event);
}

// Removing a row above this one shifts its position without telling it, so the number is checked
// at paint time: list row 2 must read "3". The comparison matters, because setting the label on
// every paint would keep scheduling new paints.
void PlaylistItemWd::paintEvent(QPaintEvent* event)
{
    if (m_listItem && m_listItem->listWidget()) {
        const QString number = QString::number(m_listItem->listWidget()->row(m_listItem) + 1);
        if (m_ui->playlistitem_idx->text() != number)
            refreshRowTxt(number.toInt());
    }
    QWidget::paintEvent(event);
}

void PlaylistItemWd::onLanguageChangedNotify()
{
    // retranslateUi writes the form's own texts again, so the values set at run time are saved
    // first and put back after it.
    const QString title = m_ui->playlistitem_title->text();
    const QString idx = m_ui->playlistitem_idx->text();
    const QString time = m_ui->playlistitem_time->text();
    m_ui->retranslateUi(this);
    m_ui->playlistitem_title->setText(title);
    m_ui->playlistitem_idx->setText(idx);
    m_ui->playlistitem_time->setText(time);
}
