#include "downloader/app/services/CoverArt.h"
#include "downloader/storage/StoragePath.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QApplication>
#include <QtTest>

namespace {

// A file that cannot be opened reads as empty, which lets the "missing" row compare its contents
// with an empty array like any other row.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A missing step in the chain yields an empty object, so an absent tag comes back as an empty
// string and not as an error.
QString tag(const QJsonObject& probe, const char* key)
{
    return probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("tags")).toObject().value(QLatin1String(key)).toString();
}

// A picture embedded in an mp3 is listed as a video stream, so this counts covers. Each comparison
// adds 0 or 1.
int videoStreams(const QJsonObject& probe)
{
    int count = 0;
    for (const QJsonValue& stream : probe.value(QStringLiteral("streams")).toArray())
        count += stream.toObject().value(QStringLiteral("codec_type")).toString() == QLatin1String("video");
    return count;
}

} // namespace

class TestCoverArt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")); }
    void titleOnlyWithoutCover();
    void coverFromTheSnapshotFolder();
    void coverFetchedFromTheWeb();
    void failuresLeaveTheFileAlone_data();
    void failuresLeaveTheFileAlone();
    void copies();
    void pathsReachFfmpegBare();

private:
    QTemporaryDir m_dir;
};

void TestCoverArt::titleOnlyWithoutCover()
{
    const QString song = TestMedia::makeSong(m_dir.filePath(QStringLiteral("plain.mp3")));
    QCOMPARE(embedCoverArt(song, QString(), QStringLiteral("Blue Morning"), QString(), QString(), QString()), 0);
    const QJsonObject probe = TestMedia::probe(song);
    QCOMPARE(tag(probe, "title"), QStringLiteral("Blue Morning"));
    // An empty artist argument leaves the file without an artist.
    QCOMPARE(tag(probe, "artist"), QString());
    QCOMPARE(videoStreams(probe), 0);
}

void TestCoverArt::coverFromTheSnapshotFolder()
{
    const QString song = TestMedia::makeSong(m_dir.filePath(QStringLiteral("covered.mp3")));
    // An address nothing answers: the picture already in the snapshot folder must be used.
    const QString url = QStringLiteral("http://127.0.0.1:9/cover.png");
    // The picture has to lie exactly where embedCoverArt looks for this address, so the path comes
    // from the same StoragePath call and not from a name made up here.
    const QString snapshot = StoragePath::getSnapshotPath(url);
    QImage picture(600, 600, QImage::Format_RGB32);
    // A new QImage of a given size has undefined pixels until it is filled.
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(snapshot, "PNG"));

    QCOMPARE(embedCoverArt(song, url, QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("Al"), QStringLiteral("3")), 0);
    // The reduced copy lies beside the snapshot, with .jpg added to the full name and not put in
    // place of its ending. The 600 x 600 picture comes out at 150 x 150.
    const QImage jpeg(snapshot + QStringLiteral(".jpg"));
    QCOMPARE(jpeg.size(), QSize(150, 150));
    const QJsonObject probe = TestMedia::probe(song);
    QCOMPARE(videoStreams(probe), 1);
    QCOMPARE(tag(probe, "title"), QStringLiteral("T"));
    QCOMPARE(tag(probe, "artist"), QStringLiteral("A"));
    QCOMPARE(tag(probe, "album"), QStringLiteral("Al"));
    QCOMPARE(tag(probe, "track"), QStringLiteral("3"));
}

void TestCoverArt::coverFetchedFromTheWeb()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer must be open for writing before the image is saved into it; the PNG bytes then
    // land in png.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    server.route("GET", "/art/cover.png", {200, png, {{"Content-Type", "image/png"}}, 0});

    const QString song = TestMedia::makeSong(m_dir.filePath(QStringLiteral("fetched.mp3")));
    const QString url = server.baseUrl().toString() + QStringLiteral("/art/cover.png");
    QCOMPARE(embedCoverArt(song, url, QStringLiteral("T"), QString(), QString(), QString()), 0);
    // One request shows that the picture came from the server and was fetched only once.
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(videoStreams(TestMedia::probe(song)), 1);
}

void TestCoverArt::failuresLeaveTheFileAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("not audio") << QByteArray("this is no mp3 at all") << true;
    QTest::newRow("missing") << QByteArray() << false;
}

void TestCoverArt::failuresLeaveTheFileAlone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    // The row name goes into the file name, giving "bad-not audio.mp3" and "bad-missing.mp3", so
    // that one row never finds the file of the other.
    const QString path = m_dir.filePath(QStringLiteral("bad-%1.mp3").arg(QTest::currentDataTag()));
    if (exists) {
        // The inner block closes the file before embedCoverArt opens it, so the bytes are on disk
        // by then.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QCOMPARE(embedCoverArt(path, QString(), QStringLiteral("T"), QString(), QString(), QString()), -1);
    // A missing song must stay missing: the failed call may not create it.
    QCOMPARE(QFile::exists(path), exists);
    QCOMPARE(contents(path), bytes);
    // No half-written file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden), QStringList());
}

void TestCoverArt::copies()
{
    const QString source = m_dir.filePath(QStringLiteral("helper.bin"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("new");
    file.close();

    // Neither deep nor er exists yet, so this also checks that the copy creates missing parent
    // folders.
    const QString target = m_dir.filePath(QStringLiteral("deep/er/helper.bin"));
    QVERIFY(copyFileTo(source, target, false));
    QCOMPARE(contents(target), QByteArray("new"));

    QFile old(target);
    // Opening for writing empties the file, so the target holds just "old" and differs from the
    // source.
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // Without permission to overwrite, an existing target counts as success and keeps its
    // contents. A true result therefore does not mean that the target equals the source.
    QVERIFY(copyFileTo(source, target, false));
    QCOMPARE(contents(target), QByteArray("old"));
    QVERIFY(copyFileTo(source, target, true));
    QCOMPARE(contents(target), QByteArray("new"));

    // A folder is refused as a source, and so is a missing file, even with overwriting allowed.
    QVERIFY(!copyFileTo(m_dir.path(), m_dir.filePath(QStringLiteral("folder-copy")), true));
    QVERIFY(!copyFileTo(m_dir.filePath(QStringLiteral("none")), target, true));
}

// Absolute paths cannot be read as a protocol: they go to ffmpeg as they are, with no "file:"
// in front.
void TestCoverArt::pathsReachFfmpegBare()
{
    const QString song = TestMedia::makeSong(m_dir.filePath(QStringLiteral("bare.mp3")));
    const QByteArray before = contents(song);
    QTemporaryDir tools;
    FakeTool ffmpeg(tools.path(), QStringLiteral("ffmpeg"));
    QVERIFY(ffmpeg.install());
    ffmpeg.script(0);
    const QByteArray path = qgetenv("PATH");
    // The folder of the fake goes in front, since PATH is searched from left to right.
    qputenv("PATH", QFile::encodeName(tools.path()) + ':' + path);
    // The lookup may still settle on another ffmpeg, and a real one would succeed and change the
    // song. The embedding therefore runs only when the fake was found; the 0 used otherwise is
    // never compared, because the test skips first.
    const bool fakeFound = ToolLocator::ffmpeg().startsWith(tools.path());
    // The fake writes nothing, so nothing replaces the song.
    const int result = fakeFound ? embedCoverArt(song, QString(), QStringLiteral("Bare"), QString(), QString(), QString()) : 0;
    // PATH belongs to the whole process, and QSKIP and a failed QCOMPARE return at once. It is
    // restored before either can run, which is why the result was kept in a variable.
    qputenv("PATH", path);
    if (!fakeFound)
        QSKIP("an ffmpeg beside the test comes before PATH");
    QCOMPARE(result, -1);
    QCOMPARE(contents(song), before);
    const QList<QStringList> calls = ffmpeg.calls();
    // This check also guards calls.first(), which needs a list that is not empty.
    QCOMPARE(calls.size(), 1);
    const QStringList args = calls.first();
    // The input comes first, as -i and the absolute path of the song; the last argument is checked
    // below to be absolute too.
    QCOMPARE(args.mid(0, 2), (QStringList{QStringLiteral("-i"), QFileInfo(song).absoluteFilePath()}));
    QVERIFY2(QFileInfo(args.last()).isAbsolute(), qPrintable(args.last()));
    for (const QString& argument : args)
        QVERIFY2(!argument.startsWith(QLatin1String("file:")), qPrintable(argument));
}

HARLUNE_TEST_MAIN(TestCoverArt)
#include "tst_coverart.moc"
