/*
 * Table-driven checks of helpers that turn JSON text into Qt objects and arrays and back. Two
 * lenient readers return an empty value for text they cannot use; two stricter parsers return 0 or
 * -1 and fill an out parameter. The rows set up by a _data function are fetched by column name in
 * the test that shares its name. The last test feeds the writer's text to both kinds of object
 * reader, so the three must agree on format and encoding.
 */
#include "common/core/JsonText.h"
#include "tests/fakes/TestEnvironment.h"

#include <QtTest>

class TestJsonText : public QObject
{
    Q_OBJECT

private slots:
    void fromString_data();
    void fromString();
    void parse_data();
    void parse();
    void parseFailureKeepsOutValue();
    void toString();
    void nonAsciiRoundTrip();
};

// Each row goes through both readers, so the array row also proves that the object reader answers
// an array with an empty object, and the object row proves the reverse.
void TestJsonText::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<QJsonArray>("array");
    QTest::newRow("empty") << QString() << QJsonObject() << QJsonArray();
    QTest::newRow("spaces") << QStringLiteral("   ") << QJsonObject() << QJsonArray();
    QTest::newRow("array of two") << QStringLiteral("[1, 2]") << QJsonObject() << QJsonArray { 1, 2 };
    QTest::newRow("object") << QStringLiteral("{\"a\": 5}") << QJsonObject { { QStringLiteral("a"), 5 } }
                            << QJsonArray();
    // One stray character after a complete object voids the whole text; the object read up to
    // there is not returned.
    QTest::newRow("trailing character") << QStringLiteral("{\"a\": 5}x") << QJsonObject() << QJsonArray();
    QTest::newRow("not json") << QStringLiteral("hello") << QJsonObject() << QJsonArray();
}

void TestJsonText::fromString()
{
    QFETCH(QString, text);
    QFETCH(QJsonObject, object);
    QFETCH(QJsonArray, array);
    QCOMPARE(jsonObjectFromString(text), object);
    QCOMPARE(jsonArrayFromString(text), array);
}

void TestJsonText::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("objectResult");
    QTest::addColumn<int>("arrayResult");
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<QJsonArray>("array");
    const QJsonObject typed { { QStringLiteral("type"), QStringLiteral("show") } };
    QTest::newRow("empty") << QString() << -1 << -1 << QJsonObject() << QJsonArray();
    QTest::newRow("object") << QStringLiteral("{\"type\":\"show\"}") << 0 << -1 << typed << QJsonArray();
    QTest::newRow("array") << QStringLiteral("[\"a\"]") << -1 << 0 << QJsonObject()
                           << QJsonArray { QStringLiteral("a") };
    // Two objects back to back are refused outright instead of yielding the first.
    QTest::newRow("two messages") << QStringLiteral("{\"type\":\"show\"}{\"type\":\"close\"}") << -1 << -1
                                  << QJsonObject() << QJsonArray();
    // Reading ends at the NUL, so the parser sees just the object before it and returns 0 in spite
    // of the garbage behind it.
    QTest::newRow("cut at NUL") << QStringLiteral("{\"type\":\"show\"}") + QChar(0)
            + QStringLiteral("garbage")
                                << 0 << -1 << typed << QJsonArray();
    // With the NUL at position 0 nothing stands before it, so the text fails as the empty one
    // does, although {} follows.
    QTest::newRow("NUL first") << QString(QChar(0)) + QStringLiteral("{}") << -1 << -1 << QJsonObject()
                               << QJsonArray();
}

void TestJsonText::parse()
{
    QFETCH(QString, text);
    QFETCH(int, objectResult);
    QFETCH(int, arrayResult);
    QFETCH(QJsonObject, object);
    QFETCH(QJsonArray, array);
    QJsonObject parsedObject;
    QJsonArray parsedArray;
    QCOMPARE(parseJsonObject(text, parsedObject), objectResult);
    QCOMPARE(parseJsonArray(text, parsedArray), arrayResult);
    QCOMPARE(parsedObject, object);
    QCOMPARE(parsedArray, array);
}

void TestJsonText::parseFailureKeepsOutValue()
{
    const QJsonObject previousObject { { QStringLiteral("kept"), true } };
    const QJsonArray previousArray { 1, 2, 3 };
    // Both out values start filled: a parser that cleared its out parameter before failing would
    // go unnoticed with empty ones. The inputs cover valid JSON of the wrong kind as well as
    // broken text.
    QJsonObject object = previousObject;
    QJsonArray array = previousArray;
    QCOMPARE(parseJsonObject(QStringLiteral("[1, 2]"), object), -1);
    QCOMPARE(object, previousObject);
    QCOMPARE(parseJsonArray(QStringLiteral("{\"a\": 1}"), array), -1);
    QCOMPARE(array, previousArray);
    QCOMPARE(parseJsonObject(QStringLiteral("{broken"), object), -1);
    QCOMPARE(object, previousObject);
}

void TestJsonText::toString()
{
    // Even an empty object takes two lines, and the text ends with a newline.
    QCOMPARE(jsonObjectToString(QJsonObject()), QStringLiteral("{\n}\n"));
    // QJsonObject keeps its keys sorted, so "inner" is written before "type" although it is
    // inserted second. Each level indents by four spaces.
    const QJsonObject message { { QStringLiteral("type"), QStringLiteral("lan") },
        { QStringLiteral("inner"), QJsonObject { { QStringLiteral("n"), 1 } } } };
    QCOMPARE(jsonObjectToString(message),
        QStringLiteral("{\n    \"inner\": {\n        \"n\": 1\n    },\n    \"type\": \"lan\"\n}\n"));
}

void TestJsonText::nonAsciiRoundTrip()
{
    // The title mixes characters of two, three and four UTF-8 bytes; the last one is a surrogate
    // pair in a QString.
    const QJsonObject object { { QStringLiteral("title"), QStringLiteral("Grüße – 東京 🎵") } };
    QCOMPARE(jsonObjectFromString(jsonObjectToString(object)), object);
    QJsonObject parsed;
    QCOMPARE(parseJsonObject(jsonObjectToString(object), parsed), 0);
    QCOMPARE(parsed, object);
}

HARLUNE_TEST_GUILESS_MAIN(TestJsonText)
#include "tst_jsontext.moc"
