#include "JsonMessageBuffer.h"
#include "TestEnvironment.h"

#include <QtTest>

class TestJsonMessageBuffer : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void byteByByte();
};

namespace {

QByteArray indented(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray withoutLineEnd(QByteArray bytes)
{
    return bytes.trimmed();
}

} // namespace

void TestJsonMessageBuffer::split_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::addColumn<bool>("leftover");

    const QByteArray show = indented({ { QStringLiteral("type"), QStringLiteral("show") } });
    const QByteArray file = indented({ { QStringLiteral("type"), QStringLiteral("video_trimmer") },
        { QStringLiteral("filePath"), QStringLiteral("/home/me/My {best} \"clip\".mp4") } });
    const QByteArray nested = R"({"a":{"b":{"c":"}"}},"d":[{"e":1}]})";

    QTest::newRow("one message") << QByteArrayList { show } << QByteArrayList { withoutLineEnd(show) }
                                 << false;
    QTest::newRow("two in one read") << QByteArrayList { show + file }
                                     << QByteArrayList { withoutLineEnd(show), withoutLineEnd(file) }
                                     << false;
    QTest::newRow("compact back to back")
        << QByteArrayList { R"({"type":"show"}{"type":"close"})" }
        << QByteArrayList { R"({"type":"show"})", R"({"type":"close"})" } << false;
    QTest::newRow("cut inside a string")
        << QByteArrayList { file.left(file.indexOf("{best") + 3), file.mid(file.indexOf("{best") + 3) }
        << QByteArrayList { withoutLineEnd(file) } << false;
    QTest::newRow("cut after an escape")
        << QByteArrayList { file.left(file.indexOf("\\\"") + 1), file.mid(file.indexOf("\\\"") + 1) }
        << QByteArrayList { withoutLineEnd(file) } << false;
    QTest::newRow("nested with braces in strings")
        << QByteArrayList { nested } << QByteArrayList { nested } << false;
    QTest::newRow("one and a half") << QByteArrayList { show + file.left(10) }
                                    << QByteArrayList { withoutLineEnd(show) } << true;
    QTest::newRow("text between messages")
        << QByteArrayList { "garbage\n" + show + "]]\n" + file }
        << QByteArrayList { withoutLineEnd(show), withoutLineEnd(file) } << false;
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
    QCOMPARE(!buffer.isEmpty(), leftover);
}

void TestJsonMessageBuffer::byteByByte()
{
    const QByteArray stream = R"({"type":"lan","value":"de"}
{"type":"x","s":"a\\\"}{b"})";
    JsonMessageBuffer buffer;
    QByteArrayList received;
    for (const char c : stream) {
        buffer.append(QByteArray(1, c));
        received += buffer.takeMessages();
    }
    QCOMPARE(
        received, (QByteArrayList { R"({"type":"lan","value":"de"})", R"({"type":"x","s":"a\\\"}{b"})" }));
    QVERIFY(buffer.isEmpty());
}

HARLUNE_TEST_GUILESS_MAIN(TestJsonMessageBuffer)
#include "tst_jsonmessagebuffer.moc"
