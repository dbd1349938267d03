#pragma once

#include "common/core/ReplySizeLimit.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class CheckUpdateDlg;
class QTextBrowser;
class QWidget;

// The downloader's update check: the engine fetches the manifest "upgrade.json" into the
// downloading folder, the check reads it, tests the system's requirement, compares versions and
// says what it found by signals; the main window and an open checking dialog show the result.
// One per process, never destroyed; GUI thread only (engine events arrive queued).
class Upgrade final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Upgrade)

public:
    static constexpr int CheckTimeoutMs = 10000;
    static constexpr int FailureCode = 28;
    // A manifest is a few kilobytes; a longer answer is cut off and reported as a failed check.
    static constexpr qint64 ManifestMaxBytes = ReplySizeLimit::DefaultMaxBytes;

    static Upgrade* instance();
    ~Upgrade() override;

    void setParentWidget(QWidget* parent) { m_parentWidget = parent; }
    QWidget* parentWidget() const { return m_parentWidget; }
    void check(bool showDialog);

    QString currentVersion() const;
    QString buildDate() const;
    QString onlineVersion() const { return m_version; }
    QString remark() const { return m_remark; }
    bool isForceUpdate() const { return m_forceUpdate; }
    bool isOsSupported() const;
    bool isNewerVersion(const QString& other) const;
    void setBlocked(bool blocked) { m_blocked = blocked; }
    bool isBlocked() const { return m_blocked; }

    // True while the check-failed dialog or the installer-download window exists.
    static void setUpgradeDialogShown(bool shown);
    static bool isUpgradeDialogShown();

    // The manifest's address; empty when none is configured.
    static QString manifestUrl();
    // Where the manifest is downloaded to.
    static QString manifestPath();
    // Release notes and texts from the manifest: a link opens outside, and only as a web address.
    static void guardLinks(QTextBrowser* browser);
    // The accented main button of the update windows.
    static QString mainButtonStyle();
    // The installer windows' link and progress bar in the theme's colour.
    static void styleInstallerCard(QWidget* card, QWidget* progressRow);
    // The manual way to the new version: the edition's product page or its download page, only
    // as a web address.
    static void openDownloadPage();
    // The installer window's note says, in red, that the installer was not started; restoring
    // puts back the note it had before.
    static void showUnverified(QTextBrowser* note);
    // The same for an installer that passed its check but could not be started.
    static void showNotStarted(QTextBrowser* note);
    static void restoreNote(QTextBrowser* note);
    // Asks whether to leave a forced update (the confirming button keeps it); quits when the user
    // leaves.
    static void confirmExit(QWidget* parent, const QString& message, const QString& stay, const QString& leave);
    // Ends the program in its orderly way; tests replace it.
    static void quitApplication();
    static void setQuitHandler(std::function<void()> handler);

    // Seams for tests: the check's time limit and the system version the requirement is held against.
    void setCheckTimeout(int milliseconds) { m_checkTimeoutMs = milliseconds; }
    void setSystemVersion(const QString& version) { m_systemVersion = version; m_systemVersionSet = true; }
    CheckUpdateDlg* checkUpdateDlg() const { return m_checkUpdateDlg; }

signals:
    void sCloseUpgradeCheck();
    void sNeedUpgrade();
    void sNotNeedUpgrade(bool unsupportOs, QString onlineVersion);
    void sUpgrade404(int retCode);

private slots:
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onDownloadDone(int callbackId, int threadIdx);
    void onCancelChekcUpdate();
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                       qlonglong downloadedSize, int downloadSpeed);
    void onNetworkTimerout();

private:
    Upgrade();
    void parseUpgradeJson();
    // Ends the running check: no later event, time-out or pending read of it does anything.
    void endCheck();
    void fail();
    // Ends the check as failed and keeps nothing of its answer.
    void dropOversizeManifest();
    static void removeManifest();
    static void showAlert(QTextBrowser* note, const QString& text);

    CheckUpdateDlg* m_checkUpdateDlg = nullptr;
    bool m_isManualCheck = false;
    int m_callbackId = -1;
    // The task of a manifest cut off for its size, whose file goes whenever the task ends.
    int m_droppedId = -1;
    bool m_forceUpdate = false;
    QString m_osVersion;
    QString m_remark;
    QString m_version;
    QString m_date;
    QWidget* m_parentWidget = nullptr;
    bool m_blocked = false;
    QTimer m_networkTimer;
    int m_checkTimeoutMs = CheckTimeoutMs;
    // Counts checks, so a manifest read scheduled by an earlier one is dropped.
    quint64 m_checkSerial = 0;
    QString m_systemVersion;
    bool m_systemVersionSet = false;
};
