#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QNetworkReply;
class QProgressBar;
class QTextBrowser;
class QUrl;
class QWidget;
class UpgradeDlg;
class UpgradeForceDlg;

// The converter's update check: fetches the manifest, compares its version with the running one
// and shows the forced-update, update-available, up-to-date or check-failed dialog. It keeps what
// tells a silent check from a manual one and a check the user cancelled, and the rules every
// update window shares (centring, the download percentage, starting the installer). One per
// process, never destroyed; GUI thread only.
class Upgrade final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Upgrade)

public:
    static constexpr int TransferTimeoutMs = 10000;
    // The document margin of the completed pages' 47 px notes, which two lines then fill.
    static constexpr int TwoLineNoteMargin = 1;

    enum class InstallerStart
    {
        Started,
        // Failed its check or came empty: a broken download, fetched again.
        Rejected,
        // Passed its check but would not start: the download stays, to be tried again.
        NotStarted,
        // Passed its check, but the program may not end now (the user keeps the conversions that
        // run): the download stays, to be installed later.
        Postponed
    };

    static Upgrade* instance();

    void checkUpdate();
    void setSilent(bool silent) { m_silent = silent; }
    bool isChecking() const { return m_checking; }
    void setCheckCancelled(bool cancelled) { m_cancelled = cancelled; }

    // True while an installer-download window exists.
    static void setUpgradeDialogShown(bool shown);
    static bool isUpgradeDialogShown();

    QString currentVersion() const;
    QString onlineVersion() const { return m_onlineVersion; }
    QString remark() const { return m_remark; }
    bool isForceUpdate() const { return m_forceUpdate; }
    // The stored online version against the given running one, part by part as numbers; a
    // missing part reads 0, so "3.5" is newer than "3.4.0".
    bool isNewerVersion(const QString& runningVersion) const;
    static bool isNewer(const QString& online, const QString& running);

    // Moves the window so that it is centred over the manager's parent widget, if one is set.
    static void centerOnParent(QWidget* window);

    // The shown percentage of a download: within 5 to 100, also with no or a wrong total.
    static int downloadPercent(qint64 received, qint64 total);
    static void showPercent(QProgressBar* bar, QLabel* label, int percent);
    // Where an installer is saved: "<folder>/<word>-win.exe".
    static QString installerPath(const QString& folder);
    // Release notes come from outside: a link is never followed inside the browser, and opens
    // outside only as an http or https address.
    static void guardLinks(QTextBrowser* browser);
    static void openWebAddress(const QUrl& url);
    static void openDownloadPage();
    // One paragraph of plain text as the browser's rich text.
    static void setParagraph(QTextBrowser* browser, const QString& text);
    // Says on the browser that the installer was not started because it could not be verified.
    static void showUnverified(QTextBrowser* browser);
    // Says on the browser that the verified installer could not be started.
    static void showNotStarted(QTextBrowser* browser);
    // Puts back the paragraph and the colour a note had before showUnverified or showNotStarted.
    static void clearUnverified(QTextBrowser* browser, const QString& text);
    // Checks the installer's signature, asks the manager whether the program may end, starts the
    // installer, records the start on the manager and quits.
    static InstallerStart startInstaller(const QString& path);
    // Ends the program as a confirmed close does (see StdUpgradeManager::setProgramEnd).
    static void quitApplication();

    // Seams for tests: the transfer time limit of the manifest request and what quitting does
    // once the window is closed.
    static void setTransferTimeout(int milliseconds);
    static void setQuitHandler(std::function<void()> handler);

signals:
    void sNeedUpgrade();
    void sNotNeedUpgrade();
    // The check has its result: a checking dialog goes.
    void sOverCheckdlg();

public slots:
    void onNetworkFinished(QNetworkReply* reply);
    void onNeedUpgrade();
    void onNotNeedUpgrade();

private:
    Upgrade();
    static void showAlert(QTextBrowser* browser, const QString& text);
    void reportFailure(const QString& reason);

    bool m_cancelled = false;
    bool m_silent = false;
    bool m_checking = false;
    bool m_forceUpdate = false;
    QString m_remark;
    QString m_onlineVersion;
    QString m_releaseDate;
    QNetworkAccessManager m_manager;
    UpgradeDlg* m_upgradeDlg = nullptr;
    UpgradeForceDlg* m_forceDlg = nullptr;
};
