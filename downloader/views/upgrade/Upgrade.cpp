/*
 * Fetches a JSON manifest through the download engine, compares its version with the running one
 * and signals the outcome. check() starts the task, the onDownload... slots follow it by its id,
 * and parseUpgradeJson() runs a second after the file is complete and emits sNeedUpgrade or
 * sNotNeedUpgrade; failures end in fail() and sUpgrade404. Three members hold a check together:
 * the timer, which is active while the download runs, m_callbackId, and m_checkSerial, which makes
 * delayed calls of an ended check do nothing. The remaining functions serve the upgrade windows
 * with styles, notes, links and quitting.
 */
#include "downloader/views/upgrade/Upgrade.h"

#include "common/core/PrivateFiles.h"
#include "common/core/ServiceAddress.h"
#include "common/core/VersionNumber.h"
#include "common/widgets/ModalRunner.h"
#include "common/widgets/StdMessageBox.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppTheme.h"
#include "downloader/app/AppUrl.h"
#include "downloader/app/Pages.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/upgrade/CheckUpdateDlg.h"
#include "platform/system/DesktopServices.h"

#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

namespace {

bool s_upgradeDialogShown = false;

const QString kAppVersionKey = QStringLiteral("APP_VERSION");

// Returns a reference so that setQuitHandler() can assign through it; the local static is built on
// first use.
std::function<void()>& quitHandler()
{
    static std::function<void()> handler;
    return handler;
}

void centerOnScreen(QWidget* dialog)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->geometry();
    // The screen's own origin is added, since it need not be (0, 0). On a 1920x1080 screen at the
    // origin, a 400x200 dialog goes to (760, 440).
    dialog->move(desktop.x() + (desktop.width() - dialog->width()) / 2,
                 desktop.y() + (desktop.height() - dialog->height()) / 2);
}

} // namespace

Upgrade* Upgrade::instance()
{
    // Only the pointer is static, so the object is not destroyed when the program's statics are.
    static Upgrade* const check = new Upgrade;
    return check;
}

Upgrade::Upgrade()
{
    Spindrel* engine = Spindrel::instance();
    // The engine's signals are not tied to one task, so each slot compares the id it receives
    // before acting.
    connect(engine, &Spindrel::sDownloadBegin, this, &Upgrade::onDownloadBegin);
    connect(engine, &Spindrel::sDownloadDone, this, &Upgrade::onDownloadDone);
    connect(engine, &Spindrel::sDownloading, this, &Upgrade::onDownloading);
    connect(engine, &Spindrel::sDownloadOperateState, this, &Upgrade::onDownloadOperateState);
    m_networkTimer.setSingleShot(true);
    connect(&m_networkTimer, &QTimer::timeout, this, &Upgrade::onNetworkTimerout);
}

Upgrade::~Upgrade()
{
    m_networkTimer.stop();
}

QString Upgrade::manifestUrl()
{
    const QString path = AppUrl::instance()->upgradeJson();
    // Without a path the result is empty rather than the bare server address.
    if (path.isEmpty())
        return QString();
    return AppUrl::instance()->sitesPageServer() + path;
}

QString Upgrade::manifestPath()
{
    return StoragePath::getDownloadingPath() + QStringLiteral("upgrade.json");
}

void Upgrade::check(bool showDialog)
{
    // Creating the dialog and connecting it happen together and once; connecting on each check
    // would run the cancel slot several times per click.
    if (!m_checkUpdateDlg) {
        m_checkUpdateDlg = new CheckUpdateDlg(m_parentWidget);
        connect(m_checkUpdateDlg, &CheckUpdateDlg::cancelCheckUpdate, this, &Upgrade::onCancelChekcUpdate);
    }
    // Each check says for itself whether its result is shown; an earlier one's choice is gone.
    m_isManualCheck = showDialog;
    if (showDialog) {
        m_checkUpdateDlg->setShowState(CheckUpdateDlg::SHOW_PROGRESS);
        m_checkUpdateDlg->setProgress(0);
        centerOnScreen(m_checkUpdateDlg);
        m_checkUpdateDlg->show();
    }

    // A check that still runs is replaced: its task would write the same file.
    if (m_networkTimer.isActive() && m_callbackId > 0)
        Spindrel::instance()->cancelDownoad(m_callbackId);
    // Raises the serial even when nothing was running. A delayed call that captured serial 4 now
    // finds 5 and does nothing, so it cannot fail or parse on behalf of the new check.
    endCheck();

    const QString address = manifestUrl();
    const QString path = manifestPath();
    const QUrl url(address, QUrl::StrictMode);
    // The query and user info are cut from the logged address, so whatever they carry stays out of
    // the log.
    qDebug().noquote() << "[checkUpdate]" << url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo) << "[FileName]"
                       << path;
    if (!ServiceAddress::isTrusted(url)) {
        // The manifest decides what is offered, so it comes only over https (or from this machine).
        qDebug().noquote() << "[checkUpdate] refused: the manifest address is not an https address";
        // The failure is reported from the event loop, so check() has returned before sUpgrade404
        // goes out. A cancel or a new check in between changes the serial and silences it.
        const quint64 serial = m_checkSerial;
        QTimer::singleShot(0, this, [this, serial] {
            if (serial == m_checkSerial)
                fail();
        });
        return;
    }

    // Started before the download because onDownloadDone() ignores a finished task when the timer
    // is not active.
    m_networkTimer.start(m_checkTimeoutMs);
    // A task dropped earlier has had its cancel; its file is cleared here with the others.
    m_droppedId = -1;
    // Removing the old answer keeps parseUpgradeJson() from reading it as the new one.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".rec"));
    m_callbackId = Spindrel::instance()->downloadFile(address, path, QString(), false, 0, 0);
    qDebug() << "[Upgrade CallbackId]" << m_callbackId;
    // No positive id means there is no task to wait for, so the check fails on the next turn of
    // the event loop instead of running into its time limit.
    if (m_callbackId <= 0) {
        const quint64 serial = m_checkSerial;
        QTimer::singleShot(0, this, [this, serial] {
            if (serial == m_checkSerial)
                fail();
        });
    }
}

QString Upgrade::currentVersion() const
{
    return AppInfo::instance()->version();
}

QString Upgrade::buildDate() const
{
    return AppInfo::instance()->upgradeDate();
}

bool Upgrade::isOsSupported() const
{
    // A system version set on the object takes precedence over the detected one. If either side of
    // the comparison is unknown the system counts as supported, and so does one exactly equal to
    // the required version.
    const QString system = m_systemVersionSet ? m_systemVersion : windowsVersionName();
    if (system.isEmpty() || m_osVersion.isEmpty())
        return true;
    return VersionNumber::compare(system, m_osVersion) >= 0;
}

bool Upgrade::isNewerVersion(const QString& other) const
{
    // Asks whether the manifest's version is newer than other, not the reverse. Before a manifest
    // has been read m_version is empty and the answer is false.
    if (m_version.trimmed().isEmpty())
        return false;
    return VersionNumber::isNewer(m_version, other);
}

void Upgrade::setUpgradeDialogShown(bool shown)
{
    s_upgradeDialogShown = shown;
}

bool Upgrade::isUpgradeDialogShown()
{
    return s_upgradeDialogShown;
}

void Upgrade::guardLinks(QTextBrowser* browser)
{
    // With both off, the browser neither navigates nor opens anything itself and only emits
    // anchorClicked. Call this once per browser: each call adds a connection, and a second would
    // open each link twice.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl& url) { DesktopServices::openWebUrl(url); });
}

QString Upgrade::mainButtonStyle()
{
    return QStringLiteral("QLabel{background:%1;border:0px;border-radius:24px;font-size: 20px;color: #FFFFFF;"
                          "font-weight: 500;}QLabel:hover{background:%2;border:0px;border-radius:24px;}")
        .arg(QStringLiteral("rgba(185, 125, 255, 1)"), QStringLiteral("rgba(185, 125, 255, 0.7)"));
}

void Upgrade::styleInstallerCard(QWidget* card, QWidget* progressRow)
{
    const QString accent = AppTheme::instance()->appButton();
    // The rule is appended to keep the sheet the card already has; calling this again on the same
    // widgets would append it again.
    card->setStyleSheet(card->styleSheet()
                        + QStringLiteral("QPushButton#clickHereDownloadBtn { color: %1; border: 0; text-align: left; "
                                         "text-decoration: underline; font-size: 14px; font-weight: 600; "
                                         "text-decoration: underline; }")
                              .arg(accent));
    progressRow->setStyleSheet(progressRow->styleSheet()
                               + QStringLiteral("QProgressBar#progressBar { border: none; color:#494949; border-radius: "
                                                "3px; background-color: #EBEBEB; text-align: center; "
                                                "}QProgressBar#progressBar::chunk{ background-color: %1; "
                                                "border-radius: 3px; border: none;}")
                                     .arg(accent));
}

void Upgrade::showUnverified(QTextBrowser* note)
{
    showAlert(note, tr("The installer could not be verified, so it was not started."));
}

void Upgrade::showNotStarted(QTextBrowser* note)
{
    showAlert(note, tr("The installer could not be started."));
}

void Upgrade::showAlert(QTextBrowser* note, const QString& text)
{
    // The note is saved only if no saved copy exists, so a second alert in a row does not replace
    // the original text with the first alert. The alert text is escaped and therefore shown
    // literally, not read as markup.
    if (!note->property("plainHtml").isValid())
        note->setProperty("plainHtml", note->toHtml());
    // The note's own rules set its text colour; the red goes with the paragraph.
    note->setHtml(
        QStringLiteral("<p style=\"color:#FF5555;\">") + text.toHtmlEscaped() + QStringLiteral("</p>"));
}

void Upgrade::restoreNote(QTextBrowser* note)
{
    if (!note->property("plainHtml").isValid())
        return;
    note->setHtml(note->property("plainHtml").toString());
    // Setting an invalid QVariant removes the dynamic property, so the next alert saves the note
    // afresh.
    note->setProperty("plainHtml", QVariant());
}

void Upgrade::openDownloadPage()
{
    const AppUrl* urls = AppUrl::instance();
    // The OEM page, when used, replaces the general download page altogether. It opens in the
    // system browser or in the program's own; the latter takes http and https only, and with
    // another scheme nothing opens.
    if (urls->useOemSitePage()) {
        const QString page = urls->oemProductPage();
        if (urls->useSysBrowseOemSitePage()) {
            DesktopServices::openWebUrl(QUrl(page, QUrl::TolerantMode));
        } else {
            const QString scheme = QUrl(page, QUrl::TolerantMode).scheme().toLower();
            if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
                Pages::instance()->browseUrl(page, false);
        }
        return;
    }
    DesktopServices::openWebUrl(QUrl(urls->pageServer() + urls->downloadPage(), QUrl::TolerantMode));
}

void Upgrade::confirmExit(QWidget* parent, const QString& message, const QString& stay, const QString& leave)
{
    StdMessageBox box(parent);
    box.setMessage(message);
    box.setConfirmText(stay);
    box.setCancelText(leave);
    // The confirm button carries the "stay" text, so Accepted means the user remains; every other
    // result quits.
    if (ModalRunner::exec(&box) == QDialog::Accepted)
        return;
    quitApplication();
}

void Upgrade::quitApplication()
{
    // An empty handler falls back to Config, so passing an empty function to setQuitHandler()
    // restores the default.
    if (quitHandler())
        quitHandler()();
    else
        Config::instance()->quitApplication();
}

void Upgrade::setQuitHandler(std::function<void()> handler)
{
    quitHandler() = std::move(handler);
}

void Upgrade::endCheck()
{
    // Forgetting the id makes the slots ignore late signals, and the new serial disarms delayed
    // calls. The engine's task is not cancelled here, so callers that want that must do it first,
    // while the id is still known.
    m_networkTimer.stop();
    m_callbackId = -1;
    ++m_checkSerial;
}

void Upgrade::fail()
{
    // The check is over before the signal goes out, so a receiver that calls check() again finds
    // no running timer or old id.
    endCheck();
    if (m_checkUpdateDlg && m_checkUpdateDlg->isVisible())
        m_checkUpdateDlg->close();
    emit sUpgrade404(FailureCode);
}

void Upgrade::dropOversizeManifest()
{
    qDebug() << "[checkUpdate] the answer is far too long for a manifest";
    // The engine may finish the task before the cancel reaches it: its end removes the file too.
    m_droppedId = m_callbackId;
    // The id is copied to m_droppedId above because fail() resets it. When parseUpgradeJson()
    // comes here the id is already -1: there is nothing to cancel, and only the failure and the
    // file removal remain.
    if (m_callbackId > 0)
        Spindrel::instance()->cancelDownoad(m_callbackId);
    fail();
    removeManifest();
}

void Upgrade::removeManifest()
{
    const QString path = manifestPath();
    for (const QString& file :
        QStringList { path, path + QStringLiteral(".part"), path + QStringLiteral(".rec") })
        QFile::remove(file);
}

void Upgrade::onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    Q_UNUSED(isHttpLive)
    if (callbackId != m_callbackId || m_callbackId <= 0)
        return;
    // Stops an oversize answer by its announced size, before the body arrives. A size that is not
    // announced truthfully is caught in onDownloading(), which counts the bytes received.
    if (totoalSize > ManifestMaxBytes) {
        dropOversizeManifest();
        return;
    }
    if (httpCode == 200 && m_checkUpdateDlg)
        m_checkUpdateDlg->setProgress(35);
}

void Upgrade::onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                            qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed)
{
    Q_UNUSED(threadbits)
    Q_UNUSED(threadBlocksize)
    Q_UNUSED(downloadSpeed)
    if (callbackId != m_callbackId || m_callbackId <= 0 || threadIdx != -1)
        return;
    if (downloadedSize > ManifestMaxBytes) {
        dropOversizeManifest();
        return;
    }
    if (!m_checkUpdateDlg)
        return;
    // A negative total means the size is unknown, and 102400 bytes are assumed: 51200 received
    // then shows 50 percent. A total of zero is skipped below to avoid dividing by it.
    const qlonglong total = totoalSize < 0 ? 102400 : totoalSize;
    if (total == 0)
        return;
    m_checkUpdateDlg->setProgress(int(double(downloadedSize) / double(total) * 100.0));
}

void Upgrade::onDownloadOperateState(int callbackId, int operatecode)
{
    // Only code 64 ends the check; other codes leave it running.
    if (callbackId != m_callbackId || m_callbackId <= 0 || operatecode != 64)
        return;
    // A failed task is dropped and reported once; its time limit goes with it.
    Spindrel::instance()->cancelDownoad(callbackId);
    fail();
}

void Upgrade::onDownloadDone(int callbackId, int threadIdx)
{
    // Tested before the current id, because a dropped task's id is no longer in m_callbackId and
    // the next test would turn it away with its file left behind.
    if (callbackId > 0 && callbackId == m_droppedId && threadIdx == -1) {
        m_droppedId = -1;
        removeManifest();
        return;
    }
    if (callbackId != m_callbackId || m_callbackId <= 0 || threadIdx != -1)
        return;
    if (!m_networkTimer.isActive())
        return;
    // Stopping the timer keeps a finished download from being reported as timed out. The serial
    // stays as it is, since the delayed parse below depends on it.
    m_networkTimer.stop();
    m_callbackId = -1;
    // The engine gives a finished download the mode of the user's own files; this one is private.
    PrivateFiles::ensureFile(manifestPath());
    if (m_blocked)
        return;
    if (m_checkUpdateDlg) {
        m_checkUpdateDlg->setProgress(100);
        m_checkUpdateDlg->accept();
    }
    // Parsing waits a second after the card is accepted. Cancelling or starting another check in
    // that time raises the serial, and the file is then not parsed.
    const quint64 serial = m_checkSerial;
    QTimer::singleShot(1000, this, [this, serial] {
        if (serial == m_checkSerial)
            parseUpgradeJson();
    });
}

void Upgrade::onCancelChekcUpdate()
{
    // The user's cancel ends the check quietly: no time-out follows it.
    if (m_networkTimer.isActive() && m_callbackId > 0)
        Spindrel::instance()->cancelDownoad(m_callbackId);
    // endCheck() is used instead of fail(), so sUpgrade404 is not emitted.
    endCheck();
    m_isManualCheck = false;
    if (m_checkUpdateDlg)
        m_checkUpdateDlg->close();
}

void Upgrade::onNetworkTimerout()
{
    // The cancel has to precede fail(), which forgets the id.
    if (m_callbackId > 0)
        Spindrel::instance()->cancelDownoad(m_callbackId);
    m_isManualCheck = false;
    fail();
}

void Upgrade::parseUpgradeJson()
{
    QFile file(manifestPath());
    if (!file.open(QIODevice::ReadOnly)) {
        fail();
        return;
    }
    // A file of exactly ManifestMaxBytes is accepted, and the read below is bounded by the same
    // number.
    if (file.size() > ManifestMaxBytes) {
        file.close();
        dropOversizeManifest();
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(ManifestMaxBytes), &error);
    file.close();
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qDebug() << "[checkUpdate] the manifest is not a JSON object";
        fail();
        return;
    }
    const QJsonObject manifest = document.object();
    // Without a version the answer says nothing about updates: a failed check, not "up to date".
    if (!VersionNumber::isVersion(manifest.value(QStringLiteral("version")).toString())) {
        qDebug() << "[checkUpdate] the manifest names no version";
        fail();
        return;
    }
    // Missing keys and values of the wrong type become false or an empty string. osVersion
    // differs: if the key is absent, the value from an earlier manifest stays.
    m_forceUpdate = manifest.value(QStringLiteral("forceUpdate")).toBool();
    m_version = manifest.value(QStringLiteral("version")).toString();
    m_date = manifest.value(QStringLiteral("date")).toString();
    m_remark = manifest.value(QStringLiteral("remark")).toString();
    if (manifest.contains(QStringLiteral("osVersion")))
        m_osVersion = manifest.value(QStringLiteral("osVersion")).toString();

    if (isOsSupported()) {
        if (isNewerVersion(currentVersion())) {
            // An available update returns here, so the card shows no result and the stored version
            // is left unchanged.
            emit sCloseUpgradeCheck();
            emit sNeedUpgrade();
            return;
        }
        emit sNotNeedUpgrade(false, QString());
    } else {
        emit sNotNeedUpgrade(true, m_version);
    }

    if (m_checkUpdateDlg) {
        m_checkUpdateDlg->setShowState(CheckUpdateDlg::SHOW_TIP);
        m_checkUpdateDlg->setShowTip(tr("You're on the latest version %1").arg(currentVersion()));
        QString stored = Database::instance()->getConfig(kAppVersionKey);
        if (stored.isEmpty())
            stored = AppInfo::instance()->version();
        // A manual check always gets its result; an automatic one shows it only when the manifest
        // is newer than the stored version. With 2.1 installed, 2.0 stored and 2.1 in the
        // manifest, the card appears once; 2.1 is then stored and the next automatic check stays
        // quiet.
        if (m_isManualCheck || isNewerVersion(stored)) {
            if (!m_isManualCheck)
                centerOnScreen(m_checkUpdateDlg);
            m_checkUpdateDlg->show();
        }
    }
    // Has to follow the comparison above, which needs the previous value.
    Database::instance()->setConfig(kAppVersionKey, m_version);
}
