/*
 * Runs QReplyTimeout with a 500 ms limit against a fake HTTP server that answers at once or after
 * 3000 ms, so neither outcome depends on a close race. A late reply must finish with
 * OperationCanceledError and be followed by a single timeout signal. The reply stays the caller's
 * to delete, either in its finished handler or after the checks.
 */
#include "common/core/QReplyTimeout.h"
#include "tests/fakes/FakeHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

class TestReplyTimeout : public QObject
{
    Q_OBJECT

private slots:
    void limit_data();
    void limit();
    void nullReplyNeverFires();
};

void TestReplyTimeout::limit_data()
{
    QTest::addColumn<int>("serverDelayMs");
    QTest::addColumn<bool>("callerDeletesOnFinish");
    QTest::addColumn<bool>("timesOut");
    // The reply is the caller's either way: a guard that deleted it left callers that read the
    // error after a local event loop with a dangling pointer.
    QTest::newRow("answers in time") << 0 << false << false;
    QTest::newRow("too slow, caller keeps the reply") << 3000 << false << true;
    QTest::newRow("too slow, caller deletes it when finished") << 3000 << true << true;
}

void TestReplyTimeout::limit()
{
    QFETCH(int, serverDelayMs);
    QFETCH(bool, callerDeletesOnFinish);
    QFETCH(bool, timesOut);
    FakeHttpServer server;
    QVERIFY(server.listen());
    FakeHttpServer::Response response;
    response.body = "ok";
    response.delayMs = serverDelayMs;
    server.route("GET", "/x", response);

    QNetworkAccessManager manager;
    // The QPointer turns null once the reply is destroyed, so the later checks can tell whether it
    // still exists without touching freed memory.
    QPointer<QNetworkReply> reply = manager.get(QNetworkRequest(QUrl(server.baseUrl().toString() + "/x")));
    auto* guard = new QReplyTimeout(reply, 500);
    QSignalSpy timeoutSpy(guard, &QReplyTimeout::timeout);
    QList<QString> order;
    // Stored while finished is being handled, because a reply passed to deleteLater() may be gone
    // when the wait below returns.
    QNetworkReply::NetworkError seenError = QNetworkReply::NoError;
    connect(reply, &QNetworkReply::finished, this, [&] {
        order.append(QStringLiteral("finished"));
        seenError = reply->error();
        if (callerDeletesOnFinish)
            reply->deleteLater();
    });
    connect(guard, &QReplyTimeout::timeout, this, [&] { order.append(QStringLiteral("timeout")); });

    if (timesOut) {
        QVERIFY(timeoutSpy.wait(3000));
        // The caller's finished handler has to run before timeout is signalled; the reverse order
        // fails here.
        QCOMPARE(order, (QList<QString> {"finished", "timeout"}));
        QCOMPARE(seenError, QNetworkReply::OperationCanceledError);
    } else {
        QTRY_VERIFY(!reply.isNull() && reply->isFinished());
        QCOMPARE(reply->readAll(), QByteArray("ok"));
    }
    // Well past the limit and with the event loop turning: only the caller decides the reply's end.
    QTest::qWait(700);
    // For the reply that came in time, the 500 ms limit has passed during the wait above, so a
    // guard still armed would be counted here.
    QCOMPARE(timeoutSpy.count(), timesOut ? 1 : 0);
    QCOMPARE(reply.isNull(), callerDeletesOnFinish);
    if (reply) {
        QCOMPARE(reply->error(), timesOut ? QNetworkReply::OperationCanceledError : QNetworkReply::NoError);
        // The manager is the reply's parent; deleting the reply first detaches it, so it is not
        // deleted twice.
        delete reply;
    }
}

void TestReplyTimeout::nullReplyNeverFires()
{
    QReplyTimeout guard(nullptr, 10);
    QSignalSpy spy(&guard, &QReplyTimeout::timeout);
    QVERIFY(!spy.wait(100));
}

QTEST_GUILESS_MAIN(TestReplyTimeout)

#include "tst_replytimeout.moc"
