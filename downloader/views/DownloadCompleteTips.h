#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DownloadCompleteTips;
}

// The notice in the screen's bottom right corner when the last running download has finished; a
// click on its check line brings the window forward on the downloaded files. Closes itself after
// five seconds.
class DownloadCompleteTips final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadCompleteTips)

public:
    static constexpr int LifetimeMs = 5000;

    explicit DownloadCompleteTips(QWidget* parent = nullptr);
    ~DownloadCompleteTips() override;

public slots:
    void onCloseClicked();
    void onCheckClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The bottom right corner of the primary screen's free area, at the size the toast has now.
    void placeInCorner();

    std::unique_ptr<Ui::DownloadCompleteTips> m_ui;
};
