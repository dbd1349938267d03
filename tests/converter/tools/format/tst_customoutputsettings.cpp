/*
 * Checks the custom-size dialog by typing into its fields and pressing keys and buttons, and its
 * store by saving lists and comparing the resulting INI file. The store tests share one file on
 * disk, whose path initTestCase() works out and init() deletes before each test, so every test
 * starts without stored sizes. Expected values are built with userSize(), which names a size the
 * way the dialog and the store do.
 */
#include "converter/tools/format/CustomOutputSettingsDialog.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Gives a size its "width*height" name, such as "1024*768", and sets the custom flag that decides
// whether the store keeps it.
VideoFormat userSize(int width, int height)
{
    return VideoFormat(width, height, QStringLiteral("%1*%2").arg(width).arg(height), true);
}

} // namespace

// The custom-size dialog and its per-suffix store.
class TestCustomOutputSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void typedSize_data();
    void typedSize();
    void storeFileBytes();
    void storeKeepsSuffixesApart();
    void nonCustomStoredEntryLoadsAsPreset();
    void missingFileLoadsEmpty();
    void keys_data();
    void keys();
    void buttons_data();
    void buttons();

private:
    QString m_path;
};

// The path is spelled out here and compared with the dialog's own. If they differed, init() would
// delete the wrong file and stored sizes would carry over between tests.
void TestCustomOutputSettings::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    m_path = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Harlune/data/custom_outputformat.ini");
    QCOMPARE(CustomOutputSettingsDialog::customFormatsFilePath(), m_path);
}

// Qt Test calls this before each test function and each data row. remove() merely returns false
// when there is no file yet.
void TestCustomOutputSettings::init()
{
    QFile::remove(m_path);
}

void TestCustomOutputSettings::typedSize_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("widthValue");
    QTest::addColumn<int>("heightValue");
    QTest::addColumn<VideoFormat>("format");

    QTest::newRow("initial values") << "1024"
                                    << "768" << 1024 << 768 << userSize(1024, 768);
    QTest::newRow("below and above the bounds") << "100"
                                                << "5000" << 100 << 5000 << userSize(176, 4320);
    QTest::newRow("above and below the bounds") << "9000"
                                                << "12" << 9000 << 12 << userSize(7680, 144);
    QTest::newRow("empty edits") << ""
                                 << "" << 0 << 0 << userSize(176, 144);
}

void TestCustomOutputSettings::typedSize()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(int, widthValue);
    QFETCH(int, heightValue);
    QFETCH(VideoFormat, format);

    CustomOutputSettingsDialog dialog(nullptr);
    auto* widthEdit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_width"));
    auto* heightEdit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_height"));
    QVERIFY(widthEdit && heightEdit);
    // The starting texts are checked before they are overwritten, because the first row types the
    // same values and could not reveal a wrong default.
    QCOMPARE(widthEdit->text(), QStringLiteral("1024"));
    QCOMPARE(heightEdit->text(), QStringLiteral("768"));
    widthEdit->setText(width);
    heightEdit->setText(height);

    QCOMPARE(dialog.widthValue(), widthValue);
    QCOMPARE(dialog.heightValue(), heightValue);
    const VideoFormat typed = dialog.videoFormat();
    QCOMPARE(typed, format);
    QCOMPARE(typed.kind, 0);
    QVERIFY(typed.group.isEmpty());
}

void TestCustomOutputSettings::storeFileBytes()
{
    // Presets in the list are skipped; the same size may be stored twice.
    const QList<VideoFormat> list { VideoFormat(), VideoFormat(1920, 1080, QStringLiteral("HD 1080P")),
        userSize(1024, 768), userSize(176, 4320), userSize(1024, 768) };
    // Five entries go in and three come out: the two without the custom flag are skipped, and the
    // rest are numbered 1 to 3 without gaps. The repeated 1024*768 is kept.
    CustomOutputSettingsDialog::saveCustomVideoFormats(QStringLiteral("MP4"), list);
    QCOMPARE(TestFiles::readFile(m_path),
        QByteArray("[MP4]\n"
                   "1\\custom=true\n1\\description=1024*768\n1\\height=768\n1\\width=1024\n"
                   "2\\custom=true\n2\\description=176*4320\n2\\height=4320\n2\\width=176\n"
                   "3\\custom=true\n3\\description=1024*768\n3\\height=768\n3\\width=1024\n"
                   "size=3\n"));
    QCOMPARE(CustomOutputSettingsDialog::loadCustomVideoFormats(QStringLiteral("MP4")),
        QList<VideoFormat>({ userSize(1024, 768), userSize(176, 4320), userSize(1024, 768) }));

    // Saving a shorter list must clear the old entries 2 and 3 as well, not just lower the size.
    CustomOutputSettingsDialog::saveCustomVideoFormats(
        QStringLiteral("MP4"), { VideoFormat(), userSize(176, 4320), VideoFormat() });
    QCOMPARE(TestFiles::readFile(m_path),
        QByteArray("[MP4]\n1\\custom=true\n1\\description=176*4320\n1\\height=4320\n1\\width=176\nsize=1\n"));

    // A list without custom sizes still writes size=0, and the section stays in the file.
    CustomOutputSettingsDialog::saveCustomVideoFormats(QStringLiteral("MP4"), { VideoFormat() });
    QVERIFY(CustomOutputSettingsDialog::loadCustomVideoFormats(QStringLiteral("MP4")).isEmpty());
    QCOMPARE(TestFiles::readFile(m_path), QByteArray("[MP4]\nsize=0\n"));
}

// Saving MKV must leave the MP4 entries alone, and a suffix that was never saved loads as an empty
// list.
void TestCustomOutputSettings::storeKeepsSuffixesApart()
{
    CustomOutputSettingsDialog::saveCustomVideoFormats(QStringLiteral("MP4"), { userSize(1280, 720) });
    CustomOutputSettingsDialog::saveCustomVideoFormats(QStringLiteral("MKV"), { userSize(1000, 500) });
    QCOMPARE(CustomOutputSettingsDialog::loadCustomVideoFormats(QStringLiteral("MP4")),
        QList<VideoFormat>({ userSize(1280, 720) }));
    QCOMPARE(CustomOutputSettingsDialog::loadCustomVideoFormats(QStringLiteral("MKV")),
        QList<VideoFormat>({ userSize(1000, 500) }));
    QVERIFY(CustomOutputSettingsDialog::loadCustomVideoFormats(QStringLiteral("MOV")).isEmpty());
}

// Writes the file by hand, since saving would skip an entry without the custom flag. Loading does
// keep it, and the absent key reads as false.
void TestCustomOutputSettings::nonCustomStoredEntryLoadsAsPreset()
{
    // init() removes only the file, so the directory may not exist yet when this test runs first
    // or alone.
    QDir().mkpath(QFileInfo(m_path).path());
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[AVI]\n1\\description=640*360\n1\\height=360\n1\\width=640\nsize=1\n");
    // Closing flushes the text to disk before the store reads it.
    file.close();
    const QList<VideoFormat> loaded
        = CustomOutputSettingsDialog::loadCustomVideoFormats(QStringLiteral("AVI"));
    QCOMPARE(loaded.size(), 1);
    QVERIFY(!loaded.at(0).custom);
    QCOMPARE(loaded.at(0).name, QStringLiteral("640*360"));
}

// Relies on init() having just deleted the file.
void TestCustomOutputSettings::missingFileLoadsEmpty()
{
    QVERIFY(CustomOutputSettingsDialog::loadCustomVideoFormats(QStringLiteral("MP4")).isEmpty());
}

// Return and Enter must leave the dialog open, although in a QDialog they can press a default
// button. Their result column is not compared; it matters only for Escape, which closes the
// dialog.
void TestCustomOutputSettings::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<int>("result");
    QTest::newRow("Return") << int(Qt::Key_Return) << true << int(QDialog::Rejected);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true << int(QDialog::Rejected);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false << int(QDialog::Rejected);
}

void TestCustomOutputSettings::keys()
{
    QFETCH(int, key);
    QFETCH(bool, stillOpen);
    QFETCH(int, result);
    CustomOutputSettingsDialog dialog(nullptr);
    // Rejected is 0, also the value a new QDialog starts with. Starting from -1 shows that Escape
    // really set the result.
    dialog.setResult(-1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* widthEdit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_width"));
    widthEdit->setFocus();
    QTest::keyClick(widthEdit, static_cast<Qt::Key>(key));
    QCOMPARE(dialog.isVisible(), stillOpen);
    if (!stillOpen)
        QCOMPARE(dialog.result(), result);
}

void TestCustomOutputSettings::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("confirm") << "btnYes" << int(QDialog::Accepted);
    QTest::newRow("cancel") << "btnCancel" << int(QDialog::Rejected);
    QTest::newRow("close") << "btnClose" << int(QDialog::Rejected);
}

void TestCustomOutputSettings::buttons()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    CustomOutputSettingsDialog dialog(nullptr);
    dialog.setFormatText(QStringLiteral("MKV"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_format"))->text(), QStringLiteral("MKV"));
    // exec() blocks until the dialog closes, so the click is queued first and runs once the
    // dialog's event loop starts. The captured locals stay valid because exec() returns before
    // they go out of scope.
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>(button)->click(); });
    QCOMPARE(dialog.exec(), result);
}

HARLUNE_TEST_MAIN(TestCustomOutputSettings)
#include "tst_customoutputsettings.moc"
