/*
 * Checks the list of recently used output formats in memory and as the exact bytes of its saved
 * file. Tests change the store through add(), record() or removeAt() and compare list(); where the
 * file matters, they also read it or call load() again. Each test after the first calls reset()
 * before using the shared store, so it starts from a known list. Two rules shape the expected
 * values: the newest entry comes first, and an entry equal to a stored one replaces it at the
 * front.
 */
#include "converter/tools/format/OutputFormatRecently.h"
#include "tests/converter/tools/format/FormatTestSupport.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

using FormatTestSupport::audio;
using FormatTestSupport::video;

// The folder is created first because QFile does not make missing directories. The file closes
// when the function returns, so the store can then read the complete content.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Written by an earlier run: one audio and one video entry in the original layout.
const QByteArray EarlierRun = "[HistoryList]\n"
                              "1\\description=High Quality\n"
                              "1\\mediaType=0\n"
                              "1\\quality=1\n"
                              "1\\suffix=MP3\n"
                              "2\\description=HD 720P\n"
                              "2\\mediaType=1\n"
                              "2\\suffix=MKV\n"
                              "2\\videoHeight=720\n"
                              "2\\videoWidth=1280\n"
                              "size=2\n";

} // namespace

// The recent-format store and its ini file. The store is one per process and remembers whether it
// has read the file, so the first test must be the first to touch it.
class TestOutputFormatRecently : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them if it fails. It calls only the
    // static filePath(), so the store itself is still untouched when
    // firstRecordKeepsStoredEntries() runs.
    void initTestCase();
    void firstRecordKeepsStoredEntries();
    void fileAfterAddReloadAndDelete();
    void repeatMovesToFront_data();
    void repeatMovesToFront();
    void listIsCapped();
    void removeAtOutsideChangesNothing_data();
    void removeAtOutsideChangesNothing();
    void saveSignalsWithContentsReadable();
    void otherMediaTypesKeepTypeAndSuffix();

private:
    void reset(const QList<AVOutputFormat>& formats);
    QString m_path;
};

void TestOutputFormatRecently::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    m_path
        = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Harlune/data/output_format_recently.ini");
    QCOMPARE(OutputFormatRecently::filePath(), m_path);
}

// Gives the store exactly these entries, first element at the front. This relies on load()
// replacing the list in memory, which leaves it empty once the file is gone.
void TestOutputFormatRecently::reset(const QList<AVOutputFormat>& formats)
{
    QFile::remove(m_path);
    OutputFormatRecently* store = OutputFormatRecently::instance();
    store->load();
    // Each add() puts its entry at the front, so the list is walked backwards: { mp3, hd, mkv } is
    // added as mkv, hd, mp3.
    for (auto it = formats.crbegin(); it != formats.crend(); ++it)
        store->add(*it);
}

// Nothing calls load() before record() here, so the test passes only if the store reads the file
// by itself before adding. Otherwise the two stored entries would be missing from the list. They
// are expected behind the new WAV entry, in their file order.
void TestOutputFormatRecently::firstRecordKeepsStoredEntries()
{
    writeFile(m_path, EarlierRun);
    OutputFormatRecently::instance()->record(
        audio(QStringLiteral("WAV"), 0, QStringLiteral("Same as source")));

    const QList<AVOutputFormat> list = OutputFormatRecently::instance()->list();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).suffix, QStringLiteral("WAV"));
    QCOMPARE(list.at(1), audio(QStringLiteral("MP3"), 1, QStringLiteral("High Quality")));
    QCOMPARE(list.at(2), video(QStringLiteral("MKV"), VideoFormat(1280, 720, QStringLiteral("HD 720P"))));
}

void TestOutputFormatRecently::fileAfterAddReloadAndDelete()
{
    reset({});
    OutputFormatRecently* store = OutputFormatRecently::instance();
    const AVOutputFormat mp3 = audio(QStringLiteral("MP3"), 2, QStringLiteral("Medium Quality"));
    const AVOutputFormat site = video(
        QStringLiteral("MP4"), VideoFormat(720, 1280, QStringLiteral("HD 720P"), QStringLiteral("TikTok")));
    // The type of the fourth argument selects the field: a string fills group, true sets custom
    // and 1 sets kind, as the saved keys below show.
    const AVOutputFormat user
        = video(QStringLiteral("MKV"), VideoFormat(1000, 500, QStringLiteral("1000*500"), true));
    const AVOutputFormat device
        = video(QStringLiteral("MP4"), VideoFormat(1080, 2400, QStringLiteral("Galaxy S20 FE"), 1));
    for (const AVOutputFormat& format : { mp3, site, user, device })
        store->record(format);

    // Entries are numbered from 1, newest first, so device, recorded last, is 1 and mp3 is 4. The
    // keys kind, custom and group appear only for the entry that set them, and the audio entry has
    // quality in place of width and height.
    const QByteArray added = "[HistoryList]\n"
                             "1\\description=Galaxy S20 FE\n"
                             "1\\kind=1\n"
                             "1\\mediaType=1\n"
                             "1\\suffix=MP4\n"
                             "1\\videoHeight=2400\n"
                             "1\\videoWidth=1080\n"
                             "2\\custom=true\n"
                             "2\\description=1000*500\n"
                             "2\\mediaType=1\n"
                             "2\\suffix=MKV\n"
                             "2\\videoHeight=500\n"
                             "2\\videoWidth=1000\n"
                             "3\\description=HD 720P\n"
                             "3\\group=TikTok\n"
                             "3\\mediaType=1\n"
                             "3\\suffix=MP4\n"
                             "3\\videoHeight=1280\n"
                             "3\\videoWidth=720\n"
                             "4\\description=Medium Quality\n"
                             "4\\mediaType=0\n"
                             "4\\quality=2\n"
                             "4\\suffix=MP3\n"
                             "size=4\n";
    QCOMPARE(TestFiles::readFile(m_path), added);

    // Reloaded entries still equal the presets they came from, so using one again adds nothing.
    store->load();
    const QList<AVOutputFormat> reloaded = store->list();
    QCOMPARE(reloaded, QList<AVOutputFormat>({ device, user, site, mp3 }));
    // This needs its own check because comparing two formats ignores kind, as the "differs in
    // kind" row further down shows.
    QCOMPARE(reloaded.at(0).video.kind, 1);
    store->record(site);
    QCOMPARE(store->list(), QList<AVOutputFormat>({ site, device, user, mp3 }));

    // The list is now site, device, user, mp3, so index 1 is device. The entries left are
    // renumbered 1 to 3, and no key of a fourth may stay in the file.
    store->removeAt(1);
    store->save();
    const QByteArray deleted = "[HistoryList]\n"
                               "1\\description=HD 720P\n"
                               "1\\group=TikTok\n"
                               "1\\mediaType=1\n"
                               "1\\suffix=MP4\n"
                               "1\\videoHeight=1280\n"
                               "1\\videoWidth=720\n"
                               "2\\custom=true\n"
                               "2\\description=1000*500\n"
                               "2\\mediaType=1\n"
                               "2\\suffix=MKV\n"
                               "2\\videoHeight=500\n"
                               "2\\videoWidth=1000\n"
                               "3\\description=Medium Quality\n"
                               "3\\mediaType=0\n"
                               "3\\quality=2\n"
                               "3\\suffix=MP3\n"
                               "size=3\n";
    QCOMPARE(TestFiles::readFile(m_path), deleted);

    // The remaining entries move down after each removal, so index 0 is used three times. An empty
    // list still writes its section with size=0.
    store->removeAt(0);
    store->removeAt(0);
    store->removeAt(0);
    store->save();
    QCOMPARE(TestFiles::readFile(m_path), QByteArray("[HistoryList]\nsize=0\n"));
    store->load();
    QVERIFY(store->list().isEmpty());
}

// Each row must count as the same entry as the plain MP4 preset, so noAudio, kind and the codec
// settings may not take part in the comparison of formats.
void TestOutputFormatRecently::repeatMovesToFront_data()
{
    QTest::addColumn<AVOutputFormat>("repeat");

    const AVOutputFormat hd = video(QStringLiteral("MP4"), VideoFormat(1280, 720, QStringLiteral("HD 720P")));
    QTest::newRow("same format") << hd;
    AVOutputFormat silent = hd;
    silent.noAudio = true;
    QTest::newRow("differs in noAudio") << silent;
    AVOutputFormat device = hd;
    device.video.kind = 1;
    QTest::newRow("differs in kind") << device;
    AVOutputFormat codec = hd;
    codec.audio.useCodecSettings = true;
    codec.audio.codec = QStringLiteral("aac");
    QTest::newRow("differs in codec settings") << codec;
}

void TestOutputFormatRecently::repeatMovesToFront()
{
    QFETCH(AVOutputFormat, repeat);
    const AVOutputFormat mp3 = audio(QStringLiteral("MP3"), 1, QStringLiteral("High Quality"));
    const AVOutputFormat hd = video(QStringLiteral("MP4"), VideoFormat(1280, 720, QStringLiteral("HD 720P")));
    const AVOutputFormat mkv = video(QStringLiteral("MKV"), VideoFormat());
    reset({ mp3, hd, mkv });

    OutputFormatRecently::instance()->add(repeat);
    const QList<AVOutputFormat> list = OutputFormatRecently::instance()->list();
    QCOMPARE(list, QList<AVOutputFormat>({ hd, mp3, mkv }));
    // The list comparison cannot tell the old entry from the new one, since it ignores noAudio.
    // This shows that the front entry is the one just added, not the stored one moved up.
    QCOMPARE(list.at(0).noAudio, repeat.noAudio);
}

// Adds five entries more than the limit, each with its own width and name so that none counts as a
// repeat. Widths start at 200, so the five oldest, 200 to 204, drop out and the last one left is
// 200 + (MaxEntries + 5) - MaxEntries = 205.
void TestOutputFormatRecently::listIsCapped()
{
    reset({});
    OutputFormatRecently* store = OutputFormatRecently::instance();
    const int count = OutputFormatRecently::MaxEntries + 5;
    for (int i = 0; i < count; ++i)
        store->add(video(
            QStringLiteral("MP4"), VideoFormat(200 + i, 200, QStringLiteral("%1*200").arg(200 + i), true)));
    const QList<AVOutputFormat> list = store->list();
    QCOMPARE(list.size(), int(OutputFormatRecently::MaxEntries));
    QCOMPARE(list.first().video.width, 200 + count - 1);
    QCOMPARE(list.last().video.width, 200 + count - OutputFormatRecently::MaxEntries);
}

// The test list holds two entries, so 2 is the first index past the end.
void TestOutputFormatRecently::removeAtOutsideChangesNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("count") << 2;
    QTest::newRow("beyond") << 7;
}

void TestOutputFormatRecently::removeAtOutsideChangesNothing()
{
    QFETCH(int, index);
    const QList<AVOutputFormat> formats { audio(QStringLiteral("MP3"), 1, QStringLiteral("High Quality")),
        video(QStringLiteral("MKV"), VideoFormat()) };
    reset(formats);
    OutputFormatRecently::instance()->removeAt(index);
    QCOMPARE(OutputFormatRecently::instance()->list(), formats);
}

// The lambda reads the file while dataChanged is being emitted, so seen contains the new entry
// only if the store finishes writing before it signals.
void TestOutputFormatRecently::saveSignalsWithContentsReadable()
{
    reset({});
    OutputFormatRecently* store = OutputFormatRecently::instance();
    QByteArray seen;
    // The store outlives this test, so the connection is tied to context and ends with it. As
    // context is declared after seen, it is destroyed first and the lambda never uses a dead
    // reference.
    QObject context;
    connect(store, &OutputFormatRecently::dataChanged, &context, [&] { seen = TestFiles::readFile(m_path); });
    QSignalSpy spy(store, &OutputFormatRecently::dataChanged);

    store->record(audio(QStringLiteral("AAC"), 3, QStringLiteral("Low Quality")));
    QCOMPARE(spy.count(), 1);
    QVERIFY(seen.contains("1\\suffix=AAC"));

    // Saving an unchanged list still rewrites and signals.
    store->record(audio(QStringLiteral("AAC"), 3, QStringLiteral("Low Quality")));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(store->list().size(), 1);
}

// For media type 3 only the type and suffix are saved. The quality 2 and the description given
// here are dropped, so quality reads back as 0.
void TestOutputFormatRecently::otherMediaTypesKeepTypeAndSuffix()
{
    AVOutputFormat other = audio(QStringLiteral("GIF"), 2, QStringLiteral("ignored"));
    other.mediaType = 3;
    reset({});
    OutputFormatRecently::instance()->record(other);
    QCOMPARE(TestFiles::readFile(m_path), QByteArray("[HistoryList]\n1\\mediaType=3\n1\\suffix=GIF\nsize=1\n"));
    OutputFormatRecently::instance()->load();
    const AVOutputFormat back = OutputFormatRecently::instance()->list().value(0);
    QCOMPARE(back.mediaType, 3);
    QCOMPARE(back.suffix, QStringLiteral("GIF"));
    QCOMPARE(back.audio.quality, 0);
}

HARLUNE_TEST_GUILESS_MAIN(TestOutputFormatRecently)
#include "tst_outputformatrecently.moc"
