/*
 * Wraps the Linux mount calls that give a test a read-only folder or a disk that runs full.
 * enterPrivateNamespace() has to come before the mounts, since it keeps them from the rest of the
 * system. Failures come back as text made from errno.
 */
#include "TestMounts.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace TestMounts {

namespace {

QString failure(const char* what)
{
    // Reads errno, so it must be called straight after the system call that failed.
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

QString enterPrivateNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0)
        return failure("unshare(CLONE_NEWNS)");
    // Mounts made here must not reach the namespace the process came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failure("making / private");
    return QString();
}

QString mountTmpfs(const QString& folder, int sizeKb)
{
    const QByteArray options = "size=" + QByteArray::number(sizeKb) + "k,mode=0700";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0)
        return failure("mount -t tmpfs");
    return QString();
}

QString bindReadOnly(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        return failure("mount --bind");
    // A bind mount ignores the read-only flag when it is first made, so it takes this second,
    // remounting call.
    if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return failure("mount -o remount,bind,ro");
    return QString();
}

QString makeWritable(const QString& folder)
{
    if (::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_BIND, nullptr) != 0)
        return failure("mount -o remount,bind,rw");
    return QString();
}

void unmount(const QString& folder)
{
    ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

bool fill(const QString& file)
{
    const int fd
        = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(64 * 1024, 'x');
    // Large blocks first, then single bytes for the last partial page.
    for (const int size : { block.size(), 512, 1 }) {
        // With 100 KiB free, one 64 KiB block fits and the next is cut to 36 KiB, which ends this
        // size. A single byte cannot be cut, so the last loop ends on a failed write that sets
        // errno.
        while (::write(fd, block.constData(), size_t(size)) == size) { }
    }
    // Read before close(), which may change errno.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

} // namespace TestMounts
