#pragma once

#include "platform/httpclient/HttpClient.h"
#include "platform/installer/InstallerDownload.h"

#include <QMainWindow>
#include <QPoint>
#include <QTimer>

#include <memory>

namespace Ui {
class UpgradeProgressDlg;
}

// The window that fetches the installer once the user accepted an update: progress as a bar and
// a percentage, "Run in Background" to the taskbar, "Retry" after a failure (continuing the partial
// file), the download page instead; once complete it starts the verified installer and the program
// quits. While it exists the check only brings it back.
class UpgradeProgressDlg final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeProgressDlg)

public:
    explicit UpgradeProgressDlg(QWidget* parent);
    ~UpgradeProgressDlg() override;

    // The window that exists now, or null.
    static UpgradeProgressDlg* instance();

public slots:
    void onCloseClicked();
    void onClickHereDownloadClicked();
    void onRetryBtnClicked();
    void onDownloading(qlonglong downloadedSize, qlonglong totoalSize);
    void onDownloadFinished();
    void onDownloadFailed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static QString introText();
    void startDownload(bool removeExisting);
    void runInstaller();
    // Back from the taskbar: frameless again and centred.
    void restoreFrameless();

    std::unique_ptr<Ui::UpgradeProgressDlg> m_ui;
    QString m_filePath;
    bool m_downloadFinished = false;
    bool m_downloadFailed = false;
    bool m_installerRejected = false;
    AeaQt::HttpClient m_fileDownloader;
    InstallerDownload m_download;
    QTimer m_installTimer;
    bool m_mousePressed = false;
    QPoint m_dragOffset;
};
