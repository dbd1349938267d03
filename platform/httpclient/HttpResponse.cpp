/*
 * Wires one downloader to an object that passes on its progress and turns its end into a final
 * signal followed by self-deletion. The constructor only connects; nothing moves until start(), so
 * listeners can be attached in between.
 */
#include "platform/httpclient/HttpResponse.h"

#include "platform/httpclient/HttpClient.h"
#include "platform/httpclient/HttpDownloader.h"

namespace AeaQt {

HttpResponse::HttpResponse(HttpClient* client, const QUrl& url, const QString& filePath, bool resume)
    : QObject(client)
    , m_downloader(new HttpDownloader(client, url, filePath, resume, this))
{
    connect(m_downloader, &HttpDownloader::sProgress, this, &HttpResponse::downloadFileProgress);
    connect(m_downloader, &HttpDownloader::sFinished, this, [this](const QString& file) {
        emit downloadFileFinished(file);
        deleteLater();
    });
    connect(m_downloader, &HttpDownloader::sFailed, this, [this](const QString& error) {
        emit downloadFileError(error);
        deleteLater();
    });
}

HttpResponse::~HttpResponse() = default;

void HttpResponse::start()
{
    m_downloader->start();
}

void HttpResponse::abort()
{
    m_downloader->abort();
    // Deferred deletion lets a slot of this object's own signals call abort().
    deleteLater();
}

} // namespace AeaQt
