/*
 * Runs complete compressions through the page and examines the files that come out. initTestCase
 * generates 3-second sources, stored under their extension, and sets a short scheduler delay so
 * that started jobs really run. Each case sets the page's slider and format, adds one file with
 * addRow, starts the row and waits for it to leave the list, then reads the newest history record
 * to find the output. The history carries over from case to case, so counts are compared with a
 * value taken beforehand and not with fixed numbers. A last test removes the source between adding
 * and starting.
 */
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/FinishedListWidget.h"
#include "converter/tools/common/FinishedWd.h"
#include "converter/tools/compressor/AVCompressorListItemWidget.h"
#include "converter/tools/compressor/AVCompressorListWidget.h"
#include "converter/tools/compressor/AVCompressorPage.h"
#include "platform/system/ToolLocator.h"
#include "tests/converter/tools/compressor/CompressorTestSupport.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CompressorTestSupport;

// Whole compressions through the real page with the real ffmpeg: generated clips and songs added by
// the page's worker, the slider set, Compress clicked, and the result checked with ffprobe, by
// decoding it, in the conversion history and on the Finished tab.
class TestCompressorPageE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void compresses_data();
    void compresses();
    void missingSourceFails();

private:
    AVCompressorListItemWidget* addRow(const QString& file);
    static QJsonObject stream(const QJsonObject& probed, const QString& type);
    static bool decodesCleanly(const QString& path);

    QTemporaryDir m_dir;
    QString m_output;
    // Source paths by extension, such as "mp4" or "flac". The data rows name their source by this
    // key.
    QHash<QString, QString> m_sources;
    std::unique_ptr<AVCompressorPage> m_page;
};

void TestCompressorPageE2e::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    recordUsageEvents(nullptr);
    // Ten milliseconds, so that a started job leaves the queue almost at once and the waits below
    // measure the compression itself.
    JobManager::instance()->setScheduleDelay(10);
    // A 320x240 test picture with a sine tone. The low -qp value spends many bits on the picture,
    // which leaves room for the output to be smaller even at 70 percent.
    const QStringList picture { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=3", "-f", "lavfi",
        "-i", "sine=frequency=440:sample_rate=44100:duration=3", "-pix_fmt", "yuv420p", "-c:v", "libx264", "-qp",
        "12", "-c:a", "aac", "-b:a", "128k" };
    // Stereo input for the audio sources. Each of them adds its own codec and rate options to this
    // common part.
    const QStringList tone { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=3", "-ac", "2" };
    m_sources.insert(QStringLiteral("mp4"), makeMedia(m_dir.filePath(QStringLiteral("clip.mp4")), picture));
    m_sources.insert(QStringLiteral("mkv"), makeMedia(m_dir.filePath(QStringLiteral("clip.mkv")), picture));
    m_sources.insert(QStringLiteral("mp3"),
        makeMedia(m_dir.filePath(QStringLiteral("song.mp3")), tone + QStringList { "-b:a", "192k" }));
    m_sources.insert(QStringLiteral("wma"),
        makeMedia(m_dir.filePath(QStringLiteral("song.wma")), tone + QStringList { "-c:a", "wmav2", "-b:a", "128k" }));
    m_sources.insert(QStringLiteral("ogg"), makeMedia(m_dir.filePath(QStringLiteral("song.ogg")),
                                                tone + QStringList { "-c:a", "libvorbis", "-b:a", "160k" }));
    m_sources.insert(QStringLiteral("flac"), makeMedia(m_dir.filePath(QStringLiteral("song.flac")),
                                                 tone + QStringList { "-c:a", "flac", "-compression_level", "0" }));
    m_output = m_dir.filePath(QStringLiteral("output"));
    StoragePath::instance()->setStoragePath(m_output);
}

void TestCompressorPageE2e::init()
{
    m_page = std::make_unique<AVCompressorPage>();
}

void TestCompressorPageE2e::cleanup()
{
    // The page goes first and leftover jobs are stopped next; only then does it make sense to look
    // for temporary files.
    m_page.reset();
    JobManager::instance()->stopAll();
    // No temporary output outlives its job.
    const QStringList left = QDir(StoragePath::instance()->tempDir())
                                 .entryList({ QStringLiteral(".pending_*") }, QDir::Files | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

// Adds one file and returns its row, or nullptr if the row does not appear within 30 seconds or
// the progress dialog stays up. Callers must check the result before using it.
AVCompressorListItemWidget* TestCompressorPageE2e::addRow(const QString& file)
{
    AVCompressorListWidget* list = listOf(m_page.get());
    // The count before adding is also the index of the new row, since rows are appended.
    const int before = list->count();
    m_page->doAddFileAsync({ file });
    if (!QTest::qWaitFor([list, before] { return list->count() == before + 1; }, 30000))
        return nullptr;
    if (!QTest::qWaitFor([this] { return !m_page->findChild<AddFileDialog*>()->isVisible(); }))
        return nullptr;
    return qobject_cast<AVCompressorListItemWidget*>(list->itemWidget(list->item(before)));
}

// Returns the first stream of the given type from ffprobe's JSON. Without a match the object is
// empty, and callers use that to test whether a stream exists.
QJsonObject TestCompressorPageE2e::stream(const QJsonObject& probed, const QString& type)
{
    const QJsonArray streams = probed.value(QStringLiteral("streams")).toArray();
    for (const QJsonValue& value : streams) {
        if (value.toObject().value(QStringLiteral("codec_type")).toString() == type)
            return value.toObject();
    }
    return QJsonObject();
}

// Decodes the whole file and throws the result away through ffmpeg's null output. With -v error
// only errors are printed, and the output must be empty as well as the exit code 0, because ffmpeg
// can report damaged data and still end with 0.
bool TestCompressorPageE2e::decodesCleanly(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start(ToolLocator::ffmpeg(),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-f"),
            QStringLiteral("null"), QStringLiteral("-") });
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0 && ffmpeg.readAllStandardError().isEmpty();
}

void TestCompressorPageE2e::compresses_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("smaller");

    // An empty format keeps that of the source. The suffix and codec are what the output must
    // have, so "MP4 at 20 to MKV" expects an .mkv file with h264 video, while WEBM expects vp9.
    QTest::newRow("MP4 at 50") << "mp4" << 50 << "" << "mp4" << "h264" << true;
    QTest::newRow("MP4 at 20 to MKV") << "mp4" << 20 << "MKV" << "mkv" << "h264" << true;
    QTest::newRow("MKV at 70") << "mkv" << 70 << "" << "mkv" << "h264" << true;
    QTest::newRow("MKV at 30 to WEBM") << "mkv" << 30 << "WEBM" << "webm" << "vp9" << true;
    QTest::newRow("MP3 at 30") << "mp3" << 30 << "" << "mp3" << "mp3" << true;
    QTest::newRow("WMA at 50") << "wma" << 50 << "" << "wma" << "wmav2" << true;
    QTest::newRow("OGG at 40") << "ogg" << 40 << "" << "ogg" << "vorbis" << true;
    QTest::newRow("FLAC at 50 to MP3") << "flac" << 50 << "MP3" << "mp3" << "mp3" << true;
    // A lossless output has no rate to lower; it is re-encoded, and plays.
    QTest::newRow("FLAC at 50") << "flac" << 50 << "" << "flac" << "flac" << false;
}

void TestCompressorPageE2e::compresses()
{
    QFETCH(QString, source);
    QFETCH(int, percent);
    QFETCH(QString, format);
    QFETCH(QString, suffix);
    QFETCH(QString, codec);
    QFETCH(bool, smaller);

    const QString input = m_sources.value(source);
    m_page->findChild<QSlider*>(QStringLiteral("sliderCompressPercent"))->setValue(percent);
    if (!format.isEmpty()) {
        // Starts from the page's current setting so that the ratio just set by the slider is kept
        // and only the format changes.
        CompressSetting setting = m_page->compressSetting();
        setting.format = format;
        m_page->applyCompressSettingToAll(setting);
    }
    // The row is added after the page has its setting, so it has to pick that up on arrival. The
    // comparison below checks this, for example 50 percent against 0.5.
    AVCompressorListItemWidget* row = addRow(input);
    QVERIFY(row);
    QCOMPARE(row->compressSetting().ratio, percent / 100.0);

    auto* finished = m_page->findChild<FinishedWd*>(QStringLiteral("page_finished"));
    // Earlier cases have left entries on the Finished tab, so only the growth by one can be
    // checked.
    const int listed = finished->listWidget()->count();
    AVCompressorListWidget* list = listOf(m_page.get());
    row->onBtnConvertClicked();
    // A finished row leaves the processing list, so an empty list is the sign of success. A failed
    // row would stay and run into the timeout.
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 0, 60000);

    const QList<Database::ConvertHistoryItem> history = Database::instance()->selectConvertHistory(Database::Compressor);
    QVERIFY(!history.isEmpty());
    // The history lists the newest record first. Its source path is compared next, to be sure that
    // the record belongs to this case.
    const Database::ConvertHistoryItem newest = history.first();
    QCOMPARE(newest.src_path, input);
    QCOMPARE(newest.convert_type, Database::Compressor);
    QCOMPARE(QFileInfo(newest.dest_path).suffix(), suffix);
    QCOMPARE(QFileInfo(newest.dest_path).absolutePath(), QDir(m_output).absolutePath());
    QCOMPARE(finished->listWidget()->count(), listed + 1);

    const qint64 before = QFileInfo(input).size();
    const qint64 after = QFileInfo(newest.dest_path).size();
    QVERIFY(after > 0);
    if (smaller)
        QVERIFY2(after < before, qPrintable(QStringLiteral("%1 -> %2 bytes").arg(before).arg(after)));

    const QJsonObject probed = probe(newest.dest_path);
    const bool video = source == QLatin1String("mp4") || source == QLatin1String("mkv");
    // Songs are judged by their audio stream and clips by their picture. A clip must also still
    // have sound, which the video branch checks separately.
    const QJsonObject main = stream(probed, video ? QStringLiteral("video") : QStringLiteral("audio"));
    QCOMPARE(main.value(QStringLiteral("codec_name")).toString(), codec);
    if (video) {
        QCOMPARE(main.value(QStringLiteral("width")).toInt(), 320);
        QCOMPARE(main.value(QStringLiteral("height")).toInt(), 240);
        QVERIFY(!stream(probed, QStringLiteral("audio")).isEmpty());
    }
    const double seconds
        = probed.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
    QVERIFY2(qAbs(seconds - 3.0) < 0.3, qPrintable(QString::number(seconds)));
    QVERIFY(decodesCleanly(newest.dest_path));
}

void TestCompressorPageE2e::missingSourceFails()
{
    const QString doomed = m_dir.filePath(QStringLiteral("doomed.mp4"));
    // Works on a copy, because the shared source is still needed by other cases.
    QVERIFY(QFile::copy(m_sources.value(QStringLiteral("mp4")), doomed));
    AVCompressorListItemWidget* row = addRow(doomed);
    QVERIFY(row);
    const int records = Database::instance()->selectConvertHistory(Database::Compressor).size();
    // The file has to exist while the row is added, as the page reads it then. Removing it before
    // the start makes the job itself fail.
    QVERIFY(QFile::remove(doomed));
    row->onBtnConvertClicked();
    QTRY_COMPARE_WITH_TIMEOUT(row->state(), int(AbstractJob::Failed), 60000);
    QCOMPARE(listOf(m_page.get())->count(), 1);
    // The page is not shown in this test, so isHidden is asked: it tells whether the row hid the
    // part, where isVisible would be false either way.
    QVERIFY(!row->findChild<QWidget*>(QStringLiteral("widget_failed"))->isHidden());
    // A failure leaves no history record, and the row stays in the list to show it.
    QCOMPARE(Database::instance()->selectConvertHistory(Database::Compressor).size(), records);
}

HARLUNE_TEST_MAIN(TestCompressorPageE2e)
#include "tst_compressorpage_e2e.moc"
