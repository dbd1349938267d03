/*
 * Checks the converter's extension lists, the name filter for file dialogs and the suffix test for
 * paths. Data slots feed rows to filter() and suffixMatch(), one run per row. The language test
 * installs a translator on the application for a single call, so the English source text applies
 * in the other tests.
 */
#include "converter/app/SupportedFormats.h"
#include "tests/fakes/TestEnvironment.h"

#include <QTranslator>
#include <QtTest>

namespace {

// Gives the chooser's words in German, as the converter's catalogue does.
class GermanFilterTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "SupportedFormats") == 0
            && qstrcmp(sourceText, "Files(%1);;All Files(*.*)") == 0)
            return QStringLiteral("Dateien(%1);;Alle Dateien(*.*)");
        // A null string tells Qt that this translator has no entry, so the lookup falls back to
        // the source text.
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestSupportedFormats : public QObject
{
    Q_OBJECT

private slots:
    void lists();
    void filter_data();
    void filter();
    void filterFollowsTheLanguage();
    void suffixMatch_data();
    void suffixMatch();
};

void TestSupportedFormats::lists()
{
    QCOMPARE(supportedVideoExtensions().size(), 23);
    QCOMPARE(supportedAudioExtensions().size(), 15);
    const QStringList media = supportedMediaExtensions();
    QCOMPARE(media.size(), 38);
    // Audio comes first: its 15 entries take indexes 0 to 14, so video starts at index 15, and 15
    // + 23 makes 38.
    QCOMPARE(media.value(15), QStringLiteral("mp4"));
    QCOMPARE(media.first(), QStringLiteral("mp3"));
    QCOMPARE(supportedImageExtensions().size(), 11);
}

void TestSupportedFormats::filter_data()
{
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QStringList() << QStringLiteral("Files();;All Files(*.*)");
    QTest::newRow("two") << QStringList{QStringLiteral("jpg"), QStringLiteral("heic")}
                         << QStringLiteral("Files(*.jpg *.heic );;All Files(*.*)");
}

void TestSupportedFormats::filter()
{
    QFETCH(QStringList, extensions);
    QFETCH(QString, expected);
    QCOMPARE(fileDialogFilter(extensions), expected);
}

void TestSupportedFormats::filterFollowsTheLanguage()
{
    GermanFilterTranslator german;
    QCoreApplication::installTranslator(&german);
    const QString shown = fileDialogFilter({ QStringLiteral("mp3") });
    // Taken out before the second call below, which shows that the filter is translated anew each
    // time and not kept from the first use.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(shown, QStringLiteral("Dateien(*.mp3 );;Alle Dateien(*.*)"));
    QCOMPARE(fileDialogFilter({ QStringLiteral("mp3") }), QStringLiteral("Files(*.mp3 );;All Files(*.*)"));
}

void TestSupportedFormats::suffixMatch_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("isVideo");
    QTest::newRow("upper case") << QStringLiteral("/a/MOVIE.MP4") << true;
    // A suffix may hold a dot itself; looking only behind the last dot would find "264" here.
    QTest::newRow("dotted suffix") << QStringLiteral("/a/video.h.264") << true;
    QTest::newRow("no suffix") << QStringLiteral("/a/mp4") << false;
    // The name ends in "mp4", but the dot has to stand directly before the extension.
    QTest::newRow("partial suffix") << QStringLiteral("/a/clip.xmp4") << false;
    QTest::newRow("audio") << QStringLiteral("/a/song.mp3") << false;
}

void TestSupportedFormats::suffixMatch()
{
    QFETCH(QString, file);
    QFETCH(bool, isVideo);
    QCOMPARE(hasSupportedSuffix(file, supportedVideoExtensions()), isVideo);
}

HARLUNE_TEST_GUILESS_MAIN(TestSupportedFormats)
#include "tst_supportedformats.moc"
