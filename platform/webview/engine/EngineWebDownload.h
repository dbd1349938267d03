#pragma once

#include "platform/webview/WebEngineBackend.h"

#include <QPointer>

class QWebEngineDownloadItem;

// A download of the engine, as the view's download items see it. The engine owns the item; once
// it drops it, the answers are empty.
class EngineWebDownload final : public WebDownloadBackend
{
public:
    static std::shared_ptr<EngineWebDownload> create(QWebEngineDownloadItem* item);

    explicit EngineWebDownload(QWebEngineDownloadItem* item);

    bool isAlive() const override;
    quint32 id() const override;
    QUrl url() const override;
    QString fileName() const override;
    QString directory() const override;
    QString mimeType() const override;
    State state() const override;
    qint64 totalBytes() const override;
    qint64 receivedBytes() const override;
    void accept(const QString& directory, const QString& fileName) override;
    void pause() override;
    void resume() override;
    void cancel() override;
    void setUpdateHandler(std::function<void()> handler) override;

private:
    QPointer<QWebEngineDownloadItem> m_item;
    std::function<void()> m_updateHandler;
};
