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
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<PostJobAction::PlacementSeam> s_placementSeam { nullptr };
// Past this many taken names a placement gives up.
constexpr int MaxNames = 100000;

// A rename that never replaces a file already at the target.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return -1;
    // A file system without the flag: a hard link never replaces either.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return -1;
    // Nor links: the look and the rename are one step at least for this process's placements.
    static std::mutex placing;
    const std::lock_guard<std::mutex> lock(placing);
    if (::access(to.constData(), F_OK) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.constData(), to.constData());
}

bool taken(const QByteArray& path)
{
    struct stat entry;
    return ::lstat(path.constData(), &entry) == 0;
}

// Makes what was linked into folder survive a power cut.
int syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Some file systems cannot sync a folder; they say so with EINVAL.
    const int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    ::close(fd);
    return error;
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

// Copies from into a new file in the folder of first, linked in at first or, where another file took
// that name meanwhile, at the next name nextFree gives; 0 on success with the name in placed, else
// the error number of what failed (ECANCELED when stop was set). The new file takes the mode a file
// made by the user's programs would have. It is made without a name and linked in once complete,
// so a copy that fails or a process killed meanwhile leaves nothing in the folder; where the file
// system cannot make nameless files, a hidden part file named after the output stands in.
int copyInto(const QByteArray& from, const QByteArray& first, const std::function<QByteArray()>& nextFree,
    const std::atomic<bool>& stop, QByteArray& placed)
{
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const QFileInfo final(QFile::decodeName(first));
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
    // Linking and renaming never replace a file at the target: one that got there first keeps its
    // name and the copy takes the next.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(out);
    for (QByteArray to = first; error == 0;) {
        // A copy stopped at its end is not put in place: it stays where it waited.
        if (stop) {
            error = ECANCELED;
            break;
        }
        const bool linked = part.isEmpty()
            ? ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0
                || (errno != EEXIST && ::linkat(out, "", AT_FDCWD, to.constData(), AT_EMPTY_PATH) == 0)
            : renameNoReplace(part, to) == 0;
        if (linked) {
            placed = to;
            break;
        }
        if (errno != EEXIST) {
            error = errno;
            break;
        }
        to = nextFree();
        if (to.isEmpty())
            error = EEXIST;
    }
    if (::close(out) != 0 && error == 0)
        error = errno;
    ::close(in);
    if (!part.isEmpty() && error != 0)
        ::unlink(part.constData());
    return error;
}

} // namespace

PostJobAction::~PostJobAction() = default;

void PostJobAction::setPlacementSeam(PlacementSeam seam)
{
    s_placementSeam = seam;
}

QString PostJobAction::placementFailureText(int errnum)
{
    if (errnum == ENOSPC || errnum == EDQUOT)
        return QCoreApplication::translate("PostJobAction", "The disk of the output folder is full.");
    return QCoreApplication::translate("PostJobAction", "The file could not be written to the output folder: %1")
        .arg(QString::fromLocal8Bit(std::strerror(errnum)));
}

bool PostJobAction::moveOutput(const QString& from, const QString& to)
{
    if (from == to) {
        m_failureText.clear();
        return QFile::exists(to);
    }
    return !placeOutput(from, [&to](int n) { return n == 0 ? to : QString(); }).isEmpty();
}

QString PostJobAction::placeOutput(const QString& from, const std::function<QString(int n)>& nameAt)
{
    m_failureText.clear();
    const QByteArray source = QFile::encodeName(from);
    // The next of nameAt's names that nothing holds now; empty when they are used up.
    int next = 0;
    const auto nextFree = [&nameAt, &next]() -> QByteArray {
        for (; next < MaxNames; ++next) {
            const QString name = nameAt(next);
            if (name.isEmpty())
                break;
            const QByteArray path = QFile::encodeName(name);
            if (!taken(path)) {
                ++next;
                if (const PlacementSeam seam = s_placementSeam)
                    seam(name);
                return path;
            }
        }
        next = MaxNames;
        return QByteArray();
    };

    // The no-replace rename is what reserves the name: another placement that took it meanwhile
    // makes this one go on to the next.
    QByteArray target = nextFree();
    int error = EEXIST;
    while (!target.isEmpty()) {
        if (renameNoReplace(source, target) == 0)
            return QFile::decodeName(target);
        error = errno;
        if (error != EEXIST)
            break;
        target = nextFree();
    }
    if (error != EXDEV) {
        qWarning() << "could not move" << from << "to" << QFile::decodeName(target) << ":"
                   << std::strerror(error);
        m_failureText = placementFailureText(error);
        return QString();
    }

    // Another file system: the output waits under its kept name while it is copied.
    const QString holding = AbstractJob::keptPathOf(from);
    const QByteArray held = QFile::encodeName(holding);
    const bool moved = holding != from && ::rename(source.constData(), held.constData()) == 0;
    const QByteArray copied = moved ? held : source;
    QByteArray placed;
    error = copyInto(copied, target, nextFree, m_stopRequested, placed);
    if (error != 0) {
        // A stopped copy leaves the output under the name that survives the end of the program:
        // the close may have said so already.
        if (moved && error != ECANCELED && !m_stopRequested)
            ::rename(held.constData(), source.constData());
        qWarning() << "could not copy" << from << "to" << QFile::decodeName(target) << ":"
                   << std::strerror(error);
        m_failureText = placementFailureText(error);
        return QString();
    }
    // The source goes only once the new name is sure to outlast a power cut.
    const QString finalPath = QFile::decodeName(placed);
    if (const int unsynced = syncFolder(QFile::encodeName(QFileInfo(finalPath).absolutePath()))) {
        qWarning() << "the output folder of" << finalPath << "could not be synced, the output stays in"
                   << holding << ":" << std::strerror(unsynced);
        return finalPath;
    }
    ::unlink(copied.constData());
    return finalPath;
}
