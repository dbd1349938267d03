#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace AeaQt {
class HttpClient;
class HttpResponse;
} // namespace AeaQt

// Fetches an installer through the given client, continuing a partial file, and then its detached
// signature from the same address with ".sig" appended, always anew, beside the file. Progress
// counts the installer only. One transfer at a time; starting again ends the one before.
class InstallerDownload final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(InstallerDownload)

public:
    explicit InstallerDownload(AeaQt::HttpClient* client, QObject* parent = nullptr);
    ~InstallerDownload() override;

    // With removeExisting the old file goes first, so the download starts from nothing.
    void start(const QString& url, const QString& filePath, bool removeExisting);
    // Stops quietly; the partial file stays for a later resume.
    void abort();

signals:
    void sProgress(qint64 bytesReceived, qint64 bytesTotal);
    void sFinished(const QString& filePath);
    void sFailed(const QString& errorString);

private:
    void fetchSignature(const QString& url, const QString& filePath);

    AeaQt::HttpClient* m_client;
    QPointer<AeaQt::HttpResponse> m_response;
};
