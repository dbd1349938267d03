#pragma once

#include "converter/upgrade/UpgradeBaseDialog.h"
#include "platform/httpclient/HttpClient.h"
#include "platform/installer/InstallerDownload.h"

#include <QTimer>

#include <memory>

namespace Ui {
class UpgradeProgressForceDlg;
}

// The forced update's download: it cannot be dismissed. Its one button is hidden while the
// download runs, reads "Retry" after a failure and "Install" once the file is complete; the close
// button only asks whether to quit. It ends when the verified installer starts and the program
// quits, or when the user quits.
class UpgradeProgressForceDlg final : public UpgradeBaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeProgressForceDlg)

public:
    explicit UpgradeProgressForceDlg(QWidget* parent);
    ~UpgradeProgressForceDlg() override;

public slots:
    void onRetryBtnClicked();
    void onClickHereDownloadClicked();
    void onCloseClicked();
    void onDownloading(qlonglong downloadedSize, qlonglong totoalSize);
    void onDownloadFinished();
    void onDownloadFailed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static QString introText();
    void startDownload(bool removeExisting);
    void runInstaller();
    void offerInstall();

    std::unique_ptr<Ui::UpgradeProgressForceDlg> m_ui;
    QString m_filePath;
    bool m_downloadFinished = false;
    bool m_installerRejected = false;
    AeaQt::HttpClient m_fileDownloader;
    InstallerDownload m_download;
    QTimer m_installTimer;
};
