#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class NetworkError;
}
class StdLoading;
class QPushButton;

// A white panel telling that the network failed, with a Retry button that shows a spinner while
// the owner retries. Every time it is shown it starts without the spinner.
class NetworkError final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(NetworkError)

public:
    explicit NetworkError(QWidget* parent = nullptr);
    ~NetworkError() override;

    StdLoading* spinner() const;
    QPushButton* retryButton() const;

signals:
    void sRetry();

public slots:
    void onRetryButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::NetworkError> m_ui;
};
