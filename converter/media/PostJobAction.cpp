#include "converter/media/PostJobAction.h"

#include "converter/media/AbstractJob.h"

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

bool copyData(int in, int out, const std::atomic<bool>& stop, int& error)
{
    static constexpr ssize_t BlockSize = 1 << 20;
    // A plain buffer: GCC 12 misreads QByteArray's shared empty header as the read target.
    const std::unique_ptr<char[]> block(new char[BlockSize]);
    for (;;) {
        if (stop) {
            error = ECANCELED;
            return false;
        }
        const ssize_t got = ::read(in, block.get(), size_t(BlockSize));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            return false;
        }
        if (got == 0)
            return true;
        if (!writeAll(out, block.get(), got)) {
            error = errno;
            return false;
        }
    }
}

// Copies from into a new file at to, which must be free; 0 on success, else the error number of
// what failed (ECANCELED when stop was set). The new file takes the mode a file made by the
// user's programs would have. It is made without a name and linked in once complete, so a copy
// that fails or a process killed meanwhile leaves nothing in the folder; where the file system
// cannot make nameless files, a hidden part file named after the output stands in.
int copyInto(const QByteArray& from, const QByteArray& to, const std::atomic<bool>& stop)
{
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const QFileInfo final(QFile::decodeName(to));
    const QByteArray folder = QFile::encodeName(final.absolutePath());
    QByteArray part;
    int out = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (out < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        part = QFile::encodeName(final.absolutePath() + QStringLiteral("/.") + final.fileName()
            + QStringLiteral(".part-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        out = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    copyData(in, out, stop, error);
    // Space that runs out while the data is flushed shows only here.
    if (error == 0 && ::fsync(out) != 0 && errno != EINVAL)
        error = errno;
    if (error == 0 && part.isEmpty()) {
        // Linking never replaces a file at the target.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(out);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) != 0
            && ::linkat(out, "", AT_FDCWD, to.constData(), AT_EMPTY_PATH) != 0)
            error = errno;
    }
    if (::close(out) != 0 && error == 0)
        error = errno;
    ::close(in);
    if (!part.isEmpty()) {
        if (error == 0 && renameNoReplace(part, to) != 0)
            error = errno;
        if (error != 0)
            ::unlink(part.constData());
    }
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

    // Another file system: the output waits under its kept name while it is copied.
    const QString holding = AbstractJob::keptPathOf(from);
    const QByteArray held = QFile::encodeName(holding);
    const bool moved = holding != from && ::rename(source.constData(), held.constData()) == 0;
    const QByteArray copied = moved ? held : source;
    const int error = copyInto(copied, target, m_stopRequested);
    if (error != 0) {
        // A stopped copy leaves the output under the name that survives the end of the program.
        if (moved && error != ECANCELED)
            ::rename(held.constData(), source.constData());
        qWarning() << "could not copy" << from << "to" << to << ":" << std::strerror(error);
        m_failureText = placementFailureText(error);
        return false;
    }
    ::unlink(copied.constData());
    return true;
}
