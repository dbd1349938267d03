/*
 * Drives the converter page end to end and compares each result with expected values from data
 * tables or from the test itself. A case goes through addRow(), which returns the new row's
 * widget, then gives that row its settings, then starts it either through convert() or by calling
 * the row's click slot where a failure or a delayed record is expected. Output is checked by
 * probing the written file and reading the newest history record. The cases share the singletons,
 * the generated media and the history, so cleanup() resets the setting, jobs and output folder
 * between them, while history and recent formats carry over.
 */
#include "converter/app/Config.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/FinishedListWidget.h"
#include "converter/tools/common/FinishedWd.h"
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/converter/AVConverterPage.h"
#include "converter/tools/format/OutputFormatRecently.h"
#include "platform/system/ToolLocator.h"
#include "tests/converter/tools/converter/ConverterTestSupport.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace ConverterTestSupport;

// Whole conversions through the real page with the real ffmpeg: files added by the page's worker,
// a row given its format, trim and audio settings, Convert clicked, and the result checked with
// ffprobe and in the conversion history.
class TestConverterPageE2e : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared, with init() and cleanup() around each data
    // row. The order matters: typedNameAndFreeName() expects a recent MKV format, and the rows of
    // converts() run before it use one.
    void initTestCase();
    void init();
    void cleanup();
    void converts_data();
    void converts();
    void typedNameAndFreeName();
    void missingSourceFails();
    void truncatedSourceFails_data();
    void truncatedSourceFails();
    void filesWhatTheSourceHolds_data();
    void filesWhatTheSourceHolds();
    void recordRefusedByALockShowsOnceWritten();

private:
    // Returns the widget of the added row, or null when the file does not show up in the list or
    // the dialog stays open. Callers check it before use.
    AVConverterListItemWidget* addRow(const QString& file);
    // Clicks Convert and waits for the row to leave the list; the newest history row's output.
    QString convert(AVConverterListItemWidget* row);
    // Picks the first stream of the given codec_type from ffprobe's JSON; an empty object means
    // there is none.
    static QJsonObject stream(const QJsonObject& probed, const QString& type);

    // Holds the sources and the output folder; QTemporaryDir deletes it with the test object.
    QTemporaryDir m_dir;
    // Shared sources, made once. A case that damages or deletes its source works on a copy.
    QString m_clip;
    QString m_song;
    QString m_output;
    // Rebuilt for each data row, so the list starts without rows from the case before.
    std::unique_ptr<AVConverterPage> m_page;
    // Percentages reported since the last init(), in order of arrival and without regard to which
    // job sent them.
    QList<double> m_progress;
};

// Prepares what outlives a single case: the tools, the two source files, the storage path and the
// progress connection. The connection is made once here, since making it in init() would add
// another one per case and record every percentage several times.
void TestConverterPageE2e::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    recordUsageEvents(nullptr);
    JobManager::instance()->setScheduleDelay(10);
    m_clip = makeClip(m_dir.filePath(QStringLiteral("clip.mp4")), 4);
    m_song = makeSong(m_dir.filePath(QStringLiteral("song.mp3")), 3);
    m_output = m_dir.filePath(QStringLiteral("output"));
    StoragePath::instance()->setStoragePath(m_output);
    connect(JobManager::instance(), &JobManager::jobProgressUpdated, this,
        [this](int, double percent) { m_progress << percent; });
}

void TestConverterPageE2e::init()
{
    m_page = std::make_unique<AVConverterPage>();
    m_progress.clear();
}

// Runs after failed cases too, so it takes the page down first, then puts the shared setting back
// and stops jobs that a case may have left running.
void TestConverterPageE2e::cleanup()
{
    m_page.reset();
    Config::instance()->setUltrafastConversionEnabled(false);
    JobManager::instance()->stopAll();
    // No temporary output outlives its job.
    const QStringList left = QDir(StoragePath::instance()->tempDir())
                                 .entryList({ QStringLiteral(".pending_*") }, QDir::Files | QDir::Hidden);
    // Looked for after stopAll(), so a job cut short by a failed case has to have removed its
    // temporary file as well.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    // Each case starts with an empty output folder, so its output keeps the source's name.
    QDir output(m_output);
    for (const QString& name : output.entryList(QDir::Files))
        output.remove(name);
}

// Adds one file and waits for two things: the list to grow by one, and the page's AddFileDialog to
// close.
AVConverterListItemWidget* TestConverterPageE2e::addRow(const QString& file)
{
    AVConverterListWidget* list = listOf(m_page.get());
    // The old count doubles as the index of the new row: with 1 row before, the list must reach 2
    // and the new one is item(1).
    const int before = list->count();
    m_page->doAddFileAsync({ file });
    if (!QTest::qWaitFor([list, before] { return list->count() == before + 1; }, 30000))
        return nullptr;
    // The row can be there while the dialog is still visible, so the dialog is waited for
    // separately, with Qt's default limit of 5 s.
    if (!QTest::qWaitFor([this] { return !m_page->findChild<AddFileDialog*>()->isVisible(); }))
        return nullptr;
    return qobject_cast<AVConverterListItemWidget*>(list->itemWidget(list->item(before)));
}

// Expects success: a failed row stays in the list, so for one the first wait runs its full 60 s
// and the result is an empty string. The row must not be used after a successful call, as it has
// left the list.
QString TestConverterPageE2e::convert(AVConverterListItemWidget* row)
{
    AVConverterListWidget* list = listOf(m_page.get());
    const int before = list->count();
    // The Finished tab drops records of outputs that are gone, so the newest id tells, not the count.
    const auto newestId = [] {
        const QList<Database::ConvertHistoryItem> records
            = Database::instance()->selectConvertHistory(Database::Convert);
        // Relies on the history being listed newest first. An empty history gives 0, so the first
        // record written counts as newer.
        return records.isEmpty() ? 0 : records.first().id;
    };
    // Read before the click; read later, it could already be the id of the record being waited
    // for.
    const int newest = newestId();
    row->onBtnConvertClicked();
    if (!QTest::qWaitFor([list, before] { return list->count() == before - 1; }, 60000))
        return QString();
    // A record the file took no write for at once (the clean-up's read of it under load) is held
    // and written by the writer thread shortly after.
    if (!QTest::qWaitFor([&newestId, newest] { return newestId() > newest; }, 15000))
        return QString();
    return Database::instance()->selectConvertHistory(Database::Convert).first().dest_path;
}

// With no match the empty object yields an empty codec_name, which equals the empty codec that the
// tables use for "no such stream". That is how "MP3 from video" also proves that the picture was
// left out.
QJsonObject TestConverterPageE2e::stream(const QJsonObject& probed, const QString& type)
{
    const QJsonArray streams = probed.value(QStringLiteral("streams")).toArray();
    for (const QJsonValue& value : streams) {
        if (value.toObject().value(QStringLiteral("codec_type")).toString() == type)
            return value.toObject();
    }
    return QJsonObject();
}

void TestConverterPageE2e::converts_data()
{
    // An empty videoCodec means audio output and an empty audioCodec means no sound expected. An
    // invalid QSize skips the size check, and change names the one setting altered in converts().
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("ultrafast");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("videoCodec");
    QTest::addColumn<QString>("audioCodec");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QSize>("size");

    QTest::newRow("MP4") << "clip"
                         << "MP4" << false << ""
                         << "h264"
                         << "aac" << 4.0 << QSize(320, 180);
    QTest::newRow("MKV by stream copy") << "clip"
                                        << "MKV" << true << ""
                                        << "h264"
                                        << "aac" << 4.0 << QSize(320, 180);
    // Stream copying is switched on, but a copied picture would keep its 320x180; reaching 160x90
    // takes a new encode.
    QTest::newRow("MKV 160x90") << "clip"
                                << "MKV" << true << "size"
                                << "h264"
                                << "aac" << 4.0 << QSize(160, 90);
    QTest::newRow("MP3 from video") << "clip"
                                    << "MP3" << false << ""
                                    << ""
                                    << "mp3" << 4.0 << QSize();
    QTest::newRow("WAV") << "song"
                         << "WAV" << false << ""
                         << ""
                         << "pcm_s16le" << 3.0 << QSize();
    QTest::newRow("M4R ringtone") << "song"
                                  << "M4R" << true << ""
                                  << ""
                                  << "aac" << 3.0 << QSize();
    // The trim runs from 1 s to 3 s of the 4 s clip, hence 2.0 s here and in the copied variant
    // below.
    QTest::newRow("trimmed, encoded") << "clip"
                                      << "MP4" << false << "trim"
                                      << "h264"
                                      << "aac" << 2.0 << QSize(320, 180);
    QTest::newRow("trimmed, copied") << "clip"
                                     << "MKV" << true << "trim"
                                     << "h264"
                                     << "aac" << 2.0 << QSize(320, 180);
    QTest::newRow("cropped, never copied") << "clip"
                                           << "MKV" << true << "crop"
                                           << "h264"
                                           << "aac" << 4.0 << QSize(160, 90);
    QTest::newRow("no audio, copied") << "clip"
                                      << "MP4" << true << "noAudio"
                                      << "h264"
                                      << "" << 4.0 << QSize(320, 180);
    QTest::newRow("no audio, encoded") << "clip"
                                       << "MP4" << false << "noAudio"
                                       << "h264"
                                       << "" << 4.0 << QSize(320, 180);
    // Copying is on, yet the sound must come out as mono 48000 Hz mp3, so the audio settings have
    // to win over the copy.
    QTest::newRow("audio settings, copied") << "clip"
                                            << "MKV" << true << "audio"
                                            << "h264"
                                            << "mp3" << 4.0 << QSize(320, 180);
    QTest::newRow("audio settings, encoded") << "song"
                                             << "MP3" << false << "audio"
                                             << ""
                                             << "mp3" << 3.0 << QSize();
}

// Applies one table row to a fresh list row, converts it, then checks file name, streams, length,
// history record and progress in turn.
void TestConverterPageE2e::converts()
{
    QFETCH(QString, source);
    QFETCH(QString, suffix);
    QFETCH(bool, ultrafast);
    QFETCH(QString, change);
    QFETCH(QString, videoCodec);
    QFETCH(QString, audioCodec);
    QFETCH(double, seconds);
    QFETCH(QSize, size);

    // Set before the row is added and converted; cleanup() turns it off again even if a check
    // below fails.
    Config::instance()->setUltrafastConversionEnabled(ultrafast);
    const QString file = source == QLatin1String("clip") ? m_clip : m_song;
    AVConverterListItemWidget* row = addRow(file);
    QVERIFY(row);
    AVConverterListWidgetItem* item = row->item();

    AVOutputFormat format;
    // The media type follows from the expected result: 0 for sound alone, 1 when a video stream is
    // expected.
    format.mediaType = videoCodec.isEmpty() ? 0 : 1;
    format.suffix = suffix;
    if (change == QLatin1String("size")) {
        format.video.width = 160;
        format.video.height = 90;
    }
    if (change == QLatin1String("noAudio"))
        format.noAudio = true;
    row->setOutputFormat(format);
    if (change == QLatin1String("audio"))
        row->applyAudioCodec(
            QStringLiteral("libmp3lame"), QStringLiteral("48000"), QStringLiteral("1"), true);
    // Starts from the item's own cut info, so the fields that a change does not touch keep the
    // values the row already had.
    AVCutInfo cut = item->cutInfo();
    if (change == QLatin1String("trim")) {
        cut.startTime = QStringLiteral("00:00:01.000");
        cut.endTime = QStringLiteral("00:00:03.000");
        row->onAudioTrimInfoChanged(cut);
    } else if (change == QLatin1String("crop")) {
        // The crop is given in the coordinates of a 364x214 preview frame, not of the video.
        // 182/364 and 107/214 are both one half, so the 320x180 picture must come out as 160x90.
        // Using 182x107 as video pixels would fail the size check.
        cut.x = 0;
        cut.y = 0;
        cut.width = 182;
        cut.height = 107;
        cut.frameWidth = 364;
        cut.frameHeight = 214;
        row->onAudioTrimInfoChanged(cut);
    }

    const QString output = convert(row);
    QVERIFY(!output.isEmpty());
    QCOMPARE(QFileInfo(output).absolutePath(), QDir(m_output).absolutePath());
    QCOMPARE(QFileInfo(output).suffix(), suffix.toLower());
    // Holds because cleanup() emptied the output folder; with the name taken, the output would get
    // a "(1)" as in typedNameAndFreeName().
    QCOMPARE(QFileInfo(output).completeBaseName(), QFileInfo(file).completeBaseName());

    const QJsonObject probed = probe(output);
    const QJsonObject video = stream(probed, QStringLiteral("video"));
    const QJsonObject audio = stream(probed, QStringLiteral("audio"));
    QCOMPARE(video.value(QStringLiteral("codec_name")).toString(), videoCodec);
    QCOMPARE(audio.value(QStringLiteral("codec_name")).toString(), audioCodec);
    if (size.isValid())
        QCOMPARE(QSize(video.value(QStringLiteral("width")).toInt(),
                     video.value(QStringLiteral("height")).toInt()),
            size);
    const double duration = probed.value(QStringLiteral("format"))
                                .toObject()
                                .value(QStringLiteral("duration"))
                                .toString()
                                .toDouble();
    // Containers and audio frames rarely end exactly on the requested second, so anything within
    // 0.6 s passes: for 2.0, more than 1.4 and less than 2.6.
    QVERIFY2(qAbs(duration - seconds) < 0.6, qPrintable(QString::number(duration)));
    if (change == QLatin1String("audio")) {
        QCOMPARE(audio.value(QStringLiteral("sample_rate")).toString(), QStringLiteral("48000"));
        QCOMPARE(audio.value(QStringLiteral("channels")).toInt(), 1);
    }

    const Database::ConvertHistoryItem record
        = Database::instance()->selectConvertHistory(Database::Convert).first();
    QCOMPARE(record.src_path, file);
    QCOMPARE(record.convert_type, Database::Convert);
    // The record must hold the length of the output, not of the source: for a trimmed row 1 to 3 s
    // passes, while the clip's whole 4 s would fail.
    QVERIFY(qAbs(record.duration - qint64(seconds)) <= 1);

    // Progress is measured against what is written, so a trimmed run also ends near 100 %.
    QVERIFY(!m_progress.isEmpty());
    // The check above for an empty list must come first, since max_element() would otherwise
    // return end(), which must not be dereferenced.
    QVERIFY(*std::max_element(m_progress.begin(), m_progress.end()) <= 100.0);
    // For the trimmed encode, progress measured against the whole 4 s would stop near 2/4 = 50 %
    // and miss the 80. Runs with copying enabled are not held to this lower bound.
    if (!ultrafast)
        QVERIFY2(*std::max_element(m_progress.begin(), m_progress.end()) >= 80.0,
            qPrintable(QString::number(m_progress.last())));
}

// Converts the same song twice under the same typed name. The dot in "my.song" must survive as
// part of the name instead of being taken for a suffix, and the second output must move to a free
// name.
void TestConverterPageE2e::typedNameAndFreeName()
{
    AVOutputFormat mp3;
    QStringList outputs;
    for (int i = 0; i < 2; ++i) {
        AVConverterListItemWidget* row = addRow(m_song);
        QVERIFY(row);
        row->setOutputFormat(mp3);
        // setText() from code emits neither textEdited() nor editingFinished(), so the rename slot
        // is called directly after it.
        row->findChild<QLineEdit*>(QStringLiteral("lineEditRename"))->setText(QStringLiteral("my.song"));
        row->onRenameOutputFile();
        outputs << convert(row);
    }
    QCOMPARE(outputs,
        QStringList({ QDir(m_output).filePath(QStringLiteral("my.song.mp3")),
            QDir(m_output).filePath(QStringLiteral("my.song(1).mp3")) }));
    // Both files must exist, which shows that the second run did not replace or rename the first
    // output.
    QVERIFY(QFile::exists(outputs.at(0)) && QFile::exists(outputs.at(1)));
    // The page plugged the chooser's recent formats into the finished conversions.
    const QList<AVOutputFormat> recent = OutputFormatRecently::instance()->list();
    // The latest format comes first. This case converts to MP3 alone, so the MKV entry has to be
    // there from before, as the rows of converts() that ran earlier use it.
    QVERIFY(recent.size() >= 2);
    QCOMPARE(recent.first().suffix, QStringLiteral("MP3"));
    QVERIFY(std::any_of(recent.cbegin(), recent.cend(),
        [](const AVOutputFormat& format) { return format.suffix == QLatin1String("MKV"); }));
}

// The file is there while the row is added and gone when Convert is clicked, so the failure has to
// come from the conversion and not from adding.
void TestConverterPageE2e::missingSourceFails()
{
    const QString doomed = m_dir.filePath(QStringLiteral("doomed.mp4"));
    // A copy is deleted instead of m_clip, which later cases still need.
    QVERIFY(QFile::copy(m_clip, doomed));
    AVConverterListItemWidget* row = addRow(doomed);
    QVERIFY(row);
    QFile::remove(doomed);
    row->onBtnConvertClicked();
    QTRY_COMPARE_WITH_TIMEOUT(row->state(), int(AbstractJob::Failed), 30000);
    // A failed row stays in the list, unlike a finished one. convert() depends on this difference.
    QCOMPARE(listOf(m_page.get())->count(), 1);
    // isHidden() tells whether the label itself was hidden; isVisible() would also be false
    // whenever the page is not on screen.
    QVERIFY(!row->findChild<QWidget*>(QStringLiteral("contactSupportTeam"))->isHidden());
}

void TestConverterPageE2e::truncatedSourceFails_data()
{
    // name is the whole file to make, made its ffmpeg arguments, and an empty suffix leaves the
    // row's own output format in place.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QString>("suffix");

    // Its index up front, so the half that is left still tells the whole length.
    QTest::newRow("MP4") << "whole.mp4"
                         << QStringList { "-f", "lavfi", "-i", "testsrc=size=320x180:rate=25:duration=8", "-f",
                                "lavfi", "-i", "sine=frequency=440:duration=8", "-c:v", "libx264", "-preset",
                                "ultrafast", "-c:a", "aac", "-movflags", "+faststart" }
                         << "";
    // Its header counts the bytes of the whole; ffprobe reads no error in what is left.
    QTest::newRow("MP3") << "whole.mp3"
                         << QStringList { "-f", "lavfi", "-i", "sine=frequency=440:duration=8", "-c:a",
                                "libmp3lame", "-b:a", "128k" }
                         << "MP3";
}

// Cuts a file to half its bytes and expects the row to fail with the damage message, leaving
// neither an output nor a record. It then converts the whole file, so a check that rejects such
// files altogether would fail too.
void TestConverterPageE2e::truncatedSourceFails()
{
    QFETCH(QString, name);
    QFETCH(QStringList, made);
    QFETCH(QString, suffix);

    const QString whole = TestMedia::makeMedia(m_dir.filePath(name), made);
    QVERIFY(!whole.isEmpty());
    const QString cut = m_dir.filePath(QStringLiteral("cut.") + QFileInfo(name).suffix());
    // QFile::copy() does not overwrite, so an existing file of that name has to go first.
    QFile::remove(cut);
    QVERIFY(QFile::copy(whole, cut));
    // For the MP3, 8 s at 128 kbit/s are about 128000 bytes, so the half keeps about 4 s of sound
    // while the header still speaks of 8.
    QVERIFY(QFile::resize(cut, QFileInfo(whole).size() / 2));
    const auto formatFor = [&suffix](AVConverterListItemWidget* row) {
        if (suffix.isEmpty())
            return;
        AVOutputFormat format;
        format.suffix = suffix;
        row->setOutputFormat(format);
    };
    AVConverterListItemWidget* row = addRow(cut);
    QVERIFY(row);
    formatFor(row);

    row->onBtnConvertClicked();
    QTRY_COMPARE_WITH_TIMEOUT(row->state(), int(AbstractJob::Failed), 60000);
    auto* message = row->findChild<QLabel*>(QStringLiteral("contactSupportTeam"));
    QVERIFY(message && !message->isHidden());
    QVERIFY2(message->text().startsWith(QStringLiteral("The source file is damaged or incomplete.")),
        qPrintable(message->text()));
    // How much of it came through is told on the way.
    QVERIFY2(message->toolTip().contains(QStringLiteral(" of its 00:00:08 could be converted.")), qPrintable(message->toolTip()));
    // Checked before the good file is converted, because that run puts a file of its own in this
    // folder.
    QVERIFY2(QDir(m_output).entryList(QDir::Files).isEmpty(), qPrintable(QDir(m_output).entryList().join(' ')));
    // No record of it; earlier cases' records may go meanwhile, as their outputs were cleared.
    const QList<Database::ConvertHistoryItem> history = Database::instance()->selectConvertHistory(Database::Convert);
    // Looks for the cut file on both sides, as source path and as output name, instead of
    // comparing counts, which may shrink in the meantime.
    QVERIFY(std::none_of(history.cbegin(), history.cend(), [&cut](const Database::ConvertHistoryItem& item) {
        return item.src_path == cut || QFileInfo(item.dest_path).completeBaseName().startsWith(QLatin1String("cut"));
    }));

    // A whole source of the same kind still converts.
    AVConverterListItemWidget* good = addRow(whole);
    QVERIFY(good);
    formatFor(good);
    QVERIFY(!convert(good).isEmpty());
}

void TestConverterPageE2e::filesWhatTheSourceHolds_data()
{
    // shown is the length label expected on the row and seconds the length of the output; they
    // differ on purpose in some rows. An empty shown skips the label check, and an empty range
    // converts without a trim.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QStringList>("streams");

    const QStringList picture { "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=20" };
    const QStringList tone { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=20" };
    const QStringList shortTone { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=8" };
    // Shifting the timestamps by 600 s gives 20 s of media that end at 620 s. A length taken as
    // the end time would read 00:10:20 instead of the 00:00:20 expected below.
    const QStringList lateMkv
        = picture + tone + QStringList { "-c:v", "mpeg4", "-c:a", "aac", "-output_ts_offset", "600" };
    const QStringList lateWebm = picture + tone
        + QStringList { "-c:v", "libvpx", "-deadline", "realtime", "-c:a", "libopus", "-output_ts_offset",
              "600" };
    // 20 s of picture with 8 s of sound: the container's length is right for a video output but 12
    // s too long for an MP3.
    const QStringList shortSound = picture + shortTone + QStringList { "-c:v", "mpeg4", "-c:a", "aac" };
    // Quiet at first and loud after, so that ffprobe's guess from the first frames' bit rate
    // states far more than it holds.
    const QStringList rawAac { "-f", "lavfi", "-i", "anoisesrc=d=20,volume=enable='lt(t,3)':volume=0", "-c:a",
        "aac", "-b:a", "256k", "-f", "adts" };
    // In alphabetical order, since the test sorts the stream types it finds before comparing.
    const QStringList sound { "audio" };
    const QStringList both { "audio", "video" };

    // Matroska counts its stated length from 0, not from its first timestamp.
    QTest::newRow("MKV starting at 600 s, to MP3") << "late.mkv" << lateMkv << "MP3"
                                                   << ""
                                                   << "00:00:20" << 20.0 << sound;
    QTest::newRow("MKV starting at 600 s, to MP4") << "late.mkv" << lateMkv << "MP4"
                                                   << ""
                                                   << "00:00:20" << 20.0 << both;
    QTest::newRow("WebM starting at 600 s, to MP3") << "late.webm" << lateWebm << "MP3"
                                                    << ""
                                                    << "00:00:20" << 20.0 << sound;
    QTest::newRow("WebM starting at 600 s, to MP4") << "late.webm" << lateWebm << "MP4"
                                                    << ""
                                                    << "00:00:20" << 20.0 << both;
    // The container's length is its picture's; the sound taken from it is as long as the sound.
    QTest::newRow("sound of a video whose sound ends first, to MP3")
        << "short sound.mp4" << shortSound << "MP3"
        << ""
        << "00:00:20" << 8.0 << sound;
    // The row shows the length ffprobe guesses; the output is as long as the packets.
    QTest::newRow("raw AAC stated far longer than it holds, to MP3") << "noise.aac" << rawAac << "MP3"
                                                                     << ""
                                                                     << "" << 20.0 << sound;
    // The source has no sound there: the picture alone is whole.
    QTest::newRow("range past the end of the sound, to MP4") << "short sound.mp4" << shortSound << "MP4"
                                                             << "00:00:10.000-00:00:18.000"
                                                             << "00:00:20" << 8.0 << QStringList { "video" };
}

// Converts sources whose stated length or streams differ from what a given output can hold. A
// correct conversion must neither fail as incomplete nor record the stated length in place of the
// real one.
void TestConverterPageE2e::filesWhatTheSourceHolds()
{
    QFETCH(QString, name);
    QFETCH(QStringList, made);
    QFETCH(QString, suffix);
    QFETCH(QString, range);
    QFETCH(QString, shown);
    QFETCH(double, seconds);
    QFETCH(QStringList, streams);

    const QString file = m_dir.filePath(name);
    // Rows with the same name share one generated file, so they must also give the same arguments;
    // the later row's would go unused.
    if (!QFileInfo::exists(file))
        QVERIFY(!makeMedia(file, made).isEmpty());
    AVConverterListItemWidget* row = addRow(file);
    QVERIFY(row);
    if (!shown.isEmpty())
        QCOMPARE(row->findChild<QLabel*>(QStringLiteral("duration"))->text(), shown);
    AVOutputFormat format;
    format.mediaType = suffix == QLatin1String("MP4") ? 1 : 0;
    format.suffix = suffix;
    row->setOutputFormat(format);
    if (!range.isEmpty()) {
        AVCutInfo cut = row->item()->cutInfo();
        // The range is split at its single dash: "00:00:10.000-00:00:18.000" gives a start of 10 s
        // and an end of 18 s, which is 8 s of picture and lies past the 8 s of sound.
        cut.startTime = range.section(QLatin1Char('-'), 0, 0);
        cut.endTime = range.section(QLatin1Char('-'), 1, 1);
        row->onAudioTrimInfoChanged(cut);
    }

    // Does by hand what convert() does, so that a failed row ends the wait at once and its message
    // can be reported.
    AVConverterListWidget* list = listOf(m_page.get());
    const int before = list->count();
    row->onBtnConvertClicked();
    // A row that stays has failed: it is asked no more once it has left the list.
    QVERIFY(QTest::qWaitFor(
        [list, before, row] {
            return list->count() == before - 1 || row->state() == int(AbstractJob::Failed);
        },
        60000));
    // The wait ended with the row either gone or failed, so an unchanged count means failed and
    // the row's labels can still be read.
    if (list->count() == before) {
        const auto* message = row->findChild<QLabel*>(QStringLiteral("contactSupportTeam"));
        QFAIL(
            qPrintable(QStringLiteral("failed: ") + message->text() + QLatin1Char(' ') + message->toolTip()));
    }
    // Held writes go in shortly after (see convert()).
    QTRY_VERIFY_WITH_TIMEOUT(!Database::instance()->selectConvertHistory(Database::Convert).isEmpty()
            && Database::instance()->selectConvertHistory(Database::Convert).first().src_path == file,
        15000);
    const Database::ConvertHistoryItem record
        = Database::instance()->selectConvertHistory(Database::Convert).first();
    QCOMPARE(record.src_path, file);
    // Compared with the output's length: the short sound to MP3 must be recorded as about 8 s,
    // although its row shows 20.
    QVERIFY2(qAbs(record.duration - seconds) <= 1, qPrintable(QString::number(record.duration)));

    const QJsonObject probed = probe(record.dest_path);
    QStringList types;
    for (const QJsonValue& value : probed.value(QStringLiteral("streams")).toArray())
        types << value.toObject().value(QStringLiteral("codec_type")).toString();
    // Stream order depends on the container and the encoder run, so the types are sorted to match
    // the table.
    types.sort();
    QCOMPARE(types, streams);
    const double duration = probed.value(QStringLiteral("format"))
                                .toObject()
                                .value(QStringLiteral("duration"))
                                .toString()
                                .toDouble();
    QVERIFY2(qAbs(duration - seconds) < 0.6, qPrintable(QString::number(duration)));
}

// Holds a write lock on the history file during a conversion. The row must still finish, the
// Finished list must not show the record while it is unwritten, and it must appear once the lock
// is gone.
void TestConverterPageE2e::recordRefusedByALockShowsOnceWritten()
{
    auto* finished = m_page->findChild<FinishedWd*>();
    QVERIFY(finished);
    // Earlier cases' records, whose outputs are gone, would be cleaned up once this case's output
    // is filed beside them, and change the count under the test.
    Database::instance()->deleteConvertHistoryByType(Database::Convert);
    QCOMPARE(finished->listWidget()->count(), 0);
    AVConverterListItemWidget* row = addRow(m_song);
    QVERIFY(row);
    row->setOutputFormat(AVOutputFormat());
    // The baseline for both checks below: unchanged under the lock, one more after it.
    const int shown = finished->listWidget()->count();

    // Another program's write transaction on the history's file, for the whole conversion.
    const QString holderName = QStringLiteral("history-holder");
    // A second connection under its own name, because SQLite locks act between connections and the
    // application's own would not be blocked by itself.
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
    holder.setDatabaseName(Database::instance()->filePath());
    QVERIFY(holder.open());
    // Also runs when a QVERIFY returns early, so the file does not stay locked for later use. The
    // handle is replaced by an empty one before removeDatabase(), which otherwise warns that the
    // connection is still in use. After the ROLLBACK further down, the one here has no transaction
    // to end and its failure is ignored.
    const auto release = qScopeGuard([&holder, holderName] {
        QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
        holder.close();
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase(holderName);
    });
    // IMMEDIATE takes the write lock right away, whereas a plain BEGIN would wait for the first
    // write. Other connections can still read, so the page can go on listing the history.
    QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN IMMEDIATE")));
    AVConverterListWidget* list = listOf(m_page.get());
    const int before = list->count();
    // convert() would not do here: it waits for a new history id, which cannot appear while the
    // lock is held.
    row->onBtnConvertClicked();
    QVERIFY(QTest::qWaitFor([list, before] { return list->count() == before - 1; }, 60000));
    QCOMPARE(finished->listWidget()->count(), shown);

    // Ends the lock with nothing written, so the extra entry that follows can come from the held
    // record alone.
    QVERIFY(QSqlQuery(holder).exec(QStringLiteral("ROLLBACK")));
    QTRY_COMPARE_WITH_TIMEOUT(finished->listWidget()->count(), shown + 1, 15000);
    const Database::ConvertHistoryItem record = Database::instance()->selectConvertHistory(Database::Convert).first();
    QCOMPARE(record.src_path, m_song);
    QVERIFY(QFile::exists(record.dest_path));
}

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its meta-object code compiled in the same unit.
HARLUNE_TEST_MAIN(TestConverterPageE2e)
#include "tst_converterpage_e2e.moc"
