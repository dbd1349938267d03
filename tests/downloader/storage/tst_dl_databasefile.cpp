/*
 * Drives the storage Database against real SQLite files in a temporary directory and checks what
 * it leaves on disk. Most tests prepare a file with writeOldFile(), sometimes alter or damage it,
 * let a scoped Database open it, then read the result through Peek, a separate connection that
 * bypasses the class under test. Scopes matter: leaving one closes a connection and, for a
 * Database, ends its pending writes before the file is compared. StoragePath is a process-wide
 * singleton, so what it reports about the current location follows the Database opened last.
 */
#include "downloader/storage/Database.h"
#include "downloader/storage/DatabaseSchema.h"
#include "downloader/storage/StoragePath.h"
#include "tests/fakes/TestEnvironment.h"

#include <QFileInfo>
#include <QProcess>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The order is that of a newly created table, and firstStart() compares it as it stands. Migrated
// files gain columns by ALTER TABLE, which appends them, so migrations() sorts both sides before
// comparing. A new column has to be added here at its place in the CREATE statement.
const QStringList kLibraryColumns { "fileId", "title", "filesize", "downloadUrl", "sourceUrl", "format",
    "duration", "meta", "createtm", "medialocation", "state", "locationId", "relativepath", "snapshot",
    "favicon", "quality", "has_cc", "show_snapshot", "is_batch", "spec_quality", "playlist_head",
    "insert_time", "fail_code", "fail_text" };

// Kept in alphabetical order because Peek::tables() sorts by name and the lists are compared
// element by element.
const QStringList kTables { "config", "downloaded_subtitles", "library", "location", "login_emails", "playlist",
    "playlistcategory" };

// A connection of the test's own to look at a file from outside the code under test.
class Peek final
{
public:
    // Qt keeps connections in a global registry by name, and adding one under a name in use
    // replaces the older one. The counter gives each Peek its own name (peek_1, peek_2 and so on),
    // so several can be open at once, even on the same file.
    explicit Peek(const QString& path)
        : m_name(QStringLiteral("peek_%1").arg(++s_count))
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(path);
        m_db.open();
    }
    ~Peek()
    {
        // The order is fixed by Qt: removeDatabase() expects that no QSqlDatabase copy still
        // refers to the connection, so the member is closed and replaced by an empty handle first.
        // The queries are local to the methods below and are gone by then.
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase& db() { return m_db; }
    // A failed statement is logged with its SQL and the setup carries on, since the callers here
    // ignore the result. When a later comparison fails for no clear reason, look for these
    // warnings first.
    bool run(const QString& sql)
    {
        QSqlQuery query(m_db);
        const bool ok = query.exec(sql);
        if (!ok)
            qWarning() << sql << query.lastError().text();
        return ok;
    }
    // Returns each row as strings, with NULL turned into an empty string. A statement that cannot
    // run gives an empty list, the same as one that finds nothing. If reading breaks off midway,
    // as it can in a damaged file, the rows read so far are returned.
    QList<QStringList> rows(const QString& sql)
    {
        QList<QStringList> result;
        QSqlQuery query(m_db);
        if (!query.exec(sql))
            return result;
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < query.record().count(); ++i)
                row.append(query.value(i).toString());
            result.append(row);
        }
        return result;
    }
    // First column of the first row, or a null string when there is no row. QString compares null
    // and empty as equal, so a test that expects "" also passes when the setting's row is missing
    // altogether.
    QString value(const QString& sql)
    {
        const auto all = rows(sql);
        return all.isEmpty() ? QString() : all.first().value(0);
    }
    QStringList columns(const QString& table)
    {
        QStringList names;
        for (const QStringList& row : rows(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            names.append(row.value(1));
        return names;
    }
    QStringList tables()
    {
        QStringList names;
        // The filter leaves out SQLite's own tables, such as sqlite_sequence, which appears as
        // soon as a table uses AUTOINCREMENT.
        for (const QStringList& row :
            rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' "
                                "ORDER BY name")))
            names.append(row.value(0));
        return names;
    }

private:
    // Shared by all Peek objects, so a connection name is not used twice within one run of the
    // program.
    static int s_count;
    QString m_name;
    QSqlDatabase m_db;
};
int Peek::s_count = 0;

// Writes the file an older version left at `version`: the first tables, then what each step up to
// that version added, and a few library rows.
void writeOldFile(const QString& path, int version)
{
    // newPath() only makes up a name; SQLite creates the file itself when the first table is
    // written. The connection closes when this function returns, so a Database can open the file
    // right after.
    Peek peek(path);
    peek.run("CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  "
             "INTEGER,downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,createtm TIMESTAMP default "
             "(datetime('now', 'localtime')),medialocation  INTEGER,state  INTEGER default 1 not null,locationId "
             "INTEGER default 1 not null,relativepath  TEXT)");
    peek.run("CREATE TABLE playlistcategory (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT)");
    peek.run("CREATE TABLE playlist (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,fileId  INTEGER,categoryId  "
             "INTEGER default 1 not null,path  TEXT,url  TEXT,duration  TEXT,title TEXT)");
    peek.run("CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)");
    peek.run("CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  "
             "TEXT NOT NULL)");
    // The blocks add up: version 10 takes those for 3, 5, 7, 8 and 10, while version 2 keeps just
    // the first tables. Versions without a block of their own, such as 12, have the same tables as
    // the last block before them and differ only in the stored dbversion. SQLite accepts a new NOT
    // NULL column on an existing table only with a non-null default, hence the DEFAULT clauses.
    if (version >= 3) {
        for (const char* column : { "snapshot TEXT DEFAULT '' NOT NULL", "favicon TEXT DEFAULT '' NOT NULL",
                 "quality INTEGER DEFAULT 0 NOT NULL", "has_cc INTEGER DEFAULT 0 NOT NULL",
                 "show_snapshot INTEGER DEFAULT 0 NOT NULL", "is_batch INTEGER DEFAULT 0 NOT NULL",
                 "spec_quality INTEGER DEFAULT 0 NOT NULL" })
            peek.run(QStringLiteral("ALTER TABLE library ADD COLUMN %1").arg(QLatin1String(column)));
    }
    if (version >= 5)
        peek.run("CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, email  TEXT NOT "
                 "NULL, pwd  TEXT NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')))");
    if (version >= 7)
        peek.run("ALTER TABLE library ADD COLUMN meta TEXT DEFAULT '' NOT NULL");
    if (version >= 8)
        peek.run("CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)");
    if (version >= 10)
        peek.run("ALTER TABLE library ADD COLUMN playlist_head TEXT DEFAULT '' NOT NULL");
    if (version >= 11)
        peek.run("ALTER TABLE library ADD COLUMN insert_time INTEGER DEFAULT 0 NOT NULL");
    if (version >= 17) {
        peek.run("ALTER TABLE library ADD COLUMN fail_code INTEGER DEFAULT 0 NOT NULL");
        peek.run("ALTER TABLE library ADD COLUMN fail_text TEXT DEFAULT '' NOT NULL");
    }
    peek.run("INSERT INTO playlistcategory(title) VALUES('default')");
    peek.run("INSERT INTO location(id, path) VALUES(1, '/old/default/')");
    // This row is where the age of a file is recorded; tests later compare it with
    // Database::openedVersion() and with the value left after migration.
    peek.run(QStringLiteral("INSERT INTO config(param, value) VALUES('dbversion', '%1')").arg(version));
    peek.run("INSERT INTO config(param, value) VALUES('CurLocationId', '1')");
    // A marker value that no migration step writes. It survives only if no step touches the
    // setting, which is how the version 17 case shows that nothing was rerun.
    peek.run("INSERT INTO config(param, value) VALUES('cache/clear_web_cache_flag', 'kept')");
    peek.run("INSERT INTO library(title, sourceUrl, medialocation, locationId, relativepath) VALUES('one', "
             "'https://a.example/1', 1, 1, 'music/one.mp3')");
    // The location -1 points at no row of the location table. Opening the file is expected to turn
    // it into 1, which migrations() checks for each version.
    peek.run("INSERT INTO library(title, sourceUrl, medialocation, locationId, relativepath) VALUES('two', "
             "'https://a.example/2', 2, -1, 'video/two.mp4')");
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first to
// supply rows for the one it is named after. firstStart() stands at the front, so it reads
// StoragePath before other tests open files with different current locations.
class TestDatabaseFile : public QObject
{
    Q_OBJECT

private slots:
    void firstStart();
    void migrations_data();
    void migrations();
    void existingFileKeepsItsLocation();
    void failedMigrationLeavesOldFileUsable();
    void recordsAreFoundByKeyWithoutAScan_data();
    void recordsAreFoundByKeyWithoutAScan();
    void killDuringWritesLeavesIntactFile();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void aSettingDoesNotWaitForTheCheck();

private:
    // Holds the files made through newPath() and is deleted with them when the test object goes.
    // The counter rises on each call, so data rows and rounds never share a file.
    QTemporaryDir m_dir;
    int m_count = 0;
    QString newPath() { return m_dir.filePath(QStringLiteral("db%1.db").arg(++m_count)); }
};

void TestDatabaseFile::firstStart()
{
    // The shared instance is used here, not a Database built on a path, so the real choice of
    // folder and file name is covered too.
    Database* database = Database::instance();
    const QString path = StoragePath::getDbPath();
    QCOMPARE(database->filePath(), path);
    QVERIFY(path.startsWith(StoragePath::getDataPath() + ".10c5d0172/dd03a29b/257bd3/ef764b/"));
    QVERIFY(path.endsWith("/.tessel.db"));
    // In QFileDevice::Permissions the low two hex digits are the bits for group and others: 0x0070
    // for group and 0x0007 for others. Masking with 0x0077 and getting nothing means that only the
    // owner has access to the file, and below to its folder.
    QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(StoragePath::getDbFolder()).permissions() & 0x0077, QFileDevice::Permissions());

    Peek peek(path);
    QCOMPARE(peek.tables(), kTables);
    QCOMPARE(peek.columns("library"), kLibraryColumns);
    const QList<QStringList> expectedConfig {
        { "dbversion", "17" },
        { "DownloadTipShowNum", "0" },
        { "show_sites_download_tip", "1" },
        { "member_remember_login", "1" },
        { "pasteurl_noautoclipboard", "yes" },
        { "CurLocationId", "1" },
        { "cache/clear_web_cache_flag", "0" },
        { "settings_audiotrack_language", "Original Audio" },
    };
    // Sorting by id compares the order in which the settings were inserted as well as their
    // values, so moving one insert in the creation code fails this test.
    QCOMPARE(peek.rows("SELECT param, value FROM config ORDER BY id"), expectedConfig);
    QCOMPARE(peek.rows("SELECT id, title FROM playlistcategory"), (QList<QStringList> { { "1", "default" } }));
    QCOMPARE(peek.rows("SELECT id, path FROM location"),
        (QList<QStringList> { { "1", StoragePath::getDefaultLocation() } }));
    QVERIFY(StoragePath::getDefaultLocation().endsWith("/Harlune/"));
    QCOMPARE(StoragePath::instance()->currentLocationId(), 1);
    QCOMPARE(StoragePath::instance()->getLocation(false), StoragePath::getDefaultLocation());
    // Zero means there was no earlier version: the file was created by this opening.
    QCOMPARE(database->openedVersion(), 0);
}

void TestDatabaseFile::migrations_data()
{
    QTest::addColumn<int>("version");
    // What the steps write, by the version a file had.
    QTest::addColumn<QString>("cacheFlag");
    QTest::addColumn<QString>("rememberLogin");
    QTest::addColumn<QString>("noAutoClipboard");
    // Each expected value depends on which steps still have to run. From 3, all three settings are
    // written: "1", "1", "yes". From 8 the login step is already past, giving "1", "" and "yes".
    // From 9 only the cache flag is written, as "0". An empty string stands for a setting that the
    // file does not get.
    for (int version : { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15 }) {
        QTest::addRow("from %d", version) << version << QString(version < 9 ? "1" : "0")
                                          << QString(version < 4 ? "1" : "") << QString(version < 9 ? "yes" : "");
    }
    QTest::addRow("from 16") << 16 << QString("0") << QString() << QString();
    // A file that is already current runs no step, so the cache flag keeps the marker from
    // writeOldFile().
    QTest::addRow("from 17") << 17 << QString("kept") << QString() << QString();
}

void TestDatabaseFile::migrations()
{
    QFETCH(int, version);
    QFETCH(QString, cacheFlag);
    QFETCH(QString, rememberLogin);
    QFETCH(QString, noAutoClipboard);
    const QString path = newPath();
    writeOldFile(path, version);
    {
        // The Database lives only in this block, so it has closed the file before Peek reads it.
        Database database(path, QStringLiteral("mig%1_").arg(version));
        database.open();
        QCOMPARE(database.openedVersion(), version);
    }
    Peek peek(path);
    QCOMPARE(peek.tables(), kTables);
    QStringList columns = peek.columns("library");
    QStringList expected = kLibraryColumns;
    // Comparing the sizes first catches a column that is missing or added twice; the sort then
    // removes the order, which depends on the version the file started from.
    QCOMPARE(columns.size(), expected.size());
    std::sort(columns.begin(), columns.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(columns, expected);
    QCOMPARE(peek.value("SELECT value FROM config WHERE param='dbversion'"), QStringLiteral("17"));
    // Guards against a migration that adds a second dbversion row where it should change the
    // existing one.
    QCOMPARE(peek.value("SELECT count(*) FROM config WHERE param='dbversion'"), QStringLiteral("1"));
    QCOMPARE(peek.value("SELECT value FROM config WHERE param='cache/clear_web_cache_flag'"), cacheFlag);
    QCOMPARE(peek.value("SELECT value FROM config WHERE param='member_remember_login'"), rememberLogin);
    QCOMPARE(peek.value("SELECT value FROM config WHERE param='pasteurl_noautoclipboard'"), noAutoClipboard);
    // Expected for version 17 as well, although writeOldFile() does not write this setting.
    // Opening therefore has to supply it even when no numbered step is due.
    QCOMPARE(peek.value("SELECT value FROM config WHERE param='settings_audiotrack_language'"),
        QStringLiteral("Original Audio"));
    // Rows of files older than 11 take their fileId as key; newer files keep theirs.
    const QString keys = version < 11 ? "1,2" : "0,0";
    // The inner SELECT sorts by fileId, so the joined text lists the keys in row order. The two
    // old rows have fileId 1 and 2.
    QCOMPARE(peek.value("SELECT group_concat(insert_time) FROM (SELECT insert_time FROM library ORDER BY fileId)"),
        keys);
    QCOMPARE(peek.value("SELECT group_concat(locationId) FROM library"), QStringLiteral("1,1"));
    // The rows only a new file gets are not added.
    QCOMPARE(peek.value("SELECT count(*) FROM config WHERE param='DownloadTipShowNum'"), QStringLiteral("0"));
    QCOMPARE(peek.value("SELECT count(*) FROM playlistcategory"), QStringLiteral("1"));
    QCOMPARE(peek.value("PRAGMA integrity_check"), QStringLiteral("ok"));
}

// A library of many records is changed one record or a few at a time by their key: each statement
// finds its rows through an index, in a new file and in one an older version left.
void TestDatabaseFile::recordsAreFoundByKeyWithoutAScan_data()
{
    QTest::addColumn<int>("version");
    // Version 0 means that no old file is written, and the Database creates one at the unused
    // path.
    QTest::newRow("new file") << 0;
    QTest::newRow("file of version 11") << 11;
    // writeOldFile() creates no index, so this case passes only if opening adds it to a file whose
    // version is already current.
    QTest::newRow("file of version 17") << 17;
}

void TestDatabaseFile::recordsAreFoundByKeyWithoutAScan()
{
    QFETCH(int, version);
    const QString path = newPath();
    if (version > 0)
        writeOldFile(path, version);
    {
        Database database(path, QStringLiteral("key%1_").arg(version));
        database.open();
    }
    Peek peek(path);
    // Both statements select by insert_time, once through a list and once together with a
    // condition on state. The second shows that the extra condition does not lead SQLite away from
    // the index.
    for (const char* statement : { "UPDATE library SET state = 2 WHERE insert_time IN (1, 2)",
             "SELECT title FROM library WHERE insert_time = 1 AND (state = 1 OR state = 3)" }) {
        QStringList plan;
        // EXPLAIN QUERY PLAN returns id, parent, an unused field and the readable detail, so index
        // 3 holds text that names the index used. A full scan would not contain that name.
        for (const QStringList& row :
            peek.rows(QStringLiteral("EXPLAIN QUERY PLAN ") + QLatin1String(statement)))
            plan.append(row.value(3));
        QVERIFY2(plan.join(' ').contains("INDEX library_insert_time"), qPrintable(plan.join(" | ")));
    }
    QCOMPARE(peek.value("PRAGMA integrity_check"), QStringLiteral("ok"));
}

void TestDatabaseFile::existingFileKeepsItsLocation()
{
    QTemporaryDir media;
    // Turns a path such as /tmp/abc into \tmp\abc. The test below expects it back from StoragePath
    // with forward slashes and one added at the end: /tmp/abc/.
    const QString windowsStyle = QDir::toNativeSeparators(media.path()).replace('/', '\\');
    const QString path = newPath();
    writeOldFile(path, 16);
    {
        Peek peek(path);
        peek.run(QStringLiteral("INSERT INTO location(id, path) VALUES(7, '%1')").arg(windowsStyle));
        peek.run("UPDATE config SET value='7' WHERE param='CurLocationId'");
    }
    {
        Database database(path, QStringLiteral("loc_"));
        database.open();
        // StoragePath is asked while the Database is still open, because it is the opening that
        // makes this file's location the current one.
        QCOMPARE(StoragePath::instance()->currentLocationId(), 7);
        QCOMPARE(StoragePath::instance()->getLocation(false), media.path() + "/");
    }

    // Without a current location the default folder becomes one, and the setting names its row.
    const QString second = newPath();
    writeOldFile(second, 16);
    {
        Peek peek(second);
        peek.run("DELETE FROM config WHERE param='CurLocationId'");
    }
    {
        Database database(second, QStringLiteral("loc2_"));
        database.open();
        Peek peek(second);
        const QString id = peek.value("SELECT value FROM config WHERE param='CurLocationId'");
        // Row 1 is taken by '/old/default/', so the default folder must get a new row with a
        // higher id. The old row has to stay, since library rows refer to locations by id.
        QVERIFY(id.toInt() > 1);
        QCOMPARE(peek.value(QStringLiteral("SELECT path FROM location WHERE id=%1").arg(id)),
            StoragePath::getDefaultLocation());
        QCOMPARE(peek.value("SELECT path FROM location WHERE id=1"), QStringLiteral("/old/default/"));
        QCOMPARE(StoragePath::instance()->currentLocationId(), id.toInt());
    }
}

void TestDatabaseFile::failedMigrationLeavesOldFileUsable()
{
    const QString path = newPath();
    // Version 10 is the last one without insert_time, so step 11 is the first to run: it adds the
    // column and then fills it with an UPDATE, which the trigger below refuses.
    writeOldFile(path, 10);
    {
        Peek peek(path);
        // Makes the key fill-in of step 11 fail half-way.
        peek.run("CREATE TRIGGER refuse BEFORE UPDATE ON library BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    {
        Database database(path, QStringLiteral("fail_"));
        database.open();
    }
    Peek peek(path);
    QCOMPARE(peek.value("SELECT value FROM config WHERE param='dbversion'"), QStringLiteral("10"));
    // The column was added before the UPDATE failed. Its absence shows that the ALTER was rolled
    // back too, so a step either takes effect as a whole or leaves the file at its former version.
    QVERIFY(!peek.columns("library").contains("insert_time"));
    QCOMPARE(peek.value("SELECT count(*) FROM library"), QStringLiteral("2"));
    QCOMPARE(peek.value("PRAGMA integrity_check"), QStringLiteral("ok"));

    // Once the obstacle is gone the next start finishes the migration.
    peek.run("DROP TRIGGER refuse");
    {
        Database database(path, QStringLiteral("fail2_"));
        database.open();
        // The second start sees version 10 again, not a half-done 11, and goes through the same
        // steps from there.
        QCOMPARE(database.openedVersion(), 10);
    }
    QCOMPARE(peek.value("SELECT value FROM config WHERE param='dbversion'"), QStringLiteral("17"));
    QCOMPARE(peek.value("SELECT group_concat(insert_time) FROM library"), QStringLiteral("1,2"));
}

void TestDatabaseFile::killDuringWritesLeavesIntactFile()
{
    // The writer is a separate program, because killing a process is the only way to stop writes
    // without destructors running. Its folder comes from the environment, and the test fails at
    // the next line if it is not there.
    const QString writer = qEnvironmentVariable("HARLUNE_TEST_BIN_DIR") + "/storage_writer";
    QVERIFY(QFileInfo::exists(writer));
    for (int round = 0; round < 3; ++round) {
        const QString path = newPath();
        QProcess process;
        process.start(writer, { path });
        QVERIFY(process.waitForStarted());
        QByteArray output;
        // Each try appends what has newly arrived, so "ready" is found even if the pipe delivers
        // it in pieces.
        QTRY_VERIFY_WITH_TIMEOUT((output += process.readAllStandardOutput()).contains("ready"), 20000);
        // Waits 150, 350 and 550 ms in the three rounds, so the kill lands at different points of
        // the writing.
        QTest::qWait(150 + round * 200);
        process.kill();
        QVERIFY(process.waitForFinished());

        Peek peek(path);
        // Reading through Peek lets SQLite recover from the interrupted write before the Database
        // gets to see the file.
        QCOMPARE(peek.value("PRAGMA integrity_check"), QStringLiteral("ok"));
        const int rows = peek.value("SELECT count(*) FROM library").toInt();
        // Without a row written before the kill, the round would prove nothing about writes being
        // cut off.
        QVERIFY(rows > 0);
        {
            Database database(path, QStringLiteral("killed%1_").arg(round));
            database.open();
            QCOMPARE(database.getConfig("dbversion"), QStringLiteral("17"));
            // Read first: the queued row may be written (and become the largest key) at once.
            const qint64 largest = database.getLastInsertTime();
            const qint64 key = database.libraryInsertQueued({}, {}, 0, 0, 0, "after", 1, "mp3", {}, 1, 1, "a.mp3", {},
                {}, "https://after.example", 0, 3, {});
            QVERIFY(key > largest);
        }
        // Counted after the block, when the Database is gone and has written its queue. Exactly
        // one more row means that the queued record arrived and none of the earlier ones was lost.
        QCOMPARE(peek.value("SELECT count(*) FROM library").toInt(), rows + 1);
    }
}

// How a damaged file is met: one SQLite cannot read is kept aside and a new one started; one whose
// rows still read is kept aside and its rows copied into the file in use. Either way the check
// ends on a thread of its own, after open() has returned, and what this run writes meanwhile
// reaches the file in use only.
void TestDatabaseFile::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("check");
    QTest::addColumn<QString>("rowsKept");
    // The results travel as int, since a data column needs a type known to Qt's meta-type system
    // and QCOMPARE then prints a readable number on failure.
    const int sound = int(Database::FileCheck::Sound);
    const int mended = int(Database::FileCheck::Mended);
    const int startedEmpty = int(Database::FileCheck::StartedEmpty);
    QTest::newRow("garbage") << "garbage" << startedEmpty << "none";
    QTest::newRow("garbage after the header") << "garbage body" << startedEmpty << "none";
    // Every row reads; only the header's count of free pages is wrong.
    QTest::newRow("wrong free-list count") << "free-list count" << mended << "all";
    QTest::newRow("truncated") << "truncated" << startedEmpty << "none";
    // The rows on either side of the page read.
    QTest::newRow("a damaged page among the rows") << "page" << mended << "some";
    // SQLite takes an empty file for a new database: there is nothing to keep.
    QTest::newRow("zero length") << "empty" << sound << "none";
    QTest::newRow("sound") << "none" << sound << "all";
}

void TestDatabaseFile::damagedFileIsKeptAside()
{
    QFETCH(QString, damage);
    QFETCH(int, check);
    QFETCH(QString, rowsKept);
    const QString path = newPath();
    // newPath() has just raised m_count, so the prefix differs for each data row. The Database
    // that prepares the file adds "first_" to keep its prefix apart from the one under test.
    const QString prefix = QStringLiteral("damaged_%1_").arg(m_count);
    if (damage == QLatin1String("free-list count")) {
        // Five rows written by the program itself.
        Database database(path, prefix + QStringLiteral("first_"));
        database.open();
        for (int i = 0; i < 5; ++i)
            database.libraryInsertQueued(QString(), QStringLiteral("https://a.example/icon.png"), 720, 0, 0,
                QStringLiteral("row %1").arg(i), 1000 + i, QStringLiteral("mp4"), QStringLiteral("meta"), 2,
                1, QStringLiteral("video/row%1.mp4").arg(i), QStringLiteral("00:01:0%1").arg(i),
                QStringLiteral("https://a.example/media/%1").arg(i),
                QStringLiteral("https://a.example/%1").arg(i), 0, 1, QString());
        // Writes the queued rows now, so that they are in the file before it is read and damaged.
        database.flushInsertQueue();
    } else {
        writeOldFile(path, 17);
        Peek peek(path);
        // With a rollback journal, committed rows are in the main file itself and not in a
        // separate log. The test overwrites bytes of that file directly, so the data has to be
        // there.
        peek.run("PRAGMA journal_mode=DELETE");
        // Enough rows for the file to span many pages, in one transaction.
        peek.run("BEGIN");
        for (int i = 0; i < 400; ++i)
            peek.run(QStringLiteral(
                "INSERT INTO library(title, sourceUrl, medialocation, locationId, relativepath) "
                "VALUES('%1 %2', 'https://a.example/x', 1, 1, 'music/x.mp3')")
                         .arg(i)
                         .arg(QString(100, QLatin1Char('t'))));
        peek.run("COMMIT");
        // As opening mends it, so that the rows compare.
        peek.run("UPDATE library SET locationId=1 WHERE locationId=-1");
    }
    const QString rowsSql = QStringLiteral("SELECT * FROM library WHERE title != 'new row' ORDER BY fileId");
    // The temporary Peek closes at the end of this statement, before the file is opened for raw
    // writing.
    const QList<QStringList> rowsBefore = Peek(path).rows(rowsSql);
    QVERIFY(rowsBefore.size() >= 5);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    if (damage == QLatin1String("truncated")) {
        // Checks that there are enough pages for a cut to one third to take real rows away, and
        // not just unused space.
        QVERIFY(file.size() > 16 * 4096);
        QVERIFY(file.resize(file.size() / 3));
    } else if (damage == QLatin1String("garbage")) {
        QVERIFY(file.resize(0));
        file.write(QByteArray(64 * 1024, '\x5a'));
    } else if (damage == QLatin1String("garbage body")) {
        // Leaves the first 4096 bytes alone, so the file still starts with a valid SQLite header
        // and the damage shows only on reading further.
        QVERIFY(file.seek(4096));
        file.write(QByteArray(file.size() - 4096, '\x5a'));
    } else if (damage == QLatin1String("empty")) {
        QVERIFY(file.resize(0));
    } else if (damage == QLatin1String("page")) {
        // Integer division rounds down to the start of the middle page: with 81920 bytes that is
        // 20 pages, page offset 10, byte 40960. Exactly one page is overwritten, and those on
        // either side stay whole.
        QVERIFY(file.seek(file.size() / 4096 / 2 * 4096));
        file.write(QByteArray(4096, '\x5a'));
    } else if (damage == QLatin1String("free-list count")) {
        // Bytes 36..39 of the header: the number of pages on the free list.
        QVERIFY(file.seek(36));
        // SQLite stores header numbers with the high byte first, so these four bytes read as 7.
        file.write(QByteArray::fromHex("00000007"));
    }
    // The writes moved the position, so it goes back to the start before the whole damaged file is
    // read. These bytes are later compared with the copy kept aside.
    QVERIFY(file.seek(0));
    const QByteArray damaged = file.readAll();
    file.close();
    if (damage == QLatin1String("free-list count")) {
        Peek peek(path);
        // Confirms the premise of this case: SQLite notices the wrong count, yet each row still
        // reads as before.
        QVERIFY(peek.value("PRAGMA quick_check") != QLatin1String("ok"));
        QCOMPARE(peek.rows(rowsSql), rowsBefore);
    }

    {
        Database database(path, prefix);
        QThread* checkedOn = nullptr;
        QSemaphore checked;
        // Registered before open(), which starts the check, so that the callback cannot be missed.
        // It stores the thread before releasing the semaphore; once tryAcquire() succeeds,
        // checkedOn can be read here without a race.
        database.whenChecked([&] {
            checkedOn = QThread::currentThread();
            checked.release();
        });
        database.open();
        // Written before the check has ended.
        database.setConfig(QStringLiteral("written_in_this_run"), QStringLiteral("yes"));
        database.libraryInsertQueued(QString(), QString(), 0, 0, 0, QStringLiteral("new row"), 1,
            QStringLiteral("mp3"), QString(), 1, 1, QStringLiteral("music/new.mp3"), QString(),
            QStringLiteral("https://a.example/new"), QStringLiteral("https://a.example/new"), 0, 1,
            QString());
        database.waitUntilChecked();
        QVERIFY(checked.tryAcquire(1, 30000));
        QVERIFY(checkedOn != QThread::currentThread());
        QCOMPARE(int(database.fileCheck()), check);
        const QString kept = database.damagedCopy();
        // A copy exists exactly when the check found damage. The zero-length file counts as sound
        // and so leaves none.
        QCOMPARE(!kept.isEmpty(), check != int(Database::FileCheck::Sound));
        if (!kept.isEmpty())
            QVERIFY(kept.startsWith(path + QStringLiteral(".damaged-")));
        if (check == int(Database::FileCheck::StartedEmpty)) {
            // The damaged file stands as it was, beside the new one.
            QFile keptFile(kept);
            QVERIFY(keptFile.open(QIODevice::ReadOnly));
            QCOMPARE(keptFile.readAll(), damaged);
            // As with a first start, the file now in use was newly created and had no earlier
            // version.
            QCOMPARE(database.openedVersion(), 0);
        } else if (check == int(Database::FileCheck::Mended)) {
            // The damaged file as the program found it, without this run's writes.
            Peek keptPeek(kept);
            QVERIFY(keptPeek.value("PRAGMA quick_check") != QLatin1String("ok"));
            QCOMPARE(keptPeek.value("SELECT count(*) FROM config WHERE param='written_in_this_run'"),
                QStringLiteral("0"));
            // The last row, read without a scan past the damage.
            const QString last = keptPeek.value("SELECT title FROM library ORDER BY rowid DESC LIMIT 1");
            QVERIFY(!last.isEmpty());
            QVERIFY(last != QLatin1String("new row"));
        }
        // The rows the file in use shows now, before this run's row is written.
        const QList<QStringList> rowsNow = Peek(path).rows(rowsSql);
        if (rowsKept == QLatin1String("all")) {
            QCOMPARE(rowsNow, rowsBefore);
        } else if (rowsKept == QLatin1String("some")) {
            QVERIFY(!rowsNow.isEmpty());
            QVERIFY(rowsNow.size() < rowsBefore.size());
            // Rows on the damaged page may be missing, but those that were copied must match an
            // old row in all columns; a partly read row would fail here.
            for (const QStringList& row : rowsNow)
                QVERIFY(rowsBefore.contains(row));
        } else {
            QVERIFY(rowsNow.isEmpty());
        }
        // Writes the queued 'new row' while the Database is still open. It was left out of the
        // comparison above by the title condition in rowsSql.
        database.flushInsertQueue();
    }
    Peek peek(path);
    // These checks hold for each kind of damage: what was written before the check ended must be
    // in the file in use, and that file must be intact.
    QCOMPARE(peek.value("SELECT value FROM config WHERE param='written_in_this_run'"), QStringLiteral("yes"));
    QCOMPARE(peek.value("SELECT count(*) FROM library WHERE title='new row'"), QStringLiteral("1"));
    QCOMPARE(peek.value("PRAGMA quick_check"), QStringLiteral("ok"));
}

// The check reads the whole file on the insert thread; a setting the window writes meanwhile is
// held and written after it, and the window does not wait.
void TestDatabaseFile::aSettingDoesNotWaitForTheCheck()
{
    const QString path = newPath();
    {
        Database database(path, QStringLiteral("nowait_"));
        QSemaphore release;
        // Holds the check back until the test releases it, which makes the Pending state below
        // certain and not a matter of timing. If setConfig() did wait for the check, the 30-second
        // limit would let the check go on, and the test would fail instead of hanging.
        database.setBeforeCheck([&release] { release.tryAcquire(1, 30000); });
        database.open();
        database.setConfig(QStringLiteral("set_while_checking"), QStringLiteral("yes"));
        QCOMPARE(int(database.fileCheck()), int(Database::FileCheck::Pending));
        // The value is returned although the check is still held back, so a reader sees a setting
        // before it has been written to the file.
        QCOMPARE(database.getConfig(QStringLiteral("set_while_checking")), QStringLiteral("yes"));
        release.release();
        database.waitUntilChecked();
        QCOMPARE(int(database.fileCheck()), int(Database::FileCheck::Sound));
        // The held setting is written some time after the check, so the file is polled, with a new
        // Peek for each try.
        QTRY_COMPARE_WITH_TIMEOUT(
            Peek(path).value("SELECT value FROM config WHERE param='set_while_checking'"), QStringLiteral("yes"), 30000);
    }
    QCOMPARE(Peek(path).value("SELECT value FROM config WHERE param='set_while_checking'"), QStringLiteral("yes"));
}

// The macro supplies main(). Because the class with Q_OBJECT is defined in a .cpp, its moc output
// has to be included after it, or the program does not link.
HARLUNE_TEST_GUILESS_MAIN(TestDatabaseFile)
#include "tst_dl_databasefile.moc"
