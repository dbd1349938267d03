#pragma once

#include "platform/system/JsonMessageBuffer.h"

#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>
#include <QString>

class QTimer;

// The downloader's end of the local socket to the converter. It connects once and retries every
// 2 s while no server answers, announces itself with "connect_suc", hands on every complete JSON
// object it receives (content unchanged, however the stream is cut) and sends JSON messages.
// When an established connection drops, the downloader quits through the application's normal
// path. One per process; GUI thread only.
class IPCClient final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(IPCClient)

public:
    static constexpr int ConnectWaitMs = 30000;
    static constexpr int RetryDelayMs = 2000;
    static constexpr int WriteWaitMs = 30000;

    static IPCClient* instance();

    explicit IPCClient(QObject* parent = nullptr);
    ~IPCClient() override;

    // Connects to the converter's server `name` (a per-user socket), or schedules another attempt
    // after RetryDelayMs. Does nothing while connected or while an attempt is scheduled.
    void connectToServer(const QString& name);
    bool isConnected() const;

    // Whether a dropped connection quits the application (true by default).
    void setQuitOnConnectionLost(bool quit) { m_quitOnConnectionLost = quit; }

signals:
    // One received message, as JSON text. Any code may emit it to inject a message of its own.
    void sDataReceived(QString message);
    // An established connection dropped: the converter is gone.
    void sConnectionLost();

public slots:
    void onDataReceived();
    void onErrorOccurred(QLocalSocket::LocalSocketError socketError);
    // Text sent while not connected is lost; there is no queue.
    void sendData(QString message);
    void sendData(QJsonObject obj);

private:
    void onDisconnected();
    void write(const QByteArray& bytes);

    QLocalSocket* m_socket;
    QTimer* m_retryTimer;
    QString m_serverName;
    JsonMessageBuffer m_buffer;
    bool m_wasConnected = false;
    bool m_quitOnConnectionLost = true;
};
