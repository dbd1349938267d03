#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QFrame>

class Button;
class QLabel;

// The title bar of a result page: a source button, a filter button and a batch button. It only
// asks for the popups; the page owns them.
class SearchTitleWd final : public QFrame, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchTitleWd)

public:
    explicit SearchTitleWd(QWidget* parent = nullptr);
    ~SearchTitleWd() override;

    void setFilterButtonVisible(bool visible);
    // Stays hidden while the account parts of the interface are hidden.
    void setSourceButtonVisible(bool visible);
    // Its texts follow the language through the change event.
    void onLanguageChangedNotify() override {}

signals:
    void sShowSourceList(bool bShow);
    void sShowFilterList(bool bShow);
    void sShowBatchList();
    void sSearchTitleLeaveEvent();

public slots:
    void onBatchBtnEnter();
    void onBatchBtnLeave();
    void onBatchBtnClicked();
    void onSourceBtnEnter();
    void onSourceBtnLeave();
    void onSourceBtnClicked();
    void onFilterBtnEnter();
    void onFilterBtnLeave();
    void onFilterBtnClicked();

protected:
    void changeEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Button* search_title_source_btn = nullptr;
    QLabel* sourceBtnTitle = nullptr;
    QLabel* sourceBtnIcon = nullptr;
    Button* search_title_filter_btn = nullptr;
    QLabel* filterBtnIcon = nullptr;
    QLabel* filterBtnTitle = nullptr;
    Button* search_title_batch_btn = nullptr;
    QLabel* batchBtnIcon = nullptr;
    QLabel* batchBtnTitle = nullptr;
};
