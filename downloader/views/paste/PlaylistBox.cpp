/*
 * Asks whether a link means a whole playlist or one clip, and gives the answer as the dialog's
 * result code. The constructor lays the form into the base dialog's content frame and ties one
 * button to accept and the other to reject. setUrlText then picks between showing one clickable
 * link and a general message about several.
 */
#include "downloader/views/paste/PlaylistBox.h"
#include "ui_PlaylistBox.h"

#include "common/core/Teardown.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/TextFormat.h"

PlaylistBox::PlaylistBox(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::PlaylistBox>())
{
    // With the inherited Qt::Dialog bits, Qt::Popup makes the window a frameless tool window.
    setWindowFlags(windowFlags() | Qt::Popup);
    // With no caption shown, dragging the box itself is the way to move it.
    setCaptionVisible(false);
    setMovable(true);
    // Far taller than the box: a press anywhere in it starts a drag.
    setCaptionHeight(500);
    m_ui->setupUi(contentFrame());
    setWindowTitle(contentFrame()->windowTitle());
    fitToContent();
    setBorderRadius(16);
    // Centred after fitToContent, once the box has its size.
    moveToCenter(this, false);

    const QString style = QStringLiteral(
        "QPushButton { background: %1; border-radius: 8px; font-size: 16px; font-weight: 400; color: #FFFFFF; "
        "padding: 0 15px; }QPushButton:hover { background: %2; }")
                              .arg(QStringLiteral("rgba(185, 125, 255, 1)"), QStringLiteral("rgba(185, 125, 255, 0.7)"));
    // Appended to the form's own style, so at equal specificity these rules win.
    m_ui->showPlaylistBtn->setStyleSheet(m_ui->showPlaylistBtn->styleSheet() + style);
    m_ui->showClipBtn->setStyleSheet(m_ui->showClipBtn->styleSheet() + style);

    connect(m_ui->showPlaylistBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->showClipBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->urlText, &StdLabel::sClicked, this, &PlaylistBox::onUrlTextClicked);
}

PlaylistBox::~PlaylistBox()
{
    Teardown::detach(this);
}

void PlaylistBox::setUrlText(const QString& text)
{
    if (text.isEmpty()) {
        m_ui->msgText->setText(tr("Some links are individual videos within a playlist. Would yould you like to "
                                  "download the whole playlist or only the clip?"));
        m_ui->urlText->hide();
        return;
    }
    // The full address is kept apart, since the label holds only the shortened text and a click
    // must open the whole link.
    m_url = text;
    m_ui->urlText->setText(elideMiddle(text, m_ui->urlText->font(), 420));
    m_ui->urlText->show();
}

void PlaylistBox::onUrlTextClicked()
{
    openUrl(m_url);
}
