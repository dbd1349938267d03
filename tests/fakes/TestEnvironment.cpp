/*
 * Builds a home under a temporary folder and derives its paths from that one root, so what child
 * processes are given and what this process uses agree. processEnvironment() makes the full set of
 * variables, and apply() copies the redirected ones into the running process. The placing
 * functions fill a folder with built files, found through HARLUNE_BIN_DIR.
 */
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

TestEnvironment::TestEnvironment()
{
    for (const char* sub : {"home", "home/.local/share", "home/.config", "home/.cache", "home/Music", "runtime"})
        QDir(m_dir.path()).mkpath(QString::fromLatin1(sub));
    // The XDG rules want the runtime folder open to its owner alone, mode 0700, and programs may
    // refuse one that others can enter.
    QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString TestEnvironment::home() const
{
    return m_dir.path() + QStringLiteral("/home");
}

QString TestEnvironment::dataHome() const
{
    return home() + QStringLiteral("/.local/share");
}

QString TestEnvironment::runtimeDir() const
{
    return m_dir.path() + QStringLiteral("/runtime");
}

QString TestEnvironment::converterDataDir() const
{
    return dataHome() + QStringLiteral("/Harlune");
}

QString TestEnvironment::downloaderDataDir() const
{
    return dataHome() + QStringLiteral("/HarluneDownload");
}

namespace {
const QString kDatabaseInDataDir = QStringLiteral("/.10c5d0172/dd03a29b/257bd3/ef764b/.tessel.db");
} // namespace

QString TestEnvironment::converterDatabase() const
{
    return converterDataDir() + kDatabaseInDataDir;
}

QString TestEnvironment::downloaderDatabase() const
{
    return downloaderDataDir() + kDatabaseInDataDir;
}

QProcessEnvironment TestEnvironment::processEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home() + QStringLiteral("/.local/state"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    env.insert(QStringLiteral("XDG_MUSIC_DIR"), home() + QStringLiteral("/Music"));
    // A session bus where nothing listens. With no address at all the D-Bus library starts a bus
    // of its own (dbus-launch) from a child forked off the test process, whatever thread asks
    // (Qt, the web engine); under a sanitizer such a child can deadlock before its exec and keep
    // the test's output open long after the test has ended.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + runtimeDir()
        + QStringLiteral("/no-session-bus"));
    return env;
}

void TestEnvironment::apply() const
{
    // The names listed here must match those inserted in processEnvironment(): one added only
    // there reaches children given that environment but not this process, and one the environment
    // lacks is set to an empty value.
    const QProcessEnvironment env = processEnvironment();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR", "XDG_MUSIC_DIR", "DBUS_SESSION_BUS_ADDRESS"})
        qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
}

bool placeBuiltFile(const char* name, const QString& folder)
{
    const QString source = QString::fromLocal8Bit(qgetenv("HARLUNE_BIN_DIR")) + QLatin1Char('/') + QLatin1String(name);
    const QString target = folder + QLatin1Char('/') + QLatin1String(name);
    // Neither link() nor QFile::copy() replaces an existing file, so an earlier one goes first.
    QFile::remove(target);
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    // Kept before the copy, whose own system calls can change errno.
    const int linkError = errno;
    if (!QFile::copy(source, target)) {
        qWarning("cannot place %s in %s: link: %s; copy failed", name, qPrintable(folder), std::strerror(linkError));
        return false;
    }
    // Only a copy gets its mode set: a hard link shares its inode with the built file, so a change
    // would reach that file too.
    return QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool placeBuiltPrograms(const QString& folder)
{
    const QDir built(QString::fromLocal8Bit(qgetenv("HARLUNE_BIN_DIR")));
    bool placed = true;
    for (const QFileInfo& entry : built.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isDir()) {
            const QString link = folder + QLatin1Char('/') + entry.fileName();
            QFile::remove(link);
            // A folder cannot be hard linked, so it gets a symbolic link, and what is written
            // below it lands in the build's folder.
            placed = QFile::link(entry.absoluteFilePath(), link) && placed;
        } else {
            placed = placeBuiltFile(QFile::encodeName(entry.fileName()).constData(), folder) && placed;
        }
    }
    // An empty program folder leaves the loop nothing to fail on, so it is reported as a failure
    // here.
    return placed && !built.isEmpty();
}

int fileMode(const QString& path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    // Drops the file type and the setuid, setgid and sticky bits: 0100644 becomes 0644.
    return int(info.st_mode & 0777);
}
