/*
 * Fetches the update manifest, compares its version with the running one and shows the matching
 * dialog; the remaining functions serve the update windows with texts, links, progress and the
 * installer's start. checkUpdate sends the request and onNetworkFinished tests the reply step by
 * step, so it ends in reportFailure or in one of two signals handled by this same object. The
 * silent flag has to be set before the answer arrives, since it is read when the outcome is
 * reported.
 */
#include "converter/upgrade/Upgrade.h"

#include "common/core/DeploymentSettings.h"
#include "common/core/ReplySizeLimit.h"
#include "common/core/VersionNumber.h"
#include "common/widgets/ModalRunner.h"
#include "converter/upgrade/StdUpgradeManager.h"
#include "converter/upgrade/UpgradeDlg.h"
#include "converter/upgrade/UpgradeForceDlg.h"
#include "converter/upgrade/UpgradeLatestVersion.h"
#include "converter/upgrade/UpgradeNetFailDlg.h"
#include "platform/installer/SignedInstaller.h"
#include "platform/system/DesktopServices.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QTextBrowser>
#include <QWidget>

namespace {

// Read by StdUpgradeManager::checkForUpdates, which brings the progress window back instead of
// starting another check while this is true.
bool s_upgradeDialogShown = false;
int s_transferTimeoutMs = Upgrade::TransferTimeoutMs;

std::function<void()>& quitHandler()
{
    // A local static is built on first use, so a handler can be set at any point of start-up.
    static std::function<void()> handler;
    return handler;
}

} // namespace

Upgrade* Upgrade::instance()
{
    // Allocated once and not deleted, so the network manager inside is not torn down among the
    // statics after the application object has gone.
    static Upgrade* const check = new Upgrade;
    return check;
}

Upgrade::Upgrade()
{
    // Connected to the manager rather than to a reply, so each request made through m_manager ends
    // in onNetworkFinished.
    connect(&m_manager, &QNetworkAccessManager::finished, this, &Upgrade::onNetworkFinished);
    connect(this, &Upgrade::sNeedUpgrade, this, &Upgrade::onNeedUpgrade);
    connect(this, &Upgrade::sNotNeedUpgrade, this, &Upgrade::onNotNeedUpgrade);
}

void Upgrade::checkUpdate()
{
    const QString address = StdUpgradeManager::instance()->upgradeJsonUrl();
    const QUrl url(address, QUrl::TolerantMode);
    // The query may carry keys, so it stays out of the log.
    qDebug().noquote() << "[checkUpdate]" << url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A transfer that stalls this long is aborted and arrives in onNetworkFinished as a network
    // error, so a check cannot stay pending on a silent server.
    request.setTransferTimeout(s_transferTimeoutMs);
    ReplySizeLimit::apply(m_manager.get(request));
    m_checking = true;
}

void Upgrade::setUpgradeDialogShown(bool shown)
{
    s_upgradeDialogShown = shown;
}

bool Upgrade::isUpgradeDialogShown()
{
    return s_upgradeDialogShown;
}

QString Upgrade::currentVersion() const
{
    return StdUpgradeManager::instance()->appVersion();
}

bool Upgrade::isNewerVersion(const QString& runningVersion) const
{
    return isNewer(m_onlineVersion, runningVersion);
}

bool Upgrade::isNewer(const QString& online, const QString& running)
{
    return VersionNumber::isNewer(online, running);
}

void Upgrade::centerOnParent(QWidget* window)
{
    QWidget* parent = StdUpgradeManager::instance()->parentWidget();
    if (!parent || !window)
        return;
    const QRect outer = parent->geometry();
    const QRect inner = window->geometry();
    // Half the size difference is added to the parent's corner: a 400 wide window over a parent
    // 1000 wide at x 100 lands at 100 + 300 = 400. A window larger than its parent gets a negative
    // offset and overhangs evenly.
    window->move(outer.topLeft() + QPoint((outer.width() - inner.width()) / 2, (outer.height() - inner.height()) / 2));
}

int Upgrade::downloadPercent(qint64 received, qint64 total)
{
    // Qt reports a total of -1 while the size is unknown; that and an empty start show the 5
    // percent floor, which also avoids dividing by zero.
    if (total <= 0 || received <= 0)
        return 5;
    const double percent = 100.0 * double(received) / double(total);
    // 50 of 200 bytes gives 25, 1 of 100 is raised to 5, and 99.9 is cut to 99.
    return int(qBound(5.0, percent, 100.0));
}

void Upgrade::showPercent(QProgressBar* bar, QLabel* label, int percent)
{
    label->setText(QString::number(percent) + QLatin1Char('%'));
    bar->setValue(percent);
    bar->update();
}

QString Upgrade::installerPath(const QString& folder)
{
    const QString name = QStringLiteral("%1-win.exe").arg(StdUpgradeManager::instance()->installerName());
    // An empty folder gives the bare file name, relative to the working directory; adding a slash
    // there would point at the root instead.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

void Upgrade::guardLinks(QTextBrowser* browser)
{
    // With link opening off the browser stays on its text, yet anchorClicked is still emitted, so
    // a click goes through openWebAddress alone.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, browser, &Upgrade::openWebAddress);
}

void Upgrade::openWebAddress(const QUrl& url)
{
    DesktopServices::openWebUrl(url);
}

void Upgrade::openDownloadPage()
{
    openWebAddress(QUrl(StdUpgradeManager::instance()->downloadPageUrl(), QUrl::TolerantMode));
}

void Upgrade::setParagraph(QTextBrowser* browser, const QString& text)
{
    // Escaping makes tags in the text show as plain characters instead of being rendered.
    browser->setHtml(QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"));
}

void Upgrade::showUnverified(QTextBrowser* browser)
{
    showAlert(browser, tr("The installer could not be verified, so it was not started."));
}

void Upgrade::showNotStarted(QTextBrowser* browser)
{
    showAlert(browser, tr("The installer could not be started."));
}

void Upgrade::showAlert(QTextBrowser* browser, const QString& text)
{
    // The style is saved on the first alert only; saving again on a second one would keep the red
    // as the plain style. Validity is tested, not emptiness, because the plain style may itself be
    // an empty string.
    if (!browser->property("plainStyle").isValid())
        browser->setProperty("plainStyle", browser->styleSheet());
    setParagraph(browser, text);
    browser->setStyleSheet(browser->property("plainStyle").toString() + QStringLiteral("QTextBrowser{color:#FF5555;}"));
}

void Upgrade::clearUnverified(QTextBrowser* browser, const QString& text)
{
    // Without an earlier alert there is no saved style, and the current one is left alone.
    if (browser->property("plainStyle").isValid())
        browser->setStyleSheet(browser->property("plainStyle").toString());
    setParagraph(browser, text);
}

// A file that fails the first check skips the question to the user and goes on to start, whose
// verified flag then separates Rejected from NotStarted. Postponed leaves the program running and
// the file in place.
Upgrade::InstallerStart Upgrade::startInstaller(const QString& path)
{
    const QByteArray key = DeploymentSettings::instance().value(QStringLiteral("updatePublicKey")).toUtf8();
    // Only an installer that passes its check is worth ending the conversions for.
    if (SignedInstaller::verify(path, SignedInstaller::signaturePath(path), key) == SignedInstaller::Check::Verified
        && !StdUpgradeManager::instance()->mayEndProgram())
        return InstallerStart::Postponed;
    bool verified = false;
    if (!SignedInstaller::start(path, key, nullptr, &verified))
        return verified ? InstallerStart::NotStarted : InstallerStart::Rejected;
    // Recorded only now that the installer runs.
    emit StdUpgradeManager::instance()->sFirstShowUpgrade();
    quitApplication();
    return InstallerStart::Started;
}

void Upgrade::quitApplication()
{
    // Runs before the event loop is told to quit, and also when a quit handler replaces
    // QCoreApplication::quit.
    StdUpgradeManager::instance()->endProgram();
    if (quitHandler())
        quitHandler()();
    else
        QCoreApplication::quit();
}

void Upgrade::setTransferTimeout(int milliseconds)
{
    // Takes effect with the next checkUpdate; a request already running keeps its own limit.
    s_transferTimeoutMs = milliseconds;
}

void Upgrade::setQuitHandler(std::function<void()> handler)
{
    quitHandler() = std::move(handler);
}

void Upgrade::onNetworkFinished(QNetworkReply* reply)
{
    // Deferred deletion keeps the reply readable for the rest of this slot.
    reply->deleteLater();
    // Cleared before anything else can return or open a dialog, because the modal dialogs run
    // inside this call and a finished check must not look busy meanwhile.
    m_checking = false;
    // Asked ahead of the network error, so an oversized answer is logged under its own reason.
    if (ReplySizeLimit::exceeded(reply)) {
        reportFailure(QStringLiteral("[checkUpdate] failed: the answer is far too long for a manifest"));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        reportFailure(QStringLiteral("QNetworkReply::NetworkError ")
            + QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())));
        return;
    }
    // A redirect is not followed, and an answer that is not a manifest is a failed check too.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Integer division accepts 200 to 299: 204 gives 2, 302 gives 3. A reply without an HTTP
    // status reads as 0 and fails as well.
    if (status / 100 != 2) {
        reportFailure(QStringLiteral("[checkUpdate] failed: HTTP status %1").arg(status));
        return;
    }
    QJsonParseError parseError;
    const QByteArray body = ReplySizeLimit::body(reply);
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (ReplySizeLimit::exceeded(reply) || parseError.error != QJsonParseError::NoError
        || !document.isObject()) {
        reportFailure(QStringLiteral("[checkUpdate] failed: the answer is not a manifest"));
        return;
    }
    const QJsonObject manifest = document.object();
    // Without a version the answer says nothing about updates: a failed check, not "up to date".
    if (!VersionNumber::isVersion(manifest.value(QStringLiteral("version")).toString())) {
        reportFailure(QStringLiteral("[checkUpdate] failed: the manifest names no version"));
        return;
    }
    // Only a JSON true forces the update; a missing key or the text "true" reads as false. The
    // fields are stored after every test has passed, so a failed check leaves the previous values.
    m_forceUpdate = manifest.value(QStringLiteral("forceUpdate")).toBool();
    m_onlineVersion = manifest.value(QStringLiteral("version")).toString();
    m_releaseDate = manifest.value(QStringLiteral("date")).toString();
    m_remark = manifest.value(QStringLiteral("remark")).toString();
    // An equal or older online version counts as up to date.
    if (isNewerVersion(currentVersion()))
        emit sNeedUpgrade();
    else
        emit sNotNeedUpgrade();
}

void Upgrade::reportFailure(const QString& reason)
{
    qDebug().noquote() << reason;
    // A cancel was meant for the request that has now ended.
    m_cancelled = false;
    // The silent flag covers one check and is used up here, leaving just the log line.
    if (m_silent) {
        m_silent = false;
        return;
    }
    // Emitted ahead of the dialog because exec returns only after that dialog has closed.
    emit sOverCheckdlg();
    UpgradeNetFailDlg dialog(nullptr);
    ModalRunner::exec(&dialog);
}

// The silent flag is not consulted, so a quiet check still shows an available update. A cancelled
// check ends here without a dialog and uses up its flag.
void Upgrade::onNeedUpgrade()
{
    emit sOverCheckdlg();
    if (m_cancelled) {
        m_cancelled = false;
        return;
    }
    if (m_forceUpdate) {
        // Both dialogs are built on first need and reused, so version and notes are set again
        // before each showing.
        if (!m_forceDlg)
            m_forceDlg = new UpgradeForceDlg(nullptr);
        m_forceDlg->setVersion(m_onlineVersion);
        m_forceDlg->setReleaseNotes(m_remark);
        ModalRunner::exec(m_forceDlg);
        return;
    }
    if (!m_upgradeDlg)
        m_upgradeDlg = new UpgradeDlg(nullptr);
    m_upgradeDlg->setVersion(m_onlineVersion);
    m_upgradeDlg->setReleaseNotes(m_remark);
    ModalRunner::exec(m_upgradeDlg);
}

void Upgrade::onNotNeedUpgrade()
{
    emit sOverCheckdlg();
    m_cancelled = false;
    if (m_silent) {
        m_silent = false;
        return;
    }
    UpgradeLatestVersion dialog(nullptr);
    // Shows the running version, not the manifest's, which may be older.
    dialog.setVersion(StdUpgradeManager::instance()->appVersion());
    ModalRunner::exec(&dialog);
}
