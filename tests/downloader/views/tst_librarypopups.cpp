/*
 * Exercises the library's popup menus, the function that positions them and the placeholder for an
 * empty list through their public calls. Menus get a bare QWidget as parent and are driven by
 * clicks, key presses or focus events; signal spies, sizes and visibility give the outcome. The
 * placeholder's navigation is observed on the shared Pages instance, so counts there span several
 * placeholders.
 */
#include "downloader/app/Pages.h"
#include "downloader/views/library/DownloadedMenu.h"
#include "downloader/views/library/NoFilesYet.h"
#include "downloader/views/library/PopupPlacement.h"
#include "downloader/views/library/QuintorMenu.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

// The row menus, their placement and the empty-list placeholder.
class TestLibraryPopups : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in order of declaration; one ending in _data fills the table for
    // its namesake instead of running as a test.
    void menuEntriesEmitOnceAndClose();
    void quintorEntriesCarryTheirIndex();
    void menuHeights();
    void focusLossClosesWithSClose();
    void escapeClosesTheMenu_data();
    void escapeClosesTheMenu();
    void placementStaysOnScreen_data();
    void placementStaysOnScreen();
    void placeholderShowsTheGuide();
    void hintNavigatesOnceAndKeepsItsMode();
};

void TestLibraryPopups::menuEntriesEmitOnceAndClose()
{
    // The signals in the order of the entries.
    const QVector<void (DownloadedMenu::*)()> entrySignals = { &DownloadedMenu::sPlay, &DownloadedMenu::sAddPlaylist,
        &DownloadedMenu::sFileLocation, &DownloadedMenu::sOpenLink, &DownloadedMenu::sCopyLink,
        &DownloadedMenu::sOpenLinkID3, &DownloadedMenu::sOpenLinkLrc, &DownloadedMenu::sDelete };
    // Owns every menu created in the loop, so they are freed at the end of the test at the latest.
    QWidget row;
    for (int entry = 0; entry < entrySignals.size(); ++entry) {
        auto* menu = new DownloadedMenu(&row);
        menu->show();
        // QSignalSpy cannot be copied or moved, hence the pointers. Every signal is watched before
        // the click: clicking entry 2 must raise sFileLocation once and leave the others at zero.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (auto signal : entrySignals)
            spies.push_back(std::make_unique<QSignalSpy>(menu, signal));
        menu->entries().at(entry)->click();
        for (int i = 0; i < entrySignals.size(); ++i)
            QCOMPARE(spies.at(i)->count(), i == entry ? 1 : 0);
        QVERIFY(!menu->isVisible());
    }
}

void TestLibraryPopups::quintorEntriesCarryTheirIndex()
{
    QWidget row;
    for (int i = 0; i < 4; ++i) {
        auto* menu = new QuintorMenu(&row);
        menu->show();
        QSignalSpy spy(menu, &QuintorMenu::sAddConverter);
        menu->entries().at(i)->click();
        QCOMPARE(spy.count(), 1);
        // First argument of the first emission, which must equal the entry's position.
        QCOMPARE(spy.at(0).at(0).toInt(), i);
        QVERIFY(!menu->isVisible());
    }
}

void TestLibraryPopups::menuHeights()
{
    QWidget row;
    DownloadedMenu menu(&row);
    QCOMPARE(menu.size(), QSize(232, 323));
    // The setters accumulate on one menu, so their order matters to the heights below.
    menu.setPlaylistEntryVisible(false);
    QCOMPARE(menu.height(), 246);
    menu.setExtraEntriesVisible(true);
    QCOMPARE(menu.height(), 280);
    menu.setPlayEntryVisible(false);
    menu.setExtraEntriesVisible(false);
    // With Play hidden too, 260 is still more than the earlier 246, so a height cannot be found by
    // subtracting a fixed amount per hidden entry.
    QCOMPARE(menu.height(), 260);
    // The menu is never shown, so isVisible() would be false for every entry; isHidden() tells
    // which were hidden explicitly.
    QVERIFY(menu.entries().at(0)->isHidden());
    QVERIFY(menu.entries().at(1)->isHidden());
    QVERIFY(menu.entries().at(5)->isHidden());
    QVERIFY(menu.entries().at(6)->isHidden());

    QuintorMenu quintor(&row);
    QCOMPARE(quintor.size(), QSize(230, 238));
    quintor.setMergerEntryVisible(false);
    QCOMPARE(quintor.height(), 156);
    QVERIFY(quintor.entries().at(3)->isHidden());
}

void TestLibraryPopups::focusLossClosesWithSClose()
{
    QWidget row;
    auto* menu = new DownloadedMenu(&row);
    QSignalSpy closed(menu, &DownloadedMenu::sClose);
    menu->show();
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    // sendEvent delivers synchronously and leaves ownership with the caller, so the result can be
    // checked at once and the same event sent again below.
    QApplication::sendEvent(menu, &out);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!menu->isVisible());

    auto* quintor = new QuintorMenu(&row);
    QSignalSpy quintorClosed(quintor, &QuintorMenu::sClose);
    quintor->show();
    QApplication::sendEvent(quintor, &out);
    QCOMPARE(quintorClosed.count(), 1);
    QVERIFY(!quintor->isVisible());
}

void TestLibraryPopups::escapeClosesTheMenu_data()
{
    QTest::addColumn<bool>("quintor");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("row menu, Escape") << false << int(Qt::Key_Escape) << true;
    QTest::newRow("convert menu, Escape") << true << int(Qt::Key_Escape) << true;
    QTest::newRow("row menu, a letter") << false << int(Qt::Key_A) << false;
    QTest::newRow("convert menu, Return") << true << int(Qt::Key_Return) << false;
}

void TestLibraryPopups::escapeClosesTheMenu()
{
    QFETCH(bool, quintor);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QWidget row;
    // QPointer turns null when the menu is destroyed, which is how closing is detected. The casts
    // give both branches one type.
    QPointer<QWidget> menu = quintor ? static_cast<QWidget*>(new QuintorMenu(&row))
                                     : static_cast<QWidget*>(new DownloadedMenu(&row));
    // As the row opens it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->activateWindow();
    menu->setFocus();
    QTest::keyClick(menu, Qt::Key(key));
    if (closes) {
        // Delete-on-close defers the deletion to the event loop, so this has to wait while events
        // are processed.
        QTRY_VERIFY(menu.isNull());
    } else {
        // Flushes pending deletions first, so a menu closed by mistake would already be gone when
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
    }
}

void TestLibraryPopups::placementStaysOnScreen_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 1000, 800);
    // The offset of 9 is subtracted: 100 - 9 = 91.
    QTest::newRow("inside") << QPoint(100, 100) << QPoint(91, 91);
    // QRect::right() is 999 here, so x is 999 - 232 = 767 instead of 941. Likewise the bottom row
    // gives 799 - 323 = 476 instead of 781.
    QTest::newRow("right edge") << QPoint(950, 100) << QPoint(screen.right() - 232, 91);
    QTest::newRow("bottom edge") << QPoint(100, 790) << QPoint(91, screen.bottom() - 323);
}

void TestLibraryPopups::placementStaysOnScreen()
{
    QFETCH(QPoint, anchor);
    QFETCH(QPoint, expected);
    QCOMPARE(popupTopLeft(anchor, QPoint(9, 9), QSize(232, 323), QRect(0, 0, 1000, 800)), expected);
}

void TestLibraryPopups::placeholderShowsTheGuide()
{
    NoFilesYet placeholder(nullptr);
    QCOMPARE(placeholder.currentPage(), 1);
    QVERIFY(placeholder.hintText().isEmpty());
}

void TestLibraryPopups::hintNavigatesOnceAndKeepsItsMode()
{
    NoFilesYet home(nullptr);
    QSignalSpy toHome(Pages::instance(), &Pages::sGotoHome);
    QSignalSpy toLibrary(Pages::instance(), &Pages::sGotoDownloaded);
    home.showHomeHint();
    // The repeated call would expose a doubled connection, as one click would then navigate twice.
    home.showHomeHint();
    // A language change must keep the chosen hint and its link colour.
    home.onLanguageChangedNotify();
    QVERIFY(home.hintText().contains(QLatin1String("Home")));
    QVERIFY(home.hintText().contains(QLatin1String("rgba(185, 125, 255, 1)")));
    // Found by object name, so renaming the label breaks the test.
    auto* label = home.findChild<QLabel*>(QStringLiteral("toOtherPageLabel"));
    QVERIFY(label);
    QTest::mouseRelease(label, Qt::LeftButton);
    QCOMPARE(toHome.count(), 1);
    QCOMPARE(toLibrary.count(), 0);

    NoFilesYet downloading(nullptr);
    downloading.showDownloadedHint();
    downloading.onLanguageChangedNotify();
    QVERIFY(downloading.hintText().contains(QLatin1String("Downloaded")));
    QVERIFY(downloading.hintText().contains(QLatin1String("rgba(185, 125, 255, 1)")));
    QTest::mouseRelease(downloading.findChild<QLabel*>(QStringLiteral("toOtherPageLabel")), Qt::LeftButton);
    QCOMPARE(toLibrary.count(), 1);
    // Still 1 from the first placeholder, as both spies watch the shared Pages instance.
    QCOMPARE(toHome.count(), 1);
}

HARLUNE_TEST_MAIN(TestLibraryPopups)
#include "tst_librarypopups.moc"
