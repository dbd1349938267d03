/*
 * Checks how ConfigTable reads and writes texts and on/off switches in an SQLite table. init()
 * creates a new database file with an empty table before each test and data row, and cleanup()
 * closes and deletes it. rowsOf() counts rows with its own query, so a test can tell an updated
 * row from an added one.
 */
#include "common/core/ConfigTable.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The config table as every database of the suite creates it.
class TestConfigTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void missingKey();
    void setValue_data();
    void setValue();
    void firstRowWins();
    void switches_data();
    void switches();

private:
    int rowsOf(const QString& key);

    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

void TestConfigTable::init()
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("configtable"));
    m_db.setDatabaseName(m_dir.filePath(QStringLiteral("config.db")));
    QVERIFY(m_db.open());
    QSqlQuery query(m_db);
    // Nothing makes param unique, so the table accepts the same key twice, which firstRowWins()
    // needs.
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                                      "param  TEXT NOT NULL, value  TEXT NOT NULL)")));
}

void TestConfigTable::cleanup()
{
    m_db.close();
    // Qt expects no QSqlDatabase object to hold a connection that is being removed, so the member
    // is emptied first.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("configtable"));
    // The folder lives as long as the test object. A file left here would make the next CREATE
    // TABLE fail.
    QFile::remove(m_dir.filePath(QStringLiteral("config.db")));
}

// Returns -1 if the query fails, which matches no count a test expects.
int TestConfigTable::rowsOf(const QString& key)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM config WHERE param = ?"));
    query.addBindValue(key);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// A missing key reads as an empty text, just like a stored empty one, so only contains() can tell
// them apart.
void TestConfigTable::missingKey()
{
    QVERIFY(!ConfigTable::contains(m_db, QStringLiteral("k")));
    QCOMPARE(ConfigTable::value(m_db, QStringLiteral("k")), QString());
}

void TestConfigTable::setValue_data()
{
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first write adds the row") << QStringList { QStringLiteral("a") } << QStringLiteral("a");
    QTest::newRow("later writes update it")
        << QStringList { QStringLiteral("a"), QStringLiteral("b") } << QStringLiteral("b");
    // The column is NOT NULL: a null text must still be stored.
    QTest::newRow("null text stored as empty") << QStringList { QStringLiteral("a"), QString() } << QString();
    // The quotes would change the statement if the text were pasted into the SQL; it must come
    // back character for character.
    QTest::newRow("quotes stay text")
        << QStringList { QStringLiteral("x' OR '1'='1") } << QStringLiteral("x' OR '1'='1");
}

void TestConfigTable::setValue()
{
    QFETCH(QStringList, writes);
    QFETCH(QString, expected);
    const QString key = QStringLiteral("some_key");
    for (const QString& text : qAsConst(writes))
        QVERIFY(ConfigTable::setValue(m_db, key, text));
    QVERIFY(ConfigTable::contains(m_db, key));
    QCOMPARE(ConfigTable::value(m_db, key), expected);
    // One row after one write as well as after two shows that a later write updates instead of
    // inserting.
    QCOMPARE(rowsOf(key), 1);
}

void TestConfigTable::firstRowWins()
{
    // Profiles of older versions can hold a key twice; the older row is the one read, and a
    // write reaches both.
    QSqlQuery query(m_db);
    QVERIFY(query.exec(QStringLiteral("INSERT INTO config(param, value) VALUES('k', 'old')")));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO config(param, value) VALUES('k', 'new')")));
    QCOMPARE(ConfigTable::value(m_db, QStringLiteral("k")), QStringLiteral("old"));
    QVERIFY(ConfigTable::setValue(m_db, QStringLiteral("k"), QStringLiteral("set")));
    QCOMPARE(ConfigTable::value(m_db, QStringLiteral("k")), QStringLiteral("set"));
    // The write changed both rows in place: it neither merged them nor added a third.
    QCOMPARE(rowsOf(QStringLiteral("k")), 2);
}

void TestConfigTable::switches_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("empty") << QString() << false;
    // Only the exact text "1" means on; there is no trimming and no other spelling.
    QTest::newRow("true is not 1") << QStringLiteral("true") << false;
    QTest::newRow("padded") << QStringLiteral(" 1") << false;
}

void TestConfigTable::switches()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    QCOMPARE(ConfigTable::isOn(stored), on);
    // Whatever text switchText() chooses for a state, isOn() has to read it back as that state.
    QCOMPARE(ConfigTable::isOn(ConfigTable::switchText(on)), on);
}

QTEST_GUILESS_MAIN(TestConfigTable)
#include "tst_configtable.moc"
