#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

class Database;

// Every folder and file of the downloader outside the database itself, and the current download
// location (the folder chosen for finished downloads, with its row id in the location table).
// Folder paths use "/" and end with "/"; the native forms have no trailing separator. The location
// operations are called from the GUI thread and from worker threads.
class StoragePath final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(StoragePath)

public:
    static StoragePath* instance();

    // The per-user application data folder followed by "/".
    static QString getDataPath();
    // The program's own folders below are created when missing and kept private (mode 0700, as
    // is the data folder itself).
    static QString getStoragePath();
    // The hidden folder of the database file.
    static QString getDbFolder();
    static QString getDbPath();
    // Unfinished downloads; the files themselves keep the user's usual mode, which they take along
    // to the download folder.
    static QString getDownloadingPath();
    // The platform's download folder followed by "/Harlune/"; not created.
    static QString getDefaultLocation();
    // One thumbnail file name per key (an image address or path); the folder is created.
    static QString getSnapshotPath(const QString& key);
    static QString getCookiesPath();
    static QString getHistoryPath();
    // The music player's state file; its folder is created.
    static QString getCurrentMusicFile();
    static QString getPlayerUrl();
    static QString languageFilePath();

    // The language code stored in the language file (display names of older versions are turned
    // into codes); empty when the file cannot be read.
    static QString readLanguageFile();
    // With an empty code reads like readLanguageFile, a missing file giving "en". Otherwise stores
    // the code ("en" as an empty file) and returns it, or returns empty when the file cannot be
    // written.
    static QString languageFile(const QString& lan);

    // Makes the folder the current download location; returns its row id.
    int setLocation(const QString& path);
    // Stores id and path as current and announces the location half a second later on a thread
    // with an event loop. No folder of the location is made.
    void setCurrentLocation(int id, const QString& path);
    int addLocation(const QString& path);
    // The current id for an empty path, else the id of the row holding exactly that path (-1: none).
    int getLocationId(const QString& path);
    // The stored folder of the id with a trailing "/", or the current folder when the id has none.
    QString getLocationPath(int id);
    // The current download folder, also when it is missing but could be made (it is made when a
    // file is filed into it). When it could not be (a removed drive whose mount point is gone)
    // the storage folder becomes the current location, and that is always announced.
    QString getLocation(bool announce);
    // The folder last chosen for photos; held in memory only, empty at program start.
    QString photoFolder() const { return m_photoFolder; }
    void setPhotoFolder(const QString& folder) { m_photoFolder = folder; }
    // Like getLocation, but never creates the folder: a missing one gives the default location.
    QString getLocationOrDefault(bool announce);
    QString getNativeLocation();
    QString getNativeDefaultLocation();
    // Subfolders of the current location in native form, not made here. Images share the video
    // folder.
    QString getMusicFolder();
    QString getVideoFolder();
    QString getImageFolder();
    // 1 music, 2 video, 4 image; any other kind the download folder itself. False when no file
    // manager could be opened for it.
    bool openMediaFolder(int kind);

    int currentLocationId() const;
    // True once this run found the stored download folder unusable (`unusable` says which; empty
    // when the library gave none) and took the storage folder in its place.
    bool fellBackToStorage(QString* unusable = nullptr) const;

    // The database the location operations use; Database::instance() unless a test sets another.
    void setDatabase(Database* database);

signals:
    void sUseLocation(int locationId, const QString& location);
    void sGlobalLocationChange(const QString& location);
    // The storage folder replaced an unusable download folder (empty: none was known); from any
    // thread.
    void sFellBackToStorage(const QString& unusable, const QString& folder);

private:
    StoragePath() = default;
    Database* database();
    QString fallBackTo(const QString& folder);
    QString current() const;

    Database* m_database = nullptr;
    int m_currentId = -1;
    QString m_currentPath;
    // The current location is read and moved from worker threads too.
    mutable QMutex m_mutex;
    QString m_photoFolder;
    bool m_fellBack = false;
    QString m_unusable;
};
