/*
 * Builds the context menu of a download row and passes the choice on as a signal, leaving the work
 * to the row that opened it. setEndEntryVisible() also sets the menu's size, so it has to run
 * before the menu is placed by that size.
 */
#include "downloader/views/downloading/DownloadingMenu.h"
#include "ui_DownloadingMenu.h"

#include "common/core/Teardown.h"
#include "downloader/app/TextFormat.h"

DownloadingMenu::DownloadingMenu(QWidget* parent)
    : RowPopupMenu(parent)
    , m_ui(std::make_unique<Ui::DownloadingMenu>())
{
    m_ui->setupUi(contentFrame());
    finishSetup();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    connect(m_ui->download_end_btn, &QPushButton::clicked, this, &DownloadingMenu::onEndBtnClick);
    connect(m_ui->copyLinkBtn, &QPushButton::clicked, this, &DownloadingMenu::onCopyLinkClicked);
    connect(m_ui->openLinkBtn, &QPushButton::clicked, this, &DownloadingMenu::onOpenLinkClicked);
}

DownloadingMenu::~DownloadingMenu()
{
    Teardown::detach(this);
}

QList<QPushButton*> DownloadingMenu::entries() const
{
    return { m_ui->download_end_btn, m_ui->openLinkBtn, m_ui->copyLinkBtn };
}

void DownloadingMenu::setEndEntryVisible(bool visible)
{
    m_ui->download_end_btn->setVisible(visible);
    resize(186, visible ? 143 : 96);
    const int width = textWidth(m_ui->openLinkBtn->text(), m_ui->openLinkBtn->font());
    // Widens the menu for a long translation: a text 86 wide gives 186, which is not over the
    // limit, so 186 stays; one 90 wide gives 200.
    setFixedWidth(width + 100 > 186 ? width + 110 : 186);
}

void DownloadingMenu::onCopyLinkClicked()
{
    choose(this, &DownloadingMenu::sCopyLink);
}

void DownloadingMenu::onOpenLinkClicked()
{
    choose(this, &DownloadingMenu::sOpenLink);
}

void DownloadingMenu::onEndBtnClick()
{
    choose(this, &DownloadingMenu::sEndClicked);
}

void DownloadingMenu::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Sent before close(), so the row can drop its highlight while the menu still exists.
    emit sClose();
    close();
}
