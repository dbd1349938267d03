/*
 * Tests the client end of the local socket link against a server in the same process and thread.
 * ConverterEnd plays the other side: it listens, accepts the client, and reads or writes raw
 * bytes. The usual order is listen(), connectToServer(), accept() and then receive() or send(),
 * while the retry test starts the server late on purpose. Every client has quitting on a lost
 * connection turned off before it connects, so that the test program can outlive the link.
 */
#include "downloader/app/IPCClient.h"
#include "platform/system/LocalSocketSecurity.h"
#include "tests/fakes/TestEnvironment.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The converter's side: a per-user server under a name of its own.
class ConverterEnd
{
public:
    // Only keeps the name; nothing can connect before listen() is called.
    explicit ConverterEnd(const QString& name)
        : m_name(name)
    {
    }

    bool listen() { return LocalSocketSecurity::listen(m_server, m_name); }
    // Waits up to five seconds for a client and returns null if none comes. It must succeed before
    // receive() or send(), which use m_socket without a check.
    QLocalSocket* accept()
    {
        if (!m_server.hasPendingConnections() && !m_server.waitForNewConnection(5000))
            return nullptr;
        m_socket = m_server.nextPendingConnection();
        return m_socket;
    }
    // Reads until `count` JSON objects arrived or the time is up.
    QList<QJsonObject> receive(int count)
    {
        QList<QJsonObject> objects;
        QElapsedTimer timer;
        timer.start();
        // The result may be shorter than `count` when the time runs out, or longer when several
        // messages arrive together, so callers compare the size first.
        while (objects.size() < count && timer.elapsed() < 5000) {
            // qWait() runs the event loop, which the client in this same thread needs in order to
            // send.
            if (m_socket->bytesAvailable() == 0)
                QTest::qWait(20);
            m_pending += m_socket->readAll();
            int end;
            // A message ends at a closing brace followed by a line feed. That holds for flat
            // indented objects; a nested object closing at the end of a line would be cut there.
            while ((end = m_pending.indexOf("}\n")) >= 0) {
                // For the bytes `{}` and a line feed, `end` is 1: two bytes are parsed and three
                // are removed, the line feed included.
                objects.append(QJsonDocument::fromJson(m_pending.left(end + 1)).object());
                m_pending.remove(0, end + 2);
            }
        }
        return objects;
    }
    void send(const QByteArray& bytes)
    {
        // flush() hands the bytes to the socket at once, so each send() is a write of its own.
        m_socket->write(bytes);
        m_socket->flush();
    }

    QLocalServer m_server;
    // Owned by m_server and gone with it; null until accept() succeeds.
    QLocalSocket* m_socket = nullptr;

private:
    QString m_name;
    // Bytes of an unfinished message, kept for the next call of receive().
    QByteArray m_pending;
};

QString uniqueName()
{
    // The process id keeps parallel runs apart, the counter the tests within one run.
    static int n = 0;
    return QStringLiteral("harlune_ipc_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++n);
}

} // namespace

class TestIpcClient : public QObject
{
    Q_OBJECT

private slots:
    void announcesItselfFirst();
    void splitsMessagesHoweverTheStreamIsCut_data();
    void splitsMessagesHoweverTheStreamIsCut();
    void retriesUntilTheServerExists();
    void droppedConnectionIsReported();
    void sendsIndentedJson();
};

void TestIpcClient::announcesItselfFirst()
{
    const QString name = uniqueName();
    ConverterEnd converter(name);
    QVERIFY(converter.listen());
    IPCClient client;
    client.setQuitOnConnectionLost(false);
    client.connectToServer(name);
    // With the server already listening, the client is connected as soon as connectToServer()
    // returns.
    QVERIFY(client.isConnected());
    QVERIFY(converter.accept());
    const QList<QJsonObject> got = converter.receive(1);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.first(), QJsonObject({{QStringLiteral("type"), QStringLiteral("connect_suc")}}));
}

void TestIpcClient::splitsMessagesHoweverTheStreamIsCut_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<QStringList>("expected");

    // None of these compact messages ends in a line feed, so the client has to find the end from
    // the JSON itself.
    const QByteArray show = R"({"type":"show"})";
    const QByteArray lan = R"({"type":"lan","value":"de"})";
    const QByteArray info = R"({"type":"info","product":"Harlune Pro","email":"a b@x.org"})";
    QTest::newRow("two in one write") << QList<QByteArray>{show + lan} << QStringList{show, lan};
    // The first 20 bytes end inside a key, at `"prod`, so the client must hold them back until the
    // rest arrives.
    QTest::newRow("one split over two writes")
        << QList<QByteArray>{info.left(20), info.mid(20)} << QStringList{info};
    QTest::newRow("spaces inside values stay") << QList<QByteArray>{info} << QStringList{info};
    // Line feeds and indentation inside the object are delivered as sent; only the line feed after
    // the closing brace is dropped.
    const QByteArray indented = "{\n    \"type\": \"show\"\n}\n";
    QTest::newRow("indented, with its line feed")
        << QList<QByteArray>{indented + indented} << QStringList{indented.trimmed(), indented.trimmed()};
    // Braces within a string must not count towards the nesting, or this message would be cut at
    // the first one.
    const QByteArray braces = R"({"type":"info","email":"}{"})";
    QTest::newRow("braces inside strings") << QList<QByteArray>{braces} << QStringList{braces};
}

void TestIpcClient::splitsMessagesHoweverTheStreamIsCut()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QStringList, expected);

    const QString name = uniqueName();
    ConverterEnd converter(name);
    QVERIFY(converter.listen());
    IPCClient client;
    client.setQuitOnConnectionLost(false);
    QSignalSpy received(&client, &IPCClient::sDataReceived);
    client.connectToServer(name);
    QVERIFY(converter.accept());
    for (const QByteArray& bytes : writes) {
        converter.send(bytes);
        // The pause lets the client read one piece before the next is sent; otherwise both could
        // arrive as a single read.
        QTest::qWait(50);
    }
    QTRY_COMPARE(received.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(received.at(i).at(0).toString(), expected.at(i));
}

void TestIpcClient::retriesUntilTheServerExists()
{
    const QString name = uniqueName();
    IPCClient client;
    client.setQuitOnConnectionLost(false);
    client.connectToServer(name);
    QVERIFY(!client.isConnected());

    // The next attempt comes about two seconds after the failed one, not before.
    QTest::qWait(500);
    ConverterEnd converter(name);
    QVERIFY(converter.listen());
    QTest::qWait(800);
    QVERIFY(!client.isConnected());
    // The server appears at about 0.5 s, the check above runs at 1.3 s, and the retry is due at 2
    // s, well within this limit.
    QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 3000);
    QVERIFY(converter.accept());
    // value(0) gives an empty object if nothing arrived, so the comparison fails instead of
    // reading past the end.
    QCOMPARE(converter.receive(1).value(0).value(QStringLiteral("type")).toString(), QStringLiteral("connect_suc"));
}

void TestIpcClient::droppedConnectionIsReported()
{
    const QString name = uniqueName();
    // Held by pointer so that the server can be destroyed in the middle of the test.
    auto converter = std::make_unique<ConverterEnd>(name);
    QVERIFY(converter->listen());
    IPCClient client;
    client.setQuitOnConnectionLost(false);
    QSignalSpy lost(&client, &IPCClient::sConnectionLost);
    client.connectToServer(name);
    QVERIFY(converter->accept());
    converter->m_socket->disconnectFromServer();
    // With the server gone as well, a new attempt finds nothing to connect to and isConnected()
    // stays false.
    converter.reset();
    QTRY_COMPARE(lost.size(), 1);
    QVERIFY(!client.isConnected());
}

void TestIpcClient::sendsIndentedJson()
{
    const QString name = uniqueName();
    ConverterEnd converter(name);
    QVERIFY(converter.listen());
    IPCClient client;
    client.setQuitOnConnectionLost(false);
    client.connectToServer(name);
    QVERIFY(converter.accept());
    const QJsonObject message{{QStringLiteral("type"), QStringLiteral("video_converter")},
        {QStringLiteral("filePath"), QStringLiteral("/home/u/Music/a b.mp3")}};
    client.sendData(message);
    // The first object is the client's announcement, the second the message. receive() splits only
    // at a brace with a line feed, so compact JSON without one would never be returned.
    const QList<QJsonObject> got = converter.receive(2);
    QCOMPARE(got.size(), 2);
    QCOMPARE(got.at(1), message);
}

HARLUNE_TEST_GUILESS_MAIN(TestIpcClient)
#include "tst_ipcclient.moc"
