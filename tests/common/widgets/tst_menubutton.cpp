/*
 * Checks a checkable menu entry made of an icon, a title, a number and a tail icon. The tests
 * drive it through setters, sent enter and leave events, mouse clicks and an installed translator,
 * then read the result back from its child labels. Icon colours stand for the state: grey is the
 * normal look, magenta the checked or hovered one. The lookup for translation contexts is static,
 * so the test that sets it also clears it.
 */
#include "common/widgets/MenuButton.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

using namespace WidgetTestSupport;

namespace {

// Reads one pixel well inside the 16 by 16 icon, which is enough to tell which of two solid
// pixmaps is showing.
QColor headColor(const MenuButton& button)
{
    return button.headLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8);
}

// Translates "Home" in the context "HomePage" only.
class ContextTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "HomePage") == 0 && qstrcmp(sourceText, "Home") == 0)
            return QStringLiteral("Startseite");
        // A null string means "not found", so Qt goes on to the source text.
        return QString();
    }
    // A QTranslator with nothing loaded counts as empty, and installTranslator() then sends no
    // language change. Without this override the buttons would not be told to translate again.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestMenuButton : public QObject
{
    Q_OBJECT

private slots:
    void formOfTheConverterBuild();
    void titleAndIconPlacement();
    void hoverShowsCheckedLook();
    void secondEntryUnchecksFirst();
    void retranslatesTitleInItsContext();
    void sheetDoesNotGrow();
};

void TestMenuButton::formOfTheConverterBuild()
{
    MenuButton button;
    QCOMPARE(button.size(), QSize(200, 30));
    QCOMPARE(button.objectName(), QStringLiteral("MenuButton"));
    QCOMPARE(button.headLabel()->geometry(), QRect(12, 7, 16, 16));
    QCOMPARE(button.titleLabel()->geometry(), QRect(36, 0, 70, 30));
    QCOMPARE(button.numberLabel()->geometry(), QRect(100, 0, 24, 13));
    QCOMPARE(button.tailLabel()->geometry(), QRect(180, 8, 16, 16));
    QCOMPARE(button.numberLabel()->text(), QStringLiteral("99+"));
    QVERIFY(button.isCheckable());
    QVERIFY(button.autoExclusive());
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(button.styleSheet().isEmpty());

    // A child of a window that is not shown is never visible, so the label states can only be told
    // apart after show().
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QVERIFY(!button.numberLabel()->isVisible());
    QVERIFY(!button.tailLabel()->isVisible());
    button.setChecked(true);
    QVERIFY(button.tailLabel()->isVisible());
    QVERIFY(!button.numberLabel()->isVisible());
}

void TestMenuButton::titleAndIconPlacement()
{
    MenuButton button;
    button.resize(220, 40);
    button.setTitle(QStringLiteral("Converter"));
    QCOMPARE(button.titleLabel()->text(), QStringLiteral("Converter"));
    // The title runs from x = 40 to the right edge, 220 - 40 = 180 wide. The icon checked below is
    // centred in the height: (40 - 16) / 2 = 12.
    QCOMPARE(button.titleLabel()->geometry(), QRect(40, 0, 180, 40));
    button.setIcons(solidPixmap(Qt::gray, 16), solidPixmap(Qt::magenta, 16));
    QCOMPARE(button.headLabel()->geometry(), QRect(12, 12, 16, 16));
    QCOMPARE(headColor(button), QColor(Qt::gray));
    button.setChecked(true);
    // Icons set while the button is already checked must show the second pixmap at once, without
    // waiting for a change of state.
    button.setIcons(solidPixmap(Qt::gray, 16), solidPixmap(Qt::magenta, 16));
    QCOMPARE(headColor(button), QColor(Qt::magenta));
}

void TestMenuButton::hoverShowsCheckedLook()
{
    MenuButton button;
    button.setIcons(solidPixmap(Qt::gray, 16), solidPixmap(Qt::magenta, 16));
    button.setTextColor(QStringLiteral("#797979"));
    sendEnter(&button);
    QCOMPARE(headColor(button), QColor(Qt::magenta));
    QCOMPARE(button.titleLabel()->styleSheet(), QStringLiteral("color: #101417;"));
    sendLeave(&button);
    QCOMPARE(headColor(button), QColor(Qt::gray));
    QCOMPARE(button.titleLabel()->styleSheet(), QStringLiteral("color: #797979;"));

    // Once checked, the button keeps the checked look when the pointer leaves; only an unchecked
    // one goes back to the first icon and its own text colour.
    button.setChecked(true);
    sendEnter(&button);
    sendLeave(&button);
    QCOMPARE(headColor(button), QColor(Qt::magenta));
    QCOMPARE(button.titleLabel()->styleSheet(), QStringLiteral("color: #101417;"));
}

void TestMenuButton::secondEntryUnchecksFirst()
{
    QWidget column;
    // Qt's automatic exclusion works among buttons with the same parent, so both entries need the
    // column as theirs.
    auto* first = new MenuButton(&column);
    auto* second = new MenuButton(&column);
    second->move(0, 40);
    for (MenuButton* button : { first, second })
        button->setIcons(solidPixmap(Qt::gray, 16), solidPixmap(Qt::magenta, 16));
    column.resize(200, 80);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));

    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(first->isChecked());
    QVERIFY(first->tailLabel()->isVisible());
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(second->isChecked());
    QVERIFY(!first->isChecked());
    QVERIFY(!first->tailLabel()->isVisible());
    QCOMPARE(headColor(*first), QColor(Qt::gray));
    // No text colour was set in this test, so the unchecked title has the same colour as a checked
    // one; the icon is what tells the states apart.
    QCOMPARE(first->titleLabel()->styleSheet(), QStringLiteral("color: #101417;"));
}

void TestMenuButton::retranslatesTitleInItsContext()
{
    // The lookup gives the context in which a title is translated. An empty answer, as for
    // "Tools", leaves that title as it is.
    MenuButton::setTranslationContextLookup([](const QString& text) {
        return text == QLatin1String("Home") ? QByteArrayLiteral("HomePage") : QByteArray();
    });
    MenuButton home;
    MenuButton other;
    home.setTitle(QStringLiteral("Home"));
    other.setTitle(QStringLiteral("Tools"));

    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // QApplication posts the language change to its top-level windows, so the titles change only
    // once the events have been processed.
    QCoreApplication::processEvents();
    QCOMPARE(home.titleLabel()->text(), QStringLiteral("Startseite"));
    QCOMPARE(other.titleLabel()->text(), QStringLiteral("Tools"));
    QCOMPARE(home.numberLabel()->text(), QStringLiteral("99+"));

    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    // The button must have kept the source text: "Home" could not be won back from "Startseite".
    QCOMPARE(home.titleLabel()->text(), QStringLiteral("Home"));
    MenuButton::setTranslationContextLookup({});
}

void TestMenuButton::sheetDoesNotGrow()
{
    QWidget column;
    column.setStyleSheet(QStringLiteral("MenuButton:checked { background: #E4D6FA; }"));
    auto* button = new MenuButton(&column);
    button->setStyleSheet(QStringLiteral("MenuButton { border: none; }"));
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    // Hovering and toggling must not add rules to the button's own sheet, as each added rule would
    // lengthen it and cost another style pass. Ten rounds would make such growth plain.
    const QString sheet = button->styleSheet();
    for (int i = 0; i < 10; ++i) {
        sendEnter(button);
        sendLeave(button);
        button->toggle();
    }
    QCOMPARE(button->styleSheet(), sheet);
    QCOMPARE(button->titleLabel()->styleSheet(), QStringLiteral("color: #101417;"));
}

HARLUNE_TEST_MAIN(TestMenuButton)
#include "tst_menubutton.moc"
