/*
 * Serves files over HTTP from a thread of its own, with answers bent per path by rules that a test
 * sets. On that thread the worker gathers a request header, records the request, takes the path's
 * rule, writes the head and then pumps the body as the socket drains or a timer fires. Rules and
 * the request log are shared between the threads under one mutex, while sockets, buffers and
 * streams belong to the worker's thread. start() must succeed before url() gives a usable address.
 */
#include "tests/fakes/MediaHttpServer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray contentType(const QString& path)
{
    // Only what follows the last dot counts, in any case: clip.en.VTT is served as text/vtt.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("html"))
        return "text/html; charset=utf-8";
    if (ext == QLatin1String("m3u8"))
        return "application/vnd.apple.mpegurl";
    if (ext == QLatin1String("ts"))
        return "video/mp2t";
    if (ext == QLatin1String("mp4") || ext == QLatin1String("m4v"))
        return "video/mp4";
    if (ext == QLatin1String("m4a"))
        return "audio/mp4";
    if (ext == QLatin1String("mp3"))
        return "audio/mpeg";
    if (ext == QLatin1String("vtt"))
        return "text/vtt";
    if (ext == QLatin1String("jpg"))
        return "image/jpeg";
    return "application/octet-stream";
}

// Also supplies the body of a status answer whose rule gives none.
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 300: return "Multiple Choices";
    case 302: return "Found";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

// Lives on the server's thread: one QTcpServer, one body stream per connection.
class MediaHttpServerWorker final : public QObject
{
public:
    explicit MediaHttpServerWorker(MediaHttpServer* owner)
        : m_owner(owner)
    {
    }
    // A server stopped while bodies are still on their way, as a slowed one often is at a test's
    // end, closes their files with it.
    ~MediaHttpServerWorker() override
    {
        for (const Stream& stream : qAsConst(m_streams))
            delete stream.file;
    }

    // Has to run on the worker's thread, as the server and its sockets belong to the thread that
    // creates them. Port 0 lets the system pick a free one; a returned 0 means failure.
    quint16 listen()
    {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &MediaHttpServerWorker::onConnection);
        return m_server->listen(QHostAddress::LocalHost, 0) ? m_server->serverPort() : 0;
    }

private:
    // The body still to be sent on one connection. The limits count body bytes from the start of
    // this answer, not from the start of the file, and -1 turns a limit off. The file is owned by
    // the entry in m_streams, so whoever erases the entry deletes it.
    struct Stream
    {
        QFile* file = nullptr;
        qint64 remaining = 0;
        qint64 sent = 0;
        qint64 dropAfter = -1;
        qint64 closeAfter = -1;
        qint64 stallAfter = -1;
        int bytesPerSecond = 0;
    };

    void onConnection()
    {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            socket->setReadBufferSize(0);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
            // Keeps a full-speed body going: each time the socket has passed bytes on, pump() tops
            // it up.
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { pump(socket, false); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                finish(socket);
                // The socket is still emitting this signal, so it cannot be deleted on the spot.
                socket->deleteLater();
            });
        }
    }

    // Runs for every disconnect, including those after pump() has already ended the stream, so a
    // missing entry is normal.
    void finish(QTcpSocket* socket)
    {
        auto it = m_streams.find(socket);
        if (it != m_streams.end()) {
            delete it->file;
            m_streams.erase(it);
        }
        m_buffers.remove(socket);
    }

    void onRead(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        // A header may arrive in several pieces, so they are collected until the blank line. While
        // a body is on its way, further input is not parsed.
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0 || m_streams.contains(socket))
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffer.clear();
        // For "GET /a.mp4?x=1 HTTP/1.1" this gives the method GET and the path /a.mp4; the query
        // is dropped. value() yields an empty array for a missing part where an index would
        // assert.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        MediaHttpServer::Request request;
        request.receivedAt = QDateTime::currentMSecsSinceEpoch();
        request.method = first.value(0);
        QByteArray target = first.value(1);
        const int q = target.indexOf('?');
        request.path = q < 0 ? target : target.left(q);
        for (const QByteArray& line : lines) {
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            // Header names are case-insensitive, so they are compared in lower case. trimmed()
            // also takes off the carriage return that splitting at the newline leaves.
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "range")
                request.range = value;
            else if (name == "if-range")
                request.ifRange = value;
            else if (name == "cookie")
                request.cookie = value;
        }
        // Recorded before anything is answered, so a client that has its answer finds the request
        // in the log.
        m_owner->record(request);
        respond(socket, request);
    }

    void respond(QTcpSocket* socket, const MediaHttpServer::Request& request)
    {
        // The rule is looked up by the path as sent, the file by its decoded form: a request for
        // /a%20b.mp4 opens "a b.mp4" but needs a rule set for "a%20b.mp4".
        const MediaHttpServer::Rule rule = m_owner->takeRule(request.path);
        const QString relative = QString::fromUtf8(QByteArray::fromPercentEncoding(request.path));
        const QString path = m_owner->m_root + relative;
        const QFileInfo info(path);
        if (rule.earlyHints)
            socket->write("HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload; as=style\r\n\r\n");
        // The cases are tried in this order, so a redirect wins over a held header, and both win
        // over a status. None of them needs the file to exist.
        if (!rule.redirectTo.isEmpty()) {
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + rule.redirectTo
                + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        if (rule.headerNeverEnds) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + contentType(path) + "\r\n");
            // The blank line that would end the header is missing and the socket stays open, so
            // the client goes on waiting.
            return;
        }
        int status = rule.status;
        // A scripted status stands even without a file. Otherwise any ".." in the decoded path
        // gives 404, even inside a name such as a..b.mp4.
        if (!status && (relative.contains(QLatin1String("..")) || !info.isFile()))
            status = 404;
        if (status) {
            const QByteArray body = rule.body.isEmpty() ? reason(status) : rule.body;
            socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status)
                          + "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
            return;
        }
        const qint64 size = info.size();
        // Changes whenever the file's size or modification time does, so an If-Range from before
        // the change no longer matches and the whole file is sent with 200.
        const QByteArray etag = '"' + QByteArray::number(size) + '-'
            + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '"';
        qint64 from = 0;
        qint64 to = size - 1;
        bool partial = false;
        const bool validatorOk = request.ifRange.isEmpty() || request.ifRange == etag;
        if (rule.answerFrom >= 0) {
            from = rule.answerFrom;
            to = rule.answerTo >= 0 ? rule.answerTo : size - 1;
            partial = true;
        } else if (!rule.noRanges && validatorOk && request.range.startsWith("bytes=")) {
            // With a size of 1000, "bytes=200-299" gives 200 to 299, "bytes=200-" gives 200 to
            // 999, and an end past the file is cut to 999.
            const QList<QByteArray> bounds = request.range.mid(6).split('-');
            from = bounds.value(0).toLongLong();
            if (!bounds.value(1).isEmpty())
                to = qMin(size - 1, bounds.value(1).toLongLong());
            if (from >= size) {
                socket->write("HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */"
                              + QByteArray::number(size) + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
                socket->disconnectFromHost();
                return;
            }
            partial = true;
        }
        // A short body says so in its length, as such servers do, but not in its range.
        const qint64 length = qMax<qint64>(0, to - from + 1 - rule.shortBy);
        // HTTP dates need English day and month names, hence the C locale and not the system's.
        QByteArray head = "HTTP/1.1 " + QByteArray(partial ? "206 Partial Content" : "200 OK")
            + "\r\nContent-Type: " + contentType(path)
            + (rule.noLength ? QByteArray() : "\r\nContent-Length: " + QByteArray::number(length))
            + "\r\nETag: " + etag + "\r\nLast-Modified: "
            + QLocale::c().toString(info.lastModified().toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1()
            + " GMT\r\nConnection: close\r\n";
        if (!rule.noRanges)
            head += "Accept-Ranges: bytes\r\n";
        // With a size of 1000, a request for 200-299 and a shortBy of 10, this says 200-299/1000
        // while Content-Length says 90.
        if (partial)
            head += "Content-Range: bytes " + QByteArray::number(from) + '-' + QByteArray::number(to) + '/'
                + QByteArray::number(size) + "\r\n";
        socket->write(head + "\r\n");
        if (request.method == "HEAD") {
            socket->disconnectFromHost();
            return;
        }
        Stream stream;
        stream.file = new QFile(path);
        stream.file->open(QIODevice::ReadOnly);
        stream.file->seek(from);
        stream.remaining = length;
        stream.dropAfter = rule.dropAfter;
        stream.closeAfter = rule.closeAfter;
        stream.stallAfter = rule.stallAfter;
        stream.bytesPerSecond = rule.bytesPerSecond;
        // Stored before pump() runs, as that finds the stream by its socket.
        m_streams.insert(socket, stream);
        // Passed as a timer call so that a slowed stream sends its first piece now; otherwise
        // pump() would return at once and no timer would ever be set.
        pump(socket, true);
    }

    // A slowed stream moves on its timer only; a full-speed one whenever the socket has room.
    void pump(QTcpSocket* socket, bool fromTimer)
    {
        // The stream may have ended since the timer was set or the bytes were written; then there
        // is nothing to do.
        auto it = m_streams.find(socket);
        if (it == m_streams.end())
            return;
        Stream& s = *it;
        const bool slowed = s.bytesPerSecond > 0;
        // Without this, each bytesWritten would add a piece and break the pace. Once dropAfter is
        // reached the signal is let through, since it tells when the sent bytes have left and the
        // connection can be dropped.
        if (slowed && !fromTimer && (s.dropAfter < 0 || s.sent < s.dropAfter))
            return;
        // A slowed stream sends a twentieth of a second's bytes per 50 ms tick: 100000 a second
        // makes 5000 a tick. At least 1 keeps very low rates moving.
        const qint64 chunk = slowed ? qMax<qint64>(1, s.bytesPerSecond / 20) : 1 << 20;
        // Limits what is queued in the socket to 64 KiB when slowed and 4 MiB otherwise, so a slow
        // reader does not pull the whole file into memory.
        while (s.remaining > 0 && socket->bytesToWrite() < (slowed ? 64 << 10 : 4 << 20)) {
            qint64 n = qMin(chunk, s.remaining);
            if (s.stallAfter >= 0) {
                // Cuts the piece to end exactly at the limit: with stallAfter at 1500 and pieces
                // of 1000, it sends 1000, then 500, then nothing. The stream stays in the map
                // until the client disconnects.
                n = qMin(n, s.stallAfter - s.sent);
                if (n <= 0)
                    return; // the client waits for bytes that never come
            }
            if (s.closeAfter >= 0) {
                n = qMin(n, s.closeAfter - s.sent);
                if (n <= 0) {
                    delete s.file;
                    // Erased before disconnecting, because that can emit disconnected at once and
                    // finish() would then delete the same file again. The reference s is dead from
                    // here on.
                    m_streams.erase(it);
                    socket->disconnectFromHost(); // after what was written has gone
                    return;
                }
            }
            if (s.dropAfter >= 0)
                n = qMin(n, s.dropAfter - s.sent);
            if (n <= 0) {
                // Drop only once what was sent has left, so the client sees exactly that much.
                if (socket->bytesToWrite() == 0)
                    socket->abort();
                // abort() emits disconnected, so finish() may already have erased the stream; s
                // must not be used after it.
                return;
            }
            const QByteArray data = s.file->read(n);
            if (data.isEmpty())
                break;
            socket->write(data);
            s.sent += data.size();
            s.remaining -= data.size();
            // One piece per tick is what holds the rate.
            if (slowed)
                break;
        }
        // Also ends an empty body straight away. The close lets queued bytes go out first, and it
        // is the only end mark of a body sent without a length.
        if (s.remaining <= 0) {
            delete s.file;
            m_streams.erase(it);
            socket->disconnectFromHost();
            return;
        }
        if (slowed) {
            // The socket may be deleted within the 50 ms; the guard then turns null and the tick
            // does nothing.
            QPointer<QTcpSocket> guard(socket);
            QTimer::singleShot(50, this, [this, guard] {
                if (guard)
                    pump(guard, true);
            });
        }
    }

    MediaHttpServer* m_owner;
    QTcpServer* m_server = nullptr;
    QHash<QTcpSocket*, Stream> m_streams;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

MediaHttpServer::MediaHttpServer(const QString& root)
    : m_root(root)
{
}

MediaHttpServer::~MediaHttpServer()
{
    if (m_worker) {
        // The worker is deleted on its own thread, where its sockets and timers live, and the wait
        // keeps this object alive while the worker may still use it. Only then is the event loop
        // told to stop.
        QMetaObject::invokeMethod(m_worker, [this] { delete m_worker; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
}

bool MediaHttpServer::start()
{
    m_thread.start();
    m_worker = new MediaHttpServerWorker(this);
    m_worker->moveToThread(&m_thread);
    // Blocks until the worker has tried to listen, so m_port is written before it is read here.
    QMetaObject::invokeMethod(m_worker, [this] { m_port = m_worker->listen(); }, Qt::BlockingQueuedConnection);
    return m_port != 0;
}

QString MediaHttpServer::url(const QString& path) const
{
    // The path goes in as given, without a leading slash and already percent-encoded where needed.
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path);
}

void MediaHttpServer::setRule(const QString& path, const Rule& rule)
{
    QMutexLocker lock(&m_mutex);
    // Replaces the path's earlier rule together with its counters. Answers already begun keep the
    // copy they took.
    m_rules.insert('/' + path.toUtf8(), rule);
}

MediaHttpServer::Rule MediaHttpServer::takeRule(const QByteArray& path)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_rules.find(path);
    if (it == m_rules.end())
        return {};
    // With status 503 and times 2, two requests get 503 and leave times at 0; the third clears the
    // counted fields here and gets the file. The rest of the rule stays in force, and -1 stops the
    // counting.
    if (it->times == 0) {
        it->status = 0;
        it->shortBy = 0;
        it->stallAfter = -1;
        it->times = -1;
    }
    Rule rule = *it;
    if (it->times > 0)
        --it->times;
    // With dropTimes 1, the first request brings it to 0 and is dropped; the second brings it to
    // -1, which turns dropping off for the stored rule and for this answer.
    if (it->dropAfter >= 0 && --it->dropTimes < 0) {
        it->dropAfter = -1;
        rule.dropAfter = -1;
    }
    return rule;
}

void MediaHttpServer::record(const Request& request)
{
    QMutexLocker lock(&m_mutex);
    m_requests.append(request);
}

QList<MediaHttpServer::Request> MediaHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QList<MediaHttpServer::Request> MediaHttpServer::requestsFor(const QString& path) const
{
    QList<Request> out;
    const QByteArray p = '/' + path.toUtf8();
    // Walks the copy that requests() returns. That call takes the mutex, which is not recursive,
    // so this method must not hold it.
    for (const Request& r : requests())
        if (r.path == p)
            out.append(r);
    return out;
}
