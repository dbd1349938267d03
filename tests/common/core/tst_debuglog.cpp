/*
 * Checks the log that DebugLog writes through Qt's message handler: its daily file, the limits on
 * line, file and stderr size, and the helpers stripQueries() and slice(). The handler counts for
 * the whole process, so a logging test installs it on a temporary folder, writes its messages and
 * resets it before reading the results. That keeps other output of the test run out of the files.
 */
#include "common/core/DebugLog.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

class TestDebugLog : public QObject
{
    Q_OBJECT

private slots:
    void stripQueries_data();
    void stripQueries();
    void writesDailyFile();
    void boundsEachLine_data();
    void boundsEachLine();
    void keepsFileWithinItsCap();
    void boundsStandardError_data();
    void boundsStandardError();
    void slice_data();
    void slice();
};

namespace {

QString todaysFile(const QString& folder, const QString& prefix)
{
    return folder + QLatin1Char('/') + prefix + QLatin1Char('_')
        + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
}

} // namespace

void TestDebugLog::stripQueries_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // The cut runs from the question mark to the next space, so the words after the address stay.
    QTest::newRow("signed url") << QStringLiteral("GET https://h.example/mp/collect?measurement_id=G&api_secret=s done")
                                << QStringLiteral("GET https://h.example/mp/collect done");
    QTest::newRow("fragment") << QStringLiteral("open http://x/y#token") << QStringLiteral("open http://x/y");
    // A question mark outside an address is ordinary text.
    QTest::newRow("plain text kept") << QStringLiteral("what? nothing") << QStringLiteral("what? nothing");
    QTest::newRow("two urls") << QStringLiteral("a http://a/b?c=1 b http://d/e?f=2")
                              << QStringLiteral("a http://a/b b http://d/e");
}

void TestDebugLog::stripQueries()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(DebugLog::stripQueries(in), out);
}

void TestDebugLog::writesDailyFile()
{
    QTemporaryDir dir;
    // The logs folder does not exist yet, so the log has to create it.
    DebugLog::install(dir.path() + QStringLiteral("/logs"), QStringLiteral("Test"));
    qDebug() << "first line";
    qWarning("second %d", 2);
    qInstallMessageHandler(nullptr);

    QFile file(dir.path() + QStringLiteral("/logs/Test_") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
               + QStringLiteral(".log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Without trimmed() the newline at the end would give an empty third line.
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    // The letter before the message names its level: D for debug and W for warning.
    QVERIFY(lines[0].endsWith(" D first line"));
    QVERIFY(lines[1].endsWith(" W second 2"));
}

HARLUNE_TEST_GUILESS_MAIN(TestDebugLog)
void TestDebugLog::boundsEachLine_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << QStringLiteral("a short line") << false;
    // Exactly the limit is still allowed, so this line must come through whole.
    QTest::newRow("at the limit") << QString(DebugLog::kMaxLineBytes, QLatin1Char('x')) << false;
    QTest::newRow("huge") << QString(50 * 1024 * 1024, QLatin1Char('x')) << true;
    // Three bytes a character: the cut must not split one.
    QTest::newRow("huge, multi-byte") << QString(DebugLog::kMaxLineBytes, QChar(0x20AC)) << true;
}

void TestDebugLog::boundsEachLine()
{
    QFETCH(QString, message);
    QFETCH(bool, cut);
    QTemporaryDir dir;
    DebugLog::install(dir.path(), QStringLiteral("Lines"));
    // Without noquote() QDebug would put quotes around the text, and it would no longer equal the
    // message.
    qDebug().noquote() << message;
    qInstallMessageHandler(nullptr);

    // The last byte is the newline and not part of the text.
    const QByteArray line = TestFiles::readFile(todaysFile(dir.path(), QStringLiteral("Lines"))).chopped(1);
    // "yyyy-MM-dd hh:mm:ss.zzz D " before the message.
    const QByteArray text = line.mid(26);
    // The limit holds for the whole text, including the note that tells of a cut.
    QVERIFY2(text.size() <= DebugLog::kMaxLineBytes, QByteArray::number(text.size()));
    // Half a character at the cut would decode to a replacement character and come back as other
    // bytes.
    QCOMPARE(QString::fromUtf8(text).toUtf8(), text);
    if (cut) {
        QVERIFY(text.endsWith(" bytes in all]"));
        // What stands before the note must be the unchanged beginning of the message.
        QVERIFY(message.startsWith(QString::fromUtf8(text.left(text.lastIndexOf(" [cut, ")))));
    } else {
        QCOMPARE(QString::fromUtf8(text), message);
    }
}

void TestDebugLog::keepsFileWithinItsCap()
{
    QTemporaryDir dir;
    constexpr qint64 cap = 4096;
    DebugLog::install(dir.path(), QStringLiteral("Capped"), cap);
    // A line takes 26 bytes of prefix, 90 of text and a newline, 117 in all. The cap thus holds 35
    // lines, or 4095 bytes, and 500 lines fill the file many times over.
    for (int i = 0; i < 500; ++i)
        qDebug("line %04d %s", i, QByteArray(80, 'y').constData());
    qInstallMessageHandler(nullptr);

    const QString path = todaysFile(dir.path(), QStringLiteral("Capped"));
    const QByteArray current = TestFiles::readFile(path);
    const QByteArray kept = TestFiles::readFile(path + QStringLiteral(".1"));
    QVERIFY2(current.size() <= cap, QByteArray::number(current.size()));
    // The lower bound shows that the file was set aside when it was nearly full and not much
    // earlier.
    QVERIFY2(kept.size() <= cap && kept.size() > cap / 2, QByteArray::number(kept.size()));
    QVERIFY(current.contains("line 0499"));
    // The kept file holds the lines just before the current one's first.
    const QByteArray first = current.left(current.indexOf('\n'));
    // The four digits after "line " give the number. The line before it must end the kept file's
    // share, so no line is lost at the change.
    const int number = first.mid(first.indexOf("line ") + 5, 4).toInt();
    QVERIFY(kept.contains("line " + QByteArray::number(number - 1).rightJustified(4, '0')));
    // Only the current file and one kept file remain; anything older is gone.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// A flood of messages reaches stderr, which a desktop session keeps where no cap applies, only up
// to a file's cap; one line then names where the rest goes, and the file still gets every line.
void TestDebugLog::boundsStandardError_data()
{
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<QByteArray>("note");
    QTest::newRow("with a log file") << true << QByteArray("further messages today go only to ");
    QTest::newRow("stderr only") << false << QByteArray("further messages today are not written");
}

void TestDebugLog::boundsStandardError()
{
    QFETCH(bool, withFolder);
    QFETCH(QByteArray, note);
    QTemporaryDir dir;
    const QString errors = dir.filePath(QStringLiteral("stderr"));
    const QString folder = dir.filePath(QStringLiteral("logs"));
    constexpr qint64 cap = 4096;
    // Text still in the buffer belongs to the real stderr and has to leave before the descriptor
    // is exchanged.
    std::fflush(stderr);
    // Keeps the real stderr, so that it can be put back after the flood.
    const int saved = ::dup(STDERR_FILENO);
    const int sink = ::open(QFile::encodeName(errors).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(saved >= 0 && sink >= 0);
    ::dup2(sink, STDERR_FILENO);
    ::close(sink);
    // An empty folder name means logging without a file.
    DebugLog::install(withFolder ? folder : QString(), QStringLiteral("Flood"), cap);
    for (int i = 0; i < 500; ++i)
        qDebug("line %04d %s", i, QByteArray(80, 'y').constData());
    qInstallMessageHandler(nullptr);
    // Flushed while the descriptor still leads to the test's file, or the rest would land on the
    // real stderr.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);

    const QByteArray written = TestFiles::readFile(errors);
    const QList<QByteArray> lines = written.trimmed().split('\n');
    // The 200 bytes leave room for the closing note, which may contain the path of the log file.
    QVERIFY2(written.size() <= cap + 200, QByteArray::number(written.size()));
    QVERIFY(lines.first().endsWith(" D line 0000 " + QByteArray(80, 'y')));
    QVERIFY2(lines.last().contains(note), lines.last());
    // Hundreds of messages come after the cap is reached, yet the note must appear once.
    QCOMPARE(written.count(note), 1);
    if (withFolder) {
        QVERIFY(lines.last().endsWith(QFile::encodeName(todaysFile(folder, QStringLiteral("Flood")))));
        QVERIFY(TestFiles::readFile(todaysFile(folder, QStringLiteral("Flood"))).contains("line 0499"));
    }
}

void TestDebugLog::slice_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("out");
    QTest::newRow("short kept") << QStringLiteral("abc") << 5 << QStringLiteral("abc");
    QTest::newRow("exact kept") << QStringLiteral("abcde") << 5 << QStringLiteral("abcde");
    QTest::newRow("long cut") << QStringLiteral("abcdefgh") << 5
                              << QStringLiteral("abcde... [8 characters in all]");
    // The emoji is a surrogate pair, so the text has 4 + 2 + 3 = 9 UTF-16 units. A cut after 5
    // would split the pair, so it is made after 4.
    QTest::newRow("no half surrogate")
        << (QStringLiteral("abcd") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("xyz")) << 5
        << QStringLiteral("abcd... [9 characters in all]");
}

void TestDebugLog::slice()
{
    QFETCH(QString, text);
    QFETCH(int, maxChars);
    QFETCH(QString, out);
    QCOMPARE(DebugLog::slice(text, maxChars), out);
}

#include "tst_debuglog.moc"
