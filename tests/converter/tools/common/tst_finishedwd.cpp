/*
 * Checks that a Finished tab mirrors the history of the one tool it is bound to: loading, live
 * additions and removals, the name search, the empty and no-match pages, and wheel scrolling.
 * Tests mostly insert records, bind a tab with setConvertType() and read back what shownNames()
 * and count() find in its widgets. Changes made through the database afterwards reach a bound tab
 * without a further call. init() clears the records before each data row, while files in the
 * temporary folder stay and are reused.
 */
#include "tests/fakes/TestEnvironment.h"

#include "converter/tools/common/AddFileWd.h"
#include "converter/tools/common/FinishedListItemWidget.h"
#include "converter/tools/common/FinishedListWidget.h"
#include "converter/tools/common/FinishedWd.h"
#include "converter/widgets/StdSearchInput.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Gives the search box's hint as a catalogue would.
class HintTranslator final : public QTranslator
{
public:
    explicit HintTranslator(const QString& hint)
        : m_hint(hint)
    {
    }
    // A translator with no catalogue loaded reports itself empty, and installing an empty one does
    // not announce a language change. Without this override the tab would keep its old hint.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means there is no translation here, so Qt goes on to other translators or
        // the source text. The rest of the tab's wording is left as it was.
        return qstrcmp(context, "FinishedWd") == 0 && qstrcmp(source, "Find local files") == 0 ? m_hint
                                                                                               : QString();
    }

private:
    QString m_hint;
};

} // namespace

// The Finished tab over the real history database of the test's private home.
class TestFinishedWd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyToolShowsTheDropZone();
    void loadsItsOwnToolNewestFirst();
    void followsTheHistory();
    void filtersByName_data();
    void filtersByName();
    void noMatchShowsTheTermAsTyped();
    void rowAddedDuringASearchShows();
    void languageChangeKeepsTheNoMatchPage();
    void searchHintShowsWhole_data();
    void searchHintShowsWhole();
    void bindsOnce();
    void releasesRowsLater();
    void wheelScrollsByPixels_data();
    void wheelScrollsByPixels();

private:
    int record(Database::ConvertType type, const QString& fileName);
    QStringList shownNames(const FinishedWd& tab) const;
    static QString count(const FinishedWd& tab);

    QTemporaryDir m_dir;
};

void TestFinishedWd::init()
{
    Database* database = Database::instance();
    for (int type = Database::Convert; type <= Database::Enhancer; ++type)
        database->deleteConvertHistoryByType(static_cast<Database::ConvertType>(type));
}

// Returns the database id, which the removal tests need. The records are given one and the same
// date, so tests expecting the newest first rest on the order of insertion. A file left by an
// earlier test is not written again.
int TestFinishedWd::record(Database::ConvertType type, const QString& fileName)
{
    const QString path = m_dir.filePath(fileName);
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write("output");
    Database::ConvertHistoryItem item;
    item.date = QStringLiteral("2024-05-01 10:00:00");
    item.src_path = path;
    item.dest_path = path;
    item.convert_type = type;
    item.resolution = QStringLiteral("1280*720");
    item.duration = 65;
    return Database::instance()->insertConvertHistory(item);
}

// Names in list order, without their last suffix. A search hides items instead of removing them,
// so hidden ones are skipped and list->count() alone would not tell what is shown.
QStringList TestFinishedWd::shownNames(const FinishedWd& tab) const
{
    QStringList names;
    FinishedListWidget* list = tab.listWidget();
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden())
            names << list->rowWidget(row)->fileName();
    }
    return names;
}

QString TestFinishedWd::count(const FinishedWd& tab)
{
    return tab.findChild<QLabel*>(QStringLiteral("label_itemCount"))->text();
}

void TestFinishedWd::emptyToolShowsTheDropZone()
{
    FinishedWd tab;
    tab.setEmptyText(QStringLiteral("Converter"));
    tab.setConvertType(Database::Convert);
    QVERIFY(tab.isEmpty());
    QVERIFY(!tab.findChild<QWidget*>(QStringLiteral("finished_guide_widget"))->isHidden());
    QVERIFY(tab.findChild<QWidget*>(QStringLiteral("finished_widget"))->isHidden());
    QCOMPARE(tab.findChild<AddFileWd*>()->title(), QStringLiteral("Converter"));

    // The button sits in the drop zone, but outside code listens to the tab, so the click has to
    // be passed on as the tab's own signal exactly once.
    QSignalSpy clicked(&tab, &FinishedWd::sAddFileClicked);
    tab.findChild<AddFileWd*>()->findChild<QPushButton*>(QStringLiteral("btnAddFile"))->click();
    QCOMPARE(clicked.size(), 1);
}

void TestFinishedWd::loadsItsOwnToolNewestFirst()
{
    record(Database::Convert, QStringLiteral("first.mp4"));
    record(Database::Trim, QStringLiteral("trimmed.mp4"));
    record(Database::Convert, QStringLiteral("second.mp4"));
    record(Database::Convert, QStringLiteral("third.mp4"));

    FinishedWd tab;
    tab.setConvertType(Database::Convert);
    QCOMPARE(shownNames(tab), (QStringList { "third", "second", "first" }));
    QCOMPARE(count(tab), QStringLiteral("3"));
    QVERIFY(tab.findChild<QWidget*>(QStringLiteral("finished_guide_widget"))->isHidden());
}

void TestFinishedWd::followsTheHistory()
{
    // This tab is given no tool and has to stay empty, whatever the history announces.
    FinishedWd unbound;
    FinishedWd tab;
    tab.setConvertType(Database::Compressor);

    // Added after binding, so these rows can come only from the database's notice. The Merge
    // record must be ignored, and clearing the Merge history further down must not touch the
    // Compressor rows.
    const int id = record(Database::Compressor, QStringLiteral("small.mp4"));
    record(Database::Compressor, QStringLiteral("smaller.mp4"));
    record(Database::Merge, QStringLiteral("joined.mp4"));
    QCOMPARE(shownNames(tab), (QStringList { "smaller", "small" }));
    QVERIFY(unbound.isEmpty());

    Database::instance()->deleteConvertHistory(id);
    QCOMPARE(shownNames(tab), QStringList { "smaller" });
    QCOMPARE(count(tab), QStringLiteral("1"));

    Database::instance()->deleteConvertHistoryByType(Database::Merge);
    QCOMPARE(shownNames(tab), QStringList { "smaller" });
    Database::instance()->deleteConvertHistoryByType(Database::Compressor);
    QVERIFY(tab.isEmpty());
    QVERIFY(!tab.findChild<QWidget*>(QStringLiteral("finished_guide_widget"))->isHidden());
}

// The term is trimmed and matched anywhere in the name without its last suffix. So "mp4" finds
// nothing, though two of the files end in it, and a term of blanks shows the three rows, newest
// first.
void TestFinishedWd::filtersByName_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("case is ignored") << "ABC" << QStringList { "xabcx" };
    QTest::newRow("the last suffix never matches") << "mp4" << QStringList();
    QTest::newRow("inner dots belong to the name") << "trip.final" << QStringList { "trip.final" };
    QTest::newRow("blanks only") << "   " << QStringList { "Holiday", "trip.final", "xabcx" };
    QTest::newRow("surrounding blanks are trimmed") << "  holi " << QStringList { "Holiday" };
}

void TestFinishedWd::filtersByName()
{
    QFETCH(QString, term);
    QFETCH(QStringList, shown);
    record(Database::Convert, QStringLiteral("xabcx.mp4"));
    record(Database::Convert, QStringLiteral("trip.final.mp4"));
    record(Database::Convert, QStringLiteral("Holiday.mkv"));
    FinishedWd tab;
    tab.setConvertType(Database::Convert);

    auto* search = tab.findChild<StdSearchInput*>(QStringLiteral("finishedSearchEdit"));
    search->setText(term);
    QCOMPARE(shownNames(tab), shown);
    QCOMPARE(count(tab), QString::number(shown.size()));
    QCOMPARE(tab.searchTerm(), term.trimmed());
    // The clear button follows the raw text and not the trimmed term: three blanks filter nothing,
    // yet there is something to clear.
    QCOMPARE(search->cleanButton()->isHidden(), term.isEmpty());

    tab.clearSearch();
    QCOMPARE(shownNames(tab).size(), 3);
}

// The label is rich text with the term in colour, so the term has to be escaped or its tags would
// act as markup. A long term is shortened with an ellipsis. The tab has records, so it shows the
// no-match page and not the drop zone.
void TestFinishedWd::noMatchShowsTheTermAsTyped()
{
    record(Database::Convert, QStringLiteral("clip.mp4"));
    FinishedWd tab;
    tab.setConvertType(Database::Convert);
    auto* stack = tab.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    auto* label = tab.findChild<QLabel*>(QStringLiteral("could_not_find_label"));

    tab.findChild<StdSearchInput*>()->setText(QStringLiteral("<b>zz</b>"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("nofilesPage"));
    QCOMPARE(count(tab), QStringLiteral("0"));
    QVERIFY(label->text().contains(QStringLiteral("&lt;b&gt;zz&lt;/b&gt;")));
    QVERIFY(label->text().contains(QStringLiteral("color: #7419E3")));
    QVERIFY(!tab.findChild<QWidget*>(QStringLiteral("finished_widget"))->isHidden());

    tab.findChild<StdSearchInput*>()->setText(QString(80, QLatin1Char('q')));
    QVERIFY(label->text().contains(QChar(0x2026)));

    tab.findChild<StdSearchInput*>()->setText(QStringLiteral("cli"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("finished_page"));
}

// The new row shows although its name does not match the term, so a file that has just finished is
// not hidden by an old search. The older clip.mp4 stays out of the list, and the count follows
// what is shown.
void TestFinishedWd::rowAddedDuringASearchShows()
{
    record(Database::Convert, QStringLiteral("clip.mp4"));
    FinishedWd tab;
    tab.setConvertType(Database::Convert);
    tab.findChild<StdSearchInput*>()->setText(QStringLiteral("nothing like it"));
    QCOMPARE(count(tab), QStringLiteral("0"));

    record(Database::Convert, QStringLiteral("fresh.mp4"));
    QCOMPARE(shownNames(tab), QStringList { "fresh" });
    QCOMPARE(count(tab), QStringLiteral("1"));
}

void TestFinishedWd::languageChangeKeepsTheNoMatchPage()
{
    record(Database::Convert, QStringLiteral("clip.mp4"));
    FinishedWd tab;
    tab.setConvertType(Database::Convert);
    tab.findChild<StdSearchInput*>()->setText(QStringLiteral("zebra"));
    // Sent straight to the tab with no translator installed. Setting the texts anew must put the
    // term back into the label and must not switch the page.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&tab, &change);
    QVERIFY(tab.findChild<QLabel*>(QStringLiteral("could_not_find_label"))
                ->text()
                .contains(QStringLiteral("zebra")));
    QCOMPARE(tab.findChild<QStackedWidget*>()->currentWidget()->objectName(), QStringLiteral("nofilesPage"));
}

void TestFinishedWd::searchHintShowsWhole_data()
{
    QTest::addColumn<QString>("hint");
    QTest::newRow("en") << QStringLiteral("Find local files");
    QTest::newRow("de") << QStringLiteral("Lokale Dateien suchen");
    QTest::newRow("fr") << QStringLiteral("Rechercher des fichiers locaux");
}

// Measures the hint in the font in use against the space inside the frame, so a longer translation
// has to widen the box instead of being cut off.
void TestFinishedWd::searchHintShowsWhole()
{
    QFETCH(QString, hint);
    record(Database::Convert, QStringLiteral("clip.mp4"));
    FinishedWd tab;
    tab.setConvertType(Database::Convert);
    HintTranslator translator(hint);
    QCoreApplication::installTranslator(&translator);
    // The application passes a language change on to its top-level widgets as posted events. They
    // are delivered here, so the tab has the new hint before it is shown and measured.
    QCoreApplication::sendPostedEvents();
    tab.resize(900, 500);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto* search = tab.findChild<StdSearchInput*>(QStringLiteral("finishedSearchEdit"));
    const QString shown = search->placeholderText();
    QStyleOptionFrame option;
    option.initFrom(search);
    // initFrom() fills in just the general part of the option. The frame width has to be set by
    // hand, because the style subtracts it when it works out the contents rectangle.
    option.lineWidth = search->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, search);
    const int room
        = search->style()->subElementRect(QStyle::SE_LineEditContents, &option, search).width() - 4;
    const int needed = search->fontMetrics().horizontalAdvance(shown);
    // Text and widths are read before this line, since removing the translator sets off another
    // language change that would bring the old hint back.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, hint);
    QVERIFY2(
        needed <= room, qPrintable(QStringLiteral("%1 needs %2, has %3").arg(shown).arg(needed).arg(room)));
    // Never narrower than the form draws it.
    QVERIFY(search->width() >= 190);
}

// The first type wins: the second call changes neither the type nor the rows, so a tab cannot end
// up with the history of two tools.
void TestFinishedWd::bindsOnce()
{
    record(Database::Convert, QStringLiteral("clip.mp4"));
    record(Database::Trim, QStringLiteral("cut.mp4"));
    FinishedWd tab;
    tab.setConvertType(Database::Convert);
    tab.setConvertType(Database::Trim);
    QCOMPARE(tab.convertType(), Database::Convert);
    QCOMPARE(shownNames(tab), QStringList { "clip" });
}

// A deleted record's row goes by deferred deletion, since one of its own slots may be running.
void TestFinishedWd::releasesRowsLater()
{
    const int id = record(Database::Convert, QStringLiteral("clip.mp4"));
    FinishedWd tab;
    tab.setConvertType(Database::Convert);
    QPointer<FinishedListItemWidget> row = tab.listWidget()->rowWidget(0);
    QVERIFY(row);

    Database::instance()->deleteConvertHistory(id);
    QVERIFY(tab.isEmpty());
    // The tab counts as empty at once, while the row object lives on until the deferred deletion
    // is sent. Code holding the row may finish its work in between.
    QVERIFY(row);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(row.isNull());
}

// The list moves one pixel for 15 units of wheel delta, against its sign: 120 / 15 gives 8 pixels
// up. The remainder is dropped toward zero, so 13 moves nothing and -27, or -1.8 pixels, moves 1
// and not 2.
void TestFinishedWd::wheelScrollsByPixels_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("moved");
    QTest::newRow("one notch up") << 120 << -8;
    QTest::newRow("one notch down") << -120 << 8;
    QTest::newRow("below one step") << 13 << 0;
    QTest::newRow("truncated toward zero") << -27 << 1;
}

void TestFinishedWd::wheelScrollsByPixels()
{
    QFETCH(int, delta);
    QFETCH(int, moved);
    // Enough rows to make the list much taller than the tab. Starting from 50 with a range above
    // 100 leaves room both ways, so the ends of the bar cannot distort the result.
    for (int i = 0; i < 12; ++i)
        record(Database::Convert, QStringLiteral("clip%1.mp4").arg(i));
    FinishedWd tab;
    tab.setConvertType(Database::Convert);
    tab.resize(762, 551);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));

    QScrollBar* bar = tab.listWidget()->verticalScrollBar();
    QVERIFY(bar->maximum() > 100);
    bar->setValue(50);
    const QPoint centre = tab.listWidget()->viewport()->rect().center();
    // The pixel delta is left empty and the angle delta carries the value, as with an ordinary
    // mouse wheel.
    QWheelEvent wheel(centre, tab.listWidget()->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, delta),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(tab.listWidget()->viewport(), &wheel);
    QCOMPARE(bar->value(), 50 + moved);
}

HARLUNE_TEST_MAIN(TestFinishedWd)
#include "tst_finishedwd.moc"
