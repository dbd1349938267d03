#pragma once

#include "downloader/views/upgrade/UpgradeDrag.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <memory>

namespace Ui {
class UpgradeProgress10Dlg;
}

class UpgradeInstallerDownload;

// The window that downloads the new installer for an ordinary update and starts it once its
// signature checks out. It can go to the background, retry after a failure, and stays above other
// windows while it is the active one. It deletes itself when closed through its own buttons.
class UpgradeProgress10Dlg final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeProgress10Dlg)

public:
    explicit UpgradeProgress10Dlg(QWidget* parent);
    ~UpgradeProgress10Dlg() override;

    static UpgradeProgress10Dlg* instance();
    UpgradeInstallerDownload* download() const { return m_download; }
    QString buttonText() const;
    QString progressText() const;
    bool isFailedShown() const;

public slots:
    void onCloseClicked();
    void onClickHereDownloadClicked();
    void onRetryBtnClicked();
    void onTopMost();
    void onNoTopMost();
    void onTimerTopMostTimeOut();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void startDownload();
    void runInstaller();
    void showRejected();
    void showNotStarted();
    void onProgress(int percent);
    void onFinished();
    void onFailed();

    std::unique_ptr<Ui::UpgradeProgress10Dlg> m_ui;
    UpgradeInstallerDownload* m_download;
    bool m_installReady = false;
    bool m_failed = false;
    UpgradeDrag m_drag;
    bool m_active = true;
    bool m_topMost = false;
    bool m_background = false;
    QTimer m_topMostTimer;
    QElapsedTimer m_lastClick;
};
