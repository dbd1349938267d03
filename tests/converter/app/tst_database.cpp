#include "converter/app/Database.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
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
    explicit SqlFile(const QString& path)
        : m_name(QStringLiteral("inspect-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~SqlFile() { QSqlDatabase::removeDatabase(m_name); }

    bool run(const QString& sql) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        return query.exec(sql);
    }

    QVariantList column(const QString& sql) const
    {
        QVariantList values;
        QSqlQuery query(QSqlDatabase::database(m_name));
        query.exec(sql);
        while (query.next())
            values.append(query.value(0));
        return values;
    }

    QStringList historyColumns() const
    {
        QStringList names;
        const QSqlRecord record = QSqlDatabase::database(m_name).record(QStringLiteral("convert_history"));
        for (int i = 0; i < record.count(); ++i)
            names.append(record.fieldName(i));
        return names;
    }

private:
    static int s_count;
    QString m_name;
};

int SqlFile::s_count = 0;

const QStringList AllColumns { QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("src_path"),
    QStringLiteral("dest_path"), QStringLiteral("convert_type"), QStringLiteral("resolution"),
    QStringLiteral("duration"), QStringLiteral("thumbnail") };

// Under a folder that does not exist, so the clean-up leaves these rows alone.
QString keptPath(const QString& name)
{
    return QStringLiteral("/nonexistent-harlune-output/") + name;
}

Database::ConvertHistoryItem record(Database::ConvertType type, const QString& name)
{
    Database::ConvertHistoryItem item;
    item.date = QStringLiteral("2024-03-01");
    item.src_path = QStringLiteral("/media/in/") + name;
    item.dest_path = keptPath(name);
    item.convert_type = type;
    return item;
}

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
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

private:
    std::unique_ptr<Database> openDatabase();
    QString filePath() const { return m_dir->filePath(QStringLiteral("test.db")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_connections = 0;
};

void TestDatabase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestDatabase::cleanup()
{
    m_dir.reset();
}

std::unique_ptr<Database> TestDatabase::openDatabase()
{
    return std::make_unique<Database>(filePath(), QStringLiteral("db-%1").arg(++m_connections));
}

void TestDatabase::newFileSchema()
{
    const auto db = openDatabase();
    const SqlFile file(filePath());
    QCOMPARE(file.historyColumns(), AllColumns);
    QCOMPARE(file.column(QStringLiteral("SELECT param || '=' || value FROM config")),
        QVariantList { QStringLiteral("dbversion=2") });
}

void TestDatabase::openExistingFile_data()
{
    QTest::addColumn<QStringList>("existingColumns");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("expectedColumns");

    const QStringList base { QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("src_path"),
        QStringLiteral("dest_path") };
    QTest::newRow("no version row") << QStringList() << QString() << AllColumns;
    QTest::newRow("version 1") << QStringList() << QStringLiteral("1") << AllColumns;
    QTest::newRow("version not a number") << QStringList() << QStringLiteral("two") << AllColumns;
    QTest::newRow("version 2 runs no ALTER") << QStringList() << QStringLiteral("2") << base;
    QTest::newRow("some columns already there")
        << QStringList { QStringLiteral("convert_type"), QStringLiteral("duration") } << QStringLiteral("1")
        << base
            + QStringList { QStringLiteral("convert_type"), QStringLiteral("duration"),
                  QStringLiteral("resolution"), QStringLiteral("thumbnail") };
}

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
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(QStringLiteral("ADD COLUMN %1 TEXT;.*duplicate column").arg(column)));
        }
        if (!version.isEmpty())
            QVERIFY(file.run(
                QStringLiteral("INSERT INTO config(param, value) VALUES ('dbversion', '%1')").arg(version)));
    }

    const auto db = openDatabase();
    const SqlFile file(filePath());
    QCOMPARE(file.historyColumns(), expectedColumns);
    QCOMPARE(file.column(QStringLiteral("SELECT value FROM config WHERE param = 'dbversion'")),
        QVariantList { version == QLatin1String("2") ? version : QStringLiteral("2") });
    QCOMPARE(file.column(QStringLiteral("SELECT dest_path FROM convert_history")),
        QVariantList { QStringLiteral("/nonexistent-harlune-output/a.mp4") });
}

void TestDatabase::unopenableFile()
{
    // A folder where the file should be: nothing can be opened, stored or read, and nothing is announced.
    QVERIFY(QDir().mkpath(filePath()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open DataBase Failed:")));
    const auto db = openDatabase();
    QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
    QCOMPARE(db->insertConvertHistory(record(Database::Convert, QStringLiteral("a.mp4"))), 0);
    QCOMPARE(added.count(), 0);
    QVERIFY(db->selectConvertHistory(Database::Convert).isEmpty());
    db->setConfig(QStringLiteral("k"), QStringLiteral("v"));
    QVERIFY(!db->hasConfig(QStringLiteral("k")));
    QVERIFY(db->getConfig(QStringLiteral("k")).isEmpty());
}

void TestDatabase::insertAndSelect()
{
    const auto db = openDatabase();

    QImage image(16, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    Database::ConvertHistoryItem first = record(Database::Trim, QStringLiteral("first.mp4"));
    first.resolution = QStringLiteral("1920x1080");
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
    QCOMPARE(trims.at(0).id, secondId);
    QCOMPARE(trims.at(0).dest_path, second.dest_path);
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
    QCOMPARE(read.thumbnail.size(), QSize(16, 8));
    QCOMPARE(read.thumbnail.toImage().pixelColor(3, 3), QColor(Qt::red));

    const SqlFile file(filePath());
    QCOMPARE(file.column(QStringLiteral("SELECT convert_type FROM convert_history ORDER BY id")),
        (QVariantList { QStringLiteral("Trim"), QStringLiteral("Merge"), QStringLiteral("Trim") }));
    QVERIFY(db->selectConvertHistory(Database::Compressor).isEmpty());
}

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
    db->deleteConvertHistory(gone + 1000);

    const QList<Database::ConvertHistoryItem> rows = db->selectConvertHistory(Database::Convert);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).id, kept);
    QCOMPARE(deleted.count(), 2);
    QCOMPARE(deleted.at(0).at(0).toInt(), gone);
    QCOMPARE(deleted.at(1).at(0).toInt(), gone + 1000);
}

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
    QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
    QSignalSpy deleted(db.get(), &Database::sConvertHistoryItemDeleted);

    db->updateDestPath(id, keptPath(QStringLiteral("renamed.mp4")));

    const QList<Database::ConvertHistoryItem> rows = db->selectConvertHistory(Database::Merge);
    QCOMPARE(rows.size(), 2);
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
    QCOMPARE(file.column(QStringLiteral("SELECT value FROM config WHERE param = 'hwacc_h264'")),
        QVariantList { QString() });
}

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
    for (const auto* item : { &deletedByUser, &onGoneDrive, &deletedLater })
        QVERIFY(touch(item->dest_path));

    const auto db = openDatabase();
    const int deletedId = db->insertConvertHistory(deletedByUser);
    const int driveId = db->insertConvertHistory(onGoneDrive);
    const int laterId = db->insertConvertHistory(deletedLater);
    QSignalSpy deleted(db.get(), &Database::sConvertHistoryItemDeleted);

    QVERIFY(QFile::remove(deletedByUser.dest_path));
    QVERIFY(QDir(unplugged).removeRecursively());
    QTRY_COMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toInt(), deletedId);

    // Waiting for a second removal proves another scan ran, and still left the row of the missing folder.
    QVERIFY(QFile::remove(deletedLater.dest_path));
    QTRY_COMPARE(deleted.count(), 2);
    QCOMPARE(deleted.at(1).at(0).toInt(), laterId);

    const QList<Database::ConvertHistoryItem> rows = db->selectConvertHistory(Database::Convert);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).id, driveId);
    QVERIFY(db->selectConvertHistory(Database::Trim).isEmpty());
}

HARLUNE_TEST_MAIN(TestDatabase)
#include "tst_database.moc"
