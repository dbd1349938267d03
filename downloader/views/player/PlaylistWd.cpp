/*
 * Keeps a list widget in step with the shared Playlist. Changes come in as playlist signals and
 * are applied row by row or by a full reload, while playback state is passed on to the rows
 * through currentItemStateChanged. Each path that changes the number of rows ends in
 * updateCountText, which also decides whether the clear button can be used.
 */
#include "downloader/views/player/PlaylistWd.h"
#include "ui_PlaylistWd.h"

#include "common/core/Teardown.h"
#include "downloader/app/ui/WidgetStyle.h"
#include "downloader/views/player/PlaylistItemWd.h"

#include <QScrollBar>

PlaylistWd::PlaylistWd(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PlayerlistWd>())
{
    m_ui->setupUi(this);
    m_ui->playlist_frame->setFrameShape(QFrame::NoFrame);
    m_ui->playlist_headframe->setFrameShape(QFrame::NoFrame);
    m_ui->playlist_listwd->setAlternatingRowColors(true);
    scrollBarStyle(m_ui->playlist_listwd->verticalScrollBar(), QStringLiteral("#fff"), QStringLiteral("rgb(217, 217, 217)"),
        QStringLiteral("rgb(217, 217, 217)"), QStringLiteral("rgb(217, 217, 217)"), 20, 0, 10);
    connect(m_ui->playlist_closebtn, &QPushButton::clicked, this, &PlaylistWd::onHide);
    connect(m_ui->playlist_clearButton, &QPushButton::clicked, this, &PlaylistWd::onClearBtnClicked);
    Playlist* playlist = Playlist::instance();
    connect(playlist, &Playlist::sMediaStateChanged, this, &PlaylistWd::onMediaStateChanged);
    connect(playlist, &Playlist::sRefreshMusics, this, &PlaylistWd::onRefreshMusics);
    connect(playlist, &Playlist::sAddMusic, this, &PlaylistWd::onAddMusic);
    connect(playlist, &Playlist::sRemoveMusic, this, &PlaylistWd::onRemoveMusic);
    loadMusics(1);
}

PlaylistWd::~PlaylistWd()
{
    Teardown::detach(this);
}

QListWidget* PlaylistWd::list() const
{
    return m_ui->playlist_listwd;
}

// Gives null for a row outside the list, since item() returns null there, and also when the item
// has no PlaylistItemWd set on it.
PlaylistItemWd* PlaylistWd::rowAt(int row) const
{
    QListWidgetItem* item = m_ui->playlist_listwd->item(row);
    return item ? qobject_cast<PlaylistItemWd*>(m_ui->playlist_listwd->itemWidget(item)) : nullptr;
}

QString PlaylistWd::countText() const
{
    return m_ui->playlist_musiclabel->text();
}

bool PlaylistWd::canClear() const
{
    return m_ui->playlist_clearButton->isEnabled();
}

void PlaylistWd::onHide()
{
    setFocus();
    hide();
}

void PlaylistWd::updateCountText()
{
    const int rows = m_ui->playlist_listwd->count();
    m_ui->playlist_musiclabel->setText(tr("%1 songs in the playlist").arg(rows));
    m_ui->playlist_clearButton->setEnabled(rows > 0);
}

void PlaylistWd::addRow(const PlaylistMusicPtr& entry)
{
    // Creating the item with the list as parent appends it at once, so the PlaylistItemWd
    // constructor can already read its row number.
    auto* item = new QListWidgetItem(m_ui->playlist_listwd);
    item->setSizeHint(QSize(0, 35));
    auto* row = new PlaylistItemWd(entry->id, item, nullptr);
    row->setFileId(entry->fileId);
    row->setTitle(entry->title);
    row->setTime(entry->duration);
    // The list takes ownership of the row widget here, which is why it was created without a
    // parent.
    m_ui->playlist_listwd->setItemWidget(item, row);
    // A new row looks idle until the next state signal. The connection ends by itself when the row
    // is destroyed.
    connect(this, &PlaylistWd::currentItemStateChanged, row, &PlaylistItemWd::onCurrentItemStateChanged);
    updateCountText();
}

void PlaylistWd::loadMusics(int categoryId)
{
    const QVector<PlaylistMusicPtr> musics = Playlist::instance()->getMusics(categoryId);
    for (const PlaylistMusicPtr& entry : musics)
        addRow(entry);
    // Needed for an empty category, where addRow never runs and the old count would stay.
    updateCountText();
}

void PlaylistWd::onMediaStateChanged(qint64 fileId, Playlist::PlaylistState state)
{
    // Every state but Playing reaches the rows as false, and the row whose file id matches still
    // keeps its accent colour.
    emit currentItemStateChanged(fileId, state == Playlist::Playing);
}

void PlaylistWd::onAddMusic(qint64 fileId, qint64 playlistId)
{
    Q_UNUSED(fileId)
    const PlaylistMusicPtr entry = Playlist::instance()->getMusic(playlistId);
    if (!entry)
        return;
    addRow(entry);
    updateCountText();
}

void PlaylistWd::onRefreshMusics(int categoryId)
{
    // loadMusics only appends, so without this the old rows would stay above the new ones.
    m_ui->playlist_listwd->clear();
    loadMusics(categoryId);
}

void PlaylistWd::onRemoveMusic(qint64 fileId)
{
    for (int row = 0; row < m_ui->playlist_listwd->count(); ++row) {
        const PlaylistItemWd* widget = rowAt(row);
        if (widget && widget->fileId() == fileId) {
            // takeItem hands the item over to the caller, so it must be deleted here. The loop
            // stops at the first match, so one call removes at most one row.
            delete m_ui->playlist_listwd->takeItem(row);
            break;
        }
    }
    if (m_ui->playlist_listwd->count() == 0)
        emit Playlist::instance()->sShowPlayer(false);
    updateCountText();
}

void PlaylistWd::onClearBtnClicked()
{
    m_ui->playlist_listwd->clear();
    Playlist::instance()->clearMusics(1);
    updateCountText();
}

void PlaylistWd::onLanguageChangedNotify()
{
    m_ui->retranslateUi(this);
    // retranslateUi can put the form's text over the count, so it is built again in the new
    // language.
    updateCountText();
}
