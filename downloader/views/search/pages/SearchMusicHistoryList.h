#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QFrame>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The dropdown under a search box with the search history (deletable entries, a clear-all button)
// or suggestions. It never takes the keyboard focus, so the search box keeps it; its owner places,
// shows and hides it.
class SearchMusicHistoryList final : public QFrame, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchMusicHistoryList)

public:
    static constexpr int RowHeight = 26;
    static constexpr int TitleHeight = 29;
    static constexpr int TopAllowance = 8;
    static constexpr int BottomAllowance = 16;
    static constexpr int MaxRows = 6;

    explicit SearchMusicHistoryList(QWidget* parent = nullptr);
    ~SearchMusicHistoryList() override;

    void setHistory(bool isSearchHistory, const QStringList& list);
    QListWidget* entries() const { return listWidget; }
    QWidget* titleRow() const { return titleWidget; }
    QPushButton* clearButton() const { return clearSearchHistoryListBtn; }
    void onLanguageChangedNotify() override { retranslateUi(); }

signals:
    void sSearchText(QString text);
    void sKillSearchText(QString text);

public slots:
    void onSearchItem(QString text);
    void onCloseItem(QString text, QListWidgetItem* listItem);
    void onClearBtnClicked();

private:
    void retranslateUi();

    QWidget* titleWidget = nullptr;
    QLabel* searchHistoryTitle = nullptr;
    QPushButton* clearSearchHistoryListBtn = nullptr;
    QListWidget* listWidget = nullptr;
};
