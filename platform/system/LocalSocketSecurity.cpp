/*
 * Puts sockets in the user's runtime folder, opens them to their owner only and compares the
 * peer's user id with this process's, failing when there is no such folder or the peer cannot be
 * identified.
 */
#include "platform/system/LocalSocketSecurity.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace LocalSocketSecurity {

QString serverPath(const QString& name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + name;
}

bool listen(QLocalServer& server, const QString& name)
{
    const QString path = serverPath(name);
    if (path.isEmpty())
        return false;
    // Listening fails while a socket file of that name exists. A running server's file would be
    // removed too, so the caller must know that none is left.
    QLocalServer::removeServer(path);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    return server.listen(path);
}

bool isPeerSameUser(qintptr socketDescriptor)
{
    // A socket that is not open reports -1.
    if (socketDescriptor < 0)
        return false;
    ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof(credentials))
        return false;
    return credentials.uid == geteuid();
}

bool isPeerSameUser(const QLocalSocket& socket)
{
    return isPeerSameUser(socket.socketDescriptor());
}

} // namespace LocalSocketSecurity
