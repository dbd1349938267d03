#include "converter/media/PostJobAction.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A rename that never replaces a file already at the target.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return -1;
    // A file system without the flag: the target was chosen free, so a plain rename will do.
    if (::access(to.constData(), F_OK) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.constData(), to.constData());
}

bool writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Copies from into a new file at to; 0 on success, else the error number of what failed. The
// new file takes the mode a file made by the user's programs would have.
int copyInto(const QByteArray& from, const QByteArray& to)
{
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    static constexpr ssize_t BlockSize = 1 << 20;
    // A plain buffer: GCC 12 misreads QByteArray's shared empty header as the read target.
    const std::unique_ptr<char[]> block(new char[BlockSize]);
    for (;;) {
        const ssize_t got = ::read(in, block.get(), size_t(BlockSize));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0)
            break;
        if (!writeAll(out, block.get(), got)) {
            error = errno;
            break;
        }
    }
    // Space that runs out while the data is flushed shows only here.
    if (error == 0 && ::fsync(out) != 0 && errno != EINVAL)
        error = errno;
    if (::close(out) != 0 && error == 0)
        error = errno;
    ::close(in);
    return error;
}

} // namespace

PostJobAction::~PostJobAction() = default;

QString PostJobAction::placementFailureText(int errnum)
{
    if (errnum == ENOSPC || errnum == EDQUOT)
        return QCoreApplication::translate("PostJobAction", "The disk of the output folder is full.");
    return QCoreApplication::translate("PostJobAction", "The file could not be written to the output folder: %1")
        .arg(QString::fromLocal8Bit(std::strerror(errnum)));
}

bool PostJobAction::moveOutput(const QString& from, const QString& to)
{
    m_failureText.clear();
    if (from == to)
        return QFile::exists(to);
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (renameNoReplace(source, target) == 0)
        return true;
    if (errno != EXDEV) {
        const int error = errno;
        qWarning() << "could not move" << from << "to" << to << ":" << std::strerror(error);
        m_failureText = placementFailureText(error);
        return false;
    }

    // Another file system. The part file is hidden and named after the output, so whoever looks
    // at the folder meanwhile sees nothing half-written under the final name.
    const QFileInfo final(to);
    const QByteArray part = QFile::encodeName(final.absolutePath() + QStringLiteral("/.") + final.fileName()
        + QStringLiteral(".part-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    int error = copyInto(source, part);
    if (error == 0 && renameNoReplace(part, target) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(part.constData());
        qWarning() << "could not copy" << from << "to" << to << ":" << std::strerror(error);
        m_failureText = placementFailureText(error);
        return false;
    }
    QFile::remove(from);
    return true;
}
