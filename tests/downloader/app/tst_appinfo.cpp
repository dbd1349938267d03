/*
 * Checks where AppInfo takes its facts from and how strictly JSON values are read. Version, build
 * and date have built-in values that a config.json in a given folder can replace one by one. Names
 * and switches come from the shared infoJson() document, which editionFacts sets and then empties
 * again. The last test puts the jsonText, jsonInt, jsonBool and jsonObject readers through one
 * value of each kind.
 */
#include "downloader/app/AppInfo.h"
#include "downloader/app/EditionResources.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

class TestAppInfo : public QObject
{
    Q_OBJECT

private slots:
    void configJson_data();
    void configJson();
    void editionFacts();
    void storeGetterRule_data();
    void storeGetterRule();
};

void TestAppInfo::configJson_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("date");
    // A null array means that no file is written, so this row shows the built-in values the other
    // rows fall back to.
    QTest::newRow("no file") << QByteArray() << "10.8.5" << "1050" << "2025/06/09";
    // Each key falls back on its own: the version changes while build and date keep their built-in
    // values.
    QTest::newRow("version only") << QByteArray(R"({"INFO_APP_VERSION": "11.0.1"})") << "11.0.1" << "1050"
                                  << "2025/06/09";
    QTest::newRow("all") << QByteArray(R"({"INFO_APP_VERSION": "11.0.1", "INFO_APP_VERSION_FOR_WEB": "1102",
                                            "INFO_APP_UPGRADE_DATE": "2026/01/02"})")
                         << "11.0.1" << "1102" << "2026/01/02";
    // The number is not turned into text. It is ignored, and the build stays "1050".
    QTest::newRow("number instead of text") << QByteArray(R"({"INFO_APP_VERSION_FOR_WEB": 1102})") << "10.8.5"
                                            << "1050" << "2025/06/09";
    // An empty text counts as absent and does not blank out the version.
    QTest::newRow("empty texts") << QByteArray(R"({"INFO_APP_VERSION": ""})") << "10.8.5" << "1050" << "2025/06/09";
    QTest::newRow("not json") << QByteArray("{INFO_APP_VERSION: 2") << "10.8.5" << "1050" << "2025/06/09";
    QTest::newRow("array") << QByteArray(R"(["11.0.1"])") << "10.8.5" << "1050" << "2025/06/09";
}

void TestAppInfo::configJson()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, version);
    QFETCH(QString, build);
    QFETCH(QString, date);
    QTemporaryDir dir;
    if (!content.isNull()) {
        // The file closes at the end of this block, before readConfigJson opens it.
        QFile file(dir.filePath(QStringLiteral("config.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    AppInfo info;
    info.readConfigJson(dir.path());
    QCOMPARE(info.version(), version);
    QCOMPARE(info.buildNumber(), build);
    QCOMPARE(info.upgradeDate(), date);
    // No row sets the interval, so it must be the same whatever the file holds.
    QCOMPARE(info.checkInterval(), 86400);
    info.setEngineVersion(QStringLiteral("2.1"));
    QCOMPARE(info.engineVersion(), QStringLiteral("2.1"));
}

void TestAppInfo::editionFacts()
{
    infoJson() = QJsonDocument::fromJson(R"({"appName": "Harlune Download", "appFileName": "harlune-dl",
        "useMP4": true, "gaApiSecret": "from-the-document"})").object();
    AppInfo info;
    QCOMPARE(info.appName(), QStringLiteral("Harlune Download"));
    QCOMPARE(info.appFileName(), QStringLiteral("harlune-dl"));
    QVERIFY(info.useMP4());
    // A switch missing from the document reads as false.
    QVERIFY(!info.hideUser());
    // The analytics identifiers are settings of the deployment, whatever the document says.
    QCOMPARE(info.gaApiSecret(), QStringLiteral("pX2pWu3Aa3UfHd9Df6CaMt"));
    QCOMPARE(info.gaMeasurementId(), QStringLiteral("G-3VN8D5PW2J"));
    // The same info object sees the change at once, so the getters read the document at each call
    // and keep no copy. It also leaves the document empty for later tests.
    infoJson() = QJsonObject();
    QVERIFY(info.appName().isEmpty());
    QVERIFY(!info.useMP4());
}

void TestAppInfo::storeGetterRule_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("isObject");
    QTest::newRow("text") << QByteArray(R"("x")") << "x" << 0 << false << false;
    QTest::newRow("whole number") << QByteArray("42") << "" << 42 << false << false;
    // Only whole numbers that fit an int are accepted: 4.5 is not cut to 4, and 1e12, above the
    // int limit of 2147483647, gives 0 as well.
    QTest::newRow("fraction") << QByteArray("4.5") << "" << 0 << false << false;
    QTest::newRow("huge") << QByteArray("1e12") << "" << 0 << false << false;
    QTest::newRow("true") << QByteArray("true") << "" << 0 << true << false;
    QTest::newRow("object") << QByteArray(R"({"a":1})") << "" << 0 << false << true;
    // The readers do not convert between kinds: "7" in quotes is text and gives 0 as a number.
    QTest::newRow("number as text") << QByteArray(R"("7")") << "7" << 0 << false << false;
}

void TestAppInfo::storeGetterRule()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(bool, flag);
    QFETCH(bool, isObject);
    // The row value is pasted in as raw JSON, for example {"k": 4.5}, so a text row has to bring
    // its own quotes.
    const QJsonObject store = QJsonDocument::fromJson("{\"k\": " + value + "}").object();
    QCOMPARE(jsonText(store, QStringLiteral("k")), text);
    QCOMPARE(jsonInt(store, QStringLiteral("k")), number);
    QCOMPARE(jsonBool(store, QStringLiteral("k")), flag);
    // An empty object would look the same as no object here, which is why the object row holds a
    // member.
    QCOMPARE(!jsonObject(store, QStringLiteral("k")).isEmpty(), isObject);
    QCOMPARE(jsonText(store, QStringLiteral("absent")), QString());
}

// The class is declared in a .cpp file, so the moc output has to be included after it for Q_OBJECT
// to link.
QTEST_GUILESS_MAIN(TestAppInfo)

#include "tst_appinfo.moc"
