/*
 * Tests the list of recently used image formats and the ini file that keeps it between runs. The
 * tests share the one object from ImageOutputFormatRecently::instance(), which outlives a test
 * function, so init() clears the list and deletes the file before each of them. Most tests fill
 * the list with add(), write it with save() and then read the file through a separate QSettings,
 * which checks the stored keys themselves and not just what load() makes of them. The last test
 * lets ImageConverterPostJobAction fill the list and looks for the entry in the file.
 */
#include "converter/app/StoragePath.h"
#include "converter/tools/common/ImageConverterListWidgetItem.h"
#include "converter/tools/common/ImageConverterPostJobAction.h"
#include "converter/tools/image/ImageOutputFormatRecently.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

ImageOutputFormat makeFormat(const QString& format, int width = 0, int height = 0, bool custom = false)
{
    ImageOutputFormat value;
    value.setFormat(format);
    value.setWidth(width);
    value.setHeight(height);
    value.setCustom(custom);
    return value;
}

} // namespace

// The recent image formats and their ini file.
class TestImageFormatRecently final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void missingFileLoadsEmpty();
    void saveAndLoadRoundTrip();
    void addKeepsExistingAndCaps();
    void removeAtRenumbersFile();
    void missingSuffixLoadsEmptyFormat();
    void finishedConversionIsRecorded();
};

void TestImageFormatRecently::init()
{
    QFile::remove(ImageOutputFormatRecently::filePath());
    ImageOutputFormatRecently::instance()->clear();
}

void TestImageFormatRecently::missingFileLoadsEmpty()
{
    auto* store = ImageOutputFormatRecently::instance();
    // The entry is in memory and not in the file, so load() has something to throw away. An empty
    // list afterwards shows that load() replaces the contents instead of adding to them.
    store->add(makeFormat(QStringLiteral("PNG")));
    QSignalSpy changed(store, &ImageOutputFormatRecently::dataChanged);
    store->load();
    QVERIFY(store->formats().isEmpty());
    // load() must stay silent: saveAndLoadRoundTrip() calls it from a slot of this very signal,
    // and an emission there would call the slot again without end.
    QCOMPARE(changed.count(), 0);

    store->save();
    QCOMPARE(changed.count(), 1);
    QSettings file(ImageOutputFormatRecently::filePath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("HistoryList/size")).toInt(), 0);
}

void TestImageFormatRecently::saveAndLoadRoundTrip()
{
    auto* store = ImageOutputFormatRecently::instance();
    ImageOutputFormat described = makeFormat(QStringLiteral("JPG"), 1920, 1080);
    described.setStoredDescription(QStringLiteral("Wallpaper"));
    store->add(makeFormat(QStringLiteral("png"), 800, 600, true));
    // The two spellings count as different formats, because entries are compared with their case.
    // That is why three entries are expected below.
    store->add(makeFormat(QStringLiteral("PNG"), 800, 600, true));
    store->add(described);
    const QList<ImageOutputFormat> written = store->formats();
    QCOMPARE(written.size(), 3);
    QCOMPARE(written.first(), described);

    // A rebuild inside the signal sees what was just written.
    QList<ImageOutputFormat> seenInSignal;
    // The connection is cut by hand after save(), because the store lives on while the lambda
    // holds a reference to a local list.
    const QMetaObject::Connection rebuild
        = connect(store, &ImageOutputFormatRecently::dataChanged, this, [store, &seenInSignal] {
              store->load();
              seenInSignal = store->formats();
          });
    store->save();
    disconnect(rebuild);
    QCOMPARE(seenInSignal, written);
    QSettings file(ImageOutputFormatRecently::filePath(), QSettings::IniFormat);
    // The newest entry stands first and array keys in the ini file count from 1. Adding png, PNG
    // and then the described JPG therefore puts JPG at 1, PNG at 2 and png at 3.
    QCOMPARE(file.value(QStringLiteral("HistoryList/3/suffix")).toString(), QStringLiteral("png"));
    QCOMPARE(file.value(QStringLiteral("HistoryList/3/custom")).toBool(), true);
    QCOMPARE(file.value(QStringLiteral("HistoryList/1/description")).toString(), QStringLiteral("Wallpaper"));
    // An entry without a stored description gets no key at all, rather than an empty one.
    QVERIFY(!file.contains(QStringLiteral("HistoryList/2/description")));
}

void TestImageFormatRecently::addKeepsExistingAndCaps()
{
    auto* store = ImageOutputFormatRecently::instance();
    store->add(makeFormat(QStringLiteral("PNG")));
    store->add(makeFormat(QStringLiteral("JPG")));
    // Adding a format that is already listed neither doubles it nor moves it to the front, so JPG,
    // added after the first PNG, stays first.
    store->add(makeFormat(QStringLiteral("PNG")));
    QCOMPARE(store->formats().size(), 2);
    QCOMPARE(store->formats().first().format(), QStringLiteral("JPG"));

    // Each pass has its own size, so no entry is taken for a duplicate and the limit is passed by
    // more than five. The oldest entries drop out, and the last one added, as wide as MaxEntries +
    // 5, leads the list.
    for (int i = 1; i <= ImageOutputFormatRecently::MaxEntries + 5; ++i)
        store->add(makeFormat(QStringLiteral("PNG"), i, i, true));
    QCOMPARE(store->formats().size(), ImageOutputFormatRecently::MaxEntries);
    QCOMPARE(store->formats().first().width(), ImageOutputFormatRecently::MaxEntries + 5);
}

void TestImageFormatRecently::removeAtRenumbersFile()
{
    auto* store = ImageOutputFormatRecently::instance();
    store->add(makeFormat(QStringLiteral("A")));
    store->add(makeFormat(QStringLiteral("B")));
    store->add(makeFormat(QStringLiteral("C")));
    // The list is C, B, A at this point. Indexes -1 and 3 lie outside it and are ignored, index 1
    // takes out B, and the file then holds C as number 1 and A as number 2.
    store->removeAt(-1);
    store->removeAt(3);
    store->removeAt(1);
    store->save();
    QSettings file(ImageOutputFormatRecently::filePath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("HistoryList/size")).toInt(), 2);
    QCOMPARE(file.value(QStringLiteral("HistoryList/1/suffix")).toString(), QStringLiteral("C"));
    QCOMPARE(file.value(QStringLiteral("HistoryList/2/suffix")).toString(), QStringLiteral("A"));
}

void TestImageFormatRecently::missingSuffixLoadsEmptyFormat()
{
    {
        // QFile does not create folders, and the ini file's own folder may not exist yet. The
        // block closes the file at its end, so the text is on disk before load() reads it.
        QDir().mkpath(QFileInfo(ImageOutputFormatRecently::filePath()).path());
        QFile file(ImageOutputFormatRecently::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One entry with no suffix, a width of 10 and a height that is not a number. It is kept as
        // an entry: the format is empty, the height becomes 0 and custom is false.
        file.write("[HistoryList]\n1\\width=10\n1\\height=x\nsize=1\n");
    }
    auto* store = ImageOutputFormatRecently::instance();
    store->load();
    QCOMPARE(store->formats().size(), 1);
    QCOMPARE(store->formats().first().format(), QString());
    QCOMPARE(store->formats().first().width(), 10);
    QCOMPARE(store->formats().first().height(), 0);
    QVERIFY(!store->formats().first().isCustom());
}

void TestImageFormatRecently::finishedConversionIsRecorded()
{
    QTemporaryDir output;
    StoragePath::instance()->setStoragePath(output.path());
    const QString temp = StoragePath::instance()->tempDir() + QStringLiteral(".pending{x}.png");
    {
        QFile file(temp);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png");
    }
    ImageOutputFormatRecently::instance()->load();
    ImageConverterListWidgetItem item(QStringLiteral("/p/photo.jpg"));
    item.setOutputFormat(makeFormat(QStringLiteral("PNG"), 640, 480));
    ImageConverterPostJobAction action(temp, &item);
    // The test never calls save(), so the entry found in the file below must have been written in
    // the course of run().
    QVERIFY(action.run());
    QSettings file(ImageOutputFormatRecently::filePath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("HistoryList/size")).toInt(), 1);
    QCOMPARE(file.value(QStringLiteral("HistoryList/1/width")).toInt(), 640);
}

HARLUNE_TEST_MAIN(TestImageFormatRecently)
#include "tst_imageformatrecently.moc"
