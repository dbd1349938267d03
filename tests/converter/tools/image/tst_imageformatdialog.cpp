/*
 * Tests the image format popup through its child widgets, found by object name, and through the
 * settings files it writes. The popup and the recent list are shared instances: cleanup deletes
 * the popup, so the next call to instance builds one from the files, while the recent list stays
 * and is cleared by the test that needs it empty. Modal dialogs are answered by a runner set
 * beforehand. The last test covers four settings stores, two of them belonging to other dialogs,
 * and checks the permissions each save leaves behind.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/tools/format/CustomOutputSettingsDialog.h"
#include "converter/tools/image/IImageOutputFormatChangable.h"
#include "converter/tools/image/ImageOutputFormatDialog.h"
#include "converter/tools/image/ImageOutputFormatRecently.h"
#include "tests/fakes/TestEnvironment.h"
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include "converter/app/StoragePath.h"
#include "converter/tools/format/OutputFormatRecently.h"
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>



namespace {

// Stands in for a row that asked for the popup, and records each format it is given so that a test
// can count them.
class Receiver final : public IImageOutputFormatChangable
{
public:
    void setOutputFormat(const ImageOutputFormat& fmt) override { received << fmt; }
    QList<ImageOutputFormat> received;
};

// Finds a widget below the current popup, which is built if there is none. The pointer dies with
// that popup, so it must be looked up again after the instance is deleted. The popup itself is not
// found, only its descendants.
template<typename T>
T* part(const char* name)
{
    return ImageOutputFormatDialog::instance()->findChild<T*>(QLatin1String(name));
}

// Turns each row into one string that can be compared: column 0 is left out, every other cell's
// text is followed by a bar, and the object name of a widget in the last column comes at the end.
// A four-column custom row gives "PNG 800*600|800*600||btnDeleteVideoFormat", with an empty third
// cell; a built-in row ends after the bars.
QStringList tableRows(QTableWidget* table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QString text;
        for (int column = 1; column < table->columnCount(); ++column)
            text += (table->item(row, column) ? table->item(row, column)->text() : QString()) + QLatin1Char('|');
        if (table->cellWidget(row, table->columnCount() - 1))
            text += table->cellWidget(row, table->columnCount() - 1)->objectName();
        rows << text;
    }
    return rows;
}

// Answers the custom-size dialog with the given size.
void answerCustomSize(int width, int height)
{
    // The runner fills in the fields and accepts without showing the dialog. It stays in force for
    // later dialogs until it is replaced or cleanup removes it.
    ModalRunner::setRunner([width, height](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_width"))->setText(QString::number(width));
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_height"))->setText(QString::number(height));
        return int(QDialog::Accepted);
    });
}

} // namespace

// The image output-format popup: its built-in and custom sizes per type, the custom-size file,
// filtering, the Recent tab, and where a chosen value goes; and the privacy of the tools' files.
class TestImageFormatDialog final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstShow();
    void customSizesKeptPerType();
    void filterSelectsMatchingType();
    void choiceGoesToTargetOrSignal();
    void recentTab();
    void theToolsSettingsFilesAreTheirOwnersAlone_data();
    void theToolsSettingsFilesAreTheirOwnersAlone();
};

void TestImageFormatDialog::init()
{
    // The popup reads its custom sizes from this file when it is built, so the file has to go
    // before a test first asks for the instance.
    QFile::remove(ImageOutputFormatDialog::customFormatsFilePath());
}

void TestImageFormatDialog::cleanup()
{
    ModalRunner::setRunner(nullptr);
    // Makes the next test start with a new popup, without the filter, selection or target left by
    // this one.
    delete ImageOutputFormatDialog::instance();
}

void TestImageFormatDialog::firstShow()
{
    ImageOutputFormatDialog* dialog = ImageOutputFormatDialog::instance();
    QCOMPARE(part<QTabWidget>("tabWidget")->currentWidget()->objectName(), QStringLiteral("page_image"));
    // No widget inside the popup may carry this object name; the search covers descendants only.
    QVERIFY(!part<QWidget>("ImageOutputFormatDialog"));
    QCOMPARE(dialog->contentFrame()->size(), QSize(540, 440));
    auto* suffixes = part<QListWidget>("listWidget_image_suffix");
    QCOMPARE(suffixes->count(), 2);
    QCOMPARE(suffixes->currentItem()->text(), QStringLiteral("PNG"));
    QCOMPARE(tableRows(part<QTableWidget>("tableWidget_image_format")),
        QStringList({ "PNG Same as Source|||", "PNG 1920*1080|1920*1080||" }));
}

void TestImageFormatDialog::customSizesKeptPerType()
{
    answerCustomSize(800, 600);
    part<QPushButton>("pushButton_add_custom_settings")->click();
    answerCustomSize(1024, 768);
    part<QPushButton>("pushButton_add_custom_settings")->click();
    auto* table = part<QTableWidget>("tableWidget_image_format");
    // The first two rows are built in, so mid(2) leaves the custom ones, in the order they were
    // added. Only these have a delete button.
    QCOMPARE(tableRows(table).mid(2),
        QStringList({ "PNG 800*600|800*600||btnDeleteVideoFormat", "PNG 1024*768|1024*768||btnDeleteVideoFormat" }));
    {
        QSettings file(ImageOutputFormatDialog::customFormatsFilePath(), QSettings::IniFormat);
        // The sizes are stored as a QSettings array per type: a count under "size" and entries
        // numbered from 1.
        QCOMPARE(file.value(QStringLiteral("PNG/size")).toInt(), 2);
        QCOMPARE(file.value(QStringLiteral("PNG/1/width")).toInt(), 800);
        QCOMPARE(file.value(QStringLiteral("PNG/1/suffix")).toString(), QStringLiteral("PNG"));
        QCOMPARE(file.value(QStringLiteral("PNG/1/custom")).toBool(), true);
    }

    // After a restart the sizes come back; the other type does not show them.
    delete ImageOutputFormatDialog::instance();
    // The old table was deleted with the popup, so it is looked up again. Four rows are the two
    // built-in ones plus the two read back from the file.
    table = part<QTableWidget>("tableWidget_image_format");
    QCOMPARE(table->rowCount(), 4);
    part<QListWidget>("listWidget_image_suffix")->setCurrentRow(1);
    QCOMPARE(table->rowCount(), 2);
    part<QListWidget>("listWidget_image_suffix")->setCurrentRow(0);

    // Removing the first custom size leaves the second as the file's only one.
    table->show();
    // A widget counts as visible only when its parents are shown too, so the popup must be open
    // before the wait for the button.
    ImageOutputFormatDialog::instance()->show();
    // Row 2 is the first custom size, after the two built-in rows, and column 3 holds its delete
    // button.
    auto* remove = qobject_cast<QPushButton*>(table->cellWidget(2, 3));
    QVERIFY(remove);
    QTRY_VERIFY(remove->isVisible());
    remove->click();
    QCOMPARE(table->rowCount(), 3);
    QSettings file(ImageOutputFormatDialog::customFormatsFilePath(), QSettings::IniFormat);
    // The remaining entry moves up: 1024 was number 2 and is now number 1, with no gap in the
    // array.
    QCOMPARE(file.value(QStringLiteral("PNG/size")).toInt(), 1);
    QCOMPARE(file.value(QStringLiteral("PNG/1/width")).toInt(), 1024);

    // A cancelled custom-size dialog adds nothing.
    ModalRunner::setRunner([](QDialog*) { return int(QDialog::Rejected); });
    part<QPushButton>("pushButton_add_custom_settings")->click();
    QCOMPARE(table->rowCount(), 3);
}

void TestImageFormatDialog::filterSelectsMatchingType()
{
    auto* suffixes = part<QListWidget>("listWidget_image_suffix");
    auto* search = part<QLineEdit>("lineEdit_search");
    search->setText(QStringLiteral("jp"));
    // Hiding the selected PNG moves the selection to the first type that still matches.
    QVERIFY(suffixes->item(0)->isHidden());
    QCOMPARE(suffixes->currentItem()->text(), QStringLiteral("JPG"));
    QCOMPARE(ImageOutputFormatDialog::instance()->currentSuffix(), QStringLiteral("JPG"));
    search->setText(QStringLiteral("zz"));
    QVERIFY(suffixes->item(0)->isHidden() && suffixes->item(1)->isHidden());
    // With nothing matching, the last selected type stays current, so currentSuffix does not
    // become empty.
    QCOMPARE(ImageOutputFormatDialog::instance()->currentSuffix(), QStringLiteral("JPG"));
    search->clear();
    QVERIFY(!suffixes->item(0)->isHidden() && !suffixes->item(1)->isHidden());
    // Clearing the filter also puts the selection back on the first type, not on the JPG chosen by
    // the search.
    QCOMPARE(suffixes->currentItem()->text(), QStringLiteral("PNG"));
}

void TestImageFormatDialog::choiceGoesToTargetOrSignal()
{
    ImageOutputFormatDialog* dialog = ImageOutputFormatDialog::instance();
    QSignalSpy broadcast(dialog, &ImageOutputFormatDialog::outputFormatChanged);
    Receiver receiver;
    // While a target is set, a choice goes to it alone and the signal stays silent. The signal is
    // the way out once there is no target.
    dialog->setOutputFormatChangable(&receiver);
    dialog->show();
    auto* table = part<QTableWidget>("tableWidget_image_format");
    // The table's signal is emitted directly, which needs no mouse event or cell position. Row 1
    // is the built-in 1920*1080, and since it has no delete button, a click in its last column is
    // still a choice.
    emit table->cellClicked(1, 3);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(receiver.received.size(), 1);
    QCOMPARE(receiver.received.first().resolutionText(), QStringLiteral("1920*1080"));
    QCOMPARE(broadcast.count(), 0);

    // The target is a local object, so the popup must drop its pointer before the test returns.
    // The next choice then reaches only the signal.
    ImageOutputFormatDialog::forgetOutputFormatChangable(&receiver);
    emit table->cellClicked(0, 1);
    QCOMPARE(receiver.received.size(), 1);
    QCOMPARE(broadcast.count(), 1);
    QCOMPARE(broadcast.first().first().value<ImageOutputFormat>().description(), QStringLiteral("PNG Same as Source"));
}

void TestImageFormatDialog::recentTab()
{
    ImageOutputFormatRecently* recent = ImageOutputFormatRecently::instance();
    // The recent list outlives the popup, so entries from other tests must be cleared. It is
    // filled before the popup is built below, which then shows them.
    recent->clear();
    ImageOutputFormat first;
    first.setFormat(QStringLiteral("PNG"));
    ImageOutputFormat second;
    second.setFormat(QStringLiteral("ICO"));
    second.setWidth(128);
    second.setHeight(128);
    recent->add(first);
    recent->add(second);
    recent->save();
    auto* table = part<QTableWidget>("tableWidget_recently");
    // The newest entry comes first, so ICO is above PNG although it was added second. A format
    // without width and height reads "Same as Source" and has an empty size cell.
    QCOMPARE(tableRows(table),
        QStringList({ "ICO|ICO 128*128|128*128||btnDeleteRecently", "PNG|PNG Same as Source|||btnDeleteRecently" }));

    ImageOutputFormatDialog* dialog = ImageOutputFormatDialog::instance();
    QSignalSpy broadcast(dialog, &ImageOutputFormatDialog::outputFormatChanged);
    dialog->setOutputFormatChangable(nullptr);
    // Column 4 belongs to the delete button, so a click there must not choose the format. Column 2
    // of the next row does.
    emit table->cellClicked(0, 4);
    QCOMPARE(broadcast.count(), 0);
    emit table->cellClicked(1, 2);
    QCOMPARE(broadcast.count(), 1);

    // The delete button can only become visible when its tab is the current one, and the popup
    // opens on the image tab.
    part<QTabWidget>("tabWidget")->setCurrentIndex(0);
    dialog->show();
    auto* remove = qobject_cast<QPushButton*>(table->cellWidget(0, 4));
    QTRY_VERIFY(remove->isVisible());
    remove->click();
    QCOMPARE(tableRows(table), QStringList({ "PNG|PNG Same as Source|||btnDeleteRecently" }));
    QSettings file(ImageOutputFormatRecently::filePath(), QSettings::IniFormat);
    // Deleting a row also rewrites the file, which held two entries after the save above.
    QCOMPARE(file.value(QStringLiteral("HistoryList/size")).toInt(), 1);
}

void TestImageFormatDialog::theToolsSettingsFilesAreTheirOwnersAlone_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<bool>("older");
    QTest::newRow("recent formats") << "recent" << false;
    QTest::newRow("custom video sizes") << "customVideo" << false;
    QTest::newRow("recent image formats") << "recentImage" << false;
    QTest::newRow("custom image sizes") << "customImage" << false;
    // The "older" case starts from an existing file that group and others can read, so the save
    // has to tighten a file it did not create.
    QTest::newRow("an older file open to all") << "customVideo" << true;
}

// Settings at rest are 0600 in 0700 folders whatever the user's mask; what QSettings makes
// follows the mask.
void TestImageFormatDialog::theToolsSettingsFilesAreTheirOwnersAlone()
{
    QFETCH(QString, store);
    QFETCH(bool, older);
    QString path;
    if (store == QLatin1String("recent"))
        path = OutputFormatRecently::filePath();
    else if (store == QLatin1String("customVideo"))
        path = CustomOutputSettingsDialog::customFormatsFilePath();
    else if (store == QLatin1String("recentImage"))
        path = ImageOutputFormatRecently::filePath();
    else
        path = ImageOutputFormatDialog::customFormatsFilePath();
    // Starting without the file makes the save create it, except in the older case, which puts an
    // empty one back.
    QFile::remove(path);
    const QString data = StoragePath::instance()->dataDir();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (older) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    // The folders as an older version left them.
    const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::ExeOther;
    // The bits above add up to 0755, so a final 0700 shows that the save itself narrowed both
    // folders.
    QVERIFY(QFile::setPermissions(data, open));
    QVERIFY(QFile::setPermissions(QFileInfo(path).path(), open));

    // Under mask 022 new files normally get 0644 and new folders 0755, so private modes cannot
    // come from the mask. It applies to the whole process and is put back right after the save; no
    // check stands in between, because a failing one would return with the mask still changed.
    const mode_t mask = ::umask(022);
    if (store == QLatin1String("recent")) {
        AVOutputFormat format;
        format.suffix = QStringLiteral("FLAC");
        OutputFormatRecently::instance()->add(format);
        OutputFormatRecently::instance()->save();
    } else if (store == QLatin1String("customVideo")) {
        CustomOutputSettingsDialog::saveCustomVideoFormats(
            QStringLiteral("MP4"), { VideoFormat(800, 600, QStringLiteral("800*600"), true) });
    } else if (store == QLatin1String("recentImage")) {
        ImageOutputFormat format;
        format.setFormat(QStringLiteral("ICO"));
        ImageOutputFormatRecently::instance()->add(format);
        ImageOutputFormatRecently::instance()->save();
    } else {
        // This store is written through the popup's own button, so the answer to its modal dialog
        // must be set before the click.
        answerCustomSize(640, 480);
        part<QPushButton>("pushButton_add_custom_settings")->click();
    }
    ::umask(mask);

    // The older file was made empty, so a size above 0 proves that the save really wrote to this
    // path before its mode is judged.
    QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
    QCOMPARE(fileMode(path), 0600);
    QCOMPARE(fileMode(QFileInfo(path).path()), 0700);
    QCOMPARE(fileMode(data), 0700);
}

HARLUNE_TEST_MAIN(TestImageFormatDialog)
#include "tst_imageformatdialog.moc"
