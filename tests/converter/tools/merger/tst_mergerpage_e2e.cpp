/*
 * Each case goes the whole way: a format is chosen, generated songs are added, the start button is
 * clicked, and the written file is found through the newest history row and examined with ffprobe.
 * The join helper does all the driving and returns either the path of the result or a short
 * reason, so the tests hold little more than expectations. Output and temporary folders are shared
 * by all cases, which is why cleanup empties the first and checks the second.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/format/OutputFormatDialog.h"
#include "converter/tools/merger/AVMergerPage.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Whole joins through the real page with the real ffmpeg: files added by the page's worker, the
// join started, the result checked with ffprobe and in the conversion history.
class TestMergerPageE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void joins_data();
    void joins();
    void takenNameGetsACounter();

private:
    // Returns the path of the joined file, or a short text saying which step failed. Such a text
    // is no existing file, so the caller's check fails and prints it.
    QString join(const QStringList& files, const QString& format);
    static QJsonObject audioStream(const QJsonObject& probed);

    QTemporaryDir m_dir;
    QMap<QString, QString> m_media;
    QString m_output;
    std::unique_ptr<AVMergerPage> m_page;
};

void TestMergerPageE2e::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    // Rate, channels and length are chosen per song, because they decide the route of a join and
    // the expected length of its result.
    const auto song = [this](const QString& name, int rate, int channels, int seconds) {
        m_media.insert(name,
            TestMedia::makeMedia(m_dir.filePath(name),
                { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(rate).arg(seconds),
                    QStringLiteral("-ac"), QString::number(channels), QStringLiteral("-b:a"),
                    QStringLiteral("128k") }));
    };
    song(QStringLiteral("first.mp3"), 44100, 2, 2);
    song(QStringLiteral("second.mp3"), 44100, 2, 3);
    song(QStringLiteral("Don't \"Stop\".mp3"), 44100, 2, 2);
    song(QStringLiteral("mono.mp3"), 22050, 1, 2);
    song(QStringLiteral("tone.wav"), 8000, 1, 1);
    m_output = m_dir.filePath(QStringLiteral("output"));
    StoragePath::instance()->setStoragePath(m_output);
    JobManager::instance()->setScheduleDelay(10);
    // Any dialog that opens is rejected at once, so an unexpected one cannot hold up the run.
    ModalRunner::setRunner([](QDialog*) { return int(QDialog::Rejected); });
}

void TestMergerPageE2e::init()
{
    m_page = std::make_unique<AVMergerPage>();
    m_page->show();
    QTest::qWait(1);
}

void TestMergerPageE2e::cleanup()
{
    m_page.reset();
    JobManager::instance()->stopAll();
    // Neither an unfinished output nor a file list may stay behind. The pending names begin with a
    // dot, so hidden files must be asked for, or the check would miss them.
    const QStringList left = QDir(StoragePath::instance()->tempDir())
                                 .entryList({ QStringLiteral(".pending_*"), QStringLiteral("fileList-*") },
                                     QDir::Files | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    QDir output(m_output);
    // Several cases produce the same name, such as first.MP3; a file left from one would make the
    // next get a counter.
    for (const QString& name : output.entryList(QDir::Files))
        output.remove(name);
}

QJsonObject TestMergerPageE2e::audioStream(const QJsonObject& probed)
{
    const QJsonArray streams = probed.value(QStringLiteral("streams")).toArray();
    for (const QJsonValue& value : streams) {
        if (value.toObject().value(QStringLiteral("codec_type")).toString() == QLatin1String("audio"))
            return value.toObject();
    }
    // Without an audio stream the object is empty, so the codec compares as an empty text and the
    // numbers as 0, and the test fails.
    return QJsonObject();
}

QString TestMergerPageE2e::join(const QStringList& files, const QString& format)
{
    AVOutputFormat chosen;
    chosen.suffix = format;
    emit OutputFormatDialog::instance()->outputFormatChanged(chosen);
    QStringList paths;
    for (const QString& file : files)
        paths << m_media.value(file);
    auto* list = m_page->findChild<AVConverterListWidget*>();
    m_page->doAddFileAsync(paths);
    if (!QTest::qWaitFor([list, &files] { return list->count() == files.size(); }, 30000))
        return QStringLiteral("rows not added");
    if (!QTest::qWaitFor([this] { return !m_page->findChild<AddFileDialog*>()->isVisible(); }))
        return QStringLiteral("add dialog stayed");

    // The id of the newest merge entry before the start, or 0 without any. A row counts as this
    // join's only if its id is higher, so an entry from an earlier case cannot pass for it.
    const int newest = [] {
        const auto rows = Database::instance()->selectConvertHistory(Database::Merge);
        return rows.isEmpty() ? 0 : rows.first().id;
    }();
    m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->click();
    if (!QTest::qWaitFor([this] { return !m_page->isMerging(); }, 60000))
        return QStringLiteral("join did not end");
    // A successful join removes its rows and a failed one keeps them, so rows still listed here
    // mean failure.
    if (list->count() != 0)
        return QStringLiteral("rows stayed");
    const auto rows = Database::instance()->selectConvertHistory(Database::Merge);
    if (rows.isEmpty() || rows.first().id <= newest)
        return QStringLiteral("no history row");
    if (rows.first().src_path != paths.first())
        return QStringLiteral("history source is not the first input");
    return rows.first().dest_path;
}

void TestMergerPageE2e::joins_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("seconds");

    // The expected length is the sum of the inputs, here 2 + 3 seconds. Matching inputs keep their
    // 44100 Hz, while those joined through the filter graph come out at 48000 Hz stereo.
    QTest::newRow("matching MP3s, copied") << QStringList { "first.mp3", "second.mp3" } << "MP3" << "first.MP3"
                                           << "mp3" << 44100 << 2 << 5.0;
    // The apostrophe and both double quotes become spaces in the output name. The space before
    // Stop was already there, which makes two in a row.
    QTest::newRow("quotes in a name") << QStringList { "Don't \"Stop\".mp3", "first.mp3" } << "MP3"
                                      << "Don t  Stop .MP3" << "mp3" << 44100 << 2 << 4.0;
    // Three inputs that differ in rate, channels and format, lasting 2 + 2 + 1 seconds.
    QTest::newRow("other rates and channels, through the filter graph")
        << QStringList { "mono.mp3", "first.mp3", "tone.wav" } << "MP3" << "mono.MP3" << "mp3" << 48000 << 2
        << 5.0;
    QTest::newRow("into a ringtone") << QStringList { "first.mp3", "mono.mp3" } << "M4R" << "first.m4r"
                                     << "aac" << 48000 << 2 << 4.0;
    QTest::newRow("matching MP3s into FLAC") << QStringList { "first.mp3", "second.mp3" } << "FLAC"
                                             << "first.FLAC" << "flac" << 44100 << 2 << 5.0;
}

void TestMergerPageE2e::joins()
{
    QFETCH(QStringList, files);
    QFETCH(QString, format);
    QFETCH(double, seconds);

    const QString output = join(files, format);
    QVERIFY2(QFileInfo::exists(output), qPrintable(output));
    QCOMPARE(QFileInfo(output).absolutePath(), QDir(m_output).absolutePath());
    QTEST(QFileInfo(output).fileName(), "name");

    const QJsonObject probed = TestMedia::probe(output);
    const QJsonObject audio = audioStream(probed);
    QTEST(audio.value(QStringLiteral("codec_name")).toString(), "codec");
    // ffprobe reports the sample rate and the duration as text but the channels as a number, hence
    // the different conversions.
    QTEST(audio.value(QStringLiteral("sample_rate")).toString().toInt(), "sampleRate");
    QTEST(audio.value(QStringLiteral("channels")).toInt(), "channels");
    const double duration
        = probed.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
    // Encoders work in whole frames and may pad the ends, so the length is compared with some
    // room.
    QVERIFY2(qAbs(duration - seconds) < 0.3, qPrintable(QString::number(duration)));
}

void TestMergerPageE2e::takenNameGetsACounter()
{
    // The output folder may not exist yet if no join has run before this test.
    QDir().mkpath(m_output);
    QFile taken(QDir(m_output).filePath(QStringLiteral("first.MP3")));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    taken.close();
    const QString output = join({ QStringLiteral("first.mp3"), QStringLiteral("second.mp3") }, QStringLiteral("MP3"));
    // The counter goes between the base name and the suffix, and the history entry already carries
    // the final name.
    QCOMPARE(QFileInfo(output).fileName(), QStringLiteral("first(1).MP3"));
    QFile kept(taken.fileName());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The file that was there first must keep its content.
    QCOMPARE(kept.readAll(), QByteArray("mine"));
}

HARLUNE_TEST_MAIN(TestMergerPageE2e)
#include "tst_mergerpage_e2e.moc"
