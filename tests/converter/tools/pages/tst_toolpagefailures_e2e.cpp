#include "common/widgets/ModalRunner.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/AbstractJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileFailedDialog.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/compressor/AVCompressorPage.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/converter/AVConverterPage.h"
#include "converter/tools/converter/IAVConverterListRow.h"
#include "converter/tools/format/VideoCutDialog.h"
#include "converter/tools/gif/VideoToGifPage.h"
#include "converter/tools/image/ImageConverterPage.h"
#include "converter/tools/merger/AVMergerPage.h"
#include "converter/tools/trimmer/AVTrimmerPage.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"
#include "tests/fakes/TestMounts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <sys/mount.h>

// Every tool page that writes files, run with the real ffmpeg and ImageMagick into the failures a
// user meets: an output folder whose disk is full (a tmpfs of one page, so the copy from the
// temporary folder runs out of space), a source deleted after it was added, and a tool that is
// nowhere to be found. Each page must say what happened, where the user sees the failure: on
// the failed row and in the message its failure label opens, or in the joiner's message.
class TestToolPageFailuresE2e final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void failureIsExplained_data();
    void failureIsExplained();
    void missingReaderIsNamed_data();
    void missingReaderIsNamed();
    void workingFolderRefusalFailsTheJob_data();
    void workingFolderRefusalFailsTheJob();

private:
    struct Page
    {
        std::unique_ptr<QWidget> widget;
        std::function<void(const QStringList&)> add;
        // The files a run takes, made fresh for each case.
        QStringList sources;
    };
    Page makePage(const QString& name);
    QString freshCopy(const QString& made, const QString& name);
    void openSupportLink(QWidget* row, const QString& told, QString* shown);

    QTemporaryDir m_dir;
    QString m_fullFolder;
    bool m_fullMounted = false;
    QString m_clip;
    QString m_song;
    QString m_picture;
    QString m_output;
    QString m_tone;
    QString m_longSong;
    QString m_noMounts;
    QStringList m_shown;
    QStringList m_refusals;
    QByteArray m_path;
    int m_copies = 0;
};

void TestToolPageFailuresE2e::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Before any thread starts; without it the mounts over the working folder are made where the
    // test runs and removed by the case.
    m_noMounts = TestMounts::enterPrivateNamespace();
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("convert"), ToolLocator::convert() },
        { QStringLiteral("identify"), ToolLocator::identify() });
    m_clip = TestMedia::makeClip(m_dir.filePath(QStringLiteral("clip.mp4")));
    m_song = TestMedia::makeSong(m_dir.filePath(QStringLiteral("song.mp3")));
    m_picture = TestMedia::makeMedia(m_dir.filePath(QStringLiteral("picture.png")),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=640x480:duration=1"), QStringLiteral("-frames:v"),
            QStringLiteral("1") });
    m_tone = TestMedia::makeSong(m_dir.filePath(QStringLiteral("tone.wav")), 20);
    m_longSong = TestMedia::makeSong(m_dir.filePath(QStringLiteral("long.mp3")), 20);
    m_fullFolder = m_dir.filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(m_fullFolder));
    // One page of space: no output of these runs fits.
    m_fullMounted = ::mount("tmpfs", QFile::encodeName(m_fullFolder).constData(), "tmpfs",
                        MS_NOSUID | MS_NODEV, "size=4k,mode=0700")
        == 0;
    m_output = m_dir.filePath(QStringLiteral("output"));
    m_path = qgetenv("PATH");
    JobManager::instance()->setScheduleDelay(10);
    ModalRunner::setRunner([this](QDialog* dialog) {
        if (auto* message = qobject_cast<MessageDialog*>(dialog))
            m_shown << message->text();
        if (auto* refused = qobject_cast<AddFileFailedDialog*>(dialog))
            m_refusals << refused->tipText();
        return int(QDialog::Rejected);
    });
}

void TestToolPageFailuresE2e::cleanupTestCase()
{
    if (m_fullMounted)
        ::umount2(QFile::encodeName(m_fullFolder).constData(), MNT_DETACH);
}

void TestToolPageFailuresE2e::cleanup()
{
    qputenv("PATH", m_path);
    JobManager::instance()->stopAll();
    VideoCutDialog::instance()->hide();
    StoragePath::instance()->setStoragePath(m_output);
    m_shown.clear();
    m_refusals.clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<AddFileFailedDialog*>(window))
            window->close();
    }
}

QString TestToolPageFailuresE2e::freshCopy(const QString& made, const QString& name)
{
    const QString copy = m_dir.filePath(QStringLiteral("%1-%2").arg(++m_copies).arg(name));
    return QFile::copy(made, copy) ? copy : QString();
}

// Clicks the failed row's contact link, which says what it is told to, and takes what it shows.
void TestToolPageFailuresE2e::openSupportLink(QWidget* row, const QString& told, QString* shown)
{
    QCoreApplication::processEvents();
    auto* label = row->findChild<QLabel*>(QStringLiteral("contactSupportTeam"));
    if (!label)
        label = row->findChild<QLabel*>(QStringLiteral("label_contact_support_team"));
    QVERIFY(label);
    QTRY_VERIFY(label->isVisible());
    QVERIFY2(label->text().startsWith(told), qPrintable(label->text()));
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(m_shown.size(), 1);
    *shown = m_shown.first();
}

TestToolPageFailuresE2e::Page TestToolPageFailuresE2e::makePage(const QString& name)
{
    Page page;
    const auto adds = [&page](auto* widget) {
        page.widget.reset(widget);
        page.add = [widget](const QStringList& files) { widget->doAddFileAsync(files); };
    };
    if (name == QLatin1String("converter")) {
        adds(new AVConverterPage);
        page.sources = QStringList { freshCopy(m_clip, QStringLiteral("clip.mp4")) };
    } else if (name == QLatin1String("compressor")) {
        adds(new AVCompressorPage);
        page.sources = QStringList { freshCopy(m_clip, QStringLiteral("clip.mp4")) };
    } else if (name == QLatin1String("trimmer")) {
        adds(new AVTrimmerPage);
        page.sources = QStringList { freshCopy(m_song, QStringLiteral("song.mp3")) };
    } else if (name == QLatin1String("video to GIF")) {
        adds(new VideoToGifPage);
        page.sources = QStringList { freshCopy(m_clip, QStringLiteral("clip.mp4")) };
    } else if (name == QLatin1String("image converter")) {
        adds(new ImageConverterPage);
        page.sources = QStringList { freshCopy(m_picture, QStringLiteral("picture.png")) };
    } else if (name == QLatin1String("joiner")) {
        adds(new AVMergerPage);
        page.sources = QStringList { freshCopy(m_song, QStringLiteral("first.mp3")),
            freshCopy(m_song, QStringLiteral("second.mp3")) };
    }
    return page;
}

void TestToolPageFailuresE2e::failureIsExplained_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told");

    const QStringList pages { "converter", "compressor", "trimmer", "video to GIF", "image converter",
        "joiner" };
    for (const QString& page : pages) {
        const QString tool = page == QLatin1String("image converter") ? "ImageMagick" : "ffmpeg";
        QTest::addRow("%s, output disk full", qPrintable(page)) << page << "full"
                                                                << "The disk of the output folder is full.";
        QTest::addRow("%s, source deleted", qPrintable(page)) << page << "gone"
                                                              << "The source file no longer exists.";
        QTest::addRow("%s, %s missing", qPrintable(page), qPrintable(tool))
            << page << "no tool" << tool + " was not found.";
    }
    // ffmpeg's concat input ends well at an input it cannot open: the short join must fail, and
    // it is not kept even where the disk is full.
    QTest::newRow("joiner, source deleted, output disk full")
        << "joiner" << "gone, full" << "The source file no longer exists.";
}

void TestToolPageFailuresE2e::failureIsExplained()
{
    QFETCH(QString, page);
    QFETCH(QString, fault);
    QFETCH(QString, told);
    if (fault.contains(QLatin1String("full")))
        HARLUNE_REQUIRE_TOOL(m_fullMounted, "a small tmpfs for a full output folder (mounting needs root)");

    Page tool = makePage(page);
    QVERIFY(!tool.sources.contains(QString()));
    tool.widget->resize(1055, 600);
    tool.widget->show();
    auto* list = tool.widget->findChild<AVConverterListWidget*>();
    QVERIFY(list);
    tool.add(tool.sources);
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), tool.sources.size(), 30000);
    QTRY_VERIFY(!tool.widget->findChild<AddFileDialog*>()->isVisible());
    // The GIF maker opens its trim dialog on a single video; its preset range stands.
    VideoCutDialog::instance()->hide();

    if (fault.contains(QLatin1String("full")))
        StoragePath::instance()->setStoragePath(m_fullFolder);
    if (fault.startsWith(QLatin1String("gone")))
        QVERIFY(QFile::remove(tool.sources.last()));
    else if (fault == QLatin1String("no tool"))
        qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("nothing here"))));

    QString shown;
    auto* merger = qobject_cast<AVMergerPage*>(tool.widget.get());
    if (merger) {
        tool.widget->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!merger->isMerging(), 60000);
        QCOMPARE(m_shown.size(), 1);
        shown = m_shown.first();
    } else {
        QWidget* rowWidget = list->itemWidget(list->item(0));
        auto* row = dynamic_cast<IAVConverterListRow*>(rowWidget);
        QVERIFY(row);
        row->onBtnConvertClicked();
        QTRY_VERIFY_WITH_TIMEOUT(JobManager::instance()->findJob(row->jobId())
                && JobManager::instance()->findJob(row->jobId())->state() == AbstractJob::Failed,
            60000);
        openSupportLink(rowWidget, told, &shown);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(shown.startsWith(told), qPrintable(shown));

    if (fault == QLatin1String("full")) {
        // The finished file is named, and it is there.
        const QString marker = QStringLiteral("kept in ");
        QVERIFY2(shown.contains(marker), qPrintable(shown));
        const QString kept = shown.section(marker, 1);
        QVERIFY2(QFileInfo(kept).isFile() && QFileInfo(kept).size() > 4096, qPrintable(kept));
        QVERIFY(QDir(m_fullFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QFile::remove(kept);
    } else if (fault.startsWith(QLatin1String("gone"))) {
        QVERIFY2(shown.contains(QDir::toNativeSeparators(tool.sources.last())), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("kept in")), qPrintable(shown));
        const QString folder = StoragePath::instance()->storagePath();
        QVERIFY2(QDir(folder).entryList(QDir::Files).isEmpty(), qPrintable(folder));
        QTRY_VERIFY(QDir(StoragePath::instance()->tempDir())
                        .entryList({ QStringLiteral("*pending*"), QStringLiteral("kept_*") },
                            QDir::Files | QDir::Hidden)
                        .isEmpty());
    }
}

void TestToolPageFailuresE2e::missingReaderIsNamed_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("reader");
    for (const char* page : { "converter", "compressor", "trimmer", "video to GIF", "joiner" })
        QTest::newRow(page) << QString::fromLatin1(page) << "ffprobe";
    QTest::newRow("image converter") << "image converter"
                                     << "ImageMagick";
}

void TestToolPageFailuresE2e::missingReaderIsNamed()
{
    // Without the tool that reads them no file can be added: the list of refused files says which
    // tool is missing rather than calling good files invalid.
    QFETCH(QString, page);
    QFETCH(QString, reader);
    Page tool = makePage(page);
    tool.widget->show();
    qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("nothing here"))));
    tool.add(tool.sources);
    const auto listed = [this] {
        QStringList tips = m_refusals;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* refused = qobject_cast<AddFileFailedDialog*>(window); refused && refused->isVisible())
                tips << refused->tipText();
        }
        return tips;
    };
    QTRY_COMPARE_WITH_TIMEOUT(listed().size(), 1, 30000);
    QCOMPARE(listed().first().section(QLatin1Char('\n'), 0, 0), reader + QStringLiteral(" was not found."));
    QCOMPARE(tool.widget->findChild<AVConverterListWidget*>()->count(), 0);
}

void TestToolPageFailuresE2e::workingFolderRefusalFailsTheJob_data()
{
    QTest::addColumn<QString>("page");
    // "read-only", or the KiB the working folder's disk has free.
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("told");

    const QString full = QStringLiteral("The disk of the working folder is full.");
    const QString readOnly = QStringLiteral("The working folder is read-only.");
    // ffmpeg ends with 0 when only its output's end could not be written, and the MP3 it leaves
    // claims the whole length in its header.
    QTest::newRow("converter, 20 s tone to MP3, 64 KiB free") << "converter" << "64" << full;
    QTest::newRow("converter, 20 s tone to MP3, 128 KiB free") << "converter" << "128" << full;
    QTest::newRow("converter, nothing free") << "converter" << "0" << full;
    QTest::newRow("converter, read-only") << "converter" << "read-only" << readOnly;
    // Two 20 s songs joined need 640 KiB: the join is cut near its end.
    QTest::newRow("joiner, 600 KiB free") << "joiner" << "600" << full;
    QTest::newRow("joiner, read-only") << "joiner" << "read-only" << readOnly;
    for (const char* page : { "compressor", "trimmer", "video to GIF", "image converter" }) {
        QTest::addRow("%s, nothing free", page) << page << "0" << full;
        QTest::addRow("%s, read-only", page) << page << "read-only" << readOnly;
    }
}

void TestToolPageFailuresE2e::workingFolderRefusalFailsTheJob()
{
    // The working folder is where ffmpeg writes before the result is moved to the output folder.
    // A refusal there fails the job with its reason, leaves nothing in the output folder and no
    // history; once the folder takes writes again, the next job runs and is filed.
    QFETCH(QString, page);
    QFETCH(QString, refusal);
    QFETCH(QString, told);
    HARLUNE_REQUIRE_TOOL(m_fullMounted, "mounts over the working folder (mounting needs root)");

    Page tool = makePage(page);
    // Two files: the joiner joins them, the other pages convert the second once the folder takes
    // writes again.
    if (page == QLatin1String("joiner")) {
        tool.sources = QStringList { freshCopy(m_longSong, QStringLiteral("first.mp3")),
            freshCopy(m_longSong, QStringLiteral("second.mp3")) };
    } else if (page == QLatin1String("converter")) {
        tool.sources = QStringList { freshCopy(m_tone, QStringLiteral("tone.wav")),
            freshCopy(m_tone, QStringLiteral("next.wav")) };
    } else {
        const QString made = page == QLatin1String("trimmer") ? m_song
            : page == QLatin1String("image converter")        ? m_picture
                                                              : m_clip;
        tool.sources << freshCopy(made, QStringLiteral("next.") + QFileInfo(made).suffix());
    }
    QVERIFY(!tool.sources.contains(QString()));
    tool.widget->resize(1055, 600);
    tool.widget->show();
    auto* list = tool.widget->findChild<AVConverterListWidget*>();
    QVERIFY(list);
    tool.add(tool.sources);
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), tool.sources.size(), 30000);
    QTRY_VERIFY(!tool.widget->findChild<AddFileDialog*>()->isVisible());
    VideoCutDialog::instance()->hide();
    QDir(m_output).removeRecursively();
    QVERIFY(QDir().mkpath(m_output));
    StoragePath::instance()->setStoragePath(m_output);

    const QString temp = StoragePath::instance()->tempDir();
    QString mountFailure = refusal == QLatin1String("read-only")
        ? TestMounts::bindReadOnly(temp)
        : TestMounts::mountTmpfs(temp, qMax(4, refusal.toInt()));
    if (mountFailure.isEmpty() && refusal == QLatin1String("0") && !TestMounts::fill(temp + QStringLiteral("filler")))
        mountFailure = QStringLiteral("the small disk could not be filled");
    struct Unmount
    {
        QString folder;
        ~Unmount() { TestMounts::unmount(folder); }
    } unmount { mountFailure.isEmpty() ? temp : QString() };
    QVERIFY2(mountFailure.isEmpty(), qPrintable(mountFailure));

    QSignalSpy filed(Database::instance(), &Database::sConvertHistoryItemAdded);
    auto* merger = qobject_cast<AVMergerPage*>(tool.widget.get());
    // A completed row leaves the list, and its job the queue.
    const QPointer<QWidget> firstRow = list->itemWidget(list->item(0));
    const QPointer<QWidget> nextRow = list->itemWidget(list->item(1));
    QVERIFY(firstRow && nextRow);
    // The state the row's job ends in.
    AbstractJob::JobState outcome = AbstractJob::New;
    const auto convert = [&outcome](QWidget* rowWidget) {
        auto* row = dynamic_cast<IAVConverterListRow*>(rowWidget);
        QVERIFY(row);
        row->onBtnConvertClicked();
        const int jobId = row->jobId();
        const auto state = [jobId] {
            const AbstractJob* job = JobManager::instance()->findJob(jobId);
            return job ? job->state() : AbstractJob::Completed;
        };
        QTRY_VERIFY_WITH_TIMEOUT(state() == AbstractJob::Failed || state() == AbstractJob::Completed, 60000);
        outcome = state();
    };
    QString shown;
    if (merger) {
        tool.widget->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!merger->isMerging(), 60000);
        QCOMPARE(m_shown.size(), 1);
        shown = m_shown.first();
    } else {
        convert(firstRow);
        QCOMPARE(outcome, AbstractJob::Failed);
        openSupportLink(firstRow, told, &shown);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(shown.startsWith(told), qPrintable(shown));
    // The dialog names the folder.
    QVERIFY2(shown.contains(QDir::toNativeSeparators(QDir::cleanPath(temp))), qPrintable(shown));
    QVERIFY2(QDir(m_output).entryList(QDir::Files | QDir::Hidden).isEmpty(),
        qPrintable(QDir(m_output).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' '))));
    QCOMPARE(filed.count(), 0);

    TestMounts::unmount(temp);
    unmount.folder.clear();
    m_shown.clear();
    if (merger) {
        tool.widget->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!merger->isMerging(), 60000);
        QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(QLatin1Char('\n'))));
    } else {
        QVERIFY(nextRow);
        convert(nextRow);
        QCOMPARE(outcome, AbstractJob::Completed);
    }
    QTRY_COMPARE(filed.count(), 1);
    QCOMPARE(QDir(m_output).entryList(QDir::Files).size(), 1);
    for (const QString& name : QDir(m_output).entryList(QDir::Files))
        QFile::remove(QDir(m_output).filePath(name));
}

HARLUNE_TEST_MAIN(TestToolPageFailuresE2e)
#include "tst_toolpagefailures_e2e.moc"
