#include "FakeHttpServer.h"
#include "BoundTestProcess.h"
#include "SuiteInstallation.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The running downloader holds a lock on its instance file; the lock goes with the process.
bool downloaderRuns(const TestEnvironment& env)
{
    const int fd = ::open(QFile::encodeName(env.runtimeDir() + QStringLiteral("/harlune_dl.lock")).constData(),
        O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

} // namespace

class TestDownloaderWithConverter : public QObject
{
    Q_OBJECT

private slots:
    void converterStartsAndTalksToTheDownloader();
};

void TestDownloaderWithConverter::converterStartsAndTalksToTheDownloader()
{
    FakeHttpServer services;
    QVERIFY(services.listen());
    services.route("POST", "/mp/collect", {204, {}, {}, 0});
    SuiteInstallation install(services.baseUrl());
    QVERIFY(install.isPlaced());
    TestEnvironment env;

    BoundTestProcess harlune;
    QProcessEnvironment processEnv = env.processEnvironment();
    processEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    harlune.setProcessEnvironment(processEnv);
    harlune.start(install.path("Harlune"), {});
    QVERIFY(harlune.waitForStarted());

    // The downloader's output reaches the converter's, so both sides of the talk show in one log.
    QString log;
    const auto collect = [&] { return log += QString::fromUtf8(harlune.readAllStandardError()); };
    QTRY_VERIFY_WITH_TIMEOUT(collect().contains(QStringLiteral("\"connect_suc\"")), 30000);
    // The converter answers with "info" a second later; the downloader keeps what it says.
    QTRY_VERIFY_WITH_TIMEOUT(collect().contains(QStringLiteral("[MainWindow] state: Quintor 3.4.0, e-mail: no")), 60000);
    QVERIFY(collect().contains(QStringLiteral("[MainWindow] hidden")));
    QVERIFY(downloaderRuns(env));

    // The converter ending takes the downloader with it.
    harlune.terminate();
    QVERIFY(harlune.waitForFinished(60000));
    QTRY_VERIFY_WITH_TIMEOUT(!downloaderRuns(env), 60000);
}

HARLUNE_TEST_GUILESS_MAIN(TestDownloaderWithConverter)
#include "tst_downloader_with_converter.moc"
