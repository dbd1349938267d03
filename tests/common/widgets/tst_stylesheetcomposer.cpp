/*
 * Checks that a composer built from rule templates can tell its own rules from the caller's text
 * in a style sheet. setCallerText strips whatever matches a template with numbers in its places,
 * and compose puts the caller's text between a leading and a trailing rule. Feeding the result
 * back must therefore not make it longer.
 */
#include "common/widgets/StyleSheetComposer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QtTest>

class TestStyleSheetComposer : public QObject
{
    Q_OBJECT

private slots:
    void stripsOwnRulesWhateverTheirNumbers_data();
    void stripsOwnRulesWhateverTheirNumbers();
    void composeNeverGrowsWhenTheSheetIsFedBack();
};

void TestStyleSheetComposer::stripsOwnRulesWhateverTheirNumbers_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("caller");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("caller only") << QStringLiteral("A{color: red;}") << QStringLiteral("A{color: red;}");
    QTest::newRow("own rule of another size")
        << QStringLiteral("W{ pad: 12px; size: 7px; } A{color: red;}") << QStringLiteral("A{color: red;}");
    // Both W rules go although their numbers differ, each with the blank that ends the template,
    // so what remains is the caller's rule with its own blank.
    QTest::newRow("own rules of several sizes around caller")
        << QStringLiteral("W{ pad: 1px; size: 2px; } A{} W{ pad: 30px; size: 40px; } ")
        << QStringLiteral("A{} ");
    // The word big stands where the template has a number, so the rule counts as the caller's.
    QTest::newRow("similar rule with other text stays")
        << QStringLiteral("W{ pad: 1px; size: big; } ") << QStringLiteral("W{ pad: 1px; size: big; } ");
    QTest::newRow("literal rule") << QStringLiteral("Base{x: y;}B{}") << QStringLiteral("B{}");
}

void TestStyleSheetComposer::stripsOwnRulesWhateverTheirNumbers()
{
    QFETCH(QString, given);
    QFETCH(QString, caller);
    StyleSheetComposer composer(
        { QStringLiteral("W{ pad: %1px; size: %2px; } "), QStringLiteral("Base{x: y;}") });
    composer.setCallerText(given);
    QCOMPARE(composer.callerText(), caller);
}

void TestStyleSheetComposer::composeNeverGrowsWhenTheSheetIsFedBack()
{
    const QString leadingTemplate = QStringLiteral("L{ m: %1px; }");
    StyleSheetComposer composer({ leadingTemplate, QStringLiteral("T{ r: %1px; }") });
    composer.setCallerText(QStringLiteral("C{}"));
    QString sheet = composer.compose(leadingTemplate.arg(6), QStringLiteral("T{ r: 3px; }"));
    QCOMPARE(sheet, QStringLiteral("L{ m: 6px; }C{}T{ r: 3px; }"));
    // Thirteen rounds, sizes 7 to 19, each starting from the previous output. A leftover rule from
    // any round would still be in the final sheet.
    for (int size = 7; size < 20; ++size) {
        composer.setCallerText(sheet);
        sheet = composer.compose(leadingTemplate.arg(size), QStringLiteral("T{ r: %1px; }").arg(size));
    }
    QCOMPARE(sheet, QStringLiteral("L{ m: 19px; }C{}T{ r: 19px; }"));
}

HARLUNE_TEST_GUILESS_MAIN(TestStyleSheetComposer)
#include "tst_stylesheetcomposer.moc"
