/*
 * Exercises Config on top of a real SQLite database in a temporary folder, made afresh for each
 * test function and data row. Values are written through the setters or straight through Database,
 * then read back through the getters. The stored rows are also read over a separate connection, so
 * that a setter and getter agreeing on a wrong key or format would still be noticed. Getters and
 * setters travel through the data tables as member function pointers, which lets one test body
 * serve many settings.
 */
#include "converter/app/Config.h"
#include "converter/app/Database.h"
#include "tests/fakes/TestEnvironment.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using TextGetter = QString (Config::*)() const;
using TextSetter = void (Config::*)(const QString&);
using SwitchGetter = bool (Config::*)() const;
using SwitchSetter = void (Config::*)(bool);
// QTest keeps table cells as metatypes, so these pointer types must be declared before addColumn
// and QFETCH can use them.
Q_DECLARE_METATYPE(TextGetter)
Q_DECLARE_METATYPE(TextSetter)
Q_DECLARE_METATYPE(SwitchGetter)
Q_DECLARE_METATYPE(SwitchSetter)

class TestConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshDatabaseReadsEmpty();
    void textSettings_data();
    void textSettings();
    void switches_data();
    void switches();
    void storedSwitchText_data();
    void storedSwitchText();

private:
    QStringList storedValues(const QString& key) const;

    // The order matters: members are destroyed in reverse, so the config goes before the database
    // it was given and the database before the folder holding its file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Config> m_config;
    int m_connections = 0;
};

void TestConfig::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The counter gives config-1, config-2 and so on, so no two databases made here are handed the
    // same name.
    m_database = std::make_unique<Database>(
        m_dir->filePath(QStringLiteral("config.db")), QStringLiteral("config-%1").arg(++m_connections));
    m_config = std::make_unique<Config>(m_database.get());
}

void TestConfig::cleanup()
{
    // Released from the top down, so that the database object is gone before the folder with its
    // file is deleted.
    m_config.reset();
    m_database.reset();
    m_dir.reset();
}

// Returns the value of each row with this key, read directly from the table. A list is used so
// that a missing row (empty list), an empty value (one empty string) and duplicate rows can be
// told apart.
QStringList TestConfig::storedValues(const QString& key) const
{
    QStringList values;
    {
        // The handle and the query live in an inner block because they must be gone before
        // removeDatabase; otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(m_dir->filePath(QStringLiteral("config.db")));
        db.open();
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT value FROM config WHERE param = :key"));
        query.bindValue(QStringLiteral(":key"), key);
        query.exec();
        while (query.next())
            values.append(query.value(0).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return values;
}

void TestConfig::freshDatabaseReadsEmpty()
{
    QVERIFY(!m_config->isHardwareAccelerationEnabled());
    QVERIFY(!m_config->isUltrafastConversionEnabled());
    for (const TextGetter getter : { &Config::gaClientId, &Config::firstInstallTime,
             &Config::imageConvertLastSuffix, &Config::lastAddFileDir, &Config::storagePath })
        QVERIFY((m_config.get()->*getter)().isEmpty());
}

void TestConfig::textSettings_data()
{
    // The key is compared with the param column letter for letter, so the spelling in these rows
    // is part of what is tested. Changing it in Config would leave values already stored under the
    // old key unread.
    QTest::addColumn<QString>("key");
    QTest::addColumn<TextGetter>("getter");
    QTest::addColumn<TextSetter>("setter");
    QTest::addColumn<QString>("value");

    QTest::newRow("analytics client")
        << QStringLiteral("gaClientID") << TextGetter(&Config::gaClientId)
        << TextSetter(&Config::setGaClientId) << QStringLiteral("{6f1c2a3e-93b1-4f57-a3a2-0d4c1e5b7a90}");
    QTest::newRow("first start") << QStringLiteral("firstIntallTime") << TextGetter(&Config::firstInstallTime)
                                 << TextSetter(&Config::setFirstInstallTime)
                                 << QStringLiteral("2024-03-01 09:15:00");
    QTest::newRow("image suffix") << QStringLiteral("image_convert_last_selected_image_suffix")
                                  << TextGetter(&Config::imageConvertLastSuffix)
                                  << TextSetter(&Config::setImageConvertLastSuffix) << QStringLiteral("webp");
    QTest::newRow("last add folder") << QStringLiteral("lastAddFileDir")
                                     << TextGetter(&Config::lastAddFileDir)
                                     << TextSetter(&Config::setLastAddFileDir)
                                     << QStringLiteral("/home/u/Videos");
    QTest::newRow("output folder") << QStringLiteral("settings_storage_path")
                                   << TextGetter(&Config::storagePath) << TextSetter(&Config::setStoragePath)
                                   << QStringLiteral("D:\\Out\\");
}

void TestConfig::textSettings()
{
    QFETCH(QString, key);
    QFETCH(TextGetter, getter);
    QFETCH(TextSetter, setter);
    QFETCH(QString, value);
    Config& config = *m_config;

    (config.*setter)(QStringLiteral("first"));
    (config.*setter)(value);
    QCOMPARE((config.*getter)(), value);
    // Two values were set in turn, so a list holding just the second shows that the row is
    // overwritten and not joined by another.
    QCOMPARE(storedValues(key), QStringList { value });

    (config.*setter)(QString());
    QCOMPARE((config.*getter)(), QString());
    // Setting an empty text keeps the row with an empty value; it does not delete it. QString
    // comparison treats null and empty as equal, so either may come back.
    QCOMPARE(storedValues(key), QStringList { QString() });
}

void TestConfig::switches_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<SwitchGetter>("getter");
    QTest::addColumn<SwitchSetter>("setter");
    QTest::newRow("hardware acceleration") << QStringLiteral("enalbe_hardware_acceleration")
                                           << SwitchGetter(&Config::isHardwareAccelerationEnabled)
                                           << SwitchSetter(&Config::setHardwareAccelerationEnabled);
    QTest::newRow("ultrafast conversion") << QStringLiteral("enable_ultrafast_conversion")
                                          << SwitchGetter(&Config::isUltrafastConversionEnabled)
                                          << SwitchSetter(&Config::setUltrafastConversionEnabled);
}

void TestConfig::switches()
{
    QFETCH(QString, key);
    QFETCH(SwitchGetter, getter);
    QFETCH(SwitchSetter, setter);
    Config& config = *m_config;

    (config.*setter)(true);
    QVERIFY((config.*getter)());
    QCOMPARE(storedValues(key), QStringList { QStringLiteral("1") });

    (config.*setter)(false);
    QVERIFY(!(config.*getter)());
    // Switching off writes an explicit 0 and does not remove the row, although a missing row reads
    // as off too.
    QCOMPARE(storedValues(key), QStringList { QStringLiteral("0") });
}

// Of these texts only the exact 1 means on. A getter that converted to a number or trimmed blanks
// would wrongly accept 01 or the spaced 1.
void TestConfig::storedSwitchText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("one") << QStringLiteral("1") << true;
    QTest::newRow("word") << QStringLiteral("true") << false;
    QTest::newRow("spaces around") << QStringLiteral(" 1 ") << false;
    QTest::newRow("leading zero") << QStringLiteral("01") << false;
    QTest::newRow("two") << QStringLiteral("2") << false;
}

void TestConfig::storedSwitchText()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    // Written through Database because the setters produce nothing but 1 and 0.
    m_database->setConfig(QStringLiteral("enalbe_hardware_acceleration"), stored);
    m_database->setConfig(QStringLiteral("enable_ultrafast_conversion"), stored);
    QCOMPARE(m_config->isHardwareAccelerationEnabled(), on);
    QCOMPARE(m_config->isUltrafastConversionEnabled(), on);
}

HARLUNE_TEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
