/*
 * Accepts local-socket connections, cuts their byte streams into whole JSON messages and emits
 * each as sReceived, while replies go out through one current client. Every accepted socket has
 * its own entry in m_buffers until it disconnects or overflows, and m_client points to the one
 * accepted last. The entry must exist before readyRead is connected, because the reader ignores
 * sockets without one. Launching and sending block the calling thread while they wait.
 */
#include "converter/app/IPCServer.h"

#include "accounts/UserManager.h"
#include "common/core/JsonText.h"
#include "converter/app/StoragePath.h"
#include "platform/system/JsonMessageBuffer.h"
#include "platform/system/LocalSocketSecurity.h"
#include "platform/system/ProcessTerminator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>

namespace {

// In milliseconds, and given to each wait separately: a relaunch can use it three times in a row,
// so the limits add up.
constexpr int kWaitMs = 30000;
const QString kDownloaderName = QStringLiteral("HarluneDownload");
const QString kDownloaderVersion = QStringLiteral("3.4.0");
constexpr int kLoggedBytes = 300;

// The log keeps a message's start and its size; the whole of a long one would only bury the rest.
QString shortenedForLog(const QByteArray& message)
{
    // The limit counts bytes, not characters. A message of 300 bytes is shown whole; one of 1000
    // gives its first 300 and "... (1000 bytes)". The arg call applies to the suffix alone, so a
    // "%1" inside the message stays as it is.
    if (message.size() <= kLoggedBytes)
        return QString::fromUtf8(message);
    return QString::fromUtf8(message.left(kLoggedBytes)) + QStringLiteral("... (%1 bytes)").arg(message.size());
}

} // namespace

IPCServer* IPCServer::instance()
{
    static IPCServer* server = new IPCServer;
    return server;
}

IPCServer::IPCServer()
    : m_server(new QLocalServer(this))
{
    // Connected once here and not in start, so starting again under another name does not make the
    // slot run twice per connection.
    connect(m_server, &QLocalServer::newConnection, this, &IPCServer::onNewConnection);
}

bool IPCServer::start(const QString& name)
{
    // A QLocalServer that is already listening refuses to listen again, so a repeated start has to
    // close first.
    m_server->close();
    if (LocalSocketSecurity::listen(*m_server, name)) {
        qDebug() << "[Ormo][quintor server started, waiting for connection...]";
        return true;
    }
    qDebug() << "[Ormo][quintor server failed to start!]";
    return false;
}

QString IPCServer::programFolder() const
{
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}

void IPCServer::setProgramFolder(const QString& folder)
{
    m_programFolder = folder;
}

QStringList IPCServer::downloaderArguments() const
{
    // The empty argument makes this a read. An empty answer means English, which is spelled out
    // for the command line.
    QString language = StoragePath::instance()->languageCode(QString());
    if (language.isEmpty())
        language = QStringLiteral("en");
    return { QStringLiteral("-m"), QStringLiteral("-product=Harlune"),
        QStringLiteral("-version=%1").arg(kDownloaderVersion), QStringLiteral("-lan=%1").arg(language),
        QStringLiteral("-isLogin=%1").arg(UserManager::Instance()->isLogin() ? 1 : 0) };
}

bool IPCServer::downloaderRunning() const
{
    // A process that is still starting counts as running.
    return m_downloader && m_downloader->state() != QProcess::NotRunning;
}

bool IPCServer::launchDownloader()
{
    const QStringList arguments = downloaderArguments();
    qDebug() << "[Ormo]:args:" << arguments;

    const QString program = programFolder() + QLatin1Char('/') + kDownloaderName;
    ProcessTerminator::terminate(program, kWaitMs);

    // Never destroyed: deleting the process object would end the downloader, which instead ends
    // itself on "close" or when the connection drops.
    if (!m_downloader) {
        m_downloader = new QProcess;
        // Its output goes to ours; nobody reads it here and a captured channel would only grow.
        m_downloader->setProcessChannelMode(QProcess::ForwardedChannels);
    } else if (m_downloader->state() != QProcess::NotRunning) {
        // Killed above as a leftover; let the object see its end before starting it again.
        m_downloader->waitForFinished(kWaitMs);
    }
    m_downloader->start(program, arguments);
    // Success means that the process runs, not that it has connected: its socket is taken in
    // onNewConnection, once the event loop runs again.
    if (!m_downloader->waitForStarted(kWaitMs)) {
        qDebug() << "[Ormo][quintor open subprocess failed !]";
        return false;
    }
    return true;
}

void IPCServer::sendMessage(const QString& text)
{
    if (!m_client)
        return;
    // Sent as bare UTF-8, with no length or separator. write only queues the bytes; the wait
    // pushes them out without returning to the event loop. The disconnected handler can run inside
    // that wait and clear m_client, so check it again before any use added after it.
    m_client->write(text.toUtf8());
    m_client->waitForBytesWritten(kWaitMs);
    qDebug() << "[Ormo][Ormo=>Vesk]:" << text;
}

void IPCServer::sendJson(const QJsonObject& object)
{
    sendMessage(jsonObjectToString(object));
}

void IPCServer::setConnected(bool connected)
{
    m_connected = connected;
}

void IPCServer::onNewConnection()
{
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied each
    // time.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!LocalSocketSecurity::isPeerSameUser(*socket)) {
            qWarning() << "[Ormo][quintor ipc refused a connection of another user]";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_buffers.insert(socket, JsonMessageBuffer());
        // Reads come in slices no larger than the biggest message taken.
        socket->setReadBufferSize(JsonMessageBuffer::DefaultMaximumSize);
        connect(socket, &QLocalSocket::readyRead, this, &IPCServer::onDataReceived);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
            // An older socket that ends late must not clear a newer client. If A connects and then
            // B, the end of A removes only its own buffer; the end of B also clears the state and
            // emits sDisconnected.
            if (m_client != socket)
                return;
            m_client = nullptr;
            m_connected = false;
            emit sDisconnected();
        });
        // The newest connection takes over sending. An earlier one stays open, and its messages
        // are still received.
        m_client = socket;
    }
}

void IPCServer::onDataReceived()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (!socket || !m_buffers.contains(socket))
        return;
    // Messages carry no framing: a read may hold several of them or part of one.
    JsonMessageBuffer& buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    const QList<QByteArray> messages = buffer.takeMessages();
    if (buffer.hasOverflowed()) {
        qWarning() << "[Ormo][quintor ipc dropped a client whose message passed"
                   << JsonMessageBuffer::DefaultMaximumSize << "bytes]";
        // This ends the life of the object behind buffer, which must not be used afterwards.
        // Messages taken in this same call are dropped too.
        m_buffers.remove(socket);
        socket->abort();
        return;
    }
    // The list is a local copy, so a slot that causes a disconnect, and with it the removal of the
    // buffer, does not disturb the loop.
    for (const QByteArray& message : messages) {
        const QString data = QString::fromUtf8(message);
        qDebug().noquote() << "[Ormo][quintor ipc received data]:" << shortenedForLog(message);
        emit sReceived(data);
    }
}
