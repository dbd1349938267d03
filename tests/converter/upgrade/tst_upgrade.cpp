/*
 * Runs the program's update check, download and installer start against two local HTTP servers,
 * one answering with a version manifest and one serving the installer with its signature. The
 * classes under test are reached through singletons and static hooks set once for the whole run,
 * so flags and pointers outlive a test unless init() or the test itself resets them. A test routes
 * an answer, starts a check or opens a window, then waits for the event loop to bring the result.
 * Modal dialogs, opened addresses and quit requests are caught by hooks and recorded in members,
 * which the tests compare with the expected outcome.
 */
#include "common/core/DeploymentSettings.h"
#include "common/widgets/ModalRunner.h"
#include "converter/upgrade/StdUpgradeManager.h"
#include "converter/upgrade/Upgrade.h"
#include "converter/upgrade/UpgradeChecking.h"
#include "converter/upgrade/UpgradeDlg.h"
#include "converter/upgrade/UpgradeForceDlg.h"
#include "converter/upgrade/UpgradeLatestVersion.h"
#include "converter/upgrade/UpgradeNetFailDlg.h"
#include "converter/upgrade/UpgradeProgressDlg.h"
#include "converter/upgrade/UpgradeProgressForceCloseDlg.h"
#include "converter/upgrade/UpgradeProgressForceDlg.h"
#include "platform/system/DesktopServices.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestSigning.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Used for the route, for the address given to the manager and for counting requests, so the three
// cannot drift apart.
const QByteArray ManifestPath = "/updates/harlune-win.json";

// delayMs holds the answer back; a value above the transfer timeout turns a good answer into a
// failed check.
FakeHttpServer::Response json(const QJsonObject& object, int delayMs = 0)
{
    FakeHttpServer::Response response;
    response.body = QJsonDocument(object).toJson();
    response.headers = { { "Content-Type", "application/json" } };
    response.delayMs = delayMs;
    return response;
}

// The date is fixed, so an outcome can depend on nothing but the version, the force flag, the
// notes and the delay.
FakeHttpServer::Response manifest(const QString& version, bool forced = false, const QString& remark = QString(),
    int delayMs = 0)
{
    return json({ { QStringLiteral("version"), version }, { QStringLiteral("forceUpdate"), forced },
                    { QStringLiteral("date"), QStringLiteral("2026-12-01") }, { QStringLiteral("remark"), remark } },
        delayMs);
}

// Replaces the whole file, so empty content leaves a file of zero bytes. A failed QVERIFY leaves
// just this helper: the test is marked as failed, but its caller goes on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Finds a child by type and object name and gives null if either differs. Callers mostly use the
// result unchecked, so renaming a widget in a dialog's form breaks the tests that look for it.
template <typename T>
T* part(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

// QtTest calls the private slots by itself: initTestCase() once, then init() and cleanup() around
// each test and each data row. A slot ending in _data fills the rows for the test of the same
// name.
class TestUpgrade final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void versions_data();
    void versions();
    void percent_data();
    void percent();
    void checkOutcomes_data();
    void checkOutcomes();
    void silentFlagOutlivesAnAnnouncedUpdate();
    void cancelEndsWithItsRequest();
    void resultDialogsShowTheManifest();
    void checkingDialog_data();
    void checkingDialog();
    void checkWhileSilentRequestRuns();
    void installerWindowIsBroughtBack();
    void installerStartsAndProgramQuits();
    void interruptedDownloadResumes();
    void rejectedInstallerShowsTheFailure_data();
    void rejectedInstallerShowsTheFailure();
    void installerThatWillNotStartStaysOffered_data();
    void installerThatWillNotStartStaysOffered();
    void installerWaitsUntilTheProgramMayEnd_data();
    void installerWaitsUntilTheProgramMayEnd();
    void newWindowDownloadsAfresh();
    void forcedUpdateCannotBeDismissed();
    void forcedDownloadRetriesAndInstalls();
    void checkFailedDialog();
    void releaseNoteLinks_data();
    void releaseNoteLinks();
    void centring();
    void dialogsStayAboveTheMainWindow();

private:
    // Serving again replaces the earlier answer, which lets one test run several checks with
    // different manifests.
    void serve(const FakeHttpServer::Response& response) { m_server->route("GET", ManifestPath, response); }
    // Runs one check and lets a late second report, if any, show up too.
    void runCheck(bool silent, bool cancelled);
    void installScript(const QByteArray& signedBy);
    int manifestRequests() const;
    QList<MediaHttpServer::Request> installerRequests() const;
    UpgradeProgressDlg* openInstallerWindow();

    // Holds the served files, the deployment settings and the download cache. Being declared first
    // it is destroyed last, after the servers that read from it.
    QTemporaryDir m_dir;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<MediaHttpServer> m_files;
    // Its public half is in the deployment settings, so a file signed with the private half passes
    // the update's signature check.
    TestSigning::KeyPair m_key;
    QByteArray m_script;
    QString m_cache;
    // Class names of the modal dialogs in the order they were opened, including those no handler
    // answered.
    QStringList m_modals;
    QList<QUrl> m_opened;
    // Quit requests since init(); the quit handler counts them instead of ending the test process.
    int m_quits = 0;
    // Answers a modal dialog; without one, a dialog is only recorded.
    std::function<int(QDialog*)> m_onModal;
};

void TestUpgrade::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("www")));
    m_files = std::make_unique<MediaHttpServer>(m_dir.filePath(QStringLiteral("www")));
    QVERIFY(m_files->start());
    // Ends in a slash because the tests append file names to it directly.
    m_cache = m_dir.filePath(QStringLiteral("cache")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(m_cache));

    // The installer writes a mark beside itself; the padding makes a download take several reads.
    m_script = "#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\nexit 0\n" + QByteArray(300 * 1024, '#') + '\n';
    // The key must exist before the settings file is written, and the environment variable must be
    // set before reload(), or the update would not know this public key.
    m_key = TestSigning::makeKeyPair("ec");
    const QString settings = m_dir.filePath(QStringLiteral("deployment.json"));
    writeFile(settings,
        QJsonDocument(QJsonObject { { QStringLiteral("updatePublicKey"), QString::fromLatin1(m_key.publicPem) } })
            .toJson());
    qputenv("HARLUNE_DEPLOYMENT_FILE", settings.toLocal8Bit());
    DeploymentSettings::reload();

    StdUpgradeManager* manager = StdUpgradeManager::instance();
    // Has to come before setAppVersion() below: it checks the version the manager reports while
    // none has been set.
    QCOMPARE(manager->appVersion(), QStringLiteral("0"));
    // Sets the name of the cached download: "quintor" leads to quintor-win.exe and
    // quintor-win.exe.sig, which the tests look for in the cache.
    manager->setInstallerName(QStringLiteral("quintor"));
    manager->setAppName(QStringLiteral("Harlune"));
    manager->setAppVersion(QStringLiteral("3.4.0"));
    manager->setUpgradeJsonUrl(m_server->baseUrl().toString() + QString::fromLatin1(ManifestPath));
    manager->setDownloadFileUrl(m_files->url(QStringLiteral("setup.run")));
    manager->setDownloadPageUrl(QStringLiteral("https://www.example.test/download-win/"));
    manager->setCacheDir(m_cache);
    manager->setSaveDir(m_cache);

    // Checks the normal timeout before the next line shortens it. With 500 ms, a case that waits
    // for a timeout ends quickly.
    QCOMPARE(Upgrade::TransferTimeoutMs, 10000);
    Upgrade::setTransferTimeout(500);
    Upgrade::setQuitHandler([this] { ++m_quits; });
    // Returning true reports the address as opened, while no browser is started.
    DesktopServices::setUrlOpener([this](const QUrl& url) {
        m_opened << url;
        return true;
    });
    // The name is recorded before the handler runs, so a dialog is listed even if its handler
    // fails a check. With no handler the dialog is never executed and counts as rejected at once,
    // which keeps a check from blocking the test.
    ModalRunner::setRunner([this](QDialog* dialog) {
        m_modals << QString::fromLatin1(dialog->metaObject()->className());
        return m_onModal ? m_onModal(dialog) : int(QDialog::Rejected);
    });
}

// Runs before each data row as well, so a row does not see the records, flags or cached files of
// the one before.
void TestUpgrade::init()
{
    m_modals.clear();
    m_opened.clear();
    m_quits = 0;
    // Handlers capture locals of their test by reference. Left in place, one would reach into a
    // finished function at the next dialog.
    m_onModal = nullptr;
    m_server->clearRequests();
    Upgrade::instance()->setSilent(false);
    Upgrade::instance()->setCheckCancelled(false);
    StdUpgradeManager::instance()->setParentWidget(nullptr);
    // An empty rule brings back plain serving after a test that slowed, cut or refused the
    // download.
    m_files->setRule(QStringLiteral("setup.run"), {});
    // The cached installer, its signature and the mark must all go. A mark left over would make
    // the next wait for "started" succeed before any installer ran.
    QFile::remove(m_cache + QStringLiteral("quintor-win.exe"));
    QFile::remove(m_cache + QStringLiteral("quintor-win.exe.sig"));
    QFile::remove(m_cache + QStringLiteral("started"));
}

// Lets a running check finish first, so that its answer is not recorded in the next test. The
// installer window deletes itself on close, which takes the event loop, hence the second wait.
void TestUpgrade::cleanup()
{
    QTRY_VERIFY(!Upgrade::instance()->isChecking());
    if (UpgradeProgressDlg* window = UpgradeProgressDlg::instance())
        window->close();
    QTRY_VERIFY(!Upgrade::isUpgradeDialogShown());
}

// Sets both flags explicitly, since they live in the singleton and may still hold the values of an
// earlier check. A test about how a flag carries over must therefore call checkUpdate() itself.
void TestUpgrade::runCheck(bool silent, bool cancelled)
{
    Upgrade::instance()->setSilent(silent);
    Upgrade::instance()->setCheckCancelled(cancelled);
    Upgrade::instance()->checkUpdate();
    // The check has to be under way when checkUpdate() returns; an answer delivered inside the
    // call would fail here.
    QVERIFY(Upgrade::instance()->isChecking());
    QTRY_VERIFY_WITH_TIMEOUT(!Upgrade::instance()->isChecking(), 5000);
    QTest::qWait(200);
}

// Counts requests for the manifest path alone. A request for another path, such as a redirect's
// target, shows up just in the server's full list.
int TestUpgrade::manifestRequests() const
{
    int count = 0;
    for (const auto& request : m_server->requests())
        count += request.path == ManifestPath;
    return count;
}

// The list can hold requests from before the step under test. Where that matters, callers note its
// size first and look at what follows with mid().
QList<MediaHttpServer::Request> TestUpgrade::installerRequests() const
{
    return m_files->requestsFor(QStringLiteral("setup.run"));
}

// Publishes the working script and a signature for it. "test" signs with the key from the
// deployment settings; any other value makes a new key pair on the spot, giving a well-formed
// signature from a key the program does not know.
void TestUpgrade::installScript(const QByteArray& signedBy)
{
    writeFile(m_dir.filePath(QStringLiteral("www/setup.run")), m_script);
    const TestSigning::KeyPair key = signedBy == "test" ? m_key : TestSigning::makeKeyPair("ec");
    writeFile(m_dir.filePath(QStringLiteral("www/setup.run.sig")), TestSigning::sign(key, m_script));
}

// The offer dialog is a local and is gone on return, while the window it opened lives on and is
// found through instance(). The result is null if no window was opened, so callers check it before
// use.
UpgradeProgressDlg* TestUpgrade::openInstallerWindow()
{
    // As "Update" in the update-available dialog opens it.
    UpgradeDlg offer(nullptr);
    offer.show();
    offer.onUpdateClicked();
    UpgradeProgressDlg* window = UpgradeProgressDlg::instance();
    if (window)
        window->setObjectName(QStringLiteral("UpgradeProgressDlg"));
    return window;
}

// Versions are compared part by part as numbers, the first difference decides, and a missing part
// counts as 0.
void TestUpgrade::versions_data()
{
    QTest::addColumn<QString>("online");
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("newer");
    QTest::newRow("patch") << "3.4.1" << "3.4.0" << true;
    QTest::newRow("same") << "3.4.0" << "3.4.0" << false;
    // As text "3.10.0" would sort before "3.9.0", because '1' comes before '9'; as numbers 10 is
    // greater than 9.
    QTest::newRow("numbers, not text") << "3.10.0" << "3.9.0" << true;
    QTest::newRow("shorter but newer") << "3.5" << "3.4.0" << true;
    // "3.4" is read as 3.4.0, so it equals the running version and is no update.
    QTest::newRow("shorter and equal") << "3.4" << "3.4.0" << false;
    QTest::newRow("longer") << "3.4.0.1" << "3.4.0" << true;
    // The "x" counts as 0, which makes this 3.4.0 against 3.4.0.
    QTest::newRow("not a number reads 0") << "3.4.x" << "3.4.0" << false;
    QTest::newRow("older") << "3.3.9" << "3.4.0" << false;
    QTest::newRow("empty") << "" << "3.4.0" << false;
    // 4 against 3 settles it; the 99s behind are not looked at.
    QTest::newRow("major") << "4" << "3.99.99" << true;
}

void TestUpgrade::versions()
{
    QFETCH(QString, online);
    QFETCH(QString, running);
    QFETCH(bool, newer);
    QCOMPARE(Upgrade::isNewer(online, running), newer);
}

// The shown value stays between 5 and 100 and is cut down, not rounded. Without a usable total it
// is 5, whatever has been received.
void TestUpgrade::percent_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("shown");
    QTest::newRow("first report") << qint64(0) << qint64(1000) << 5;
    QTest::newRow("nothing known") << qint64(0) << qint64(0) << 5;
    QTest::newRow("no total") << qint64(500) << qint64(-1) << 5;
    // 379 of 1000 is 37.9 %, shown as 37.
    QTest::newRow("middle") << qint64(379) << qint64(1000) << 37;
    // 99.9 % shows as 99: rounding up would announce a finished download with a byte still to
    // come.
    QTest::newRow("almost") << qint64(999) << qint64(1000) << 99;
    // 1500 of 1000 would be 150 %, so the upper limit applies.
    QTest::newRow("beyond the total") << qint64(1500) << qint64(1000) << 100;
    QTest::newRow("negative") << qint64(-5) << qint64(1000) << 5;
}

void TestUpgrade::percent()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(int, shown);
    QCOMPARE(Upgrade::downloadPercent(received, total), shown);
}

// "silent" hides the up-to-date message and failures but lets an update through. "cancelled" hides
// a found update, while the up-to-date message still appears.
void TestUpgrade::checkOutcomes_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QStringList>("shown");

    const QStringList none;
    const QStringList latest { QStringLiteral("UpgradeLatestVersion") };
    const QStringList offer { QStringLiteral("UpgradeDlg") };
    const QStringList forced { QStringLiteral("UpgradeForceDlg") };
    const QStringList failed { QStringLiteral("UpgradeNetFailDlg") };
    QTest::newRow("up to date") << "latest" << false << false << latest;
    QTest::newRow("up to date, silent") << "latest" << true << false << none;
    QTest::newRow("older online") << "older" << false << false << latest;
    QTest::newRow("newer") << "newer" << false << false << offer;
    QTest::newRow("newer, silent") << "newer" << true << false << offer;
    // A silent check changes nothing for a forced update: it still interrupts the user.
    QTest::newRow("forced, silent") << "forced" << true << false << forced;
    QTest::newRow("newer, cancelled") << "newer" << false << true << none;
    QTest::newRow("up to date, cancelled") << "latest" << false << true << latest;
    QTest::newRow("not JSON") << "html" << false << false << failed;
    QTest::newRow("not JSON, silent") << "html" << true << false << none;
    QTest::newRow("JSON array") << "array" << false << false << failed;
    QTest::newRow("empty body") << "empty" << false << false << failed;
    QTest::newRow("empty object") << "{}" << false << false << failed;
    QTest::newRow("no version") << "no version" << false << false << failed;
    // The comparison reads words as 0, so this manifest would pass for an older version and show
    // "up to date". It has to be refused before versions are compared.
    QTest::newRow("version of words") << "words" << false << false << failed;
    QTest::newRow("far too long") << "huge" << false << false << failed;
    // With no length announced, the size shows only while the body arrives, so a look at the
    // header is not enough to refuse it.
    QTest::newRow("far too long, no length") << "huge, no length" << false << false << failed;
    QTest::newRow("far too long, silent") << "huge" << true << false << none;
    QTest::newRow("not found") << "404" << false << false << failed;
    QTest::newRow("not found, silent") << "404" << true << false << none;
    QTest::newRow("redirect") << "redirect" << false << false << failed;
    QTest::newRow("stalled") << "stalled" << false << false << failed;
}

// Turns the row's "answer" into a server response, runs one check and compares the dialogs shown.
// The request counts at the end also rule out a silent retry.
void TestUpgrade::checkOutcomes()
{
    QFETCH(QString, answer);
    QFETCH(bool, silent);
    QFETCH(bool, cancelled);
    QFETCH(QStringList, shown);

    FakeHttpServer::Response response;
    if (answer == QLatin1String("latest"))
        response = manifest(QStringLiteral("3.4.0"));
    else if (answer == QLatin1String("older"))
        response = manifest(QStringLiteral("3.3.9"));
    else if (answer == QLatin1String("newer"))
        response = manifest(QStringLiteral("3.5"));
    else if (answer == QLatin1String("forced"))
        response = manifest(QStringLiteral("3.5.0"), true);
    else if (answer == QLatin1String("html"))
        response.body = "<html>maintenance</html>";
    else if (answer == QLatin1String("{}"))
        response.body = "{}";
    else if (answer == QLatin1String("no version"))
        response = json(
            { { QStringLiteral("forceUpdate"), false }, { QStringLiteral("remark"), QStringLiteral("x") } });
    else if (answer == QLatin1String("words"))
        response = manifest(QStringLiteral("latest"));
    else if (answer.startsWith(QLatin1String("huge"))) {
        // A newer version, were it not for its size.
        response = manifest(QStringLiteral("3.5"), false, QString(8 * 1024 * 1024, QLatin1Char('x')));
        // The notes alone are 8 MiB, so the body goes out in more than 128 pieces of 64 KiB.
        response.chunkBytes = 64 * 1024;
        if (answer.endsWith(QLatin1String("no length")))
            response.announcedLength = FakeHttpServer::Response::NoLength;
    } else if (answer == QLatin1String("array"))
        response.body = "[{\"version\": \"9.0\"}]";
    else if (answer == QLatin1String("404"))
        response.status = 404;
    else if (answer == QLatin1String("redirect")) {
        // Even to a real manifest, a redirect is not followed.
        m_server->route("GET", "/elsewhere.json", manifest(QStringLiteral("9.0")));
        response.status = 302;
        response.headers = { { "Location", m_server->baseUrl().toEncoded() + "/elsewhere.json" } };
    } else if (answer == QLatin1String("stalled"))
        response = manifest(QStringLiteral("9.0"), false, QString(), 2000);
    serve(response);

    runCheck(silent, cancelled);
    // The check gives up after about 500 ms and runCheck() waits 200 ms more, but the answer is
    // due only at 2000 ms. Another 2000 ms takes the test well past that moment.
    if (answer == QLatin1String("stalled"))
        QTest::qWait(2000); // the late answer must not report a second time
    QCOMPARE(m_modals, shown);
    QCOMPARE(manifestRequests(), 1);
    // The server's total equals the manifest count, so no other path was requested; in the
    // redirect row that means /elsewhere.json was left alone.
    QCOMPARE(m_server->requests().size(), 1);
}

// A silent check that finds an update keeps the silent flag, and one that finds nothing clears it.
// Three checks show this: the offer appears, then nothing, then the up-to-date message.
void TestUpgrade::silentFlagOutlivesAnAnnouncedUpdate()
{
    serve(manifest(QStringLiteral("3.5.0")));
    runCheck(true, false);
    QCOMPARE(m_modals, QStringList { QStringLiteral("UpgradeDlg") });
    // Still silent: an up-to-date answer now shows nothing, and clears the flag.
    serve(manifest(QStringLiteral("3.4.0")));
    // Called directly, because runCheck() would set the flag whose leftover value is being tested.
    Upgrade::instance()->checkUpdate();
    QTRY_VERIFY(!Upgrade::instance()->isChecking());
    QTest::qWait(100);
    QCOMPARE(m_modals.size(), 1);
    Upgrade::instance()->checkUpdate();
    QTRY_VERIFY(!Upgrade::instance()->isChecking());
    QTRY_COMPARE(m_modals.size(), 2);
    QCOMPARE(m_modals.last(), QStringLiteral("UpgradeLatestVersion"));
}

void TestUpgrade::cancelEndsWithItsRequest()
{
    // A check the user left that then fails still says so, and the cancel does not swallow the
    // next check's update.
    serve(FakeHttpServer::Response { 500, "broken", {}, 0 });
    // Although cancelled, the failure is shown; compare the "newer, cancelled" row of
    // checkOutcomes, where a found update is not.
    runCheck(false, true);
    QCOMPARE(m_modals, QStringList { QStringLiteral("UpgradeNetFailDlg") });
    serve(manifest(QStringLiteral("3.5.0")));
    runCheck(false, false);
    QCOMPARE(m_modals, (QStringList { QStringLiteral("UpgradeNetFailDlg"), QStringLiteral("UpgradeDlg") }));
}

// Runs four checks, two offers, one forced update and one older version, and collects the texts of
// each dialog as it comes up.
void TestUpgrade::resultDialogsShowTheManifest()
{
    QList<QDialog*> dialogs;
    QStringList versions;
    QStringList notes;
    // The texts are read inside the handler because the offer dialog is used again: after the
    // second check it holds just the second manifest's text.
    m_onModal = [&](QDialog* dialog) {
        dialogs << dialog;
        // The dialogs use two different object names for their version label. A dialog with
        // neither adds nothing, so positions in "versions" do not match those in "dialogs".
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblVersion")))
            versions << label->text();
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("versionLabel")))
            versions << label->text();
        if (auto* browser = dialog->findChild<QTextBrowser*>())
            notes << browser->toPlainText();
        return int(QDialog::Rejected);
    };
    serve(manifest(QStringLiteral("3.5.0"), false, QStringLiteral("<ul><li>Faster joins</li></ul>")));
    runCheck(false, false);
    serve(manifest(QStringLiteral("3.6.0"), false, QStringLiteral("<p>Smaller files</p>")));
    runCheck(false, false);
    serve(manifest(QStringLiteral("3.6.0"), true, QStringLiteral("<ol><li>Security fix</li></ol>")));
    runCheck(false, false);
    serve(manifest(QStringLiteral("3.3.0"), false, QStringLiteral("<p>Old</p>")));
    runCheck(false, false);

    QCOMPARE(dialogs.size(), 4);
    // The same offer again, with nothing left of the first notes.
    QCOMPARE(dialogs.at(0), dialogs.at(1));
    QCOMPARE(versions.mid(0, 2),
        (QStringList { QStringLiteral("A new version 3.5.0 is available."),
            QStringLiteral("A new version 3.6.0 is available.") }));
    QVERIFY(notes.at(0).contains(QStringLiteral("Faster joins")));
    QCOMPARE(notes.at(1), QStringLiteral("Smaller files"));
    // Forced: the fixed paragraph, then the notes; no version.
    QVERIFY(notes.at(2).startsWith(QStringLiteral("You are using an outdated version.")));
    QVERIFY(notes.at(2).contains(QStringLiteral("Security fix")));
    // Up to date names the running version, not the manifest's.
    QCOMPARE(versions.last(), QStringLiteral("You're on the latest version 3.4.0"));
    QVERIFY(qobject_cast<UpgradeForceDlg*>(dialogs.at(2)));
}

// "bar" is the progress bar's value when the checking dialog closes: still 0 for an answer at once
// or a quick cancel, 10 for an answer after 1.3 seconds.
void TestUpgrade::checkingDialog_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QStringList>("shown");
    const QStringList offer { QStringLiteral("UpgradeChecking"), QStringLiteral("UpgradeDlg") };
    QTest::newRow("answer at once") << 0 << false << 0 << offer;
    QTest::newRow("answer after a second") << 1300 << false << 10 << offer;
    // The cancel comes after 50 ms and the answer after 300 ms. The answer does hold an update,
    // but no offer may follow.
    QTest::newRow("cancelled") << 300 << true << 0 << QStringList { QStringLiteral("UpgradeChecking") };
}

// Executes the checking dialog for real, unlike most tests, since its bar and its closing depend
// on its own event loop. The offer that may follow is just recorded.
void TestUpgrade::checkingDialog()
{
    QFETCH(int, delayMs);
    QFETCH(bool, cancel);
    QFETCH(int, bar);
    QFETCH(QStringList, shown);
    // The slowest row answers after 1300 ms, which the usual 500 ms would turn into a failure.
    Upgrade::setTransferTimeout(5000);
    serve(manifest(QStringLiteral("3.5.0"), false, QString(), delayMs));
    // No row expects -1, so a checking dialog that was never executed is noticed.
    int barAtClose = -1;
    m_onModal = [&](QDialog* dialog) {
        if (!qobject_cast<UpgradeChecking*>(dialog))
            return int(QDialog::Rejected);
        // Must be scheduled before exec(), which does not return until the dialog is closed. With
        // the dialog as context, the click is dropped if the dialog is destroyed first.
        if (cancel)
            QTimer::singleShot(50, dialog, [dialog] { part<QPushButton>(dialog, "btnCancel")->click(); });
        const int result = dialog->exec();
        barAtClose = part<QProgressBar>(dialog, "progressBar")->value();
        return result;
    };
    StdUpgradeManager::instance()->checkForUpdates();
    QTRY_VERIFY(!Upgrade::instance()->isChecking());
    QTest::qWait(200);
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the long timeout to the tests that follow.
    Upgrade::setTransferTimeout(500);
    QCOMPARE(m_modals, shown);
    QCOMPARE(barAtClose, bar);
    QCOMPARE(manifestRequests(), 1);
}

// A check asked for by the user while a silent one is under way joins it: no second request and no
// checking dialog, but the result is now shown, where the silent check would have hidden "up to
// date".
void TestUpgrade::checkWhileSilentRequestRuns()
{
    serve(manifest(QStringLiteral("3.4.0"), false, QString(), 300));
    StdUpgradeManager::instance()->silentCheck();
    StdUpgradeManager::instance()->checkForUpdates();
    QCOMPARE(m_modals, QStringList());
    QTRY_COMPARE(m_modals, QStringList { QStringLiteral("UpgradeLatestVersion") });
    QCOMPARE(manifestRequests(), 1);
}

// While the installer window exists, asking for a check brings that window back instead of
// contacting the server.
void TestUpgrade::installerWindowIsBroughtBack()
{
    installScript("test");
    MediaHttpServer::Rule slow;
    // At 20 KiB per second the script of about 300 KiB takes some 15 seconds, so the download is
    // still running through the steps below.
    slow.bytesPerSecond = 20 * 1024;
    m_files->setRule(QStringLiteral("setup.run"), slow);
    UpgradeProgressDlg* window = openInstallerWindow();
    QVERIFY(window);
    QVERIFY(Upgrade::isUpgradeDialogShown());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(part<QPushButton>(window, "retryBtn")->text(), QStringLiteral("Run in Background"));
    // This one button changes its role: it minimises the window during a download and reads
    // "Retry" after a failure.
    part<QPushButton>(window, "retryBtn")->click();
    QTRY_VERIFY(window->isMinimized());

    StdUpgradeManager::instance()->checkForUpdates();
    QCOMPARE(manifestRequests(), 0);
    QVERIFY(m_modals.isEmpty());
    QTRY_VERIFY(window->isVisible() && !window->isMinimized()
        && window->windowFlags().testFlag(Qt::FramelessWindowHint));

    // Closing stops the download; afterwards a check runs normally.
    QSignalSpy gone(window, &QObject::destroyed);
    part<QPushButton>(window, "cancelBtn")->click();
    // The window is deleted through the event loop, not inside click(), so the test has to wait
    // before it may ask for the instance.
    QVERIFY(gone.wait(2000));
    QVERIFY(!UpgradeProgressDlg::instance());
    QVERIFY(!Upgrade::isUpgradeDialogShown());
    // A download still running would add about 6 KiB in the 300 ms that follow, so an unchanged
    // size shows that it has stopped.
    const qint64 partial = QFileInfo(m_cache + QStringLiteral("quintor-win.exe")).size();
    QTest::qWait(300);
    QCOMPARE(QFileInfo(m_cache + QStringLiteral("quintor-win.exe")).size(), partial);
    serve(manifest(QStringLiteral("3.4.0")));
    StdUpgradeManager::instance()->checkForUpdates();
    // The runner rejects the checking dialog at once and the answer has not been handled yet, so
    // this is the one dialog recorded so far.
    QCOMPARE(m_modals, QStringList { QStringLiteral("UpgradeChecking") });
    QTRY_COMPARE(manifestRequests(), 1);
}

// Follows the whole way from the offer to the quit: download, signature, start of the script and
// the window's completed page.
void TestUpgrade::installerStartsAndProgramQuits()
{
    installScript("test");
    QSignalSpy started(StdUpgradeManager::instance(), &StdUpgradeManager::sFirstShowUpgrade);
    UpgradeProgressDlg* window = openInstallerWindow();
    QVERIFY(window);
    // Before the first progress report the label reads 0%, lower than the 5 that downloadPercent()
    // gives for a first report.
    QCOMPARE(part<QLabel>(window, "progressLabel")->text(), QStringLiteral("0%"));
    // The script itself writes this file next to itself, so it proves that the installer really
    // ran and ran from the cache.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_cache + QStringLiteral("started")), 10000);
    QCOMPARE(m_quits, 1);
    QCOMPARE(started.size(), 1);
    QCOMPARE(part<QStackedWidget>(window, "stackedWidget")->currentIndex(), 1);
    QCOMPARE(part<QStackedWidget>(window, "stackedWidget_2")->currentIndex(), 1);
    QCOMPARE(part<QLabel>(window, "progressLabel")->text(), QStringLiteral("100%"));
    // The mask keeps the bits for owner, group and others and leaves out Qt's separate bits for
    // the current user. What must remain is read, write and execute for the owner and nothing for
    // anyone else.
    QCOMPARE(QFile::permissions(m_cache + QStringLiteral("quintor-win.exe")) & 0x7077,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(m_files->requestsFor(QStringLiteral("setup.run.sig")).size(), 1);
}

// The connection is cut once, about halfway. The window must show the failure and keep the part it
// has, and Retry must ask for the rest alone.
void TestUpgrade::interruptedDownloadResumes()
{
    installScript("test");
    MediaHttpServer::Rule drop;
    drop.dropAfter = 150 * 1024;
    drop.dropTimes = 1;
    m_files->setRule(QStringLiteral("setup.run"), drop);
    UpgradeProgressDlg* window = openInstallerWindow();
    QVERIFY(window);
    QTRY_VERIFY(part<QLabel>(window, "failedLabel")->isVisibleTo(window));
    QVERIFY(!part<QLabel>(window, "progressLabel")->isVisibleTo(window));
    QPushButton* retry = part<QPushButton>(window, "retryBtn");
    QCOMPARE(retry->text(), QStringLiteral("Retry"));
    const int shownBefore = part<QProgressBar>(window, "progressBar")->value();
    // How much arrived before the cut can vary, so the value is held just between the floor of 5
    // and a finished download.
    QVERIFY(shownBefore >= 5 && shownBefore < 100);
    const qint64 kept = QFileInfo(m_cache + QStringLiteral("quintor-win.exe")).size();
    QVERIFY(kept > 0 && kept < m_script.size());

    retry->click();
    QCOMPARE(retry->text(), QStringLiteral("Run in Background"));
    QVERIFY(!part<QLabel>(window, "failedLabel")->isVisibleTo(window));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_cache + QStringLiteral("started")), 10000);
    QCOMPARE(m_quits, 1);
    const auto requests = installerRequests();
    QCOMPARE(requests.last().method, QByteArray("GET"));
    // The range starts at the first byte not yet on disk: with 150000 bytes kept it reads
    // "bytes=150000-".
    QCOMPARE(requests.last().range, "bytes=" + QByteArray::number(kept) + '-');
    // If-Range makes the server send the whole file if it has changed meanwhile, so that the
    // halves of two different installers are not joined.
    QVERIFY(!requests.last().ifRange.isEmpty());
}

// An empty "installer" column means the normal script. The second row shows that a matching
// signature is not enough when the file has no content.
void TestUpgrade::rejectedInstallerShowsTheFailure_data()
{
    QTest::addColumn<QByteArray>("installer");
    QTest::addColumn<QByteArray>("signedBy");
    QTest::newRow("signed by a stranger") << QByteArray() << QByteArray("stranger");
    QTest::newRow("empty, signed by us") << QByteArray("empty") << QByteArray("test");
}

// A rejected installer must not run, quit the program or reach the completed page. The second half
// checks that Retry recovers once a good installer is served.
void TestUpgrade::rejectedInstallerShowsTheFailure()
{
    QFETCH(QByteArray, installer);
    QFETCH(QByteArray, signedBy);
    installScript(signedBy);
    if (installer == "empty") {
        writeFile(m_dir.filePath(QStringLiteral("www/setup.run")), QByteArray());
        writeFile(m_dir.filePath(QStringLiteral("www/setup.run.sig")), TestSigning::sign(m_key, QByteArray()));
    }
    QSignalSpy started(StdUpgradeManager::instance(), &StdUpgradeManager::sFirstShowUpgrade);
    UpgradeProgressDlg* window = openInstallerWindow();
    QVERIFY(window);
    QTextBrowser* note = part<QTextBrowser>(window, "textBrowser");
    QTRY_VERIFY_WITH_TIMEOUT(note->toPlainText().contains(QStringLiteral("could not be verified")), 10000);
    // Gives an installer started by mistake time to leave its mark before its absence is checked.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(m_cache + QStringLiteral("started")));
    QCOMPARE(m_quits, 0);
    QCOMPARE(started.size(), 0);
    if (signedBy != "test")
        QVERIFY(!(QFile::permissions(m_cache + QStringLiteral("quintor-win.exe")) & QFileDevice::ExeOwner));
    // The failure state: no completed page, no 100 %, no Install button; Retry and the manual link.
    QCOMPARE(part<QStackedWidget>(window, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_start"));
    QCOMPARE(part<QStackedWidget>(window, "stackedWidget_2")->currentWidget()->objectName(),
        QStringLiteral("page_btnstart"));
    QVERIFY(!part<QPushButton>(window, "installBtn")->isVisibleTo(window));
    QVERIFY(part<QLabel>(window, "failedLabel")->isVisibleTo(window));
    QVERIFY(!part<QLabel>(window, "progressLabel")->isVisibleTo(window));
    QVERIFY(part<QProgressBar>(window, "progressBar")->value() < 100);
    QVERIFY(part<QPushButton>(window, "clickHereDownloadBtn")->isVisibleTo(window));
    QPushButton* retry = part<QPushButton>(window, "retryBtn");
    QCOMPARE(retry->text(), QStringLiteral("Retry"));
    part<QPushButton>(window, "clickHereDownloadBtn")->click();
    QCOMPARE(m_opened, (QList<QUrl> { QUrl(QStringLiteral("https://www.example.test/download-win/")) }));

    // Retry fetches the whole installer again; a good one then starts.
    installScript("test");
    // Noted before the retry, so that the requests of the rejected download are not taken for the
    // new one's.
    const int before = installerRequests().size();
    retry->click();
    QCOMPARE(retry->text(), QStringLiteral("Run in Background"));
    QVERIFY(!note->toPlainText().contains(QStringLiteral("could not be verified")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_cache + QStringLiteral("started")), 10000);
    QCOMPARE(m_quits, 1);
    const auto requests = installerRequests().mid(before);
    QVERIFY(!requests.isEmpty());
    // No range: the rejected bytes are still at hand but must not become the start of the new
    // download.
    QVERIFY(requests.first().range.isEmpty());
}

void TestUpgrade::installerThatWillNotStartStaysOffered_data()
{
    QTest::addColumn<bool>("forced");
    QTest::newRow("update window") << false;
    QTest::newRow("forced update") << true;
}

// Covers a download that passes its signature check but that the system cannot execute. The test
// file's first part is built with an explicit length of 8, because its zero bytes would otherwise
// end it after three.
void TestUpgrade::installerThatWillNotStartStaysOffered()
{
    QFETCH(bool, forced);
    // Signed by us, but no program this system can run.
    const QByteArray foreign = QByteArray("MZ\x90\0\3\0\0\0", 8) + QByteArray(4096, '\0');
    writeFile(m_dir.filePath(QStringLiteral("www/setup.run")), foreign);
    writeFile(m_dir.filePath(QStringLiteral("www/setup.run.sig")), TestSigning::sign(m_key, foreign));
    QStringList seen;
    // Shared by both kinds of window, whose note and button have different names. A failed check
    // inside leaves just this lambda; the comparison of "seen" at the end then fails too.
    const auto look = [&](QWidget* window, const char* noteName, const char* buttonName) {
        QTextBrowser* note = part<QTextBrowser>(window, noteName);
        // Waits for the bare word "could" so that another failure text, such as "could not be
        // verified", also ends the wait and then appears in "seen".
        QTRY_VERIFY_WITH_TIMEOUT(note->toPlainText().contains(QStringLiteral("could")), 10000);
        seen << note->toPlainText();
        seen << part<QStackedWidget>(window, "stackedWidget")->currentWidget()->objectName();
        QPushButton* button = part<QPushButton>(window, buttonName);
        seen << (button->isVisibleTo(window) ? button->text() : QStringLiteral("no button"));
        QCOMPARE(m_quits, 0);
        // The download is kept: a start that works now quits, with no new download.
        const int before = installerRequests().size();
        // Puts a runnable script in place of the cached file. The signature is replaced with it,
        // since it is valid for exactly the bytes it was made from.
        writeFile(m_cache + QStringLiteral("quintor-win.exe"), m_script);
        writeFile(m_cache + QStringLiteral("quintor-win.exe.sig"), TestSigning::sign(m_key, m_script));
        button->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, 5000);
        QCOMPARE(installerRequests().size(), before);
    };
    // The forced download is a modal dialog, open only while the click on "updateBtn" is being
    // handled, so it has to be examined inside the handler. The ordinary window is not modal and
    // can be examined after it opens.
    if (forced) {
        UpgradeForceDlg offer(nullptr);
        offer.show();
        m_onModal = [&](QDialog* dialog) {
            if (auto* download = qobject_cast<UpgradeProgressForceDlg*>(dialog)) {
                // Shown but not executed, so the handler stays in control and can return when it
                // is done.
                download->show();
                look(download, "textBrowser_2", "retryBtn");
            }
            return int(QDialog::Rejected);
        };
        part<QPushButton>(&offer, "updateBtn")->click();
    } else {
        UpgradeProgressDlg* window = openInstallerWindow();
        QVERIFY(window);
        look(window, "textBrowser_3", "installBtn");
    }
    // The completed page with its install button, and the note saying what went wrong.
    QCOMPARE(seen,
        (QStringList { QStringLiteral("The installer could not be started."), QStringLiteral("page_end"),
            forced ? QStringLiteral("Install") : QStringLiteral("Install Now") }));
}

void TestUpgrade::installerWaitsUntilTheProgramMayEnd_data()
{
    QTest::addColumn<bool>("forced");
    QTest::newRow("update window") << false;
    QTest::newRow("forced update") << true;
}

// The main window's part of an installer's start: asked first (conversions run, and the user
// keeps them once), it closes the window before the quit.
void TestUpgrade::installerWaitsUntilTheProgramMayEnd()
{
    QFETCH(bool, forced);
    installScript("test");
    int asked = 0;
    QList<int> quitsWhenClosed;
    // The first callback decides whether the program may end: "no" at the first call (1 > 1 is
    // false), "yes" at the second (2 > 1). The other one stands for closing the main window and
    // notes how many quits there were by then.
    StdUpgradeManager::instance()->setProgramEnd([&asked] { return ++asked > 1; },
        [this, &quitsWhenClosed] { quitsWhenClosed << m_quits; });
    // Both callbacks refer to locals of this test, so they must be removed even when a failing
    // check returns early.
    const auto unset = qScopeGuard([] { StdUpgradeManager::instance()->setProgramEnd(nullptr, nullptr); });
    // The mark an earlier test's installer leaves may come late; the start is told by the signal.
    QSignalSpy started(StdUpgradeManager::instance(), &StdUpgradeManager::sFirstShowUpgrade);
    const auto look = [&](QWidget* window, const char* buttonName) {
        QTRY_COMPARE_WITH_TIMEOUT(asked, 1, 10000);
        // Time for an installer started against the user's answer to show itself.
        QTest::qWait(300);
        QCOMPARE(started.size(), 0);
        QCOMPARE(m_quits, 0);
        QVERIFY(quitsWhenClosed.isEmpty());
        // The completed page stays with its button, and the download is kept.
        QCOMPARE(part<QStackedWidget>(window, "stackedWidget")->currentWidget()->objectName(),
            QStringLiteral("page_end"));
        QPushButton* button = part<QPushButton>(window, buttonName);
        QVERIFY(button->isVisibleTo(window));
        const int before = installerRequests().size();
        // The second click asks again and now gets "yes"; the installer then starts from the kept
        // file.
        button->click();
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_cache + QStringLiteral("started")), 10000);
        QCOMPARE(asked, 2);
        QCOMPARE(m_quits, 1);
        // One entry with the value 0: the window was closed once, and before the quit was
        // requested.
        QCOMPARE(quitsWhenClosed, QList<int> { 0 });
        QCOMPARE(installerRequests().size(), before);
    };
    if (forced) {
        UpgradeForceDlg offer(nullptr);
        offer.show();
        m_onModal = [&](QDialog* dialog) {
            if (auto* download = qobject_cast<UpgradeProgressForceDlg*>(dialog)) {
                download->show();
                look(download, "retryBtn");
            }
            return int(QDialog::Rejected);
        };
        part<QPushButton>(&offer, "updateBtn")->click();
    } else {
        UpgradeProgressDlg* window = openInstallerWindow();
        QVERIFY(window);
        look(window, "installBtn");
    }
    QCOMPARE(m_quits, 1);
}

// A partial file from before this window was opened is not resumed. This differs from Retry, which
// continues a download cut off in the same window.
void TestUpgrade::newWindowDownloadsAfresh()
{
    installScript("test");
    // The 1000 bytes are a true beginning of the installer, so resuming would even have worked;
    // the single request without a range shows that it was not tried.
    writeFile(m_cache + QStringLiteral("quintor-win.exe"), m_script.left(1000));
    const int before = installerRequests().size();
    UpgradeProgressDlg* window = openInstallerWindow();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, 10000);
    const auto requests = installerRequests().mid(before);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("GET"));
    QVERIFY(requests.first().range.isEmpty());
}

// Neither closing the window nor Escape or Return may get past a forced update. The one way out is
// the close button, which asks before it quits.
void TestUpgrade::forcedUpdateCannotBeDismissed()
{
    UpgradeForceDlg forced(nullptr);
    // With empty notes the text is the fixed paragraph alone.
    forced.setReleaseNotes(QString());
    forced.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forced));
    QCOMPARE(part<QTextBrowser>(&forced, "releaseNotesText")->toPlainText(),
        QStringLiteral("You are using an outdated version. Please update now to continue. It only takes a few moments."));
    // Return is tried as well because it can press a dialog's default button; that no modal dialog
    // was opened shows it triggered nothing here.
    forced.close();
    QTest::keyClick(&forced, Qt::Key_Escape);
    QTest::keyClick(&forced, Qt::Key_Return);
    QVERIFY(forced.isVisible());
    QVERIFY(m_modals.isEmpty());

    // The close button asks; "No" leaves the dialog as it was, "Yes" quits.
    QString question;
    bool yes = false;
    // "yes" is captured by reference, so the same handler gives both answers. It returns the same
    // value each time, which leaves the clicked button to make the difference.
    m_onModal = [&](QDialog* dialog) {
        question = part<QLabel>(dialog, "labContent")->text();
        part<QPushButton>(dialog, yes ? "okBtn" : "noBtn")->click();
        return int(QDialog::Rejected);
    };
    part<QPushButton>(&forced, "closeBtn")->click();
    QCOMPARE(question, QStringLiteral("Exit will close Harlune and stop update. \nAre you sure you want to exit?"));
    QCOMPARE(m_quits, 0);
    QVERIFY(forced.isVisible());
    yes = true;
    part<QPushButton>(&forced, "closeBtn")->click();
    QCOMPARE(m_quits, 1);
    QCOMPARE(m_modals,
        (QStringList { QStringLiteral("UpgradeProgressForceCloseDlg"), QStringLiteral("UpgradeProgressForceCloseDlg") }));
}

// The server first refuses the installer, then serves it. The findings are gathered in "seen" from
// inside the modal handler and compared in one go after the dialog has returned.
void TestUpgrade::forcedDownloadRetriesAndInstalls()
{
    installScript("test");
    MediaHttpServer::Rule down;
    down.status = 503;
    m_files->setRule(QStringLiteral("setup.run"), down);
    UpgradeForceDlg forced(nullptr);
    forced.show();
    QStringList seen;
    m_onModal = [&](QDialog* dialog) {
        auto* download = qobject_cast<UpgradeProgressForceDlg*>(dialog);
        if (!download)
            return int(QDialog::Rejected);
        // Stands in for the dialog's own loop, which only the program's end leaves.
        download->show();
        QPushButton* button = part<QPushButton>(download, "retryBtn");
        // Adds an entry just when the button is visible too early, which then upsets the
        // comparison at the end.
        if (button->isVisible())
            seen << QStringLiteral("button at once");
        // On failure the QTRY macros return without a value, which a handler returning int cannot
        // do, so they are wrapped in a lambda of their own.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(part<QLabel>(download, "failedLabel")->isVisible(), 5000); }();
        seen << button->text();
        download->close();
        QTest::keyClick(download, Qt::Key_Escape);
        if (download->isVisible())
            seen << QStringLiteral("stays");
        // The refusal is lifted before the click, so this retry is the first request that can
        // succeed.
        m_files->setRule(QStringLiteral("setup.run"), {});
        button->click();
        if (button->isHidden() && part<QLabel>(download, "progressLabel")->isVisible())
            seen << QStringLiteral("downloading again");
        [&] { QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, 10000); }();
        seen << button->text();
        seen << QString::number(part<QStackedWidget>(download, "stackedWidget")->currentIndex());
        return int(QDialog::Rejected);
    };
    part<QPushButton>(&forced, "updateBtn")->click();
    QVERIFY(forced.isHidden());
    QCOMPARE(seen,
        (QStringList { QStringLiteral("Retry"), QStringLiteral("stays"), QStringLiteral("downloading again"),
            QStringLiteral("Install"), QStringLiteral("1") }));
    QTRY_VERIFY(QFile::exists(m_cache + QStringLiteral("started")));
}

// The failure dialog stays open on Escape and while its link is used; Retry closes it.
void TestUpgrade::checkFailedDialog()
{
    UpgradeNetFailDlg dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QPushButton* link = part<QPushButton>(&dialog, "clickHereDownloadBtn");
    // Clicked twice to show that the link goes on working after its first use.
    link->click();
    link->click();
    QCOMPARE(m_opened,
        (QList<QUrl> { QUrl(QStringLiteral("https://www.example.test/download-win/")),
            QUrl(QStringLiteral("https://www.example.test/download-win/")) }));
    QVERIFY(dialog.isVisible());
    // Without a page (or with one that is no web address) nothing opens.
    StdUpgradeManager::instance()->setDownloadPageUrl(QStringLiteral("file:///etc/passwd"));
    link->click();
    StdUpgradeManager::instance()->setDownloadPageUrl(QString());
    link->click();
    // Put back before the comparison, because init() does not reset this address and later tests
    // would otherwise run without it.
    StdUpgradeManager::instance()->setDownloadPageUrl(QStringLiteral("https://www.example.test/download-win/"));
    QCOMPARE(m_opened.size(), 2);
    part<QPushButton>(&dialog, "retryBtn")->click();
    QVERIFY(dialog.isHidden());
    // Closing through Retry has not sent a manifest request by itself.
    QCOMPARE(manifestRequests(), 0);
}

// Web addresses with http or https go to the system's opener; the script, the local file and the
// address without a scheme are ignored.
void TestUpgrade::releaseNoteLinks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://www.example.test/notes" << true;
    QTest::newRow("http") << "http://www.example.test/notes" << true;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("relative") << "notes.html" << false;
}

void TestUpgrade::releaseNoteLinks()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    UpgradeDlg dialog(nullptr);
    dialog.setReleaseNotes(QStringLiteral("<p><a href=\"%1\">Details</a></p>").arg(address));
    QTextBrowser* browser = part<QTextBrowser>(&dialog, "textBrowserReleaseNotes");
    const QString before = browser->toHtml();
    // The signal is emitted directly, which spares the test from finding the link's position for a
    // mouse click.
    emit browser->anchorClicked(QUrl(address));
    QCOMPARE(m_opened.size(), opened ? 1 : 0);
    // Never followed inside the dialog.
    QCOMPARE(browser->toHtml(), before);
    // An empty source shows that the browser did not load the address itself.
    QVERIFY(browser->source().isEmpty());
}

// The dialog gets no parent in its constructor; the widget it centres on is the one given to the
// manager.
void TestUpgrade::centring()
{
    QWidget main;
    main.setGeometry(100, 120, 1000, 801);
    StdUpgradeManager::instance()->setParentWidget(&main);
    UpgradeLatestVersion centred(nullptr);
    // With a dialog of 380 by 179 this gives x = 100 + 620 / 2 = 410 and y = 120 + 622 / 2 = 431.
    QCOMPARE(centred.geometry().topLeft(), QPoint(100 + (1000 - 380) / 2, 120 + (801 - 179) / 2));
    StdUpgradeManager::instance()->setParentWidget(nullptr);
    UpgradeLatestVersion left(nullptr);
    left.move(7, 9);
    // With no parent widget set, the dialog has to stay where it was moved.
    Upgrade::centerOnParent(&left);
    QCOMPARE(left.pos(), QPoint(7, 9));
}

// Each update dialog is tied to the main window as its transient, so the window manager keeps it
// above that window: a click on the main window behind a running dialog must not hide it.
void TestUpgrade::dialogsStayAboveTheMainWindow()
{
    QWidget main;
    main.resize(600, 400);
    main.show();
    // The main window must have its native window before the dialogs are shown, or there would be
    // nothing to tie them to.
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    StdUpgradeManager::instance()->setParentWidget(&main);
    UpgradeNetFailDlg failed(nullptr);
    UpgradeLatestVersion latest(nullptr);
    UpgradeDlg offer(nullptr);
    for (QDialog* dialog : std::initializer_list<QDialog*> { &failed, &latest, &offer }) {
        dialog->show();
        // A widget gets its window handle only when its native window is created, hence the check
        // after show().
        QVERIFY(dialog->windowHandle());
        QCOMPARE(dialog->windowHandle()->transientParent(), main.windowHandle());
        dialog->hide();
    }
    // The main window is a local, so the manager must let go of it before it is destroyed.
    StdUpgradeManager::instance()->setParentWidget(nullptr);
}

HARLUNE_TEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
