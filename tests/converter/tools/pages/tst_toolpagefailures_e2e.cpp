#include "common/widgets/ModalRunner.h"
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

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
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

    QTemporaryDir m_dir;
    QString m_fullFolder;
    bool m_fullMounted = false;
    QString m_clip;
    QString m_song;
    QString m_picture;
    QString m_output;
    QStringList m_shown;
    QStringList m_refusals;
    QByteArray m_path;
    int m_copies = 0;
};

void TestToolPageFailuresE2e::initTestCase()
{
    QVERIFY(m_dir.isValid());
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
        QCoreApplication::processEvents();
        QLabel* label = rowWidget->findChild<QLabel*>(QStringLiteral("contactSupportTeam"));
        if (!label)
            label = rowWidget->findChild<QLabel*>(QStringLiteral("label_contact_support_team"));
        QVERIFY(label);
        QTRY_VERIFY(label->isVisible());
        QVERIFY2(label->text().startsWith(told), qPrintable(label->text()));
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(m_shown.size(), 1);
        shown = m_shown.first();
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

HARLUNE_TEST_MAIN(TestToolPageFailuresE2e)
#include "tst_toolpagefailures_e2e.moc"
