#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <functional>

// A small scriptable HTTP/1.1 server on 127.0.0.1 for tests. Routes answer by method and path;
// every request is recorded. Unrouted requests get 404.
class FakeHttpServer final : public QObject
{
    Q_OBJECT

public:
    struct Response
    {
        static constexpr qint64 BodyLength = -1;
        static constexpr qint64 NoLength = -2;

        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;
        // Content-Length sent instead of the body's size (a truncated or oversized answer);
        // NoLength sends none and ends the body by closing. Either way the connection closes after it.
        qint64 announcedLength = BodyLength;
        // The body goes out in chunks of this many bytes, one every chunkDelayMs; 0 sends it whole.
        int chunkBytes = 0;
        int chunkDelayMs = 0;
        // The answer waits until releaseHeld(): a service slow for as long as the test wants.
        bool held = false;
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray query;
        QHash<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };

    explicit FakeHttpServer(QObject* parent = nullptr);
    ~FakeHttpServer() override;

    // On a free port, or on the given one (a server that comes back where it was).
    bool listen(quint16 port = 0);
    // Stops taking connections: the address then refuses them, as a server that is down.
    void close();
    quint16 port() const;
    QUrl baseUrl() const; // http://127.0.0.1:<port>

    void route(const QByteArray& method, const QByteArray& path, const Response& response);
    // Responses served in turn for one route; the last one repeats.
    void routeSequence(const QByteArray& method, const QByteArray& path, const QList<Response>& responses);

    // Sends the held answers.
    void releaseHeld();

    QList<Request> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived(const FakeHttpServer::Request& request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Request& request);
    void respondNow(QTcpSocket* socket, const Request& request, const Response& response);

    QTcpServer m_server;
    QHash<QByteArray, QList<Response>> m_routes;
    QList<Request> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<std::function<void()>> m_held;
};
