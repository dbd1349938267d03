/*
 * Exercises the local-socket server that exchanges JSON messages with clients, and its launching
 * of the downloader program. The tests share one IPCServer instance: initTestCase starts it, and
 * cleanup waits after each test until it has no client, so the next one begins unconnected.
 * connectClient hands a test a real socket that the server has already heard from. The launch
 * tests put a FakeTool in the program folder and read back the arguments it was called with.
 */
#include "converter/app/IPCServer.h"
#include "converter/app/StoragePath.h"
#include "platform/system/LocalSocketSecurity.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonDocument>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestIPCServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void sendWithoutClientIsDropped();
    void receivesWholeMessages_data();
    void receivesWholeMessages();
    void sendsIndentedJson();
    void laterClientTakesOver();
    void vanishedClient();
    void connectionDropClearsTheConnectedFlag();
    void endlessMessageDropsTheClient();
    void longMessagesAreLoggedShortOnce();
    void launchArguments_data();
    void launchArguments();
    void launchEndsLeftoverDownloader();
    void launchFailureIsLogged();

private:
    std::unique_ptr<QLocalSocket> connectClient();
};

namespace {

const QString kServerName = QStringLiteral("Harlune");

// The indented form ends in a newline after the closing brace, while the server reports messages
// without it; expected texts are therefore trimmed.
QByteArray indented(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

// Gives the caller a connected socket to own, or null if connecting or the first message takes
// over five seconds. Destroying the socket closes the connection, which is how tests make a client
// vanish.
std::unique_ptr<QLocalSocket> TestIPCServer::connectClient()
{
    auto client = std::make_unique<QLocalSocket>();
    client->connectToServer(LocalSocketSecurity::serverPath(kServerName));
    if (!client->waitForConnected(5000))
        return nullptr;
    // The server takes the connection over from its event loop; once it hears from this client,
    // this client is the current one.
    QSignalSpy received(IPCServer::instance(), &IPCServer::sReceived);
    client->write(indented({ { QStringLiteral("type"), QStringLiteral("hello") } }));
    // Waiting runs the event loop, in which the server can accept the connection and read the
    // greeting.
    if (!received.wait(5000))
        return nullptr;
    return client;
}

void TestIPCServer::cleanup()
{
    // The test's own sockets are gone by now, but the server notices only through the event loop,
    // so the check is retried. This also runs between data rows.
    QTRY_VERIFY(!IPCServer::instance()->hasClient());
}

void TestIPCServer::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    // The expectation must stand before start() logs the line; QtTest also fails the test if the
    // line never comes.
    QTest::ignoreMessage(QtDebugMsg, "[Ormo][quintor server started, waiting for connection...]");
    QVERIFY(IPCServer::instance()->start(kServerName));
    QVERIFY(QFileInfo::exists(LocalSocketSecurity::serverPath(kServerName)));
}

void TestIPCServer::sendWithoutClientIsDropped()
{
    QVERIFY(!IPCServer::instance()->hasClient());
    // With no client the message is neither kept nor an error, and sending must not set the
    // connected flag.
    IPCServer::instance()->sendJson({ { QStringLiteral("type"), QStringLiteral("show") } });
    QVERIFY(!IPCServer::instance()->downloaderConnected());
}

void TestIPCServer::receivesWholeMessages_data()
{
    QTest::addColumn<QByteArrayList>("writes");
    QTest::addColumn<QStringList>("expected");

    const QByteArray connected = indented({ { QStringLiteral("type"), QStringLiteral("connect_suc") } });
    // The path holds braces, so a closing brace inside a string must not be taken for the end of
    // the message.
    const QByteArray file = indented({ { QStringLiteral("type"), QStringLiteral("video_converter") },
        { QStringLiteral("filePath"), QStringLiteral("/home/me/a {b} c.mp4") } });
    const QString connectedText = QString::fromUtf8(connected.trimmed());
    const QString fileText = QString::fromUtf8(file.trimmed());

    QTest::newRow("one") << QByteArrayList { connected } << QStringList { connectedText };
    QTest::newRow("two in one write")
        << QByteArrayList { connected + file } << QStringList { connectedText, fileText };
    // Keys are written in sorted order, so filePath comes first. Its text starts after 19 bytes,
    // and the cut at 30 falls 11 characters into it, just before {b}. The second write therefore
    // starts with a brace that belongs to the string.
    QTest::newRow("one in two writes")
        << QByteArrayList { file.left(30), file.mid(30) } << QStringList { fileText };
    // The first 12 bytes of the second message end inside the key, after "fileP. The server must
    // report the complete message at once and keep the fragment for the next read.
    QTest::newRow("one and a half, then the rest") << QByteArrayList { connected + file.left(12),
        file.mid(12) } << QStringList { connectedText, fileText };
}

void TestIPCServer::receivesWholeMessages()
{
    QFETCH(QByteArrayList, writes);
    QFETCH(QStringList, expected);

    auto client = connectClient();
    QVERIFY(client);
    // Created after connectClient, so its greeting is not counted among the expected messages.
    QSignalSpy received(IPCServer::instance(), &IPCServer::sReceived);
    for (const QByteArray& bytes : writes) {
        client->write(bytes);
        QVERIFY(client->waitForBytesWritten(5000));
        // Let the server read this part on its own before the next one arrives.
        QTest::qWait(50);
    }
    QTRY_COMPARE(received.size(), expected.size());
    QStringList texts;
    for (const QList<QVariant>& arguments : qAsConst(received))
        texts << arguments.first().toString();
    QCOMPARE(texts, expected);
    for (const QString& text : qAsConst(texts))
        QVERIFY(QJsonDocument::fromJson(text.toUtf8()).isObject());
}

void TestIPCServer::sendsIndentedJson()
{
    auto client = connectClient();
    QVERIFY(client);
    IPCServer::instance()->sendJson({ { QStringLiteral("type"), QStringLiteral("close") } });
    // The whole text is 24 bytes: 2 for the opening brace line, 20 for the indented type line and
    // 2 for the closing one. Waiting for all of them keeps readAll from catching only a part.
    QTRY_COMPARE(client->bytesAvailable(), qint64(24));
    QCOMPARE(client->readAll(), QByteArray("{\n    \"type\": \"close\"\n}\n"));

    // sendMessage passes the text on as it stands, in UTF-8: é becomes the two bytes c3 a9, and no
    // newline is added.
    IPCServer::instance()->sendMessage(QStringLiteral("{\"type\":\"lan\",\"value\":\"é\"}"));
    QTRY_VERIFY(client->bytesAvailable() > 0);
    QCOMPARE(client->readAll(), QByteArray("{\"type\":\"lan\",\"value\":\"\xc3\xa9\"}"));

    client->disconnectFromServer();
    QTRY_VERIFY(!IPCServer::instance()->hasClient());
    // A plain text sent after the client has left is dropped quietly as well.
    IPCServer::instance()->sendMessage(QStringLiteral("{}"));
}

void TestIPCServer::laterClientTakesOver()
{
    auto first = connectClient();
    QVERIFY(first);
    auto second = connectClient();
    QVERIFY(second);

    // The earlier client is still heard.
    QSignalSpy received(IPCServer::instance(), &IPCServer::sReceived);
    first->write(indented({ { QStringLiteral("type"), QStringLiteral("show") } }));
    QVERIFY(received.wait(5000));

    // Messages can come in from both clients, but go out only to the one that connected last.
    IPCServer::instance()->sendJson({ { QStringLiteral("type"), QStringLiteral("show") } });
    QTRY_VERIFY(second->bytesAvailable() > 0);
    QCOMPARE(first->bytesAvailable(), qint64(0));
    // Emptied so that the bytes awaited at the end can only come from the last send.
    second->readAll();

    // The earlier connection going away must not cut off the current one.
    IPCServer::instance()->setConnected(true);
    QSignalSpy dropped(IPCServer::instance(), &IPCServer::sDisconnected);
    first.reset();
    // There is no signal to wait for when nothing should happen, so the server simply gets time to
    // notice the closed socket.
    QTest::qWait(100);
    QVERIFY(IPCServer::instance()->hasClient());
    QVERIFY(IPCServer::instance()->downloaderConnected());
    QCOMPARE(dropped.size(), 0);
    IPCServer::instance()->setConnected(false);
    IPCServer::instance()->sendJson({ { QStringLiteral("type"), QStringLiteral("show") } });
    QTRY_VERIFY(second->bytesAvailable() > 0);
}

void TestIPCServer::vanishedClient()
{
    auto client = connectClient();
    QVERIFY(client);
    // No event loop runs between this and the send, so the server still holds the connection as
    // its current one. The test passes if the send returns without trouble.
    client.reset();
    // Sent before the server noticed: the bytes go nowhere and nothing waits for them.
    IPCServer::instance()->sendJson({ { QStringLiteral("type"), QStringLiteral("show") } });
}

void TestIPCServer::connectionDropClearsTheConnectedFlag()
{
    auto client = connectClient();
    QVERIFY(client);
    IPCServer::instance()->setConnected(true);
    QSignalSpy dropped(IPCServer::instance(), &IPCServer::sDisconnected);
    client->disconnectFromServer();
    QVERIFY(dropped.wait(5000));
    // Losing the current client is announced once and clears both the flag and the client, unlike
    // the loss of an earlier client in laterClientTakesOver.
    QCOMPARE(dropped.size(), 1);
    QVERIFY(!IPCServer::instance()->downloaderConnected());
    QVERIFY(!IPCServer::instance()->hasClient());
}

void TestIPCServer::endlessMessageDropsTheClient()
{
    auto client = connectClient();
    QVERIFY(client);
    QSignalSpy received(IPCServer::instance(), &IPCServer::sReceived);
    QSignalSpy dropped(IPCServer::instance(), &IPCServer::sDisconnected);
    // Ten megabytes of one message that never closes.
    const QByteArray chunk(1024 * 1024, 'a');
    client->write("{\"type\":\"");
    // Registered before the first large chunk, because the warning may come during any of the
    // waits in the loop.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("dropped a client whose message passed")));
    // Each round adds 1048576 bytes to the 9 already sent. The loop ends early once the server has
    // cut the connection, since further writes would have nowhere to go.
    for (int i = 0; i < 10 && client->state() == QLocalSocket::ConnectedState; ++i) {
        client->write(chunk);
        client->waitForBytesWritten(5000);
        // Lets the server read between chunks, so that it can reach its limit while the client is
        // still sending.
        QTest::qWait(20);
    }
    QTRY_VERIFY_WITH_TIMEOUT(client->state() != QLocalSocket::ConnectedState, 10000);
    QTRY_VERIFY(!IPCServer::instance()->hasClient());
    QCOMPARE(dropped.size(), 1);
    // The unfinished text must be thrown away, not passed on as a message.
    QCOMPARE(received.size(), 0);

    // The next client is heard as usual.
    auto next = connectClient();
    QVERIFY(next);
}

void TestIPCServer::longMessagesAreLoggedShortOnce()
{
    auto client = connectClient();
    QVERIFY(client);
    // A message handler is a plain function pointer, so the lambda cannot capture anything and the
    // list has to be static. It is cleared because a static outlives the test.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    QSignalSpy received(IPCServer::instance(), &IPCServer::sReceived);
    // The path alone is 100013 characters: 9 in front, 100000 of filling and 4 for the ending.
    const QString path = QStringLiteral("/home/me/") + QString(100000, QLatin1Char('x')) + QStringLiteral(".mp4");
    client->write(indented({ { QStringLiteral("type"), QStringLiteral("video_converter") },
        { QStringLiteral("filePath"), path } }));
    const bool heard = received.wait(5000);
    // Put back before any check, because a failing QVERIFY returns at once and would leave the
    // capturing handler installed for later tests.
    qInstallMessageHandler(previous);
    QVERIFY(heard);
    // Only the log line is shortened; the signal still carries the full path.
    QVERIFY(received.first().first().toString().contains(path));
    QStringList lines;
    for (const QString& line : qAsConst(logged)) {
        if (line.contains(QStringLiteral("received data")) && line.contains(QStringLiteral("/home/me/")))
            lines << line;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().size() < 500, qPrintable(QString::number(lines.first().size())));
    QVERIFY(lines.first().contains(QStringLiteral("bytes)")));
    client->disconnectFromServer();
}

void TestIPCServer::launchArguments_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("languageArgument");

    QTest::newRow("german") << QStringLiteral("de") << QStringLiteral("-lan=de");
    // English is saved as an empty language file, yet the downloader must be told en and not get
    // an empty value.
    QTest::newRow("english is stored empty") << QStringLiteral("en") << QStringLiteral("-lan=en");
}

void TestIPCServer::launchArguments()
{
    QFETCH(QString, language);
    QFETCH(QString, languageArgument);

    QTemporaryDir programs;
    const FakeTool downloader(programs.path(), QStringLiteral("HarluneDownload"));
    QVERIFY(downloader.install());
    downloader.script(0);
    // The language file lies directly in the data folder, which must exist before the next call
    // can store the choice.
    QVERIFY(QDir().mkpath(StoragePath::instance()->dataDir()));
    // Passing a code stores it, and the launch below picks its language argument up from there.
    QCOMPARE(StoragePath::instance()->languageCode(language), language);

    IPCServer::instance()->setProgramFolder(programs.path());
    IPCServer::instance()->launchDownloader();
    // The program runs as a separate process, so its recorded call turns up some time after the
    // launch returns.
    QTRY_COMPARE(downloader.calls().size(), 1);
    QCOMPARE(downloader.calls().first(),
        (QStringList { QStringLiteral("-m"), QStringLiteral("-product=Harlune"),
            QStringLiteral("-version=3.4.0"), languageArgument, QStringLiteral("-isLogin=0") }));
}

void TestIPCServer::launchEndsLeftoverDownloader()
{
    QTemporaryDir programs;
    const FakeTool downloader(programs.path(), QStringLiteral("HarluneDownload"));
    QVERIFY(downloader.install());
    downloader.script(0, QString(), QString(), 60000);

    // One left behind by an earlier converter.
    QProcess leftover;
    leftover.start(downloader.path(), { QStringLiteral("leftover") });
    QVERIFY(leftover.waitForStarted(5000));
    // Waiting for this record makes the leftover the first call, so the second one below must be
    // the new downloader.
    QTRY_COMPARE(downloader.calls().size(), 1);

    IPCServer::instance()->setProgramFolder(programs.path());
    IPCServer::instance()->launchDownloader();
    QVERIFY(leftover.waitForFinished(5000));
    // On Unix, CrashExit means that a signal ended the process: the launch stopped it, and it did
    // not finish by itself.
    QCOMPARE(leftover.exitStatus(), QProcess::CrashExit);
    QTRY_COMPARE(downloader.calls().size(), 2);
    // The leftover was started with another first argument, so -m shows that this call came from
    // the server.
    QCOMPARE(downloader.calls().last().first(), QStringLiteral("-m"));

    // The new downloader runs on; end it so the folder can go.
    downloader.script(0);
    IPCServer::instance()->launchDownloader();
    QTRY_COMPARE(downloader.calls().size(), 3);
}

void TestIPCServer::launchFailureIsLogged()
{
    QTemporaryDir empty;
    IPCServer::instance()->setProgramFolder(empty.path());
    // The folder holds no program to start. The launch must return normally and report the failure
    // in the log, and the test fails if this line is missing.
    QTest::ignoreMessage(QtDebugMsg, "[Ormo][quintor open subprocess failed !]");
    IPCServer::instance()->launchDownloader();
}

HARLUNE_TEST_GUILESS_MAIN(TestIPCServer)
#include "tst_ipcserver.moc"
