/*
 * Checks how a local server's socket is placed in the runtime folder, kept to its owner, and tied
 * to a peer of the same user. The listen test plays server and client in one process, so both ends
 * belong to one user and must be accepted. The peer test covers the refusals, with descriptors
 * that have nobody of this user at the other end.
 */
#include "platform/system/LocalSocketSecurity.h"
#include "tests/fakes/TestEnvironment.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtTest>

#include <unistd.h>

class TestLocalSocketSecurity : public QObject
{
    Q_OBJECT

private slots:
    void pathIsInRuntimeFolder();
    void listenReplacesStaleSocketOwnerOnly();
    void peerCheck();
};

void TestLocalSocketSecurity::pathIsInRuntimeFolder()
{
    QCOMPARE(LocalSocketSecurity::serverPath(QStringLiteral("Harlune")),
        qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/Harlune"));
}

void TestLocalSocketSecurity::listenReplacesStaleSocketOwnerOnly()
{
    const QString path = LocalSocketSecurity::serverPath(QStringLiteral("stale"));
    // A crashed server leaves its socket file behind, which would make a plain listen fail.
    QFile leftover(path);
    // An empty regular file is enough, because binding a socket fails on any path that already
    // exists.
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    QLocalServer server;
    QVERIFY(LocalSocketSecurity::listen(server, QStringLiteral("stale")));
    QCOMPARE(server.fullServerName(), path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask drops the owner's bits, so 0700 and 0600 both pass while 0660 would fail.
    QCOMPARE(QFileInfo(path).permissions() & others, QFileDevice::Permissions());

    QLocalSocket client;
    client.connectToServer(path);
    QVERIFY(client.waitForConnected(5000));
    // The kernel lets the client connect before the server accepts; without this wait no
    // connection would be pending yet.
    QVERIFY(server.waitForNewConnection(5000));
    QLocalSocket* accepted = server.nextPendingConnection();
    QVERIFY(accepted);
    QVERIFY(LocalSocketSecurity::isPeerSameUser(*accepted));
    QVERIFY(LocalSocketSecurity::isPeerSameUser(client));
}

void TestLocalSocketSecurity::peerCheck()
{
    QVERIFY(!LocalSocketSecurity::isPeerSameUser(-1));
    int pipeEnds[2];
    QCOMPARE(::pipe(pipeEnds), 0);
    // An open descriptor that is no socket has no peer to ask about, so it must be refused like an
    // invalid one.
    QVERIFY(!LocalSocketSecurity::isPeerSameUser(pipeEnds[0]));
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    QLocalSocket unconnected;
    QVERIFY(!LocalSocketSecurity::isPeerSameUser(unconnected));
}

HARLUNE_TEST_GUILESS_MAIN(TestLocalSocketSecurity)
#include "tst_localsocketsecurity.moc"
