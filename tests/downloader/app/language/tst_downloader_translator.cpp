/*
 * Checks switching the interface language: loading a catalogue, stepping through the list of
 * languages, telling registered views, and carrying Qt's own texts and the number format along.
 * The translator manager is a single instance shared by the tests, so its language is reset before
 * each one. A view registers by being constructed and leaves the registry when destroyed, and the
 * later tests rely on that lifetime link.
 */
#include "downloader/app/LanguageNotify.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/app/TextFormat.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A view that records the text it would show after each switch.
class TestView final : public LanguageNotify
{
public:
    // Translates at the moment of the call, so the recorded text proves that the new catalogue was
    // already installed when the views were told. The hook runs last and may change the registry
    // in the middle of a pass.
    void onLanguageChangedNotify() override
    {
        texts.append(QCoreApplication::translate("TestView", "Home"));
        if (onNotify)
            onNotify();
    }

    QStringList texts;
    std::function<void()> onNotify;
};

} // namespace

class TestTranslator : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a language left by one cannot leak into the
    // next.
    void init() { manager()->setLanguage(QString()); }

    void emptyCodeLoadsEnglishAndStaysEmpty();
    void stepsThroughTheList_data();
    void stepsThroughTheList();
    void missingCatalogueChangesNothing();
    void qtTextsFollowTheLanguage();
    void figuresFollowTheLanguage();
    void registryFollowsViewLifetimes();
    void viewsMayComeAndGoDuringAPass();

private:
    static TesselTranslatorManage* manager() { return TesselTranslatorManage::instance(); }
};

void TestTranslator::emptyCodeLoadsEnglishAndStaysEmpty()
{
    TestView view;
    manager()->setLanguage(QStringLiteral("it"));
    manager()->setLanguage(QString());
    // English texts are in use, yet the stored code stays empty and does not turn into "en".
    QCOMPARE(manager()->language(), QString());
    QCOMPARE(view.texts, QStringList({QStringLiteral("Pagina"), QStringLiteral("Home")}));
}

void TestTranslator::stepsThroughTheList_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("forward");
    // "chosen" is the code the step returns and "after" is the language then in force. They differ
    // only when the switch fails.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("after");

    QTest::newRow("empty, next") << QString() << true << "en" << "en";
    // With no current entry, stepping forward starts at the first language and stepping back at
    // the last.
    QTest::newRow("empty, previous") << QString() << false << "ja" << "ja";
    QTest::newRow("en, next") << "en" << true << "it" << "it";
    QTest::newRow("en, previous") << "en" << false << "ja" << "ja";
    QTest::newRow("ja wraps to en") << "ja" << true << "en" << "en";
    // Not in the list: as if empty.
    QTest::newRow("ko, next") << "ko" << true << "en" << "en";
    QTest::newRow("ko, previous") << "ko" << false << "ja" << "ja";
    // "de" has no catalogue here: the switch fails and the same successor is tried again.
    QTest::newRow("it, next fails") << "it" << true << "de" << "it";
}

void TestTranslator::stepsThroughTheList()
{
    QFETCH(QString, current);
    QFETCH(bool, forward);
    QFETCH(QString, chosen);
    QFETCH(QString, after);

    manager()->setLanguage(current);
    // Each starting code must load, so "ko" has a catalogue although the stepping list does not
    // hold it.
    QCOMPARE(manager()->language(), current);
    const QString got = forward ? manager()->nextLanguage() : manager()->previousLanguage();
    QCOMPARE(got, chosen);
    QCOMPARE(manager()->language(), after);
    // A failed step does not move the position: from "it" the step returns "de", "it" stays in
    // force, and asking again returns "de" once more.
    if (after != chosen)
        QCOMPARE(manager()->nextLanguage(), chosen);
}

void TestTranslator::missingCatalogueChangesNothing()
{
    manager()->setLanguage(QStringLiteral("ja"));
    // Created after the switch to Japanese, so an entry in its list could only come from the
    // failed switch.
    TestView view;
    manager()->setLanguage(QStringLiteral("xx"));
    QCOMPARE(manager()->language(), QStringLiteral("ja"));
    QVERIFY(view.texts.isEmpty());
    // Both switches to the same code reload and notify.
    manager()->setLanguage(QStringLiteral("it"));
    manager()->setLanguage(QStringLiteral("it"));
    QCOMPARE(view.texts, QStringList({QStringLiteral("Pagina"), QStringLiteral("Pagina")}));
}

void TestTranslator::qtTextsFollowTheLanguage()
{
    // Qt's own texts (standard buttons, file choosers) come in the chosen language too.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    manager()->setLanguage(QStringLiteral("it"));
    QCOMPARE(cancel(), QStringLiteral("Annulla"));
    manager()->setLanguage(QStringLiteral("ja"));
    QCOMPARE(cancel(), QString::fromUtf8("キャンセル"));
    manager()->setLanguage(QStringLiteral("xx"));
    // A failed switch must leave Qt's texts alone too, or the dialogs would no longer match the
    // rest of the interface.
    QCOMPARE(cancel(), QString::fromUtf8("キャンセル"));
    manager()->setLanguage(QString());
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
}

void TestTranslator::figuresFollowTheLanguage()
{
    // Sizes follow the language the catalogue was set to, whatever the system's locale; views
    // told of the switch already write them in the new language.
    TestView view;
    QStringList sizes;
    // Formats inside the notification to show that the number format changes before the views are
    // told. 1536 / 1024 is 1.5, written with two decimals and a comma in Italian.
    view.onNotify = [&sizes] { sizes << formatFileSize(1536); };
    manager()->setLanguage(QStringLiteral("it"));
    QCOMPARE(formatFileSize(1536), QStringLiteral("1,50KB"));
    manager()->setLanguage(QStringLiteral("xx"));
    QCOMPARE(formatFileSize(1536), QStringLiteral("1,50KB"));
    manager()->setLanguage(QString());
    QCOMPARE(formatFileSize(1536), QStringLiteral("1.50KB"));
    // Two entries for three switches: the failed one to "xx" tells no view.
    QCOMPARE(sizes, QStringList({ QStringLiteral("1,50KB"), QStringLiteral("1.50KB") }));
}

void TestTranslator::registryFollowsViewLifetimes()
{
    auto first = std::make_unique<TestView>();
    manager()->setLanguage(QStringLiteral("it"));
    QCOMPARE(first->texts.size(), 1);
    // Destroying the view must take it out of the registry, as the next switch would otherwise
    // call a dead object.
    first.reset();
    TestView later;
    manager()->setLanguage(QStringLiteral("ja"));
    QCOMPARE(later.texts, QStringList{QStringLiteral("ホーム")});
    QVERIFY(!manager()->unregisterNotify(nullptr));
}

void TestTranslator::viewsMayComeAndGoDuringAPass()
{
    // The first view destroys the second and creates a third while it retranslates.
    auto second = std::make_unique<TestView>();
    std::unique_ptr<TestView> third;
    TestView first;
    // Views are told in the order they registered, and the second was constructed first.
    // Registering both anew puts the first ahead, so its hook runs before the second's turn.
    manager()->unregisterNotify(&first);
    manager()->unregisterNotify(second.get());
    manager()->registerNotify(&first);
    manager()->registerNotify(second.get());
    first.onNotify = [&] {
        second.reset();
        if (!third)
            third = std::make_unique<TestView>();
    };
    manager()->setLanguage(QStringLiteral("it"));
    QCOMPARE(first.texts.size(), 1);
    QVERIFY(third);
    // A view added during a pass is not told in that pass; it joins from the next one. The null
    // check in the hook keeps it alive through the second switch.
    QVERIFY(third->texts.isEmpty());
    manager()->setLanguage(QStringLiteral("ja"));
    QCOMPARE(third->texts.size(), 1);
}

HARLUNE_TEST_GUILESS_MAIN(TestTranslator)
#include "tst_downloader_translator.moc"
