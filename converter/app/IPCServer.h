#pragma once

#include "platform/system/JsonMessageBuffer.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;
class QProcess;

// The converter's end of the local socket to the downloader: it listens, starts the downloader
// hidden, and exchanges JSON messages with it. One per process, living until the process ends;
// GUI thread only.
class IPCServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(IPCServer)

public:
    static IPCServer* instance();

    // Listens on the per-user socket of that name, replacing a stale one.
    bool start(const QString& name);

    // Ends leftover downloaders of this user and starts the downloader hidden, waiting up to 30 s
    // for each step; false when it could not be started.
    bool launchDownloader();
    // Whether the downloader this converter started still runs.
    bool downloaderRunning() const;
    QStringList downloaderArguments() const;

    // The downloader's folder; the program folder unless changed.
    QString programFolder() const;
    void setProgramFolder(const QString& folder);

    // Send one message to the current client; nothing happens without one.
    void sendMessage(const QString& text);
    void sendJson(const QJsonObject& object);

    // Set once the downloader announced itself ("connect_suc"); cleared when its connection drops.
    bool downloaderConnected() const { return m_connected; }
    void setConnected(bool connected);
    bool hasClient() const { return m_client != nullptr; }

signals:
    // One complete JSON object from the downloader, as text.
    void sReceived(QString data);
    // The current client's connection dropped: the downloader is gone.
    void sDisconnected();

public slots:
    void onNewConnection();
    void onDataReceived();

private:
    IPCServer();

    bool m_connected = false;
    QLocalServer* m_server = nullptr;
    QLocalSocket* m_client = nullptr;
    QHash<QLocalSocket*, JsonMessageBuffer> m_buffers;
    QProcess* m_downloader = nullptr;
    QString m_programFolder;
};
