/*
 * Runs two downloads in a row: the installer with resume on, then its signature, started from the
 * first one's success handler. m_response points at whichever is current, so abort() covers both
 * stages. sFinished goes out only when both files have arrived, and a failure in either stage ends
 * in sFailed. Whether the signature matches is not checked here.
 */
#include "platform/installer/InstallerDownload.h"

#include "platform/httpclient/HttpClient.h"
#include "platform/httpclient/HttpResponse.h"
#include "platform/installer/SignedInstaller.h"

#include <QFile>
#include <QUrl>

InstallerDownload::InstallerDownload(AeaQt::HttpClient* client, QObject* parent)
    : QObject(parent)
    , m_client(client)
{
}

InstallerDownload::~InstallerDownload()
{
    abort();
}

void InstallerDownload::start(const QString& url, const QString& filePath, bool removeExisting)
{
    abort();
    if (removeExisting)
        QFile::remove(filePath);
    // A signature left from an earlier download never vouches for a new file.
    QFile::remove(SignedInstaller::signaturePath(filePath));
    m_response = m_client->get(url)
                     .download(filePath)
                     .enableResume(true)
                     .onDownloadProgress(this, [this](qint64 received, qint64 total) { emit sProgress(received, total); })
                     .onDownloadSuccess(this, [this, url, filePath](const QString&) { fetchSignature(url, filePath); })
                     .onDownloadFailed(this, [this](const QString& error) { emit sFailed(error); })
                     .exec();
}

void InstallerDownload::abort()
{
    // The QPointer turns null once a response has deleted itself, so aborting after the end does
    // nothing.
    if (m_response)
        m_response->abort();
    m_response = nullptr;
}

void InstallerDownload::fetchSignature(const QString& url, const QString& filePath)
{
    QUrl address(url, QUrl::TolerantMode);
    // Only the path gets the suffix, so a query stays behind it: "/a/setup.run?x=1" becomes
    // "/a/setup.run.sig?x=1".
    address.setPath(address.path() + QStringLiteral(".sig"));
    m_response = m_client->get(address.toString())
                     .download(SignedInstaller::signaturePath(filePath))
                     .onDownloadSuccess(this, [this, filePath](const QString&) { emit sFinished(filePath); })
                     .onDownloadFailed(this, [this](const QString& error) { emit sFailed(error); })
                     .exec();
}
