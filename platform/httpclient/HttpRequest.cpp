/*
 * Collects the target file, the resume choice and the handlers of a download, then starts it. The
 * setters return the request itself so that calls can be chained, and nothing is sent before
 * exec(), which turns the settings into an HttpResponse.
 */
#include "platform/httpclient/HttpRequest.h"

#include "platform/httpclient/HttpClient.h"
#include "platform/httpclient/HttpResponse.h"

namespace AeaQt {

HttpRequest::HttpRequest(HttpClient* client, const QUrl& url)
    : m_client(client)
    , m_url(url)
{
}

HttpRequest& HttpRequest::download(const QString& filePath)
{
    m_filePath = filePath;
    return *this;
}

HttpRequest& HttpRequest::enableResume(bool enabled)
{
    m_resume = enabled;
    return *this;
}

HttpRequest& HttpRequest::onDownloadProgress(QObject* context, ProgressHandler handler)
{
    m_progressContext = context;
    m_progress = std::move(handler);
    return *this;
}

HttpRequest& HttpRequest::onDownloadSuccess(QObject* context, FinishedHandler handler)
{
    m_finishedContext = context;
    m_finished = std::move(handler);
    return *this;
}

HttpRequest& HttpRequest::onDownloadFailed(QObject* context, ErrorHandler handler)
{
    m_errorContext = context;
    m_error = std::move(handler);
    return *this;
}

HttpResponse* HttpRequest::exec()
{
    // Callers must be ready for null, which means that no transfer was started and no handler will
    // run.
    if (!m_client)
        return nullptr;
    auto* response = new HttpResponse(m_client, m_url, m_filePath, m_resume);
    // A handler needs a context object; without one it is left out. Qt drops the connection when
    // the context is destroyed.
    if (m_progress && m_progressContext)
        QObject::connect(response, &HttpResponse::downloadFileProgress, m_progressContext, m_progress);
    if (m_finished && m_finishedContext)
        QObject::connect(response, &HttpResponse::downloadFileFinished, m_finishedContext, m_finished);
    if (m_error && m_errorContext)
        QObject::connect(response, &HttpResponse::downloadFileError, m_errorContext, m_error);
    // Started last, so that no signal is emitted before the handlers are connected.
    response->start();
    return response;
}

} // namespace AeaQt
