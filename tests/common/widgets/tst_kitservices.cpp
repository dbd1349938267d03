/*
 * Checks the shared helpers of KitServices: parsing colour text, the table of theme colours,
 * shortening text to a pixel width, integer settings and the main window pointer. The colour table
 * and the installed settings store outlive a single test function, so the functions that change
 * them put back an empty table or no store before they end.
 */
#include "common/widgets/KitServices.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

class TestKitServices : public QObject
{
    Q_OBJECT

private slots:
    void colorFromRgba_data();
    void colorFromRgba();
    void themeColoursAreEmptyUntilKnown();
    void elideMiddleKeepsBothEnds();
    void intSettingsGoToTheInstalledStore();
    void mainWindowIsForgottenWhenItGoes();
};

void TestKitServices::colorFromRgba_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("opaque") << QStringLiteral("rgba(185, 125, 255, 1)") << QColor(185, 125, 255, 255);
    // Alpha is scaled to 0..255 and cut, not rounded: 0.7 * 255 = 178.5 gives 178, and .5 in the
    // next row gives 127.
    QTest::newRow("alpha truncates") << QStringLiteral("rgba(185,125,255,0.7)") << QColor(185, 125, 255, 178);
    QTest::newRow("spaces around numbers") << QStringLiteral("rgba( 1 ,2 , 3 , .5 )") << QColor(1, 2, 3, 127);
    QTest::newRow("transparent") << QStringLiteral("rgba(0, 0, 0, 0)") << QColor(0, 0, 0, 0);
    // From here on the text must be refused: the result is an invalid QColor, not a clamped number
    // or a colour read from another format.
    QTest::newRow("rgb is not rgba") << QStringLiteral("rgb(1, 2, 3)") << QColor();
    QTest::newRow("hex") << QStringLiteral("#FFFFFF") << QColor();
    QTest::newRow("alpha above 1") << QStringLiteral("rgba(1, 2, 3, 2)") << QColor();
    QTest::newRow("component above 255") << QStringLiteral("rgba(256, 2, 3, 1)") << QColor();
    QTest::newRow("empty") << QString() << QColor();
}

void TestKitServices::colorFromRgba()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    const QColor parsed = KitServices::colorFromRgba(text);
    QCOMPARE(parsed.isValid(), color.isValid());
    if (color.isValid())
        QCOMPARE(parsed, color);
}

void TestKitServices::themeColoursAreEmptyUntilKnown()
{
    QVERIFY(KitServices::appButtonText().isEmpty());
    KitServices::setThemeColors({ { QStringLiteral("appButtonText"), QStringLiteral("#FFFFFF") },
        { QStringLiteral("badge"), QStringLiteral("rgb(255,33,9)") } });
    QCOMPARE(KitServices::appButtonText(), QStringLiteral("#FFFFFF"));
    QCOMPARE(KitServices::badge(), QStringLiteral("rgb(255,33,9)"));
    // A name left out of the table reads as an empty string, not as some default colour.
    QVERIFY(KitServices::appTheme().isEmpty());
    KitServices::setThemeColors({});
}

void TestKitServices::elideMiddleKeepsBothEnds()
{
    const QFont font;
    const QString text = QStringLiteral("the beginning of a rather long name and its ending");
    QCOMPARE(KitServices::elideMiddle(text, font, 10000), text);
    const QString shortened = KitServices::elideMiddle(text, font, 120);
    QVERIFY(shortened.startsWith(QLatin1String("the")));
    QVERIFY(shortened.endsWith(QLatin1String("ing")));
    QVERIFY(shortened.contains(QChar(0x2026)));
    QVERIFY(KitServices::textWidth(shortened, font) <= 120);
    // The full text must really be wider than 120 pixels, or the shortening above would prove
    // nothing.
    QVERIFY(KitServices::textWidth(text, font) > 120);
}

void TestKitServices::intSettingsGoToTheInstalledStore()
{
    const QString key = QStringLiteral("first_time_show_batch_download_tooltip");
    QCOMPARE(KitServices::intSetting(key), 0);
    KitServices::setIntSetting(key, 2);
    QCOMPARE(KitServices::intSetting(key), 2);

    QHash<QString, int> store;
    // The default of 7 differs from the 2 written above, so reading 7 shows that the query reached
    // this store. Both functions hold a reference to the local hash and must be taken out before
    // it goes.
    KitServices::installIntSettingStore([&store](const QString& k) { return store.value(k, 7); },
        [&store](const QString& k, int v) { store.insert(k, v); });
    QCOMPARE(KitServices::intSetting(key), 7);
    KitServices::setIntSetting(key, 3);
    QCOMPARE(store.value(key), 3);
    KitServices::installIntSettingStore({}, {});
    // The built-in value is still 2, because the write of 3 went to the installed store alone.
    QCOMPARE(KitServices::intSetting(key), 2);
}

void TestKitServices::mainWindowIsForgottenWhenItGoes()
{
    auto* window = new QWidget;
    KitServices::setMainWindow(window);
    QCOMPARE(KitServices::mainWindow(), window);
    delete window;
    QVERIFY(!KitServices::mainWindow());
}

HARLUNE_TEST_MAIN(TestKitServices)
#include "tst_kitservices.moc"
