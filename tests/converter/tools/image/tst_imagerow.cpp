/*
 * Tests rows of the image list, and the list around them, with a recording fake in place of
 * convert. addRow() puts together by hand what belongs to a row: a list item with path and size, a
 * job registered in the shared JobManager, and the widget that carries the job's id. init() sets a
 * very long schedule delay, so a converted row stays queued and its state, labels and job
 * arguments can be examined at leisure. Tests that want the job to run shorten the delay and call
 * schedule() themselves.
 */
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/ImageConvertJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/ImageConverterListWidgetItem.h"
#include "converter/tools/image/ImageConverterListItemWidget.h"
#include "converter/tools/image/ImageConverterListWidget.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// With width and height left at 0 the picture keeps its own size: such a PNG on a 640x480 row is
// shown as 640*480.
ImageOutputFormat makeFormat(const QString& format, int width = 0, int height = 0)
{
    ImageOutputFormat value;
    value.setFormat(format);
    value.setWidth(width);
    value.setHeight(height);
    return value;
}

// Finds a child by object name and type, and gives null when there is none with both. Callers use
// the result unchecked, so a renamed widget in the row means a change here too.
template<typename T>
T* part(QWidget* row, const char* name)
{
    return row->findChild<T*>(QLatin1String(name));
}

QString labelText(QWidget* row, const char* name)
{
    return part<QLabel>(row, name)->text();
}

} // namespace

// Image rows and their list: formats taken or refused by state, the combo box and its sizes, the
// convert run they queue (run by a recording fake convert), progress, cancel, failure and removal.
class TestImageRow final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formatChoices_data();
    void formatChoices();
    void convertQueuesArgumentsAndRuns();
    void busyAndEndedRowsKeepTheirFormat();
    void cancelThenConvertAgain();
    void progressTextAndFill();
    void failureShowsContactNotice();
    void idleItemsTakeFormatForAll();
    void listEventsAndQueries();

private:
    ImageConverterListItemWidget* addRow(const QString& source, QSize size = QSize(640, 480));
    ImageConvertJob* jobOf(ImageConverterListItemWidget* row);

    QTemporaryDir m_dir;
    std::unique_ptr<ImageConverterListWidget> m_list;
    std::unique_ptr<FakeTool> m_convert;
    // Numbers the tool folders tools1, tools2 and so on, one for each init().
    int m_tools = 0;
};

void TestImageRow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Converted files go below the test's own temporary folder, which is removed with it.
    StoragePath::instance()->setStoragePath(m_dir.filePath(QStringLiteral("output")));
}

void TestImageRow::init()
{
    // Set anew each time, because the tests that run a job leave the shared manager with a delay
    // of 1.
    JobManager::instance()->setScheduleDelay(3600 * 1000);
    // A new fake in a folder of its own keeps the calls recorded in one test apart from those of
    // the next.
    m_convert = std::make_unique<FakeTool>(
        m_dir.filePath(QStringLiteral("tools%1").arg(++m_tools)), QStringLiteral("convert"));
    QVERIFY(m_convert->install());
    m_convert->script(0);
    m_list = std::make_unique<ImageConverterListWidget>();
    m_list->resize(1100, 600);
    // Without a shown list the isVisible() checks on parts of a row would be false in all states.
    m_list->show();
}

void TestImageRow::cleanup()
{
    // The rows go with the list before the jobs are stopped, and the last line then carries out
    // deletions that are still pending.
    m_list.reset();
    JobManager::instance()->stopAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Adds a row for a path that need not exist, as the size is given rather than read from the file.
// The order matters: the item is in the list before a widget is set on it, and the row has its
// item before updateUI() fills in the labels.
ImageConverterListItemWidget* TestImageRow::addRow(const QString& source, QSize size)
{
    auto* item = new ImageConverterListWidgetItem;
    item->setSizeHint(QSize(600, 116));
    item->setFilePath(source);
    item->setImageSize(size);
    // The list owns the item from here on, and the row widget too once setItemWidget() is called,
    // so neither is deleted by the tests.
    m_list->addItem(item);
    auto* job = new ImageConvertJob;
    // Points the job at the fake; it has to be done before the job can start.
    job->setExecutable(m_convert->path());
    JobManager::instance()->addJob(job);
    auto* row = new ImageConverterListItemWidget(job->jobId());
    row->setItem(item);
    row->updateUI();
    m_list->setItemWidget(item, row);
    return row;
}

// Looks the job up by the row's id each time, and gives null once it has left the manager.
ImageConvertJob* TestImageRow::jobOf(ImageConverterListItemWidget* row)
{
    return qobject_cast<ImageConvertJob*>(JobManager::instance()->findJob(row->jobId()));
}

// Each data row puts the drop-down on comboBefore, hands applied to the row, and names the format
// that must then be stored, the entry that must be shown and the size on the label.
void TestImageRow::formatChoices_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comboBefore");
    QTest::addColumn<ImageOutputFormat>("applied");
    QTest::addColumn<ImageOutputFormat>("stored");
    QTest::addColumn<QString>("comboAfter");
    QTest::addColumn<QString>("shownSize");

    // A change of the combo's entry replaces the format by that entry at its default size.
    QTest::newRow("png 800x600 on a JPG row") << "/p/a.bmp" << "JPG" << makeFormat("PNG", 800, 600)
                                              << makeFormat("PNG") << "PNG" << "640*480";
    // The drop-down already stands on PNG, so no change of entry occurs and 800x600 survives.
    QTest::newRow("png 800x600 on a PNG row") << "/p/a.bmp" << "PNG" << makeFormat("PNG", 800, 600)
                                              << makeFormat("PNG", 800, 600) << "PNG" << "800*600";
    // The entry changes to ICO, whose default size is 128x128 and not that of the picture.
    QTest::newRow("ico gets 128") << "/p/a.png" << "JPG" << makeFormat("ICO") << makeFormat("ICO", 128, 128)
                                  << "ICO" << "128*128";
    // The drop-down lists JPG but not JPEG, so it stays on PNG while the row stores JPEG as given.
    QTest::newRow("jpeg kept, combo unchanged") << "/p/a.png" << "PNG" << makeFormat("JPEG") << makeFormat("JPEG")
                                                << "PNG" << "640*480";
}

void TestImageRow::formatChoices()
{
    QFETCH(QString, source);
    QFETCH(QString, comboBefore);
    QFETCH(ImageOutputFormat, applied);
    QFETCH(ImageOutputFormat, stored);
    QFETCH(QString, comboAfter);
    QFETCH(QString, shownSize);

    ImageConverterListItemWidget* row = addRow(source);
    auto* combo = part<QComboBox>(row, "comboBox_outputformat");
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    QCOMPARE(entries, QStringList({ "JPG", "PNG", "BMP", "TIFF", "WEBP", "GIF", "ICO", "SVG", "HEIC" }));
    // Sets the starting entry first, because whether the next call changes the entry decides if
    // the given size is kept.
    combo->setCurrentText(comboBefore);
    row->setOutputFormat(applied);
    QCOMPARE(row->item()->outputFormat(), stored);
    QCOMPARE(combo->currentText(), comboAfter);
    QCOMPARE(labelText(row, "label_output_resolution"), shownSize);
    QCOMPARE(labelText(row, "label_output_format"), stored.format().toUpper());
    // This label shows the source picture's size, which no choice of format may alter.
    QCOMPARE(labelText(row, "label_resolution"), QStringLiteral("640*480"));
}

void TestImageRow::convertQueuesArgumentsAndRuns()
{
    const QString source = m_dir.filePath(QStringLiteral("photo.png"));
    ImageConverterListItemWidget* row = addRow(source, QSize(300, 200));
    part<QComboBox>(row, "comboBox_outputformat")->setCurrentText(QStringLiteral("JPG"));
    row->onBtnConvertClicked();
    QCOMPARE(row->state(), int(AbstractJob::Queued));
    QCOMPARE(labelText(row, "label_progress"), QStringLiteral("Waiting"));
    QVERIFY(part<QWidget>(row, "areaConverting")->isVisible());
    QVERIFY(!part<QWidget>(row, "areaConvert")->isVisible());

    ImageConvertJob* job = jobOf(row);
    // The job's object name holds the path of its temporary output. It is read from the job
    // because its suffix is not known beforehand.
    const QString temp = job->objectName();
    QCOMPARE(temp, StoragePath::instance()->tempDir() + job->tempSuffix() + QStringLiteral(".jpg"));
    QVERIFY(job->tempSuffix().startsWith(QLatin1String(".pending{")));
    // The prefixes name the formats: PNG from the source's suffix, JPG from the choice. The size
    // is the picture's own, as the JPG entry brings none. The space before white belongs to the
    // expected argument.
    const QStringList expected { QStringLiteral("PNG:") + source, "-verbose", "-resize", "300x200", "-background",
        " white", "-flatten", QStringLiteral("JPG:") + temp };
    QCOMPARE(job->arguments(), expected);

    // The fake leaves the output the success action then puts in place.
    QFile output(temp);
    QVERIFY(output.open(QIODevice::WriteOnly));
    output.write("jpg");
    output.close();
    // Set up before the job is let go, so that the signal cannot be missed.
    QSignalSpy finished(row, &ImageConverterListItemWidget::sItemFinished);
    // Shortening the delay affects the passes asked for after it, hence the call to schedule()
    // that follows.
    JobManager::instance()->setScheduleDelay(1);
    JobManager::instance()->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    // The fake was started exactly once, with the same arguments the job showed while it was
    // queued.
    QCOMPARE(m_convert->calls(), QList<QStringList> { expected });
    const QString final = row->item()->outputFilePath();
    // The finished file is named after the source, photo.png giving photo.jpg, with nothing left
    // of the temporary name.
    QCOMPARE(QFileInfo(final).fileName(), QStringLiteral("photo.jpg"));
    QVERIFY(QFile::exists(final));
    const Database::ConvertHistoryItem record = Database::instance()->selectConvertHistory(Database::ImageConverter).first();
    QCOMPARE(record.dest_path, final);
    QCOMPARE(record.resolution, QStringLiteral("300*200"));
}

void TestImageRow::busyAndEndedRowsKeepTheirFormat()
{
    ImageConverterListItemWidget* row = addRow(QStringLiteral("/p/a.bmp"));
    row->onBtnConvertClicked();
    // The row is queued and its arguments are already set, so a new format is ignored and the item
    // and its label still agree with what will be run.
    row->setOutputFormat(makeFormat(QStringLiteral("PNG")));
    QCOMPARE(row->item()->outputFormat().format().toUpper(), QStringLiteral("JPG"));
    QCOMPARE(labelText(row, "label_output_format"), QStringLiteral("JPG"));
}

void TestImageRow::cancelThenConvertAgain()
{
    ImageConverterListItemWidget* row = addRow(QStringLiteral("/p/a.gif"));
    row->onBtnConvertClicked();
    const int job = row->jobId();
    row->onBtnCancelConvertClicked();
    QCOMPARE(row->state(), int(AbstractJob::Stopped));
    QVERIFY(part<QWidget>(row, "areaConvert")->isVisible());
    QVERIFY(part<QWidget>(row, "button_rename")->isVisible());
    QCOMPARE(jobOf(row)->state(), AbstractJob::Stopped);

    // A stopped row takes a new format again, unlike a queued one.
    part<QComboBox>(row, "comboBox_outputformat")->setCurrentText(QStringLiteral("PNG"));
    row->onBtnConvertClicked();
    // Converting again reuses the same job and queues it once more instead of creating a second
    // one.
    QCOMPARE(row->jobId(), job);
    QCOMPARE(jobOf(row)->state(), AbstractJob::Queued);
    // [0] selects the first frame of the GIF, as a file with several frames would otherwise be
    // read whole.
    QCOMPARE(jobOf(row)->arguments().first(), QStringLiteral("GIF:/p/a.gif[0]"));

    QSignalSpy removed(row, &ImageConverterListItemWidget::sRemoveItem);
    row->onBtnRemoveItemClicked();
    QCOMPARE(removed.count(), 1);
    // Removing the row also takes its job out of the manager.
    QVERIFY(!JobManager::instance()->findJob(job));
}

void TestImageRow::progressTextAndFill()
{
    ImageConverterListItemWidget* row = addRow(QStringLiteral("/p/a.jpg"));
    row->resize(1000, 116);
    // The progress fill is taken as the first child widget found, so it has to stay ahead of the
    // row's other children.
    auto* fill = row->findChildren<QWidget*>().first();
    const int thumbWidth = part<QLabel>(row, "thumbnail")->width();
    row->onProgressUpdated(row->jobId(), 0.5);
    QCOMPARE(labelText(row, "label_progress"), QStringLiteral("0.50%"));
    // Progress is given in percent, so 0.5 fills 0.005 of the row's width less 32 and the
    // thumbnail. With a thumbnail 130 wide that would be 838 * 0.005 = 4.19, cut to 4.
    QCOMPARE(fill->width(), int((1000 - 32 - thumbWidth) * 0.005));
    row->onProgressUpdated(row->jobId(), 37);
    QCOMPARE(labelText(row, "label_progress"), QStringLiteral("37.00%"));
    QVERIFY(fill->isVisible());
    // A report that carries another job's id must leave the row as it was, so the text still reads
    // 37.00%.
    row->onProgressUpdated(row->jobId() + 1000, 80);
    QCOMPARE(labelText(row, "label_progress"), QStringLiteral("37.00%"));
    // Zero is a case of its own: the text has no decimals and the fill is hidden, not drawn with
    // no width.
    row->onProgressUpdated(row->jobId(), 0);
    QCOMPARE(labelText(row, "label_progress"), QStringLiteral("0%"));
    QVERIFY(!fill->isVisible());
}

void TestImageRow::failureShowsContactNotice()
{
    // The fake now ends with exit code 1 and an error text, which is what turns the job to Failed.
    m_convert->script(1, QString(), QStringLiteral("convert: no decode delegate\n"));
    ImageConverterListItemWidget* row = addRow(m_dir.filePath(QStringLiteral("broken.webp")));
    row->onBtnConvertClicked();
    const QString temp = jobOf(row)->objectName();
    JobManager::instance()->setScheduleDelay(1);
    JobManager::instance()->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(row->state(), int(AbstractJob::Failed), 10000);
    QVERIFY(part<QWidget>(row, "label_contact_support_team")->isVisible());
    QVERIFY(!part<QWidget>(row, "button_open")->isVisible());
    QVERIFY(!part<QWidget>(row, "areaConvert")->isVisible());
    QVERIFY(!QFile::exists(temp));

    // A failed row takes a format again but is not started again.
    row->setOutputFormat(makeFormat(QStringLiteral("PNG")));
    QCOMPARE(row->item()->outputFormat().format(), QStringLiteral("PNG"));
    // The emptied arguments serve as a marker: if the click set the job up again, they would be
    // filled. The single recorded call is the first, failed run.
    jobOf(row)->setArguments({});
    row->onBtnConvertClicked();
    QCOMPARE(row->state(), int(AbstractJob::Failed));
    QVERIFY(jobOf(row)->arguments().isEmpty());
    QCOMPARE(m_convert->calls().size(), 1);
}

void TestImageRow::idleItemsTakeFormatForAll()
{
    ImageConverterListItemWidget* waiting = addRow(QStringLiteral("/p/a.jpg"));
    ImageConverterListItemWidget* queued = addRow(QStringLiteral("/p/b.jpg"));
    ImageConverterListItemWidget* stopped = addRow(QStringLiteral("/p/c.jpg"));
    queued->onBtnConvertClicked();
    stopped->onBtnConvertClicked();
    stopped->onBtnCancelConvertClicked();
    // Reaches the waiting and the stopped row but not the queued one, whose run is already
    // settled.
    m_list->setOutputFormatToIdleItems(makeFormat(QStringLiteral("PNG"), 800, 600));
    QCOMPARE(waiting->item()->outputFormat().format(), QStringLiteral("PNG"));
    QCOMPARE(labelText(waiting, "label_output_format"), QStringLiteral("PNG"));
    QCOMPARE(queued->item()->outputFormat().format().toUpper(), QStringLiteral("JPG"));
    QCOMPARE(stopped->item()->outputFormat().format(), QStringLiteral("PNG"));
    // A queued row counts as running, although its job has not started.
    QVERIFY(m_list->hasRunningItem());
    QVERIFY(!m_list->isAllFinishedOrFailed());
}

void TestImageRow::listEventsAndQueries()
{
    QVERIFY(!m_list->hasRunningItem());
    // An empty list counts as all finished, since there is no row that is not.
    QVERIFY(m_list->isAllFinishedOrFailed());
    QMimeData text;
    text.setText(QStringLiteral("x"));
    QDragEnterEvent drag(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // A drag that carries plain text and no files must be turned down.
    QApplication::sendEvent(m_list->viewport(), &drag);
    QVERIFY(!drag.isAccepted());

    // Twelve rows of 116 need 1392 in height while the list has 600, so there is room to scroll
    // past 108.
    for (int i = 0; i < 12; ++i)
        addRow(QStringLiteral("/p/%1.jpg").arg(i));
    m_list->verticalScrollBar()->setValue(100);
    // One notch down moves the bar by 8, from 100 to 108. The small turn of 10 the other way is
    // too little to move it.
    WidgetTestSupport::sendWheel(m_list->viewport(), -120);
    QCOMPARE(m_list->verticalScrollBar()->value(), 108);
    WidgetTestSupport::sendWheel(m_list->viewport(), 10);
    QCOMPARE(m_list->verticalScrollBar()->value(), 108);

    auto* row = qobject_cast<ImageConverterListItemWidget*>(m_list->itemWidget(m_list->item(3)));
    QSignalSpy removed(row, &ImageConverterListItemWidget::sRemoveItem);
    m_list->setCurrentRow(3);
    // The key must make the current row send its own sRemoveItem once; nothing here is connected
    // to act on it.
    QTest::keyClick(m_list.get(), Qt::Key_Delete);
    QCOMPARE(removed.count(), 1);
}

HARLUNE_TEST_MAIN(TestImageRow)
#include "tst_imagerow.moc"
