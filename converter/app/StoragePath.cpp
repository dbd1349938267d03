/*
 * Builds the converter's paths on each call and decides which output folder can be used at the
 * moment. storagePath takes the stored choice or a default, tries to create it unless its drive is
 * absent, and otherwise falls back to the default root. The only state kept between calls is the
 * missing folder last announced, guarded by a mutex so that threads asking together cause one
 * announcement. The language code comes from a file, with the system's language as the fallback.
 */
#include "converter/app/StoragePath.h"
#include "common/core/DataFolder.h"
#include "common/core/LanguageFile.h"
#include "common/core/PrivateFiles.h"
#include "converter/app/Config.h"
#include "converter/app/MountTable.h"
#include "converter/app/Utils.h"
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QLocale>
#include <QStandardPaths>



namespace {

QString withTrailingSeparator(const QString& folder)
{
    // An empty folder would become "/", the file system's root, so callers must rule that out
    // first, as storagePath does.
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

// The program's own data: readable by its owner only, down from the data folder itself (older
// versions made these folders open to all).
QString privateFolder(const QString& path)
{
    // The path is returned whatever came of the creation, so callers meet a failure only when they
    // use the folder.
    PrivateFiles::ensureFolderWithin(StoragePath::instance()->dataDir(), path);
    return path;
}

QString codeOfSystemLanguage()
{
    // Only the language counts, not the region: Brazilian and European Portuguese both give "pt".
    // A language outside the list gives an empty code, which callers take as English.
    switch (QLocale().language()) {
    case QLocale::Italian:
        return QStringLiteral("it");
    case QLocale::German:
        return QStringLiteral("de");
    case QLocale::French:
        return QStringLiteral("fr");
    case QLocale::Polish:
        return QStringLiteral("pl");
    case QLocale::Portuguese:
        return QStringLiteral("pt");
    case QLocale::Swedish:
        return QStringLiteral("sv");
    case QLocale::Spanish:
        return QStringLiteral("es");
    case QLocale::Dutch:
        return QStringLiteral("nl");
    case QLocale::Japanese:
        return QStringLiteral("ja");
    default:
        return QString();
    }
}

} // namespace

StoragePath* StoragePath::instance()
{
    static StoragePath* const s_instance = new StoragePath;
    return s_instance;
}

QString StoragePath::dataDir() const
{
    return DataFolder::path();
}

QString StoragePath::hiddenDataDir() const
{
    return DataFolder::databaseFolder();
}

QString StoragePath::databaseFile() const
{
    return DataFolder::databaseFile();
}

QString StoragePath::cacheDir() const
{
    return DataFolder::privateFolder(QStringLiteral(".10c5d0172/cache/"));
}

QString StoragePath::tempDir() const
{
    return DataFolder::privateFolder(QStringLiteral(".10c5d0172/temp/"));
}

QString StoragePath::tesselDir() const
{
    return DataFolder::privateFolder(QStringLiteral(".tessel/"));
}

QString StoragePath::logDir() const
{
    // Only joins the path; logs/ is not created here.
    return DataFolder::path() + QStringLiteral("logs/");
}

QString StoragePath::languageFile() const
{
    return dataDir() + QStringLiteral(".lan");
}

QString StoragePath::settingsFile(const QString& name) const
{
    return privateFolder(dataDir() + QStringLiteral("data/")) + name;
}

QString StoragePath::musicDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + QLatin1Char('/');
}

QString StoragePath::defaultStorageRoot() const
{
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QLatin1Char('/');
}

QString StoragePath::storagePath()
{
    QString folder = Config::instance()->storagePath();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + QStringLiteral("/Harlune");

    // A folder where a drive is not mounted is not made: it would land on the disk below, where the drive
    // hides what is written there once it is mounted again.
    bool onAbsentDrive = false;
    if (!folder.isEmpty()) {
        folder = withTrailingSeparator(folder);
        onAbsentDrive = MountTable::current().isOnAbsentDrive(folder);
        if (!onAbsentDrive)
            ensureDirectory(folder);
    }

    // Looked at after the attempt to create the folder, so a failed creation shows up here as "not
    // a folder" and leads to the fallback.
    const QFileInfo info(folder);
    QString missing;
    if (folder.isEmpty() || onAbsentDrive || !info.isDir() || !info.isReadable()) {
        missing = folder;
        // The root ends in "/", so absolutePath strips just that separator and not the last
        // folder: "/home/u/Music/App/" becomes "/home/u/Music/App", and the separator is put back.
        folder = withTrailingSeparator(QFileInfo(defaultStorageRoot()).absolutePath());
        ensureDirectory(folder);
        // When the default root itself is the folder that failed, there is no other folder to
        // point to, so nothing is announced.
        if (missing == folder)
            missing.clear();
    }
    // Comparing and storing happen under one lock. A folder that stays missing is announced on the
    // first call only; once it is usable the empty value is stored silently, so a later loss is
    // announced again.
    QMutexLocker lock(&m_missingMutex);
    if (missing == m_missingAnnounced)
        return folder;
    m_missingAnnounced = missing;
    // Released before the signal: a directly connected slot that calls storagePath would otherwise
    // wait forever on this non-recursive mutex.
    lock.unlock();
    if (!missing.isEmpty()) {
        qWarning().noquote() << "[StoragePath] the output folder is not there:" << missing;
        emit sStoragePathMissing(missing, folder);
    }
    return folder;
}

void StoragePath::setStoragePath(const QString& folder)
{
    Config* config = Config::instance();
    if (folder == config->storagePath())
        return;
    // Stored before the signal, so a slot that asks for storagePath already works from the new
    // choice.
    config->setStoragePath(folder);
    emit sStoragePathChanged(folder);
}

QString StoragePath::lastAddFileDir() const
{
    const QString folder = Config::instance()->lastAddFileDir();
    // Returned without a check that the folder still exists.
    if (!folder.isEmpty())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
}

void StoragePath::setLastAddFileDir(const QString& folder)
{
    Config::instance()->setLastAddFileDir(folder);
}

QString StoragePath::languageCode(const QString& code)
{
    if (!code.isEmpty())
        return LanguageFile::write(languageFile(), code);
    QString stored;
    // A successful read stands even when it is empty, since that means English. On a German system
    // a stored choice of English therefore stays English, and only a failed read leads to "de".
    return LanguageFile::read(languageFile(), &stored) ? stored : codeOfSystemLanguage();
}
