#pragma once

#include <QWidget>

class Button;
class QFrame;
class QLabel;
class StdLoading;

// The strip under a result list: a spinner while the next page is on its way, or a Retry button
// after a next page failed. The page decides when it is visible; the strip only keeps one flag
// that stops automatic next-page requests.
class SearchListNextWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchListNextWd)

public:
    explicit SearchListNextWd(QWidget* parent = nullptr);
    ~SearchListNextWd() override;

    void showLoading();
    void showRetry();
    // True also hides the strip.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    void resetRetryCount() { m_retryCount = 0; }
    int retryCount() const { return m_retryCount; }
    bool isRetryShown() const;

signals:
    void sRetry();

public slots:
    void onRetryBtnClicked();
    void onRetryBtnEnter();
    void onRetryBtnLeave();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QFrame* frame_2 = nullptr;
    StdLoading* loadingLabel = nullptr;
    Button* retryBtn = nullptr;
    QLabel* retryBtnIcon = nullptr;
    QLabel* retryBtnTitle = nullptr;
    bool m_busy = false;
    int m_retryCount = 0;
};
