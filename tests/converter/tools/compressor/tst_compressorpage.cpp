/*
 * Drives a real compressor page through its buttons, slider and signals, then reads back rows,
 * jobs and history. initTestCase makes a clip, a song and a text file that the tests share; init
 * builds a new page for each test, holds started jobs in the queue and replaces modal dialogs with
 * a function that returns an answer. Tests usually add files with addAndWait, reach a row through
 * rowAt, act on it, and compare its setting or job state. The job manager, storage path and
 * database are process-wide singletons, so what a test leaves in them is still there for the next
 * one unless cleanup or the test itself removes it.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/app/ui/DialogUtils.h"
#include "converter/app/ui/PathEditElider.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileFailedDialog.h"
#include "converter/tools/common/AddFileMenu.h"
#include "converter/tools/common/StdDeleteFileQuestionDialog.h"
#include "converter/tools/compressor/AVCompressorItemSettingsDialog.h"
#include "converter/tools/compressor/AVCompressorListItemWidget.h"
#include "converter/tools/compressor/AVCompressorListWidget.h"
#include "converter/tools/compressor/AVCompressorPage.h"
#include "converter/widgets/StdButton.h"
#include "platform/system/ToolLocator.h"
#include "tests/converter/tools/compressor/CompressorTestSupport.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CompressorTestSupport;

// The compressor page and its list: adding files as rows, its empty and filled looks, the page-wide
// setting through the slider and the dialog, Compress All and Cancel All, removing and clearing
// rows, the Finished tab with its red dot, and the list's own operations.
class TestCompressorPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyLook();
    void addedFilesBecomeRows();
    void refusedFilesAreListed();
    void chosenFilesAndFolders();
    void sliderReachesIdleRowsOnly();
    void settingForAll();
    void pageWideDialog_data();
    void pageWideDialog();
    void compressAllThenCancelAll();
    void removeRows();
    void emptyListOperations();
    void mediaMix_data();
    void mediaMix();
    void clearProcessingList();
    void clearFinishedList();
    void finishedBadge();

private:
    void addAndWait(const QStringList& files, int rows);
    AVCompressorListItemWidget* rowAt(int index) const;
    QString outputFile(const QString& name) const;

    // Holds the generated media as well as the output folder and the stand-alone files from
    // outputFile. QTemporaryDir deletes the whole tree when the test object goes.
    QTemporaryDir m_dir;
    QString m_clip;
    QString m_song;
    QString m_text;
    std::unique_ptr<AVCompressorPage> m_page;
    // Class names of the modal dialogs opened since init, in the order they were opened. An empty
    // list is how a test proves that nothing was asked.
    QStringList m_asked;
    // The current test's answer to a modal dialog. While it is null, dialogs are answered with
    // Rejected, so a test that sets nothing gets the "No" path.
    std::function<int(QDialog*)> m_answer;
};

void TestCompressorPage::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    recordUsageEvents(nullptr);
    m_clip = makeClip(m_dir.filePath(QStringLiteral("clip.mp4")));
    m_song = makeSong(m_dir.filePath(QStringLiteral("song.mp3")));
    m_text = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile text(m_text);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not media");
    StoragePath::instance()->setStoragePath(m_dir.filePath(QStringLiteral("output")));
}

void TestCompressorPage::init()
{
    // One hour in milliseconds. A started job therefore stays Queued for the length of a test, and
    // its state can be compared at once without racing a real compression.
    JobManager::instance()->setScheduleDelay(3600 * 1000);
    m_asked.clear();
    m_answer = nullptr;
    // The class name is noted before the answer runs, so m_asked has the dialog even if the answer
    // rejects it. The answer gets the live dialog and may set its controls first, as a user would
    // before pressing a button.
    ModalRunner::setRunner([this](QDialog* dialog) {
        m_asked << QString::fromLatin1(dialog->metaObject()->className());
        return m_answer ? m_answer(dialog) : int(QDialog::Rejected);
    });
    m_page = std::make_unique<AVCompressorPage>();
    m_page->resize(1000, 600);
}

void TestCompressorPage::cleanup()
{
    // The page goes before the jobs are stopped, so none of its rows is left to react to the
    // stopping. The runner and the file dialog seams are cleared afterwards because they hold
    // lambdas that refer to the test that set them.
    m_page.reset();
    JobManager::instance()->stopAll();
    ModalRunner::setRunner(nullptr);
    DialogSeam::setOpenFileNames(nullptr);
    DialogSeam::setExistingDirectory(nullptr);
    // These dialogs are top-level widgets, so a search through the page would not find them. One
    // left open would be picked up by a later test that looks for a visible one.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<AddFileFailedDialog*>(widget))
            widget->close();
    }
    // Runs pending deleteLater calls now. They would otherwise wait for an event loop and let
    // widgets of this test live on into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rows argument is the count the list must reach, not the number of files passed: with a
// refused file among two, the caller passes 1.
void TestCompressorPage::addAndWait(const QStringList& files, int rows)
{
    m_page->doAddFileAsync(files);
    QTRY_COMPARE_WITH_TIMEOUT(listOf(m_page.get())->count(), rows, 30000);
    // The last row can be in the list while the progress dialog is still up, so the add operation
    // counts as over only when that dialog is hidden too.
    QTRY_VERIFY(!m_page->findChild<AddFileDialog*>()->isVisible());
}

// Looks the row up at the moment of the call. After a removal the same index gives another widget,
// so a test that follows one row through removals must keep its pointer.
AVCompressorListItemWidget* TestCompressorPage::rowAt(int index) const
{
    AVCompressorListWidget* list = listOf(m_page.get());
    return qobject_cast<AVCompressorListItemWidget*>(list->itemWidget(list->item(index)));
}

// Creates a small real file in the temporary folder, so that a test can later tell whether
// clearing the history deleted it from disk.
QString TestCompressorPage::outputFile(const QString& name) const
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("output");
    return path;
}

void TestCompressorPage::emptyLook()
{
    // isVisible is false for children of a window that is not shown, so without this the first
    // check would fail and the two negated ones would pass for the wrong reason.
    m_page->show();
    QVERIFY(m_page->findChild<QWidget*>(QStringLiteral("page_processing_add_file"))->isVisible());
    QVERIFY(!m_page->findChild<QWidget*>(QStringLiteral("page_processing_list"))->isVisible());
    QVERIFY(!m_page->findChild<QWidget*>(QStringLiteral("page_finished"))->isVisible());
    auto* processing = m_page->findChild<QPushButton*>(QStringLiteral("btnProcessing"));
    QVERIFY(processing->isChecked());
    QCOMPARE(processing->text(), QStringLiteral("Compressing"));
    auto* all = m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"));
    QCOMPARE(all->text(), QStringLiteral("Compress All"));
    QVERIFY(!all->isEnabled());
    // The slider counts in whole percent while a setting holds a fraction: 70 here is the ratio
    // 0.7 that new rows get.
    QCOMPARE(m_page->findChild<QSlider*>(QStringLiteral("sliderCompressPercent"))->value(), 70);
    QCOMPARE(PathEditElider::shownPath(m_page->findChild<QLineEdit*>(QStringLiteral("path_edit"))),
        StoragePath::instance()->storagePath());
}

void TestCompressorPage::addedFilesBecomeRows()
{
    QSignalSpy shown(m_page.get(), &AVCompressorPage::sShowPageRequested);
    // Leaves the Compressing tab first. Otherwise the later check that btnProcessing is checked
    // would hold without the page having switched back.
    m_page->findChild<QPushButton*>(QStringLiteral("btnFinished"))->click();
    // The clip is passed twice on purpose of the check below: a duplicate path becomes a row of
    // its own and is not merged.
    addAndWait({ m_clip, m_song, m_clip }, 3);
    // The page asks to be shown once for each added file, three times here, not once for the whole
    // operation.
    QCOMPARE(shown.size(), 3);
    QVERIFY(m_page->findChild<QPushButton*>(QStringLiteral("btnProcessing"))->isChecked());
    QVERIFY(m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->isEnabled());
    const QStringList expected { m_clip, m_song, m_clip };
    for (int i = 0; i < 3; ++i) {
        AVCompressorListItemWidget* row = rowAt(i);
        QCOMPARE(row->item()->filePath(), expected.at(i));
        QCOMPARE(row->item()->kind(), int(Database::Compressor));
        QCOMPARE(row->compressSetting().ratio, 0.7);
        // Index 1 is the song, with media type 0 and its MP3 suffix; the clips at 0 and 2 have
        // media type 1 and MP4. Each output format starts as that of the source.
        QCOMPARE(row->item()->outputFormat().mediaType, i == 1 ? 0 : 1);
        QCOMPARE(row->item()->outputFormat().suffix, i == 1 ? QStringLiteral("MP3") : QStringLiteral("MP4"));
        QVERIFY(row->compressSetting().audioBitrate > 0);
    }
    QVERIFY(rowAt(0)->compressSetting().videoBitrate > 0);
    QVERIFY(m_asked.isEmpty());
}

void TestCompressorPage::refusedFilesAreListed()
{
    // Two files go in and one row comes out, since the text file is no media. The refusal does not
    // stop the song after it from being added.
    addAndWait({ m_text, m_song }, 1);
    AddFileFailedDialog* failed = nullptr;
    // The search is repeated until it yields a dialog, because the dialog may appear only after
    // the row does. The inner parentheses keep the assignment a single macro argument, and its
    // value is the condition.
    QTRY_VERIFY((failed = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<AddFileFailedDialog*>(widget); dialog && dialog->isVisible())
                return dialog;
        }
        // The cast is needed because the lambda has no declared return type: a bare nullptr would
        // deduce a different type from the other return and not compile.
        return static_cast<AddFileFailedDialog*>(nullptr);
    }()));
    QCOMPARE(failed->findChild<QLabel*>(QStringLiteral("lblDialogTitle"))->text(), QStringLiteral("Add file"));
}

void TestCompressorPage::chosenFilesAndFolders()
{
    QStringList captions;
    // Stands in for the system file dialog and returns the song. The captions list is captured by
    // reference, so the function must not be called after this test; cleanup removes it.
    DialogSeam::setOpenFileNames(
        [this, &captions](QWidget*, const QString& caption, const QString&, const QString&, QString*) {
            captions << caption;
            return QStringList { m_song };
        });
    m_page->findChild<QPushButton*>(QStringLiteral("btnAddFiles"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(listOf(m_page.get())->count(), 1, 30000);
    QTRY_VERIFY(!m_page->findChild<AddFileDialog*>()->isVisible());
    QCOMPARE(captions, QStringList { QStringLiteral("Select files") });
    // The folder of the chosen file is remembered for the next file dialog. The song lies directly
    // in the temporary folder, hence that path.
    QCOMPARE(StoragePath::instance()->lastAddFileDir(), m_dir.path());

    // A folder without entries is refused with a message and no add operation.
    const QString empty = m_dir.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    DialogSeam::setExistingDirectory([empty](QWidget*, const QString&, const QString&) { return empty; });
    m_page->findChild<QPushButton*>(QStringLiteral("btnAddFilesMore"))->click();
    auto* menu = m_page->findChild<AddFileMenu*>();
    QVERIFY(menu);
    // Emitting the menu's signal takes the path of the "add folder" entry without a popup menu
    // having to be operated.
    emit menu->sMenuAddFolder();
    QCOMPARE(m_asked, QStringList { QStringLiteral("MessageDialog") });
    QVERIFY(!m_page->findChild<AddFileDialog*>()->isVisible());
}

void TestCompressorPage::sliderReachesIdleRowsOnly()
{
    addAndWait({ m_clip, m_clip, m_clip }, 3);
    // Gives the middle row a job, which the long delay keeps waiting. A row with a job must keep
    // the setting that the job was started with.
    rowAt(1)->onBtnConvertClicked();
    QCOMPARE(rowAt(1)->state(), int(AbstractJob::Queued));
    // 40 percent becomes 0.4 in the page and in rows 0 and 2, while the queued row between them
    // stays at 0.7.
    m_page->findChild<QSlider*>(QStringLiteral("sliderCompressPercent"))->setValue(40);
    QCOMPARE(rowAt(0)->compressSetting().ratio, 0.4);
    QCOMPARE(rowAt(1)->compressSetting().ratio, 0.7);
    QCOMPARE(rowAt(2)->compressSetting().ratio, 0.4);
    QCOMPARE(m_page->compressSetting().ratio, 0.4);
    // A cancelled row has no job any more and takes the next setting.
    rowAt(1)->onBtnCancelConvertClicked();
    m_page->findChild<QSlider*>(QStringLiteral("sliderCompressPercent"))->setValue(55);
    QCOMPARE(rowAt(1)->compressSetting().ratio, 0.55);
}

void TestCompressorPage::settingForAll()
{
    addAndWait({ m_clip, m_song }, 2);
    CompressSetting setting;
    setting.ratio = 0.29;
    setting.quality = 28;
    setting.format = QStringLiteral("MKV");
    m_page->applyCompressSettingToAll(setting);
    // In double arithmetic 0.29 * 100 comes out just below 29, so a conversion that cut off the
    // fraction would put the slider on 28. The check needs one that rounds.
    QCOMPARE(m_page->findChild<QSlider*>(QStringLiteral("sliderCompressPercent"))->value(), 29);
    QCOMPARE(rowAt(0)->compressSetting().ratio, 0.29);
    QCOMPARE(rowAt(0)->compressSetting().quality, 28);
    QCOMPARE(rowAt(0)->item()->outputFormat().suffix, QStringLiteral("MKV"));
    // The audio row keeps its own format.
    QCOMPARE(rowAt(1)->compressSetting().ratio, 0.29);
    QCOMPARE(rowAt(1)->item()->outputFormat().suffix, QStringLiteral("MP3"));

    // A row's own dialog confirmed with "Apply all to list" does the same.
    setting.ratio = 0.81;
    // Row 1 sends the signal and row 0 is checked, so the setting has gone through the page to the
    // other rows rather than staying with its sender.
    emit rowAt(1)->sListCompressSettingChanged(setting);
    QCOMPARE(m_page->findChild<QSlider*>(QStringLiteral("sliderCompressPercent"))->value(), 81);
    QCOMPARE(rowAt(0)->compressSetting().ratio, 0.81);
}

void TestCompressorPage::pageWideDialog_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("formats");

    // The number is how many entries the format box must offer for that mix of media. Mixed has 11
    // and not 9 + 3 = 12, so it is not simply the two lists put together.
    QTest::newRow("video only") << QStringList { "clip" } << 9;
    QTest::newRow("audio only") << QStringList { "song" } << 3;
    QTest::newRow("mixed") << QStringList { "clip", "song" } << 11;
}

void TestCompressorPage::pageWideDialog()
{
    QFETCH(QStringList, files);
    QStringList paths;
    for (const QString& file : files)
        paths << (file == QLatin1String("clip") ? m_clip : m_song);
    addAndWait(paths, paths.size());

    int formats = 0;
    // Runs inside the click further down, while the dialog exists. That is why formats, a local
    // captured by reference, is filled by the time the click returns.
    m_answer = [&formats](QDialog* dialog) {
        formats = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_outputformat"))->count();
        dialog->findChild<QSlider*>(QStringLiteral("horizontalSlider"))->setValue(35);
        return int(QDialog::Accepted);
    };
    m_page->findChild<QPushButton*>(QStringLiteral("btnCompressSetting"))->click();
    QCOMPARE(m_asked, QStringList { QStringLiteral("AVCompressorItemSettingsDialog") });
    QTEST(formats, "formats");
    // The slider value 35 set in the dialog arrives as 0.35 both in the page's own setting, which
    // later rows start from, and in the row already listed.
    QCOMPARE(m_page->compressSetting().ratio, 0.35);
    QCOMPARE(rowAt(0)->compressSetting().ratio, 0.35);

    // Rejected: nothing changes.
    m_answer = [](QDialog* dialog) {
        dialog->findChild<QSlider*>(QStringLiteral("horizontalSlider"))->setValue(90);
        return int(QDialog::Rejected);
    };
    m_page->findChild<QPushButton*>(QStringLiteral("btnCompressSetting"))->click();
    QCOMPARE(m_page->compressSetting().ratio, 0.35);
}

void TestCompressorPage::compressAllThenCancelAll()
{
    addAndWait({ m_clip, m_song }, 2);
    auto* all = m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"));
    all->click();
    QCOMPARE(rowAt(0)->state(), int(AbstractJob::Queued));
    QCOMPARE(rowAt(1)->state(), int(AbstractJob::Queued));
    QCOMPARE(all->text(), QStringLiteral("Cancel All"));

    // "No" leaves everything queued.
    all->click();
    QCOMPARE(m_asked, QStringList { QStringLiteral("QuestionDialog") });
    QCOMPARE(rowAt(0)->state(), int(AbstractJob::Queued));
    QCOMPARE(all->text(), QStringLiteral("Cancel All"));

    m_answer = [](QDialog*) { return int(QDialog::Accepted); };
    all->click();
    QCOMPARE(rowAt(0)->state(), int(AbstractJob::Stopped));
    QCOMPARE(rowAt(1)->state(), int(AbstractJob::Stopped));
    QCOMPARE(all->text(), QStringLiteral("Compress All"));
    // Cancelling takes the job out of the manager, yet the row still holds its id. An id from a
    // row is therefore no proof that a job exists.
    QVERIFY(!JobManager::instance()->findJob(rowAt(0)->jobId()));
}

void TestCompressorPage::removeRows()
{
    addAndWait({ m_clip, m_song, m_clip }, 3);
    AVCompressorListWidget* list = listOf(m_page.get());
    // Kept as a pointer because the row moves from index 2 to 1 and then to 0 as the rows before
    // it go. Comparing pointers shows that it is the same widget and not a rebuilt one.
    AVCompressorListItemWidget* third = rowAt(2);
    rowAt(1)->onBtnRemoveItemClicked();
    QCOMPARE(list->count(), 2);
    QCOMPARE(rowAt(1), third);
    // After the removal the current row is the one that moved into the gap, index 1, so there is
    // still a selection for the Delete key to act on.
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(!third->findChild<QWidget*>(QStringLiteral("btnRemoveItem"))->isHidden());

    // The Delete key removes the selected row.
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->count(), 1);
    QCOMPARE(rowAt(0), third);
    third->onBtnRemoveItemClicked();
    QCOMPARE(list->count(), 0);
    // With the last row gone there is no current row, which Qt reports as -1. The page goes back
    // to its empty look with Compress All disabled.
    QCOMPARE(list->currentRow(), -1);
    m_page->show();
    QVERIFY(m_page->findChild<QWidget*>(QStringLiteral("page_processing_add_file"))->isVisible());
    QVERIFY(!m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->isEnabled());
}

void TestCompressorPage::emptyListOperations()
{
    AVCompressorListWidget list;
    CompressSetting setting;
    QCOMPARE(list.setCompressSettingToIdleItems(setting), 0);
    QVERIFY(!list.hasRunningItem());
    // With no rows, "all finished or failed" is true because nothing contradicts it, and the mix
    // counts as Mixed. Callers that need at least one row have to ask for the count themselves.
    QVERIFY(list.isAllFinishedOrFailed());
    QCOMPARE(list.mediaMix(), int(AVCompressorListWidget::Mixed));
    list.convertAll();
    list.cancelAll();
    QCOMPARE(list.count(), 0);
}

void TestCompressorPage::mediaMix_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("mix");

    QTest::newRow("video") << QStringList { "clip", "clip" } << int(AVCompressorListWidget::VideoOnly);
    QTest::newRow("audio") << QStringList { "song" } << int(AVCompressorListWidget::AudioOnly);
    QTest::newRow("both") << QStringList { "song", "clip" } << int(AVCompressorListWidget::Mixed);
}

void TestCompressorPage::mediaMix()
{
    QFETCH(QStringList, files);
    AVCompressorListWidget list;
    for (const QString& file : files) {
        const bool video = file == QLatin1String("clip");
        // The items are plain data and need no media on disk; a song has a frame size of 0 by 0.
        // release() passes ownership on, as addItem takes a raw pointer.
        list.addItem(makeItem(m_dir.filePath(QStringLiteral("mix-") + file + (video ? ".mp4" : ".mp3")), 1000, 2.0, video ? 320 : 0,
            video ? 180 : 0, 0, 128000)
                         .release());
    }
    QTEST(list.mediaMix(), "mix");
}

void TestCompressorPage::clearProcessingList()
{
    addAndWait({ m_clip, m_song }, 2);
    rowAt(0)->onBtnConvertClicked();
    // The id is read before clearing, because afterwards there is no row left to ask for it.
    const int job = rowAt(0)->jobId();
    // Unanswered, so the question is rejected and both rows stay, including the one with a waiting
    // job.
    m_page->findChild<QPushButton*>(QStringLiteral("btnClearList"))->click();
    QCOMPARE(listOf(m_page.get())->count(), 2);
    m_answer = [](QDialog*) { return int(QDialog::Accepted); };
    m_page->findChild<QPushButton*>(QStringLiteral("btnClearList"))->click();
    QCOMPARE(listOf(m_page.get())->count(), 0);
    QVERIFY(!JobManager::instance()->findJob(job));
    // An empty list asks nothing.
    m_asked.clear();
    m_page->findChild<QPushButton*>(QStringLiteral("btnClearList"))->click();
    QVERIFY(m_asked.isEmpty());
}

void TestCompressorPage::clearFinishedList()
{
    Database* database = Database::instance();
    // The history outlives single tests, so both kinds are emptied first. Otherwise older records
    // would upset the check that an empty tab asks nothing and the count at the end.
    database->deleteConvertHistoryByType(Database::Compressor);
    database->deleteConvertHistoryByType(Database::Convert);
    m_page->findChild<QPushButton*>(QStringLiteral("btnFinished"))->click();
    // The same Clear button works on the history once the Finished tab is chosen, not on the
    // processing rows.
    m_page->findChild<QPushButton*>(QStringLiteral("btnClearList"))->click();
    QVERIFY(m_asked.isEmpty());

    Database::ConvertHistoryItem record;
    record.date = QStringLiteral("2026-12-17");
    record.src_path = m_clip;
    record.convert_type = Database::Compressor;
    record.dest_path = outputFile(QStringLiteral("small.mp4"));
    database->insertConvertHistory(record);
    // The second record belongs to another tool. It and its file must survive, which shows that
    // clearing is limited to the compressor's own records even with file deletion ticked.
    record.convert_type = Database::Convert;
    record.dest_path = outputFile(QStringLiteral("converted.mp4"));
    database->insertConvertHistory(record);

    m_answer = [](QDialog* dialog) {
        static_cast<StdDeleteFileQuestionDialog*>(dialog)->setDeleteFileChecked(true);
        return int(QDialog::Accepted);
    };
    m_page->findChild<QPushButton*>(QStringLiteral("btnClearList"))->click();
    QCOMPARE(m_asked, QStringList { QStringLiteral("StdDeleteFileQuestionDialog") });
    QVERIFY(database->selectConvertHistory(Database::Compressor).isEmpty());
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("small.mp4"))));
    QCOMPARE(database->selectConvertHistory(Database::Convert).size(), 1);
    QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("converted.mp4"))));
}

void TestCompressorPage::finishedBadge()
{
    auto* finished = m_page->findChild<StdButton*>(QStringLiteral("btnFinished"));
    m_page->show();
    Database::ConvertHistoryItem record;
    record.date = QStringLiteral("2026-12-17");
    record.src_path = m_clip;
    record.dest_path = outputFile(QStringLiteral("converted again.mp4"));
    record.convert_type = Database::Convert;
    Database::instance()->insertConvertHistory(record);
    // A badge may not have been created yet, so a null pointer counts as "no dot" here. A record
    // of the converter must not light it.
    QVERIFY(!finished->badge() || !finished->badge()->isVisible());

    record.convert_type = Database::Compressor;
    record.dest_path = outputFile(QStringLiteral("small again.mp4"));
    Database::instance()->insertConvertHistory(record);
    QVERIFY(finished->badge() && finished->badge()->isVisible());
    // Opening the Finished tab counts as having seen the result, so the dot goes out at once.
    finished->click();
    QVERIFY(!finished->badge()->isVisible());
    QVERIFY(m_page->findChild<QWidget*>(QStringLiteral("page_finished"))->isVisible());
}

// The .moc include below is needed because a class with Q_OBJECT is declared in a .cpp, and its
// meta-object code has to be compiled together with it.
HARLUNE_TEST_MAIN(TestCompressorPage)
#include "tst_compressorpage.moc"
