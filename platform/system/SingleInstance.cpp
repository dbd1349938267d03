#include "platform/system/SingleInstance.h"

#include "platform/system/LocalSocketSecurity.h"

#include <QDebug>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr int kConnectTimeoutMs = 3000;
}

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent)
    , m_key(key)
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::lockFilePath() const
{
    const QString socketPath = LocalSocketSecurity::serverPath(m_key);
    return socketPath.isEmpty() ? QString() : socketPath + QStringLiteral(".lock");
}

bool SingleInstance::isSecondInstance()
{
    if (m_role != Role::Undecided)
        return m_role == Role::Second;

    if (!takeLock()) {
        m_role = Role::Second;
        askFirstToActivate();
        return true;
    }
    m_role = Role::First;
    m_server = new QLocalServer(this);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    // Holding the lock, any socket of this name was left by a copy that has ended.
    if (!LocalSocketSecurity::listen(*m_server, m_key))
        qWarning() << "Single instance: cannot listen for activation requests:" << m_server->errorString();
    return false;
}

bool SingleInstance::takeLock()
{
    const QString path = lockFilePath();
    if (path.isEmpty()) {
        // Without a private runtime folder there is nowhere safe to coordinate; run unguarded
        // rather than refuse to start.
        qWarning() << "Single instance: no runtime folder, not guarding against a second copy";
        return true;
    }
    m_lockFd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0) {
        qWarning() << "Single instance: cannot open" << path;
        return true;
    }
    int result;
    do {
        result = ::flock(m_lockFd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return true;
    const int error = errno;
    ::close(m_lockFd);
    m_lockFd = -1;
    return error != EWOULDBLOCK;
}

void SingleInstance::askFirstToActivate()
{
    // The first copy treats every connection of its own user as a request to come to the front.
    QLocalSocket socket;
    socket.connectToServer(LocalSocketSecurity::serverPath(m_key));
    if (socket.waitForConnected(kConnectTimeoutMs))
        socket.disconnectFromServer();
}

void SingleInstance::onNewConnection()
{
    bool requested = false;
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        requested = requested || LocalSocketSecurity::isPeerSameUser(*socket);
        socket->abort();
        socket->deleteLater();
    }
    if (requested)
        emit sActivationRequested();
}
