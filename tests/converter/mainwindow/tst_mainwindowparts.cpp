/*
 * Runs Qt Test cases against the language list, the web call filter, the title bar, the home page
 * and its slim cards. The widget cases build a fresh object, drive it with clicks, resizes or
 * hand-sent events, and compare what it shows or emits with fixed values. Signals are caught by
 * lambdas that append to local lists, so a missing, repeated or extra emission changes the list
 * and fails the comparison. Slots ending in _data fill a table, and the slot of the same name
 * without the ending then runs once per row. Application name and version are process-wide state
 * that one title bar case sets and that later cases may still see.
 */
#include "converter/app/Utils.h"
#include "converter/mainwindow/HomePage.h"
#include "converter/mainwindow/HomePageBtn_2.h"
#include "converter/mainwindow/InterfaceLanguages.h"
#include "converter/mainwindow/ProductWebCall.h"
#include "converter/mainwindow/TitleBar.h"
#include "converter/widgets/HoverMoveWd.h"
#include "converter/widgets/StdButton.h"
#include "platform/system/DesktopServices.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(HomePage::HomePageType)

class TestMainWindowParts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests by their place under private slots and pairs a _data slot with its
    // test by name alone. Renaming one of the two without the other leaves the test with no rows
    // to fetch.
    void knownLanguages_data();
    void knownLanguages();
    void menuLanguages();
    void productWebCall_data();
    void productWebCall();

    void titleBarStartsSignedOutAndNormal();
    void titleBarButtonsBecomeSignals_data();
    void titleBarButtonsBecomeSignals();
    void titleBarFollowsTheWindowState();
    void titleBarKeepsRestoreTipAfterLanguageChange();

    void homeCards_data();
    void homeCards();
    void largeCardReactsToLeftPressOnly();
    void largeCardsHaveTheirPictures();
    void homeStaysOnTheAudioToolsPage();
    void homeOtherCardPageIsBuiltWhenShown();

    void slimCardLooks();
    void slimCardRetranslatesItsOwnText();

};

void TestMainWindowParts::knownLanguages_data()
{
    // The column names and types must match the QFETCH calls in the test, since the lookup is by
    // name at run time.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("known");
    QTest::newRow("german") << "de"
                            << "de";
    // Case is folded before the lookup and the folded form is returned: "ZH-TW" must come back as
    // "zh-tw".
    QTest::newRow("upper case") << "ZH-TW"
                                << "zh-tw";
    QTest::newRow("swedish has a catalogue but no menu entry") << "sv"
                                                               << "sv";
    // For this row and the ones after it the answer must be empty. QString compares null and empty
    // as equal, so either form passes.
    QTest::newRow("unknown") << "ru" << QString();
    QTest::newRow("script") << "de'); alert(1); ('" << QString();
    QTest::newRow("path") << "../../etc/passwd" << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestMainWindowParts::knownLanguages()
{
    QFETCH(QString, code);
    QFETCH(QString, known);
    QCOMPARE(InterfaceLanguages::known(code), known);
}

void TestMainWindowParts::menuLanguages()
{
    QStringList codes;
    for (const auto& language : InterfaceLanguages::menu())
        codes << language.code;
    // The order counts as well as the content, and the two checks below rely on zh-tw being last.
    // The extra parentheses keep the commas of the braced list from being read as macro arguments.
    QCOMPARE(codes, (QStringList { "en", "it", "de", "fr", "pt", "pl", "es", "ja", "ko", "zh-cn", "zh-tw" }));
    // The expected text is spelled as UTF-8 bytes, so the check does not depend on the encoding
    // the compiler assumes for the source.
    QCOMPARE(InterfaceLanguages::menu().last().menuText,
        QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87\xE7\xB9\x81\xE9\xAB\x94"));
    QCOMPARE(InterfaceLanguages::menu().last().analyticsName, QStringLiteral("Chinese_TC"));
}

void TestMainWindowParts::productWebCall_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("expected");
    const QString page = QStringLiteral("https://files.example/client/#/products");
    const auto call = [](const QString& key, const QString& value) {
        return QStringLiteral("{\"key\":\"%1\",\"value\":\"%2\"}").arg(key, value);
    };
    QTest::newRow("web address") << call("open-outside-browser", "https://shop.example/a?b=1") << page
                                 << "https://shop.example/a?b=1";
    QTest::newRow("plain http") << call("open-outside-browser", "http://shop.example/") << page
                                << "http://shop.example/";
    // The caller is matched by origin only: /other differs from the product page's path and has no
    // fragment, yet the call is accepted.
    QTest::newRow("same origin, other path")
        << call("open-outside-browser", "https://a.example/") << "https://files.example/other"
        << "https://a.example/";
    // The caller is right in the next rows, so the refusal comes from the message itself: a scheme
    // other than http or https, an empty value, a different key, or text that is not JSON.
    QTest::newRow("local file") << call("open-outside-browser", "file:///etc/passwd") << page << QString();
    QTest::newRow("script") << call("open-outside-browser", "javascript:alert(1)") << page << QString();
    QTest::newRow("mail") << call("open-outside-browser", "mailto:a@b.example") << page << QString();
    QTest::newRow("empty value") << call("open-outside-browser", "") << page << QString();
    QTest::newRow("other key") << call("open", "https://shop.example/") << page << QString();
    QTest::newRow("not json") << "open-outside-browser https://shop.example/" << page << QString();
    QTest::newRow("other host") << call("open-outside-browser", "https://shop.example/")
                                << "https://evil.example/" << QString();
    QTest::newRow("other scheme") << call("open-outside-browser", "https://shop.example/")
                                  << "http://files.example/client/" << QString();
    QTest::newRow("other port") << call("open-outside-browser", "https://shop.example/")
                                << "https://files.example:8443/" << QString();
    QTest::newRow("local page") << call("open-outside-browser", "https://shop.example/")
                                << "file:///tmp/p.html" << QString();
}

void TestMainWindowParts::productWebCall()
{
    QFETCH(QString, data);
    QFETCH(QString, caller);
    QFETCH(QString, expected);
    const QUrl product(QStringLiteral("https://files.example/client/#/products"));
    // An empty expected string becomes an empty QUrl, which is how a refused call is reported.
    // Comparing QUrl objects rather than strings leaves the parsing to QUrl on both sides.
    QCOMPARE(ProductWebCall::outsideBrowserUrl(data, QUrl(caller), product), QUrl(expected));
}

void TestMainWindowParts::titleBarStartsSignedOutAndNormal()
{
    // Set before the bar is built, because its two labels are compared with these values below.
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.4.0"));
    TitleBar bar;
    // isVisible() is false for a child of a window that was never shown, so the bar has to be
    // shown before the checks on its buttons mean anything.
    bar.show();
    QVERIFY(bar.button(QStringLiteral("btnLogin"))->isVisible());
    QVERIFY(bar.button(QStringLiteral("btnUser"))->isHidden());
    QVERIFY(bar.button(QStringLiteral("btnMax"))->isVisible());
    QVERIFY(bar.button(QStringLiteral("btnRestore"))->isHidden());
    QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("label_appName_v"))->text(), QStringLiteral("Harlune"));
    QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("label_version_v"))->text(), QStringLiteral("3.4.0"));
    QVERIFY(!bar.findChild<QLabel*>(QStringLiteral("label"))->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(bar.button(QStringLiteral("btnRestore"))->toolTip(), toolTipHtml(QStringLiteral("Restore")));

    // Nobody is signed in: asking twice changes nothing.
    bar.updateAccountButtons();
    bar.updateAccountButtons();
    QVERIFY(bar.button(QStringLiteral("btnLogin"))->isVisible());
    QVERIFY(bar.button(QStringLiteral("btnUser"))->isHidden());
}

void TestMainWindowParts::titleBarButtonsBecomeSignals_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("signal");
    QTest::newRow("minimise") << "btnMin"
                              << "min";
    QTest::newRow("maximise") << "btnMax"
                              << "max";
    QTest::newRow("close") << "btnClose"
                           << "close";
    QTest::newRow("feedback") << "btnFeedback"
                              << "feedback";
    QTest::newRow("login") << "btnLogin"
                           << "login";
    QTest::newRow("option") << "btnOption"
                            << "option";
}

void TestMainWindowParts::titleBarButtonsBecomeSignals()
{
    QFETCH(QString, button);
    QFETCH(QString, signal);
    // The window is declared before the bar so that the bar, its child, is destroyed first and
    // detaches itself. In the other order the window would delete a child that lives on the stack.
    QWidget window;
    // Away from the screen's origin, local and global coordinates differ, so a menu position sent
    // without mapping would not match.
    window.move(300, 200);
    TitleBar bar(&window);
    window.resize(1044, 48);
    // The window has no layout to size its child, so the bar gets the same size by hand.
    bar.resize(1044, 48);
    window.show();
    QStringList fired;
    QPoint menuPos;
    // The signals are all recorded, including restore and user, which no row expects. A button
    // wired to a second signal would therefore show up as an extra entry.
    connect(&bar, &TitleBar::sBtnMinClicked, this, [&fired] { fired << QStringLiteral("min"); });
    connect(&bar, &TitleBar::sBtnMaxClicked, this, [&fired] { fired << QStringLiteral("max"); });
    connect(&bar, &TitleBar::sBtnCloseClicked, this, [&fired] { fired << QStringLiteral("close"); });
    connect(&bar, &TitleBar::sBtnRestoreClicked, this, [&fired] { fired << QStringLiteral("restore"); });
    connect(&bar, &TitleBar::sBtnFeedbackClicked, this, [&fired] { fired << QStringLiteral("feedback"); });
    connect(&bar, &TitleBar::sLogin, this, [&fired] { fired << QStringLiteral("login"); });
    connect(&bar, &TitleBar::sBtnUserInfoClicked, this, [&fired] { fired << QStringLiteral("user"); });
    connect(&bar, &TitleBar::sBtnOptionClicked, this, [&fired, &menuPos](QPoint pos) {
        fired << QStringLiteral("option");
        menuPos = pos;
    });
    QTest::mouseClick(bar.button(button), Qt::LeftButton);
    // The whole list is compared, so the click must give exactly one signal and it must be the
    // right one.
    QCOMPARE(fired, QStringList { signal });
    if (signal == QLatin1String("option")) {
        // The corner is the button's, in its parent's coordinates, mapped from the window.
        const QPoint corner = bar.button(button)->geometry().bottomLeft() + QPoint(-140, 30);
        QCOMPARE(menuPos, window.mapToGlobal(corner));
    }
}

void TestMainWindowParts::titleBarFollowsTheWindowState()
{
    TitleBar bar;
    bar.show();
    // The sequence repeats true to show that a second notice of the same state changes nothing,
    // then goes both ways. After each step exactly one of the two buttons is visible.
    for (bool maximized : { true, true, false, true, false }) {
        bar.onMaximizedChanged(maximized);
        QCOMPARE(bar.button(QStringLiteral("btnRestore"))->isVisible(), maximized);
        QCOMPARE(bar.button(QStringLiteral("btnMax"))->isVisible(), !maximized);
    }
}

void TestMainWindowParts::titleBarKeepsRestoreTipAfterLanguageChange()
{
    TitleBar bar;
    QEvent change(QEvent::LanguageChange);
    // sendEvent() calls the handler before it returns, so the texts can be checked at once. The
    // bar is never shown here, as tool tips and label texts do not depend on visibility.
    QCoreApplication::sendEvent(&bar, &change);
    QCOMPARE(bar.button(QStringLiteral("btnRestore"))->toolTip(), toolTipHtml(QStringLiteral("Restore")));
    QCOMPARE(bar.button(QStringLiteral("btnLogin"))->text(), QStringLiteral("Login"));
    QVERIFY(bar.button(QStringLiteral("btnMin"))->toolTip().contains(QStringLiteral("Minimize")));
    // Compared with the current application name rather than a literal, so the case also passes
    // when run alone, without the one that sets the name.
    QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("label_appName_v"))->text(),
        QCoreApplication::applicationName());
}

void TestMainWindowParts::homeCards_data()
{
    QTest::addColumn<QString>("card");
    // The page type is held as a plain number, which pins the enum's values: reordering the
    // enumerators would fail these rows.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("openFile");
    QTest::addColumn<bool>("openAudioSetting");
    QTest::newRow("converter start") << "audio_converter_btn_2" << 1 << false << false;
    QTest::newRow("compressor start") << "audio_compressor_btn_2" << 3 << false << false;
    QTest::newRow("trimmer start") << "audio_trimmer_2" << 5 << false << false;
    QTest::newRow("joiner start") << "audio_merger_btn_2" << 6 << false << false;
    // These cards share a type with a start card and differ only in a flag. Volume and trimmer
    // both give type 5, but volume also sets openFile; no row sets both flags.
    QTest::newRow("volume") << "audio_change_volume_btn" << 5 << true << false;
    QTest::newRow("speed") << "audio_change_speed_btn" << 5 << true << false;
    QTest::newRow("fade") << "audio_fadein_btn" << 5 << true << false;
    QTest::newRow("reverse") << "audio_reverse_btn" << 5 << true << false;
    QTest::newRow("channels") << "audio_channel_btn" << 1 << false << true;
    QTest::newRow("sample rate") << "audio_samplerate_btn" << 1 << false << true;
    QTest::newRow("extract") << "audio_extract_btn" << 1 << true << false;
    QTest::newRow("mp3 downloader") << "audio_download_btn" << 2 << true << false;
}

void TestMainWindowParts::homeCards()
{
    QFETCH(QString, card);
    QFETCH(int, type);
    QFETCH(bool, openFile);
    QFETCH(bool, openAudioSetting);
    HomePage page;
    page.resize(921, 770);
    page.show();
    // Each emission becomes three ints, with the flags as 0 or 1, so the row "volume" must give
    // the single entry {5, 1, 0}.
    QList<QList<int>> emitted;
    connect(
        &page, &HomePage::sButtonClicked, this, [&emitted](HomePage::HomePageType t, bool file, bool audio) {
            emitted << QList<int> { int(t), file, audio };
        });
    QTest::mouseClick(page.findChild<QPushButton*>(card), Qt::LeftButton);
    QCOMPARE(emitted, (QList<QList<int>> { { type, openFile, openAudioSetting } }));
}

void TestMainWindowParts::largeCardReactsToLeftPressOnly()
{
    HomePage page;
    page.resize(921, 770);
    page.show();
    int emitted = 0;
    connect(&page, &HomePage::sButtonClicked, this, [&emitted] { ++emitted; });
    // The large card and its start button are separate objects with separate names: this one is
    // the HoverMoveWd, while "audio_trimmer_2" is the push button on the same tool.
    auto* card = page.findChild<HoverMoveWd*>(QStringLiteral("audio_trimmer"));
    QTest::mousePress(card, Qt::RightButton, {}, QPoint(300, 20));
    QCOMPARE(emitted, 0);
    // The count goes 0 after the right press, 1 after the left press and stays 1 after the
    // release, so the card acts on the press and not on a completed click.
    QTest::mousePress(card, Qt::LeftButton, {}, QPoint(300, 20));
    QCOMPARE(emitted, 1);
    QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(300, 20));
    QCOMPARE(emitted, 1);
}

void TestMainWindowParts::largeCardsHaveTheirPictures()
{
    HomePage page;
    for (const char* name : { "audio_converter_btn", "audio_compressor_btn", "audio_trimmer", "audio_merger_btn" }) {
        auto* card = page.findChild<HoverMoveWd*>(QString::fromLatin1(name));
        // Checked before the pointer is used. QVERIFY2 leaves the function on failure and prints
        // which card was not found.
        QVERIFY2(card, name);
        QCOMPARE(card->backgroundPicture().size(), QSize(780, 296));
    }
}

void TestMainWindowParts::homeStaysOnTheAudioToolsPage()
{
    HomePage page;
    auto* stack = page.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("home_audio_tool"));
    // Retranslating several times must neither switch the visible page nor alter the contents size
    // checked below.
    for (int i = 0; i < 3; ++i) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&page, &change);
    }
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("home_audio_tool"));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label_18"))->text(), QStringLiteral("Audio Tools"));
    QCOMPARE(page.findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents"))->size(), QSize(860, 703));
    QCOMPARE(page.findChild<HomePageBtn_2*>(QStringLiteral("audio_id3_btn"))->cardText(),
        QStringLiteral("Edit ID3 Tag"));
    // Only the end of the address is fixed here; what comes before it is left open.
    QVERIFY(HomePage::tagEditorUrl().endsWith(QStringLiteral("/Glimmeret/?td=product_audiotool")));
}

void TestMainWindowParts::homeOtherCardPageIsBuiltWhenShown()
{
    HomePage page;
    auto* stack = page.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->count(), 2);
    QWidget* other = stack->widget(0);
    QCOMPARE(other->objectName(), QStringLiteral("home_Ormo"));
    QCOMPARE(stack->widget(1)->objectName(), QStringLiteral("home_audio_tool"));

    // Switches to the other page and back twice, and the line after the loop shows it a third
    // time. If its contents were built on each showing, the name search below would find three of
    // each button instead of one.
    for (int round = 0; round < 2; ++round) {
        stack->setCurrentWidget(other);
        stack->setCurrentIndex(1);
    }
    stack->setCurrentWidget(other);
    // Sent while the other page is current and already built, so its own texts and sizes are
    // checked after a retranslation too.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    for (const char* name : { "btnConverter", "btnDownloader", "btnCompressor", "btnTrimmer", "btnMerger",
             "btnImageConverter", "btnVideoToGif", "btnVideoDownloader", "btnMP3Downloader",
             "btnBackgroundRemover", "btnWatermarkRemover" }) {
        const QList<QPushButton*> found = other->findChildren<QPushButton*>(QString::fromLatin1(name));
        QCOMPARE(found.size(), 1);
    }
    QCOMPARE(other->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("More Tools"));
    QCOMPARE(other->findChild<QWidget*>(QStringLiteral("widget_2"))->minimumHeight(), 322);

    // Its cards are connected once however often the page is shown: the tools open their pages,
    // the online tools the maker's site.
    QList<QList<int>> emitted;
    connect(&page, &HomePage::sButtonClicked, this, [&emitted](HomePage::HomePageType t, bool file, bool audio) {
        emitted << QList<int> { int(t), file, audio };
    });
    QStringList opened;
    // Captures the addresses in place of opening them, and returns true to report success to the
    // caller. The lambda refers to the local list, so it must not stay installed after this
    // function ends.
    DesktopServices::setUrlOpener([&opened](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    for (const char* name : { "btnConverter", "btnDownloader", "btnCompressor", "btnTrimmer", "btnMerger",
             "btnImageConverter", "btnVideoToGif", "btnVideoDownloader", "btnMP3Downloader",
             "btnBackgroundRemover", "btnWatermarkRemover" })
        other->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    // Taken out before the first check that follows, because a failing check returns at once and
    // would leave the opener pointing at a destroyed list.
    DesktopServices::setUrlOpener({});
    // The order is that of the clicks: the first seven names give types 1, 2, 3, 5, 6, 7 and 4,
    // all with both flags off. The remaining four names emit nothing and account for the four
    // opened addresses.
    QCOMPARE(emitted,
        (QList<QList<int>> { { 1, 0, 0 }, { 2, 0, 0 }, { 3, 0, 0 }, { 5, 0, 0 }, { 6, 0, 0 }, { 7, 0, 0 }, { 4, 0, 0 } }));
    // Must come before the loop, which reads entries 0 to 3 without checking the list's length.
    QCOMPARE(opened.size(), 4);
    const char* paths[] = { "/online-video-download-2/", "/free-mp3-finder-online-5/",
        "/background-remover/remove-background-from-image/", "/watermark-remover/remove-watermark-from-photo/" };
    for (int i = 0; i < 4; ++i) {
        // Only the scheme's beginning and the path's end are checked, so the host and anything
        // between may vary.
        QVERIFY2(opened.at(i).startsWith(QStringLiteral("http")), qPrintable(opened.at(i)));
        QVERIFY2(opened.at(i).endsWith(QLatin1String(paths[i])), qPrintable(opened.at(i)));
    }
}

void TestMainWindowParts::slimCardLooks()
{
    // Two plain fills of different colours make it certain which icon is showing when the images
    // are compared.
    QPixmap normal(48, 48);
    normal.fill(Qt::gray);
    QPixmap hover(48, 48);
    hover.fill(Qt::magenta);

    HomePageBtn_2 card;
    card.setIcons(normal, hover);
    card.setCardText(QStringLiteral("Change Speed"));
    QCOMPARE(card.iconLabel()->pixmap(Qt::ReturnByValue).toImage(), normal.toImage());
    QVERIFY(card.styleSheet().isEmpty());
    // The resting look comes on the next turn of the event loop.
    QTRY_VERIFY(card.styleSheet().contains(QStringLiteral("rgba(241, 244, 248, 1)")));
    QCOMPARE(card.textLabel()->styleSheet(), QStringLiteral("font-size: 14px;color:#101417"));

    // Sent by hand, so the outcome does not depend on where the real pointer is. Enter must change
    // both style and icon, and leave must bring both back.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&card, &enter);
    QVERIFY(card.styleSheet().contains(QStringLiteral("rgba(116, 25, 227, 1)")));
    QCOMPARE(card.iconLabel()->pixmap(Qt::ReturnByValue).toImage(), hover.toImage());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&card, &leave);
    QVERIFY(card.styleSheet().contains(QStringLiteral("rgba(241, 244, 248, 1)")));
    QCOMPARE(card.iconLabel()->pixmap(Qt::ReturnByValue).toImage(), normal.toImage());

    // A card without icons or text shows none, whatever the mouse does.
    HomePageBtn_2 bare;
    // Leave comes first, so the card is also tried with a leave that had no enter before it.
    QCoreApplication::sendEvent(&bare, &leave);
    QVERIFY(bare.iconLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCoreApplication::sendEvent(&bare, &enter);
    QVERIFY(bare.iconLabel()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(bare.textLabel()->text().isEmpty());
}

void TestMainWindowParts::slimCardRetranslatesItsOwnText()
{
    HomePageBtn_2 card;
    // Without a translation Qt's lookup returns the source text, so the label must show the text
    // unchanged and not fall back to something else or go empty.
    card.setCardText(QStringLiteral("A text nobody translates"));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&card, &enter);
    // The event loop does not run between creating the card and the last check, so the delayed
    // resting look cannot replace the hover look being compared.
    const QString hovered = card.styleSheet();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&card, &change);
    QCOMPARE(card.textLabel()->text(), QStringLiteral("A text nobody translates"));
    // The hover look stays until the mouse leaves.
    QCOMPARE(card.styleSheet(), hovered);
    QCOMPARE(card.cardText(), QStringLiteral("A text nobody translates"));
}

// The test class is declared in a .cpp file, so its moc output is included below. Without it the
// meta-object that Qt Test reads the slots from would be undefined at link time.
HARLUNE_TEST_MAIN(TestMainWindowParts)
#include "tst_mainwindowparts.moc"
