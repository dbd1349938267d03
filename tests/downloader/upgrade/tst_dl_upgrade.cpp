// The downloader's update check over the fake engine: what each manifest leads to, the system
// requirement, failures and time-outs reported once, a cancel that ends the check quietly, flags
// that do not outlive their check, and the installer download with its signature.

#include "common/core/DeploymentSettings.h"
#include "downloader/app/EditionResources.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Database.h"
#include "downloader/views/upgrade/CheckUpdateDlg.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "downloader/views/upgrade/UpgradeInstallerDownload.h"
#include "platform/installer/SignedInstaller.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Plays the engine's part by hand: a case starts a check or an installer download, then emits
// Spindrel's signals with the id the fake engine gave that task. Upgrade and Spindrel are
// singletons, so settings and a running check outlive a case; init resets some of them, and
// several cases end their check themselves before returning.
class TestDownloaderUpgrade : public QObject
{
    Q_OBJECT

private:
    // Made in initTestCase and deleted in cleanupTestCase; its call log shows what was asked of
    // the engine.
    FakeEngine* m_fake = nullptr;
    // Holds the deployment settings that initTestCase writes and aManifestOnlyOverHttps changes
    // for a while.
    QTemporaryDir m_dir;

    int lastDownloadId() const
    {
        // Fresh ids count up from the fake's last one; the check keeps the newest.
        const QStringList calls = m_fake->callsOf(QStringLiteral("downloadFile"));
        return calls.size();
    }

    // Puts the content where a finished download would have left it. The file is closed, and so
    // flushed, when the QFile goes out of scope, before the completion is signalled.
    static void writeManifest(const QByteArray& content)
    {
        QFile file(Upgrade::manifestPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static QByteArray manifest(const QJsonObject& object) { return QJsonDocument(object).toJson(); }

    // Starts a check and finishes its download with the given manifest.
    int checkWith(const QByteArray& content, bool showDialog = false)
    {
        m_fake->setResults("downloadFile", {});
        Upgrade::instance()->check(showDialog);
        const QStringList calls = m_fake->callsOf(QStringLiteral("downloadFile"));
        // No download was asked for, so there is no task to finish and no id to use up.
        if (calls.isEmpty())
            return -1;
        // Taking the id and moving on keeps the count in step with the fake, so a case may call
        // this several times.
        const int id = m_nextId++;
        // The manifest has to be on the disk before the completion signal, because that signal is
        // what makes the check read it.
        writeManifest(content);
        emit Spindrel::instance()->sDownloadDone(id, -1);
        return id;
    }

    // The id the fake will give the next download. Cases that call check() or start() directly
    // read it without counting it up, so for them it stays the id of their first task.
    int m_nextId = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_fake = new FakeEngine;
        const QString settings = m_dir.filePath(QStringLiteral("deployment.json"));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("sitesPageServer"), QStringLiteral("https://sites.test/")},
                                     {QStringLiteral("makerDownloadSite"), QStringLiteral("https://download.test")}})
                       .toJson());
        file.close();
        // The variable has to name the file before reload() runs, or the settings would not come
        // from it.
        qputenv("HARLUNE_DEPLOYMENT_FILE", QFile::encodeName(settings));
        DeploymentSettings::reload();
        urlJson() = QJsonObject{{QStringLiteral("upgradeJsonWin"), QStringLiteral("/update/upgrade.json")},
            {QStringLiteral("downloadFileUrlWin"), QStringLiteral("/files/setup")}};
        // Kept short so that the waits of 700 ms and more in later cases outlast the limit and
        // would show a time-out that was not stopped.
        Upgrade::instance()->setCheckTimeout(400);
        Upgrade::instance()->setSystemVersion(QStringLiteral("10"));
    }

    void cleanupTestCase() { delete m_fake; }

    void init()
    {
        m_fake->clearCalls();
        m_fake->setResults("downloadFile", {});
        // The fake hands out ids counting up from its last one; learn where it stands.
        m_nextId = Spindrel::instance()->downloadFile(QStringLiteral("https://probe.test/x"), m_dir.filePath("x"),
                                                      QString(), false, 0, 0)
            + 1;
        // Takes the probe out of the log, since cases count the downloadFile calls.
        m_fake->clearCalls();
        // Cases compare the stored version, so none may be left from the case before.
        Database::instance()->setConfig(QStringLiteral("APP_VERSION"), QString());
        // Undoes what aBlockedCheckSaysNothing and the system rows change. The requirement named
        // by an earlier manifest is not reset here.
        Upgrade::instance()->setBlocked(false);
        Upgrade::instance()->setSystemVersion(QStringLiteral("10"));
    }

    void theManifestComesThroughTheEngine()
    {
        Upgrade::instance()->check(false);
        const QStringList calls = m_fake->callsOf(QStringLiteral("downloadFile"));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first(), QStringLiteral("downloadFile(https://sites.test/update/upgrade.json|%1|0|0|0|)")
                                    .arg(Upgrade::manifestPath()));
        QVERIFY(Upgrade::manifestPath().endsWith(QLatin1String("/upgrade.json")));
        // A new check replaces this one, whose task is dropped.
        Upgrade::instance()->check(false);
        // The id is that of the first check, as m_nextId was not counted up.
        QCOMPARE(m_fake->callsOf(QStringLiteral("cancelDownoad")), QStringList{QStringLiteral("cancelDownoad(%1)").arg(m_nextId)});
        // Waits until the second check has timed out, so that it does not run on into the next
        // case.
        QSignalSpy failed(Upgrade::instance(), &Upgrade::sUpgrade404);
        QVERIFY(failed.wait(20000));
    }

    void eachManifestLeadsToItsAnswer_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");

        // Builds a manifest from a version and a remark, with further fields taken from the second
        // argument.
        const auto m = [](const QString& version, const QJsonObject& more = QJsonObject()) {
            QJsonObject object = more;
            object.insert(QStringLiteral("version"), version);
            object.insert(QStringLiteral("remark"), QStringLiteral("Faster."));
            return QJsonDocument(object).toJson();
        };
        const QJsonObject needsTen{{QStringLiteral("osVersion"), QStringLiteral("10")}};
        // The answers follow from 10.8.5 as the running version. A "need" leaves APP_VERSION
        // empty, while "up to date" and "unsupported" store the manifest's version, even the older
        // 10.8.4.
        QTest::newRow("next patch") << m("10.8.6") << "10" << "need" << "";
        // Parts are compared from the left: 9 is more than 8 in the second place, so the absent
        // third part does not matter.
        QTest::newRow("fewer parts, still newer") << m("10.9") << "10" << "need" << "";
        QTest::newRow("same version") << m("10.8.5") << "10" << "up to date" << "10.8.5";
        QTest::newRow("older version") << m("10.8.4") << "10" << "up to date" << "10.8.4";
        QTest::newRow("empty version") << m("") << "10"
                                       << "failed"
                                       << "";
        QTest::newRow("version of words") << m("latest") << "10"
                                          << "failed"
                                          << "";
        QTest::newRow("empty object") << QByteArray("{}") << "10"
                                      << "failed"
                                      << "";
        // The version alone would give "need"; the 2 MiB of padding is what makes this one fail.
        QTest::newRow("far too long")
            << m("10.8.6", { { QStringLiteral("pad"), QString(2 * 1024 * 1024, QLatin1Char('x')) } }) << "10"
            << "failed"
            << "";
        QTest::newRow("newer system than required") << m("10.8.6", needsTen) << "11" << "need" << "";
        // Versions compare as numbers, not as text: 8 is less than 10, although "8.1" sorts after
        // "10" as a string. The row after this one checks the opposite direction.
        QTest::newRow("older system than required") << m("10.8.6", needsTen) << "8.1" << "unsupported" << "10.8.6";
        QTest::newRow("8.1 required on 10")
            << m("10.8.6", {{QStringLiteral("osVersion"), QStringLiteral("8.1")}}) << "10" << "need" << "";
        // With no known system version the requirement cannot be held against the user, so the
        // upgrade is offered.
        QTest::newRow("unknown system") << m("10.8.6", needsTen) << "" << "need" << "";
        QTest::newRow("a JSON array") << QByteArray("[1, 2]") << "10" << "failed" << "";
        QTest::newRow("not JSON") << QByteArray("<html>502</html>") << "10" << "failed" << "";
    }

    void eachManifestLeadsToItsAnswer()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, system);
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        Upgrade* upgrade = Upgrade::instance();
        upgrade->setSystemVersion(system);
        QSignalSpy close(upgrade, &Upgrade::sCloseUpgradeCheck);
        QSignalSpy need(upgrade, &Upgrade::sNeedUpgrade);
        QSignalSpy notNeed(upgrade, &Upgrade::sNotNeedUpgrade);
        QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
        QVERIFY(checkWith(content) > 0);
        // The three signals are the possible answers, and together they may come once. They arrive
        // after the completion signal has returned, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(need.size() + notNeed.size() + failed.size(), 1, 3000);
        // Leaves time for a second answer, which the repeated count would catch.
        QTest::qWait(500);
        QCOMPARE(need.size() + notNeed.size() + failed.size(), 1);
        if (answer == QLatin1String("need")) {
            QCOMPARE(close.size(), 1);
            QCOMPARE(need.size(), 1);
        } else if (answer == QLatin1String("failed")) {
            QCOMPARE(failed.size(), 1);
            // Bad content, whether empty, too long or not an object, is reported with the same
            // code.
            QCOMPARE(failed.first().first().toInt(), 28);
        } else {
            QCOMPARE(notNeed.size(), 1);
            const bool unsupported = answer == QLatin1String("unsupported");
            // The first argument tells the two cases apart: true when the system is too old for
            // the new version, false when there is nothing newer. The online version is passed
            // along just in the first case.
            QCOMPARE(notNeed.first().at(0).toBool(), unsupported);
            QCOMPARE(notNeed.first().at(1).toString(), unsupported ? upgrade->onlineVersion() : QString());
        }
        QCOMPARE(Database::instance()->getConfig(QStringLiteral("APP_VERSION")), stored);
    }

    void aRequirementStaysUntilAManifestNamesAnother()
    {
        Upgrade* upgrade = Upgrade::instance();
        upgrade->setSystemVersion(QStringLiteral("7"));
        QSignalSpy notNeed(upgrade, &Upgrade::sNotNeedUpgrade);
        // Requirement 10 against system 7 gives "not needed" with the unsupported flag set.
        checkWith(manifest({{QStringLiteral("version"), QStringLiteral("10.8.6")}, {QStringLiteral("osVersion"), QStringLiteral("10")}}));
        QVERIFY(notNeed.wait(20000));
        // This manifest has no osVersion field, so the 10 from the one before still applies.
        checkWith(manifest({{QStringLiteral("version"), QStringLiteral("10.8.6")}}));
        QVERIFY(notNeed.wait(20000));
        QCOMPARE(notNeed.last().at(0).toBool(), true);
        QVERIFY(!upgrade->isOsSupported());
        // An empty osVersion counts as naming another requirement and lifts the old one. It also
        // keeps the 10 from reaching later cases, as init does not clear it.
        checkWith(manifest({{QStringLiteral("version"), QStringLiteral("10.8.6")}, {QStringLiteral("osVersion"), QStringLiteral("")}}));
        // The spy can be made after the check because the answer comes once the event loop runs.
        QSignalSpy need(upgrade, &Upgrade::sNeedUpgrade);
        QVERIFY(need.wait(20000));
    }

    void aHugeManifestIsCutOffWhileItComes_data()
    {
        QTest::addColumn<qlonglong>("announced");
        QTest::addColumn<qlonglong>("received");
        // 50 MiB announced is enough to stop at the begin signal, before a byte has come.
        QTest::newRow("announced") << qlonglong(50LL * 1024 * 1024) << qlonglong(0);
        // A length of -1 means none was announced, so the count of received bytes has to stop the
        // task, here at one byte over the limit.
        QTest::newRow("no length, received") << qlonglong(-1) << qlonglong(Upgrade::ManifestMaxBytes + 1);
    }

    void aHugeManifestIsCutOffWhileItComes()
    {
        QFETCH(qlonglong, announced);
        QFETCH(qlonglong, received);
        Upgrade* upgrade = Upgrade::instance();
        QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
        upgrade->check(false);
        const int id = m_nextId;
        emit Spindrel::instance()->sDownloadBegin(id, 200, announced, false);
        if (received > 0)
            emit Spindrel::instance()->sDownloading(id, 1, -1, announced, 0, received, 1000);
        // Counted without waiting: the failure is reported from inside the signal, and the task is
        // cancelled along with it.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(m_fake->callsOf(QStringLiteral("cancelDownoad")),
            QStringList { QStringLiteral("cancelDownoad(%1)").arg(id) });
    }

    void theManifestIsPrivate()
    {
        QSignalSpy notNeed(Upgrade::instance(), &Upgrade::sNotNeedUpgrade);
        // Written with the mode any new file gets, as the engine leaves a finished download.
        checkWith(manifest({ { QStringLiteral("version"), QStringLiteral("10.8.5") } }));
        QVERIFY(notNeed.wait(20000));
        // The mask 0x7077 keeps the owner, group and other bits and leaves out 0x0700, where Qt
        // repeats the rights of the current user. What must remain is 0x6000, read and write for
        // the owner, which is mode 0600.
        QCOMPARE(QFile::permissions(Upgrade::manifestPath()) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    }

    void aFailedTaskIsReportedOnceAndDropped()
    {
        Upgrade* upgrade = Upgrade::instance();
        QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
        upgrade->check(false);
        const int id = m_nextId;
        // A state for another task's id must not touch this check.
        emit Spindrel::instance()->sDownloadOperateState(id + 7, 64);
        QCOMPARE(failed.size(), 0);
        emit Spindrel::instance()->sDownloadOperateState(id, 64);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(m_fake->callsOf(QStringLiteral("cancelDownoad")), QStringList{QStringLiteral("cancelDownoad(%1)").arg(id)});
        // Its time limit went with it, and a late completion finds no check.
        QTest::qWait(700);
        emit Spindrel::instance()->sDownloadDone(id, -1);
        // An answer to a completion comes with a delay, so the count is taken again after a wait.
        QTest::qWait(1300);
        QCOMPARE(failed.size(), 1);
    }

    void aSilentServerTimesOut()
    {
        Upgrade* upgrade = Upgrade::instance();
        QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
        QSignalSpy notNeed(upgrade, &Upgrade::sNotNeedUpgrade);
        upgrade->check(false);
        const int id = m_nextId;
        // No engine signal is sent here, so the time limit is what ends the check.
        QVERIFY(failed.wait(20000));
        QCOMPARE(m_fake->callsOf(QStringLiteral("cancelDownoad")), QStringList{QStringLiteral("cancelDownoad(%1)").arg(id)});
        // A good manifest is put in place so that silence after the late completion can only mean
        // that the check is over, not that its content was refused.
        writeManifest(manifest({{QStringLiteral("version"), QStringLiteral("10.8.5")}}));
        emit Spindrel::instance()->sDownloadDone(id, -1);
        QTest::qWait(1300);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(notNeed.size(), 0);
    }

    void aCancelEndsTheCheckQuietly()
    {
        Upgrade* upgrade = Upgrade::instance();
        QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
        upgrade->check(true);
        CheckUpdateDlg* dialog = upgrade->checkUpdateDlg();
        QVERIFY(dialog->isVisible());
        // Emits the dialog's own signal instead of clicking; hiding the dialog and cancelling the
        // task both follow before it returns.
        emit dialog->cancelCheckUpdate();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(m_fake->callsOf(QStringLiteral("cancelDownoad")).size(), 1);
        // Longer than the time limit, so a timer left running would report its failure here.
        QTest::qWait(800);
        QCOMPARE(failed.size(), 0);
    }

    void theResultPageShowsOnlyForTheCheckThatAskedForIt()
    {
        Upgrade* upgrade = Upgrade::instance();
        QSignalSpy notNeed(upgrade, &Upgrade::sNotNeedUpgrade);
        checkWith(manifest({{QStringLiteral("version"), QStringLiteral("10.8.5")}}), true);
        CheckUpdateDlg* dialog = upgrade->checkUpdateDlg();
        QVERIFY(!dialog->isVisible()); // accepted when the manifest arrived
        QCOMPARE(dialog->progress(), 100);
        QVERIFY(notNeed.wait(20000));
        // The same dialog comes back, now with the result, after having been closed when the
        // download ended.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->tip(), QStringLiteral("You're on the latest version 10.8.5"));
        // Hidden by hand, or the check below would find it still open from this result.
        dialog->hide();

        // The next silent check does not inherit the request to show its result.
        checkWith(manifest({{QStringLiteral("version"), QStringLiteral("10.8.5")}}));
        QVERIFY(notNeed.wait(20000));
        QVERIFY(!dialog->isVisible());
    }

    void progressFollowsTheWholeTask()
    {
        Upgrade* upgrade = Upgrade::instance();
        upgrade->check(true);
        const int id = m_nextId;
        CheckUpdateDlg* dialog = upgrade->checkUpdateDlg();
        QCOMPARE(dialog->progress(), 0);
        emit Spindrel::instance()->sDownloadBegin(id, 200, 100, false);
        // The begin signal alone moves the bar to 35, before any content is counted.
        QCOMPARE(dialog->progress(), 35);
        // The total is -1 here, so the step to 50 comes from the 51200 received bytes and not from
        // a share of the whole.
        emit Spindrel::instance()->sDownloading(id, 1, -1, -1, 0, 51200, 0);
        QCOMPARE(dialog->progress(), 50);
        // Three signals that must leave the bar at 50: one with 0 instead of -1 as third argument,
        // which is not about the whole task, one for another id, and one whose total is zero and
        // gives no share to work out.
        emit Spindrel::instance()->sDownloading(id, 1, 0, 1000, 0, 1000, 0);
        emit Spindrel::instance()->sDownloading(id + 3, 1, -1, 1000, 0, 1000, 0);
        emit Spindrel::instance()->sDownloading(id, 1, -1, 0, 0, 10, 0);
        QCOMPARE(dialog->progress(), 50);
        // Ends the check, so that its time-out does not fall into the next case.
        emit dialog->cancelCheckUpdate();
    }

    void aBlockedCheckSaysNothing()
    {
        Upgrade* upgrade = Upgrade::instance();
        upgrade->setBlocked(true);
        QSignalSpy need(upgrade, &Upgrade::sNeedUpgrade);
        QSignalSpy notNeed(upgrade, &Upgrade::sNotNeedUpgrade);
        QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
        checkWith(manifest({{QStringLiteral("version"), QStringLiteral("10.8.6")}}));
        // Covers the time limit and the delay of an answer, so neither a result nor a time-out
        // slips past the count.
        QTest::qWait(1500);
        QCOMPARE(need.size() + notNeed.size() + failed.size(), 0);
    }

    void aManifestOnlyOverHttps_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("fetched");
        // Plain http is accepted for this machine's own address and refused elsewhere; a file
        // address is refused as well.
        QTest::newRow("http elsewhere") << "http://sites.test" << false;
        QTest::newRow("a file") << "file:///tmp" << false;
        QTest::newRow("http on this machine") << "http://127.0.0.1:9" << true;
        QTest::newRow("https") << "https://sites.test" << true;
    }

    void aManifestOnlyOverHttps()
    {
        QFETCH(QString, server);
        QFETCH(bool, fetched);
        const QString settings = m_dir.filePath(QStringLiteral("deployment.json"));
        // The old content is kept in memory, because the file is overwritten below and has to be
        // put back.
        const QByteArray before = [&] {
            QFile f(settings);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        QJsonObject object = QJsonDocument::fromJson(before).object();
        // Replaces this one key; the installer's site stays in the file.
        object.insert(QStringLiteral("sitesPageServer"), server);
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(object).toJson());
        file.close();
        DeploymentSettings::reload();
        QSignalSpy failed(Upgrade::instance(), &Upgrade::sUpgrade404);
        Upgrade::instance()->check(false);
        QCOMPARE(m_fake->callsOf(QStringLiteral("downloadFile")).size(), fetched ? 1 : 0);
        // Both kinds of row end in one failure: a refused address without a download, an accepted
        // one by running into the time limit. The refusal also comes through the event loop, or
        // this wait would miss it.
        QVERIFY(failed.wait(20000));
        QCOMPARE(failed.size(), 1);
        // Puts the first settings back and reloads them for the cases that follow.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(before);
        file.close();
        DeploymentSettings::reload();
    }

    void theInstallerComesWithItsSignature()
    {
        UpgradeInstallerDownload download;
        QSignalSpy progress(&download, &UpgradeInstallerDownload::sProgress);
        QSignalSpy finished(&download, &UpgradeInstallerDownload::sFinished);
        QSignalSpy failed(&download, &UpgradeInstallerDownload::sFailed);
        const QString path = UpgradeInstallerDownload::installerPath();
        QVERIFY(path.endsWith(QLatin1String("-win.exe")));
        // Stands for an installer left from an earlier download; start() must remove it before the
        // new one comes.
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        download.start();
        QVERIFY(!QFile::exists(path));
        const int id = m_nextId;
        QCOMPARE(m_fake->callsOf(QStringLiteral("downloadFile")),
                 QStringList{QStringLiteral("downloadFile(https://download.test/files/setup|%1|0|0|0|)").arg(path)});
        // 999 of 1000 is 99.9 percent and is reported as 99.
        emit Spindrel::instance()->sDownloading(id, 1, -1, 1000, 0, 999, 0);
        // The third argument is 2 and not -1, so this is not the progress of the whole task and
        // adds no signal.
        emit Spindrel::instance()->sDownloading(id, 1, 2, 1000, 0, 10, 0);
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first().first().toInt(), 99);
        emit Spindrel::instance()->sDownloadDone(id, -1);
        // The installer alone is not enough. Its completion starts a second download, with ".sig"
        // added to both the address and the path.
        QCOMPARE(finished.size(), 0);
        QCOMPARE(m_fake->callsOf(QStringLiteral("downloadFile")).last(),
                 QStringLiteral("downloadFile(https://download.test/files/setup.sig|%1.sig|0|0|0|)").arg(path));
        // The signature is the next task of the fake, hence id + 1; its completion is what
        // finishes the whole.
        emit Spindrel::instance()->sDownloadDone(id + 1, -1);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(failed.size(), 0);
    }

    void aFailedInstallerTaskIsResumed()
    {
        UpgradeInstallerDownload download;
        QSignalSpy failed(&download, &UpgradeInstallerDownload::sFailed);
        download.start();
        const int id = m_nextId;
        // State 12 is no failure, state 64 is.
        emit Spindrel::instance()->sDownloadOperateState(id, 12);
        QCOMPARE(failed.size(), 0);
        emit Spindrel::instance()->sDownloadOperateState(id, 64);
        QCOMPARE(failed.size(), 1);
        download.resume();
        // The failed task is kept and goes on under its old id, unlike a failed manifest check,
        // which drops its task at once.
        QCOMPARE(m_fake->callsOf(QStringLiteral("goonDownload")), QStringList{QStringLiteral("goonDownload(%1)").arg(id)});
        download.cancel();
        QCOMPARE(m_fake->callsOf(QStringLiteral("cancelDownoad")), QStringList{QStringLiteral("cancelDownoad(%1)").arg(id)});
    }

    void percentages_data()
    {
        QTest::addColumn<qlonglong>("done");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("half") << 50LL << 100LL << 50;
        // Cutting off instead of rounding keeps 100 for a download that is complete.
        QTest::newRow("99.9 truncates") << 999LL << 1000LL << 99;
        // The result is held between 0 and 100 at both ends, so a wrong count cannot push a bar
        // out of its range.
        QTest::newRow("more than the whole") << 150LL << 100LL << 100;
        QTest::newRow("negative") << -5LL << 100LL << 0;
        // A total of zero has to be caught before the division.
        QTest::newRow("no total") << 5LL << 0LL << 0;
        // 3 GiB is 3221225472 bytes, above the 2147483647 a 32-bit int can hold, so the sum has to
        // be done in 64 bits to give 75.
        QTest::newRow("three gigabytes") << 3LL * 1024 * 1024 * 1024 << 4LL * 1024 * 1024 * 1024 << 75;
    }

    void percentages()
    {
        QFETCH(qlonglong, done);
        QFETCH(qlonglong, total);
        QFETCH(int, percent);
        QCOMPARE(UpgradeInstallerDownload::percent(done, total), percent);
    }
};

HARLUNE_TEST_MAIN(TestDownloaderUpgrade)
#include "tst_dl_upgrade.moc"
