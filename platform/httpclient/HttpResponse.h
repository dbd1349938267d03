#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace AeaQt {

class HttpClient;
class HttpDownloader;

// The running side of one request: reports the whole file's progress, then exactly one of
// finished or error, and deletes itself after that report.
class HttpResponse final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(HttpResponse)

public:
    HttpResponse(HttpClient* client, const QUrl& url, const QString& filePath, bool resume);
    ~HttpResponse() override;

    void start();
    // Stops the transfer without reporting anything; the partial file stays.
    void abort();

signals:
    void downloadFileProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void downloadFileFinished(const QString& file);
    void downloadFileError(const QString& errorString);

private:
    HttpDownloader* m_downloader;
};

} // namespace AeaQt
