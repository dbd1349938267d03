// The downloader's update through the real engine against a loopback server: a manifest that
// offers an update, one that is malformed, one that never comes, a missing one; the installer
// and its signature, a download cut off and resumed, and an installer that starts only when its
// signature checks out.

#include "common/core/DeploymentSettings.h"
#include "downloader/app/EditionResources.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "downloader/views/upgrade/UpgradeInstallerDownload.h"
#include "platform/installer/SignedInstaller.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestSigning.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// QVERIFY in a helper returns only from the helper, so after a failed open the test is marked
// failed but the caller goes on. Truncating drops any tail of a longer earlier file, and the QFile
// closes on return, so the content is on disk before the next step reads it.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

// The test functions run in order and share the Upgrade singleton, the deployment file and the
// served directory, so a test that changes one of them puts it back or sets up its own state
// first. Installers come from m_server throughout; only the manifest address is ever switched.
class TestDownloaderUpgradeEndToEnd : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_served;
    // Null until initTestCase gets past loading the engine; deleting it in cleanupTestCase is
    // harmless even then.
    MediaHttpServer* m_server = nullptr;
    TestSigning::KeyPair m_key;
    QString m_marker;

    // Needs m_server and m_key to be set already, since it writes both into the settings. Only the
    // manifest address varies; the installer site and the public key stay the same for every call.
    void useManifestServer(const QString& manifestBase)
    {
        const QString settings = QDir::home().filePath(QStringLiteral("deployment.json"));
        writeFile(settings,
                  QJsonDocument(QJsonObject{{QStringLiteral("sitesPageServer"), manifestBase},
                                    {QStringLiteral("makerDownloadSite"), m_server->url(QString())},
                                    {QStringLiteral("updatePublicKey"), QString::fromLatin1(m_key.publicPem)}})
                      .toJson());
        // The file and the variable naming it must both be in place before the reload reads them.
        qputenv("HARLUNE_DEPLOYMENT_FILE", QFile::encodeName(settings));
        DeploymentSettings::reload();
    }

    QString served(const QString& name) const { return m_served.filePath(name); }

    void serveManifest(const QByteArray& content) { writeFile(served(QStringLiteral("upgrade.json")), content); }

    // The bad signature is a genuine one, made with the right key over other bytes. It can
    // therefore fail only because it does not match the script, not because it is malformed.
    void serveInstaller(bool goodSignature)
    {
        // The marker file is the proof that the script ran. The padding below is a shell comment,
        // so it adds length without changing what the script does.
        QByteArray script = "#!/bin/sh\ntouch '" + m_marker.toUtf8() + "'\n";
        // Long enough to be cut off in the middle.
        script += "# " + QByteArray(300000, 'x') + "\n";
        writeFile(served(QStringLiteral("setup")), script);
        const QByteArray signed_ = goodSignature ? script : QByteArray("something else");
        writeFile(served(QStringLiteral("setup.sig")), TestSigning::sign(m_key, signed_));
    }

    // Returns true once the download finishes, which says nothing about the signature: a badly
    // signed installer gets true as well. Each of up to three rounds waits 30 seconds, and a
    // reported failure leads to a resume. The spies exist before start(), so an early signal is
    // not missed.
    bool waitForInstaller(UpgradeInstallerDownload& download)
    {
        QSignalSpy finished(&download, &UpgradeInstallerDownload::sFinished);
        QSignalSpy failed(&download, &UpgradeInstallerDownload::sFailed);
        download.start();
        for (int round = 0; round < 3; ++round) {
            if (!QTest::qWaitFor([&] { return finished.size() + failed.size() > 0; }, 30000))
                return false;
            if (!finished.isEmpty())
                return true;
            // Without this the old failure would satisfy the next wait at once and use up the
            // remaining rounds.
            failed.clear();
            download.resume();
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(loadRealEngine());
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
        m_key = TestSigning::makeKeyPair("ec");
        m_marker = QDir::home().filePath(QStringLiteral("installer-ran"));
        useManifestServer(m_server->url(QString()));
        // These paths match the file names that serveManifest and serveInstaller write into the
        // served directory.
        urlJson() = QJsonObject{{QStringLiteral("upgradeJsonWin"), QStringLiteral("/upgrade.json")},
            {QStringLiteral("downloadFileUrlWin"), QStringLiteral("/setup")}};
        Upgrade::instance()->setSystemVersion(QStringLiteral("10"));
    }

    void cleanupTestCase() { delete m_server; }

    // Status 0 forces no error, so the content is served as written; only the "missing" row forces
    // one.
    void manifestsFromTheServer_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("answer");
        const QByteArray newer = QJsonDocument(QJsonObject{{QStringLiteral("version"), QStringLiteral("99.0")},
                                                   {QStringLiteral("remark"), QStringLiteral("Faster.")}})
                                     .toJson();
        const QByteArray forced = QJsonDocument(QJsonObject{{QStringLiteral("version"), QStringLiteral("99.0")},
                                                    {QStringLiteral("forceUpdate"), true}})
                                      .toJson();
        const QByteArray same = QJsonDocument(QJsonObject{{QStringLiteral("version"), QStringLiteral("10.8.5")}}).toJson();
        QTest::newRow("newer") << newer << 0 << "need";
        QTest::newRow("forced") << forced << 0 << "forced";
        QTest::newRow("up to date") << same << 0 << "up to date";
        QTest::newRow("malformed") << QByteArray("{\"version\": ") << 0 << "failed";
        QTest::newRow("missing") << QByteArray() << 404 << "failed";
        QTest::newRow("no version") << QByteArray("{}") << 0 << "failed";
        // This is valid JSON with a newer version, so its 8388608-character remark is the only
        // ground for refusing it.
        QJsonObject huge { { QStringLiteral("version"), QStringLiteral("99.0") } };
        huge.insert(QStringLiteral("remark"), QString(8 * 1024 * 1024, QLatin1Char('x')));
        QTest::newRow("far too long") << QJsonDocument(huge).toJson() << 0 << "failed";
    }

    void manifestsFromTheServer()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QFETCH(QString, answer);
        serveManifest(content);
        MediaHttpServer::Rule rule;
        rule.status = status;
        m_server->setRule(QStringLiteral("upgrade.json"), rule);
        Upgrade* upgrade = Upgrade::instance();
        QSignalSpy need(upgrade, &Upgrade::sNeedUpgrade);
        QSignalSpy notNeed(upgrade, &Upgrade::sNotNeedUpgrade);
        QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
        upgrade->check(false);
        // Exactly one of the three signals may answer a check. The extra 300 ms then give a
        // second, contradictory one time to show up.
        QTRY_COMPARE_WITH_TIMEOUT(need.size() + notNeed.size() + failed.size(), 1, 15000);
        QTest::qWait(300);
        QCOMPARE(need.size() + notNeed.size() + failed.size(), 1);
        if (answer == QLatin1String("need") || answer == QLatin1String("forced")) {
            QCOMPARE(need.size(), 1);
            QCOMPARE(upgrade->isForceUpdate(), answer == QLatin1String("forced"));
            QCOMPARE(upgrade->onlineVersion(), QStringLiteral("99.0"));
            // The mask covers the owner, group and other bits and leaves out 0x0700, Qt's bits for
            // the current user. What remains must be 0x6000, read and write for the owner and
            // nothing for anyone else.
            QCOMPARE(
                QFile::permissions(Upgrade::manifestPath()) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
        } else if (answer == QLatin1String("up to date")) {
            QCOMPARE(notNeed.size(), 1);
        } else {
            QCOMPARE(failed.size(), 1);
            // Nothing of a huge answer is kept.
            if (content.size() > Upgrade::ManifestMaxBytes)
                QVERIFY(!QFile::exists(Upgrade::manifestPath()));
        }
        // The rule outlives the row on the shared server, so the forced 404 must not stay behind.
        m_server->setRule(QStringLiteral("upgrade.json"), MediaHttpServer::Rule());
    }

    void aStalledServerTimesOutOnce()
    {
        // A server that takes the request and answers only after the check has given up.
        FakeHttpServer stalled;
        QVERIFY(stalled.listen());
        FakeHttpServer::Response late;
        late.body = "{}";
        late.delayMs = 8000;
        stalled.route("GET", "/upgrade.json", late);
        useManifestServer(stalled.baseUrl().toString());
        Upgrade* upgrade = Upgrade::instance();
        upgrade->setCheckTimeout(1500);
        QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
        QSignalSpy notNeed(upgrade, &Upgrade::sNotNeedUpgrade);
        upgrade->check(false);
        // The wait ends at about 1.5 seconds, when the check times out. The further 2.5 seconds
        // end well before the answer at 8 seconds, so they look for a second report from the
        // timeout itself.
        QVERIFY(failed.wait(20000));
        QTest::qWait(2500);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(notNeed.size(), 0);
        // Upgrade is shared by all tests and the stalled server dies with this function, so both
        // the timeout and the address go back.
        upgrade->setCheckTimeout(Upgrade::CheckTimeoutMs);
        useManifestServer(m_server->url(QString()));
    }

    void aSignedInstallerIsFetchedResumedAndStarted()
    {
        QFile::remove(m_marker);
        serveInstaller(true);
        MediaHttpServer::Rule cut;
        // The first transfer breaks off after 100000 of a little over 300000 bytes, and the next
        // one runs through.
        cut.dropAfter = 100000;
        cut.dropTimes = 1;
        m_server->setRule(QStringLiteral("setup"), cut);
        UpgradeInstallerDownload download;
        QVERIFY(waitForInstaller(download));
        // Comparing all bytes catches a resume that repeats or loses some at the join.
        QCOMPARE(TestFiles::readFile(download.path()), TestFiles::readFile(served(QStringLiteral("setup"))));
        QVERIFY(QFile::exists(SignedInstaller::signaturePath(download.path())));
        bool resumed = false;
        QByteArray seen;
        // A request with a Range header proves the rest was fetched rather than the whole file
        // again. The collected list is printed if none had one.
        for (const MediaHttpServer::Request& request : m_server->requestsFor(QStringLiteral("setup"))) {
            resumed = resumed || !request.range.isEmpty();
            seen += request.method + " " + request.range + " " + request.ifRange + "; ";
        }
        QVERIFY2(resumed, seen.constData());
        QVERIFY(download.runInstaller());
        // The installer runs as its own process, so its marker may appear only after runInstaller
        // has returned.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_marker), 10000);
    }

    void anInstallerWithABadSignatureNeverStarts()
    {
        // The previous test left this marker behind, and it would look like a start here.
        QFile::remove(m_marker);
        serveInstaller(false);
        m_server->setRule(QStringLiteral("setup"), MediaHttpServer::Rule());
        UpgradeInstallerDownload download;
        // The download itself succeeds; it is runInstaller that refuses the mismatch.
        QVERIFY(waitForInstaller(download));
        QVERIFY(!download.runInstaller());
        // Gives a script that was started after all the time to leave its marker.
        QTest::qWait(500);
        QVERIFY(!QFile::exists(m_marker));
    }
};

HARLUNE_TEST_MAIN(TestDownloaderUpgradeEndToEnd)
#include "tst_dl_upgrade_end_to_end.moc"
