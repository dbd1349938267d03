#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace AeaQt {

// Carries out one GET into a file. With resume on and a partial file present it first asks for
// the headers (HEAD): a file of the announced length is complete at once, a longer one is fetched
// anew, a shorter one is continued with "Range" and "If-Range" where the server accepts byte
// ranges. The file is only touched once a successful answer arrives, so a failed attempt keeps
// what was there. Redirects are followed here, one answer at a time, so every answer's headers
// stand alone; only http and https targets are taken, and never from https to http.
class HttpDownloader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(HttpDownloader)

public:
    HttpDownloader(QNetworkAccessManager* manager, const QUrl& url, const QString& filePath, bool resume,
                   QObject* parent = nullptr);
    ~HttpDownloader() override;

    void start();
    // Ends the transfer quietly.
    void abort();

signals:
    // Counts cover the whole file; the total is -1 when nobody announced it.
    void sProgress(qint64 bytesReceived, qint64 bytesTotal);
    void sFinished(const QString& file);
    void sFailed(const QString& errorString);

private:
    void probe(qint64 partialSize);
    void onProbeFinished(qint64 partialSize);
    void fetch(qint64 offset, const QByteArray& validator);
    void onReadyRead();
    void onDownloadProgress(qint64 received, qint64 total);
    void onFetchFinished();
    bool openTarget(QNetworkReply* reply);
    // True when the answer was a redirect that is followed; *refusal is set for one that is not.
    bool takeRedirect(QNetworkReply* reply, QString* refusal);
    void fail(const QString& error);
    void dropReply();

    QNetworkAccessManager* m_manager;
    QUrl m_url;                 // the current address, after the redirects so far
    int m_redirects = 0;
    QString m_filePath;
    bool m_resume;
    QPointer<QNetworkReply> m_reply;
    QFile m_file;
    QByteArray m_validator;     // guards the range asked for
    qint64 m_offset = 0;        // bytes of the file kept in front of this answer's body
    qint64 m_announced = -1;    // whole length from the headers, -1 when unknown
    bool m_wholeFromRange = false; // m_announced came from a Content-Range
    bool m_opened = false;
    bool m_restarted = false;
    QString m_writeError;
    bool m_done = false;
};

} // namespace AeaQt
