#pragma once

#include <QString>

class QLocalServer;
class QLocalSocket;

// The local sockets between our programs are private to one user: they live in the user's
// runtime folder, only the owner may connect, and each end checks who is on the other side.
namespace LocalSocketSecurity {

// The full socket path for a server name. Both ends must use it; a bare name would land in the
// shared temporary folder.
QString serverPath(const QString& name);

// Replaces a stale socket of that name (one left by a crashed process) and listens on it with
// owner-only access.
bool listen(QLocalServer& server, const QString& name);

// True when the process on the other end of the connection runs as the same user as this one.
bool isPeerSameUser(const QLocalSocket& socket);
bool isPeerSameUser(qintptr socketDescriptor);

} // namespace LocalSocketSecurity
