/*
 * Drives a whole AVConverterPage: media files are probed and become rows, then the page's buttons
 * and handlers are used and the rows, labels, dialogs and jobs are checked. An hour-long schedule
 * delay keeps started jobs in the queue, so their states can be compared without converting
 * anything. Modal dialogs never open; a runner installed in init() notes their class and answers
 * no, and a test that needs a yes installs its own. The page is new for each test, but JobManager,
 * Config, StoragePath, Database and the format chooser are shared by the process, so changes to
 * the folder or the speed switches are undone.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/Config.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/app/ui/DialogUtils.h"
#include "converter/app/ui/PathEditElider.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileFailedDialog.h"
#include "converter/tools/common/AddFileWd.h"
#include "converter/tools/common/AudioSettingDlg.h"
#include "converter/tools/common/FinishedWd.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/common/StdDeleteFileQuestionDialog.h"
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/converter/AVConverterPage.h"
#include "converter/tools/format/OutputFormatDialog.h"
#include "converter/widgets/StdButton.h"
#include "platform/system/ToolLocator.h"
#include "tests/converter/tools/converter/ConverterTestSupport.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ConverterTestSupport;

// The converter page: adding files as rows, its empty and filled looks, the tabs, the output
// format for all (which reaches this page's rows alone), Convert All and Cancel All, clearing
// either tab, the Finished badge, the speed switches' icon and the output folder. Jobs wait in
// the queue; conversions themselves are the end-to-end test's.
class TestConverterPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyLook();
    void addedFilesBecomeRows();
    void nothingAcceptedSwitchesNothing();
    void audioSettingsOpenPerAddedFile();
    void formatForAllReachesThisPageOnly();
    void hiddenPageIgnoresBroadcast();
    void convertAllThenCancelAll();
    void clearProcessingList();
    void clearFinishedList();
    void finishedBadge();
    void highSpeedIcon_data();
    void highSpeedIcon();
    void outputFolder_data();
    void outputFolder();
    void folderBoxElidesInTheMiddle_data();
    void folderBoxElidesInTheMiddle();
    void removingLastRowShowsDropZone();
    void dropOfNonLocalUrls();
    void handedOverFilesJoinTheRunningAdd();
    void longListKeepsWidgetsNearTheView();
    void languageChange();

private:
    void addAndWait(AVConverterPage& page, const QStringList& files, int rows);
    AVConverterListItemWidget* rowOf(AVConverterPage& page, int index);
    QString buttonText(AVConverterPage& page, const char* name);
    AddFileFailedDialog* failureDialog();

    QTemporaryDir m_dir;
    // The clip, the song and the text file are made once and shared. Tests that need many files or
    // deletable ones work on copies.
    QString m_clip;
    QString m_song;
    QString m_text;
    std::unique_ptr<AVConverterPage> m_page;
    // Class names of the modal dialogs the default runner turned down, in order. Once a test
    // installs its own runner, nothing more is added here.
    QStringList m_asked;
};

void TestConverterPage::initTestCase()
{
    // Added files are really probed, so both tools have to be found before any test can run.
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    recordUsageEvents(nullptr);
    m_clip = makeClip(m_dir.filePath(QStringLiteral("clip.mp4")));
    m_song = makeSong(m_dir.filePath(QStringLiteral("song.mp3")));
    // Plain text under a .txt name: the file that adding must refuse and report.
    m_text = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile text(m_text);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not media");
    // Let the chooser's one preselection of the process pass before any case looks at formats.
    AVConverterPage warmUp;
    QTest::qWait(150);
}

void TestConverterPage::init()
{
    // An hour in milliseconds. Jobs therefore stay Queued for the length of a test, which makes
    // the state checks independent of timing.
    JobManager::instance()->setScheduleDelay(3600 * 1000);
    m_asked.clear();
    // Takes the place of running the dialog, so no test blocks on a modal loop. Rejected acts as
    // the user's no, which lets a test check both the question and that nothing changed.
    ModalRunner::setRunner([this](QDialog* dialog) {
        m_asked << QString::fromLatin1(dialog->metaObject()->className());
        return int(QDialog::Rejected);
    });
    m_page = std::make_unique<AVConverterPage>();
    m_page->resize(1000, 600);
}

void TestConverterPage::cleanup()
{
    // The page goes before the jobs are stopped, so it does not react to their state changes. The
    // runner is removed only after that, so a dialog asked for during teardown would still not
    // block.
    m_page.reset();
    JobManager::instance()->stopAll();
    ModalRunner::setRunner(nullptr);
    // The failure dialog is not modal and does not pass through the runner. It is a top-level
    // window and would otherwise be found by failureDialog() in a later test.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<AddFileFailedDialog*>(widget))
            widget->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rows argument is the total the list should reach, not the number of files given: three files
// with one refused need 2. The second wait makes sure the progress dialog is gone too, so the add
// is complete when the test goes on.
void TestConverterPage::addAndWait(AVConverterPage& page, const QStringList& files, int rows)
{
    page.doAddFileAsync(files);
    QTRY_COMPARE_WITH_TIMEOUT(listOf(&page)->count(), rows, 30000);
    QTRY_VERIFY(!page.findChild<AddFileDialog*>() || !page.findChild<AddFileDialog*>()->isVisible());
}

// Returns null for an entry that has no widget at the moment. The long-list test relies on this to
// tell rows with widgets from bare entries.
AVConverterListItemWidget* TestConverterPage::rowOf(AVConverterPage& page, int index)
{
    AVConverterListWidget* list = listOf(&page);
    return qobject_cast<AVConverterListItemWidget*>(list->itemWidget(list->item(index)));
}

// The button must exist under this object name, as the result of the search is used directly.
QString TestConverterPage::buttonText(AVConverterPage& page, const char* name)
{
    return page.findChild<QPushButton*>(QLatin1String(name))->text();
}

// Returns the first visible failure dialog or null. The dialog shows up some time after the add
// starts, so callers poll this.
AddFileFailedDialog* TestConverterPage::failureDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<AddFileFailedDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Uses isHidden() because the page itself is never shown here: isVisible() would be false for
// every child, whichever page is selected.
void TestConverterPage::emptyLook()
{
    QVERIFY(!m_page->findChild<QWidget*>(QStringLiteral("page_processing_add_file"))->isHidden());
    QVERIFY(m_page->findChild<QWidget*>(QStringLiteral("page_processing_list"))->isHidden());
    QVERIFY(m_page->findChild<QWidget*>(QStringLiteral("page_finished"))->isHidden());
    QVERIFY(!m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->isEnabled());
    QCOMPARE(buttonText(*m_page, "btnConvertAll"), QStringLiteral("Convert All"));
    QCOMPARE(buttonText(*m_page, "btnProcessing"), QStringLiteral("Converting"));
    QCOMPARE(buttonText(*m_page, "btnSelectOutputFormat"), QStringLiteral("MP3"));
    // The box may show a shortened path, so the comparison uses the full one that PathEditElider
    // keeps for it.
    QCOMPARE(PathEditElider::shownPath(m_page->findChild<QLineEdit*>(QStringLiteral("path_edit"))),
        StoragePath::instance()->storagePath());
}

void TestConverterPage::addedFilesBecomeRows()
{
    AVOutputFormat mkv;
    mkv.mediaType = 1;
    mkv.suffix = QStringLiteral("MKV");
    m_page->setOutputFormat(mkv);
    // Starts from the Finished tab, so the checks below prove that adding files switches back to
    // the processing tab.
    m_page->findChild<QPushButton*>(QStringLiteral("btnFinished"))->click();
    QSignalSpy shown(m_page.get(), &AVConverterPage::sShowPageRequested);

    addAndWait(*m_page, { m_clip, m_song, m_text }, 2);
    // One request per accepted file: three files were given, the text file was refused, so two
    // signals.
    QCOMPARE(shown.count(), 2);
    QVERIFY(m_page->findChild<QPushButton*>(QStringLiteral("btnProcessing"))->isChecked());
    QVERIFY(m_page->findChild<QWidget*>(QStringLiteral("page_finished"))->isHidden());
    QVERIFY(m_page->findChild<QWidget*>(QStringLiteral("page_processing_add_file"))->isHidden());
    QVERIFY(m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->isEnabled());

    // The cut button's tool tip is chosen by what the probe found, video in the first row and
    // sound alone in the second.
    const QStringList tips {
        rowOf(*m_page, 0)->findChild<QPushButton*>(QStringLiteral("btnVideoCut"))->toolTip(),
        rowOf(*m_page, 1)->findChild<QPushButton*>(QStringLiteral("btnVideoCut"))->toolTip()
    };
    QCOMPARE(tips, QStringList({ "Trim Video", "Trim Audio" }));
    for (int i = 0; i < 2; ++i) {
        const AVConverterListWidgetItem* item = rowOf(*m_page, i)->item();
        QCOMPARE(item->kind(), int(Database::Convert));
        QCOMPARE(item->outputFormat().suffix, QStringLiteral("MKV"));
        QCOMPARE(item->sizeHint(), QSize(600, 116));
    }
    // The width comes from the probe of the real clip, so this also shows that media details
    // reached the entry.
    QCOMPARE(rowOf(*m_page, 0)->item()->videoWidth(), 320);

    AddFileFailedDialog* failed = nullptr;
    // The assignment inside the condition keeps the dialog that ended the wait, so the next line
    // can use it without searching again.
    QTRY_VERIFY((failed = failureDialog()));
    QCOMPARE(failed->listedFiles(), QStringList { m_text });
}

// When no file is accepted the user must stay on the Finished tab: no page request, no row, only
// the failure dialog.
void TestConverterPage::nothingAcceptedSwitchesNothing()
{
    m_page->findChild<QPushButton*>(QStringLiteral("btnFinished"))->click();
    QSignalSpy shown(m_page.get(), &AVConverterPage::sShowPageRequested);
    m_page->doAddFileAsync({ m_text });
    QTRY_VERIFY(failureDialog());
    QCOMPARE(shown.count(), 0);
    QCOMPARE(listOf(m_page.get())->count(), 0);
    QVERIFY(m_page->findChild<QPushButton*>(QStringLiteral("btnFinished"))->isChecked());
}

void TestConverterPage::audioSettingsOpenPerAddedFile()
{
    // The second argument asks for the audio settings of each added file. Both dialogs are turned
    // down by the runner, and the two files must still stay as rows.
    m_page->doAddFileAsync({ m_song, m_clip }, true);
    QTRY_COMPARE_WITH_TIMEOUT(m_asked.count(QStringLiteral("AudioSettingDlg")), 2, 30000);
    QCOMPARE(listOf(m_page.get())->count(), 2);
}

void TestConverterPage::formatForAllReachesThisPageOnly()
{
    // A second page with its own row stands by to catch a choice that spreads too far. Both pages
    // are shown, because a hidden page ignores the broadcast anyway and would hide such a mistake.
    AVConverterPage other;
    addAndWait(*m_page, { m_clip }, 1);
    addAndWait(other, { m_clip }, 1);
    m_page->show();
    other.show();

    // Opened from this page's button, the chooser hands its choice to this page alone.
    m_page->onBtnSelectOutputFormatClicked();
    OutputFormatDialog::instance()->selectFirstAudioFormat();
    // Which audio format comes first is left open: the test takes what the row received and
    // compares the page's format and its button with that.
    const AVOutputFormat chosen = rowOf(*m_page, 0)->item()->outputFormat();
    QCOMPARE(chosen.mediaType, 0);
    QCOMPARE(m_page->outputFormatForAll().suffix, chosen.suffix);
    QCOMPARE(buttonText(*m_page, "btnSelectOutputFormat"), chosen.displayName());

    AVOutputFormat mkv;
    mkv.mediaType = 1;
    mkv.suffix = QStringLiteral("MKV");
    m_page->setOutputFormat(mkv);
    QCOMPARE(rowOf(*m_page, 0)->item()->outputFormat().suffix, QStringLiteral("MKV"));
    QCOMPARE(rowOf(other, 0)->item()->outputFormat().suffix, QStringLiteral("MP3"));
    QCOMPARE(buttonText(other, "btnSelectOutputFormat"), QStringLiteral("MP3"));
    // The chooser is shared by the process and would stay open into the next test.
    OutputFormatDialog::instance()->hide();
}

void TestConverterPage::hiddenPageIgnoresBroadcast()
{
    addAndWait(*m_page, { m_clip }, 1);
    AVOutputFormat wav;
    wav.suffix = QStringLiteral("WAV");
    // The same call is made before and after show(), so visibility is the only thing that differs.
    // While hidden, the button, the format for all and the row must stay at MP3.
    m_page->onOutputFormatChanged(wav);
    QCOMPARE(buttonText(*m_page, "btnSelectOutputFormat"), QStringLiteral("MP3"));
    QCOMPARE(m_page->outputFormatForAll().suffix, QStringLiteral("MP3"));
    QCOMPARE(rowOf(*m_page, 0)->item()->outputFormat().suffix, QStringLiteral("MP3"));

    m_page->show();
    m_page->onOutputFormatChanged(wav);
    QCOMPARE(buttonText(*m_page, "btnSelectOutputFormat"), QStringLiteral("WAV"));
    QCOMPARE(rowOf(*m_page, 0)->item()->outputFormat().suffix, QStringLiteral("WAV"));
}

void TestConverterPage::convertAllThenCancelAll()
{
    addAndWait(*m_page, { m_clip, m_song }, 2);
    auto* button = m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"));
    button->click();
    // Starting needs no confirmation. Both rows queue at once and the same button turns into
    // Cancel All, so the next click has the opposite meaning.
    QVERIFY(m_asked.isEmpty());
    QCOMPARE(rowOf(*m_page, 0)->state(), int(AbstractJob::Queued));
    QCOMPARE(rowOf(*m_page, 1)->state(), int(AbstractJob::Queued));
    QCOMPARE(button->text(), QStringLiteral("Cancel All"));

    // Queued rows keep their format when one is chosen for all.
    m_page->show();
    AVOutputFormat wav;
    wav.suffix = QStringLiteral("WAV");
    m_page->setOutputFormat(wav);
    QCOMPARE(rowOf(*m_page, 0)->item()->outputFormat().suffix, QStringLiteral("MP3"));

    button->click();
    // The question was answered no by the default runner, so the queue and the button text must be
    // as they were before the click.
    QCOMPARE(m_asked, QStringList { "QuestionDialog" });
    QCOMPARE(rowOf(*m_page, 0)->state(), int(AbstractJob::Queued));
    QCOMPARE(button->text(), QStringLiteral("Cancel All"));

    // From here on questions are answered yes. The click then stops both jobs, and the button
    // offers Convert All again.
    ModalRunner::setRunner([](QDialog*) { return int(QDialog::Accepted); });
    button->click();
    QCOMPARE(rowOf(*m_page, 0)->state(), int(AbstractJob::Stopped));
    QCOMPARE(rowOf(*m_page, 1)->state(), int(AbstractJob::Stopped));
    QCOMPARE(button->text(), QStringLiteral("Convert All"));
}

void TestConverterPage::clearProcessingList()
{
    auto* clear = m_page->findChild<QPushButton*>(QStringLiteral("btnClearList"));
    // Clearing an empty list must not bother the user with a question.
    clear->click();
    QVERIFY(m_asked.isEmpty());

    addAndWait(*m_page, { m_clip }, 1);
    // Queues a job so that clearing has something to take out of JobManager. The id is read before
    // the row is gone.
    rowOf(*m_page, 0)->onBtnConvertClicked();
    const int job = rowOf(*m_page, 0)->jobId();
    clear->click();
    QCOMPARE(m_asked, QStringList { "QuestionDialog" });
    QCOMPARE(listOf(m_page.get())->count(), 1);

    // The same click now gets a yes: the row and its job disappear and the drop zone returns.
    ModalRunner::setRunner([](QDialog*) { return int(QDialog::Accepted); });
    clear->click();
    QCOMPARE(listOf(m_page.get())->count(), 0);
    QVERIFY(!JobManager::instance()->findJob(job));
    QVERIFY(!m_page->findChild<QWidget*>(QStringLiteral("page_processing_add_file"))->isHidden());
}

void TestConverterPage::clearFinishedList()
{
    Database* database = Database::instance();
    // The history is shared by the process, so both kinds of record are emptied first. The click
    // on Clear below then meets an empty list and must not ask.
    database->deleteConvertHistoryByType(Database::Convert);
    database->deleteConvertHistoryByType(Database::Trim);
    m_page->findChild<QPushButton*>(QStringLiteral("btnFinished"))->click();
    auto* clear = m_page->findChild<QPushButton*>(QStringLiteral("btnClearList"));
    clear->click();
    QVERIFY(m_asked.isEmpty());

    QStringList outputs;
    for (const QString& name :
        { QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("trimmed.mp3") }) {
        const QString path = m_dir.filePath(name);
        QFile::copy(m_song, path);
        outputs << path;
        Database::ConvertHistoryItem record;
        record.src_path = m_song;
        record.dest_path = path;
        // Gives two Convert records and one Trim record. This page clears its own kind only, so
        // trimmed.mp3 must keep both its file and its record.
        record.convert_type = name.startsWith(QLatin1String("trimmed")) ? Database::Trim : Database::Convert;
        database->insertConvertHistory(record);
    }
    // Rows the search hides are cleared all the same.
    m_page->findChild<FinishedWd*>()->onSearchEditChanged(QStringLiteral("a.mp3"));

    // The Finished tab asks with a dialog that also offers to delete the files. Ticking that box
    // before accepting is what makes the outputs vanish from disk along with their records.
    ModalRunner::setRunner([](QDialog* dialog) {
        qobject_cast<StdDeleteFileQuestionDialog*>(dialog)->setDeleteFileChecked(true);
        return int(QDialog::Accepted);
    });
    clear->click();
    QVERIFY(!QFile::exists(outputs.at(0)));
    QVERIFY(!QFile::exists(outputs.at(1)));
    QVERIFY(QFile::exists(outputs.at(2)));
    QVERIFY(database->selectConvertHistory(Database::Convert).isEmpty());
    QCOMPARE(database->selectConvertHistory(Database::Trim).size(), 1);
    QVERIFY(m_page->findChild<FinishedWd*>()->isEmpty());
}

void TestConverterPage::finishedBadge()
{
    auto* finished = m_page->findChild<StdButton*>(QStringLiteral("btnFinished"));
    // badge() may return null when the button has no badge yet, and an existing badge may be
    // hidden. Both count as not shown.
    const auto badgeShown = [finished] { return finished->badge() && !finished->badge()->isHidden(); };
    Database::ConvertHistoryItem record;
    record.dest_path = m_dir.filePath(QStringLiteral("other.mp3"));
    record.convert_type = Database::Trim;
    // A finished trim belongs to another tool, so it must not light this page's badge. The same
    // record stored as Convert does, and opening the tab clears it.
    Database::instance()->insertConvertHistory(record);
    QVERIFY(!badgeShown());

    record.convert_type = Database::Convert;
    Database::instance()->insertConvertHistory(record);
    QVERIFY(badgeShown());
    finished->click();
    QVERIFY(!badgeShown());
}

// Either switch alone is enough for the lit icon; only with both off is the unlit one shown.
void TestConverterPage::highSpeedIcon_data()
{
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<bool>("ultrafast");
    QTest::addColumn<QString>("icon");

    QTest::newRow("both off") << false << false << ":/image/hwacc_off@2x.png";
    QTest::newRow("hardware") << true << false << ":/image/hwacc_on@2x.png";
    QTest::newRow("ultrafast") << false << true << ":/image/hwacc_on@2x.png";
    QTest::newRow("both") << true << true << ":/image/hwacc_on@2x.png";
}

void TestConverterPage::highSpeedIcon()
{
    QFETCH(bool, hardware);
    QFETCH(bool, ultrafast);
    QFETCH(QString, icon);

    Config::instance()->setHardwareAccelerationEnabled(hardware);
    Config::instance()->setUltrafastConversionEnabled(ultrafast);
    m_page->onUpdateHighSpeedButtonIcon();
    const QImage shown
        = m_page->findChild<QPushButton*>(QStringLiteral("btnHighSpeed"))->icon().pixmap(40, 40).toImage();
    // QIcon objects can't be compared for equality, so both are drawn at the same size and their
    // pixels compared.
    QCOMPARE(shown, QIcon(icon).pixmap(40, 40).toImage());
    // Config outlives the page, so the switches go back to off for the tests that follow.
    Config::instance()->setHardwareAccelerationEnabled(false);
    Config::instance()->setUltrafastConversionEnabled(false);
}

void TestConverterPage::folderBoxElidesInTheMiddle_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("short") << QStringLiteral("/tmp/hl");
    QTest::newRow("long") << m_dir.filePath(QStringLiteral("Converted by Harlune/2026/December/Last folder"));
}

// The box is narrower than most paths: it keeps the start and the folder's own name, the whole
// path in its tool tip.
void TestConverterPage::folderBoxElidesInTheMiddle()
{
    QFETCH(QString, folder);
    auto* box = m_page->findChild<QLineEdit*>(QStringLiteral("path_edit"));
    const QString before = StoragePath::instance()->storagePath();
    // Noted before the folder is made, so the guard removes only what this test created. The guard
    // also runs when a check fails and returns early.
    const bool made = !QDir(folder).exists();
    const auto removeMade = qScopeGuard([&] {
        if (made)
            QDir().rmdir(folder);
    });
    QVERIFY(QDir().mkpath(folder));
    StoragePath::instance()->setStoragePath(folder);
    const QString shown = box->text();
    const QString tip = box->toolTip();
    // The old folder is put back before the first comparison, so a failing check can't leave the
    // shared setting changed.
    StoragePath::instance()->setStoragePath(before);
    const QString stored = QDir::fromNativeSeparators(folder);
    QCOMPARE(tip, stored);
    // With a box 200 pixels wide, the shown text may take up to 196, and a path of up to 192 must
    // appear whole. A longer path goes on to the checks for a shortened one.
    QVERIFY2(box->fontMetrics().horizontalAdvance(shown) <= box->width() - 4, qPrintable(shown));
    if (box->fontMetrics().horizontalAdvance(stored) <= box->width() - 8) {
        QCOMPARE(shown, stored);
        return;
    }
    // 0x2026 is the single ellipsis character. Three characters of the real path must remain at
    // either end, which proves that the cut is in the middle.
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(shown.startsWith(stored.left(3)), qPrintable(shown));
    QVERIFY2(shown.endsWith(stored.right(3)), qPrintable(shown));
}

void TestConverterPage::outputFolder_data()
{
    QTest::addColumn<bool>("writable");

    QTest::newRow("writable") << true;
    QTest::newRow("read-only") << false;
}

void TestConverterPage::outputFolder()
{
    QFETCH(bool, writable);

    const QString before = StoragePath::instance()->storagePath();
    const QString folder = m_dir.filePath(writable ? QStringLiteral("writable") : QStringLiteral("readonly"));
    QVERIFY(QDir().mkpath(folder));
    if (!writable)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Some accounts, such as root, can write despite the permission bits. The refusal could not
    // happen then, so the case is skipped.
    if (!writable && QFileInfo(folder).isWritable())
        QSKIP("running with rights that ignore folder permissions");
    int warnings = 0;
    // These stand in for the system's folder chooser and the warning box: one answers with the
    // prepared folder, the other counts how often it was wanted.
    DialogSeam::setExistingDirectory([&folder](QWidget*, const QString&, const QString&) { return folder; });
    DialogSeam::setWarning([&warnings](QWidget*, const QString&, const QString&) { ++warnings; });

    m_page->findChild<QPushButton*>(QStringLiteral("btnChangeFolder"))->click();
    // Removed before the checks, because both lambdas refer to local variables and a failing check
    // would return with them still installed.
    DialogSeam::setExistingDirectory(nullptr);
    DialogSeam::setWarning(nullptr);
    const QString shown
        = PathEditElider::shownPath(m_page->findChild<QLineEdit*>(QStringLiteral("path_edit")));
    if (writable) {
        QCOMPARE(warnings, 0);
        QVERIFY(StoragePath::instance()->storagePath().startsWith(folder));
        QCOMPARE(shown, folder);
        StoragePath::instance()->setStoragePath(before);
    } else {
        // The refused folder costs one warning, and neither the stored path nor the box may
        // change.
        QCOMPARE(warnings, 1);
        QCOMPARE(StoragePath::instance()->storagePath(), before);
        QCOMPARE(shown, before);
    }
}

// Taking out the only row must bring back the look of an empty page, with the drop zone visible
// and Convert All disabled.
void TestConverterPage::removingLastRowShowsDropZone()
{
    addAndWait(*m_page, { m_clip }, 1);
    rowOf(*m_page, 0)->onBtnRemoveItemClicked();
    QCOMPARE(listOf(m_page.get())->count(), 0);
    QVERIFY(!m_page->findChild<QWidget*>(QStringLiteral("page_processing_add_file"))->isHidden());
    QVERIFY(!m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->isEnabled());
}

// A web address has no local file behind it, so nothing can be added. The progress dialog must
// still close by itself when there is no file to work on.
void TestConverterPage::dropOfNonLocalUrls()
{
    QMimeData data;
    data.setUrls({ QUrl(QStringLiteral("https://example.com/video.mp4")) });
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    m_page->onFileDropped(&drop);
    auto* progress = m_page->findChild<AddFileDialog*>();
    QVERIFY(progress);
    QTRY_VERIFY(!progress->isVisible());
    QCOMPARE(listOf(m_page.get())->count(), 0);
}

void TestConverterPage::handedOverFilesJoinTheRunningAdd()
{
    // The downloader hands files over one message at a time: they join the add that is going
    // on, become rows in the order they came, and the one progress dialog stays until the last.
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        const QString copy = m_dir.filePath(QStringLiteral("handed%1.%2").arg(i).arg(i % 2 ? "mp3" : "mp4"));
        // QFile::copy() does not overwrite, so a leftover of the same name has to go first. The
        // files alternate: handed0.mp4, handed1.mp3, handed2.mp4.
        QFile::remove(copy);
        QVERIFY(QFile::copy(i % 2 ? m_song : m_clip, copy));
        files << copy;
    }
    QList<int> rowsWhenHidden;
    auto* progress = m_page->findChild<AddFileDialog*>();
    QVERIFY(progress);
    // Notes how many rows exist whenever the progress dialog is hidden. Returning false lets the
    // event continue to the dialog, so watching changes nothing.
    struct HideWatch : QObject
    {
        AVConverterListWidget* list;
        QList<int>* seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide)
                *seen << list->count();
            return false;
        }
    } watch;
    watch.list = listOf(m_page.get());
    watch.seen = &rowsWhenHidden;
    progress->installEventFilter(&watch);
    // One call per file with no loop turn in between, so the later calls arrive while the first
    // add is still under way.
    for (const QString& file : qAsConst(files))
        m_page->doAddFileAsync({ file });

    QTRY_COMPARE_WITH_TIMEOUT(listOf(m_page.get())->count(), files.size(), 30000);
    QTRY_VERIFY(!progress->isVisible());
    progress->removeEventFilter(&watch);
    // Exactly one entry with the value 3: the dialog was hidden once, after the last row. Had it
    // closed between files, there would be an earlier, smaller count as well.
    QCOMPARE(rowsWhenHidden, QList<int> { int(files.size()) });
    QStringList rows;
    for (int i = 0; i < listOf(m_page.get())->count(); ++i)
        rows << static_cast<AVConverterListWidgetItem*>(listOf(m_page.get())->item(i))->filePath();
    QCOMPARE(rows, files);
}

void TestConverterPage::longListKeepsWidgetsNearTheView()
{
    // Just past KeepAllRows, the length up to which the list leaves widgets alone, so parking has
    // to take place.
    const int rows = AVConverterListWidget::KeepAllRows + 8;
    QStringList files;
    for (int i = 0; i < rows; ++i) {
        const QString copy = m_dir.filePath(QStringLiteral("long%1.%2").arg(i).arg(i % 2 ? "mp3" : "mp4"));
        QFile::remove(copy);
        QVERIFY(QFile::copy(i % 2 ? m_song : m_clip, copy));
        files << copy;
    }
    m_page->show();
    addAndWait(*m_page, files, rows);
    AVConverterListWidget* list = listOf(m_page.get());
    // Made a few per turn of the loop, the rows still come in the order the files were given.
    for (int i = 0; i < rows; ++i)
        QCOMPARE(static_cast<AVConverterListWidgetItem*>(list->item(i))->filePath(), files.at(i));
    // Forces a parking pass, delivers pending deletions and counts the entries that still have a
    // widget. Without the forced pass the count could be taken before the list had let go of any.
    const auto widgets = [list] {
        list->updateParking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int made = 0;
        for (int i = 0; i < list->count(); ++i)
            made += list->itemWidget(list->item(i)) ? 1 : 0;
        return made;
    };
    // Added last, the bottom rows are in view; the top ones are entries alone.
    QVERIFY(widgets() < rows);
    QVERIFY(!rowOf(*m_page, 0));
    QVERIFY(rowOf(*m_page, rows - 1));

    // What a row shows comes back with its widget.
    list->scrollToTop();
    AVConverterListItemWidget* first = rowOf(*m_page, 0);
    QVERIFY(first);
    AVCutInfo cut = first->item()->cutInfo();
    cut.effects.trim = true;
    cut.effects.startSeconds = 0;
    cut.effects.endSeconds = 1;
    // Changes row 0 while it has a widget. The text it then shows is kept, to be compared after
    // the widget has been taken away and given back.
    first->onAudioTrimInfoChanged(cut);
    const QString trimmed = first->findChild<QLabel*>(QStringLiteral("outputDuration"))->text();
    list->scrollToBottom();
    QVERIFY(widgets() < rows);
    QVERIFY(!rowOf(*m_page, 0));
    // Widgets of parked rows are filled in again for other rows: nothing of the former row stays.
    for (int i = 0; i < rows; ++i) {
        // Null means the row is parked. For the others, the item, name, tool tip and modified mark
        // must all belong to row i, since the widget may have served another row before.
        AVConverterListItemWidget* row = rowOf(*m_page, i);
        if (!row)
            continue;
        QCOMPARE(row->item(), list->item(i));
        QCOMPARE(row->findChild<QLabel*>(QStringLiteral("fileName"))->toolTip(), QFileInfo(files.at(i)).completeBaseName());
        // Only row 0 was trimmed and it has no widget now, so a mark found here would be left over
        // from it.
        QVERIFY(!row->findChild<QLabel*>(QStringLiteral("outputDuration"))->property("modified").toBool());
        QCOMPARE(row->findChild<QPushButton*>(QStringLiteral("btnVideoCut"))->toolTip(),
            QString::fromLatin1(i % 2 ? "Trim Audio" : "Trim Video"));
    }
    list->scrollToTop();
    first = rowOf(*m_page, 0);
    QVERIFY(first);
    auto* duration = first->findChild<QLabel*>(QStringLiteral("outputDuration"));
    // Row 0 was parked in between, so a matching text and mark show that the trim is kept with the
    // entry and not just in the widget.
    QCOMPARE(duration->text(), trimmed);
    QVERIFY(duration->property("modified").toBool());
    QCOMPARE(first->findChild<QLabel*>(QStringLiteral("lblOutputFormat"))->text(), QStringLiteral("MP3"));

    // A row whose format chooser is open keeps its widget, so the choice still reaches it alone.
    first->onBtnOutputFormatClicked();
    list->scrollToBottom();
    widgets();
    // The same pointer as before, not merely some widget: the row must not have been parked and
    // rebuilt while the chooser was open.
    QCOMPARE(rowOf(*m_page, 0), first);
    OutputFormatDialog::instance()->hide();

    // Convert All and Cancel All reach the rows without widgets too.
    list->scrollToBottom();
    QVERIFY(widgets() < rows);
    m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->click();
    // No job can start within the hour-long delay, so this also shows that queued jobs count as
    // running.
    QVERIFY(list->hasRunningItem());
    for (int i = 0; i < rows; ++i) {
        // ensureRow() gives an entry its widget when it has none, so parked rows can be inspected
        // too. It returns the row interface, hence the dynamic_cast to the widget class.
        auto* row = dynamic_cast<AVConverterListItemWidget*>(list->ensureRow(i));
        QVERIFY(row);
        QCOMPARE(row->state(), int(AbstractJob::Queued));
        QVERIFY(JobManager::instance()->findJob(row->jobId()));
    }
    // The loop above asked for every row in turn. The next parking pass must take the surplus
    // widgets away again, even though their jobs are queued.
    QVERIFY(widgets() < rows);
    list->cancelAll();
    QVERIFY(!list->hasRunningItem());
    for (int i = 0; i < rows; ++i)
        QCOMPARE(dynamic_cast<AVConverterListItemWidget*>(list->ensureRow(i))->state(), int(AbstractJob::Stopped));
}

// A change of language sets texts anew, which must not overwrite what the page and the row worked
// out themselves: the chosen format, the enabled button, the resolution and the file name.
void TestConverterPage::languageChange()
{
    addAndWait(*m_page, { m_clip }, 1);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(m_page.get(), &change);
    // The tab keeps the page's own name; the form's older one must not come back.
    QCOMPARE(buttonText(*m_page, "btnProcessing"), QStringLiteral("Converting"));
    QCOMPARE(buttonText(*m_page, "btnSelectOutputFormat"), QStringLiteral("MP3"));
    QCOMPARE(m_page->findChild<QPushButton*>(QStringLiteral("btnChangeFolder"))->toolTip(),
        QStringLiteral("Change Folder"));
    QVERIFY(m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->isEnabled());

    AVConverterListItemWidget* row = rowOf(*m_page, 0);
    // The event is sent to the row directly, so its own handling is tested apart from the page's.
    // The resolution comes from the probed clip, and the name is shown without its extension.
    QApplication::sendEvent(row, &change);
    QCOMPARE(row->findChild<QLabel*>(QStringLiteral("lblResolution"))->text(), QStringLiteral("320*180"));
    QCOMPARE(row->findChild<QLabel*>(QStringLiteral("fileName"))->text(), QStringLiteral("clip"));
}

HARLUNE_TEST_MAIN(TestConverterPage)
#include "tst_converterpage.moc"
