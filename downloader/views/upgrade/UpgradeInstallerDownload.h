#pragma once

#include <QObject>
#include <QString>

// The new installer, fetched by the download engine into the downloading folder, and then its
// detached signature ("<installer>.sig" from the same address with ".sig"): finished only when
// both are there. Engine events of other tasks, and per-thread reports, are ignored.
class UpgradeInstallerDownload final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeInstallerDownload)

public:
    explicit UpgradeInstallerDownload(QObject* parent = nullptr);
    ~UpgradeInstallerDownload() override;

    // The installer's address: the download site (a deployment setting) and the configured path.
    static QString installerUrl();
    // "<downloading folder><appFileName>-win.exe".
    static QString installerPath();
    // The whole percentage shown for a report: within 0 to 100, truncated; 0 without a total.
    static int percent(qlonglong downloadedSize, qlonglong totalSize);

    // Deletes what an earlier attempt left and starts a new task.
    void start();
    // Asks the engine to go on with the current task after a failure.
    void resume();
    // Drops the engine's task; nothing is reported afterwards.
    void cancel();
    int callbackId() const { return m_callbackId; }
    QString path() const { return m_path; }

    // Checks the installer's signature right before starting it, then starts it directly. False
    // when nothing was started; *verified then tells an installer that passed its check but would
    // not start from one that failed it.
    bool runInstaller(bool* verified = nullptr) const;

signals:
    void sProgress(int percent);
    void sFinished();
    void sFailed();

private:
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                       qlonglong downloadedSize, int downloadSpeed);
    void onDownloadDone(int callbackId, int threadIdx);
    void onOperateState(int callbackId, int operatecode);
    void failSoon();

    QString m_address;
    QString m_path;
    int m_callbackId = -1;
    int m_signatureId = -1;
};
