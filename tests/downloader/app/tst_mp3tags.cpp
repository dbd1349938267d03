/*
 * Builds small MP3 files in memory, byte by byte, and checks which title Mp3Tags::title() reads
 * back from disk. The helpers encode sizes, text and whole ID3v2 or ID3v1 tags; title_data() joins
 * them with filler audio into rows, and title() writes the row to a temporary file and compares
 * the result. An empty expected text means that no title is found.
 */
#include "downloader/app/Mp3Tags.h"
#include "tests/fakes/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Spreads the low 28 bits over four bytes of seven bits, highest first, so the top bit of a byte
// stays clear: 200 becomes 00 00 01 48 in hex.
QByteArray syncsafe(quint32 n)
{
    QByteArray out;
    for (int shift : { 21, 14, 7, 0 })
        out.append(char((n >> shift) & 0x7f));
    return out;
}

QByteArray bigEndian(quint32 n, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((n >> (8 * i)) & 0xff));
    return out;
}

// An ID3v2 tag of the version with the frames given as (id, body); v2.4 sizes are syncsafe.
QByteArray id3v2(int version, const QList<QPair<QByteArray, QByteArray>>& frames)
{
    QByteArray body;
    for (const auto& frame : frames) {
        body += frame.first;
        if (version == 2) {
            body += bigEndian(quint32(frame.second.size()), 3);
        } else {
            body += version >= 4 ? syncsafe(quint32(frame.second.size()))
                                 : bigEndian(quint32(frame.second.size()), 4);
            body += QByteArray(2, '\0');
        }
        body += frame.second;
    }
    body += QByteArray(64, '\0'); // padding
    // The size field leaves out the ten-byte header itself and is syncsafe for each version,
    // unlike the frame sizes above.
    return QByteArray("ID3") + char(version) + char(0) + char(0) + syncsafe(quint32(body.size())) + body;
}

QByteArray utf16le(const QString& text)
{
    // Encoding byte 1, then the byte order mark which tells the reader that the low byte comes
    // first.
    QByteArray out("\x01\xff\xfe", 3);
    for (const QChar c : text) {
        out.append(char(c.unicode() & 0xff));
        out.append(char(c.unicode() >> 8));
    }
    return out + QByteArray(2, '\0');
}

QByteArray id3v1(const QByteArray& title)
{
    // 3 + 30 + 95 bytes make the fixed length of 128. A title over 30 bytes would not be cut here
    // and would break that length.
    QByteArray tag = "TAG" + title.leftJustified(30, '\0') + QByteArray(128 - 33, '\0');
    return tag;
}

// A few bytes standing for MPEG frames.
const QByteArray kAudio(400, char(0xff));

} // namespace

class TestMp3Tags : public QObject
{
    Q_OBJECT

private slots:
    void title_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        const QString lena = QStringLiteral("Lena Song");
        QTest::newRow("v2.4, UTF-8") << id3v2(
                                            4, { { "TIT2", "\x03" + QStringLiteral("Léna Sông").toUtf8() } })
                + kAudio << QStringLiteral("Léna Sông");
        QTest::newRow("v2.3, UTF-16 after another frame")
            << id3v2(3, { { "TPE1", QByteArray("\x00Artist", 7) }, { "TIT2", utf16le(lena) } }) + kAudio
            << lena;
        QTest::newRow("v2.3, Latin-1 with its end mark")
            << id3v2(3, { { "TIT2", QByteArray("\x00Lena Song\x00", 11) } }) + kAudio << lena;
        QTest::newRow("v2.2") << id3v2(2, { { "TT2", QByteArray("\x00Lena Song", 10) } }) + kAudio << lena;
        QTest::newRow("v2 without a title, v1 with one")
            << id3v2(3, { { "TPE1", QByteArray("\x00Artist", 7) } }) + kAudio + id3v1("Old Title")
            << QStringLiteral("Old Title");
        QTest::newRow("v1 only") << kAudio + id3v1("Lena Song") << lena;
        QTest::newRow("no tag") << kAudio << QString();
        // Offset 14 is the size field of the first frame, after the ten-byte header and the
        // four-byte id. The 9999 bytes it then claims are more than the whole file holds.
        QTest::newRow("frame larger than the tag")
            << id3v2(3, { { "TIT2", QByteArray("\x00Lena", 5) } }).replace(14, 4, bigEndian(9999, 4)) + kAudio
            << QString();
    }
    void title()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.mp3"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the buffered bytes, so that title() finds the complete file when it
        // opens the path itself.
        file.close();
        QCOMPARE(Mp3Tags::title(path), expected);
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestMp3Tags)
#include "tst_mp3tags.moc"
