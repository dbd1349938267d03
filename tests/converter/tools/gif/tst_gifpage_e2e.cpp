/*
 * Runs the GIF conversion from adding a video to the finished file, once per size and time range.
 * A row's choices go into the trim dialog, saving hands them to the list row, and converting that
 * row must yield a file and a history record that agree with them. The dialog, job manager,
 * storage path and database are single instances shared by all runs, so cleanup resets the jobs,
 * the dialog and the output folder in between, while the history keeps growing.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/format/VideoCutDialog.h"
#include "converter/tools/gif/VideoToGifListItemWidget.h"
#include "converter/tools/gif/VideoToGifPage.h"
#include "converter/widgets/StdButton.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Whole GIFs through the real page, trim dialog and ffmpeg: one video added opens its trim dialog,
// which is given a range and a GIF size and saved; the row converts, and the GIF is checked with
// ffprobe and in the conversion history.
class TestGifPageE2e final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void makesGifs_data();
    void makesGifs();

private:
    QTemporaryDir m_dir;
    QString m_clip;
    QString m_output;
};

void TestGifPageE2e::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    // Four seconds at 640x360: the length caps the end times in the table, and the width is just
    // enough for the 640*360 size to be offered.
    m_clip = TestMedia::makeClip(m_dir.filePath(QStringLiteral("clip.mp4")), 4, QStringLiteral("640x360"));
    m_output = m_dir.filePath(QStringLiteral("output"));
    StoragePath::instance()->setStoragePath(m_output);
    JobManager::instance()->setScheduleDelay(10);
}

// Runs after each data row, also after a failed one. Jobs are stopped before the folder is
// emptied, as a running conversion could still write to it. Every row converts the same clip and
// expects the name clip.gif, so none may be left from the row before; the clip itself lies outside
// this folder.
void TestGifPageE2e::cleanup()
{
    JobManager::instance()->stopAll();
    VideoCutDialog::instance()->hide();
    QDir output(m_output);
    for (const QString& name : output.entryList(QDir::Files))
        output.remove(name);
}

void TestGifPageE2e::makesGifs_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // The expected length is the end minus the start, with the end limited to the clip's four
    // seconds.
    QTest::addColumn<double>("seconds");

    QTest::newRow("240 wide, whole clip") << "240*135" << "00:00:00.000" << "00:00:04.000" << 4.0;
    QTest::newRow("360 wide, trimmed") << "360*202" << "00:00:01.000" << "00:00:03.000" << 2.0;
    QTest::newRow("480 wide, trimmed") << "480*270" << "00:00:00.500" << "00:00:02.000" << 1.5;
    // The end of 9 s is cut to 4 s, so 4 - 2 = 2 seconds remain.
    QTest::newRow("640 wide, end past the clip") << "640*360" << "00:00:02.000" << "00:00:09.000" << 2.0;
}

void TestGifPageE2e::makesGifs()
{
    QFETCH(QString, size);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(double, seconds);

    VideoToGifPage page;
    // The page has to be shown, because isVisible on the badge below is true only when its parents
    // are visible too.
    page.show();
    auto* list = page.findChild<AVConverterListWidget*>();
    page.doAddFileAsync({ m_clip });
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 30000);
    // A single added video opens the trim dialog on its row.
    VideoCutDialog* dialog = VideoCutDialog::instance();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 10000);
    auto* row = qobject_cast<VideoToGifListItemWidget*>(list->itemWidget(list->item(0)));
    // The dialog is shared, so this makes sure that it edits the row just added and not an item
    // from an earlier run.
    QCOMPARE(dialog->sourceItem(), row->item());

    auto* sizes = dialog->findChild<QComboBox*>(QStringLiteral("comboBoxGifResolution"));
    // setCurrentText ignores a text that a non-editable combo box does not contain; without this
    // check the test would go on with another size.
    QVERIFY(sizes->findText(size) >= 0);
    sizes->setCurrentText(size);
    // setText emits neither textEdited nor editingFinished, so the times have to reach the saved
    // range without those signals.
    dialog->findChild<QLineEdit*>(QStringLiteral("editStartTime"))->setText(start);
    dialog->findChild<QLineEdit*>(QStringLiteral("editEndTime"))->setText(end);
    dialog->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    QVERIFY(!dialog->isVisible());

    // Takes the first history record as the latest, with 0 for an empty history. Records of
    // earlier rows are still there, so only an id above the one read before converting proves a
    // new record.
    const auto newest = [] {
        const auto rows = Database::instance()->selectConvertHistory(Database::ToGif);
        return rows.isEmpty() ? 0 : rows.first().id;
    };
    const int before = newest();
    row->onBtnConvertClicked();
    // A converted row leaves the list, so the row pointer must not be used from here on.
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 0, 60000);
    QVERIFY(newest() > before);
    QVERIFY(page.findChild<StdButton*>(QStringLiteral("btnFinished"))->badge()->isVisible());
    // Calling first() needs a non-empty list, which the id check above has ensured.
    const Database::ConvertHistoryItem record = Database::instance()->selectConvertHistory(Database::ToGif).first();
    QCOMPARE(record.src_path, m_clip);
    QCOMPARE(QFileInfo(record.dest_path).fileName(), QStringLiteral("clip.gif"));

    const QJsonObject probed = TestMedia::probe(record.dest_path);
    const QJsonObject stream = probed.value(QStringLiteral("streams")).toArray().first().toObject();
    QCOMPARE(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("gif"));
    QCOMPARE(QStringLiteral("%1*%2").arg(stream.value(QStringLiteral("width")).toInt()).arg(
                 stream.value(QStringLiteral("height")).toInt()),
        size);
    const double duration
        = probed.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
    // The length of a GIF is a sum of frame delays and seldom matches exactly. A quarter of a
    // second is still less than the half second between the closest expected lengths, 1.5 and 2.0.
    QVERIFY2(qAbs(duration - seconds) < 0.25, qPrintable(QString::number(duration)));
    // The rows keep their thumbnails as pictures: no thumbnail file stays in the temporary folder.
    const QStringList left = QDir(StoragePath::instance()->tempDir()).entryList({ QStringLiteral("*thumbnail*") }, QDir::Files);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

HARLUNE_TEST_MAIN(TestGifPageE2e)
#include "tst_gifpage_e2e.moc"
