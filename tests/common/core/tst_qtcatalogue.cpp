/*
 * Loads languages through QtCatalogue and checks what QCoreApplication::translate then returns for
 * two of Qt's own texts, and that withdrawing brings the English back. Translations apply to the
 * whole application, so the rows share that state: each ends with withdraw(), or the next would
 * start in its language. A separate table checks the step from language code to locale without
 * loading anything.
 */
#include "common/core/QtCatalogue.h"

#include <QCoreApplication>
#include <QtTest>

namespace {

// How a standard "Cancel" button and a file chooser read: texts that come from Qt itself.
QString cancel()
{
    // translate() returns the source text itself when no installed translator knows it, so
    // "Cancel" is also what shows that nothing is loaded.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

QString lookIn()
{
    // Only the class name serves as the context, so no widget is needed under the guiless main.
    return QCoreApplication::translate("QFileDialog", "Look in:");
}

} // namespace

// Qt's own texts follow the chosen language, from the catalogues Debian ships with Qt.
class TestQtCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void localeOfACode_data();
    void localeOfACode();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
};

void TestQtCatalogue::localeOfACode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("locale");
    QTest::newRow("German") << "de" << "de_DE";
    // A bare code has to come back with a territory: "pt" gives pt_BR, not pt_PT.
    QTest::newRow("Portuguese") << "pt" << "pt_BR";
    QTest::newRow("simplified Chinese") << "zh-cn" << "zh_CN";
    QTest::newRow("traditional Chinese") << "zh-tw" << "zh_TW";
    QTest::newRow("empty is English") << "" << "en_US";
}

void TestQtCatalogue::localeOfACode()
{
    QFETCH(QString, code);
    QFETCH(QString, locale);
    QCOMPARE(QtCatalogue::localeOf(code).name(), locale);
}

void TestQtCatalogue::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("cancelText");
    QTest::addColumn<QString>("lookInText");
    QTest::newRow("German") << QStringList { QStringLiteral("de") } << true << "Abbrechen" << "Suchen in:";
    QTest::newRow("Japanese") << QStringList { QStringLiteral("ja") } << true << QString::fromUtf8("キャンセル")
                              << QString::fromUtf8("アドレス:");
    QTest::newRow("simplified Chinese") << QStringList { QStringLiteral("zh-cn") } << true
                                        << QString::fromUtf8("取消") << QString::fromUtf8("查找范围：");
    // Back to English: Qt's texts are taken out again, not left in the previous language.
    QTest::newRow("German then English") << QStringList { QStringLiteral("de"), QStringLiteral("en") } << false
                                         << "Cancel" << "Look in:";
    // A load that finds nothing must still take out the catalogue before it, or the texts would
    // stay German.
    QTest::newRow("German then a language Qt lacks")
        << QStringList { QStringLiteral("de"), QStringLiteral("xx") } << false << "Cancel" << "Look in:";
}

void TestQtCatalogue::qtTextsFollowTheLanguage()
{
    QFETCH(QStringList, codes);
    QFETCH(bool, loaded);
    QFETCH(QString, cancelText);
    QFETCH(QString, lookInText);
    QObject owner;
    QtCatalogue catalogue(&owner);
    // Only the last load's result counts; the earlier codes just set up the language to be
    // replaced.
    bool last = false;
    for (const QString& code : qAsConst(codes))
        last = catalogue.load(code);
    QCOMPARE(last, loaded);
    QCOMPARE(cancel(), cancelText);
    QCOMPARE(lookIn(), lookInText);
    catalogue.withdraw();
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
}

QTEST_GUILESS_MAIN(TestQtCatalogue)
#include "tst_qtcatalogue.moc"
