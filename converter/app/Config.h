#pragma once

#include <QObject>
#include <QString>

class Database;

// The converter's persistent settings, typed. Every call reads or writes the database; nothing is cached.
// Switches are stored as "1" and "0"; only exactly "1" reads as on.
class Config final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Config)

public:
    static Config* instance();

    // Settings kept in the given database; instance() uses Database::instance().
    explicit Config(Database* database, QObject* parent = nullptr);

    QString gaClientId() const;
    void setGaClientId(const QString& id);

    // Local date-time "yyyy-MM-dd hh:mm:ss" of the first start.
    QString firstInstallTime() const;
    void setFirstInstallTime(const QString& time);

    // What a start takes: the stored client id, or a new one stored for the starts to come. While the
    // file cannot be read, a new one serves the run and is stored only where the file holds none.
    QString gaClientIdForThisRun();
    // True on the first start: no first-start time was stored, and the current one is now. While the
    // file cannot be read that is not known (false); the time is stored only where the file holds none.
    bool recordFirstStart();

    QString imageConvertLastSuffix() const;
    void setImageConvertLastSuffix(const QString& suffix);

    bool isHardwareAccelerationEnabled() const;
    void setHardwareAccelerationEnabled(bool enabled);

    bool isUltrafastConversionEnabled() const;
    void setUltrafastConversionEnabled(bool enabled);

    // Read and written through StoragePath, which supplies the defaults.
    QString lastAddFileDir() const;
    void setLastAddFileDir(const QString& folder);
    QString storagePath() const;
    void setStoragePath(const QString& folder);

private:
    bool isOn(const QString& key) const;
    void setSwitch(const QString& key, bool on);

    Database* const m_database;
};
