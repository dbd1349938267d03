/*
 * Shows the finished-list tab, menus and dialogs one after another, writes a picture of each and
 * judges it by the share of pixels close to an expected colour. initTestCase() has to come first,
 * since it sets the output directory and applies the application's style sheet. record() and
 * make() supply history entries and media files, and save() shows, grabs and stores a widget and
 * hands the grab back for the colour check. The history is shared by the cases, so each tab case
 * works with its own convert type.
 */
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include "common/widgets/CompositorWatch.h"
#include "converter/app/Database.h"
#include "converter/tools/common/AboutDialog.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileFailedDialog.h"
#include "converter/tools/common/AddFileMenu.h"
#include "converter/tools/common/AddFileWd.h"
#include "converter/tools/common/AddToOtherMenu.h"
#include "converter/tools/common/AudioSettingDlg.h"
#include "converter/tools/common/FinishedListItemWidget.h"
#include "converter/tools/common/FinishedListWidget.h"
#include "converter/tools/common/FinishedMenu.h"
#include "converter/tools/common/FinishedWd.h"
#include "converter/tools/common/HardwareAccelerationDialog.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/common/StdDeleteFileQuestionDialog.h"
#include "converter/tools/common/VideoPreviewDialog.h"
#include "converter/widgets/StdSearchInput.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Expected in many of the pictures; a widget drawn without its styled parts falls below the share
// asked for.
const QColor Accent(116, 25, 227);

// The share of sampled pixels close to the colour.
double shareOf(const QImage& image, const QColor& colour)
{
    // Every second pixel in both directions is sampled, about a quarter of the picture, which is
    // enough for a share.
    int hits = 0;
    int samples = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor pixel = image.pixelColor(x, y);
            ++samples;
            // The tolerance is per channel and allows for blended edges. For Accent it accepts red
            // 93 to 139, green 2 to 48 and blue 204 to 250.
            if (qAbs(pixel.red() - colour.red()) < 24 && qAbs(pixel.green() - colour.green()) < 24
                && qAbs(pixel.blue() - colour.blue()) < 24)
                ++hits;
        }
    }
    // An empty image has no samples; 0 makes the caller's check fail instead of dividing by zero.
    return samples ? double(hits) / samples : 0;
}

} // namespace

// Renders the tool pages' common widgets and dialogs to PNG files under <build>/render/tools for
// visual review, and checks that each picture shows its main parts.
class TestRenderTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void finishedTab();
    void finishedTabEmpty();
    void finishedTabNoMatch();
    void popups();
    void addFileDialogs();
    void questions();
    void aboutAndSpeed();
    void audioSettings();
    void preview();

private:
    QImage save(QWidget* widget, const QString& name);
    int record(Database::ConvertType type, const QString& fileName);
    void make(const QString& name, const QStringList& args);

    // Stands for the current directory until initTestCase() points it at the output directory.
    QDir m_out;
    QTemporaryDir m_dir;
};

void TestRenderTools::initTestCase()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    m_out.setPath(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/../render/tools"));
    // Creating "." below m_out creates m_out itself, together with missing parents.
    QVERIFY(m_out.mkpath(QStringLiteral(".")));
    QFile sheet(QStringLiteral(":/qss/default.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    // Set on the application before any case builds a widget, so the pictures and their colour
    // checks see the styled look.
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

// The widget stays shown afterwards. The returned image is the bare grab without the margin added
// for the file, so the margin does not thin out the shares that callers compute.
QImage TestRenderTools::save(QWidget* widget, const QString& name)
{
    widget->show();
    // A window that is not exposed only brings a warning: this function returns an image, so it
    // cannot use QVERIFY, and grab() renders the widget itself.
    if (!QTest::qWaitForWindowExposed(widget))
        qWarning("%s was not exposed", qPrintable(name));
    QCoreApplication::processEvents();
    const QPixmap picture = widget->grab();
    // Leaves a margin of 20 pixels on each side: a 900x520 grab becomes a 940x560 file, which
    // makes the widget's edges visible against the grey.
    QImage image(picture.size() + QSize(40, 40), QImage::Format_ARGB32);
    image.fill(QColor(0xE9, 0xEC, 0xF2));
    QPainter painter(&image);
    painter.drawPixmap(20, 20, picture);
    // Ended before saving, so no painter is still active on the image.
    painter.end();
    const QString path = m_out.filePath(name + QStringLiteral(".png"));
    if (!image.save(path))
        qWarning("could not write %s", qPrintable(path));
    return picture.toImage();
}

// Puts one entry into the history, backed by a real file of 1.5 MiB so that the entry has
// something on disk to refer to. Source and destination are the same path, and the entry stays in
// the database after the case.
int TestRenderTools::record(Database::ConvertType type, const QString& fileName)
{
    const QString path = m_dir.filePath(fileName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(1536 * 1024, 'x'));
    Database::ConvertHistoryItem item;
    item.dest_path = path;
    item.src_path = path;
    item.convert_type = type;
    item.resolution = QStringLiteral("1920*1080");
    item.duration = 754;
    QImage thumbnail(130, 84, QImage::Format_RGB32);
    QPainter painter(&thumbnail);
    // finishedTab() looks for this colour to prove that the thumbnails are drawn, so both places
    // must change together.
    painter.fillRect(thumbnail.rect(), QColor(0x2B, 0x3A, 0x55));
    painter.setBrush(QColor(0xF4, 0xB9, 0x42));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(90, 30), 14, 14);
    painter.setBrush(QColor(0x3F, 0x8E, 0x5A));
    painter.drawPolygon(QPolygon({ QPoint(0, 84), QPoint(50, 40), QPoint(90, 84) }));
    // The painter has to let go of the image before it is turned into a pixmap.
    painter.end();
    item.thumbnail = QPixmap::fromImage(thumbnail);
    return Database::instance()->insertConvertHistory(item);
}

// The arguments are ffmpeg's without the output file, which is placed in m_dir under the given
// name.
void TestRenderTools::make(const QString& name, const QStringList& args)
{
    TestMedia::makeMedia(m_dir.filePath(name), args);
}

void TestRenderTools::finishedTab()
{
    // The entries are stored before the tab is built. The count of 3 below holds only while no
    // other case records the type Convert.
    record(Database::Convert, QStringLiteral("Beach day.mp4"));
    record(Database::Convert,
        QStringLiteral("Interview - final cut with a rather long name that is elided.mkv"));
    record(Database::Convert, QStringLiteral("Podcast 12.mp3"));
    FinishedWd tab;
    tab.setConvertType(Database::Convert);
    tab.resize(900, 520);
    const QImage image = save(&tab, QStringLiteral("finished_tab"));
    QCOMPARE(tab.listWidget()->count(), 3);
    // The thumbnails' night sky is on the picture.
    QVERIFY(shareOf(image, QColor(0x2B, 0x3A, 0x55)) > 0.01);

    auto* row = tab.listWidget()->rowWidget(0);
    QEvent enter(QEvent::Enter);
    // Sent by hand, because no real pointer moves over the row. sendEvent() delivers at once, so
    // the hover look is in place when the row is grabbed.
    QCoreApplication::sendEvent(row, &enter);
    save(row, QStringLiteral("finished_row_hover"));
}

void TestRenderTools::finishedTabEmpty()
{
    FinishedWd tab;
    tab.setEmptyPixmap(
        QPixmap(QStringLiteral(":/image/player_audio@2x.png")).scaled(444, 312, Qt::KeepAspectRatio));
    tab.setEmptyText(QStringLiteral("Compressor"));
    // No case records this type, so the tab has nothing to list and shows its empty picture and
    // text.
    tab.setConvertType(Database::Compressor);
    tab.resize(900, 520);
    const QImage image = save(&tab, QStringLiteral("finished_tab_empty"));
    QVERIFY(shareOf(image, Accent) > 0.005);
}

void TestRenderTools::finishedTabNoMatch()
{
    // One entry has to exist, so that the empty list comes from the search text and not from an
    // empty history.
    record(Database::Trim, QStringLiteral("Clip.mp4"));
    FinishedWd tab;
    tab.setConvertType(Database::Trim);
    // The angle brackets belong to the test: text laid out as rich text would swallow them as an
    // unknown tag, which the saved picture would reveal.
    tab.findChild<StdSearchInput*>()->setText(QStringLiteral("<zebra>"));
    tab.resize(900, 520);
    const QImage image = save(&tab, QStringLiteral("finished_tab_no_match"));
    QVERIFY(shareOf(image, Accent) > 0.001);
}

void TestRenderTools::popups()
{
    FinishedMenu menu(nullptr);
    QVERIFY(shareOf(save(&menu, QStringLiteral("finished_menu")), Qt::white) > 0.3);
    AddToOtherMenu other(QStringLiteral("/tmp/song.mp3"), nullptr);
    other.setMergerVisible(false);
    save(&other, QStringLiteral("add_to_other_menu_audio"));
    AddFileMenu add(nullptr);
    save(&add, QStringLiteral("add_file_menu"));
    AddFileWd zone;
    zone.setText(QStringLiteral("Converter"));
    zone.setPixmap(
        QPixmap(QStringLiteral(":/image/player_audio@2x.png")).scaled(444, 312, Qt::KeepAspectRatio));
    zone.resize(700, 460);
    QVERIFY(shareOf(save(&zone, QStringLiteral("drop_zone")), Accent) > 0.01);
}

void TestRenderTools::addFileDialogs()
{
    AddFileDialog progress(nullptr);
    progress.setFileNameAndProgress(QStringLiteral("/home/user/Videos/Holidays/2024/Beach day.mp4"), 3, 10);
    QVERIFY(shareOf(save(&progress, QStringLiteral("add_file_progress")), Qt::white) > 0.3);

    AddFileFailedDialog failed(nullptr);
    failed.setTitle(QStringLiteral("Add file"));
    failed.setFailedFiles(
        { QStringLiteral("/home/user/notes.txt") }, { QStringLiteral("/home/user/broken.mp4") });
    QVERIFY(shareOf(save(&failed, QStringLiteral("add_file_failed")), Accent) > 0.01);
    // Xvfb runs no compositor: no band that would show black; the window is its card, opaque to
    // its edges, with the rounded corners cut away.
    QVERIFY(!CompositorWatch::instance()->isCompositing());
    QCOMPARE(failed.size(), QSize(560, 312));
    const QImage raw = failed.grab().toImage();
    // The middle of the right and of the bottom edge must be fully opaque; a see-through band
    // around the card would give a lower alpha there.
    QCOMPARE(qAlpha(raw.pixel(raw.width() - 1, raw.height() / 2)), 255);
    QCOMPARE(qAlpha(raw.pixel(raw.width() / 2, raw.height() - 1)), 255);
    // The corner point is cut away, while x = 280, half of the 560 width, lies on the straight top
    // edge and must stay inside.
    QVERIFY(!failed.mask().contains(QPoint(0, 0)));
    QVERIFY(failed.mask().contains(QPoint(280, 1)));
}

void TestRenderTools::questions()
{
    MessageDialog message(QStringLiteral("File does not exist"), nullptr);
    QVERIFY(shareOf(save(&message, QStringLiteral("message")), Accent) > 0.02);
    QuestionDialog question(QStringLiteral("Do you want to stop the conversions that are running?"), nullptr);
    QVERIFY(shareOf(save(&question, QStringLiteral("question")), Accent) > 0.02);
    StdDeleteFileQuestionDialog remove(nullptr);
    // Checked before the grab, so the picture shows the ticked state.
    remove.setDeleteFileChecked(true);
    QVERIFY(shareOf(save(&remove, QStringLiteral("delete_question")), Accent) > 0.02);
}

void TestRenderTools::aboutAndSpeed()
{
    AboutDialog about(nullptr);
    about.setAppName(QStringLiteral("Harlune"));
    about.setVersion(QStringLiteral("3.4.0"));
    about.setDate(QStringLiteral("2024-05-01"));
    QVERIFY(shareOf(save(&about, QStringLiteral("about")), Accent) > 0.01);

    HardwareAccelerationDialog speed(nullptr);
    // Found by object name and set as a property, so the test does not depend on the class of the
    // check box.
    speed.findChild<QWidget*>(QStringLiteral("checkBox_hwacc"))->setProperty("checked", true);
    save(&speed, QStringLiteral("speed_switches"));
}

void TestRenderTools::audioSettings()
{
    // Made before the dialog is handed its path, so the dialog has a real audio file to look at.
    make(QStringLiteral("song.m4a"),
        { "-f", "lavfi", "-i", "sine=duration=0.3", "-c:a", "aac", "-ar", "44100" });
    AudioSettingDlg dialog(nullptr);
    AVOutputFormat format;
    // Only the suffix is filled in; the other fields keep what the type gives them.
    format.suffix = QStringLiteral("MKV");
    dialog.setOutputFormat(format, m_dir.filePath(QStringLiteral("song.m4a")));
    QVERIFY(shareOf(save(&dialog, QStringLiteral("audio_settings")), Accent) > 0.02);
}

void TestRenderTools::preview()
{
    make(QStringLiteral("clip.mp4"),
        { "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=10", "-pix_fmt", "yuv420p" });
    make(QStringLiteral("voice.mp3"), { "-f", "lavfi", "-i", "sine=duration=2" });

    VideoPreviewDialog audio(nullptr);
    // Set before setFile(), so playback starts without needing an audio device.
    audio.player()->setOption(QStringLiteral("ao"), QStringLiteral("null"));
    audio.setFile(m_dir.filePath(QStringLiteral("voice.mp3")));
    audio.setTitle(QStringLiteral("voice.mp3"));
    QVERIFY(shareOf(save(&audio, QStringLiteral("preview_audio")), Accent) > 0.02);
    audio.close();

    VideoPreviewDialog video(nullptr);
    video.player()->setOption(QStringLiteral("ao"), QStringLiteral("null"));
    video.setFile(m_dir.filePath(QStringLiteral("clip.mp4")));
    video.setTitle(QStringLiteral("clip.mp4"));
    // Shown here and not first by save(), because frames arrive only after a while; save() would
    // otherwise grab the dialog before the video is drawn. The 10 s clip leaves time for the poll
    // to catch a frame.
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));
    // The test picture's yellow bar shows once frames are drawn.
    QTRY_VERIFY_WITH_TIMEOUT(shareOf(video.grab().toImage(), QColor(255, 255, 0)) > 0.005, 15000);
    save(&video, QStringLiteral("preview_video"));
    video.close();
}

HARLUNE_TEST_MAIN(TestRenderTools)
#include "tst_render_tools.moc"
