#include "common/core/UnsavedWritesFile.h"

#include "common/core/PrivateFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String kMarkKey("unsaved");
const QLatin1String kMadeKey("made");
// The first line is a mark of a few dozen bytes; a longer one is no mark.
constexpr qint64 kMarkLineMax = 4096;

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// An XDG base folder: the variable when it holds an absolute path, else the default below HOME.
QString baseFolder(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return fallback;
}

// A name beside `path` that nothing sits at, for what is kept aside from it.
QString asideName(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = base;
    struct stat st;
    for (int n = 2; ::lstat(QFile::encodeName(target).constData(), &st) == 0; ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    return target;
}

// Moves what sits at `path` (a link itself, not what it points at) to a free name beside it.
QString keepAside(const QString& path)
{
    const QString target = asideName(path);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
        qWarning().noquote() << "[Unsaved writes]" << path << "could not be kept aside:" << errorText(errno);
        return QString();
    }
    return target;
}

bool parseMark(const QByteArray& line, QString* mark, qint64* made)
{
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    const QString id = object.value(kMarkKey).toString();
    if (id.isEmpty())
        return false;
    *mark = id;
    *made = qint64(object.value(kMadeKey).toDouble());
    return true;
}

QByteArray markLine(qint64 made)
{
    const QJsonObject mark { { kMarkKey, QUuid::createUuid().toString(QUuid::WithoutBraces) },
        { kMadeKey, double(made) } };
    return QJsonDocument(mark).toJson(QJsonDocument::Compact) + '\n';
}

// Opens `path` as a regular file of this user's, a link not followed, narrowed to 0600. -1 when it
// cannot; `foreign` then tells whether something else sits at the name.
int openOwn(const QString& path, int flags, bool* foreign, int* error)
{
    *foreign = false;
    // Non-blocking: a FIFO at the name must not hold the caller.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *error = errno;
        *foreign = *error == ELOOP || *error == EISDIR || *error == ENXIO;
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        *error = EPERM;
        *foreign = true;
        ::close(fd);
        return -1;
    }
    if ((st.st_mode & 07777) != 0600)
        ::fchmod(fd, 0600);
    return fd;
}

QByteArray firstLineOf(const QByteArray& content)
{
    const QByteArray head = content.left(int(kMarkLineMax));
    const int end = head.indexOf('\n');
    return end < 0 ? head : head.left(end);
}

QByteArray readFirstLine(int fd)
{
    QByteArray head(int(kMarkLineMax), '\0');
    const ssize_t got = ::pread(fd, head.data(), size_t(head.size()), 0);
    head.truncate(got > 0 ? int(got) : 0);
    return firstLineOf(head);
}

QByteArray readAll(int fd, bool* ok)
{
    QByteArray content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *ok = false;
            return content;
        }
        if (got == 0)
            break;
        content.append(buffer, int(got));
    }
    *ok = true;
    return content;
}

bool writeAll(int fd, const QByteArray& bytes, int* error)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            *error = wrote < 0 ? errno : ENOSPC;
            return false;
        }
        done += wrote;
    }
    // A disk that fills up may refuse the data only when it is written out.
    if (::fsync(fd) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

// Where a write of `path` is made before it takes the name.
QString temporaryPattern(const QString& path)
{
    return path + QStringLiteral(".tmp-XXXXXX");
}

// Puts `content` at `path` whole or not at all: written to a private file of its own beside it,
// synced, renamed over the name, and the folder synced. A write cut short by a full disk or by an
// end in the middle of it leaves what was at the name as it was.
bool replaceWhole(const QString& path, const QByteArray& content, int* error)
{
    QByteArray temporary = QFile::encodeName(temporaryPattern(path));
    // Made anew (O_EXCL), 0600, never through a link.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return false;
    }
    ::fchmod(fd, 0600);
    bool done = writeAll(fd, content, error);
    if (::close(fd) != 0 && done) {
        *error = errno;
        done = false;
    }
    if (done && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        *error = errno;
        done = false;
    }
    if (!done) {
        ::unlink(temporary.constData());
        return false;
    }
    const QString folder = QFileInfo(path).path();
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0 || ::fsync(folderFd) != 0)
        qWarning().noquote() << "[Unsaved writes] the folder of" << path
                             << "could not be synced:" << errorText(errno);
    if (folderFd >= 0)
        ::close(folderFd);
    return true;
}

// Writes `content` under a free name beside `path`, private; the name, or empty when it cannot.
QString writeAside(const QString& path, const QByteArray& content)
{
    const QString target = asideName(path);
    const QByteArray name = QFile::encodeName(target);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    int error = fd < 0 ? errno : 0;
    bool done = fd >= 0 && ::fchmod(fd, 0600) == 0 && writeAll(fd, content, &error);
    if (fd >= 0 && ::close(fd) != 0 && done) {
        error = errno;
        done = false;
    }
    if (!done) {
        if (fd >= 0)
            ::unlink(name.constData());
        qWarning().noquote() << "[Unsaved writes] what" << path
                             << "holds cut short could not be kept aside:" << errorText(error);
        return QString();
    }
    return target;
}

// Writes an end left unfinished (it ended in the middle of one); only the user's own files.
void removeTemporaries(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder(info.path());
    const QStringList names = folder.entryList(
        { info.fileName() + QStringLiteral(".tmp-??????") }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QByteArray temporary = QFile::encodeName(folder.filePath(name));
        struct stat st;
        if (::lstat(temporary.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(temporary.constData());
    }
}

// The mark of the file at `path`, when one of this user's with its mark sits there.
bool markOf(const QString& path, QString* mark, qint64* made)
{
    bool foreign = false;
    int error = 0;
    const int fd = openOwn(path, O_RDONLY, &foreign, &error);
    if (fd < 0)
        return false;
    const bool marked = parseMark(readFirstLine(fd), mark, made);
    ::close(fd);
    return marked;
}

} // namespace

UnsavedWritesFile::UnsavedWritesFile(const QString& databasePath, const QString& program)
    : m_databasePath(QFileInfo(databasePath).absoluteFilePath())
{
    QString name = program.isEmpty() ? QCoreApplication::applicationName() : program;
    if (name.isEmpty())
        name = QStringLiteral("Harlune");
    // Databases of one program are told apart by their path.
    const QString privateName = QFileInfo(m_databasePath).fileName() + QLatin1Char('-')
        + QString::fromLatin1(
            QCryptographicHash::hash(QFile::encodeName(m_databasePath), QCryptographicHash::Sha256)
                .toHex()
                .left(16))
        + QStringLiteral(".unsaved");
    const QString home = QDir::homePath();
    m_places << m_databasePath + QStringLiteral(".unsaved")
             << baseFolder("XDG_STATE_HOME", home + QStringLiteral("/.local/state")) + QLatin1Char('/') + name
            + QStringLiteral("/unsaved/") + privateName
             << baseFolder("XDG_CACHE_HOME", home + QStringLiteral("/.cache")) + QLatin1Char('/') + name
            + QStringLiteral("/unsaved/") + privateName;
}

UnsavedWritesFile::~UnsavedWritesFile() = default;

QString UnsavedWritesFile::besidePath() const
{
    return m_places.first();
}

QStringList UnsavedWritesFile::places() const
{
    return m_places;
}

bool UnsavedWritesFile::append(const QVector<QJsonObject>& entries)
{
    QByteArray lines;
    for (const QJsonObject& entry : entries)
        lines += QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';
    if (lines.isEmpty())
        return true;
    QStringList refusals;

    // The newest kept file goes on; a place that holds an older one is tried last, as appending
    // there would read back before the newer file.
    QString newest;
    qint64 newestMade = -1;
    QStringList older;
    QStringList free;
    for (const QString& place : qAsConst(m_places)) {
        QString mark;
        qint64 made = 0;
        if (!markOf(place, &mark, &made)) {
            free << place;
            continue;
        }
        if (made > newestMade) {
            if (!newest.isEmpty())
                older << newest;
            newest = place;
            newestMade = made;
        } else {
            older << place;
        }
    }
    QStringList order;
    if (!newest.isEmpty())
        order << newest;
    order << free << older;
    const qint64 newMade = qMax(QDateTime::currentMSecsSinceEpoch(), newestMade + 1);
    for (const QString& place : qAsConst(order)) {
        QString why;
        if (appendAt(place, newMade, lines, &why)) {
            m_error.clear();
            return true;
        }
        refusals << place + QStringLiteral(": ") + why;
    }
    m_path.clear();
    m_error = refusals.join(QStringLiteral("; "));
    return false;
}

bool UnsavedWritesFile::appendAt(const QString& path, qint64 newMade, const QByteArray& lines, QString* why)
{
    if (path != besidePath()) {
        const QString folder = QFileInfo(path).path();
        struct stat st;
        if (!PrivateFiles::ensureFolder(folder) || ::lstat(QFile::encodeName(folder).constData(), &st) != 0
            || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
            *why = QStringLiteral("its folder cannot be made");
            return false;
        }
    }
    bool foreign = false;
    int error = 0;
    QByteArray content;
    const int fd = openOwn(path, O_RDONLY, &foreign, &error);
    if (fd >= 0) {
        bool read = false;
        content = readAll(fd, &read);
        error = errno;
        ::close(fd);
        if (!read) {
            *why = errorText(error);
            return false;
        }
        QString mark;
        qint64 made = 0;
        if (!content.isEmpty() && !parseMark(firstLineOf(content), &mark, &made)) {
            // Entries behind a lost mark are never filed: the file is kept for the user to see.
            const QString kept = keepAside(path);
            if (kept.isEmpty()) {
                *why = QStringLiteral("a damaged file there cannot be kept aside");
                return false;
            }
            qWarning().noquote() << "[Unsaved writes]" << path << "has lost its mark; kept as" << kept
                                 << "and a new one started";
            content.clear();
        } else if (!content.isEmpty() && !content.endsWith('\n')) {
            // The last line was cut short by an end in the middle of it.
            content += '\n';
        }
    } else if (foreign) {
        const QString kept = keepAside(path);
        if (kept.isEmpty()) {
            *why = QStringLiteral("something that is not a file of this user's is there");
            return false;
        }
        qWarning().noquote() << "[Unsaved writes]" << path << "is no regular file of this user's; kept as"
                             << kept << "and a new one started";
    } else if (error != ENOENT) {
        *why = errorText(error);
        return false;
    }
    // What the last ends kept stays, these go behind it.
    if (content.isEmpty())
        content = markLine(newMade);
    if (!replaceWhole(path, content + lines, &error)) {
        *why = errorText(error);
        return false;
    }
    m_path = path;
    return true;
}

QVector<UnsavedWritesFile::Kept> UnsavedWritesFile::read(QStringList* keptAside)
{
    QVector<Kept> found;
    for (const QString& place : qAsConst(m_places)) {
        removeTemporaries(place);
        struct stat st;
        if (::lstat(QFile::encodeName(place).constData(), &st) != 0)
            continue;
        bool foreign = false;
        int error = 0;
        const int fd = openOwn(place, O_RDONLY, &foreign, &error);
        if (fd < 0) {
            if (!foreign) {
                qWarning().noquote() << "[Unsaved writes]" << place << "cannot be read:" << errorText(error);
                continue;
            }
            const QString kept = keepAside(place);
            if (!kept.isEmpty()) {
                qWarning().noquote() << "[Unsaved writes]" << place
                                     << "is no regular file of this user's; kept as" << kept;
                if (keptAside)
                    keptAside->append(kept);
            }
            continue;
        }
        bool ok = false;
        const QByteArray content = readAll(fd, &ok);
        ::close(fd);
        if (!ok) {
            qWarning().noquote() << "[Unsaved writes]" << place << "cannot be read:" << errorText(errno);
            continue;
        }
        if (content.isEmpty()) {
            // Holds nothing: an end that could not write its first line there.
            ::unlink(QFile::encodeName(place).constData());
            continue;
        }
        Kept file;
        file.path = place;
        const QList<QByteArray> lines = content.split('\n');
        bool marked = false;
        QByteArray whole;
        QByteArray cut;
        int cutCount = 0;
        for (const QByteArray& line : lines) {
            if (!marked) {
                marked = parseMark(line, &file.mark, &file.made);
                if (!marked)
                    break;
                whole = line + '\n';
                continue;
            }
            if (line.isEmpty())
                continue;
            QJsonParseError parsed;
            const QJsonDocument document = QJsonDocument::fromJson(line, &parsed);
            if (parsed.error != QJsonParseError::NoError || !document.isObject()) {
                // A record cut short by an end in the middle of it.
                cut += line + '\n';
                ++cutCount;
                continue;
            }
            whole += line + '\n';
            if (!document.object().isEmpty())
                file.entries.append(document.object());
        }
        if (marked && cutCount > 0) {
            // Kept aside once, with the mark it came under, and the file goes on with the rest.
            const QString kept = writeAside(place, whole.left(whole.indexOf('\n') + 1) + cut);
            if (!kept.isEmpty()) {
                qWarning().noquote() << "[Unsaved writes]" << place << "holds"
                                     << (cutCount == 1
                                                ? QStringLiteral("a record")
                                                : QString::number(cutCount) + QStringLiteral(" records"))
                                     << "cut short; kept as" << kept;
                if (keptAside)
                    keptAside->append(kept);
                int error = 0;
                if (!replaceWhole(place, whole, &error))
                    qWarning().noquote() << "[Unsaved writes]" << place
                                         << "still holds what was cut short:" << errorText(error);
            }
        }
        if (!marked) {
            const QString kept = keepAside(place);
            if (!kept.isEmpty()) {
                qWarning().noquote() << "[Unsaved writes]" << place << "has lost its mark; kept as" << kept;
                if (keptAside)
                    keptAside->append(kept);
            }
            continue;
        }
        found.append(file);
    }
    std::stable_sort(
        found.begin(), found.end(), [](const Kept& a, const Kept& b) { return a.made < b.made; });
    return found;
}

bool UnsavedWritesFile::remove(const QString& path)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    return ::unlink(name.constData()) == 0 || ::lstat(name.constData(), &st) != 0;
}
