// The paste dialog, the playlist-or-clip question and the paste guide, offscreen over the fake
// engine: validation of the pasted text, the remembered choices, the save folder, and what a press
// on Download hands to the queue, the engine and the list loader.

#include "common/widgets/StdLabel.h"
#include "downloader/app/IPCClient.h"
#include "downloader/app/UrlTools.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/PlaylistLoadMananger.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/paste/BallStartPoints.h"
#include "downloader/views/paste/ParseUrlGuid.h"
#include "downloader/views/paste/PasteUrlDialog.h"
#include "downloader/views/paste/PastedLinkQueue.h"
#include "downloader/views/paste/PlaylistBox.h"
#include "platform/system/DesktopServices.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

namespace {

// Installed as the engine's test for a list link. The "?list=" right after "/playlist" keeps
// "watch?v=1&list=L" out, which mixedTest takes instead.
bool listTest(const QString& url)
{
    return url.contains(QLatin1String("/playlist?list="));
}

// A clip address that also names a list: both parts must be there, so "watch?v=abc?t=5" is a plain
// clip and raises no question.
bool mixedTest(const QString& url)
{
    return url.contains(QLatin1String("watch?v=")) && url.contains(QLatin1String("&list="));
}

} // namespace

// The cases share one fake engine, one save folder and the process-wide Config, StoragePath,
// DataManage and loader objects. init() puts back only part of that before a case or data row, so
// a case that changes anything else, such as the download location, has to restore it itself. The
// dialog's outside effects (the playlist question, the folder chooser, opening an address) go
// through static hooks, and these stay installed from one case to the next.
class TestPasteUrlDialog : public QObject
{
    Q_OBJECT

private:
    // Records the calls the program makes to the engine. init() clears the record, so a case reads
    // only its own calls.
    FakeEngine* m_fake = nullptr;
    // Top-level window behind all dialogs. It stays hidden except in the cases that need exposed
    // windows, and those hide it again.
    QWidget m_window;
    // A child of m_window, which deletes it; nothing here may delete it as well.
    QWidget* m_parent = nullptr;
    QTemporaryDir m_dir;
    // Ends in a slash, as the folder stands in the recorded parse calls.
    QString m_folder;
    // The text of each playlist question asked: the link itself when there is one, empty when one
    // question covers several.
    QStringList m_questions;
    // What the installed question hook returns. init() leaves it alone, so a case with mixed links
    // sets it before submitting.
    int m_answer = QDialog::Rejected;

    // Finds a widget by its object name. The result is null when no T has that name and the
    // callers use it unchecked, so the names must match those the dialog gives its widgets.
    template <typename T>
    T* child(PasteUrlDialog& dialog, const char* name)
    {
        return dialog.findChild<T*>(QLatin1String(name));
    }

    QStringList parses() const { return m_fake->callsOf(QStringLiteral("parseUrl")); }

    // Pastes the text, presses Download and returns the records announced to the queue view.
    QVector<LibraryItemPtr> submit(PasteUrlDialog& dialog, const QString& text)
    {
        // Lists pasted by earlier cases would go on filing their rows, on a loaded machine into
        // this one's.
        PlaylistLoadMananger::instance()->stopAll();
        // Set up before the click, because a spy misses whatever was emitted before it existed.
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        dialog.setUrlText(text);
        // click() does nothing on a disabled button, so the text has to hold at least one link the
        // dialog accepts.
        child<QPushButton>(dialog, "parseDownloadBtn")->click();
        // A long paste is queued over several turns of the event loop.
        QVector<LibraryItemPtr> items;
        // On a timeout the empty list makes the caller's count of records fail. QTRY_VERIFY can't
        // be used here: on failure it returns without a value, which this return type doesn't
        // allow.
        if (!QTest::qWaitFor([] { return PastedLinkQueue::instance()->isIdle(); }))
            return items;
        for (const QList<QVariant>& args : inserted)
            items.append(args.first().value<LibraryItemPtr>());
        return items;
    }

private slots:
    void initTestCase()
    {
        // The cases judge the dialog by what the fake records, so none of them means anything
        // unless its library is the one taken.
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_fake = new FakeEngine;
        // From here on, whether a link is a list, a mixed link or a single one is decided by the
        // two functions above.
        setEngineUrlTests(listTest, mixedTest);
        Database::instance()->flushInsertQueue();
        m_folder = m_dir.path() + QStringLiteral("/save/");
        StoragePath::instance()->setLocation(m_folder);
        m_parent = new QWidget(&m_window);
        m_window.resize(1000, 800);
        // Takes the place of the modal question, which would otherwise block the case; the box
        // itself is tested in thePlaylistQuestion().
        PasteUrlDialog::setPlaylistQuestion([this](const QString& text) {
            m_questions.append(text);
            return m_answer;
        });
        PasteUrlDialog::setBallEndPoint([] { return QPoint(10, 10); });
        // Reports success without opening a browser.
        DesktopServices::setUrlOpener([](const QUrl&) { return true; });
    }

    void cleanupTestCase()
    {
        // The loaders go on filing rows for a while, so they are stopped before the DataManage
        // that announces those rows is deleted.
        PlaylistLoadMananger::instance()->stopAll();
        delete DataManage::instance();
        delete m_fake;
    }

    // Runs before each case and each data row. The expected parse calls build on these values: MP3
    // at 320 gives "1|link|320", the language "none" leaves the two subtitle fields empty, and
    // "Original Audio" adds no audio track to the call.
    void init()
    {
        m_fake->clearCalls();
        m_questions.clear();
        PlaylistLoadMananger::instance()->stopAll();
        Config* config = Config::instance();
        config->setPasteurlFormat(QStringLiteral("MP3"));
        config->setPasteurlQuality(QStringLiteral("320"));
        config->setPasteurlLang(QStringLiteral("none"));
        config->setSettingsPasteAudiotrackLanguage(QStringLiteral("Original Audio"));
    }

    void theTextIsCheckedAsItIsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("message");
        // An empty box disables the button without a complaint; only text that holds no link gets
        // the message.
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("words") << "two words" << false << "No valid URL";
        // The bracket touches the address, so the word as a whole doesn't begin like a link and is
        // refused.
        QTest::newRow("glued") << "(https://a.example/v)" << false << "No valid URL";
        // Spaces set the link off from the bar and the wide comma, so one good link is enough and
        // the other words are ignored.
        QTest::newRow("apart") << "see | https://a.example/v ，more" << true << "";
        QTest::newRow("www") << "www.example.com/v" << true << "";
        QTest::newRow("upper case") << "HTTPS://A.EXAMPLE/V" << true << "";
        QTest::newRow("list") << "https://v.example/playlist?list=9" << true << "";
    }
    void theTextIsCheckedAsItIsTyped()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(QString, message);
        PasteUrlDialog dialog(m_parent);
        // Starts each row from text that is no link. Otherwise the "empty" row would set an empty
        // box to empty and see only the dialog's first state, not that the check clears it.
        dialog.setUrlText(QStringLiteral("x"));
        dialog.setUrlText(text);
        QCOMPARE(child<QPushButton>(dialog, "parseDownloadBtn")->isEnabled(), enabled);
        QCOMPARE(child<QLabel>(dialog, "parseNoticeLink_1")->text(), message);
        QVERIFY(PasteUrlDialog::isOpen());
    }

    void aPasteIntoFilledBoxKeepsEveryLinkApart_data()
    {
        QTest::addColumn<int>("cursorAt"); // -1: the whole text selected
        QTest::addColumn<QString>("pasted");
        // -2 leaves the cursor wherever setUrlText() put it.
        QTest::newRow("as the dialog leaves the cursor") << -2 << "";
        QTest::newRow("at the start") << 0 << "";
        QTest::newRow("at the end of the first line") << 28 << "";
        QTest::newRow("the whole text selected") << -1 << "";
        QTest::newRow("a link that ends in a line break, at the start")
            << 0 << "https://s.example/song9.html\n";
    }
    void aPasteIntoFilledBoxKeepsEveryLinkApart()
    {
        QFETCH(int, cursorAt);
        QFETCH(QString, pasted);
        QStringList links;
        for (int i = 1; i <= 8; ++i)
            links.append(QStringLiteral("https://s.example/song%1.html").arg(i));
        const QString copied = links.join(QLatin1Char('\n'));
        // An empty column stands for the same eight links that fill the box already.
        if (pasted.isEmpty())
            pasted = copied;
        PasteUrlDialog dialog(m_parent);
        // As the dialog opens with the clipboard's links, which the user then pastes again.
        dialog.setUrlText(copied);
        auto* box = child<QTextEdit>(dialog, "parseUrlTextEdit");
        QTextCursor cursor = box->textCursor();
        if (cursorAt == -1)
            cursor.select(QTextCursor::Document);
        else if (cursorAt >= 0)
            cursor.setPosition(cursorAt);
        // textCursor() returned a copy, so the selection or position takes effect only when it is
        // set back.
        box->setTextCursor(cursor);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Trimmed because one row's text ends in a line break, which the box need not keep as
        // pasted.
        QVERIFY(box->toPlainText().contains(pasted.trimmed()));

        for (const QString& line : box->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString inside = line.mid(line.indexOf(QLatin1String("://")) + 3);
            QVERIFY2(!inside.contains(QLatin1String("://")), qPrintable(line));
        }
        QStringList expected = pasted.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // With the whole text selected the paste replaces the old links; in the other rows they
        // stay and are queued too.
        if (cursorAt != -1)
            expected += links;
        // A link in the box twice is parsed once: the eight pasted over the same eight give 8
        // calls, song9 pasted before them gives 9.
        expected.removeDuplicates();
        QStringList queued;
        child<QPushButton>(dialog, "parseDownloadBtn")->click();
        QTRY_VERIFY(PastedLinkQueue::instance()->isIdle());
        for (const QString& call : parses())
            queued.append(call.section(QLatin1Char('('), 1).section(QLatin1Char('|'), 1, 1));
        queued.sort();
        expected.sort();
        QCOMPARE(queued, expected);
    }

    void theStoredChoicesAreShownAndOnlyChangesStored()
    {
        Config* config = Config::instance();
        config->setPasteurlFormat(QStringLiteral("MP4"));
        config->setPasteurlQuality(QStringLiteral("1080"));
        PasteUrlDialog dialog(m_parent);
        auto* format = child<QComboBox>(dialog, "parseFormatCombo");
        auto* quality = child<QComboBox>(dialog, "parseQualityCombo");
        QCOMPARE(format->currentText(), QStringLiteral("MP4"));
        QCOMPARE(quality->currentText(), QStringLiteral("1080p (HD)"));
        // The dialog counts video as 1 and audio as 2, while the parse calls have 1 for MP3 and 2
        // for MP4. The two numbers must not be mixed up.
        QCOMPARE(dialog.mediaType(), 1);
        QCOMPARE(dialog.chosenQuality(), 1080);
        // The changes below are expected to be stored, and the dialog stores none while it is
        // being built.
        QTRY_VERIFY(dialog.isReady());
        format->setCurrentIndex(0);
        QCOMPARE(config->getPasteurlFormat(), QStringLiteral("MP3"));
        QCOMPARE(quality->currentText(), QStringLiteral("320k"));
        // The quality list was refilled for audio and shows 320k, but the user didn't pick that,
        // so the stored 1080 must survive. Going back to MP4 below finds 1080p through it.
        QCOMPARE(config->getPasteurlQuality(), QStringLiteral("1080"));
        QCOMPARE(dialog.mediaType(), 2);
        format->setCurrentIndex(1);
        QCOMPARE(quality->currentText(), QStringLiteral("1080p (HD)"));
        quality->setCurrentIndex(5);
        QCOMPARE(config->getPasteurlQuality(), QStringLiteral("720"));
    }

    void nothingIsStoredWhileTheDialogIsBuilt()
    {
        Config* config = Config::instance();
        // No entry has this quality, so the dialog shows its first one. Storing that fallback
        // would overwrite the setting just by opening the dialog.
        config->setPasteurlQuality(QStringLiteral("999"));
        PasteUrlDialog dialog(m_parent);
        QCOMPARE(child<QComboBox>(dialog, "parseQualityCombo")->currentIndex(), 0);
        QCOMPARE(config->getPasteurlFormat(), QStringLiteral("MP3"));
        QCOMPARE(config->getPasteurlQuality(), QStringLiteral("999"));
    }

    void languageAudioTrackAndAutoDetect()
    {
        Config* config = Config::instance();
        config->setPasteurlLang(QString());
        config->setPasteurlNoautoclipboard(true);
        // With no language stored the dialog goes by the system's. Cherokee is one it doesn't
        // offer, which leads to the fallback "en".
        QLocale::setDefault(QLocale(QLocale::Cherokee));
        PasteUrlDialog dialog(m_parent);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(config->getPasteurlLang(), QStringLiteral("en"));
        auto* check = child<QPushButton>(dialog, "parseAutoCheck");
        // The setting is the negative of the check box: true means no automatic detection, so the
        // box starts unchecked and checking it stores false.
        QVERIFY(!check->isChecked());
        QTest::mouseClick(child<QLabel>(dialog, "parseAutoCheckLabel"), Qt::LeftButton);
        QVERIFY(check->isChecked());
        QVERIFY(!config->getPasteurlNoautoclipboard());

        auto* tracks = child<QComboBox>(dialog, "audioTrackCombo");
        const int english = tracks->findText(QStringLiteral("English"));
        // Above 0 rules out both "not found" (-1) and the first entry, which stands for the
        // original audio.
        QVERIFY(english > 0);
        tracks->setCurrentIndex(english);
        QCOMPARE(dialog.audioTrackName(), QStringLiteral("English"));
        tracks->setCurrentIndex(0);
        QCOMPARE(config->getSettingsPasteAudiotrackLanguage(), QStringLiteral("Original Audio"));
        // The first entry reads as "Original Audio" in the settings but as an empty name here,
        // which is how the parse call comes to carry no audio track.
        QVERIFY(dialog.audioTrackName().isEmpty());
    }

    void aChosenFolderBecomesTheDownloadLocation()
    {
        PasteUrlDialog dialog(m_parent);
        const QString chosen = m_dir.path() + QStringLiteral("/chosen");
        QVERIFY(QDir().mkpath(chosen));
        // Answers only to the right title; any other gets an empty path, which counts as cancelled
        // and fails the comparison below. The folder is captured by value because the hook
        // outlives this case.
        PasteUrlDialog::setFolderChooser([chosen](QWidget*, const QString& title, const QString&) {
            return title == QLatin1String("Select Save Location") ? chosen : QString();
        });
        child<QPushButton>(dialog, "parseLocationBtn")->click();
        // The chooser gave the folder without a slash at the end, the dialog adds it.
        QCOMPARE(dialog.saveFolder(), chosen + QStringLiteral("/"));
        QCOMPARE(StoragePath::instance()->getLocation(false), chosen + QStringLiteral("/"));
        // The folder reads as the system writes it.
        const QString shown = child<QLabel>(dialog, "parseLocationEdit")->text();
        QVERIFY2(shown.contains(QLatin1String("/chosen")) && !shown.contains(QLatin1Char('\\')), qPrintable(shown));
        // An empty path is a cancelled chooser: the folder chosen before must stay.
        PasteUrlDialog::setFolderChooser([](QWidget*, const QString&, const QString&) { return QString(); });
        child<QPushButton>(dialog, "parseLocationBtn")->click();
        QCOMPARE(dialog.saveFolder(), chosen + QStringLiteral("/"));
        // The download location is shared by all cases, and the later ones expect m_folder in
        // their parse calls.
        StoragePath::instance()->setLocation(m_folder);
    }

    void theLocationShowsThePathWhereItFits_data()
    {
        QTest::addColumn<int>("segments");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << 0 << true;
        QTest::newRow("most of the box") << -1 << true;
        // Twelve times the 15 characters of the segment make 180 on top of the temporary folder,
        // more than the box has room for.
        QTest::newRow("deep") << 12 << false;
    }

    // The folder reads whole where the location box has room for it, elided in the middle only
    // beyond; -1 segments makes a path that takes most of the box.
    void theLocationShowsThePathWhereItFits()
    {
        QFETCH(int, segments);
        QFETCH(bool, whole);
        // Opened only to measure: its font and the inner width of its label give the limit used to
        // build the path.
        PasteUrlDialog probe(m_parent);
        auto* box = child<QLabel>(probe, "parseLocationEdit");
        const QFontMetrics metrics(box->font());
        const int room = box->contentsRect().width();
        QString folder = m_dir.path() + QStringLiteral("/shown");
        const QString segment = QStringLiteral("/Harlune Videos");
        if (segments < 0) {
            // The width is tested with the next segment and the closing slash already counted, so
            // the path that results stays within the room, with at least 20 pixels to spare if a
            // segment was added.
            while (metrics.horizontalAdvance(folder + segment + QLatin1Char('/')) < room - 20)
                folder += segment;
        } else {
            folder += segment.repeated(segments);
        }
        QVERIFY(QDir().mkpath(folder));
        PasteUrlDialog::setFolderChooser(
            [folder](QWidget*, const QString&, const QString&) { return folder; });
        PasteUrlDialog dialog(m_parent);
        child<QPushButton>(dialog, "parseLocationBtn")->click();
        // Put back before the checks, since a failing check returns from the case at once.
        StoragePath::instance()->setLocation(m_folder);
        const QString shown = child<QLabel>(dialog, "parseLocationEdit")->text();
        QVERIFY2(metrics.horizontalAdvance(shown) <= room,
            qPrintable(QStringLiteral("%1 in %2").arg(shown).arg(room)));
        if (whole) {
            QCOMPARE(shown, folder + QLatin1Char('/'));
        } else {
            QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
            // Elided in the middle, the path keeps its beginning and its last folder, the parts
            // that tell one location from another.
            QVERIFY2(shown.startsWith(m_dir.path().left(12)) && shown.endsWith(QLatin1String("Videos/")),
                qPrintable(shown));
        }
    }

    void singleLinksBecomeRecordsParsedByTheEngine()
    {
        Config::instance()->setPasteurlLang(QStringLiteral("de"));
        PasteUrlDialog dialog(m_parent);
        const QVector<LibraryItemPtr> items = submit(dialog,
            QStringLiteral("https://youtu.be/abc?t=5\nhttps://www.youtube.com/watch?v=abc?t=5 https://a.example/v "
                           "https://a.example/v https://youtube.com/watch?v=abc?t=5"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->title, QStringLiteral("https://a.example/v"));
        QCOMPARE(items[1]->sourceUrl, QStringLiteral("https://www.youtube.com/watch?v=abc?t=5"));
        QCOMPARE(items[2]->sourceUrl, QStringLiteral("https://youtube.com/watch?v=abc?t=5"));
        for (const LibraryItemPtr& item : items) {
            QCOMPARE(item->mediaLocation, 17);
            QCOMPARE(item->format, QStringLiteral("mp3"));
            QCOMPARE(item->quality, 320);
            QCOMPARE(item->isBatch, 1);
        }
        // A stored language fills two fields, "lrc" and "de"; with "none" both are empty. The last
        // field is the id of the record, which ties the engine's answer to its row. Giving both
        // arguments to one arg() call keeps a percent sign in the folder from being taken for a
        // place marker.
        QCOMPARE(parses().first(), QStringLiteral("parseUrl(1|https://a.example/v|320|lrc|de|%1||0|%2)")
                                       .arg(m_folder, QString::number(items[0]->fileId)));
        QCOMPARE(parses().size(), 3);
    }

    void videoWithAnAudioTrackAndNoSubtitles()
    {
        Config::instance()->setPasteurlFormat(QStringLiteral("MP4"));
        Config::instance()->setPasteurlQuality(QStringLiteral("720"));
        // The settings hold the language code, while the dialog and the parse call use its name:
        // "en" becomes "English", appended to the record's id after "#audiotrack:".
        Config::instance()->setSettingsPasteAudiotrackLanguage(QStringLiteral("en"));
        PasteUrlDialog dialog(m_parent);
        QCOMPARE(dialog.audioTrackName(), QStringLiteral("English"));
        const QVector<LibraryItemPtr> items = submit(dialog, QStringLiteral("https://a.example/clip"));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->mediaLocation, 18);
        QCOMPARE(parses(), QStringList({QStringLiteral("parseUrl(2|https://a.example/clip|720|||%1||0|%2#audiotrack:English)")
                                            .arg(m_folder, QString::number(items[0]->fileId))}));
    }

    void longPastesAreQueuedInTheirOrderOneAfterTheOther()
    {
        // Two long pastes, the second made while the first is still being handed on: every link
        // becomes one record and one parse, in the order of the lists (the dialog sorts them; these
        // are sorted already), the second list after the first, each parse naming its own record.
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        // submit() isn't used here because it waits until the queue is idle, and the second paste
        // has to come before that.
        QStringList first;
        QStringList second;
        for (int i = 0; i < 300; ++i) {
            // Padded to three digits so that sorting as text keeps the number order: 7 becomes
            // "007", whereas a plain "10" would sort before "2".
            first << QStringLiteral("https://a.example/first/%1").arg(i, 3, 10, QLatin1Char('0'));
            second << QStringLiteral("https://a.example/second/%1").arg(i, 3, 10, QLatin1Char('0'));
        }
        PasteUrlDialog one(m_parent);
        one.setUrlText(first.join(QLatin1Char('\n')));
        child<QPushButton>(one, "parseDownloadBtn")->click();
        QCOMPARE(one.result(), int(QDialog::Accepted));
        PasteUrlDialog two(m_parent);
        two.setUrlText(second.join(QLatin1Char('\n')));
        child<QPushButton>(two, "parseDownloadBtn")->click();
        QCOMPARE(two.result(), int(QDialog::Accepted));
        QTRY_VERIFY(PastedLinkQueue::instance()->isIdle());

        const QStringList expected = first + second;
        QCOMPARE(inserted.size(), expected.size());
        QStringList sources;
        QStringList wantedParses;
        for (const QList<QVariant>& args : qAsConst(inserted)) {
            const LibraryItemPtr item = args.first().value<LibraryItemPtr>();
            sources << item->sourceUrl;
            // Built from the announced records, ids included, so the last comparison also fails if
            // a parse carries another record's id.
            wantedParses << QStringLiteral("parseUrl(1|%1|320|||%2||0|%3)")
                                .arg(item->sourceUrl, m_folder, QString::number(item->fileId));
        }
        QCOMPARE(sources, expected);
        QCOMPARE(parses(), wantedParses);
    }

    void listLinksGoToTheLoaderOnly()
    {
        PasteUrlDialog dialog(m_parent);
        const QString list = QStringLiteral("https://youtu.be/playlist?list=7");
        const QVector<LibraryItemPtr> items = submit(dialog, list + QLatin1Char('\n') + list);
        QCOMPARE(items.size(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The same list twice starts two loaders: list links are not merged, as single links are.
        QCOMPARE(PlaylistLoadMananger::instance()->loaderCount(), 2);
        QVERIFY(parses().isEmpty());
    }

    void theBallOfTheFirstListStartsWhereThePasteWasAsked()
    {
        PasteUrlDialog dialog(m_parent);
        dialog.setBallStartPoint(QPoint(3, 4));
        QSignalSpy balls(DataManage::instance(), &DataManage::sShowBallAnimation);
        const QString first = QStringLiteral("https://youtu.be/playlist?list=31");
        const QString second = QStringLiteral("https://youtu.be/playlist?list=32");
        submit(dialog, first + QLatin1Char('\n') + second);
        // wait() counts only signals that arrive after it is called, so the first ball has to come
        // after submit() has returned, from the loader's later work.
        QVERIFY(balls.wait(5000));
        // Leaves time for a second ball, which must not come: only the first list of a paste gets
        // one.
        QTest::qWait(300);
        QCOMPARE(balls.size(), 1);
        QCOMPARE(balls[0][0].toString(), first);
        // A null point means that nothing is kept for the address. The second list is asked for
        // first, to show that the start point went to the first list alone.
        QCOMPARE(BallStartPoints::take(second), QPoint());
        QCOMPARE(BallStartPoints::take(first), QPoint(3, 4));
        // Taken once: a later row of the same list flies from the usual place.
        QCOMPARE(BallStartPoints::take(first), QPoint());
    }

    void mixedLinksAskOnceForAll_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("whole list") << int(QDialog::Accepted);
        QTest::newRow("clip") << int(QDialog::Rejected);
    }
    void mixedLinksAskOnceForAll()
    {
        QFETCH(int, answer);
        m_answer = answer;
        PasteUrlDialog dialog(m_parent);
        const QString one = QStringLiteral("https://youtu.be/watch?v=1&list=L");
        const QString two = QStringLiteral("https://www.youtube.com/watch?v=2&list=L");
        const QVector<LibraryItemPtr> items = submit(dialog, one + QLatin1Char(' ') + two + QStringLiteral(" https://a.example/z"));
        // Two mixed links, one question, and its text is empty because it speaks for both.
        QCOMPARE(m_questions, QStringList({QString()}));
        if (answer == QDialog::Accepted) {
            QCOMPARE(items.size(), 1);
            QCOMPARE(PlaylistLoadMananger::instance()->loaderCount(), 2);
            // Two loaders but only one search so far: the second list's has not begun by the time
            // the paste is handed over.
            QCOMPARE(m_fake->callsOf(QStringLiteral("search")).size(), 1);
            QVERIFY(
                m_fake->callsOf(QStringLiteral("search")).first().contains(QStringLiteral("&PelmoraList=1")));
        } else {
            QCOMPARE(items.size(), 3);
            // The plain link comes first although it was pasted last. The mixed ones follow in the
            // order pasted, not sorted, since "v=2" would come before "v=watch".
            QCOMPARE(items[0]->sourceUrl, QStringLiteral("https://a.example/z"));
            // Rewriting a youtu.be link puts all that follows the host behind "watch?v=", so
            // "watch?v=1&list=L" yields the part twice.
            QCOMPARE(items[1]->sourceUrl, QStringLiteral("https://www.youtube.com/watch?v=watch?v=1&list=L"));
            QCOMPARE(items[2]->sourceUrl, two);
        }
        m_questions.clear();
        PasteUrlDialog single(m_parent);
        submit(single, one);
        // A single mixed link is named in the question, unlike the several above.
        QCOMPARE(m_questions, QStringList({one}));
    }

    void thePlaylistQuestion()
    {
        PlaylistBox box;
        auto* link = box.findChild<StdLabel*>(QStringLiteral("urlText"));
        // Long enough to be elided in the label, while the click below must still open the whole
        // address.
        const QString url = QStringLiteral("https://www.youtube.com/watch?v=") + QString(200, QLatin1Char('x'));
        box.setUrlText(url);
        QVERIFY(link->text().contains(QChar(0x2026)));
        QStringList opened;
        DesktopServices::setUrlOpener([&opened](const QUrl& u) {
            opened.append(u.toString());
            return true;
        });
        emit link->sClicked();
        QCOMPARE(opened, QStringList({url}));
        // The opener above refers to a local list, so it has to be replaced before this case ends.
        DesktopServices::setUrlOpener([](const QUrl&) { return true; });
        // exec() blocks in its own event loop, so the click is queued beforehand and runs inside
        // that loop.
        QTimer::singleShot(0, &box, [&box] { box.findChild<QPushButton*>(QStringLiteral("showPlaylistBtn"))->click(); });
        QCOMPARE(box.exec(), int(QDialog::Accepted));

        PlaylistBox several;
        several.setUrlText(QString());
        // isHidden() tells that the label itself was hidden. isVisible() would be false in any
        // case, as the box isn't shown yet.
        QVERIFY(several.findChild<StdLabel*>(QStringLiteral("urlText"))->isHidden());
        QVERIFY(several.findChild<QLabel*>(QStringLiteral("msgText"))->text().startsWith(QStringLiteral("Some links")));
        QTimer::singleShot(0, &several, [&several] { several.findChild<QPushButton*>(QStringLiteral("showClipBtn"))->click(); });
        // The clip button gives Rejected and the list button Accepted, the same values the
        // question hook returns through m_answer.
        QCOMPARE(several.exec(), int(QDialog::Rejected));
    }

    void theCrossAndEscapeClose_data()
    {
        // Where the press lands, in the cross's own coordinates, or a key typed in the link box.
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        // The points lie near the edges as well as in the middle, so a neighbour that covers only
        // part of the cross is noticed too.
        QTest::newRow("cross, top edge") << QPoint(12, 2) << 0 << true;
        QTest::newRow("cross, middle") << QPoint(12, 12) << 0 << true;
        QTest::newRow("cross, lower left") << QPoint(3, 21) << 0 << true;
        QTest::newRow("cross, bottom edge") << QPoint(20, 22) << 0 << true;
        QTest::newRow("Escape") << QPoint() << int(Qt::Key_Escape) << true;
        // Return belongs to the link box. It must add a line there and not press a default button
        // of the dialog.
        QTest::newRow("Return adds a line") << QPoint() << int(Qt::Key_Return) << false;
    }
    void theCrossAndEscapeClose()
    {
        QFETCH(QPoint, at);
        QFETCH(int, key);
        QFETCH(bool, closes);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        PasteUrlDialog dialog(m_parent);
        dialog.setUrlText(QStringLiteral("https://a.example/v"));
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        // open() returns at once, where exec() would block until the dialog closes.
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (key) {
            auto* box = child<QTextEdit>(dialog, "parseUrlTextEdit");
            dialog.activateWindow();
            box->setFocus();
            QTest::keyClick(box, Qt::Key(key));
            if (!closes)
                QCOMPARE(box->toPlainText().count(QLatin1Char('\n')), 1);
        } else {
            // Pressed where the user sees the cross: whatever lies topmost there takes the click.
            auto* cross = child<QPushButton>(dialog, "closeBtn");
            const QPoint inWindow = cross->mapTo(&dialog, at);
            // childAt() gives the topmost child at that point, so this fails as soon as another
            // widget lies over the cross.
            QCOMPARE(dialog.childAt(inWindow), cross);
            // Sent to the window, so that Qt looks up the receiver as it does for a real press.
            // Sent to the button directly, the click would arrive even if something covered it.
            QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, inWindow);
        }
        QCOMPARE(rejected.count(), closes ? 1 : 0);
        QCOMPARE(dialog.isVisible(), !closes);
        // In the Return row the dialog is still open here; the window is hidden again for the
        // cases that follow.
        dialog.close();
        m_window.hide();
    }

    void theChoiceListsKeepTheDialogsLook()
    {
        // An open list marks its entry in the dialog's light grey, not the platform's blue.
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        PasteUrlDialog dialog(m_parent);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* format = child<QComboBox>(dialog, "parseFormatCombo");
        format->showPopup();
        QAbstractItemView* list = format->view();
        QTRY_VERIFY(list->isVisible());
        const QRect entry = list->visualRect(list->currentIndex());
        const QImage picture = list->viewport()->grab().toImage();
        // Taken near the right edge at half height, to hit the entry's background and not its
        // text. Widget coordinates serve as picture pixels here, which agrees at a device pixel
        // ratio of 1.
        const QColor marked = picture.pixelColor(entry.right() - 4, entry.center().y());
        QCOMPARE(marked, QColor(0xF1, 0xF4, 0xF8));
        format->hidePopup();
        dialog.close();
        m_window.hide();
    }

    void theGuideAsksForThePasteDialog()
    {
        ParseUrlGuid guide;
        QCOMPARE(guide.objectName(), QStringLiteral("parse_url_guidClass"));
        // The guide doesn't open the dialog itself but asks for it through a message, so the
        // message is what can be checked.
        QSignalSpy messages(IPCClient::instance(), &IPCClient::sDataReceived);
        QTest::mousePress(&guide, Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(messages.size(), 1);
        // Compared as parsed objects, so spacing and the order of keys in the message don't
        // matter.
        QCOMPARE(QJsonDocument::fromJson(messages[0][0].toString().toUtf8()).object(),
                 QJsonObject({{QStringLiteral("type"), QStringLiteral("showParsePage")}}));
    }
};

// m_window is a widget held by value, so the application object has to exist before the test
// object is made.
HARLUNE_TEST_MAIN(TestPasteUrlDialog)
#include "tst_pasteurldialog.moc"
