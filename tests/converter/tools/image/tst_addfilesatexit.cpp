// The converter ends while its add-file workers are still examining files: the video worker's
// probes on the tool pool and the picture worker's identify runs. Whichever way the process goes,
// they have ended before the exit handlers destroy what they use (ours and Qt's), the process ends
// cleanly, and ImageMagick never runs without its policy.

#include "common/core/DebugLog.h"
#include "common/core/ProcessServices.h"
#include "converter/tools/common/AVFileParseWorker.h"
#include "converter/tools/image/ImageFileParseWorker.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace {

const char kChildVariable[] = "HARLUNE_ADD_FILES_EXIT_CHILD";
constexpr int kVideos = 24;
constexpr int kPictures = 12;

// Both workers' ends, reached from threads that outlive main; never destroyed.
struct Running
{
    std::mutex mutex;
    std::condition_variable changed;
    int workers = 0;
};

Running& running()
{
    static Running* const state = new Running;
    return *state;
}

void workerFinished()
{
    std::lock_guard<std::mutex> lock(running().mutex);
    --running().workers;
    running().changed.notify_all();
}

// The last exit handler, after every static of the process has been destroyed: says how many
// workers were still at it, then holds the process until they end, so that work done past the
// statics shows as it would at random in a program.
void waitForWorkersAtExit()
{
    std::unique_lock<std::mutex> lock(running().mutex);
    fprintf(stderr, "\nworkers running past the statics: %d\n", running().workers);
    running().changed.wait_for(lock, std::chrono::minutes(2), [] { return running().workers == 0; });
}

// Registered before any static is made, so it runs after all of them are gone.
__attribute__((constructor(101))) void registerLastExitHandler()
{
    if (std::getenv(kChildVariable))
        std::atexit(&waitForWorkersAtExit);
}

void writeScript(const QString& path, const QByteArray& body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QStringList makeFiles(const QString& folder, const QString& pattern, int count)
{
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QLatin1Char('/') + pattern.arg(i);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("not media");
        files << path;
    }
    return files;
}

} // namespace

class TestAddFilesAtExit : public QObject
{
    Q_OBJECT

private slots:
    void probesOutlivingTheProcessTouchNothingDestroyed_data()
    {
        QTest::addColumn<QString>("wayOut");
        QTest::newRow("a main returns without the event loop") << QStringLiteral("return");
        QTest::newRow("exit() from the event loop") << QStringLiteral("exit");
        QTest::newRow("the program's event loop quits") << QStringLiteral("quit");
    }

    void probesOutlivingTheProcessTouchNothingDestroyed()
    {
        QFETCH(QString, wayOut);
        const TestEnvironment home;
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString tools = work.filePath(QStringLiteral("tools"));
        const QString calls = work.filePath(QStringLiteral("calls.txt"));
        QVERIFY(QDir().mkpath(tools));
        // Slow fakes that refuse every file: the workers are still probing when the process ends,
        // and no report has to reach a receiver that is gone.
        writeScript(tools + QStringLiteral("/ffprobe"),
            "echo ffprobe >> '" + calls.toLocal8Bit() + "'\nsleep 0.2\nexit 1\n");
        writeScript(tools + QStringLiteral("/identify"),
            "if [ -f \"$MAGICK_CONFIGURE_PATH/policy.xml\" ]; then echo identify >> '" + calls.toLocal8Bit()
                + "'; else echo identify-without-policy >> '" + calls.toLocal8Bit()
                + "'; fi\nsleep 0.2\nexit 1\n");

        QProcess child;
        QProcessEnvironment env = home.processEnvironment();
        env.insert(
            QLatin1String(kChildVariable), QStringList { wayOut, work.path() }.join(QLatin1Char('\n')));
        env.insert(QStringLiteral("PATH"), tools + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForFinished(180000), "the child never ended");
        const QByteArray errors = child.readAllStandardError();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, errors.right(4000).constData());
        for (const char* report :
            { "AddressSanitizer", "runtime error:", "LeakSanitizer", "ThreadSanitizer" })
            QVERIFY2(!errors.contains(report), errors.right(4000).constData());

        QFile record(calls);
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QList<QByteArray> runs = record.readAll().split('\n');
        QVERIFY2(errors.contains("workers running past the statics: 0\n"), errors.right(4000).constData());
        QVERIFY(runs.count("ffprobe") >= 1);
        QVERIFY(runs.count("identify") >= 1);
        QCOMPARE(runs.count("identify-without-policy"), 0);
    }
};

// Starts both workers on many files, and leaves the way it was told to once both tools have run.
int runChild(int argc, char* argv[], const QString& job)
{
    QCoreApplication app(argc, argv);
    const QString wayOut = job.section(QLatin1Char('\n'), 0, 0);
    const QString work = job.section(QLatin1Char('\n'), 1, 1);
    // exit() skips the owner a main has; the other ways out end main as usual.
    std::optional<ProcessServices> services;
    if (wayOut != QLatin1String("exit"))
        services.emplace();
    DebugLog::install(work + QStringLiteral("/log"), QStringLiteral("exit"));
    const QString media = work + QStringLiteral("/media");
    QDir().mkpath(media);

    running().workers = 2;
    auto* videos = new AVFileParseWorker;
    videos->setFiles(makeFiles(media, QStringLiteral("clip%1.mp4"), kVideos));
    videos->setNameFilters({ QStringLiteral("mp4") });
    QObject::connect(videos, &AVFileParseWorker::sFinished, videos, &workerFinished, Qt::DirectConnection);
    auto* pictures = new ImageFileParseWorker;
    pictures->setFiles(makeFiles(media, QStringLiteral("picture%1.png"), kPictures));
    pictures->setSupportedSuffixes({ QStringLiteral("png") });
    QObject::connect(
        pictures, &ImageFileParseWorker::sFinished, pictures, &workerFinished, Qt::DirectConnection);
    videos->createThread()->start();
    pictures->createThread()->start();

    QEventLoop loop;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, &app, [&] {
        QFile record(work + QStringLiteral("/calls.txt"));
        if (!record.open(QIODevice::ReadOnly))
            return;
        const QByteArray runs = record.readAll();
        if (!runs.contains("ffprobe") || !runs.contains("identify"))
            return;
        look.stop();
        if (wayOut == QLatin1String("exit"))
            std::exit(0);
        if (wayOut == QLatin1String("quit"))
            QCoreApplication::quit();
        else
            loop.quit();
    });
    look.start();
    if (wayOut == QLatin1String("quit"))
        return app.exec();
    loop.exec();
    return 0;
}

int main(int argc, char* argv[])
{
    const QString job = qEnvironmentVariable(kChildVariable);
    if (!job.isEmpty())
        return runChild(argc, argv, job);
    TestEnvironment environment;
    environment.apply();
    QCoreApplication app(argc, argv);
    ProcessServices services;
    TestAddFilesAtExit tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return runTests(&tc, argc, argv);
}

#include "tst_addfilesatexit.moc"
