/*
 * Checks how the converter turns file facts into analytics event names and how those events travel
 * to the collecting server. The first three tests are tables over plain functions: an extension, a
 * byte count or a frame size goes in and the exact event name must come out. The last test runs
 * the whole path: a fake HTTP server is announced through a deployment file, the settings are
 * reloaded, the send functions fill the analytics queue, and a post empties it into the server.
 * That order matters, because the address has to be in place before events are posted.
 */
#include "common/core/DeploymentSettings.h"
#include "common/core/GAnalytics.h"
#include "common/core/GAnalyticsWorker.h"
#include "converter/app/UsageEvents.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row.
class TestUsageEvents : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void fileSizes_data();
    void fileSizes();
    void resolutions_data();
    void resolutions();
    void sendsThroughAnalytics();
};

// The two directions differ for an extension they do not know: import falls back to a name ending
// in 0_0, while export yields an empty name.
void TestUsageEvents::formats_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("importName");
    QTest::addColumn<QString>("exportName");
    QTest::newRow("mp4") << "mp4"
                         << "import_files_MP4"
                         << "export_files_MP4";
    // The letter case of the extension does not matter; the name carries it in capitals.
    QTest::newRow("MP4") << "MP4"
                         << "import_files_MP4"
                         << "export_files_MP4";
    QTest::newRow("Mkv") << "Mkv"
                         << "import_files_MKV"
                         << "export_files_MKV";
    QTest::newRow("mov") << "mov"
                         << "import_files_MOV"
                         << "export_files_MOV";
    QTest::newRow("wmv") << "wmv"
                         << "import_files_WMV"
                         << "export_files_WMV";
    QTest::newRow("avi") << "avi"
                         << "import_files_AVI"
                         << "export_files_AVI";
    QTest::newRow("webm") << "webm"
                          << "import_files_WEBM"
                          << "export_files_WEBM";
    QTest::newRow("ts") << "ts"
                        << "import_files_TS"
                        << "export_files_TS";
    QTest::newRow("mp3") << "mp3"
                         << "import_files_MP3"
                         << "export_files_MP3";
    QTest::newRow("wav") << "wav"
                         << "import_files_WAV"
                         << "export_files_WAV";
    QTest::newRow("aac") << "aac"
                         << "import_files_AAC"
                         << "export_files_AAC";
    QTest::newRow("m4a") << "m4a"
                         << "import_files_M4A"
                         << "export_files_M4A";
    QTest::newRow("flac") << "flac"
                          << "import_files_0_0"
                          << "";
    QTest::newRow("empty") << ""
                           << "import_files_0_0"
                           << "";
    // The extension is expected without its dot. With one, it counts as unknown rather than as
    // mp4.
    QTest::newRow("dotted") << ".mp4"
                            << "import_files_0_0"
                            << "";
}

void TestUsageEvents::formats()
{
    QFETCH(QString, extension);
    QFETCH(QString, importName);
    QFETCH(QString, exportName);
    QCOMPARE(importFormatEventName(extension), importName);
    QCOMPARE(exportFormatEventName(extension), exportName);
}

// Each band includes its lower bound and excludes its upper one. 50 MiB is 50 * 1024 * 1024 =
// 52428800, so 52428799 still belongs to 0M_50M and 52428800 opens 50M_100M.
void TestUsageEvents::fileSizes_data()
{
    // Qt Test asserts that a row's values have exactly the column's type, so the numbers below are
    // wrapped in qint64.
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty file") << qint64(0) << "import_filesize_0M_50M";
    QTest::newRow("just below 50 MiB") << qint64(52428799) << "import_filesize_0M_50M";
    QTest::newRow("exactly 50 MiB") << qint64(52428800) << "import_filesize_50M_100M";
    QTest::newRow("just below 100 MiB") << qint64(104857599) << "import_filesize_50M_100M";
    QTest::newRow("exactly 100 MiB") << qint64(104857600) << "import_filesize_100M_500M";
    QTest::newRow("just below 500 MiB") << qint64(524287999) << "import_filesize_100M_500M";
    QTest::newRow("exactly 500 MiB") << qint64(524288000) << "import_filesize_500M";
    // Starting with qint64(5) makes the whole product 64 bits wide; with a plain int it would
    // overflow. The last band has no upper end.
    QTest::newRow("beyond 4 GiB") << qint64(5) * 1024 * 1024 * 1024 << "import_filesize_500M";
}

void TestUsageEvents::fileSizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, name);
    QCOMPARE(importFileSizeEventName(bytes), name);
}

// The three names share their bands and part only at the fallback: 0_0 for import, "unusual" for
// GIF and "Same_as_source" for export. A band needs both width and height to reach its floor.
void TestUsageEvents::resolutions_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("gifBand");
    QTest::addColumn<QString>("exportBand");
    QTest::newRow("4096x2160") << 4096 << 2160 << "4096_2160"
                               << "4096_2160"
                               << "4096_2160";
    QTest::newRow("3840x2160") << 3840 << 2160 << "3840_2160"
                               << "3840_2160"
                               << "3840_2160";
    // The width would do for the largest band, but the height of 1080 rules out both 2160 bands,
    // so the frame drops to 1920_1080.
    QTest::newRow("4096x1080") << 4096 << 1080 << "1920_1080"
                               << "1920_1080"
                               << "1920_1080";
    QTest::newRow("1920x1080") << 1920 << 1080 << "1920_1080"
                               << "1920_1080"
                               << "1920_1080";
    QTest::newRow("1920x800") << 1920 << 800 << "1280_720"
                              << "1280_720"
                              << "1280_720";
    QTest::newRow("1280x720") << 1280 << 720 << "1280_720"
                              << "1280_720"
                              << "1280_720";
    QTest::newRow("960x640") << 960 << 640 << "960_640"
                             << "960_640"
                             << "960_640";
    // The lowest band reaches below its own name: its floor is 640x480, so 720x480 still counts as
    // 960_640.
    QTest::newRow("720x480") << 720 << 480 << "960_640"
                             << "960_640"
                             << "960_640";
    QTest::newRow("700x500") << 700 << 500 << "960_640"
                             << "960_640"
                             << "960_640";
    QTest::newRow("640x480") << 640 << 480 << "960_640"
                             << "960_640"
                             << "960_640";
    // One pixel short of the 640 floor is enough for the fallback.
    QTest::newRow("639x480") << 639 << 480 << "0_0"
                             << "unusual"
                             << "Same_as_source";
    // Width and height are not swapped for upright video: 600 is below 640, whatever the height.
    QTest::newRow("600x1000") << 600 << 1000 << "0_0"
                              << "unusual"
                              << "Same_as_source";
    QTest::newRow("8000x479") << 8000 << 479 << "0_0"
                              << "unusual"
                              << "Same_as_source";
    QTest::newRow("unprobed") << 0 << 0 << "0_0"
                              << "unusual"
                              << "Same_as_source";
}

void TestUsageEvents::resolutions()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, band);
    QFETCH(QString, gifBand);
    QFETCH(QString, exportBand);
    // The columns hold only the end of the name; the fixed beginnings are added here.
    QCOMPARE(importResolutionEventName(width, height), QStringLiteral("import_files_resolution_") + band);
    QCOMPARE(gifImportResolutionEventName(width, height),
        QStringLiteral("GIF_import_files_resolution_") + gifBand);
    QCOMPARE(
        exportResolutionEventName(width, height), QStringLiteral("export_files_resolution_") + exportBand);
}

// The send functions reach the process-wide analytics service, from a worker thread too, and an
// unknown export format sends nothing.
void TestUsageEvents::sendsThroughAnalytics()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("POST", "/mp/collect", FakeHttpServer::Response { 204, {}, {}, 0 });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deployment.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject { { QStringLiteral("gaCollectUrl"), server.baseUrl().toString() } })
                   .toJson());
    // Closing writes the buffered JSON out, so the file is complete before the settings are
    // reloaded.
    file.close();
    // The variable must be set before reload() so that the reload can see it. It stays set for the
    // rest of the process.
    qputenv("HARLUNE_DEPLOYMENT_FILE", path.toLocal8Bit());
    DeploymentSettings::reload();

    GAnalytics::setFlavour(GAnalytics::Flavour::Converter);
    GAnalytics* analytics = GAnalytics::instance();
    analytics->setClientId(QStringLiteral("{abc}"));

    // There is no export name for flac, so this call must queue nothing; that is why the queue is
    // expected to hold 2 events after three calls.
    sendExportFormatEvent(QStringLiteral("flac"));
    sendImportFormatEvent(QStringLiteral("MKV"));
    // QThread::create() hands the thread to the caller, so the unique_ptr deletes it. The size is
    // exactly 50 MiB and therefore gives import_filesize_50M_100M.
    std::unique_ptr<QThread> worker(QThread::create([] { sendImportFileSizeEvent(52428800); }));
    worker->start();
    // The thread has to end before its object is destroyed. Waiting here also keeps the worker's
    // event behind the MKV one, which the ordered comparison at the end relies on.
    QVERIFY(worker->wait(10000));
    // The check is repeated while events are processed, so it also holds if a queued call from the
    // worker thread arrives a little later.
    QTRY_COMPARE(analytics->worker()->queueLength(), 2);

    analytics->worker()->postMessage();
    QTRY_COMPARE(analytics->worker()->queueLength(), 0);
    QStringList names;
    // Each request is expected to carry one event, so only the first entry of its array is read.
    // Two events in one body would leave the list one name short.
    for (const FakeHttpServer::Request& request : server.requests()) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // The client id must arrive unchanged, braces included, in the user_id field.
        QCOMPARE(body.value(QStringLiteral("user_id")).toString(), QStringLiteral("{abc}"));
        names << body.value(QStringLiteral("events"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QStringLiteral("name"))
                     .toString();
    }
    // The outer parentheses keep the preprocessor from splitting the braced list at its comma into
    // further macro arguments.
    QCOMPARE(names,
        (QStringList { QStringLiteral("import_files_MKV"), QStringLiteral("import_filesize_50M_100M") }));
}

HARLUNE_TEST_GUILESS_MAIN(TestUsageEvents)
#include "tst_usageevents.moc"
