/*
 * Runs a store of conversion history and settings against real SQLite files, from creating and
 * upgrading the schema to damaged files, background clean-up and writes that cannot reach the
 * disk. A test opens the store through its own connection and checks it from outside with a second
 * one, which also builds old files by hand and plays the other program that holds a lock. Signals
 * are counted with spies, and tests that depend on background work wait for a signal or a count,
 * so the event loop must keep running meanwhile. Connection names come from counters, because Qt
 * replaces a connection when its name is used again. Tests that need a mount work in a private
 * mount namespace and are skipped where that is refused.
 */
#include "converter/app/Config.h"
#include "converter/app/Database.h"
#include "converter/app/MountTable.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMounts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A second connection to a database file, for building fixtures and looking at what was stored.
class SqlFile final
{
public:
    // Opening creates the file if it is not there yet, which is how tests lay down an old database
    // before the store sees it. The counter gives each object a connection of its own, so two can
    // be open on one file.
    explicit SqlFile(const QString& path)
        : m_name(QStringLiteral("inspect-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    // Closing the connection ends any transaction still open on it and so lets go of its lock.
    // Queries are local to the methods below, so none outlives the connection, which Qt would warn
    // about.
    ~SqlFile() { QSqlDatabase::removeDatabase(m_name); }

    // Returns false when SQLite refuses the statement. A transaction begun here stays open after
    // the query object is gone, because it belongs to the named connection; the lock tests rely on
    // that between BEGIN and ROLLBACK.
    bool run(const QString& sql) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        return query.exec(sql);
    }

    // Gives the first field of each row, in the order of the query. A query that fails yields an
    // empty list, so comparing with a non-empty list also catches a missing table.
    QVariantList column(const QString& sql) const
    {
        QVariantList values;
        QSqlQuery query(QSqlDatabase::database(m_name));
        query.exec(sql);
        while (query.next())
            values.append(query.value(0));
        return values;
    }

    // Asks the driver for the table's fields in table order, so a comparison checks the order of
    // the columns as well as their names. A missing table gives an empty list.
    QStringList historyColumns() const
    {
        QStringList names;
        const QSqlRecord record = QSqlDatabase::database(m_name).record(QStringLiteral("convert_history"));
        for (int i = 0; i < record.count(); ++i)
            names.append(record.fieldName(i));
        return names;
    }

private:
    // Shared by all objects of the class and counted up before use, so the first connection is
    // inspect-1 and no name comes back within a run.
    static int s_count;
    QString m_name;
};

int SqlFile::s_count = 0;

// In the order a new file has them, which the comparisons depend on. The first four are the
// columns of the old schema and the rest are what an upgrade adds, so mid(4) gives convert_type,
// resolution, duration and thumbnail.
const QStringList AllColumns { QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("src_path"),
    QStringLiteral("dest_path"), QStringLiteral("convert_type"), QStringLiteral("resolution"),
    QStringLiteral("duration"), QStringLiteral("thumbnail") };

// Under a folder that does not exist, so the clean-up leaves these rows alone.
QString keptPath(const QString& name)
{
    return QStringLiteral("/nonexistent-harlune-output/") + name;
}

// Fills in what a row needs and leaves resolution, duration, thumbnail and id as the type sets
// them. For "a.mp4" the source is /media/in/a.mp4, and neither path has to exist. Tests of the
// clean-up replace dest_path with a real file.
Database::ConvertHistoryItem record(Database::ConvertType type, const QString& name)
{
    Database::ConvertHistoryItem item;
    item.date = QStringLiteral("2024-03-01");
    item.src_path = QStringLiteral("/media/in/") + name;
    item.dest_path = keptPath(name);
    item.convert_type = type;
    return item;
}

// Creates an empty file, or empties one that is there. It does not make folders, so the parent
// must exist first, else it returns false.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

// QTest calls init() and cleanup() around each test function and around each row of its data, so
// rows share no files. Only the connection counter and the result of the mount set-up last for the
// whole run.
class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newFileSchema();
    void openExistingFile_data();
    void openExistingFile();
    void unopenableFile();

    void insertAndSelect();
    void addedSignalCarriesNewId();
    void convertTypeKeys_data();
    void convertTypeKeys();
    void deleteOne();
    void deleteByType();
    void updateDestPath();
    void configRows();

    void cleanUpRemovesRowsOfDeletedFiles();
    void cleanUpKeepsRecordsOfFoldersThatLookUnplugged_data();
    void cleanUpKeepsRecordsOfFoldersThatLookUnplugged();
    void cleanUpTellsDeletedOutputsFromAbsentDrives_data();
    void cleanUpTellsDeletedOutputsFromAbsentDrives();

    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void writesWaitForAnotherProgramsLock();
    void lockAtStartKeepsTheStoredSettings_data();
    void lockAtStartKeepsTheStoredSettings();
    void lockAtOpeningReadsTheVersionOnceItEnds_data();
    void lockAtOpeningReadsTheVersionOnceItEnds();
    void refusedWritesReachTheFileOnceItTakesThem_data();
    void refusedWritesReachTheFileOnceItTakesThem();
    void whatALockHoldsAtTheEndIsFiledNextTimeOnce_data();
    void whatALockHoldsAtTheEndIsFiledNextTimeOnce();

private:
    std::unique_ptr<Database> openDatabase();
    // The same path throughout one test, so opening a second database there finds what the first
    // one left. It needs m_dir, which exists only between init() and cleanup().
    QString filePath() const { return m_dir->filePath(QStringLiteral("test.db")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Keeps counting across tests: a test that opens the store twice gets two different connection
    // names, even if both objects are alive.
    int m_connections = 0;
    // Empty when mounts can be made; otherwise the reason they cannot, which goes into the skip
    // message.
    QString m_noMounts;
};

void TestDatabase::initTestCase()
{
    // Before any thread starts: the writer threads of the databases opened later share it.
    m_noMounts = TestMounts::enterPrivateNamespace();
}

void TestDatabase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Deletes the folder with its contents. The databases are locals of the test functions, so they
// are closed by now, also when a failed check returned early.
void TestDatabase::cleanup()
{
    m_dir.reset();
}

// Returned by pointer so that a test can close the database at a chosen moment, for instance while
// a lock is still held.
std::unique_ptr<Database> TestDatabase::openDatabase()
{
    return std::make_unique<Database>(filePath(), QStringLiteral("db-%1").arg(++m_connections));
}

void TestDatabase::newFileSchema()
{
    const auto db = openDatabase();
    const SqlFile file(filePath());
    QCOMPARE(file.historyColumns(), AllColumns);
    // Reads the whole table with name and value joined, so this also shows that a new file holds
    // no other setting.
    QCOMPARE(file.column(QStringLiteral("SELECT param || '=' || value FROM config")),
        QVariantList { QStringLiteral("dbversion=2") });
}

void TestDatabase::openExistingFile_data()
{
    QTest::addColumn<QStringList>("existingColumns");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("expectedColumns");

    // The four columns of the table that the test creates by hand.
    const QStringList base { QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("src_path"),
        QStringLiteral("dest_path") };
    QTest::newRow("no version row") << QStringList() << QString() << AllColumns;
    QTest::newRow("version 1") << QStringList() << QStringLiteral("1") << AllColumns;
    QTest::newRow("version not a number") << QStringList() << QStringLiteral("two") << AllColumns;
    // The table lacks the newer columns, yet stays as it is: the stored version decides whether to
    // upgrade, not a look at the columns.
    QTest::newRow("version 2 runs no ALTER") << QStringList() << QStringLiteral("2") << base;
    // Columns that exist keep their place and the missing ones go behind them, so the order here
    // is convert_type, duration, resolution, thumbnail and differs from AllColumns.
    QTest::newRow("some columns already there")
        << QStringList { QStringLiteral("convert_type"), QStringLiteral("duration") } << QStringLiteral("1")
        << base
            + QStringList { QStringLiteral("convert_type"), QStringLiteral("duration"),
                  QStringLiteral("resolution"), QStringLiteral("thumbnail") };
}

// Builds a file in the old layout by hand, opens it with the store and looks at what became of it.
// The inner scope closes the building connection before the store opens the file.
void TestDatabase::openExistingFile()
{
    QFETCH(QStringList, existingColumns);
    QFETCH(QString, version);
    QFETCH(QStringList, expectedColumns);
    {
        const SqlFile file(filePath());
        QVERIFY(
            file.run(QStringLiteral("CREATE TABLE config ( id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                                    "param TEXT NOT NULL, value TEXT NOT NULL)")));
        QVERIFY(file.run(
            QStringLiteral("CREATE TABLE convert_history ( id INTEGER PRIMARY KEY AUTOINCREMENT NOT "
                           "NULL, date TEXT NOT NULL, src_path TEXT NOT NULL, dest_path TEXT NOT NULL)")));
        QVERIFY(file.run(
            QStringLiteral("INSERT INTO convert_history(date, src_path, dest_path) "
                           "VALUES ('2020-01-01', '/in/a.avi', '/nonexistent-harlune-output/a.mp4')")));
        for (const QString& column : existingColumns) {
            QVERIFY(file.run(QStringLiteral("ALTER TABLE convert_history ADD COLUMN %1 TEXT").arg(column)));
            // An expected message that does not arrive fails the test. So this also proves that
            // the upgrade tried to add the column, met the duplicate and went on to the others.
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(QStringLiteral("ADD COLUMN %1 TEXT;.*duplicate column").arg(column)));
        }
        // The row "no version row" has an empty version and leaves the config table empty.
        if (!version.isEmpty())
            QVERIFY(file.run(
                QStringLiteral("INSERT INTO config(param, value) VALUES ('dbversion', '%1')").arg(version)));
    }

    const auto db = openDatabase();
    const SqlFile file(filePath());
    QCOMPARE(file.historyColumns(), expectedColumns);
    // The list has one element, so the upgrade must replace the old version row and not add a
    // second one beside it. For "1", "two" or no row the result is 2.
    QCOMPARE(file.column(QStringLiteral("SELECT value FROM config WHERE param = 'dbversion'")),
        QVariantList { version == QLatin1String("2") ? version : QStringLiteral("2") });
    // The row written before the upgrade must come through it.
    QCOMPARE(file.column(QStringLiteral("SELECT dest_path FROM convert_history")),
        QVariantList { QStringLiteral("/nonexistent-harlune-output/a.mp4") });
}

void TestDatabase::unopenableFile()
{
    // A folder where the file should be: nothing can be opened or stored, and nothing is announced.
    QVERIFY(QDir().mkpath(filePath()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open DataBase Failed:")));
    const auto db = openDatabase();
    QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
    // 0 means not stored. It cannot be mistaken for a row, since SQLite hands out automatic ids
    // from 1 upwards.
    QCOMPARE(db->insertConvertHistory(record(Database::Convert, QStringLiteral("a.mp4"))), 0);
    QCOMPARE(added.count(), 0);
    QVERIFY(db->selectConvertHistory(Database::Convert).isEmpty());
    // A setting is held for the run, and reads as it was set.
    db->setConfig(QStringLiteral("k"), QStringLiteral("v"));
    QVERIFY(db->hasConfig(QStringLiteral("k")));
    QCOMPARE(db->getConfig(QStringLiteral("k")), QStringLiteral("v"));
}

// Two Trim rows with a Merge row between them show at once that the selection filters by type,
// that it lists the newest first, and that both full and sparse records come back as they went in.
void TestDatabase::insertAndSelect()
{
    const auto db = openDatabase();

    QImage image(16, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    Database::ConvertHistoryItem first = record(Database::Trim, QStringLiteral("first.mp4"));
    first.resolution = QStringLiteral("1920x1080");
    // More than 32 bits can hold: cut to 32 bits it would come back as 705032704.
    first.duration = 5000000000LL;
    first.thumbnail = QPixmap::fromImage(image);
    const Database::ConvertHistoryItem second = record(Database::Trim, QStringLiteral("second.mp4"));
    const Database::ConvertHistoryItem other = record(Database::Merge, QStringLiteral("other.mp4"));

    const int firstId = db->insertConvertHistory(first);
    const int otherId = db->insertConvertHistory(other);
    const int secondId = db->insertConvertHistory(second);
    QVERIFY(firstId > 0 && otherId > firstId && secondId > otherId);

    const QList<Database::ConvertHistoryItem> trims = db->selectConvertHistory(Database::Trim);
    QCOMPARE(trims.size(), 2);
    // Newest first: the second Trim record stands before the first, though it was stored later.
    QCOMPARE(trims.at(0).id, secondId);
    QCOMPARE(trims.at(0).dest_path, second.dest_path);
    // Fields that were not set come back as a null thumbnail and a duration of 0.
    QVERIFY(trims.at(0).thumbnail.isNull());
    QCOMPARE(trims.at(0).duration, 0);

    const Database::ConvertHistoryItem& read = trims.at(1);
    QCOMPARE(read.id, firstId);
    QCOMPARE(read.date, first.date);
    QCOMPARE(read.src_path, first.src_path);
    QCOMPARE(read.dest_path, first.dest_path);
    QCOMPARE(read.convert_type, Database::Trim);
    QCOMPARE(read.resolution, first.resolution);
    QCOMPARE(read.duration, first.duration);
    // Size and a pixel's colour are compared, not bytes, since the picture is encoded on the way
    // into the file and decoded on the way out.
    QCOMPARE(read.thumbnail.size(), QSize(16, 8));
    QCOMPARE(read.thumbnail.toImage().pixelColor(3, 3), QColor(Qt::red));

    const SqlFile file(filePath());
    // The file holds the type as its text key, not as the number of the enum. The parentheses
    // around the list keep the macro from taking its commas as separators between arguments.
    QCOMPARE(file.column(QStringLiteral("SELECT convert_type FROM convert_history ORDER BY id")),
        (QVariantList { QStringLiteral("Trim"), QStringLiteral("Merge"), QStringLiteral("Trim") }));
    QVERIFY(db->selectConvertHistory(Database::Compressor).isEmpty());
}

// The id a caller puts into the record is ignored. The file is new, so its first row cannot get
// 99, and the signal must carry the id of the row instead. The signal has already come when the
// insert returns, without waiting.
void TestDatabase::addedSignalCarriesNewId()
{
    const auto db = openDatabase();
    QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
    Database::ConvertHistoryItem item = record(Database::ToGif, QStringLiteral("clip.gif"));
    item.id = 99;
    const int id = db->insertConvertHistory(item);
    QCOMPARE(added.count(), 1);
    const auto announced = added.at(0).at(0).value<Database::ConvertHistoryItem>();
    QCOMPARE(announced.id, id);
    QVERIFY(id != 99);
    QCOMPARE(announced.dest_path, item.dest_path);
    QCOMPARE(announced.convert_type, Database::ToGif);
}

// Pins numbers to keys, so reordering the enum shows up here. Keys are matched with their case,
// and a key that is not known gives -1.
void TestDatabase::convertTypeKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("type");
    QTest::newRow("Convert") << QStringLiteral("Convert") << 0;
    QTest::newRow("ImageConverter") << QStringLiteral("ImageConverter") << 4;
    QTest::newRow("Enhancer") << QStringLiteral("Enhancer") << 6;
    QTest::newRow("unknown") << QStringLiteral("Upscale") << -1;
    QTest::newRow("wrong case") << QStringLiteral("convert") << -1;
    QTest::newRow("missing") << QString() << -1;
}

void TestDatabase::convertTypeKeys()
{
    QFETCH(QString, key);
    QFETCH(int, type);
    QCOMPARE(static_cast<int>(Database::convertTypeFromKey(key)), type);
    // Going back from number to key makes sense only for a type that exists; -1 is no member of
    // the enum.
    if (type >= 0)
        QCOMPARE(Database::convertTypeKey(static_cast<Database::ConvertType>(type)), key);
}

void TestDatabase::deleteOne()
{
    const auto db = openDatabase();
    const int kept = db->insertConvertHistory(record(Database::Convert, QStringLiteral("kept.mp4")));
    const int gone = db->insertConvertHistory(record(Database::Convert, QStringLiteral("gone.mp4")));
    QSignalSpy deleted(db.get(), &Database::sConvertHistoryItemDeleted);

    db->deleteConvertHistory(gone);
    // An id without a row changes nothing in the table but is announced all the same, hence the
    // two signals below.
    db->deleteConvertHistory(gone + 1000);

    const QList<Database::ConvertHistoryItem> rows = db->selectConvertHistory(Database::Convert);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).id, kept);
    QCOMPARE(deleted.count(), 2);
    QCOMPARE(deleted.at(0).at(0).toInt(), gone);
    QCOMPARE(deleted.at(1).at(0).toInt(), gone + 1000);
}

// Clearing a type sends one signal that names the type, not one for each row, and leaves rows of
// other types alone.
void TestDatabase::deleteByType()
{
    const auto db = openDatabase();
    db->insertConvertHistory(record(Database::Compressor, QStringLiteral("a.mp4")));
    db->insertConvertHistory(record(Database::Compressor, QStringLiteral("b.mp4")));
    db->insertConvertHistory(record(Database::ImageConverter, QStringLiteral("c.png")));
    QSignalSpy cleared(db.get(), &Database::sConvertHistoryItemCleared);

    db->deleteConvertHistoryByType(Database::Compressor);

    QVERIFY(db->selectConvertHistory(Database::Compressor).isEmpty());
    QCOMPARE(db->selectConvertHistory(Database::ImageConverter).size(), 1);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(cleared.at(0).at(0).value<Database::ConvertType>(), Database::Compressor);
}

void TestDatabase::updateDestPath()
{
    const auto db = openDatabase();
    const int id = db->insertConvertHistory(record(Database::Merge, QStringLiteral("old.mp4")));
    const int other = db->insertConvertHistory(record(Database::Merge, QStringLiteral("other.mp4")));
    // The spies start after the inserts, so they count only what the update itself sends: nothing,
    // neither as an added nor as a deleted row.
    QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
    QSignalSpy deleted(db.get(), &Database::sConvertHistoryItemDeleted);

    db->updateDestPath(id, keptPath(QStringLiteral("renamed.mp4")));

    const QList<Database::ConvertHistoryItem> rows = db->selectConvertHistory(Database::Merge);
    QCOMPARE(rows.size(), 2);
    // The order follows the id, so changing a path does not move the row to the front.
    QCOMPARE(rows.at(0).id, other);
    QCOMPARE(rows.at(0).dest_path, keptPath(QStringLiteral("other.mp4")));
    QCOMPARE(rows.at(1).dest_path, keptPath(QStringLiteral("renamed.mp4")));
    QCOMPARE(added.count() + deleted.count(), 0);
}

void TestDatabase::configRows()
{
    const auto db = openDatabase();
    const QString key = QStringLiteral("hwacc_h264");
    QVERIFY(!db->hasConfig(key));
    QVERIFY(db->getConfig(key).isEmpty());

    db->setConfig(key, QStringLiteral("h264_nvenc"));
    // A second value for the same key replaces the first.
    db->setConfig(key, QStringLiteral("h264_vaapi"));
    QVERIFY(db->hasConfig(key));
    QCOMPARE(db->getConfig(key), QStringLiteral("h264_vaapi"));

    // An empty text is a value of its own: no encoder works for this codec.
    db->setConfig(key, QString());
    QVERIFY(db->hasConfig(key));
    QCOMPARE(db->getConfig(key), QString());

    // Keys and values are bound, never spliced into the statement.
    const QString quoted = QStringLiteral("it's \"quoted\"; DROP TABLE config; --");
    db->setConfig(quoted, quoted);
    QCOMPARE(db->getConfig(quoted), quoted);

    const SqlFile file(filePath());
    // The key was set three times, and one element in the list shows that it still has a single
    // row, now with the empty text.
    QCOMPARE(file.column(QStringLiteral("SELECT value FROM config WHERE param = 'hwacc_h264'")),
        QVariantList { QString() });
}

// Deletes real output files behind the store's back and waits for its background look to notice.
// One file goes from a folder that remains, another goes together with its folder; only the first
// may lose its row.
void TestDatabase::cleanUpRemovesRowsOfDeletedFiles()
{
    const QString outputs = m_dir->filePath(QStringLiteral("outputs"));
    const QString unplugged = m_dir->filePath(QStringLiteral("unplugged"));
    QVERIFY(QDir().mkpath(outputs) && QDir().mkpath(unplugged));
    Database::ConvertHistoryItem deletedByUser = record(Database::Convert, QString());
    deletedByUser.dest_path = outputs + QStringLiteral("/deleted.mp4");
    Database::ConvertHistoryItem onGoneDrive = record(Database::Convert, QString());
    onGoneDrive.dest_path = unplugged + QStringLiteral("/drive.mp4");
    Database::ConvertHistoryItem deletedLater = record(Database::Trim, QString());
    deletedLater.dest_path = outputs + QStringLiteral("/later.mp4");
    // Its file stays: the folder holds files, and not every output is gone at once.
    Database::ConvertHistoryItem staying = record(Database::Convert, QString());
    staying.dest_path = outputs + QStringLiteral("/staying.mp4");
    for (const auto* item : { &deletedByUser, &onGoneDrive, &deletedLater, &staying })
        QVERIFY(touch(item->dest_path));

    const auto db = openDatabase();
    // Stored first, so it has the lowest id and comes last in the selection at the end.
    const int stayingId = db->insertConvertHistory(staying);
    const int deletedId = db->insertConvertHistory(deletedByUser);
    const int driveId = db->insertConvertHistory(onGoneDrive);
    const int laterId = db->insertConvertHistory(deletedLater);
    QSignalSpy deleted(db.get(), &Database::sConvertHistoryItemDeleted);

    QVERIFY(QFile::remove(deletedByUser.dest_path));
    // Removed before the first wait, so the look that finds the deleted file can already meet the
    // missing folder.
    QVERIFY(QDir(unplugged).removeRecursively());
    QTRY_COMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toInt(), deletedId);

    // Waiting for a second removal proves another scan ran, and still left the row of the missing folder.
    QVERIFY(QFile::remove(deletedLater.dest_path));
    QTRY_COMPARE(deleted.count(), 2);
    QCOMPARE(deleted.at(1).at(0).toInt(), laterId);

    const QList<Database::ConvertHistoryItem> rows = db->selectConvertHistory(Database::Convert);
    QCOMPARE(rows.size(), 2);
    // Of the ids in order staying, deleted, drive, later, the second and fourth are gone. Newest
    // first, that leaves the drive's row before the staying one.
    QCOMPARE(rows.at(0).id, driveId);
    QCOMPARE(rows.at(1).id, stayingId);
    QVERIFY(db->selectConvertHistory(Database::Trim).isEmpty());
}

void TestDatabase::cleanUpKeepsRecordsOfFoldersThatLookUnplugged_data()
{
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("otherFiles");
    QTest::addColumn<QString>("gone");

    QTest::newRow("folder gone") << QStringList { QStringLiteral("drive/clip.mp4") } << QStringList()
                                 << QStringLiteral("folder");
    // The folder remains and still holds another file, but both outputs vanish together. That
    // looks like a different share in the same place, so the rows are kept.
    QTest::newRow("every output of a folder at once")
        << QStringList { QStringLiteral("share/a.mp4"), QStringLiteral("share/b.mp4") }
        << QStringList { QStringLiteral("share/notes.txt") } << QStringLiteral("files");
}

// Makes the outputs under test disappear and then uses a second folder as a clock: once its
// deleted file has lost its row, a look has taken place, and the rows under test must still be
// there.
void TestDatabase::cleanUpKeepsRecordsOfFoldersThatLookUnplugged()
{
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, otherFiles);
    QFETCH(QString, gone);

    // A folder where the user deletes one output and keeps another: the scan that removes its record
    // is the scan that looked at the outputs under test.
    QStringList witnesses { QStringLiteral("outputs/deleted.mp4"), QStringLiteral("outputs/kept.mp4") };
    for (const QString& name : outputs + otherFiles + witnesses) {
        QVERIFY(QDir().mkpath(QFileInfo(m_dir->filePath(name)).path()));
        QVERIFY(touch(m_dir->filePath(name)));
    }
    const auto db = openDatabase();
    QList<int> keptIds;
    for (const QString& name : outputs) {
        Database::ConvertHistoryItem item = record(Database::Convert, QString());
        item.dest_path = m_dir->filePath(name);
        keptIds.append(db->insertConvertHistory(item));
    }
    Database::ConvertHistoryItem deleted = record(Database::Convert, QString());
    deleted.dest_path = m_dir->filePath(witnesses.at(0));
    const int deletedId = db->insertConvertHistory(deleted);
    Database::ConvertHistoryItem kept = record(Database::Convert, QString());
    kept.dest_path = m_dir->filePath(witnesses.at(1));
    // The witness that stays is needed for the clock to work: if its folder lost its outputs all
    // at once too, those rows would be kept and the wait would time out.
    keptIds.append(db->insertConvertHistory(kept));
    QSignalSpy removed(db.get(), &Database::sConvertHistoryItemDeleted);

    for (const QString& name : outputs) {
        if (gone == QLatin1String("folder"))
            QVERIFY(QDir(QFileInfo(m_dir->filePath(name)).path()).removeRecursively());
        else
            QFile::remove(m_dir->filePath(name));
    }
    // Deleted after the outputs under test. The other way round, its row could go in a look that
    // ran before they had vanished, and the test would prove nothing.
    QVERIFY(QFile::remove(deleted.dest_path));
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 10000);
    QCOMPARE(removed.at(0).at(0).toInt(), deletedId);

    QList<int> ids;
    // The selection is newest first, so prepending restores the order of insertion. With two
    // outputs the ids are 1, 2, 3 for the witness and 4; after the clean-up 4, 2, 1 is read and
    // turned into 1, 2, 4.
    for (const Database::ConvertHistoryItem& item : db->selectConvertHistory(Database::Convert))
        ids.prepend(item.id);
    QCOMPARE(ids, keptIds);
}

void TestDatabase::cleanUpTellsDeletedOutputsFromAbsentDrives_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("removed");
    // With one output in the folder, losing it is losing them all, yet the row goes: the folder is
    // still there and nothing marks it as the place of a drive.
    QTest::newRow("only output in its folder deleted") << QStringLiteral("alone") << true;
    QTest::newRow("output among other files deleted") << QStringLiteral("among") << true;
    QTest::newRow("folder gone") << QStringLiteral("folder gone") << false;
    // The root of a drive: its mount point stays behind, empty, when the drive is unplugged.
    QTest::newRow("drive unmounted, mount point left empty") << QStringLiteral("unmounted") << false;
    // No mount is made in this row or the next. A line in the table that names the folder is
    // enough for its rows to be kept.
    QTest::newRow("mount point of the file-system table, nothing mounted")
        << QStringLiteral("listed") << false;
    // The output lies in a subfolder, with another file beside it, so the look has to consider the
    // folders above it and not just the one that holds the output.
    QTest::newRow("folder on the disk below an unmounted mount point") << QStringLiteral("below") << false;
    // Where the system mounts removable drives: their folder stays when a drive goes uncleanly.
    QTest::newRow("empty folder of root's in /media") << QStringLiteral("media") << false;
}

// Sets up one kind of place, lets the store see it whole, takes the output away and waits until
// the store has looked again. Three witness files deleted one by one in another folder show when a
// look has happened.
void TestDatabase::cleanUpTellsDeletedOutputsFromAbsentDrives()
{
    QFETCH(QString, place);
    QFETCH(bool, removed);
    const bool mounted = place == QLatin1String("unmounted");
    const bool media = place == QLatin1String("media");
    // Rows that need no mount still run where mounting is refused.
    if ((mounted || media) && !m_noMounts.isEmpty())
        QSKIP(qPrintable(QStringLiteral("mounting is not permitted here: ") + m_noMounts));
    // Over /media only in the test's own mount namespace.
    if (media) {
        const QString why = TestMounts::mountTmpfs(QStringLiteral("/media"), 1024);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    const QString drive = media ? QStringLiteral("/media/stick") : m_dir->filePath(QStringLiteral("drive"));
    QVERIFY(QDir().mkpath(drive));
    // Runs on early returns from failed checks too. It is declared before the database, so the
    // database is destroyed first and the mounts go after it. Resetting the table matters because
    // the setting is shared by later tests, and its file disappears with the temporary folder.
    const auto unmount = qScopeGuard([drive, media] {
        TestMounts::unmount(media ? QStringLiteral("/media") : drive);
        MountTable::setFileSystemTableForTesting(QString());
    });
    // For the other places the table stays empty, so the entries of the machine running the test
    // play no part. The path must be canonical, as the temporary folder may be reached through a
    // symbolic link, and that works only because the folder was made above.
    QString table;
    if (place == QLatin1String("listed") || place == QLatin1String("below"))
        table = QStringLiteral("UUID=4A1B-2C3D %1 vfat noauto,user 0 0\n")
                    .arg(QFileInfo(drive).canonicalFilePath());
    TestFiles::writeFile(m_dir->filePath(QStringLiteral("fstab")), table.toUtf8());
    // Set before the database opens, so its first look already uses this table.
    MountTable::setFileSystemTableForTesting(m_dir->filePath(QStringLiteral("fstab")));
    // Mounted before the output is written, so the file lives on the mounted file system.
    // Unmounting then takes the file away and leaves the empty folder beneath.
    if (mounted) {
        const QString why = TestMounts::mountTmpfs(drive, 1024);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    const QString folder = place == QLatin1String("below") ? drive + QStringLiteral("/Music") : drive;
    QVERIFY(QDir().mkpath(folder));
    if (place == QLatin1String("among") || place == QLatin1String("below"))
        QVERIFY(touch(folder + QStringLiteral("/notes.txt")));
    const QString output = folder + QStringLiteral("/clip.mp4");
    QVERIFY(touch(output));
    // Outputs the user deletes one after the other elsewhere: each removal proves another look ran.
    const QString outputs = m_dir->filePath(QStringLiteral("outputs"));
    QVERIFY(QDir().mkpath(outputs));
    const QStringList witnesses { outputs + QStringLiteral("/1.mp4"), outputs + QStringLiteral("/2.mp4"),
        outputs + QStringLiteral("/3.mp4"), outputs + QStringLiteral("/kept.mp4") };
    const auto db = openDatabase();
    QList<int> ids;
    // The output gets ids[0], and witness i gets ids[i + 1]; the last witness, ids[4], is kept so
    // that the folder does not lose its outputs all at once.
    for (const QString& path : QStringList { output } + witnesses) {
        QVERIFY(touch(path));
        Database::ConvertHistoryItem item = record(Database::Convert, QString());
        item.dest_path = path;
        ids.append(db->insertConvertHistory(item));
    }
    QSignalSpy deleted(db.get(), &Database::sConvertHistoryItemDeleted);
    // Reads the spy afresh at each call, so the waits below see signals that come in meanwhile.
    const auto removedIds = [&deleted] {
        QList<int> gone;
        for (const QList<QVariant>& signal : qAsConst(deleted))
            gone.append(signal.at(0).toInt());
        return gone;
    };
    // A look while the drive is there.
    QVERIFY(QFile::remove(witnesses.at(0)));
    QTRY_VERIFY_WITH_TIMEOUT(removedIds().contains(ids.at(1)), 10000);

    // Three ways to lose the output: its file system goes, its folder goes, or just the file is
    // deleted. The last one covers the rows "listed", "below" and "media" as well, where the row
    // must be kept all the same.
    if (mounted)
        TestMounts::unmount(drive);
    else if (place == QLatin1String("folder gone"))
        QVERIFY(QDir(drive).removeRecursively());
    else
        QVERIFY(QFile::remove(output));
    QVERIFY(!QFileInfo::exists(output));
    // The look that removes the second began after the change; the third's removal, after a whole look.
    for (int i = 1; i <= 2; ++i) {
        QVERIFY(QFile::remove(witnesses.at(i)));
        QTRY_VERIFY_WITH_TIMEOUT(removedIds().contains(ids.at(i + 1)), 10000);
    }
    QCOMPARE(removedIds().contains(ids.at(0)), removed);
    // Five rows less three witnesses leaves the output and the kept witness. If the output's row
    // went too, one remains.
    QCOMPARE(db->selectConvertHistory(Database::Convert).size(), removed ? 1 : 2);
}

// The first three leave nothing to recover and the store starts empty; with just the end of the
// file spoilt, it has to save what it can still read.
void TestDatabase::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("rowsKept");
    QTest::newRow("cut to 1,000 bytes") << QStringLiteral("cut") << false;
    QTest::newRow("random bytes") << QStringLiteral("random") << false;
    QTest::newRow("sound header, random bytes") << QStringLiteral("header") << false;
    QTest::newRow("last page damaged") << QStringLiteral("lastPage") << true;
}

// Writes a sound file, closes it, spoils its bytes and opens it again. The store must put the
// spoilt file aside unchanged, say how it went on, and work with a usable file at the old path.
void TestDatabase::damagedFileIsKeptAside()
{
    QFETCH(QString, damage);
    QFETCH(bool, rowsKept);
    const int written = 60;
    {
        const auto db = openDatabase();
        for (int i = 0; i < written; ++i) {
            // Long paths spread the rows over several pages.
            const QString name = QStringLiteral("%1-%2.mp4").arg(i).arg(QString(400, QLatin1Char('x')));
            QVERIFY(db->insertConvertHistory(record(Database::Convert, name)) > 0);
        }
        db->setConfig(QStringLiteral("kept_setting"), QStringLiteral("1"));
    }
    QByteArray bytes = TestFiles::readFile(filePath());
    // With source and destination of over 400 characters each, 60 rows take about 48,000 bytes for
    // the paths alone, more than the 32,768 asked for here. So the last 4096 bytes are a small
    // part of the file.
    QVERIFY(bytes.size() > 8 * 4096);
    // The first 100 bytes of an SQLite file are its header; keeping them makes a file that passes
    // for a database until its pages are read. The fixed seed gives the same damage in each run.
    if (damage == QLatin1String("cut"))
        bytes.truncate(1000);
    else if (damage == QLatin1String("random"))
        bytes = TestFiles::randomBytes(bytes.size(), 7);
    else if (damage == QLatin1String("header"))
        bytes = bytes.left(100) + TestFiles::randomBytes(bytes.size() - 100, 7);
    else
        bytes.replace(bytes.size() - 4096, 4096, TestFiles::randomBytes(4096, 7));
    TestFiles::writeFile(filePath(), bytes);

    const auto db = openDatabase();
    QCOMPARE(db->fileCheck(), rowsKept ? Database::FileCheck::Mended : Database::FileCheck::StartedEmpty);
    // Kept aside whole, under a name that says what it is.
    const QStringList aside
        = QDir(m_dir->path()).entryList({ QStringLiteral("test.db.damaged-*") }, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(db->damagedCopy(), m_dir->filePath(aside.first()));
    // Compared with the damaged bytes as written, so the copy must be made before any attempt at
    // mending changes the file.
    QCOMPARE(TestFiles::readFile(db->damagedCopy()), bytes);

    const int readable = db->selectConvertHistory(Database::Convert).size();
    if (rowsKept) {
        // Some rows must be lost with the damaged page and some must survive. The exact number
        // depends on how the rows fall on the pages, so only the limits are checked.
        QVERIFY2(readable > 0 && readable < written, qPrintable(QString::number(readable)));
        QCOMPARE(db->getConfig(QStringLiteral("kept_setting")), QStringLiteral("1"));
    } else {
        QCOMPARE(readable, 0);
    }
    // The file in use takes what comes next.
    const int id = db->insertConvertHistory(record(Database::Convert, QStringLiteral("next.mp4")));
    QVERIFY(id > 0);
    QCOMPARE(db->selectConvertHistory(Database::Convert).size(), readable + 1);
    // The file that took the place of the damaged one must carry the version, or the next start
    // would try to upgrade it.
    QCOMPARE(db->getConfig(QStringLiteral("dbversion")), QStringLiteral("2"));
    // Read and write for the owner and nothing for others, which a newly made file would not have
    // under a common umask.
    QCOMPARE(fileMode(filePath()), 0600);
}

// Keeps four kinds of write waiting behind a lock and checks both sides: the file stays as it was,
// while the store counts the writes, reports the refusal and still answers for the setting. Once
// the lock ends they are carried out, and their signals follow.
void TestDatabase::writesWaitForAnotherProgramsLock()
{
    const auto db = openDatabase();
    const int stored = db->insertConvertHistory(record(Database::Merge, QStringLiteral("stored.mp4")));
    const int cleared = db->insertConvertHistory(record(Database::Trim, QStringLiteral("cleared.mp4")));
    QVERIFY(stored > 0 && cleared > 0);
    QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
    QSignalSpy refused(db.get(), &Database::sWritesRefused);

    // Another program's write transaction, kept for as long as the test wants.
    const SqlFile holder(filePath());
    // IMMEDIATE takes the write lock at once but lets others read, so the store can still select
    // while its writes are refused.
    QVERIFY(holder.run(QStringLiteral("BEGIN IMMEDIATE")));
    // The 0 here means held, not lost: the row gets its id and its signal when the file takes it.
    QCOMPARE(db->insertConvertHistory(record(Database::Merge, QStringLiteral("held.mp4"))), 0);
    db->updateDestPath(stored, keptPath(QStringLiteral("renamed.mp4")));
    db->deleteConvertHistoryByType(Database::Trim);
    db->setConfig(QStringLiteral("held_setting"), QStringLiteral("1"));
    QCOMPARE(added.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!refused.isEmpty(), 10000);
    QCOMPARE(refused.at(0).at(0).toInt(), Database::LockedCode);
    QCOMPARE(db->refusalCode(), Database::LockedCode);
    // The insert, the new path, the clearing of Trim and the setting, one each.
    QCOMPARE(db->heldWriteCount(), 4);
    QCOMPARE(holder.column(QStringLiteral("SELECT dest_path FROM convert_history ORDER BY id")),
        (QVariantList { keptPath(QStringLiteral("stored.mp4")), keptPath(QStringLiteral("cleared.mp4")) }));
    // The window reads back what it set while the file waits for it.
    QVERIFY(db->hasConfig(QStringLiteral("held_setting")));
    QCOMPARE(db->getConfig(QStringLiteral("held_setting")), QStringLiteral("1"));

    QVERIFY(holder.run(QStringLiteral("ROLLBACK")));
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 10000);
    const auto announced = added.at(0).at(0).value<Database::ConvertHistoryItem>();
    // The id is given when the row is really stored, so it comes after those handed out before the
    // lock.
    QVERIFY(announced.id > cleared);
    QCOMPARE(announced.dest_path, keptPath(QStringLiteral("held.mp4")));
    // The same signal reports the end of a refusal, with the code 0.
    QTRY_COMPARE(refused.last().at(0).toInt(), 0);
    QCOMPARE(db->refusalCode(), 0);
    QCOMPARE(db->heldWriteCount(), 0);
    // The Trim row is gone, the first row has its new path and the held row follows: each waiting
    // write was applied.
    QCOMPARE(holder.column(QStringLiteral("SELECT dest_path FROM convert_history ORDER BY id")),
        (QVariantList { keptPath(QStringLiteral("renamed.mp4")), keptPath(QStringLiteral("held.mp4")) }));
    QCOMPARE(db->getConfig(QStringLiteral("held_setting")), QStringLiteral("1"));
}

void TestDatabase::lockAtStartKeepsTheStoredSettings_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("readable");
    // Another program's transaction that lets nothing read the file, or only nothing write it.
    QTest::newRow("reads refused") << QStringLiteral("BEGIN EXCLUSIVE") << true << false;
    QTest::newRow("writes refused") << QStringLiteral("BEGIN IMMEDIATE") << true << true;
    // The file exists with its tables, but neither the id nor the time of the first start is in
    // it.
    QTest::newRow("reads refused, nothing stored yet") << QStringLiteral("BEGIN EXCLUSIVE") << false << false;
    QTest::newRow("writes refused, nothing stored yet") << QStringLiteral("BEGIN IMMEDIATE") << false << true;
}

void TestDatabase::lockAtStartKeepsTheStoredSettings()
{
    QFETCH(QString, lock);
    QFETCH(bool, stored);
    QFETCH(bool, readable);
    const QString storedId = QStringLiteral("{6f1c2a3e-93b1-4f57-a3a2-0d4c1e5b7a90}");
    const QString storedTime = QStringLiteral("2024-03-01 09:15:00");
    {
        // Creates the file and closes it again before the lock is taken; otherwise there would be
        // no tables to lock.
        const auto earlier = openDatabase();
        if (stored) {
            Config config(earlier.get());
            config.setGaClientId(storedId);
            config.setFirstInstallTime(storedTime);
        }
    }
    const SqlFile holder(filePath());
    QVERIFY(holder.run(lock));

    // The start as the program makes it, on this thread: it must not wait for the lock, which lasts.
    QElapsedTimer started;
    started.start();
    const auto db = openDatabase();
    Config config(db.get());
    const QString id = config.gaClientIdForThisRun();
    const bool firstStart = config.recordFirstStart();
    const qint64 startMs = started.elapsed();
    // The lock lasts until the ROLLBACK further down, so a start that waited for it would not
    // return. The limit is wide enough for a slow machine.
    QVERIFY2(startMs < 2000, qPrintable(QString::number(startMs)));
    QVERIFY(!id.isEmpty());
    // With reads allowed, the stored id is used at once, and the first start is recognised by the
    // lack of a stored time.
    if (readable) {
        QCOMPARE(firstStart, !stored);
        if (stored)
            QCOMPARE(id, storedId);
    } else {
        // Whether it is the first start is not known while the file cannot be read.
        QVERIFY(!firstStart);
    }
    // Asked again during the run, the same.
    QCOMPARE(config.gaClientIdForThisRun(), id);

    QVERIFY(holder.run(QStringLiteral("ROLLBACK")));
    QTRY_COMPARE_WITH_TIMEOUT(db->heldWriteCount(), 0, 10000);
    const QVariantList ids
        = holder.column(QStringLiteral("SELECT value FROM config WHERE param = 'gaClientID'"));
    // The key is matched letter for letter as the program stores it; spelled otherwise, the query
    // would find no row.
    const QVariantList times
        = holder.column(QStringLiteral("SELECT value FROM config WHERE param = 'firstIntallTime'"));
    // Values already in the file win over those made up during the lock. If there were none, the
    // id used in this run is the one that gets stored, in a single row.
    if (stored) {
        QCOMPARE(ids, QVariantList { storedId });
        QCOMPARE(times, QVariantList { storedTime });
    } else {
        QCOMPARE(ids, QVariantList { id });
        QCOMPARE(times.size(), 1);
        QVERIFY(
            QDateTime::fromString(times.at(0).toString(), QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid());
    }
    // From now on the answer agrees with the file, also where the first answer had to be given
    // without reading it.
    QCOMPARE(config.gaClientIdForThisRun(), ids.at(0).toString());
    // The time is stored by now, so asking again does not count as a first start.
    QVERIFY(!config.recordFirstStart());
}

void TestDatabase::lockAtOpeningReadsTheVersionOnceItEnds_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("version 1") << QStringLiteral("1");
    QTest::newRow("version 2") << QStringLiteral("2");
}

// The version cannot be read while the file is locked, so the decision to upgrade has to wait as
// well. The insert made meanwhile must come after that decision, because it fills columns that a
// version 1 file does not have yet.
void TestDatabase::lockAtOpeningReadsTheVersionOnceItEnds()
{
    QFETCH(QString, version);
    {
        const SqlFile file(filePath());
        QVERIFY(file.run(QStringLiteral("CREATE TABLE config ( id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                                        "param TEXT NOT NULL, value TEXT NOT NULL)")));
        QVERIFY(file.run(QStringLiteral("CREATE TABLE convert_history ( id INTEGER PRIMARY KEY AUTOINCREMENT NOT "
                                        "NULL, date TEXT NOT NULL, src_path TEXT NOT NULL, dest_path TEXT NOT NULL)")));
        if (version == QLatin1String("2")) {
            // Version 2 gets the four newer columns here, so both versions must end with the same
            // layout.
            for (const QString& column : AllColumns.mid(4))
                QVERIFY(file.run(QStringLiteral("ALTER TABLE convert_history ADD COLUMN %1 TEXT").arg(column)));
        }
        QVERIFY(file.run(
            QStringLiteral("INSERT INTO config(param, value) VALUES ('dbversion', '%1')").arg(version)));
    }
    // Held so that nothing can even read the file while the converter opens it.
    const SqlFile holder(filePath());
    QVERIFY(holder.run(QStringLiteral("BEGIN EXCLUSIVE")));
    const auto db = openDatabase();
    QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
    // Held, since the store cannot even tell yet which columns the table has.
    QCOMPARE(db->insertConvertHistory(record(Database::Convert, QStringLiteral("a.mp4"))), 0);
    QVERIFY(holder.run(QStringLiteral("ROLLBACK")));

    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 10000);
    const SqlFile file(filePath());
    QCOMPARE(file.column(QStringLiteral("SELECT value FROM config WHERE param = 'dbversion'")),
        QVariantList { QStringLiteral("2") });
    QCOMPARE(file.historyColumns(), AllColumns);
    // Shows that the held row went into the upgraded table with its type, and went in once.
    QCOMPARE(file.column(QStringLiteral("SELECT convert_type FROM convert_history")),
        QVariantList { QStringLiteral("Convert") });
}

void TestDatabase::refusedWritesReachTheFileOnceItTakesThem_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("code");
    QTest::newRow("full disk") << QStringLiteral("full") << Database::FullCode;
    QTest::newRow("read-only folder") << QStringLiteral("readonly") << Database::ReadOnlyCode;
}

// Stores one row while the folder is writable, then makes the disk full or the folder read-only,
// writes again and removes the obstacle. The store must name the right cause and file the held
// writes by itself afterwards.
void TestDatabase::refusedWritesReachTheFileOnceItTakesThem()
{
    QFETCH(QString, refusal);
    QFETCH(int, code);
    if (!m_noMounts.isEmpty())
        QSKIP(qPrintable(QStringLiteral("mounting is not permitted here: ") + m_noMounts));
    const bool full = refusal == QLatin1String("full");
    const QString folder = m_dir->filePath(refusal);
    QVERIFY(QDir().mkpath(folder));
    // Covers both kinds of mount and runs on early returns too. Being declared before the
    // database, it unmounts after the database has closed its file, and before cleanup() deletes
    // the folder.
    const auto unmount = qScopeGuard([folder] { TestMounts::unmount(folder); });
    if (full) {
        const QString why = TestMounts::mountTmpfs(folder, 1024);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    const QString path = folder + QStringLiteral("/history.db");
    // Opened directly and not through openDatabase(), since the file has to lie inside the folder
    // that is about to refuse writes.
    auto db = std::make_unique<Database>(path, QStringLiteral("db-%1").arg(++m_connections));
    // Creates the file and proves that it takes writes before the obstacle comes, so the refusal
    // below is due to the obstacle.
    const int stored = db->insertConvertHistory(record(Database::Convert, QStringLiteral("stored.mp4")));
    QVERIFY(stored > 0);
    if (full) {
        QVERIFY(TestMounts::fill(folder + QStringLiteral("/filler")));
    } else {
        const QString why = TestMounts::bindReadOnly(folder);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
    QSignalSpy refused(db.get(), &Database::sWritesRefused);

    Database::ConvertHistoryItem held = record(Database::Convert, QStringLiteral("held.mp4"));
    held.resolution = QStringLiteral("1280*720");
    QCOMPARE(db->insertConvertHistory(held), 0);
    db->setConfig(QStringLiteral("held_setting"), QStringLiteral("1"));
    QTRY_VERIFY_WITH_TIMEOUT(!refused.isEmpty(), 10000);
    QCOMPARE(refused.at(0).at(0).toInt(), code);
    QCOMPARE(db->refusalCode(), code);
    // Reading goes on during the refusal and shows the stored row alone, without the held one.
    QCOMPARE(db->selectConvertHistory(Database::Convert).size(), 1);

    if (full) {
        QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
    } else {
        const QString why = TestMounts::makeWritable(folder);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 15000);
    // A field other than the path is compared, so the whole record must have been held and not
    // just its key data.
    QCOMPARE(added.at(0).at(0).value<Database::ConvertHistoryItem>().resolution, held.resolution);
    QTRY_COMPARE(refused.last().at(0).toInt(), 0);
    const QList<Database::ConvertHistoryItem> rows = db->selectConvertHistory(Database::Convert);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).dest_path, held.dest_path);
    QCOMPARE(db->getConfig(QStringLiteral("held_setting")), QStringLiteral("1"));
}

void TestDatabase::whatALockHoldsAtTheEndIsFiledNextTimeOnce_data()
{
    QTest::addColumn<bool>("lockedAtNextStart");
    QTest::newRow("free at the next start") << false;
    QTest::newRow("locked at the next start too") << true;
}

// Ends the store while another program still has the lock, so its writes go into a file of their
// own. The next start must carry them into the database exactly once, at once or after a further
// lock has ended.
void TestDatabase::whatALockHoldsAtTheEndIsFiledNextTimeOnce()
{
    QFETCH(bool, lockedAtNextStart);
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    Database::ConvertHistoryItem held = record(Database::ToGif, QStringLiteral("held.gif"));
    held.duration = 3;
    held.thumbnail = QPixmap::fromImage(image);
    // Kept outside the scope, because the path is needed after the database that named it is gone.
    QString unsaved;
    {
        auto db = openDatabase();
        unsaved = db->unsavedFilePath();
        const int stored = db->insertConvertHistory(record(Database::Merge, QStringLiteral("stored.mp4")));
        QVERIFY(stored > 0);
        // Another program's write transaction, through the end.
        const SqlFile holder(filePath());
        QVERIFY(holder.run(QStringLiteral("BEGIN IMMEDIATE")));
        QCOMPARE(db->insertConvertHistory(held), 0);
        db->updateDestPath(stored, keptPath(QStringLiteral("renamed.mp4")));
        db->setConfig(QStringLiteral("held_setting"), QStringLiteral("1"));
        // With the lock still in place, flushing puts the three held writes into the side file,
        // readable and writable for the owner alone.
        db->flush();
        QVERIFY(QFile::exists(unsaved));
        QCOMPARE(fileMode(unsaved), 0600);
        // A write after the end goes the same way, behind them.
        db->setConfig(QStringLiteral("late_setting"), QStringLiteral("2"));
        db.reset();
        // Counted through the lock holder after the store is gone: the database has just the first
        // row. The ROLLBACK comes after that, so the store had no chance to write there on its way
        // out.
        QCOMPARE(holder.column(QStringLiteral("SELECT count(*) FROM convert_history")), QVariantList { 1 });
        QVERIFY(holder.run(QStringLiteral("ROLLBACK")));
    }

    // A failed comparison leaves only this function, not the test that calls it, but the test
    // still counts as failed. The picture and the duration are checked because they too had to
    // pass through the side file.
    const auto check = [&](Database& db) {
        const QList<Database::ConvertHistoryItem> gifs = db.selectConvertHistory(Database::ToGif);
        QCOMPARE(gifs.size(), 1);
        QCOMPARE(gifs.at(0).dest_path, held.dest_path);
        QCOMPARE(gifs.at(0).duration, held.duration);
        QCOMPARE(gifs.at(0).thumbnail.toImage().pixelColor(2, 2), QColor(Qt::blue));
        const QList<Database::ConvertHistoryItem> merges = db.selectConvertHistory(Database::Merge);
        QCOMPARE(merges.size(), 1);
        QCOMPARE(merges.at(0).dest_path, keptPath(QStringLiteral("renamed.mp4")));
        QCOMPARE(db.getConfig(QStringLiteral("held_setting")), QStringLiteral("1"));
        QCOMPARE(db.getConfig(QStringLiteral("late_setting")), QStringLiteral("2"));
    };
    {
        // Declared before the next database, so the lock connection outlives it.
        std::unique_ptr<SqlFile> holder;
        if (lockedAtNextStart) {
            holder = std::make_unique<SqlFile>(filePath());
            QVERIFY(holder->run(QStringLiteral("BEGIN IMMEDIATE")));
        }
        const auto next = openDatabase();
        if (holder) {
            // While the database is locked the side file must stay, since it is the sole copy of
            // those writes on disk.
            QVERIFY(QFile::exists(unsaved));
            QVERIFY(next->selectConvertHistory(Database::ToGif).isEmpty());
            QVERIFY(holder->run(QStringLiteral("ROLLBACK")));
            QTRY_COMPARE_WITH_TIMEOUT(next->heldWriteCount(), 0, 10000);
        }
        // Gone once its writes are in the database. In the row without a lock this must already be
        // so when opening returns, as there is no wait here.
        QVERIFY(!QFile::exists(unsaved));
        check(*next);
    }
    // Filed once.
    const auto again = openDatabase();
    check(*again);
}

HARLUNE_TEST_MAIN(TestDatabase)
#include "tst_database.moc"
