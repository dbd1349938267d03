/*
 * Checks the message format in both directions without a web page. Outgoing, an object is turned
 * into a line of JavaScript, a small reader undoes the string escapes as a browser would, and the
 * parser must then give back an equal object. Incoming, texts are fed to the parser to see which
 * ones it takes. Time texts are checked for their value in seconds, with -1 for those refused.
 */
#include "converter/tools/trimmer/WaveformMessages.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonArray>
#include <QtTest>

// The two directions of the waveform page's messages: the script that carries an object to the
// page, whatever the text holds, and what the window takes from the page.
class TestWaveformMessages : public QObject
{
    Q_OBJECT

private slots:
    void script_data();
    void script();
    void parse_data();
    void parse();
    void timeTexts_data();
    void timeTexts();
};

// What the page's string literal holds once JavaScript has read the escapes back.
static QString literalContent(const QString& script)
{
    const QString head = QStringLiteral("window.cToJs ('");
    const QString tail = QStringLiteral("');");
    // An empty string is not a JSON object, so a script of another shape makes the caller's parse
    // fail and print the script.
    if (!script.startsWith(head) || !script.endsWith(tail))
        return QString();
    const QString body = script.mid(head.size(), script.size() - head.size() - tail.size());
    QString out;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        // A bare quote would end the literal early in the page. The marker returned instead is not
        // JSON, so the test fails on it.
        if (c == QLatin1Char('\'') )
            return QStringLiteral("<unescaped quote>");
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        ++i;
        const QChar next = i < body.size() ? body.at(i) : QChar();
        if (next == QLatin1Char('u')) {
            out += QChar(body.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else {
            // For other escapes the character after the backslash stands for itself, which covers
            // an escaped quote and an escaped backslash.
            out += next;
        }
    }
    return out;
}

void TestWaveformMessages::script_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/music/song.mp3";
    QTest::newRow("single quote") << "/music/Don't Stop.mp3";
    QTest::newRow("backslash and quote") << "/music/a\\b'c\".wav";
    // Unescaped, this path would close the string and the call, and the rest would run as code.
    QTest::newRow("script ending") << "/music/'); alert(1); ('.mp3";
    QTest::newRow("line separator") << QStringLiteral("/music/a") + QChar(0x2028) + QStringLiteral("b.mp3");
}

void TestWaveformMessages::script()
{
    QFETCH(QString, path);
    const QJsonObject sent { { QStringLiteral("type"), QStringLiteral("loadAudio") }, { QStringLiteral("value"), path } };
    const QString code = WaveformMessages::script(sent);
    // JavaScript has long treated U+2028 as a line end, which is not allowed inside a quoted
    // string, so it must go out as an escape.
    QVERIFY(!code.contains(QChar(0x2028)));
    QJsonObject received;
    QVERIFY2(WaveformMessages::parse(literalContent(code), &received), qPrintable(code));
    QCOMPARE(received.value(QStringLiteral("value")).toString(), path);
    QCOMPARE(received, sent);
}

void TestWaveformMessages::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("object") << R"({"type":"curTime","pos":12.9})" << true;
    // Valid JSON is not enough: the top level has to be an object, so an array holding one is
    // refused.
    QTest::newRow("array") << R"([{"type":"curTime"}])" << false;
    QTest::newRow("not JSON") << "curTime 12" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("number") << "12" << false;
}

void TestWaveformMessages::parse()
{
    QFETCH(QString, text);
    QJsonObject message { { QStringLiteral("kept"), true } };
    QTEST(WaveformMessages::parse(text, &message), "taken");
}

void TestWaveformMessages::timeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    QTest::newRow("zero") << "00:00:00" << 0;
    QTest::newRow("minutes") << "00:02:05" << 125;
    // 1 * 3600 + 0 * 60 + 1 = 3601.
    QTest::newRow("hours") << "01:00:01" << 3601;
    QTest::newRow("malformed") << "1:2" << -1;
    QTest::newRow("empty") << "" << -1;
    // Refused, not carried over into the next hour as 3660 seconds.
    QTest::newRow("out of range") << "00:61:00" << -1;
}

void TestWaveformMessages::timeTexts()
{
    QFETCH(QString, text);
    QTEST(WaveformMessages::timeTextSeconds(text), "seconds");
}

HARLUNE_TEST_GUILESS_MAIN(TestWaveformMessages)
#include "tst_waveformmessages.moc"
