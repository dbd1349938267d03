/*
 * Drives a real trimmer page and checks what the user would see, without a conversion being done
 * by the real ffmpeg. The media files are made once. Before a test, a fresh page is built, the job
 * schedule is put off and a runner is installed that answers modal dialogs and notes their class
 * names, so tests can compare which windows opened and in what order. Tests add files through one
 * helper that waits for the rows to arrive. The last test swaps in its own runner and a recording
 * ffmpeg, then lets the schedule go to read the argument list.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileFailedDialog.h"
#include "converter/tools/common/FinishedWd.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/common/StdDeleteFileQuestionDialog.h"
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/format/OutputFormatDialog.h"
#include "converter/tools/format/VideoCutDialog.h"
#include "converter/tools/trimmer/AVTrimmerPage.h"
#include "converter/tools/trimmer/AudioTrimmerPage.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

// The trimmer page: rows of the trim kind with their source's format and trim kind, the trim
// window that a single added file opens at once, Convert All and Cancel All, and clearing either
// tab, and the ffmpeg arguments a saved trim leads to, recorded by a fake ffmpeg. Conversions
// themselves are the end-to-end test's.
class TestTrimmerPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rowsKeepTheirSourceFormat_data();
    void rowsKeepTheirSourceFormat();
    void singleFileOpensItsTrimmer_data();
    void singleFileOpensItsTrimmer();
    void convertAllThenCancelAll();
    void clearBothTabs();
    void formatForAllOnlyWhileShown();
    void savedTrimReachesFfmpeg();

private:
    // The second argument is the number of rows the list must hold afterwards, not the number
    // added: two files added to a list of one row are waited for with 3.
    void addAndWait(const QStringList& files, int rows);
    AVConverterListItemWidget* rowAt(int index);

    // Holds the generated media, the output folder and the recording tool, and is removed with the
    // test object.
    QTemporaryDir m_dir;
    QString m_clip;
    QString m_song;
    QString m_text;
    std::unique_ptr<AVTrimmerPage> m_page;
    // Class names of the dialogs handed to the runner, in the order they came. A window shown
    // without the runner, such as VideoCutDialog here, leaves no entry.
    QStringList m_asked;
    // Read by the runner at the moment a dialog comes up, so a test can decline a question first
    // and accept the same question later.
    bool m_acceptQuestions = false;
};

void TestTrimmerPage::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    m_clip = TestMedia::makeClip(m_dir.filePath(QStringLiteral("clip.mov")));
    m_song = TestMedia::makeSong(m_dir.filePath(QStringLiteral("song.flac")));
    m_text = m_dir.filePath(QStringLiteral("notes.txt"));
    // The local QFile flushes and closes when it leaves scope, so the text is on disk before the
    // first test adds it.
    QFile text(m_text);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not media");
    // Has to come before the tests, which expect the cut button of an audio row to reach
    // AudioTrimmerPage.
    AudioTrimmerPage::installAsRowTrimmer();
    StoragePath::instance()->setStoragePath(m_dir.filePath(QStringLiteral("output")));
}

void TestTrimmerPage::init()
{
    // The manager is shared by the whole run and savedTrimReachesFfmpeg sets the delay to 0, so it
    // is put back here for each test. With it this long, converted rows stay queued while a test
    // looks at them.
    JobManager::instance()->setScheduleDelay(3600 * 1000);
    m_asked.clear();
    m_acceptQuestions = false;
    // Stands in for the user at a modal dialog: the name is noted and an answer is given at once,
    // so no test blocks waiting for a click.
    ModalRunner::setRunner([this](QDialog* dialog) {
        m_asked << QString::fromLatin1(dialog->metaObject()->className());
        // Accepting is limited to the two question dialogs. An audio trimmer or a failed-files
        // dialog is rejected even while m_acceptQuestions is true, so opening a trimmer here saves
        // no trim.
        const bool question = qobject_cast<QuestionDialog*>(dialog) || qobject_cast<StdDeleteFileQuestionDialog*>(dialog);
        return int(question && m_acceptQuestions ? QDialog::Accepted : QDialog::Rejected);
    });
    m_page = std::make_unique<AVTrimmerPage>();
    m_page->resize(1055, 600);
    m_page->show();
    // Runs the event loop briefly, so that what showing the page has posted is handled before the
    // test begins.
    QTest::qWait(1);
}

void TestTrimmerPage::cleanup()
{
    m_page.reset();
    JobManager::instance()->stopAll();
    ModalRunner::setRunner(nullptr);
    // This dialog is a shared instance that outlives the page. Left open, it would make the
    // isVisible check of the next video row pass without that row having opened it.
    VideoCutDialog::instance()->hide();
    // Objects given to deleteLater are destroyed now, between two tests, rather than at some point
    // during the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Adding is asynchronous, so the row count is polled for up to 30 seconds. The wait for the add
// dialog to go follows, because the rows can be there while it is still showing.
void TestTrimmerPage::addAndWait(const QStringList& files, int rows)
{
    auto* list = m_page->findChild<AVConverterListWidget*>();
    m_page->doAddFileAsync(files);
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), rows, 30000);
    QTRY_VERIFY(!m_page->findChild<AddFileDialog*>()->isVisible());
}

// Looks the row up afresh at each call, so a test holds no pointer across changes to the list. The
// result is null when the item's widget is not of the row type.
AVConverterListItemWidget* TestTrimmerPage::rowAt(int index)
{
    auto* list = m_page->findChild<AVConverterListWidget*>();
    return qobject_cast<AVConverterListItemWidget*>(list->itemWidget(list->item(index)));
}

void TestTrimmerPage::rowsKeepTheirSourceFormat_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("mediaType");
    QTest::newRow("video") << true << "MOV" << "Trim Video" << 1;
    QTest::newRow("audio") << false << "FLAC" << "Trim Audio" << 0;
}

void TestTrimmerPage::rowsKeepTheirSourceFormat()
{
    QFETCH(bool, video);
    // Two files go in and one row is expected, since the text file is refused. That refusal is
    // what puts AddFileFailedDialog at the head of m_asked.
    addAndWait({ video ? m_clip : m_song, m_text }, 1);
    AVConverterListItemWidget* row = rowAt(0);
    QCOMPARE(row->item()->kind(), int(Database::Trim));
    QTEST(row->item()->outputFormat().suffix, "format");
    QTEST(row->item()->outputFormat().mediaType, "mediaType");
    QTEST(row->findChild<QPushButton*>(QStringLiteral("btnVideoCut"))->toolTip(), "tip");
    // The text file is listed as refused first; the one row added then goes straight to trimming.
    QCOMPARE(m_asked.value(0), QStringLiteral("AddFileFailedDialog"));
    // The two trimmers are seen in different ways. The video dialog is not reported to the runner,
    // so its visibility is polled; the audio trimmer goes through the runner and must be the
    // second name noted. Using value() gives an empty string for a missing entry, which fails the
    // comparison instead of asserting.
    if (video)
        QTRY_VERIFY(VideoCutDialog::instance()->isVisible());
    else
        QCOMPARE(m_asked.value(1), QStringLiteral("AudioTrimmerPage"));
    QCOMPARE(m_page->findChild<QStackedWidget*>(QStringLiteral("page_processing_stackWidget"))->currentWidget()->objectName(),
        QStringLiteral("page_processing_list"));
}

void TestTrimmerPage::singleFileOpensItsTrimmer_data()
{
    QTest::addColumn<bool>("video");
    QTest::newRow("audio opens the audio trimmer") << false;
    QTest::newRow("video opens the trim dialog") << true;
}

void TestTrimmerPage::singleFileOpensItsTrimmer()
{
    QFETCH(bool, video);
    addAndWait({ video ? m_clip : m_song }, 1);
    if (video) {
        QTRY_VERIFY(VideoCutDialog::instance()->isVisible());
        QVERIFY(!m_asked.contains(QStringLiteral("AudioTrimmerPage")));
        return;
    }
    // The whole list is compared, so an extra dialog before or after the trimmer fails the test
    // too.
    QCOMPARE(m_asked, QStringList { QStringLiteral("AudioTrimmerPage") });
    // The row keeps its one window: a second press shows the same one again.
    auto* window = rowAt(0)->findChild<AudioTrimmerPage*>();
    QVERIFY(window);
    // The second press goes through the runner again, which takes m_asked from 1 entry to 2, while
    // the number of trimmer windows under the row stays at 1.
    rowAt(0)->onBtnCutClicked();
    QCOMPARE(rowAt(0)->findChildren<AudioTrimmerPage*>().size(), 1);
    QCOMPARE(m_asked.size(), 2);

    // Two more files make 3 rows, the same song twice counting as two. The dialog count stays at
    // 2, because a trimmer opens at once for a single added file and not for several.
    addAndWait({ m_song, m_song }, 3);
    QCOMPARE(m_asked.size(), 2);
}

void TestTrimmerPage::convertAllThenCancelAll()
{
    auto* button = m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"));
    QCOMPARE(button->text(), QStringLiteral("Convert All"));
    QVERIFY(!button->isEnabled());
    addAndWait({ m_song, m_clip }, 2);
    QVERIFY(button->isEnabled());
    button->click();
    // Nothing has started yet, as the schedule is held back by init. Queued rows already count as
    // running for the button's text and for hasRunningItem.
    QCOMPARE(button->text(), QStringLiteral("Cancel All"));
    QVERIFY(m_page->hasRunningItem());

    // Declined: everything stays queued.
    button->click();
    QCOMPARE(m_asked.last(), QStringLiteral("QuestionDialog"));
    QVERIFY(m_page->hasRunningItem());
    m_acceptQuestions = true;
    button->click();
    QVERIFY(!m_page->hasRunningItem());
    QCOMPARE(button->text(), QStringLiteral("Convert All"));
}

void TestTrimmerPage::clearBothTabs()
{
    addAndWait({ m_song, m_clip }, 2);
    auto* clear = m_page->findChild<QPushButton*>(QStringLiteral("btnClearList"));
    // m_acceptQuestions is still false here, so the question is declined and both rows must
    // survive the click.
    clear->click();
    QCOMPARE(m_page->findChild<AVConverterListWidget*>()->count(), 2);
    m_acceptQuestions = true;
    clear->click();
    QCOMPARE(m_page->findChild<AVConverterListWidget*>()->count(), 0);

    // The Finished tab clears the trimmer's rows and, when asked, their files; others stay.
    const QString output = m_dir.filePath(QStringLiteral("trimmed.mp3"));
    // A copy of the song stands in for a converted file. The history records are inserted
    // directly, so this test needs no conversion.
    QVERIFY(QFile::copy(m_song, output));
    Database::ConvertHistoryItem trimmed;
    trimmed.src_path = m_song;
    trimmed.dest_path = output;
    trimmed.convert_type = Database::Trim;
    Database::instance()->insertConvertHistory(trimmed);
    // Differs from the first record in its type alone and names the same output file, so what
    // survives the clearing is decided by convert_type.
    Database::ConvertHistoryItem joined = trimmed;
    joined.convert_type = Database::Merge;
    Database::instance()->insertConvertHistory(joined);
    m_page->findChild<QPushButton*>(QStringLiteral("btnFinished"))->click();
    QVERIFY(!m_page->findChild<FinishedWd*>()->isEmpty());
    // The same button as before now acts on the Finished tab, and asks with a different dialog,
    // the one that also offers to delete files.
    clear->click();
    QCOMPARE(m_asked.last(), QStringLiteral("StdDeleteFileQuestionDialog"));
    QVERIFY(Database::instance()->selectConvertHistory(Database::Trim).isEmpty());
    QCOMPARE(Database::instance()->selectConvertHistory(Database::Merge).size(), 1);
    // The box was not ticked: the file stays.
    QVERIFY(QFile::exists(output));
}

void TestTrimmerPage::formatForAllOnlyWhileShown()
{
    addAndWait({ m_song, m_clip }, 2);
    AVOutputFormat chosen;
    chosen.suffix = QStringLiteral("WAV");
    m_page->hide();
    // The format dialog is a shared instance, so its signal can reach a page that is hidden.
    // Emitting it from the test replaces choosing a format by hand.
    emit OutputFormatDialog::instance()->outputFormatChanged(chosen);
    // Row 0 is the song, added first. It still has its source's format, which shows that the
    // hidden page ignored the choice; the same signal after show() changes it to WAV.
    QCOMPARE(rowAt(0)->item()->outputFormat().suffix, QStringLiteral("FLAC"));
    m_page->show();
    emit OutputFormatDialog::instance()->outputFormatChanged(chosen);
    QCOMPARE(rowAt(0)->item()->outputFormat().suffix, QStringLiteral("WAV"));
    QCOMPARE(m_page->findChild<QPushButton*>(QStringLiteral("btnSelectOutputFormat"))->text(), chosen.displayName());
}

void TestTrimmerPage::savedTrimReachesFfmpeg()
{
    // Quotes in the name reach ffmpeg untouched, as one argument.
    const QString song = TestMedia::makeSong(m_dir.filePath(QStringLiteral("Don't \"Stop\".flac")), 8);
    // Replaces the runner from init, so m_asked stays empty in this test. It plays the user in the
    // audio trimmer and turns down other dialogs.
    ModalRunner::setRunner([](QDialog* dialog) {
        auto* window = qobject_cast<AudioTrimmerPage*>(dialog);
        if (!window)
            return int(QDialog::Rejected);
        // Gives the window the duration message by hand, before the times are set, so the range of
        // 1 to 5 seconds is chosen within a known length of 8.
        window->onPageMessage(QStringLiteral("{\"type\":\"audioReady\",\"duration\":8}"));
        window->findChild<QTimeEdit*>(QStringLiteral("start_time_edit"))->setTime(QTime(0, 0, 1));
        window->findChild<QTimeEdit*>(QStringLiteral("end_time_edit"))->setTime(QTime(0, 0, 5));
        window->findChild<QCheckBox*>(QStringLiteral("fadein_check"))->setChecked(true);
        window->findChild<QSlider*>(QStringLiteral("fadein_slider"))->setValue(2);
        window->findChild<QCheckBox*>(QStringLiteral("fadeout_check"))->setChecked(true);
        window->findChild<QCheckBox*>(QStringLiteral("reverse_audio_check"))->setChecked(true);
        window->findChild<QSlider*>(QStringLiteral("speed_slider"))->setValue(150);
        window->findChild<QSlider*>(QStringLiteral("volume_slider"))->setValue(-35);
        window->findChild<QPushButton*>(QStringLiteral("ok_btn"))->click();
        return int(QDialog::Accepted);
    });
    addAndWait({ song }, 1);
    // The trimmer may open after the rows have arrived, so the saved trim is waited for before the
    // row is converted.
    QTRY_VERIFY(rowAt(0)->item()->cutInfo().effects.trim);

    FakeTool recording(m_dir.filePath(QStringLiteral("recording")), QStringLiteral("ffmpeg"));
    QVERIFY(recording.install());
    recording.script(1);
    // The delay set in init keeps the new job from starting, which leaves time to point it at the
    // recording tool. Only then is the delay dropped to 0 and the schedule run; in another order
    // the real ffmpeg could be started.
    rowAt(0)->onBtnConvertClicked();
    auto* job = qobject_cast<FfmpegJob*>(JobManager::instance()->findJob(rowAt(0)->jobId()));
    QVERIFY(job);
    job->setExecutable(recording.path());
    JobManager::instance()->setScheduleDelay(0);
    JobManager::instance()->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(recording.calls().size(), 1, 10000);

    const QStringList args = recording.calls().first();
    QCOMPARE(
        args.at(args.indexOf(QStringLiteral("-i")) + 1), QFileInfo(song).absoluteFilePath());
    // Reversed before the fades, so the fade-in shapes what is heard first; then speed and volume.
    QCOMPARE(args.at(args.indexOf(QStringLiteral("-af")) + 1),
        QStringLiteral("atrim=start=1:end=5,asetpts=PTS-STARTPTS,areverse,afade=t=in:ss=0:d=2,"
                       "afade=t=out:st=1:d=3,atempo=1.5,volume=0.65"));
    // The output path is the last argument. It lies in the temporary folder and keeps the source's
    // suffix.
    QVERIFY(args.last().startsWith(StoragePath::instance()->tempDir()));
    QCOMPARE(QFileInfo(args.last()).suffix(), QStringLiteral("flac"));
}

HARLUNE_TEST_MAIN(TestTrimmerPage)
#include "tst_trimmerpage.moc"
