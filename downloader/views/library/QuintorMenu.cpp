/*
 * Builds a four-entry popup and turns a click on an entry into one signal with the tool's index.
 * The buttons' names do not tell the tool, so the connections in the constructor are what decides
 * it.
 */
#include "downloader/views/library/QuintorMenu.h"
#include "ui_QuintorMenu.h"

#include "common/core/Teardown.h"

QuintorMenu::QuintorMenu(QWidget* parent)
    : RowPopupMenu(parent)
    , m_ui(std::make_unique<Ui::quintor_menuClass>())
{
    m_ui->setupUi(contentFrame());
    // Fits the popup to its content, so the form must already be on the content frame.
    finishSetup();
    connect(m_ui->downloadedMenuPlayBtn, &QPushButton::clicked, this, &QuintorMenu::onAddConverter);
    connect(m_ui->downloadedMenuAddPlaylistBtn, &QPushButton::clicked, this, &QuintorMenu::onAddCompressor);
    connect(m_ui->downloadedMenuFileLocationBtn, &QPushButton::clicked, this, &QuintorMenu::onAddTrimmer);
    connect(m_ui->downloadedMenuOpenLinkBtn, &QPushButton::clicked, this, &QuintorMenu::onAddMerger);
}

QuintorMenu::~QuintorMenu()
{
    Teardown::detach(this);
}

// In the order of the indexes sent: entry 0 is the converter and entry 3 the merger.
QList<QPushButton*> QuintorMenu::entries() const
{
    return { m_ui->downloadedMenuPlayBtn, m_ui->downloadedMenuAddPlaylistBtn, m_ui->downloadedMenuFileLocationBtn,
        m_ui->downloadedMenuOpenLinkBtn };
}

void QuintorMenu::setMergerEntryVisible(bool visible)
{
    m_ui->downloadedMenuOpenLinkBtn->setVisible(visible);
    setFixedHeight(156);
}

void QuintorMenu::onAddConverter()
{
    choose(this, &QuintorMenu::sAddConverter, 0);
}

void QuintorMenu::onAddCompressor()
{
    choose(this, &QuintorMenu::sAddConverter, 1);
}

void QuintorMenu::onAddTrimmer()
{
    choose(this, &QuintorMenu::sAddConverter, 2);
}

void QuintorMenu::onAddMerger()
{
    choose(this, &QuintorMenu::sAddConverter, 3);
}

void QuintorMenu::focusOutEvent(QFocusEvent* event)
{
    BaseDialog::focusOutEvent(event);
    // Sent before close(), so listeners hear of it while the menu still stands.
    emit sClose();
    close();
}
