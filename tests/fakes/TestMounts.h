#pragma once

#include <QString>

// Storage that refuses writes as a real one does, for root too (CI runs as root, where permission
// bits refuse nothing): a read-only bind mount over a folder and a small tmpfs that can be filled.
// The mounts live in a mount namespace of the test process's own, which its children share and
// which goes with it, so a test that fails leaves none behind.
namespace TestMounts {

// Moves the calling thread, and the threads and children it starts later, into a private mount
// namespace. Call it first, before any thread is started. Empty when it worked, else why not.
QString enterPrivateNamespace();

// Each returns an empty text when it worked, else why not.
QString mountTmpfs(const QString& folder, int sizeKb);
// Makes the folder read-only for files opened through it from now on; files open already stay
// as they were opened.
QString bindReadOnly(const QString& folder);
QString makeWritable(const QString& folder);
void unmount(const QString& folder);

// Fills the file system of the folder with a file of that name until no byte more fits.
bool fill(const QString& file);

} // namespace TestMounts
