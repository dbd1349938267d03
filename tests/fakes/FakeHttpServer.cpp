/*
 * Serves scripted HTTP answers on the local host. Bytes are gathered per connection until a whole
 * request is there; it is then recorded, announced by signal and answered from the route table, in
 * that order. A slot connected directly can therefore still set the route for the request it is
 * told about. Answers go out at once, after delays, or when held ones are released, and they run
 * on the event loop of the thread the server lives in.
 */
#include "tests/fakes/FakeHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

FakeHttpServer::FakeHttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeHttpServer::onNewConnection);
}

FakeHttpServer::~FakeHttpServer()
{
    // Connections still open are deleted with m_server, after the members their disconnected
    // handler touches are gone.
    const QList<QTcpSocket*> sockets = m_server.findChildren<QTcpSocket*>();
    for (QTcpSocket* socket : sockets)
        socket->disconnect(this);
}

bool FakeHttpServer::listen(quint16 port)
{
    // Port 0 lets the system pick a free one, which port() and baseUrl() then report.
    return m_server.listen(QHostAddress::LocalHost, port);
}

void FakeHttpServer::close()
{
    // This stops new connections; those already accepted stay open and are still answered.
    m_server.close();
}

quint16 FakeHttpServer::port() const
{
    return m_server.serverPort();
}

QUrl FakeHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()));
}

void FakeHttpServer::route(const QByteArray& method, const QByteArray& path, const Response& response)
{
    // A list of one answer is never used up, so it repeats; it also replaces what is left of a
    // sequence on the same key.
    m_routes.insert(method + ' ' + path, {response});
}

void FakeHttpServer::routeSequence(const QByteArray& method, const QByteArray& path,
                                   const QList<Response>& responses)
{
    // The list must hold at least one answer, because respond() takes the first without checking.
    m_routes.insert(method + ' ' + path, responses);
}

void FakeHttpServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeHttpServer::onReadyRead(QTcpSocket* socket)
{
    // A request may arrive in pieces, and one read may hold several requests, so the bytes are
    // kept per socket and parsed in a loop.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        const QByteArray target = first.value(1);
        const int q = target.indexOf('?');
        request.path = q < 0 ? target : target.left(q);
        request.query = q < 0 ? QByteArray() : target.mid(q + 1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length", "0").toInt();
        // With the header end at 50 and a length of 10, 64 bytes are needed: 50, the 4 of the
        // blank line, and the body. Until then the request stays in the buffer and is parsed again
        // on the next read.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        m_requests.append(request);
        emit requestReceived(request);
        respond(socket, request);
    }
}

void FakeHttpServer::respond(QTcpSocket* socket, const Request& request)
{
    Response response;
    const QByteArray key = request.method + ' ' + request.path;
    auto it = m_routes.find(key);
    if (it == m_routes.end()) {
        response.status = 404;
        response.body = "not found";
    } else {
        response = it->first();
        // The last answer stays: a sequence A, B answers four requests with A, B, B, B.
        if (it->size() > 1)
            it->removeFirst();
    }
    if (response.held) {
        response.held = false;
        // The client may hang up before the release; the guard then turns null and the answer is
        // dropped. The answer itself was chosen on arrival, so later route changes do not affect
        // it.
        QPointer<QTcpSocket> guard(socket);
        m_held.append([this, guard, request, response] {
            if (guard)
                respondNow(guard, request, response);
        });
        return;
    }
    respondNow(socket, request, response);
}

void FakeHttpServer::releaseHeld()
{
    // The list is moved out first, so an answer held while these are being sent waits for the next
    // release.
    const QList<std::function<void()>> held = std::move(m_held);
    m_held.clear();
    for (const auto& send : held)
        send();
}

void FakeHttpServer::respondNow(QTcpSocket* socket, const Request& request, const Response& response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Fake\r\n";
    for (const auto& h : response.headers)
        head += h.first + ": " + h.second + "\r\n";
    // Three cases: the body's real length, a stated length that may be untrue, or, for another
    // negative value, no length header, so that closing marks the end.
    const bool exactLength = response.announcedLength == Response::BodyLength;
    if (exactLength)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    else if (response.announcedLength >= 0)
        head += "Content-Length: " + QByteArray::number(response.announcedLength) + "\r\n";
    head += "\r\n";
    // A body that does not match its length leaves the connection unusable for another answer.
    const bool close = !exactLength || request.headers.value("connection").toLower() == "close";

    QList<QByteArray> chunks { head };
    if (response.chunkBytes > 0) {
        // A body of 10 bytes in chunks of 4 gives pieces of 4, 4 and 2, after the head as a piece
        // of its own.
        for (int at = 0; at < response.body.size(); at += response.chunkBytes)
            chunks << response.body.mid(at, response.chunkBytes);
    } else {
        chunks.first() += response.body;
    }
    QPointer<QTcpSocket> guard(socket);
    for (int i = 0; i < chunks.size(); ++i) {
        const bool last = i + 1 == chunks.size();
        auto send = [guard, chunk = chunks.at(i), last, close] {
            if (!guard)
                return;
            guard->write(chunk);
            // Closing waits for the last piece, and disconnectFromHost() still sends what is
            // waiting to be written.
            if (last && close)
                guard->disconnectFromHost();
        };
        // With a delay of 100 and a chunk delay of 20, the head leaves at 100 ms and the body
        // pieces at 120, 140 and so on. Timers have the server as context, so those still pending
        // are dropped when it is destroyed.
        const int at = response.delayMs + i * response.chunkDelayMs;
        if (at > 0)
            QTimer::singleShot(at, this, send);
        else
            send();
    }
}
