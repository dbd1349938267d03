#include "downloader/app/IPCClient.h"

#include "common/core/JsonText.h"
#include "platform/system/LocalSocketSecurity.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

IPCClient* IPCClient::instance()
{
    static IPCClient client;
    return &client;
}

IPCClient::IPCClient(QObject* parent)
    : QObject(parent)
    , m_socket(new QLocalSocket(this))
    , m_retryTimer(new QTimer(this))
{
    m_retryTimer->setSingleShot(true);
    m_retryTimer->setInterval(RetryDelayMs);
    connect(m_retryTimer, &QTimer::timeout, this, [this] { connectToServer(m_serverName); });
    connect(m_socket, &QLocalSocket::readyRead, this, &IPCClient::onDataReceived);
    connect(m_socket, &QLocalSocket::errorOccurred, this, &IPCClient::onErrorOccurred);
    connect(m_socket, &QLocalSocket::disconnected, this, &IPCClient::onDisconnected);
}

IPCClient::~IPCClient()
{
    // Taking the socket down at exit is no lost connection.
    disconnect(m_socket, nullptr, this, nullptr);
}

bool IPCClient::isConnected() const
{
    return m_socket->state() == QLocalSocket::ConnectedState;
}

void IPCClient::connectToServer(const QString& name)
{
    Q_ASSERT(QThread::currentThread() == thread());
    m_serverName = name;
    if (isConnected() || m_retryTimer->isActive())
        return;

    const QString path = LocalSocketSecurity::serverPath(name);
    m_socket->abort();
    m_buffer.clear();
    m_socket->connectToServer(path.isEmpty() ? name : path, QIODevice::ReadWrite);
    bool connected = m_socket->waitForConnected(ConnectWaitMs);
    // The socket lives in the user's runtime folder, but its owner is checked all the same: only
    // our own converter may drive this program.
    if (connected && !LocalSocketSecurity::isPeerSameUser(*m_socket)) {
        qWarning() << "[tovrel]: the server belongs to another user; not connecting";
        m_socket->abort();
        connected = false;
    }
    if (connected) {
        m_wasConnected = true;
        qDebug() << "[tovrel]: connectToServer suc";
        sendData(jsonObjectToString(QJsonObject{{QStringLiteral("type"), QStringLiteral("connect_suc")}}));
        // Bytes that arrived with the connection are not announced again by readyRead.
        if (m_socket->bytesAvailable() > 0)
            onDataReceived();
        return;
    }
    m_retryTimer->start();
    qDebug() << "[tovrel]: connectToServer failed";
}

void IPCClient::onDataReceived()
{
    m_buffer.append(m_socket->readAll());
    const QList<QByteArray> messages = m_buffer.takeMessages();
    // The runaway message is gone and the buffer reads on: what the converter sends next is obeyed.
    if (m_buffer.hasOverflowed())
        qWarning() << "[tovrel]: dropped a message longer than" << JsonMessageBuffer::DefaultMaximumSize << "bytes";
    for (const QByteArray& message : messages) {
        const QString text = QString::fromUtf8(message);
        qDebug().noquote() << "[tovrel][Ormo=>Vesk]:" << text;
        emit sDataReceived(text);
    }
}

void IPCClient::onErrorOccurred(QLocalSocket::LocalSocketError socketError)
{
    qDebug() << "[tovrel]: error:" << socketError;
}

void IPCClient::sendData(QString message)
{
    write(message.toUtf8());
}

void IPCClient::sendData(QJsonObject obj)
{
    write(jsonObjectToString(obj).toUtf8());
}

void IPCClient::write(const QByteArray& bytes)
{
    if (isConnected()) {
        m_socket->write(bytes);
        m_socket->waitForBytesWritten(WriteWaitMs);
    }
    qDebug().noquote() << "[tovrel][Vesk=>Ormo]:" << QString::fromUtf8(bytes);
}

void IPCClient::onDisconnected()
{
    if (!m_wasConnected)
        return;
    m_wasConnected = false;
    qDebug() << "[tovrel]: the converter closed the connection";
    emit sConnectionLost();
    // Through the event loop's normal end, so settings and the database are written on the way out.
    if (m_quitOnConnectionLost)
        QCoreApplication::exit(0);
}
