/*
 * Drives the page through its own buttons, signals and add function, and reads the result from its
 * widgets, from the calls the fake ffmpeg recorded and from the dialogs that were opened. Source
 * songs are generated once with the real ffmpeg, and only then is the fake put first in PATH. Each
 * test gets a fresh page and a dialog runner that answers at once, so no dialog blocks. Since the
 * fake produces no audio, tests that need a successful join put a file at the output path
 * themselves while the fake is still running.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileFailedDialog.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/format/OutputFormatDialog.h"
#include "converter/tools/merger/AVMergerListItemWidget.h"
#include "converter/tools/merger/AVMergerPage.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The joiner page with a recording ffmpeg in place of the real one: the start button by row
// count, the argument lists and concat list it builds, the order of rows, and what a join that
// runs, fails or is cancelled does to the rows. Real joins are the end-to-end test's.
class TestMergerPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startButtonFollowsRows();
    void argumentLists_data();
    void argumentLists();
    void joinedFileName_data();
    void joinedFileName();
    void lineBreakInANameIsRefused();
    void movesExchangeFiles();
    void duringAJoin();
    void rowsAddedDuringAJoinWait();
    void failedJoinTellsAndKeepsRows();
    void videoIsRefused_data();
    void videoIsRefused();

private:
    // The second argument is the total number of rows expected afterwards, not the number of files
    // being added.
    void addAndWait(const QStringList& files, int rows);
    AVMergerListItemWidget* rowAt(int index);
    QString fileOfRow(int index);
    void start();
    QList<QStringList> waitForCalls(int count);

    QTemporaryDir m_dir;
    QString m_tools;
    std::unique_ptr<FakeTool> m_ffmpeg;
    // Maps the short names used in the tests to the full paths of the generated files.
    QMap<QString, QString> m_media;
    std::unique_ptr<AVMergerPage> m_page;
    // Class names of the dialogs opened since the test began, in order; m_messages holds the texts
    // of the message dialogs among them.
    QStringList m_asked;
    QStringList m_messages;
};

void TestMergerPage::initTestCase()
{
    // Both real tools must be found before PATH is changed below: ffmpeg makes the sources and
    // ffprobe examines them when they are added.
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    const auto song = [this](const QString& name, const QString& source, const QStringList& options) {
        m_media.insert(name,
            TestMedia::makeMedia(m_dir.filePath(name),
                QStringList { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source }
                    + options));
    };
    const QString tone = QStringLiteral("sine=frequency=440:sample_rate=44100:duration=2");
    const QStringList cbr { QStringLiteral("-b:a"), QStringLiteral("128k") };
    song(QStringLiteral("a.mp3"), tone, cbr);
    song(QStringLiteral("b.mp3"), tone, cbr);
    song(QStringLiteral("Don't Stop.mp3"), tone, cbr);
    // Half the sample rate of the others and otherwise the same, so pairing it with a.mp3 gives
    // two MP3s that differ in rate alone.
    song(QStringLiteral("low.mp3"), QStringLiteral("sine=frequency=440:sample_rate=22050:duration=2"), cbr);
    song(QStringLiteral("c.wav"), tone, {});
    // What ffmpeg writes when it joins two of the songs.
    song(QStringLiteral("joined.mp3"), QStringLiteral("sine=frequency=440:sample_rate=44100:duration=4"), cbr);
    m_media.insert(QStringLiteral("clip.mp4"), TestMedia::makeClip(m_dir.filePath(QStringLiteral("clip.mp4"))));

    // From here on the page's jobs run the recording fake; probes still use the real ffprobe.
    m_tools = m_dir.filePath(QStringLiteral("tools"));
    m_ffmpeg = std::make_unique<FakeTool>(m_tools, QStringLiteral("ffmpeg"));
    QVERIFY(m_ffmpeg->install());
    // The folder goes in front of the old PATH, so the fake wins for ffmpeg while ffprobe is still
    // found further along.
    qputenv("PATH", m_tools.toLocal8Bit() + ':' + qgetenv("PATH"));
    // Proves that the locator follows the changed PATH; if it kept its earlier answer, the tests
    // below would run the real ffmpeg.
    QVERIFY(ToolLocator::ffmpeg().startsWith(m_tools));
    StoragePath::instance()->setStoragePath(m_dir.filePath(QStringLiteral("output")));
}

void TestMergerPage::init()
{
    // The fake's record of calls outlives a test, so it is removed here; otherwise waitForCalls
    // would be satisfied by calls of the test before.
    QFile::remove(m_tools + QStringLiteral("/ffmpeg.calls.jsonl"));
    // By default the fake succeeds without output and stays running long enough for a test to look
    // at the page during the join. Tests that need another length or exit code script it again.
    m_ffmpeg->script(0, QString(), QString(), 3000);
    m_asked.clear();
    m_messages.clear();
    // Stands in for showing dialogs modally: each one is recorded and answered at once. Questions
    // are answered yes, which is what lets duringAJoin cancel; everything else is rejected.
    ModalRunner::setRunner([this](QDialog* dialog) {
        m_asked << QString::fromLatin1(dialog->metaObject()->className());
        if (auto* message = qobject_cast<MessageDialog*>(dialog))
            m_messages << message->text();
        return int(qobject_cast<QuestionDialog*>(dialog) ? QDialog::Accepted : QDialog::Rejected);
    });
    m_page = std::make_unique<AVMergerPage>();
    m_page->resize(1055, 600);
    m_page->show();
    QTest::qWait(1);
}

void TestMergerPage::cleanup()
{
    // The page goes first, while the job manager and the dialog runner are still in place. Jobs
    // are stopped next, and objects waiting for deferred deletion are flushed last, so that
    // nothing reaches into the next test.
    m_page.reset();
    JobManager::instance()->stopAll();
    ModalRunner::setRunner(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMergerPage::addAndWait(const QStringList& files, int rows)
{
    QStringList paths;
    for (const QString& file : files)
        paths << m_media.value(file, file);
    AVConverterListWidget* list = m_page->findChild<AVConverterListWidget*>();
    m_page->doAddFileAsync(paths);
    // Files are examined asynchronously, so the count is polled, for up to 30 seconds on a slow
    // machine.
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), rows, 30000);
    QTRY_VERIFY(!m_page->findChild<AddFileDialog*>()->isVisible());
}

AVMergerListItemWidget* TestMergerPage::rowAt(int index)
{
    AVConverterListWidget* list = m_page->findChild<AVConverterListWidget*>();
    // Null when the row's widget is of another type. Since moves leave widgets in place, the index
    // names a position in the list and not a particular file.
    return qobject_cast<AVMergerListItemWidget*>(list->itemWidget(list->item(index)));
}

QString TestMergerPage::fileOfRow(int index)
{
    return rowAt(index)->findChild<QLabel*>(QStringLiteral("fileName"))->text();
}

void TestMergerPage::start()
{
    // The same button starts and cancels, so calling this during a join asks to cancel it.
    m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->click();
}

QList<QStringList> TestMergerPage::waitForCalls(int count)
{
    // Waits for at least this many calls and returns all of them, even after a timeout. Callers
    // compare the exact size themselves, which also catches a call too many.
    if (!QTest::qWaitFor([this, count] { return m_ffmpeg->calls().size() >= count; }, 10000))
        qWarning("ffmpeg was not run %d times", count);
    return m_ffmpeg->calls();
}

void TestMergerPage::startButtonFollowsRows()
{
    auto* button = m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"));
    auto* stack = m_page->findChild<QStackedWidget*>(QStringLiteral("page_processing_stackWidget"));
    // The label is another one while the list is empty; with two rows it reads "Start All".
    QCOMPARE(button->text(), QStringLiteral("Merge All"));
    QVERIFY(!button->isEnabled());
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_processing_add_file"));

    addAndWait({ QStringLiteral("a.mp3") }, 1);
    // One row is not enough to join, although the page already shows the list.
    QVERIFY(!button->isEnabled());
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_processing_list"));
    // Visibility is asked relative to the row, so the answer does not depend on whether the window
    // itself is on screen. A single row has nowhere to move.
    QVERIFY(!rowAt(0)->findChild<QPushButton*>(QStringLiteral("btnMoveUp"))->isVisibleTo(rowAt(0)));
    QVERIFY(!rowAt(0)->findChild<QPushButton*>(QStringLiteral("btnMoveDown"))->isVisibleTo(rowAt(0)));

    addAndWait({ QStringLiteral("b.mp3") }, 2);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Start All"));

    // The later row is removed first, so the remaining one is still at index 0 for the next
    // removal.
    rowAt(1)->onBtnRemoveItemClicked();
    QVERIFY(!button->isEnabled());
    rowAt(0)->onBtnRemoveItemClicked();
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_processing_add_file"));
}

void TestMergerPage::argumentLists_data()
{
    // The expected column names the route: "list copy" is the concat list with the streams copied,
    // "list encode" the same list with encoding, and "graph" one input per file joined by a filter
    // graph. Which route is taken depends on whether the inputs match and, for the list, on the
    // output format.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("same MP3s into MP3: list, copied")
        << QStringList { "a.mp3", "b.mp3" } << "MP3" << "list copy";
    QTest::newRow("same MP3s into FLAC: list, encoded")
        << QStringList { "a.mp3", "b.mp3" } << "FLAC" << "list encode";
    QTest::newRow("quote in a name") << QStringList { "Don't Stop.mp3", "a.mp3" } << "MP3" << "list copy";
    // 44100 Hz against 22050 Hz: both are MP3, but their streams cannot simply be put end to end.
    QTest::newRow("different sample rates: filter graph")
        << QStringList { "a.mp3", "low.mp3" } << "MP3" << "graph";
    QTest::newRow("MP3 and WAV: filter graph") << QStringList { "c.wav", "a.mp3" } << "M4R" << "graph";
}

void TestMergerPage::argumentLists()
{
    QFETCH(QStringList, files);
    QFETCH(QString, format);
    QFETCH(QString, expected);

    AVOutputFormat chosen;
    chosen.suffix = format;
    // The dialog is a shared instance, so it is made to exist and the event loop is given a turn
    // before its signal is emitted in place of a user's choice. The check that follows shows that
    // the page took the format over.
    OutputFormatDialog::instance();
    QTest::qWait(1);
    emit OutputFormatDialog::instance()->outputFormatChanged(chosen);
    QCOMPARE(m_page->outputFormat().suffix, format);

    addAndWait(files, files.size());
    start();
    QVERIFY(m_page->isMerging());
    // The fake is still running when its call is read, so the temporary list file can be opened
    // further down before the join is over.
    const QList<QStringList> calls = waitForCalls(1);
    QCOMPARE(calls.size(), 1);
    const QStringList args = calls.first();
    const QString output = args.last();
    // Written in the private temporary folder, then moved into place.
    QVERIFY2(output.startsWith(StoragePath::instance()->tempDir()), qPrintable(output));
    // The temporary file has the suffix in lower case, and a ringtone is written as .m4a, a suffix
    // ffmpeg can choose a container from. The final name is formed separately, see joinedFileName.
    QVERIFY(output.endsWith(format == QLatin1String("M4R") ? QStringLiteral(".m4a") : QLatin1Char('.') + format.toLower()));

    if (expected == QLatin1String("graph")) {
        QVERIFY(!args.contains(QStringLiteral("concat")));
        const int graph = args.indexOf(QStringLiteral("-filter_complex"));
        QVERIFY(graph > 0);
        // Both inputs are brought to 48000 Hz stereo before they meet, because the concat filter
        // needs equal streams. With two files that gives the labels a0 and a1 and n=2; v=0 and a=1
        // ask for sound only.
        QCOMPARE(args.at(graph + 1),
            QStringLiteral("[0:a]aformat=sample_rates=48000:channel_layouts=stereo[a0];"
                           "[1:a]aformat=sample_rates=48000:channel_layouts=stereo[a1];[a0][a1]concat=n=2:v=0:a=1[aout]"));
        // Here the first input is the first media file itself, not a list.
        QCOMPARE(args.at(args.indexOf(QStringLiteral("-i")) + 1),
            QFileInfo(m_media.value(files.first())).absoluteFilePath());
        return;
    }
    const int list = args.indexOf(QStringLiteral("-i"));
    // The arguments before the input must match exactly. The concat demuxer rejects absolute paths
    // unless "-safe 0" is given.
    QCOMPARE(args.mid(0, list), (QStringList { "-hide_banner", "-y", "-f", "concat", "-safe", "0" }));
    // Copying is expected only when matching MP3s go into MP3; the same files into FLAC have to be
    // encoded.
    QCOMPARE(args.contains(QStringLiteral("copy")), expected == QLatin1String("list copy"));
    const QString listPath = args.at(list + 1);
    QVERIFY2(listPath.startsWith(StoragePath::instance()->tempDir()), qPrintable(listPath));
    // The list contains the user's file paths, so neither the group nor others may read it.
    QCOMPARE(QFile(listPath).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    QFile listFile(listPath);
    QVERIFY(listFile.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(listFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList wanted;
    for (const QString& file : files) {
        QString path = QFileInfo(m_media.value(file)).absoluteFilePath();
        // Inside single quotes the list format has no escape, so the quote is closed, an escaped
        // one added and a new one opened: Don't becomes 'Don'\''t'.
        path.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
        wanted << QStringLiteral("file '") + path + QLatin1Char('\'');
    }
    // Comparing whole lists checks the order of the files as well as the quoting.
    QCOMPARE(lines, wanted);
}

void TestMergerPage::joinedFileName_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("name");
    // The suffix keeps the case of the format's text, so MP3 gives a.MP3 and flac gives a.flac.
    // The ringtone is the exception: M4R gives a.m4r.
    QTest::newRow("upper case kept") << "MP3" << "a.MP3";
    QTest::newRow("lower case kept") << "flac" << "a.flac";
    QTest::newRow("ringtone") << "M4R" << "a.m4r";
}

void TestMergerPage::joinedFileName()
{
    QFETCH(QString, format);
    QFETCH(QString, name);
    AVOutputFormat chosen;
    chosen.suffix = format;
    OutputFormatDialog::instance();
    QTest::qWait(1);
    emit OutputFormatDialog::instance()->outputFormatChanged(chosen);

    // The fake writes nothing: the joined file is put where ffmpeg would write it while it runs,
    // the inputs' MP3 frames one after the other, as long as the join should be.
    m_ffmpeg->script(0, QString(), QString(), 1500);
    addAndWait({ QStringLiteral("a.mp3"), QStringLiteral("b.mp3") }, 2);
    start();
    const QList<QStringList> calls = waitForCalls(1);
    QCOMPARE(calls.size(), 1);
    QFile joined(calls.first().last());
    QVERIFY(joined.open(QIODevice::WriteOnly));
    for (const char* part : { "a.mp3", "b.mp3" }) {
        QFile input(m_media.value(QString::fromLatin1(part)));
        QVERIFY(input.open(QIODevice::ReadOnly));
        joined.write(input.readAll());
    }
    joined.close();
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->isMerging(), 10000);
    QVERIFY(m_messages.isEmpty());
    const QDir output(StoragePath::instance()->storagePath());
    // The folder must hold exactly this file. It is removed afterwards because the folder is
    // shared by all the tests, and failedJoinTellsAndKeepsRows expects it to be empty.
    QCOMPARE(output.entryList(QDir::Files), QStringList { name });
    QVERIFY(QFile::remove(output.filePath(name)));
}

void TestMergerPage::lineBreakInANameIsRefused()
{
    const QString broken = m_dir.filePath(QStringLiteral("two\nlines.mp3"));
    QVERIFY(QFile::copy(m_media.value(QStringLiteral("a.mp3")), broken));
    // The file is accepted as a row; the refusal comes only when the join is started.
    addAndWait({ broken, QStringLiteral("b.mp3") }, 2);
    start();
    QVERIFY(!m_page->isMerging());
    QCOMPARE(m_messages.size(), 1);
    // The message shows the name with a space in place of the line break.
    QVERIFY(m_messages.first().contains(QLatin1String("two lines.mp3")));
    // A process started by mistake would need a moment to record its call, so the absence of calls
    // is checked after a short wait.
    QTest::qWait(200);
    QVERIFY(m_ffmpeg->calls().isEmpty());
}

void TestMergerPage::movesExchangeFiles()
{
    addAndWait({ QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.wav") }, 3);
    const auto visible = [this](int row, const char* name) {
        return rowAt(row)->findChild<QPushButton*>(QLatin1String(name))->isVisibleTo(rowAt(row));
    };
    QVERIFY(!visible(0, "btnMoveUp") && visible(0, "btnMoveDown"));
    QVERIFY(visible(1, "btnMoveUp") && visible(1, "btnMoveDown"));
    QVERIFY(visible(2, "btnMoveUp") && !visible(2, "btnMoveDown"));

    AVMergerListItemWidget* first = rowAt(0);
    // The first row cannot move up, so this request must change nothing.
    emit first->sMoveUpItem(first);
    QCOMPARE(fileOfRow(0), QStringLiteral("a"));
    emit first->sMoveDownItem(first);
    // The widgets stay; their files change places, and so does the joining order.
    QCOMPARE(rowAt(0), first);
    QCOMPARE(fileOfRow(0), QStringLiteral("b"));
    QCOMPARE(fileOfRow(1), QStringLiteral("a"));
    // The order so far is b, a, c. Moving the last row up gives b, c, a, and the request to move
    // the last row down then has no effect.
    emit rowAt(2)->sMoveUpItem(rowAt(2));
    QCOMPARE(fileOfRow(1), QStringLiteral("c"));
    emit rowAt(2)->sMoveDownItem(rowAt(2));
    QCOMPARE(fileOfRow(2), QStringLiteral("a"));

    start();
    const QStringList args = waitForCalls(1).first();
    // With a WAV among the rows the join uses the filter graph, so the first input is the first
    // row's file, now b.mp3.
    QCOMPARE(args.at(args.indexOf(QStringLiteral("-i")) + 1),
        QFileInfo(m_media.value(QStringLiteral("b.mp3"))).absoluteFilePath());
}

void TestMergerPage::duringAJoin()
{
    addAndWait({ QStringLiteral("a.mp3"), QStringLiteral("b.mp3") }, 2);
    start();
    QVERIFY(m_page->isMerging());
    auto* button = m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"));
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    QVERIFY(!m_page->findChild<QPushButton*>(QStringLiteral("btnAddFiles"))->isEnabled());
    QVERIFY(!m_page->findChild<QPushButton*>(QStringLiteral("btnSelectOutputFormat"))->isEnabled());
    // The rows change over a little after the page does, so this is polled.
    QTRY_VERIFY(!rowAt(0)->findChild<QWidget*>(QStringLiteral("areaConvert"))->isVisibleTo(rowAt(0)));

    // Removing is refused while the join runs, by button and by the Delete key.
    rowAt(0)->onBtnRemoveItemClicked();
    AVConverterListWidget* list = m_page->findChild<AVConverterListWidget*>();
    // The Delete key acts on the current row, so one must be selected for the refusal to mean
    // anything.
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->count(), 2);

    // A row added meanwhile is not part of this join.
    addAndWait({ QStringLiteral("c.wav") }, 3);
    QVERIFY(rowAt(2)->findChild<QWidget*>(QStringLiteral("areaConvert"))->isVisibleTo(rowAt(2)));

    // Cancelling (the question answered yes) stops the join without a message; the rows stay.
    start();
    QVERIFY(!m_page->isMerging());
    QCOMPARE(m_asked, QStringList { QStringLiteral("QuestionDialog") });
    QCOMPARE(list->count(), 3);
    QVERIFY(rowAt(0)->findChild<QWidget*>(QStringLiteral("areaConvert"))->isVisibleTo(rowAt(0)));
    QCOMPARE(button->text(), QStringLiteral("Start All"));
    // Gives the end of the stopped process time to arrive; it must not be reported as a failed
    // join.
    QTest::qWait(300);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(!JobManager::instance()->findJob(m_page->mergeJobId()));
}

void TestMergerPage::rowsAddedDuringAJoinWait()
{
    // Long enough a join for a file to be added while it runs, also on a busy machine.
    m_ffmpeg->script(0, QString(), QString(), 8000);
    addAndWait({ QStringLiteral("a.mp3"), QStringLiteral("b.mp3") }, 2);
    start();
    const QList<QStringList> calls = waitForCalls(1);
    QCOMPARE(calls.size(), 1);
    // The fake writes nothing; the joined file is put where ffmpeg would write it.
    QVERIFY(QFile::copy(m_media.value(QStringLiteral("joined.mp3")), calls.first().last()));
    addAndWait({ QStringLiteral("c.wav") }, 3);

    QTRY_VERIFY_WITH_TIMEOUT(!m_page->isMerging(), 10000);
    QVERIFY(m_messages.isEmpty());
    AVConverterListWidget* list = m_page->findChild<AVConverterListWidget*>();
    // The two joined rows are gone, and the one added meanwhile is left and ready for the next
    // join.
    QCOMPARE(list->count(), 1);
    QCOMPARE(fileOfRow(0), QStringLiteral("c"));
    QVERIFY(rowAt(0)->findChild<QWidget*>(QStringLiteral("areaConvert"))->isVisibleTo(rowAt(0)));
    // Named after the first input, with the format's text as it stands.
    const QString joinedName = QStringLiteral("a.") + m_page->outputFormat().suffix;
    QVERIFY(QFile::exists(QDir(StoragePath::instance()->storagePath()).filePath(joinedName)));
    QVERIFY(QFile::remove(QDir(StoragePath::instance()->storagePath()).filePath(joinedName)));
}

void TestMergerPage::failedJoinTellsAndKeepsRows()
{
    const struct
    {
        int exitCode;
    } cases[] = { { 1 }, { 0 } };
    // Exit 1, and exit 0 without writing anything: both are failures, never a joined file.
    for (const auto& c : cases) {
        m_messages.clear();
        m_ffmpeg->script(c.exitCode);
        // True only on the first pass. The second starts again with the rows that the first
        // failure left, which shows that a failed join can be repeated.
        if (m_page->findChild<AVConverterListWidget*>()->count() == 0)
            addAndWait({ QStringLiteral("a.mp3"), QStringLiteral("b.mp3") }, 2);
        start();
        QTRY_VERIFY_WITH_TIMEOUT(!m_page->isMerging(), 10000);
        QCOMPARE(m_messages.size(), 1);
        // Only the beginning is compared, because the text goes on with an address.
        QVERIFY(m_messages.first().startsWith(QStringLiteral("Failed to merge. Please contact us via email ")));
        QCOMPARE(m_page->findChild<AVConverterListWidget*>()->count(), 2);
        QVERIFY(!rowAt(0)->findChild<QLabel*>(QStringLiteral("progressText"))->isVisibleTo(rowAt(0)));
    }
    QVERIFY(QDir(StoragePath::instance()->storagePath()).entryList(QDir::Files).isEmpty());
}

void TestMergerPage::videoIsRefused_data()
{
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("added on the page") << true << QStringList { "refused" };
    // Handed over from elsewhere: the joiner comes forward before it lists the refused file, so
    // the list does not stand over another page.
    QTest::newRow("handed over") << false << QStringList { "page shown", "refused" };
}

void TestMergerPage::videoIsRefused()
{
    QFETCH(bool, pageShown);
    QStringList events;
    // Replaces the runner from init for this test, so that refusals and page requests land in one
    // list and their order can be compared.
    ModalRunner::setRunner([&events](QDialog* dialog) {
        if (qobject_cast<AddFileFailedDialog*>(dialog))
            events << QStringLiteral("refused");
        return int(QDialog::Rejected);
    });
    // As the main window does: the request makes the page the one shown.
    connect(m_page.get(), &AVMergerPage::sShowPageRequested, this, [this, &events] {
        events << QStringLiteral("page shown");
        m_page->show();
    });
    if (!pageShown)
        m_page->hide();
    m_page->doAddFileAsync({ m_media.value(QStringLiteral("clip.mp4")) });
    // Only the refusal is waited for. A page request that came after it, or not at all, shows up
    // in the comparison of the lists.
    QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("refused")), 30000);
    QTEST(events, "events");
    QCOMPARE(m_page->findChild<AVConverterListWidget*>()->count(), 0);
}

HARLUNE_TEST_MAIN(TestMergerPage)
#include "tst_mergerpage.moc"
