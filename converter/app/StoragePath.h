#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

// The converter's folder and file locations. Nothing is cached: every path is worked out anew from
// Qt's standard locations and the stored settings, so callers on any thread get a current answer.
// Folder paths end with "/", except lastAddFileDir().
class StoragePath final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(StoragePath)

public:
    static StoragePath* instance();

    QString dataDir() const;
    // Created when missing; holds the database file only.
    QString hiddenDataDir() const;
    QString databaseFile() const;
    // Created when missing.
    QString cacheDir() const;
    QString tempDir() const;
    QString tesselDir() const;
    QString logDir() const;
    QString languageFile() const;
    // A settings file of the tools (recent and custom formats) by name, in the private data/
    // folder, which is created. Writers make the file private first (PrivateFiles::ensureFile):
    // QSettings creates a missing file with the user's usual mask.
    QString settingsFile(const QString& name) const;
    QString musicDir() const;
    QString defaultStorageRoot() const;

    // The output folder: the stored choice, created when missing, or the default root under the music
    // folder while the choice cannot be used. The choice stays stored (its drive may be plugged in
    // again), and sStoragePathMissing says once that it is not there.
    QString storagePath();
    void setStoragePath(const QString& folder);

    QString lastAddFileDir() const;
    void setLastAddFileDir(const QString& folder);

    // With an empty code, reads the interface language (empty means English); with a code, stores it
    // and returns it ("en" is stored as an empty file), or returns empty when the file cannot be written.
    QString languageCode(const QString& code = QString());

signals:
    void sStoragePathChanged(const QString& folder);
    // The chosen output folder cannot be used; outputs go to `used` until it can.
    void sStoragePathMissing(const QString& chosen, const QString& used);

private:
    StoragePath() = default;

    QMutex m_missingMutex;
    // The missing choice last announced; empty while the choice can be used.
    QString m_missingAnnounced;
};
