/*
 * Drives the real output-format dialog through its child widgets, looked up by object name, with
 * mouse clicks, typed text and list selections. A choice runs from a tab button to an entry list,
 * then to a cell of the table filled for that entry, and ends either in outputFormatChanged or in
 * the target set beforehand. Each test and each data row gets a new dialog from init, which first
 * clears the file of custom sizes and the recent list, as both outlive a single test. The recent
 * store and the compositor watch are shared instances, so a test that changes them affects what
 * runs later.
 */
#include "common/widgets/CompositorWatch.h"
#include "converter/tools/format/CustomOutputSettingsDialog.h"
#include "converter/tools/format/IOutputFormatChangable.h"
#include "converter/tools/format/OutputFormatDialog.h"
#include "converter/tools/format/OutputFormatRecently.h"
#include "tests/converter/tools/format/FormatTestSupport.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

namespace {

using FormatTestSupport::audio;
using FormatTestSupport::video;

// Stands in for a receiver of choices and keeps what it was given, in order of arrival. It
// declares no signals or slots of its own, so it needs no Q_OBJECT.
class Target final : public QObject, public IOutputFormatChangable
{
public:
    void setOutputFormat(const AVOutputFormat& format) override { received.append(format); }
    QList<AVOutputFormat> received;
};

// The search hides rows and does not remove them. The count and the row numbers stay those of the
// full list, so hidden rows have to be skipped here.
QStringList visibleEntries(QListWidget* list)
{
    QStringList entries;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden())
            entries << list->item(row)->text();
    }
    return entries;
}

// A cell without an item adds an empty text, so the result has one entry per row and a comparison
// also checks the row count.
QStringList column(QTableWidget* table, int col)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, col) ? table->item(row, col)->text() : QString());
    return texts;
}

// German for two preset texts: an audio quality of this dialog and the video row of QObject.
class PresetTranslator final : public QTranslator
{
public:
    // A null QString tells Qt that this translator does not know the text, and the lookup goes on
    // until the source text is used. Context and source text must both match, so the same words in
    // another context stay English.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "OutputFormatDialog") == 0 && qstrcmp(sourceText, "High Quality") == 0)
            return QStringLiteral("Hohe Qualit\u00e4t");
        if (qstrcmp(context, "QObject") == 0 && qstrcmp(sourceText, "Same as Source") == 0)
            return QStringLiteral("Wie Quelle");
        return QString();
    }
    // No translation file is loaded, so the base class would report itself empty, and
    // installTranslator sends no language change for an empty translator.
    bool isEmpty() const override { return false; }
};

} // namespace

// The output-format chooser: what it lists, what a click delivers and to whom, its filters, the
// user's own sizes and the Recently tab.
class TestOutputFormatDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstShowing();
    void choice_data();
    void choice();
    void marksTheTargetsFormat_data();
    void marksTheTargetsFormat();
    void videoChoiceKeepsItsSuffix();
    void targetGetsTheChoiceAlone();
    void destroyedTargetGetsNothing();
    void selectFirstAudioFormat();
    void audioTables_data();
    void audioTables();
    void languageChangeRefillsPresetRows();
    void filter_data();
    void filter();
    void searchWithoutMatchOffersNothing_data();
    void searchWithoutMatchOffersNothing();
    void returnInSearchChangesNothing();
    void shadowBandFollowsTheCompositor();
    void showingClearsSearch();
    void customSizeAddAndDelete();
    void cancelledCustomSizeAddsNothing();
    void recentRows();
    void recentDeleteRemovesTheShownEntry();
    void recentDeleteColumnDoesNotChoose();
    void recentFollowsTheStore();

private:
    // Gives null when no child has both this name and this type, and the callers use the result
    // unchecked. Object names and widget classes are therefore part of what these tests fix.
    template <typename T> T* child(const char* name) const
    {
        return m_dialog->findChild<T*>(QString::fromLatin1(name));
    }
    void showDialog();
    void clickCell(QTableWidget* table, int row, int col);
    void setRecent(const QList<AVOutputFormat>& formats);

    // Made by init without a parent and deleted by cleanup, so it is valid inside a test but still
    // null while the _data slots run for the first time.
    OutputFormatDialog* m_dialog = nullptr;
    QString m_customPath;
};

// The name is set before the path is asked for, because Qt's standard locations can contain the
// application name and the path is kept for the whole run.
void TestOutputFormatDialog::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    m_customPath = CustomOutputSettingsDialog::customFormatsFilePath();
}

// The stored data goes first and the dialog is made last, so nothing left by an earlier test can
// reach it, whether that test passed or stopped halfway.
void TestOutputFormatDialog::init()
{
    QFile::remove(m_customPath);
    setRecent({});
    m_dialog = new OutputFormatDialog(nullptr);
}

// Qt Test calls this after a failed check too, so the dialog does not remain open for the next
// test.
void TestOutputFormatDialog::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
}

// Clicks are aimed at item positions, which need a window that is laid out and exposed. The check
// leaves only this helper when it fails; the calling test is marked as failed but goes on.
void TestOutputFormatDialog::showDialog()
{
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
}

// The click goes to the viewport because visualRect uses viewport coordinates. A row or column
// that does not exist gives an invalid rectangle and fails the check instead of clicking at a
// random place.
void TestOutputFormatDialog::clickCell(QTableWidget* table, int row, int col)
{
    const QRect cell = table->visualRect(table->model()->index(row, col));
    QVERIFY(cell.isValid());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// Replaces the whole recent list. Loading after the file is removed empties the shared store, and
// adding from back to front leaves the first format on top: for A, B, C it adds C, B, A, and the
// list reads A, B, C.
void TestOutputFormatDialog::setRecent(const QList<AVOutputFormat>& formats)
{
    QFile::remove(OutputFormatRecently::filePath());
    OutputFormatRecently* store = OutputFormatRecently::instance();
    store->load();
    for (auto it = formats.crbegin(); it != formats.crend(); ++it)
        store->add(*it);
    store->save();
}

// Fixes the starting state that other tests count on: the first entry current on each tab and the
// order of the MP4 presets.
void TestOutputFormatDialog::firstShowing()
{
    showDialog();
    QCOMPARE(m_dialog->size(), QSize(580, 440));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(m_dialog->minimumSize(), QSize(580, 440));
    QCOMPARE(m_dialog->maximumSize(), QSize(580, 440));
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget(), child<QWidget>("stackedWidgetVideo"));
    QVERIFY(child<QPushButton>("btnVideo")->isChecked());
    QCOMPARE(child<QListWidget>("listVideo")->currentItem()->text(), QStringLiteral("MP4"));
    QCOMPARE(child<QListWidget>("listAudio")->currentItem()->text(), QStringLiteral("MP3"));
    QCOMPARE(child<QListWidget>("listDevice")->currentItem()->text(), QStringLiteral("Apple"));
    QCOMPARE(child<QListWidget>("listWebVideo")->currentItem()->text(), QStringLiteral("YouTube"));
    auto* table = child<QTableWidget>("tableVideoFormat");
    // Column 1 holds the description and column 2 the size. The row numbers used elsewhere follow
    // this order, so row 2 is HD 720P and a new custom size lands in row 6.
    QCOMPARE(column(table, 1),
        QStringList({ "Same as Source", "HD 1080P", "HD 720P", "640P", "SD 480P", "4K Video" }));
    QCOMPARE(column(table, 2),
        QStringList({ "Auto", "1920*1080", "1280*720", "960*640", "640*480", "4096*2160" }));
    QCOMPARE(table->rowHeight(0), 48);
    QCOMPARE(child<QTableWidget>("tableDeviceFormat")->rowCount(), 31);
    QCOMPARE(child<QTableWidget>("tableWebVideo")->rowCount(), 4);
    QCOMPARE(child<QWidget>("left_4")->width(), 160);
    QCOMPARE(child<QWidget>("widget_7")->size(), QSize(160, 48));

    // The tab buttons exclude each other: pressing one changes the page and releases the button
    // checked before.
    QTest::mouseClick(child<QPushButton>("btnDevice"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget(), child<QWidget>("stackedWidgetDevice"));
    QVERIFY(!child<QPushButton>("btnVideo")->isChecked());
}

// The rows carry object names and not widget pointers, because Qt Test runs this slot before init
// has made a dialog, and each row then gets a dialog of its own. List rows count from 0 in the
// unfiltered list, so 3GP is 10 and FLAC is 5.
void TestOutputFormatDialog::choice_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("listRow");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("tableRow");
    QTest::addColumn<AVOutputFormat>("expected");

    QTest::newRow("MKV HD 720P") << "btnVideo"
                                 << "listVideo" << 1 << "tableVideoFormat" << 2
                                 << video(QStringLiteral("MKV"),
                                        VideoFormat(1280, 720, QStringLiteral("HD 720P")));
    QTest::newRow("3GP first row") << "btnVideo"
                                   << "listVideo" << 10 << "tableVideoFormat" << 0
                                   << video(QStringLiteral("3GP"),
                                          VideoFormat(176, 144, QStringLiteral("3GP1")));
    QTest::newRow("VOB DVD") << "btnVideo"
                             << "listVideo" << 7 << "tableVideoFormat" << 1
                             << video(QStringLiteral("VOB"),
                                    VideoFormat(720, 480, QStringLiteral("480 DVD-Video")));
    QTest::newRow("Galaxy S20 FE") << "btnDevice"
                                   << "listDevice" << 1 << "tableDeviceFormat" << 6
                                   << video(QStringLiteral("MP4"),
                                          VideoFormat(1080, 2400, QStringLiteral("Galaxy S20 FE"), 1));
    // A device without a size is chosen like any other: both sides stay 0 and the name and kind
    // identify it.
    QTest::newRow("Android General") << "btnDevice"
                                     << "listDevice" << 5 << "tableDeviceFormat" << 0
                                     << video(QStringLiteral("MP4"),
                                            VideoFormat(0, 0, QStringLiteral("Android General"), 1));
    QTest::newRow("Instagram SD 540P")
        << "btnWebVideo"
        << "listWebVideo" << 3 << "tableWebVideo" << 2
        << video(QStringLiteral("MP4"),
               VideoFormat(480, 854, QStringLiteral("SD 540P"), QStringLiteral("Instagram")));
    QTest::newRow("MP3 high") << "btnAudio"
                              << "listAudio" << 0 << "tableAudioFormat" << 1
                              << audio(QStringLiteral("MP3"), 1, QStringLiteral("High Quality"));
    QTest::newRow("FLAC") << "btnAudio"
                          << "listAudio" << 5 << "tableAudioFormat" << 0
                          << audio(QStringLiteral("FLAC"), 0, QStringLiteral("Same as source"));
}

// Follows the path of a user: tab, entry, preset. The entry has to be clicked before the cell,
// since it decides which presets the table lists.
void TestOutputFormatDialog::choice()
{
    QFETCH(QString, tab);
    QFETCH(QString, list);
    QFETCH(int, listRow);
    QFETCH(QString, table);
    QFETCH(int, tableRow);
    QFETCH(AVOutputFormat, expected);

    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    showDialog();
    QTest::mouseClick(m_dialog->findChild<QPushButton*>(tab), Qt::LeftButton);
    auto* names = m_dialog->findChild<QListWidget*>(list);
    QTest::mouseClick(
        names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(listRow)).center());
    QCOMPARE(names->currentRow(), listRow);
    clickCell(m_dialog->findChild<QTableWidget*>(table), tableRow, 1);

    // Exactly one signal in total, so changing the tab and selecting an entry deliver nothing on
    // their own.
    QCOMPARE(spy.count(), 1);
    const AVOutputFormat chosen = spy.at(0).at(0).value<AVOutputFormat>();
    QCOMPARE(chosen, expected);
    QCOMPARE(chosen.mediaType, expected.mediaType);
    // The comparison of formats ignores the kind and the muted flag, so both need checks of their
    // own.
    QCOMPARE(chosen.video.kind, expected.video.kind);
    QVERIFY(!chosen.noAudio);
    QVERIFY(!m_dialog->isVisible());
}

// Qt Test finds data by slot name, so the shared rows are filled in again under this one; the
// columns must match the QFETCH calls of both tests.
void TestOutputFormatDialog::marksTheTargetsFormat_data()
{
    choice_data();
}

// Opened for a row, the dialog shows that row's format marked, not the last choice made for
// another one; opened for a target without a format, it marks nothing.
void TestOutputFormatDialog::marksTheTargetsFormat()
{
    QFETCH(QString, tab);
    QFETCH(QString, list);
    QFETCH(int, listRow);
    QFETCH(QString, table);
    QFETCH(int, tableRow);
    QFETCH(AVOutputFormat, expected);
    const QStringList tables { "tableRecently", "tableVideoFormat", "tableAudioFormat", "tableDeviceFormat", "tableWebVideo" };
    // selectedRows lists a row only when all its columns are selected, so a single selected cell
    // would not pass as a mark.
    const auto marked = [this](const QString& name) {
        QList<int> rows;
        for (const QModelIndex& index : m_dialog->findChild<QTableWidget*>(name)->selectionModel()->selectedRows())
            rows << index.row();
        return rows;
    };

    // The targets live on the stack and end with this method, before cleanup deletes the dialog.
    // This first one leaves a choice behind, MKV at HD 720P, whose selection must not show up for
    // the next target.
    Target other;
    m_dialog->setOutputFormatChangable(&other);
    showDialog();
    QTest::mouseClick(child<QPushButton>("btnVideo"), Qt::LeftButton);
    auto* videos = child<QListWidget>("listVideo");
    QTest::mouseClick(videos->viewport(), Qt::LeftButton, {}, videos->visualItemRect(videos->item(1)).center());
    clickCell(child<QTableWidget>("tableVideoFormat"), 2, 1);
    QCOMPARE(other.received.size(), 1);
    QVERIFY(!m_dialog->isVisible());

    Target row;
    m_dialog->setOutputFormatChangable(&row);
    // The mark is given after the target and before the dialog is shown, the order a caller
    // opening it for a row would use.
    m_dialog->setMarkedFormat(expected);
    // A search left in a box is cleared on showing, and the mark stays.
    for (const char* search : { "lineEditSearchVideo", "lineEditSearchAudio", "lineEditSearchDevice", "lineEditSearchWebVideo" })
        child<QLineEdit>(search)->setText(QStringLiteral("a"));
    showDialog();
    // Marking also brings the format into view: its tab is open, its entry is current and its
    // table is on the visible page.
    QVERIFY(m_dialog->findChild<QPushButton*>(tab)->isChecked());
    QVERIFY(child<QStackedWidget>("stackedWidget")->currentWidget()->isAncestorOf(m_dialog->findChild<QTableWidget*>(table)));
    QCOMPARE(m_dialog->findChild<QListWidget*>(list)->currentRow(), listRow);
    // Looks at every table that can hold a mark. For the Galaxy S20 FE row, tableDeviceFormat must
    // report row 6 and the other four nothing.
    for (const QString& name : tables)
        QCOMPARE(marked(name), name == table ? QList<int> { tableRow } : QList<int>());
    m_dialog->hide();

    // No mark is set for this target, so the one shown for the previous target must be gone.
    Target page;
    m_dialog->setOutputFormatChangable(&page);
    showDialog();
    for (const QString& name : tables)
        QCOMPARE(marked(name), QList<int>());
    // Marking and showing are not choices; neither target may receive anything from them.
    QVERIFY(row.received.isEmpty() && page.received.isEmpty());
}

// The device and web-video choices come with the suffix MP4, as the rows of choice_data show.
// Changing the entries on those tabs after MKV was selected must not carry their suffix into a
// video choice.
void TestOutputFormatDialog::videoChoiceKeepsItsSuffix()
{
    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    child<QListWidget>("listVideo")->setCurrentRow(1);
    child<QListWidget>("listDevice")->setCurrentRow(2);
    child<QListWidget>("listWebVideo")->setCurrentRow(1);
    showDialog();
    // Clicks column 2 where other tests click column 1; both choose the preset of that row.
    clickCell(child<QTableWidget>("tableVideoFormat"), 1, 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<AVOutputFormat>().suffix, QStringLiteral("MKV"));
}

// A set target replaces the broadcast: the choice reaches it once and the signal stays silent.
void TestOutputFormatDialog::targetGetsTheChoiceAlone()
{
    Target target;
    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    m_dialog->setOutputFormatChangable(&target);
    showDialog();
    clickCell(child<QTableWidget>("tableVideoFormat"), 1, 1);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(target.received.size(), 1);
    QCOMPARE(target.received.at(0).video.name, QStringLiteral("HD 1080P"));

    // The target stays set for the next choice; clearing it broadcasts again.
    m_dialog->selectFirstAudioFormat();
    // The first choice has already hidden the dialog, so this one also shows that a choice made by
    // call is delivered without a visible window.
    QCOMPARE(target.received.size(), 2);
    m_dialog->setOutputFormatChangable(nullptr);
    m_dialog->selectFirstAudioFormat();
    QCOMPARE(target.received.size(), 2);
    QCOMPARE(spy.count(), 1);
}

// The target is deleted while it is still set. The dialog must not call it any more and has to
// behave as if no target were set, so the choice arrives through the signal.
void TestOutputFormatDialog::destroyedTargetGetsNothing()
{
    auto* target = new Target;
    m_dialog->setOutputFormatChangable(target);
    delete target;
    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    m_dialog->selectFirstAudioFormat();
    QCOMPARE(spy.count(), 1);
}

// One call does the work of a click on the first row of the first audio entry: it opens the audio
// tab, delivers MP3 at source quality and hides the dialog.
void TestOutputFormatDialog::selectFirstAudioFormat()
{
    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    showDialog();
    m_dialog->selectFirstAudioFormat();
    QCOMPARE(spy.count(), 1);
    const AVOutputFormat chosen = spy.at(0).at(0).value<AVOutputFormat>();
    QCOMPARE(chosen, audio(QStringLiteral("MP3"), 0, QStringLiteral("Same as source")));
    QCOMPARE(chosen.mediaType, 0);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget(), child<QWidget>("stackedWidgetAudio"));
    QVERIFY(child<QPushButton>("btnAudio")->isChecked());
    QVERIFY(!m_dialog->isVisible());
}

// MP3 offers four qualities, FLAC only the source one. The first quality reads Auto with a capital
// here, while qualityText of the audio record gives auto for 0, so the column is not just that
// text.
void TestOutputFormatDialog::audioTables_data()
{
    QTest::addColumn<int>("listRow");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<QStringList>("qualities");
    QTest::newRow("MP3") << 0
                         << QStringList { "Same as source", "High Quality", "Medium Quality", "Low Quality" }
                         << QStringList { "Auto", "320kbps", "256kbps", "128kbps" };
    QTest::newRow("FLAC") << 5 << QStringList { "Same as source" } << QStringList { "Loseless Quality" };
}

// The dialog is not shown; a change of the current entry refills the table at once, so the columns
// can be read right after it.
void TestOutputFormatDialog::audioTables()
{
    QFETCH(int, listRow);
    QFETCH(QStringList, descriptions);
    QFETCH(QStringList, qualities);
    child<QListWidget>("listAudio")->setCurrentRow(listRow);
    QCOMPARE(column(child<QTableWidget>("tableAudioFormat"), 1), descriptions);
    QCOMPARE(column(child<QTableWidget>("tableAudioFormat"), 2), qualities);
}

// Runs the change in both directions, because the rows must follow the installed language each
// time and not keep the first translation.
void TestOutputFormatDialog::languageChangeRefillsPresetRows()
{
    // The tables outlive the change but their items may be replaced when the rows are refilled, so
    // the items are fetched anew for each check.
    auto* audioTable = child<QTableWidget>("tableAudioFormat");
    auto* videoTable = child<QTableWidget>("tableVideoFormat");
    QCOMPARE(audioTable->item(1, 1)->text(), QStringLiteral("High Quality"));

    PresetTranslator translator;
    // Qt posts the language change to the top-level widgets, so the dialog sees it only once the
    // pending events have run.
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(audioTable->item(1, 1)->text(), QStringLiteral("Hohe Qualit\u00e4t"));
    QCOMPARE(videoTable->item(0, 1)->text(), QStringLiteral("Wie Quelle"));
    // The refill must not move the selection: both lists are still on the entry they had before.
    QCOMPARE(child<QListWidget>("listAudio")->currentItem()->text(), QStringLiteral("MP3"));
    QCOMPARE(child<QListWidget>("listVideo")->currentItem()->text(), QStringLiteral("MP4"));

    // A choice made after the change carries the new wording.
    Target target;
    m_dialog->setOutputFormatChangable(&target);
    showDialog();
    QTest::mouseClick(child<QPushButton>("btnAudio"), Qt::LeftButton);
    clickCell(audioTable, 1, 1);
    QCOMPARE(target.received.size(), 1);
    QCOMPARE(target.received.at(0).audio.description, QStringLiteral("Hohe Qualit\u00e4t"));

    // Taking the translator out sends another language change, and the English source texts have
    // to return.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(audioTable->item(1, 1)->text(), QStringLiteral("High Quality"));
    QCOMPARE(videoTable->item(0, 1)->text(), QStringLiteral("Same as Source"));
}

// A search matches anywhere in the name and ignores case: m finds WMV and WEBM as well as MP4. The
// last column counts the presets of the entry that becomes current, so 3g leads to the two rows of
// 3GP and a search without a match to none.
void TestOutputFormatDialog::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("tableRows");
    QTest::newRow("m") << "m" << QStringList { "MP4", "MKV", "MOV", "WMV", "M4V", "MPG", "WEBM" } << "MP4"
                       << 6;
    QTest::newRow("FL") << "FL" << QStringList { "FLV" } << "FLV" << 6;
    QTest::newRow("3g") << "3g" << QStringList { "3GP" } << "3GP" << 2;
    QTest::newRow("nothing matches") << "zz" << QStringList() << "" << 0;
}

void TestOutputFormatDialog::filter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, visible);
    QFETCH(QString, current);
    QFETCH(int, tableRows);
    auto* list = child<QListWidget>("listVideo");
    // Row 7 is VOB, which none of the searches matches. The current entry therefore has to move,
    // which shows that the search selects the first visible one itself.
    list->setCurrentRow(7);
    child<QLineEdit>("lineEditSearchVideo")->setText(text);
    QCOMPARE(visibleEntries(list), visible);
    // Without a match there is no current item; it is read as an empty text to fit the last data
    // row.
    QCOMPARE(list->currentItem() ? list->currentItem()->text() : QString(), current);
    QCOMPARE(child<QTableWidget>("tableVideoFormat")->rowCount(), tableRows);

    // Emptying the search shows the 13 entries again and selects the first, not the VOB that was
    // current before the search.
    child<QLineEdit>("lineEditSearchVideo")->clear();
    QCOMPARE(visibleEntries(list).size(), 13);
    QCOMPARE(list->currentRow(), 0);
}

// The four searches must behave alike, so each row names the box, list and table of one tab.
void TestOutputFormatDialog::searchWithoutMatchOffersNothing_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("table");
    QTest::newRow("video") << "lineEditSearchVideo"
                           << "listVideo"
                           << "tableVideoFormat";
    QTest::newRow("audio") << "lineEditSearchAudio"
                           << "listAudio"
                           << "tableAudioFormat";
    QTest::newRow("device") << "lineEditSearchDevice"
                            << "listDevice"
                            << "tableDeviceFormat";
    QTest::newRow("web video") << "lineEditSearchWebVideo"
                               << "listWebVideo"
                               << "tableWebVideo";
}

void TestOutputFormatDialog::searchWithoutMatchOffersNothing()
{
    QFETCH(QString, search);
    QFETCH(QString, list);
    QFETCH(QString, table);
    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    showDialog();
    auto* presets = m_dialog->findChild<QTableWidget*>(table);
    auto* entries = m_dialog->findChild<QListWidget*>(list);
    // Starts from the second entry, so that finding row 0 after the search is cleared proves a new
    // selection and not a leftover one.
    entries->setCurrentRow(1);
    QVERIFY(presets->rowCount() > 0);

    m_dialog->findChild<QLineEdit*>(search)->setText(QStringLiteral("no such format"));
    QCOMPARE(presets->rowCount(), 0);
    QVERIFY(!entries->currentItem());
    // A click on where the first preset was chooses nothing.
    emit presets->cellClicked(0, 1);
    // The signal had to be emitted by hand, since an emptied table has no cell that clickCell
    // could hit. The handler must cope with a row number that has no preset behind it.
    QCOMPARE(spy.count(), 0);

    m_dialog->findChild<QLineEdit*>(search)->clear();
    QCOMPARE(entries->currentRow(), 0);
    QVERIFY(presets->rowCount() > 0);
}

// Uses a second dialog of its own, because the one from init was made before the override and the
// state at construction is part of the check.
void TestOutputFormatDialog::shadowBandFollowsTheCompositor()
{
    // Made while nothing composites: no band; a compositor started later brings it back.
    CompositorWatch::instance()->setOverride(false);
    auto dialog = std::make_unique<OutputFormatDialog>(nullptr);
    QCOMPARE(dialog->layout()->contentsMargins(), QMargins());
    // These pointers are used again after the compositor returns, so the dialog has to switch its
    // effects on and off and not replace them.
    const auto effects = dialog->findChildren<QGraphicsDropShadowEffect*>();
    QVERIFY(!effects.isEmpty());
    for (const QGraphicsDropShadowEffect* effect : effects)
        QVERIFY(!effect->isEnabled());
    // Nor see-through corners around the rounded card: the window is cut to it.
    QVERIFY(!dialog->mask().contains(QPoint(0, 0)));
    QVERIFY(!dialog->mask().contains(QPoint(dialog->width() - 1, dialog->height() - 1)));
    QVERIFY(dialog->mask().contains(dialog->rect().center()));
    CompositorWatch::instance()->setOverride(true);
    // The band is a margin of 10 on each side, which gives the shadow room to be drawn inside the
    // window.
    QCOMPARE(dialog->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
    for (const QGraphicsDropShadowEffect* effect : effects)
        QVERIFY(effect->isEnabled());
    // For a widget an empty mask means no clipping at all, so the corners belong to the window
    // again.
    QVERIFY(dialog->mask().isEmpty());
    // The watch is shared by the whole process; dropping the override lets later tests see the
    // detected state again.
    CompositorWatch::instance()->setOverride(std::nullopt);
}

// Typing a search and confirming it must neither choose a format nor press a button of the dialog,
// although dialogs pass Return on to their default button.
void TestOutputFormatDialog::returnInSearchChangesNothing()
{
    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    showDialog();
    auto* search = child<QLineEdit>("lineEditSearchAudio");
    QTest::mouseClick(child<QPushButton>("btnAudio"), Qt::LeftButton);
    // A default button is what the dialog would press on Return.
    child<QPushButton>("btnRecent")->setDefault(true);
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("wa"));
    // Return and the Enter of the number pad are separate key codes, and a dialog reacts to both,
    // so both are tried.
    QTest::keyClick(search, Qt::Key_Return);
    QTest::keyClick(search, Qt::Key_Enter);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(search->text(), QStringLiteral("wa"));
    QCOMPARE(child<QListWidget>("listAudio")->currentItem()->text(), QStringLiteral("WAV"));
    // The recent button was made the default above. Had one of the keys reached it, its page would
    // be showing now.
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget(), child<QWidget>("stackedWidgetAudio"));
    QCOMPARE(spy.count(), 0);
}

// The same dialog is hidden and shown again, so a search from the last use must not limit what the
// next use offers. The selection returns to the first entry as well, from MKV to MP4.
void TestOutputFormatDialog::showingClearsSearch()
{
    showDialog();
    child<QLineEdit>("lineEditSearchVideo")->setText(QStringLiteral("mk"));
    QCOMPARE(child<QListWidget>("listVideo")->currentItem()->text(), QStringLiteral("MKV"));
    m_dialog->hide();
    showDialog();
    QVERIFY(child<QLineEdit>("lineEditSearchVideo")->text().isEmpty());
    QCOMPARE(visibleEntries(child<QListWidget>("listVideo")).size(), 13);
    QCOMPARE(child<QListWidget>("listVideo")->currentItem()->text(), QStringLiteral("MP4"));
}

// Follows a custom size through its whole life: entered in the modal dialog, listed after the
// presets, stored, listed again and deleted.
void TestOutputFormatDialog::customSizeAddAndDelete()
{
    auto* table = child<QTableWidget>("tableVideoFormat");
    // The size belongs to the entry that is current when the button is pressed, so MKV is selected
    // first and the modal dialog must name it.
    child<QListWidget>("listVideo")->setCurrentRow(1);
    showDialog();
    // Has to be scheduled before the click. The modal dialog runs its own event loop inside
    // mouseClick, and only a timer firing in that loop can fill it in and close it.
    QTimer::singleShot(0, this, [] {
        auto* asked = qobject_cast<CustomOutputSettingsDialog*>(QApplication::activeModalWidget());
        QVERIFY(asked);
        QCOMPARE(asked->findChild<QLabel*>(QStringLiteral("label_format"))->text(), QStringLiteral("MKV"));
        asked->findChild<QLineEdit*>(QStringLiteral("lineEdit_width"))->setText(QStringLiteral("1000"));
        asked->findChild<QLineEdit*>(QStringLiteral("lineEdit_height"))->setText(QStringLiteral("500"));
        asked->findChild<QPushButton*>(QStringLiteral("btnYes"))->click();
    });
    QTest::mouseClick(child<QPushButton>("btnAddVideoCustomSettings"), Qt::LeftButton);

    // Six presets plus the new size make seven rows, so the size is in row 6. Having no other
    // name, it shows its size in both text columns.
    QCOMPARE(table->rowCount(), 7);
    QCOMPARE(table->item(6, 1)->text(), QStringLiteral("1000*500"));
    QCOMPARE(table->item(6, 2)->text(), QStringLiteral("1000*500"));
    // The presets have nothing in the delete column; only a size added by the user can be removed.
    for (int row = 0; row < 6; ++row)
        QVERIFY(!table->cellWidget(row, 3));
    auto* remove = table->cellWidget(6, 3)->findChild<QPushButton*>(QStringLiteral("btnDeleteVideoFormat"));
    QVERIFY(remove);
    // Sizes are stored per suffix: MKV has this one, MP4 has none. The final true matters, since
    // equality compares the custom flag too.
    QCOMPARE(CustomOutputSettingsDialog::loadCustomVideoFormats(QStringLiteral("MKV")),
        QList<VideoFormat>({ VideoFormat(1000, 500, QStringLiteral("1000*500"), true) }));
    QVERIFY(CustomOutputSettingsDialog::loadCustomVideoFormats(QStringLiteral("MP4")).isEmpty());

    // Away and back: the stored size is listed again after the presets.
    child<QListWidget>("listVideo")->setCurrentRow(0);
    QCOMPARE(table->rowCount(), 6);
    child<QListWidget>("listVideo")->setCurrentRow(1);
    QCOMPARE(table->rowCount(), 7);

    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    // Looked up again and not reused from above, because changing the entry refilled the table and
    // the earlier button belonged to the old rows.
    table->cellWidget(6, 3)->findChild<QPushButton*>(QStringLiteral("btnDeleteVideoFormat"))->click();
    QCOMPARE(table->rowCount(), 6);
    QVERIFY(CustomOutputSettingsDialog::loadCustomVideoFormats(QStringLiteral("MKV")).isEmpty());
    // The delete button sits in the table whose cells choose formats, so its click must not count
    // as a choice.
    QCOMPARE(spy.count(), 0);
    // Going away and back reads the sizes from the store once more, which shows that the row was
    // not merely taken out of the table.
    child<QListWidget>("listVideo")->setCurrentRow(0);
    child<QListWidget>("listVideo")->setCurrentRow(1);
    QCOMPARE(table->rowCount(), 6);
}

// Cancel closes the modal dialog alone: no row is added, nothing is stored and the chooser stays
// open.
void TestOutputFormatDialog::cancelledCustomSizeAddsNothing()
{
    showDialog();
    QTimer::singleShot(0, this, [] {
        auto* asked = qobject_cast<CustomOutputSettingsDialog*>(QApplication::activeModalWidget());
        QVERIFY(asked);
        asked->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    QTest::mouseClick(child<QPushButton>("btnAddVideoCustomSettings"), Qt::LeftButton);
    QCOMPARE(child<QTableWidget>("tableVideoFormat")->rowCount(), 6);
    // Two outcomes are accepted: no file was written, or a file exists without any size for MP4,
    // the entry current at that time.
    QVERIFY(
        !QFile::exists(m_customPath) || CustomOutputSettingsDialog::loadCustomVideoFormats("MP4").isEmpty());
    QVERIFY(m_dialog->isVisible());
}

// The columns differ by kind. A video has its display name in column 1 and its size in the next
// two; an audio format has the bare suffix in column 1, the display name in column 2 and the rate
// in column 3.
void TestOutputFormatDialog::recentRows()
{
    setRecent({ video(QStringLiteral("MP4"), VideoFormat(1920, 1080, QStringLiteral("HD 1080P"))),
        audio(QStringLiteral("MP3"), 1, QStringLiteral("High Quality")),
        video(QStringLiteral("MKV"), VideoFormat()) });
    auto* table = child<QTableWidget>("tableRecently");
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(column(table, 1), QStringList({ "MP4 HD 1080P", "MP3", "MKV" }));
    QCOMPARE(column(table, 2), QStringList({ "1920*1080", "MP3 High Quality", "Auto" }));
    QCOMPARE(column(table, 3), QStringList({ "1920*1080", "320kbps", "Auto" }));
    for (int row = 0; row < 3; ++row)
        QVERIFY(table->cellWidget(row, 4)->findChild<QPushButton*>(QStringLiteral("btnDeleteRecently")));

    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    showDialog();
    QTest::mouseClick(child<QPushButton>("btnRecent"), Qt::LeftButton);
    // A click on a row delivers the stored format whole, including the description that the first
    // column leaves out for audio.
    clickCell(table, 1, 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<AVOutputFormat>(),
        audio(QStringLiteral("MP3"), 1, QStringLiteral("High Quality")));
}

// Media type 3 has no display name. Such an entry stays in the store but gets no row, so table
// rows and store positions drift apart, and deleting must go by the entry shown.
void TestOutputFormatDialog::recentDeleteRemovesTheShownEntry()
{
    AVOutputFormat other = audio(QStringLiteral("GIF"), 0, QString());
    other.mediaType = 3;
    const AVOutputFormat first
        = video(QStringLiteral("MP4"), VideoFormat(1920, 1080, QStringLiteral("HD 1080P")));
    const AVOutputFormat second = audio(QStringLiteral("MP3"), 1, QStringLiteral("High Quality"));
    const AVOutputFormat last = video(QStringLiteral("AVI"), VideoFormat());
    setRecent({ first, other, second, last });
    auto* table = child<QTableWidget>("tableRecently");
    QCOMPARE(table->rowCount(), 3);

    // Row 2 shows last, which is at position 3 in the store. Using the row as a position would
    // remove second instead.
    table->cellWidget(2, 4)->findChild<QPushButton*>()->click();
    QCOMPARE(OutputFormatRecently::instance()->list(), QList<AVOutputFormat>({ first, other, second }));
    QCOMPARE(column(table, 1), QStringList({ "MP4 HD 1080P", "MP3" }));

    table->cellWidget(0, 4)->findChild<QPushButton*>()->click();
    // Loading again reads the file, so the check covers what the deletion saved and not only the
    // list in memory. The entry without a row is still there.
    OutputFormatRecently::instance()->load();
    QCOMPARE(OutputFormatRecently::instance()->list(), QList<AVOutputFormat>({ other, second }));
    QCOMPARE(table->rowCount(), 1);
}

// The space around the delete button belongs to the row but must not choose it.
void TestOutputFormatDialog::recentDeleteColumnDoesNotChoose()
{
    setRecent({ audio(QStringLiteral("MP3"), 1, QStringLiteral("High Quality")) });
    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    showDialog();
    QTest::mouseClick(child<QPushButton>("btnRecent"), Qt::LeftButton);
    auto* table = child<QTableWidget>("tableRecently");
    QWidget* holder = table->cellWidget(0, 4);
    // Hits the corner of the holder beside its button. The next click goes straight to the
    // viewport beneath it, so the table itself reports a click in column 4, which must be ignored
    // too.
    QTest::mouseClick(holder, Qt::LeftButton, {}, QPoint(2, 2));
    clickCell(table, 0, 4);
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(table->rowCount(), 1);
}

// The table is not refilled by hand: recording a format in the shared store has to update the
// existing dialog, even while it is hidden. The newest entry goes on top, so MOV ends up before
// WAV.
void TestOutputFormatDialog::recentFollowsTheStore()
{
    auto* table = child<QTableWidget>("tableRecently");
    QCOMPARE(table->rowCount(), 0);
    OutputFormatRecently::instance()->record(
        audio(QStringLiteral("WAV"), 2, QStringLiteral("Medium Quality")));
    QCOMPARE(column(table, 1), QStringList({ "WAV" }));
    OutputFormatRecently::instance()->record(
        video(QStringLiteral("MOV"), VideoFormat(640, 480, QStringLiteral("SD 480P"))));
    QCOMPARE(column(table, 1), QStringList({ "MOV SD 480P", "WAV" }));
}

// The tests create real widgets, which need a QApplication, so this main is not the one without a
// GUI that the record tests use.
HARLUNE_TEST_MAIN(TestOutputFormatDialog)
#include "tst_outputformatdialog.moc"
