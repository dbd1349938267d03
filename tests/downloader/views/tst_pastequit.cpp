// A long paste is handed to the queue a few milliseconds a turn; the program can end before the
// last turn. Whichever way it goes (its event loop quits, as the converter's close, a lost
// connection and the converter's end all make it; exit() without the event loop; a request to
// terminate, as a logout or the converter's end of a leftover copy sends, also told twice at
// once), every pasted link is a library row in the file afterwards, so the next start shows it.
// Only Ctrl+C pressed twice in a terminal ends it at once. With another program holding the file's
// write lock all the while, the end keeps to a bounded time and leaves the rows (and a setting it
// held) beside the file, which the next start files, each row once.

#include "common/core/ProcessServices.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/paste/PastedLinkQueue.h"
#include "platform/system/TerminationQuit.h"
#include "tests/downloader/storage/LibraryLock.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace {

const char kChildVariable[] = "HARLUNE_PASTE_QUIT_CHILD";
constexpr int kLinks = 501;

QString pastedLink(int i)
{
    return QStringLiteral("https://paste.example/song%1.html").arg(i);
}

} // namespace

class TestPasteQuit : public QObject
{
    Q_OBJECT

private slots:
    void everyPastedLinkIsARowAfterTheProgramEnds_data()
    {
        QTest::addColumn<QString>("wayOut");
        // 0: it ends in order, with status 0.
        QTest::addColumn<int>("endedBy");
        // Another program holds the file's write lock until the child has ended.
        QTest::addColumn<bool>("locked");
        QTest::newRow("the event loop quits") << QStringLiteral("quit") << 0 << false;
        QTest::newRow("exit() without the event loop") << QStringLiteral("exit") << 0 << false;
        QTest::newRow("a request to terminate") << QStringLiteral("signals %1").arg(SIGTERM) << 0 << false;
        QTest::newRow("terminate, then hang up at once, as at logout")
            << QStringLiteral("signals %1 %2").arg(SIGTERM).arg(SIGHUP) << 0 << false;
        QTest::newRow("terminate twice at once")
            << QStringLiteral("signals %1 %1").arg(SIGTERM) << 0 << false;
        QTest::newRow("Ctrl+C twice in a terminal")
            << QStringLiteral("signals %1 %1").arg(SIGINT) << SIGINT << false;
        QTest::newRow("the event loop quits, the file locked") << QStringLiteral("quit") << 0 << true;
        QTest::newRow("exit(), the file locked") << QStringLiteral("exit") << 0 << true;
        QTest::newRow("terminate and hang up, the file locked")
            << QStringLiteral("signals %1 %2").arg(SIGTERM).arg(SIGHUP) << 0 << true;
    }

    void everyPastedLinkIsARowAfterTheProgramEnds()
    {
        QFETCH(QString, wayOut);
        QFETCH(int, endedBy);
        QFETCH(bool, locked);
        const TestEnvironment home;
        QTemporaryDir save;
        LibraryLock holder;
        if (locked) {
            // The file made by an earlier start, with the save folder in it; another program then
            // holds a write transaction on it until the child has ended.
            QVERIFY(QDir().mkpath(QFileInfo(home.downloaderDatabase()).path()));
            {
                Database earlier(home.downloaderDatabase(), QStringLiteral("earlier_"));
                earlier.open();
                earlier.useLocation(save.path() + QLatin1Char('/'));
            }
            QVERIFY(holder.take(home.downloaderDatabase()));
        }
        QProcess child;
        QProcessEnvironment env = home.processEnvironment();
        env.insert(QLatin1String(kChildVariable), wayOut + QLatin1Char('\n') + save.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAllStandardOutput();
        const QByteArray errors = child.readAllStandardError();
        if (endedBy != 0) {
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QCOMPARE(child.exitCode(), endedBy);
            return;
        }
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, errors.right(4000).constData());
        // Otherwise the paste went whole in its first turn and this run shows nothing.
        QVERIFY2(output.contains("links left for later turns"), output.constData());
        const QString databaseFile = QString::fromLocal8Bit(output.mid(output.indexOf("database ") + 9))
                                         .section(QLatin1Char('\n'), 0, 0);
        if (locked) {
            QVERIFY(QFile::exists(databaseFile + QStringLiteral(".unsaved")));
            holder.release();
            // The next start files what the end kept.
            Database next(databaseFile, QStringLiteral("next_"));
            next.open();
            // Filed by the insert thread before anything else, as part of the file's check.
            next.waitUntilChecked();
            QVERIFY(!QFile::exists(databaseFile + QStringLiteral(".unsaved")));
            QCOMPARE(next.getConfig(QStringLiteral("paste_quit_setting")), wayOut);
        }

        QStringList rows;
        {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("paste_rows"));
            db.setDatabaseName(databaseFile);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral(
                "SELECT sourceUrl FROM library WHERE sourceUrl LIKE 'https://paste.example/%'")));
            while (query.next())
                rows.append(query.value(0).toString());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("paste_rows"));
        QStringList expected;
        for (int i = 0; i < kLinks; ++i)
            expected.append(pastedLink(i));
        rows.sort();
        expected.sort();
        QCOMPARE(rows, expected);
    }
};

// Pastes the links in the first turn of its event loop and leaves at once the way it was told to:
// "quit", "exit" or "signals" with the numbers of the signals it sends itself.
int runChild(int argc, char* argv[], const QString& job)
{
    QCoreApplication app(argc, argv);
    // The program's name, so its files are where the program keeps them.
    QCoreApplication::setApplicationName(QStringLiteral("HarluneDownload"));
    // As the program's main does.
    TerminationQuit::install(&app);
    const QString wayOut = job.section(QLatin1Char('\n'), 0, 0);
    const QString folder = job.section(QLatin1Char('\n'), 1) + QLatin1Char('/');
    // exit() skips the owner a main has.
    std::optional<ProcessServices> services;
    if (wayOut != QLatin1String("exit"))
        services.emplace();
    Spindrel::setEnginePath(FakeEngine::libraryPath());
    StoragePath::instance()->setLocation(folder);
    QTextStream out(stdout);
    out << "database " << Database::instance()->filePath() << Qt::endl;
    QTimer::singleShot(0, &app, [&] {
        QStringList links;
        for (int i = 0; i < kLinks; ++i)
            links.append(pastedLink(i));
        PastedLinkQueue::Request request;
        request.folder = folder;
        PastedLinkQueue::instance()->add(links, request);
        if (!PastedLinkQueue::instance()->isIdle())
            out << "links left for later turns" << Qt::endl;
        Database::instance()->setConfig(QStringLiteral("paste_quit_setting"), wayOut);
        if (wayOut == QLatin1String("exit"))
            std::exit(0);
        if (wayOut == QLatin1String("quit"))
            QCoreApplication::quit();
        // A signal a process sends itself is taken before kill() returns, so none merges into
        // the one before it.
        const QStringList signalNumbers = wayOut.split(QLatin1Char(' ')).mid(1);
        for (const QString& signalNumber : signalNumbers)
            ::kill(::getpid(), signalNumber.toInt());
    });
    return app.exec();
}

HARLUNE_TEST_GUILESS_MAIN_WITH_CHILD(TestPasteQuit, kChildVariable, runChild)

#include "tst_pastequit.moc"
