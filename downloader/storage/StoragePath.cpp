/*
 * Builds the paths of the downloader's own files and holds the current download location, an id
 * and a folder that change together under m_mutex. A change goes to the Database for a row id
 * first, then into the two members, then out as a signal. getLocation and getLocationOrDefault
 * check the folder whenever they are asked and can themselves move the current location. So even
 * the plain-looking getters built on them may write to the database and emit signals.
 */
#include "downloader/storage/StoragePath.h"
#include "common/core/DataFolder.h"
#include "common/core/LanguageFile.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/storage/Database.h"
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include "common/core/PrivateFiles.h"



namespace {

const QString kDownloadingFolder = QStringLiteral(".10c5d0172/5a869/58bb80/downloading/");
const QString kSnapshotFolder = QStringLiteral(".10c5d0172/5a869/58bb80/snapshot/");

// Folder text without its trailing separator, with the platform's separators.
QString nativeFolder(QString folder)
{
    // A lone "/" is kept, since chopping it would leave an empty path. On Windows "D:/Music/"
    // becomes "D:\Music".
    if (folder.endsWith(QLatin1Char('/')) && folder.size() > 1)
        folder.chop(1);
    return QDir::toNativeSeparators(folder);
}

QString withTrailingSlash(const QString& folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// A folder of the program's own data (settings, state, thumbnails, unfinished downloads), created
// when missing and readable by its owner only, like every folder between it and the data folder
// (older versions made them open to all).
QString privateDataFolder(const QString& subPath)
{
    const QString root = StoragePath::getDataPath();
    const QString path = root + subPath;
    PrivateFiles::ensureFolderWithin(root, path);
    return path;
}

// Whether the folder is there, or could be made where it should be: its nearest existing parent is
// a folder this user may write into. Nothing is made: a download folder on a drive that is not
// mounted stays absent until a file is filed into it.
bool isOrCanBeFolder(const QString& path)
{
    // cleanPath drops the trailing slash. With it, QFileInfo::path() would first give the same
    // folder again instead of its parent.
    QFileInfo at(QDir::cleanPath(path));
    if (at.isDir())
        return true;
    // Climbs to the nearest path that exists. For "/media/usb/music" with no "/media/usb" it stops
    // at "/media", and the answer is whether this user may write there. The parent of a root is
    // the root itself, which ends the climb when even that is missing.
    while (!at.exists()) {
        const QString parent = at.path();
        if (parent == at.filePath())
            return false;
        at = QFileInfo(parent);
    }
    return at.isDir() && at.isWritable();
}

} // namespace

StoragePath* StoragePath::instance()
{
    // Never deleted, so code that runs late at exit can still reach it. The static's
    // initialisation is thread-safe.
    static StoragePath* const s_instance = new StoragePath;
    return s_instance;
}

QString StoragePath::getDataPath()
{
    return DataFolder::path();
}

QString StoragePath::getStoragePath()
{
    return privateDataFolder(QStringLiteral("storage/"));
}

QString StoragePath::getDbFolder()
{
    const QString folder = DataFolder::databaseFolder();
    PrivateFiles::ensureFolderWithin(getDataPath(), folder);
    return folder;
}

QString StoragePath::getDbPath()
{
    return DataFolder::databaseFile();
}

QString StoragePath::getDownloadingPath()
{
    return privateDataFolder(kDownloadingFolder);
}

QString StoragePath::getDefaultLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/Harlune")
        + QLatin1Char('/');
}

QString StoragePath::getSnapshotPath(const QString& key)
{
    const QString folder = privateDataFolder(kSnapshotFolder);
    return folder + md5Hex(key) + QStringLiteral(".png");
}

QString StoragePath::getCookiesPath()
{
    return getDataPath() + QStringLiteral("QtWebEngine/Default/Cookies");
}

QString StoragePath::getHistoryPath()
{
    return getDataPath() + QStringLiteral(".tessel/results/history.txt");
}

QString StoragePath::getCurrentMusicFile()
{
    return getStoragePath() + QStringLiteral("curnMusic.data");
}

QString StoragePath::getPlayerUrl()
{
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/player/")).toString();
}

QString StoragePath::languageFilePath()
{
    return getStoragePath() + QStringLiteral(".lan");
}

QString StoragePath::readLanguageFile()
{
    QString code;
    return LanguageFile::read(languageFilePath(), &code) ? code : QString();
}

QString StoragePath::languageFile(const QString& lan)
{
    if (!lan.isEmpty())
        return LanguageFile::write(languageFilePath(), lan);
    QString code;
    return LanguageFile::read(languageFilePath(), &code) ? code : QStringLiteral("en");
}

void StoragePath::setDatabase(Database* database)
{
    QMutexLocker locker(&m_mutex);
    m_database = database;
}

Database* StoragePath::database()
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_database)
            return m_database;
    }
    // Reached with the mutex released, so nothing that Database::instance() does can meet it held.
    return Database::instance();
}

QString StoragePath::current() const
{
    QMutexLocker locker(&m_mutex);
    return m_currentPath;
}

int StoragePath::currentLocationId() const
{
    QMutexLocker locker(&m_mutex);
    return m_currentId;
}

int StoragePath::setLocation(const QString& path)
{
    QString folder = path;
    // The closing slash is added before the backslashes are turned, so "C:\Music" and "C:\Music\"
    // both become "C:/Music/". getLocationId looks for the exact text, so another spelling of the
    // folder would miss its row.
    if (!folder.endsWith(QLatin1Char('\\')) && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int id = database()->useLocation(folder);
    setCurrentLocation(id, folder);
    emit sGlobalLocationChange(folder);
    return id;
}

void StoragePath::setCurrentLocation(int id, const QString& path)
{
    {
        QMutexLocker locker(&m_mutex);
        m_currentId = id;
        m_currentPath = path;
    }
    // Called only for its side effect of making the folder for unfinished downloads.
    getDownloadingPath();
    // getLocation reads the current path when the timer fires: after two changes within the half
    // second, both timers announce the later one. It also checks the folder, and so may fall back
    // to the storage folder.
    QTimer::singleShot(500, this, [this] { getLocation(true); });
}

int StoragePath::addLocation(const QString& path)
{
    return database()->insertLocation(path);
}

int StoragePath::getLocationId(const QString& path)
{
    if (path.isEmpty())
        return currentLocationId();
    return database()->getLocationId(path);
}

QString StoragePath::getLocationPath(int id)
{
    QString path = database()->getLocationPath(id);
    if (path.isEmpty())
        path = getLocation(false);
    return withTrailingSlash(path);
}

// Gets a row id for the folder, makes both current and emits sUseLocation even when the caller was
// asked not to announce. The signal goes out after the lock is released, because a directly
// connected slot may call current() and the mutex is not recursive.
QString StoragePath::fallBackTo(const QString& folder)
{
    const int id = database()->useLocation(folder);
    {
        QMutexLocker locker(&m_mutex);
        m_currentId = id;
        m_currentPath = folder;
    }
    emit sUseLocation(id, folder);
    return folder;
}

QString StoragePath::getLocation(bool announce)
{
    const QString path = current();
    if (!path.isEmpty() && isOrCanBeFolder(path)) {
        if (announce)
            emit sUseLocation(currentLocationId(), path);
        return path;
    }
    // From here on the storage folder is the current path. The next call finds it usable, so the
    // warning and sFellBackToStorage are not repeated for the same loss.
    const QString folder = fallBackTo(getStoragePath());
    {
        QMutexLocker locker(&m_mutex);
        m_fellBack = true;
        m_unusable = path;
    }
    qWarning().noquote() << "[StoragePath] the download folder"
                         << (path.isEmpty() ? QStringLiteral("(none)") : path) << "cannot be used; downloads go to" << folder;
    // The program's hidden folder is no place a user looks for downloads: the window says so.
    emit sFellBackToStorage(path, folder);
    return folder;
}

bool StoragePath::fellBackToStorage(QString* unusable) const
{
    QMutexLocker locker(&m_mutex);
    if (unusable)
        *unusable = m_unusable;
    return m_fellBack;
}

QString StoragePath::getLocationOrDefault(bool announce)
{
    const QString path = current();
    // Stricter than getLocation: the folder must exist now, not merely be possible to make. The
    // default location then becomes current without setting m_fellBack, so fellBackToStorage tells
    // only of fallbacks made by getLocation.
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        if (announce)
            emit sUseLocation(currentLocationId(), path);
        return path;
    }
    return fallBackTo(getDefaultLocation());
}

QString StoragePath::getNativeLocation()
{
    return nativeFolder(getLocation(false));
}

QString StoragePath::getNativeDefaultLocation()
{
    return nativeFolder(getLocationOrDefault(false));
}

QString StoragePath::getMusicFolder()
{
    return nativeFolder(subDirPath(getLocation(false), QStringLiteral("music/")));
}

QString StoragePath::getVideoFolder()
{
    return nativeFolder(subDirPath(getLocation(false), QStringLiteral("video/")));
}

QString StoragePath::getImageFolder()
{
    return nativeFolder(subDirPath(getLocation(false), QStringLiteral("video/")));
}

bool StoragePath::openMediaFolder(int kind)
{
    QString folder;
    switch (kind) {
    case 1:
        folder = getMusicFolder();
        break;
    case 2:
        folder = getVideoFolder();
        break;
    case 4:
        folder = getImageFolder();
        break;
    default:
        folder = getLocation(false);
        break;
    }
    // Asked for by the user: the file manager is shown the folder, made now if need be.
    return openLocalFile(ensureDir(folder));
}
