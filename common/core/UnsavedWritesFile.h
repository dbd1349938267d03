#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

// Writes a program's database did not take before the program ended, kept for its next start to
// file. The file is one JSON object a line behind a first line that marks it,
// {"unsaved": "<id>", "made": <ms since the epoch>}: a start tells a file it may file from one
// that lost its head, and a file it has filed already by its id.
//
// It is kept beside the database ("<database>.unsaved") when that folder takes it, else in a
// private folder of the program's own (0700): $XDG_STATE_HOME/<program>/unsaved, then
// $XDG_CACHE_HOME/<program>/unsaved, under a name made from the database's path. Every file is
// opened without following links and used only as a regular file of this user's, mode 0600; what
// sits at a name and is not such a file, or has lost its mark, is kept aside under a name of its
// own, named in the log, and a new file is started.
//
// An append goes to the newest kept file, or starts one in the first place that takes it, so that
// reading the files oldest first gives every entry in the order it was appended. Not thread-safe:
// callers append under a lock of their own.
class UnsavedWritesFile final
{
public:
    // `program` names the private folders; empty: the application's name.
    explicit UnsavedWritesFile(const QString& databasePath, const QString& program = QString());
    ~UnsavedWritesFile();
    UnsavedWritesFile(const UnsavedWritesFile&) = delete;
    UnsavedWritesFile& operator=(const UnsavedWritesFile&) = delete;

    QString besidePath() const;
    // Every name the file is looked for and written at, beside the database first.
    QStringList places() const;

    // Appends the entries, a line each, and syncs them to the disk: all of them or none, also when
    // the disk fills or the program ends in the middle of it (the file is written anew beside its
    // name and takes it once whole). True when they are kept; path() then says where.
    bool append(const QVector<QJsonObject>& entries);
    bool append(const QJsonObject& entry) { return append(QVector<QJsonObject> { entry }); }
    // Where the last append kept its entries; empty while none has.
    QString path() const { return m_path; }
    // Why the last append kept nothing: each place tried, with why it refused.
    QString error() const { return m_error; }

    struct Kept
    {
        QString path;
        QString mark;
        qint64 made = 0;
        QVector<QJsonObject> entries;
    };
    // Every kept file, oldest first, with its entries in order. A record cut short by an end in the
    // middle of it is kept aside in a file of its own beside it, named in the log (added to
    // `keptAside`), and the whole ones are read. A file without its mark, or one that is no regular
    // file of this user's, is kept aside (added to `keptAside`) and not read. What an end left of
    // a write it did not finish is removed.
    QVector<Kept> read(QStringList* keptAside = nullptr);
    // Removes a file once what it held is filed; false when it is still there.
    static bool remove(const QString& path);

private:
    bool appendAt(const QString& path, qint64 newMade, const QByteArray& lines, QString* why);

    const QString m_databasePath;
    QStringList m_places;
    QString m_path;
    QString m_error;
};
