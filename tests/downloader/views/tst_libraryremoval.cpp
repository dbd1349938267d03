// Delete All on a large library. The records and their files go a step at a time while the window
// keeps answering; a quit in the middle ends in order and leaves every live record with its file;
// the next start finishes what the user confirmed, begun or not, and leaves the save folder in
// place. While another program holds the library's write lock no file goes, as no record can, and
// the next start carries the removal out.

#include "common/core/ProcessServices.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Database.h"
#include "downloader/views/library/DownloadedWd.h"
#include "platform/system/TerminationQuit.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

const char kChildVariable[] = "HARLUNE_LIBRARY_REMOVAL_CHILD";
// Enough records for the removal to take many steps.
constexpr int kRecords = 30000;

QString songPath(const QString& folder, int i)
{
    return QStringLiteral("%1/music/song%2.mp3").arg(folder).arg(i);
}

// Reads the library file as another program would: each record's state and whether its file is
// there.
struct LibraryState
{
    int live = 0;
    int liveWithoutFile = 0;
    int filesLeft = 0;
    QString mark;
};

LibraryState readLibrary(const QString& databaseFile, const QString& folder)
{
    LibraryState state;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(databaseFile);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT relativepath, state FROM library"));
            while (query.next()) {
                const bool live = query.value(1).toInt() == 1 || query.value(1).toInt() == 3;
                const bool there = QFileInfo::exists(folder + QLatin1Char('/') + query.value(0).toString());
                state.live += live ? 1 : 0;
                state.liveWithoutFile += live && !there ? 1 : 0;
                state.filesLeft += there ? 1 : 0;
            }
            query.exec(QStringLiteral("SELECT value FROM config WHERE param = 'library/removal_under_way'"));
            if (query.next())
                state.mark = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return state;
}

} // namespace

class TestLibraryRemoval : public QObject
{
    Q_OBJECT

private slots:
    void deleteAllGoesInStepsAndTheNextStartFinishesIt_data()
    {
        // Another program holds the library's write lock from before Delete All until the quit.
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("job");
        QTest::newRow("the library's file takes writes") << false << "delete";
        QTest::newRow("a quit before the records are marked") << false << "delete, stop at once";
        QTest::newRow("another program holds the library's write lock") << true << "delete, stop later";
    }

    void deleteAllGoesInStepsAndTheNextStartFinishesIt()
    {
        QFETCH(bool, locked);
        QFETCH(QString, job);
        const TestEnvironment home;
        QTemporaryDir save;
        const QString folder = save.path();
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/music")));
        QVERIFY(QDir().mkpath(QFileInfo(home.downloaderDatabase()).path()));
        int locationId = 0;
        {
            Database earlier(home.downloaderDatabase(), QStringLiteral("earlier_"));
            earlier.open();
            locationId = earlier.useLocation(folder + QLatin1Char('/'));
        }
        // The library is made directly, in one transaction, with a small file for each record.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
            db.setDatabaseName(home.downloaderDatabase());
            QVERIFY(db.open());
            QVERIFY(db.transaction());
            QSqlQuery insert(db);
            QVERIFY(insert.prepare(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, "
                                                  "sourceUrl, format, duration, medialocation, "
                                                  "state, locationId, relativepath, insert_time) VALUES(?, "
                                                  "4, '', ?, 'mp3', '00:03', 1, 3, ?, ?, ?)")));
            for (int i = 0; i < kRecords; ++i) {
                insert.addBindValue(QStringLiteral("song %1").arg(i));
                insert.addBindValue(QStringLiteral("https://page.example/%1").arg(i));
                insert.addBindValue(locationId);
                insert.addBindValue(QStringLiteral("music/song%1.mp3").arg(i));
                insert.addBindValue(qint64(1000 + i));
                QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
                QFile file(songPath(folder, i));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("song");
            }
            QVERIFY(db.commit());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("maker"));

        const auto runChild = [&](const QString& job, QByteArray* output) {
            QProcess child;
            QProcessEnvironment env = home.processEnvironment();
            env.insert(QLatin1String(kChildVariable), job);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {});
            const bool ended = child.waitForStarted() && child.waitForFinished(120000);
            *output = child.readAllStandardOutput();
            const QByteArray errors = child.readAllStandardError();
            if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
                qWarning().noquote() << QString::fromLocal8Bit(errors.right(4000));
                return false;
            }
            return true;
        };

        // Delete All, and a request to terminate once the removal is half way (a second after the
        // click when nothing can go).
        QByteArray output;
        {
            const QString holderName = QStringLiteral("holder");
            QSqlDatabase holder;
            if (locked) {
                holder = SqlConnectionPool::openConnection(home.downloaderDatabase(), holderName);
                QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN IMMEDIATE")));
            }
            const bool ended = runChild(job, &output);
            if (locked) {
                QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
                holder.close();
                holder = QSqlDatabase();
                QSqlDatabase::removeDatabase(holderName);
            }
            QVERIFY(ended);
        }
        QVERIFY2(output.contains("the window answered while the removal went on"), output.constData());
        const LibraryState stopped = readLibrary(home.downloaderDatabase(), folder);
        QCOMPARE(stopped.liveWithoutFile, 0);
        if (locked) {
            QCOMPARE(stopped.live, kRecords);
            QCOMPARE(stopped.filesLeft, kRecords);
        } else if (job == QLatin1String("delete")) {
            QVERIFY2(stopped.filesLeft > 0 && stopped.filesLeft < kRecords,
                qPrintable(QString::number(stopped.filesLeft)));
            QCOMPARE(stopped.mark, QStringLiteral("1"));
        }

        // The next start shows none of the records and finishes what the user confirmed, also what
        // was not begun and what the lock kept from the file.
        QVERIFY(runChild(QStringLiteral("start"), &output));
        QVERIFY2(output.contains("the library showed 0 records"), output.constData());
        QVERIFY2(output.contains("nothing left to remove"), output.constData());
        const LibraryState finished = readLibrary(home.downloaderDatabase(), folder);
        QCOMPARE(finished.live, 0);
        QCOMPARE(finished.filesLeft, 0);
        QCOMPARE(finished.liveWithoutFile, 0);
        QVERIFY(finished.mark != QLatin1String("1"));
        QVERIFY(QFileInfo(folder).isDir());
    }
};

// "delete": shows the Downloaded page with the whole library, clicks its Delete All and, once the
// first record's file has gone while the last one's is still there, asks itself to terminate as a
// logout does; "delete, stop later" asks a second after the click, "delete, stop at once" right
// after it. "start": starts as the program does, reads the library as the window does and waits
// until the removal has ended.
int runChild(int argc, char* argv[], const QString& job)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("HarluneDownload"));
    TerminationQuit::install(&app);
    ProcessServices services;
    Spindrel::setEnginePath(FakeEngine::libraryPath());
    DataManage* queue = DataManage::instance();
    QTextStream out(stdout);
    if (job == QLatin1String("start")) {
        QObject::connect(
            queue, &DataManage::sAllLibraryData, &app, [&](const QVector<LibraryItemPtr>& items) {
                out << "the library showed " << items.size() << " records" << Qt::endl;
                if (queue->waitForLibraryRemoval(60000) && queue->libraryRemovalLeft() == 0)
                    out << "nothing left to remove" << Qt::endl;
                QCoreApplication::quit();
            });
        QTimer::singleShot(0, &app, [&] { queue->loadAllLibrary(); });
        return app.exec();
    }
    DownloadedWd page;
    const QVector<LibraryItemPtr> items = Database::instance()->getLibraryItems(
        Database::librarySelectSql() + QStringLiteral(" WHERE (lib.state = 1 OR lib.state = 3)"));
    if (items.size() != kRecords) {
        out << "the library read " << items.size() << " records" << Qt::endl;
        return 1;
    }
    page.setLibraryItems(items);
    page.show();
    const QString first = page.items().first()->filePath;
    const QString last = page.items().last()->filePath;
    DownloadedWd::setConfirmHook([](const QString&, QWidget*) { return true; });
    QPushButton* deleteAll = nullptr;
    for (QPushButton* button : page.findChildren<QPushButton*>()) {
        if (button->objectName().endsWith(QLatin1String("emptyallBtn")))
            deleteAll = button;
    }
    if (!deleteAll)
        return 1;
    const bool later = job == QLatin1String("delete, stop later");
    const bool atOnce = job == QLatin1String("delete, stop at once");
    QElapsedTimer sinceClick;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        if (QFileInfo::exists(last) && (later ? sinceClick.elapsed() >= 1000 : !QFileInfo::exists(first))) {
            out << "the window answered while the removal went on" << Qt::endl;
            watch.stop();
            ::kill(::getpid(), SIGTERM);
        } else if (!QFileInfo::exists(last)) {
            out << "the removal was over before the window answered" << Qt::endl;
            watch.stop();
            QCoreApplication::quit();
        }
    });
    QTimer::singleShot(0, &app, [&] {
        QTest::mouseClick(deleteAll, Qt::LeftButton);
        if (atOnce) {
            out << "the window answered while the removal went on" << Qt::endl;
            ::kill(::getpid(), SIGTERM);
            return;
        }
        sinceClick.start();
        watch.start(0);
    });
    return app.exec();
}

HARLUNE_TEST_GUILESS_MAIN_WITH_CHILD(TestLibraryRemoval, kChildVariable, runChild)

#include "tst_libraryremoval.moc"
