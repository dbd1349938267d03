/*
 * Feeds a byte stream to the message buffer in chunks and checks that whole JSON objects come out
 * with their bytes unchanged. Messages are taken after each chunk, as a reader would do after each
 * read, and collected in one list, so a row does not say which chunk completes a message. The
 * first tests cut the stream in awkward places; the last sets a size limit of 64 bytes and checks
 * that the buffer recovers after an object that is too long.
 */
#include "platform/system/JsonMessageBuffer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QtTest>

class TestJsonMessageBuffer : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void byteByByte();
    void overlongMessageIsDroppedAndTheNextTaken_data();
    void overlongMessageIsDroppedAndTheNextTaken();
};

namespace {

// The indented form has line breaks inside the object and one after it, so a line end cannot mark
// the end of a message.
QByteArray indented(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// The line end after the last brace is not part of the message the buffer returns.
QByteArray withoutLineEnd(QByteArray bytes)
{
    return bytes.trimmed();
}

} // namespace

void TestJsonMessageBuffer::split_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QByteArrayList>("expected");
    // Whether an unfinished object is still held after the last chunk.
    QTest::addColumn<bool>("leftover");

    const QByteArray show = indented({ { QStringLiteral("type"), QStringLiteral("show") } });
    const QByteArray file = indented({ { QStringLiteral("type"), QStringLiteral("video_trimmer") },
        { QStringLiteral("filePath"), QStringLiteral("/home/me/My {best} \"clip\".mp4") } });
    // The brace inside the string must not count. If it did, the depth would go 3, 2, 1, 0 and the
    // object would end before "d".
    const QByteArray nested = R"({"a":{"b":{"c":"}"}},"d":[{"e":1}]})";

    QTest::newRow("one message") << QByteArrayList { show } << QByteArrayList { withoutLineEnd(show) }
                                 << false;
    QTest::newRow("two in one read") << QByteArrayList { show + file }
                                     << QByteArrayList { withoutLineEnd(show), withoutLineEnd(file) }
                                     << false;
    QTest::newRow("compact back to back")
        << QByteArrayList { R"({"type":"show"}{"type":"close"})" }
        << QByteArrayList { R"({"type":"show"})", R"({"type":"close"})" } << false;
    // The first chunk ends with "{be" inside a string. The buffer must remember between chunks
    // that it is in a string, or the later brace would close an object.
    QTest::newRow("cut inside a string")
        << QByteArrayList { file.left(file.indexOf("{best") + 3), file.mid(file.indexOf("{best") + 3) }
        << QByteArrayList { withoutLineEnd(file) } << false;
    // The first chunk ends with the backslash and the second begins with the quote it escapes.
    // Forgetting the escape would end the string there.
    QTest::newRow("cut after an escape")
        << QByteArrayList { file.left(file.indexOf("\\\"") + 1), file.mid(file.indexOf("\\\"") + 1) }
        << QByteArrayList { withoutLineEnd(file) } << false;
    QTest::newRow("nested with braces in strings")
        << QByteArrayList { nested } << QByteArrayList { nested } << false;
    QTest::newRow("one and a half") << QByteArrayList { show + file.left(10) }
                                    << QByteArrayList { withoutLineEnd(show) } << true;
    // Bytes outside an object are dropped, and closing brackets there must not upset the depth.
    QTest::newRow("text between messages")
        << QByteArrayList { "garbage\n" + show + "]]\n" + file }
        << QByteArrayList { withoutLineEnd(show), withoutLineEnd(file) } << false;
    // The two bytes of one UTF-8 character arrive in different chunks, so the chunks have to be
    // joined as bytes and not decoded one by one.
    QTest::newRow("multibyte text cut")
        << QByteArrayList { QByteArray(R"({"filePath":"/m)") + "\xc3", "\xa9t\xc3\xa9.mp4\"}" }
        << QByteArrayList { QByteArray(R"({"filePath":"/m)") + "\xc3\xa9t\xc3\xa9.mp4\"}" } << false;
}

void TestJsonMessageBuffer::split()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QByteArrayList, expected);
    QFETCH(bool, leftover);

    JsonMessageBuffer buffer;
    QByteArrayList received;
    for (const QByteArray& chunk : chunks) {
        buffer.append(chunk);
        received += buffer.takeMessages();
    }
    QCOMPARE(received, expected);
    // Several rows end with a line break after the last object; it must not be left in the buffer.
    QCOMPARE(!buffer.isEmpty(), leftover);
}

void TestJsonMessageBuffer::byteByByte()
{
    // In the second object an escaped backslash is followed by an escaped quote, so the string
    // goes on and its braces are plain text.
    const QByteArray stream = R"({"type":"lan","value":"de"}
{"type":"x","s":"a\\\"}{b"})";
    JsonMessageBuffer buffer;
    QByteArrayList received;
    for (const char c : stream) {
        // One byte at a time tries every possible cut in the stream.
        buffer.append(QByteArray(1, c));
        received += buffer.takeMessages();
    }
    QCOMPARE(
        received, (QByteArrayList { R"({"type":"lan","value":"de"})", R"({"type":"x","s":"a\\\"}{b"})" }));
    QVERIFY(buffer.isEmpty());
}

void TestJsonMessageBuffer::overlongMessageIsDroppedAndTheNextTaken_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::addColumn<bool>("overflowed");

    // With a limit of 64 bytes.
    const QByteArray show = R"({"type":"show"})";
    const QByteArray close = R"({"type":"close"})";
    // 121 bytes and no closing brace, so the end of this object cannot be waited for.
    const QByteArray runaway = R"({"type":"x","data":")" + QByteArray(100, 'a') + '"';
    // The frame around the data takes 8 bytes: 6 before it and 2 after. With 56 letters the object
    // is exactly 64 bytes long.
    const QByteArray exact = R"({"d":")" + QByteArray(64 - 8, 'b') + R"("})";

    QTest::newRow("runaway then show in one read")
        << QByteArrayList { runaway + show + close } << QByteArrayList { show, close } << true;
    // The reads bring the total to 30, 70 and 121 bytes, so the limit is passed in the second one
    // and the rest of the object still has to be skipped.
    QTest::newRow("runaway over several reads, then show")
        << QByteArrayList { runaway.left(30), runaway.mid(30, 40), runaway.mid(70), show }
        << QByteArrayList { show } << true;
    // The depth must start again from zero after the drop; braces from the dropped part would
    // otherwise keep the next object from being complete.
    QTest::newRow("braces in the dropped part before the cut")
        << QByteArrayList { QByteArray(R"({"data":"{{{)") + QByteArray(80, 'a') + '"', show }
        << QByteArrayList { show } << true;
    QTest::newRow("exactly the limit is taken") << QByteArrayList { exact + show }
                                                << QByteArrayList { exact, show } << false;
    // 57 letters make 65 bytes. The object is complete in the same read, but is dropped all the
    // same.
    QTest::newRow("one byte over the limit is not")
        << QByteArrayList { R"({"d":")" + QByteArray(64 - 7, 'b') + R"("})" + show } << QByteArrayList { show }
        << true;
}

void TestJsonMessageBuffer::overlongMessageIsDroppedAndTheNextTaken()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QByteArrayList, expected);
    QFETCH(bool, overflowed);

    JsonMessageBuffer buffer(64);
    QByteArrayList received;
    bool sawOverflow = false;
    for (const QByteArray& chunk : chunks) {
        buffer.append(chunk);
        received += buffer.takeMessages();
        // Collected over all chunks, because a later read without an overflow clears the report.
        sawOverflow = sawOverflow || buffer.hasOverflowed();
    }
    QCOMPARE(received, expected);
    QCOMPARE(sawOverflow, overflowed);
    // Nothing of the dropped message is kept.
    QVERIFY(buffer.isEmpty());
    // The report is about the last read only.
    buffer.append(R"({"type":"show"})");
    QCOMPARE(buffer.takeMessages().size(), 1);
    QVERIFY(!buffer.hasOverflowed());
}

HARLUNE_TEST_GUILESS_MAIN(TestJsonMessageBuffer)
#include "tst_jsonmessagebuffer.moc"
