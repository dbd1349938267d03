#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QUrl>

class MediaHttpServerWorker;

// A static file server on 127.0.0.1 for download tests and benchmarks: serves the files of one
// folder with byte ranges, ETag and Last-Modified, on a thread of its own so the client under
// test may block. Per path it can answer with an error status (for some requests or all), ignore
// ranges, answer every request with one range of its own, go slowly, drop the connection after
// some bytes, close it after some bytes, send a body shorter than the range it announces or no
// length at all, stall with the connection open,
// redirect, never end its header, or send an interim 103 before its answer. Every request is
// recorded.
class MediaHttpServer final
{
public:
    struct Rule
    {
        int status = 0;            // answer this status instead of the file
        bool noRanges = false;     // always send the whole file with 200
        // Answer every request, whatever range it asks or none, with the 206 of the bytes from
        // answerFrom to answerTo (-1: the last), as a proxy that keeps one partial answer for all.
        qint64 answerFrom = -1;
        qint64 answerTo = -1;
        qint64 dropAfter = -1;     // close the connection after this many body bytes...
        int dropTimes = 0;         // ...for this many requests
        int bytesPerSecond = 0;    // 0 for full speed
        qint64 shortBy = 0;        // announce the range asked for, but send this many bytes less
        // End the body after this many bytes with an orderly close, as a server that stops
        // mid-answer does, on every request.
        qint64 closeAfter = -1;
        bool noLength = false;     // send no Content-Length: the body ends as the connection closes
        qint64 stallAfter = -1;    // stop sending after this many body bytes, the connection open
        int times = -1;            // status, shortBy and stallAfter hold for this many requests; -1 all
        QByteArray body;           // body of a status answer
        QByteArray redirectTo; // answer 302 with this Location
        bool headerNeverEnds = false; // send the status line and a header, then hold the connection
        bool earlyHints = false;   // send a 103 Early Hints before the answer
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray range;
        QByteArray ifRange;
        QByteArray cookie;
        qint64 receivedAt = 0; // ms since the epoch
    };

    explicit MediaHttpServer(const QString& root);
    ~MediaHttpServer();
    MediaHttpServer(const MediaHttpServer&) = delete;
    MediaHttpServer& operator=(const MediaHttpServer&) = delete;

    bool start();
    quint16 port() const { return m_port; }
    QString url(const QString& path) const;

    void setRule(const QString& path, const Rule& rule);
    QList<Request> requests() const;
    QList<Request> requestsFor(const QString& path) const;

private:
    friend class MediaHttpServerWorker;
    Rule takeRule(const QByteArray& path);
    void record(const Request& request);

    QString m_root;
    quint16 m_port = 0;
    QThread m_thread;
    MediaHttpServerWorker* m_worker = nullptr;
    mutable QMutex m_mutex;
    QHash<QByteArray, Rule> m_rules;
    QList<Request> m_requests;
};
