/*
 * Works the image converter page through its own widgets: files are added, a format is chosen in
 * the drop-down, buttons are clicked, and the outcome is read from the rows, the history database
 * and the files written. initTestCase() draws the two source pictures once, while init() builds a
 * new page for each test and installs a runner that answers modal dialogs in place of a user. The
 * schedule delay in the shared JobManager decides whether jobs run: a short one lets a conversion
 * go through, a very long one holds rows in the queue so that their waiting state can be checked.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/Config.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileFailedDialog.h"
#include "converter/tools/common/ImageConverterListWidgetItem.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/image/ImageConverterListItemWidget.h"
#include "converter/tools/image/ImageConverterListWidget.h"
#include "converter/tools/image/ImageConverterPage.h"
#include "converter/widgets/StdButton.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Returns format, width and height as ImageMagick reads them from the file itself, for example
// "JPEG 120 80", whatever the file's suffix says. If the tool does not start, the result is empty
// and the caller's comparison fails.
QString identify(const QString& path)
{
    QProcess process;
    process.start(ToolLocator::identify(), { QStringLiteral("-format"), QStringLiteral("%m %w %h"), path });
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// The image converter page with the real ImageMagick: adding, refusing, choosing a format for all
// waiting rows (kept across runs), Convert All and Cancel All, and finished images leaving the list
// for the Finished tab and the history.
class TestImagePage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addsRowsAndRefusesOthers();
    void convertsThroughThePage_data();
    void convertsThroughThePage();
    void cancelAllAsksFirst();
    void formatChoiceIsKept();

private:
    void addAndWait(const QStringList& files, int rows);
    ImageConverterListItemWidget* rowAt(int index) const;
    // The page's own drop-down; every row has one of the same name.
    QComboBox* pageCombo() const;

    QTemporaryDir m_dir;
    QString m_png;
    QString m_jpg;
    QString m_output;
    std::unique_ptr<ImageConverterPage> m_page;
    // Class names of the dialogs opened since init(), in order.
    QStringList m_asked;
    // The answer given to a QuestionDialog; other dialogs are turned down whatever it says.
    bool m_accept = false;
};

void TestImagePage::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("convert"), ToolLocator::convert() },
        { QStringLiteral("identify"), ToolLocator::identify() });
    // A picture with an alpha channel, because JPEG has none and the conversion to JPG has to cope
    // with that.
    QImage clear(120, 80, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    m_png = m_dir.filePath(QStringLiteral("clear.png"));
    QVERIFY(clear.save(m_png));
    QImage wide(300, 150, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    m_jpg = m_dir.filePath(QStringLiteral("wide.jpg"));
    QVERIFY(wide.save(m_jpg));
    m_output = m_dir.filePath(QStringLiteral("output"));
    StoragePath::instance()->setStoragePath(m_output);
}

void TestImagePage::init()
{
    // Has to be set again for each test, since some of them leave the shared manager with a very
    // long delay.
    JobManager::instance()->setScheduleDelay(10);
    m_asked.clear();
    m_accept = false;
    // Notes which dialog was opened and returns at once, so no test stands still waiting for a
    // click. Rejected is the answer unless m_accept is set and the dialog is a QuestionDialog.
    ModalRunner::setRunner([this](QDialog* dialog) {
        m_asked << QString::fromLatin1(dialog->metaObject()->className());
        return int(m_accept && qobject_cast<QuestionDialog*>(dialog) ? QDialog::Accepted : QDialog::Rejected);
    });
    // The last chosen format is kept in the shared configuration. Clearing it before the page is
    // built stops one test's choice from becoming the next one's starting format.
    Config::instance()->setImageConvertLastSuffix(QString());
    m_page = std::make_unique<ImageConverterPage>();
    m_page->resize(1055, 600);
    // isVisible() is false for a child as long as its window is hidden, so the visibility checks
    // need a shown page.
    m_page->show();
    QTest::qWait(1);
}

void TestImagePage::cleanup()
{
    m_page.reset();
    JobManager::instance()->stopAll();
    // The runner captures this test object and writes to its members, so it is taken out before
    // the object can go away.
    ModalRunner::setRunner(nullptr);
    // Objects given to deleteLater() are destroyed here instead of at some point during the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir output(m_output);
    for (const QString& name : output.entryList(QDir::Files))
        output.remove(name);
}

// Adds files and returns once the list holds the given number of rows and the progress dialog is
// gone. The number is the list's total, not the count of new files: a second call that adds one
// file to one row passes 2.
void TestImagePage::addAndWait(const QStringList& files, int rows)
{
    auto* list = m_page->findChild<ImageConverterListWidget*>();
    m_page->doAddFileAsync(files);
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), rows, 30000);
    QTRY_VERIFY(!m_page->findChild<AddFileDialog*>()->isVisible());
}

ImageConverterListItemWidget* TestImagePage::rowAt(int index) const
{
    auto* list = m_page->findChild<ImageConverterListWidget*>();
    return qobject_cast<ImageConverterListItemWidget*>(list->itemWidget(list->item(index)));
}

// The search begins at the page's widget1, because one that began at the page could end at the
// drop-down of a row.
QComboBox* TestImagePage::pageCombo() const
{
    return m_page->findChild<QWidget*>(QStringLiteral("widget1"))->findChild<QComboBox*>();
}

void TestImagePage::addsRowsAndRefusesOthers()
{
    auto* convertAll = m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"));
    auto* stack = m_page->findChild<QStackedWidget*>(QStringLiteral("page_processing_stackWidget"));
    QVERIFY(!convertAll->isEnabled());
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_processing_add_file"));
    QVERIFY(!m_page->findChild<QPushButton*>(QStringLiteral("btnSelectOutputFormat"))->isVisible());

    const QString text = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // Three files go in and two rows come out. The text file is reported through the
    // AddFileFailedDialog, which the runner records and closes.
    addAndWait({ m_png, m_jpg, text }, 2);
    QCOMPARE(m_asked, QStringList { QStringLiteral("AddFileFailedDialog") });
    QVERIFY(convertAll->isEnabled());
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_processing_list"));
    QCOMPARE(rowAt(0)->item()->imageSize(), QSize(120, 80));
    // Thumbnails have one fixed size, here larger than the 120x80 picture.
    QCOMPARE(rowAt(0)->item()->thumbnail().size(), QSize(130, 84));
}

void TestImagePage::convertsThroughThePage_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("identified");

    QTest::newRow("png to jpg") << "clear.png" << "JPG" << "JPEG 120 80";
    // ICO is the one choice here that changes the size: 300x150 becomes 128x128, while the other
    // two keep the measurements of their source.
    QTest::newRow("jpg to ico") << "wide.jpg" << "ICO" << "ICO 128 128";
    QTest::newRow("jpg to webp") << "wide.jpg" << "WEBP" << "WEBP 300 150";
}

void TestImagePage::convertsThroughThePage()
{
    QFETCH(QString, source);
    QFETCH(QString, choice);
    QFETCH(QString, identified);

    addAndWait({ m_dir.filePath(source) }, 1);
    pageCombo()->setCurrentText(choice);
    // The id of the latest history record, or 0 when there is none. Records of earlier data rows
    // stay in the database, so the test compares ids from before and after the run instead of
    // counting records.
    const auto newest = [] {
        const auto rows = Database::instance()->selectConvertHistory(Database::ImageConverter);
        return rows.isEmpty() ? 0 : rows.first().id;
    };
    const int before = newest();
    auto* finished = m_page->findChild<StdButton*>(QStringLiteral("btnFinished"));
    m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->click();
    // Read right after the click, before the event loop runs again, so the conversion cannot have
    // ended yet and the button must offer to cancel.
    QCOMPARE(m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->text(), QStringLiteral("Cancel All"));
    // A finished image leaves the list, so an empty list means that the conversion is through.
    QTRY_COMPARE_WITH_TIMEOUT(m_page->findChild<ImageConverterListWidget*>()->count(), 0, 30000);
    QCOMPARE(m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->text(), QStringLiteral("Convert All"));
    QVERIFY(finished->badge() && finished->badge()->isVisible());

    QVERIFY(newest() > before);
    const Database::ConvertHistoryItem record
        = Database::instance()->selectConvertHistory(Database::ImageConverter).first();
    QCOMPARE(record.src_path, m_dir.filePath(source));
    // The name comes from the source without its suffix plus the choice in lower case: clear.png
    // with JPG gives clear.jpg.
    QCOMPARE(QFileInfo(record.dest_path).fileName(), QFileInfo(source).completeBaseName() + '.' + choice.toLower());
    QCOMPARE(identify(record.dest_path), identified);
}

void TestImagePage::cancelAllAsksFirst()
{
    addAndWait({ m_jpg }, 1);
    // Keeps the row queued for the rest of the test. The short wait lets passes that were
    // requested under the old delay of 10 run out while there is still nothing to start.
    JobManager::instance()->setScheduleDelay(3600 * 1000);
    QTest::qWait(30);
    auto* convertAll = m_page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"));
    convertAll->click();
    QCOMPARE(convertAll->text(), QStringLiteral("Cancel All"));
    // m_accept is still false, so the question is asked and turned down, and the row must stay
    // queued. The same click with m_accept set stops it.
    convertAll->click();
    QCOMPARE(m_asked, QStringList { QStringLiteral("QuestionDialog") });
    QCOMPARE(rowAt(0)->state(), int(AbstractJob::Queued));
    m_accept = true;
    convertAll->click();
    QCOMPARE(rowAt(0)->state(), int(AbstractJob::Stopped));
    QCOMPARE(convertAll->text(), QStringLiteral("Convert All"));

    m_page->findChild<QPushButton*>(QStringLiteral("btnClearList"))->click();
    QCOMPARE(m_page->findChild<ImageConverterListWidget*>()->count(), 0);
    QVERIFY(!convertAll->isEnabled());
}

void TestImagePage::formatChoiceIsKept()
{
    addAndWait({ m_jpg }, 1);
    // Passes asked for under the short delay go by first; none falls due while the row waits.
    JobManager::instance()->setScheduleDelay(3600 * 1000);
    QTest::qWait(30);
    // Puts the first row in the queue, so the choice made below must pass it by and reach the
    // second row alone.
    rowAt(0)->onBtnConvertClicked();
    addAndWait({ m_png }, 2);
    pageCombo()->setCurrentText(QStringLiteral("PNG"));
    // Compared in upper case, because this row still has the format it began with and the test
    // does not depend on how that is spelled.
    QCOMPARE(rowAt(0)->item()->outputFormat().format().toUpper(), QStringLiteral("JPG"));
    QCOMPARE(rowAt(1)->item()->outputFormat().format(), QStringLiteral("PNG"));
    QCOMPARE(Config::instance()->imageConvertLastSuffix(), QStringLiteral("PNG"));

    // The next page (the next start of the program) begins with the kept choice.
    m_page = std::make_unique<ImageConverterPage>();
    // The assignment builds the new page before it destroys the old one, so the choice must have
    // been stored when it was made and not when the old page closed.
    QCOMPARE(pageCombo()->currentText(), QStringLiteral("PNG"));
    QCOMPARE(m_page->outputFormat().format(), QStringLiteral("PNG"));
}

HARLUNE_TEST_MAIN(TestImagePage)
#include "tst_imagepage.moc"
