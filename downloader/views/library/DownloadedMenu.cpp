/*
 * Turns clicks on the entries of a row's popup menu into signals for the menu's owner. Each button
 * has a small slot that passes the matching signal to choose(), so the menu does no file or
 * playlist work itself. The owner picks the entries to show through the three visibility setters,
 * which also fix the menu's height. Losing focus closes the menu.
 */
#include "downloader/views/library/DownloadedMenu.h"
#include "ui_DownloadedMenu.h"

#include "common/core/Teardown.h"

DownloadedMenu::DownloadedMenu(QWidget* parent)
    : RowPopupMenu(parent)
    , m_ui(std::make_unique<Ui::DownloadedMenu>())
{
    m_ui->setupUi(contentFrame());
    finishSetup();
    connect(m_ui->downloadedMenuPlayBtn, &QPushButton::clicked, this, &DownloadedMenu::onPlayClicked);
    connect(m_ui->downloadedMenuAddPlaylistBtn, &QPushButton::clicked, this, &DownloadedMenu::onAddPlaylistClicked);
    connect(m_ui->downloadedMenuFileLocationBtn, &QPushButton::clicked, this, &DownloadedMenu::onFileLocationClicked);
    connect(m_ui->downloadedMenuOpenLinkBtn, &QPushButton::clicked, this, &DownloadedMenu::onOpenLinkClicked);
    connect(m_ui->downloadedMenuCopyLinkBtn, &QPushButton::clicked, this, &DownloadedMenu::onCopyLinkClicked);
    connect(m_ui->downloadedMenuID3Btn, &QPushButton::clicked, this, &DownloadedMenu::onOpenLinkId3Clicked);
    connect(m_ui->downloadedMenuCopyLrcBtn, &QPushButton::clicked, this, &DownloadedMenu::onOpenLinkLrcClicked);
    connect(m_ui->downloadedMenuDeleteBtn, &QPushButton::clicked, this, &DownloadedMenu::onDeleteClicked);
}

DownloadedMenu::~DownloadedMenu()
{
    Teardown::detach(this);
}

QList<QPushButton*> DownloadedMenu::entries() const
{
    return { m_ui->downloadedMenuPlayBtn, m_ui->downloadedMenuAddPlaylistBtn, m_ui->downloadedMenuFileLocationBtn,
        m_ui->downloadedMenuOpenLinkBtn, m_ui->downloadedMenuCopyLinkBtn, m_ui->downloadedMenuID3Btn,
        m_ui->downloadedMenuCopyLrcBtn, m_ui->downloadedMenuDeleteBtn };
}

void DownloadedMenu::setPlaylistEntryVisible(bool visible)
{
    m_ui->downloadedMenuAddPlaylistBtn->setVisible(visible);
    // The height is 246 whether the entry is shown or not. The three setters overwrite one
    // another's height, so the last call decides: setExtraEntriesVisible(true) after this one
    // leaves 280, the reverse order 246.
    setFixedHeight(246);
}

void DownloadedMenu::setPlayEntryVisible(bool visible)
{
    m_ui->downloadedMenuPlayBtn->setVisible(visible);
    setFixedHeight(246);
}

void DownloadedMenu::setExtraEntriesVisible(bool visible)
{
    m_ui->downloadedMenuID3Btn->setVisible(visible);
    m_ui->downloadedMenuCopyLrcBtn->setVisible(visible);
    setFixedHeight(visible ? 280 : 260);
}

void DownloadedMenu::onPlayClicked()
{
    choose(this, &DownloadedMenu::sPlay);
}

void DownloadedMenu::onFileLocationClicked()
{
    choose(this, &DownloadedMenu::sFileLocation);
}

void DownloadedMenu::onCopyLinkClicked()
{
    choose(this, &DownloadedMenu::sCopyLink);
}

void DownloadedMenu::onOpenLinkClicked()
{
    choose(this, &DownloadedMenu::sOpenLink);
}

void DownloadedMenu::onDeleteClicked()
{
    choose(this, &DownloadedMenu::sDelete);
}

void DownloadedMenu::onAddPlaylistClicked()
{
    choose(this, &DownloadedMenu::sAddPlaylist);
}

void DownloadedMenu::onOpenLinkId3Clicked()
{
    choose(this, &DownloadedMenu::sOpenLinkID3);
}

void DownloadedMenu::onOpenLinkLrcClicked()
{
    // Serves downloadedMenuCopyLrcBtn, although the slot and the signal speak of opening a link.
    choose(this, &DownloadedMenu::sOpenLinkLrc);
}

void DownloadedMenu::focusOutEvent(QFocusEvent* event)
{
    BaseDialog::focusOutEvent(event);
    // Sent before close(), so directly connected slots run while the menu is still open.
    emit sClose();
    close();
}
