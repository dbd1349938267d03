/*
 * Shows up to six texts as rows of a list and sizes the frame to fit them. setHistory rebuilds the
 * rows on each call, and its flag decides whether the title row and the delete buttons appear. A
 * click on a row comes back through onSearchItem and is passed on as sSearchText; a delete goes
 * through onCloseItem to Spindrel and then out as sKillSearchText. The clear button works from the
 * stored history file, not from the rows.
 */
#include "downloader/views/search/pages/SearchMusicHistoryList.h"

#include "common/core/JsonText.h"
#include "common/core/Teardown.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/search/pages/SearchMusicHistoryListItem.h"

#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SearchMusicHistoryList::SearchMusicHistoryList(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchMusicHistoryList"));
    resize(460, 219);
    setStyleSheet(QStringLiteral(
        "QFrame#SearchMusicHistoryList{background: #FFFFFF; border: 1px solid #9C9C9C; border-radius: 8px;}"
        "QLabel#searchHistoryTitle{font-size: 16px; color: #000000;}"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 8, 0, 9);
    titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setMaximumHeight(32);
    auto* titleLayout = new QHBoxLayout(titleWidget);
    titleLayout->setSpacing(6);
    titleLayout->setContentsMargins(16, 0, 10, 0);
    searchHistoryTitle = new QLabel(titleWidget);
    searchHistoryTitle->setObjectName(QStringLiteral("searchHistoryTitle"));
    searchHistoryTitle->setMinimumHeight(29);
    searchHistoryTitle->setMaximumHeight(37);
    searchHistoryTitle->setFont(QFont(QStringLiteral("Poppins")));
    searchHistoryTitle->setStyleSheet(QStringLiteral("font-family: \"Poppins\", \"Microsoft YaHei\";"));
    titleLayout->addWidget(searchHistoryTitle);
    clearSearchHistoryListBtn = new QPushButton(titleWidget);
    clearSearchHistoryListBtn->setObjectName(QStringLiteral("clearSearchHistoryListBtn"));
    clearSearchHistoryListBtn->setFixedSize(28, 28);
    clearSearchHistoryListBtn->setCursor(Qt::PointingHandCursor);
    clearSearchHistoryListBtn->setFocusPolicy(Qt::NoFocus);
    clearSearchHistoryListBtn->setStyleSheet(QStringLiteral("QPushButton#clearSearchHistoryListBtn{border:0;}"));
    clearSearchHistoryListBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/delete_n.png")));
    clearSearchHistoryListBtn->setIconSize(QSize(20, 20));
    titleLayout->addWidget(clearSearchHistoryListBtn);
    layout->addWidget(titleWidget);
    listWidget = new QListWidget(this);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setFocusPolicy(Qt::NoFocus);
    listWidget->setStyleSheet(QStringLiteral("QListWidget{border: 0;} QListWidget::item{background-color: #ffffff;}"));
    // Both scroll bars stay off because setHistory makes the frame tall enough for its rows. A
    // change to the row limit or the height constants has to keep that true.
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(listWidget);
    retranslateUi();
    setFocusPolicy(Qt::NoFocus);
    connect(clearSearchHistoryListBtn, &QPushButton::clicked, this, &SearchMusicHistoryList::onClearBtnClicked);
}

SearchMusicHistoryList::~SearchMusicHistoryList()
{
    Teardown::detach(this);
}

// Runs at the end of the constructor and on each language change. The entries hold user text and
// are left alone.
void SearchMusicHistoryList::retranslateUi()
{
    setWindowTitle(tr("Search History List"));
    searchHistoryTitle->setText(tr("Search History"));
}

void SearchMusicHistoryList::setHistory(bool isSearchHistory, const QStringList& list)
{
    // Entries past MaxRows are dropped: a list of 9 shows its first 6.
    const int count = qMin(MaxRows, list.size());
    listWidget->hide();
    listWidget->clear();
    titleWidget->setVisible(isSearchHistory);
    // With nothing to show, the inner list stays hidden and the frame keeps its old height; hiding
    // the frame is left to the owner.
    if (count == 0)
        return;
    for (int i = 0; i < count; ++i) {
        auto* listItem = new QListWidgetItem;
        listItem->setSizeHint(QSize(0, RowHeight));
        // The list takes ownership of the item here. This has to come before setItemWidget, which
        // needs an item that is already in the list.
        listWidget->addItem(listItem);
        auto* entry = new SearchMusicHistoryListItem(this);
        // The entry carries its item so that a delete can find the row later, even after other
        // rows have gone and the numbers have shifted.
        entry->setListItem(listItem);
        entry->setCloseVisible(isSearchHistory);
        entry->setText(list.at(i));
        connect(entry, &SearchMusicHistoryListItem::sSearchItem, this, &SearchMusicHistoryList::onSearchItem);
        connect(entry, &SearchMusicHistoryListItem::sDeleteItem, this, &SearchMusicHistoryList::onCloseItem);
        listWidget->setItemWidget(listItem, entry);
    }
    listWidget->show();
    // Six history rows give 6 * 26 + 8 + 16 + 29 = 209 pixels; three suggestions, without the
    // title, give 78 + 24 = 102.
    const int height
        = count * RowHeight + TopAllowance + BottomAllowance + (isSearchHistory ? TitleHeight : 0);
    setGeometry(x(), y(), width(), height);
}

void SearchMusicHistoryList::onSearchItem(QString text)
{
    emit sSearchText(text);
}

void SearchMusicHistoryList::onCloseItem(QString text, QListWidgetItem* listItem)
{
    Spindrel::instance()->eraseAssociateHistory(text);
    // takeItem hands the item back to the caller, so it must be deleted here. The row's widget
    // goes with it.
    delete listWidget->takeItem(listWidget->row(listItem));
    if (listWidget->count() > 0)
        setGeometry(x(), y(), width(), height() - RowHeight);
    else
        hide();
    // Sent last, when the row is gone and the frame has its new size. The text is a copy, so it
    // outlives the entry that sent it.
    emit sKillSearchText(text);
}

void SearchMusicHistoryList::onClearBtnClicked()
{
    // The file can hold more entries than the six rows show, so the texts to erase are read from
    // it.
    QFile file(StoragePath::getHistoryPath());
    if (file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(file.readAll());
        QJsonArray history;
        if (!text.isEmpty() && parseJsonArray(text, history) == 0) {
            // The loop runs over a parsed copy, so erasing entries does not disturb it.
            for (const QJsonValue& value : qAsConst(history))
                Spindrel::instance()->eraseAssociateHistory(value.toString());
        }
    }
    // The dropdown closes even when the file cannot be opened or parsed, in which case nothing is
    // erased. Unlike a single delete, this sends no sKillSearchText.
    hide();
}
