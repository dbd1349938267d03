#pragma once

#include <QList>
#include <QString>

// Ends leftover copies of one of our own programs. Only processes of the current user whose
// executable is exactly the given binary are touched, never this process itself.
namespace ProcessTerminator {

// The ids of this user's processes running `binaryPath` (an absolute path), this one excluded.
QList<qint64> findProcesses(const QString& binaryPath);

// Kills every such process at once (like a forced task kill) and waits up to `timeoutMs` for them
// to end. True when none of them is left running.
bool terminate(const QString& binaryPath, int timeoutMs);

} // namespace ProcessTerminator
