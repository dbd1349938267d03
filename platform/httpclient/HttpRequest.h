#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

namespace AeaQt {

class HttpClient;
class HttpResponse;

// What one GET should do, built step by step and started by exec(). Handlers run on the client's
// thread and only while their context object lives.
class HttpRequest final
{
public:
    using ProgressHandler = std::function<void(qint64 bytesReceived, qint64 bytesTotal)>;
    using FinishedHandler = std::function<void(const QString& file)>;
    using ErrorHandler = std::function<void(const QString& errorString)>;

    HttpRequest(HttpClient* client, const QUrl& url);

    // The body is written to this file.
    HttpRequest& download(const QString& filePath);
    // A partial file is continued where the server allows byte ranges; without it the file is
    // always written anew.
    HttpRequest& enableResume(bool enabled = true);
    HttpRequest& onDownloadProgress(QObject* context, ProgressHandler handler);
    HttpRequest& onDownloadSuccess(QObject* context, FinishedHandler handler);
    HttpRequest& onDownloadFailed(QObject* context, ErrorHandler handler);

    // Starts the transfer. The response belongs to the client and deletes itself once it has
    // reported its end.
    HttpResponse* exec();

private:
    QPointer<HttpClient> m_client;
    QUrl m_url;
    QString m_filePath;
    bool m_resume = false;
    QPointer<QObject> m_progressContext;
    ProgressHandler m_progress;
    QPointer<QObject> m_finishedContext;
    FinishedHandler m_finished;
    QPointer<QObject> m_errorContext;
    ErrorHandler m_error;
};

} // namespace AeaQt
