// The three download guides: where they lie over the main window, how they close, the shrinking
// picture of the site-browser guide, the updater's block while it exists, and the search guide's
// text, buttons and keys.

#include "common/widgets/BaseDialog.h"
#include "common/widgets/KitServices.h"
#include "common/widgets/StdLabel.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/storage/Config.h"
#include "downloader/views/home/HowToDownload10.h"
#include "downloader/views/home/HowToDownloadForSites10.h"
#include "downloader/views/search/HowToDownloadForSearch.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "tests/fakes/TestEnvironment.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QtTest>

// Runs the guides against one real main window that initTestCase builds and registers with
// KitServices, and that every test then shares. Guides are found through their object names, so
// renaming a child widget breaks the lookups here. The translator, the Config and the updater are
// single instances that outlive a test, so a test that depends on their state sets it first.
class TestDownloadGuides : public QObject
{
    Q_OBJECT

private:
    BaseDialog* m_main = nullptr;

    // Gives the content frame's rectangle in screen coordinates. The main window has no parent, so
    // its pos() is already a screen position, and the frame's offset inside the window is added to
    // it. With the window at (120, 80) and a frame offset of (5, 30), the result starts at (125,
    // 110).
    QRect contentRect() const
    {
        const QFrame* content = m_main->contentFrame();
        return QRect(m_main->pos() + content->mapTo(m_main, QPoint(0, 0)), content->size());
    }

private slots:
    void initTestCase()
    {
        // The file is read as a Qt resource bundle, and it has to be registered before the first
        // dialog is built.
        QVERIFY(QResource::registerResource(
            qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/Fenwisk.dll")));
        m_main = new BaseDialog(nullptr, true);
        m_main->setContentSize(1024, 640);
        m_main->move(120, 80);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        KitServices::setMainWindow(m_main);
    }

    void cleanupTestCase()
    {
        // The pointer held by KitServices is cleared before the window is deleted, so nothing can
        // reach a destroyed window through it.
        KitServices::setMainWindow(nullptr);
        delete m_main;
    }

    void theGuideCoversTheContentFrame()
    {
        HowToDownload10 guide(m_main);
        // Neither guide is shown in this test, so position and size must already be right when the
        // constructor returns.
        QCOMPARE(QRect(guide.pos(), guide.size()), contentRect());
        HowToDownloadForSites10 sites(m_main);
        QCOMPARE(QRect(sites.pos(), sites.size()), contentRect());
        QVERIFY(guide.isModal() && sites.isModal());
    }

    void theHelpLineSignalsOnceThenCloses_data()
    {
        // The action selects the branch below, and emitted is the number of sOpenHelpCenter
        // signals that action must cause. Only the help line asks for the help center; the other
        // ways out just close.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("emitted");
        QTest::newRow("help line") << "help" << 1;
        QTest::newRow("got it") << "gotit" << 0;
        QTest::newRow("escape") << "escape" << 0;
        QTest::newRow("close button") << "close" << 0;
    }

    void theHelpLineSignalsOnceThenCloses()
    {
        QFETCH(QString, action);
        QFETCH(int, emitted);
        HowToDownload10 guide(m_main);
        auto* help = guide.findChild<StdLabel*>(QStringLiteral("stillHaveQuestionLabel"));
        // Without a text from the caller the help line still shows.
        QVERIFY(help->text().contains(QStringLiteral("Help Center")));
        guide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        QSignalSpy open(&guide, &HowToDownload10::sOpenHelpCenter);
        // The help line is clicked with the right button, so it must react to more than the left
        // one.
        if (action == QLatin1String("help"))
            QTest::mouseClick(help, Qt::RightButton);
        else if (action == QLatin1String("gotit"))
            guide.findChild<QPushButton*>(QStringLiteral("howtodownload_gotitBtn"))->click();
        else if (action == QLatin1String("close"))
            guide.findChild<QPushButton*>(QStringLiteral("closeBtn"))->click();
        else
            QTest::keyClick(&guide, Qt::Key_Escape);
        QCOMPARE(open.size(), emitted);
        // All four ways must have hidden the guide by the time the call returns, since no event
        // loop runs in between. The guide lives on the stack, so closing must not delete it.
        QVERIFY(!guide.isVisible());
    }

    void theGuideFollowsTheLanguage()
    {
        TesselTranslatorManage* translator = TesselTranslatorManage::instance();
        // The language belongs to a shared translator, so the test sets its starting point itself
        // and goes back to English at the end for the tests that follow.
        translator->setLanguage(QStringLiteral("en"));
        HowToDownload10 guide(m_main);
        // The caller's help line gives way to the dialog's own in the new language.
        guide.setHelpText(QStringLiteral("Help from the caller"));
        guide.show();
        const auto text = [&guide](const char* name) {
            return guide.findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QVERIFY(text("howtodl_label2").startsWith(QStringLiteral("Tip 1.")));
        translator->setLanguage(QStringLiteral("de"));
        // The new language may arrive through the event loop, so the first label is polled. Once
        // it has changed, the others are read directly.
        QTRY_VERIFY(text("howtodl_label2").startsWith(QStringLiteral("Tipp 1.")));
        QVERIFY(text("howtodl_label3").startsWith(QStringLiteral("Tipp 2.")));
        QVERIFY2(text("stillHaveQuestionLabel").contains(QStringLiteral("Noch Fragen?")),
            qPrintable(text("stillHaveQuestionLabel")));
        translator->setLanguage(QStringLiteral("en"));
        QTRY_VERIFY(text("howtodl_label2").startsWith(QStringLiteral("Tip 1.")));
    }

    void theSitesGuideShrinksTowardTheHelpButton()
    {
        // This guide deletes itself after closing, so it is created with new and watched through a
        // QPointer, which turns null at that moment.
        QPointer<HowToDownloadForSites10> guide = new HowToDownloadForSites10(m_main);
        guide->show();
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        // Without an anchor the picture heads for (20, 6).
        QCOMPARE(guide->anchorPoint(), QPoint(0, 0));
        // The anchor is handed over in screen coordinates and comes back from anchorPoint() in the
        // guide's own. The picture heads for that point plus (20, 6), here (720, 46), which is
        // where the 720 and 46 in the loop come from.
        const QRect anchor(guide->mapToGlobal(QPoint(700, 40)), QSize(24, 24));
        guide->setAnchorRect(anchor);
        QCOMPARE(guide->anchorPoint(), QPoint(700, 40));
        auto* panel = guide->findChild<QWidget*>(QStringLiteral("background"));
        QCOMPARE(panel->size(), QSize(978, 544));
        QVERIFY(Upgrade::instance()->isBlocked());
        // From this click to the last manual tick no event loop runs, so the guide's own timer
        // cannot add a tick and upset the sequence.
        guide->findChild<QPushButton*>(QStringLiteral("howtodownloadforsites_gotitBtn"))->click();
        QVERIFY(guide->isClosing());
        QVERIFY(panel->isHidden());
        QLabel* picture = guide->closingPicture();
        QCOMPARE(picture->size(), QSize(978, 544));
        // The ticks are driven by hand here: the widths follow one another exactly.
        const QList<int> widths{815, 680, 567, 473, 395, 330, 275, 230, 192, 160, 134, 112, 94, 79, 66, 55, 46, 39, 33, 28, 24};
        QRect previous = picture->geometry();
        for (int i = 0; i < widths.size(); ++i) {
            guide->onTimeout();
            QCOMPARE(picture->width(), widths.at(i));
            // The height comes from the width before the step, not the new one. The first tick
            // gives int(978 / 1.7) = 575, more than the starting 544, and the second int(815 /
            // 1.7) = 479.
            QCOMPARE(picture->height(), int(previous.width() / 1.7));
            // The right end lies halfway between the shrunk rectangle's and the target.
            const int dw = previous.width() - widths.at(i);
            // A picture at x 23 would shrink to a right end of 838 on the first tick. Half the 118
            // pixels to 720 is 59, so x becomes -36 and the right end 779.
            QCOMPARE(picture->x(), previous.x() - (previous.x() + previous.width() - dw - 720) / 2);
            // The top edge covers half its remaining distance to 46 on each tick, in whole pixels:
            // 146 would become 96, then 71.
            QCOMPARE(picture->y(), previous.y() - (previous.y() - 46) / 2);
            previous = picture->geometry();
        }
        QVERIFY(guide->isVisible());
        // After the 21 listed widths, the next tick ends the animation and hides the guide instead
        // of shrinking it to 20. The deletion comes later, through the event loop, hence the
        // polling below.
        guide->onTimeout();
        QVERIFY(!guide->isVisible());
        QTRY_VERIFY(guide.isNull());
        QVERIFY(!Upgrade::instance()->isBlocked());
    }

    void theSitesGuideClosesByItselfInAboutAFifthOfASecond()
    {
        QPointer<HowToDownloadForSites10> guide = new HowToDownloadForSites10(m_main);
        // Step texts come from outside, so the label must show tags as typed characters and not
        // interpret them.
        guide->setStep1Text(QStringLiteral("<b>one</b>"));
        QCOMPARE(guide->findChild<QLabel*>(QStringLiteral("howtodlsites_label1"))->textFormat(), Qt::PlainText);
        guide->show();
        guide->findChild<QPushButton*>(QStringLiteral("closeBtn"))->click();
        // Here the guide's own timer drives the animation while the event loop runs. The 5000 ms
        // are a ceiling, not the expected duration.
        QTRY_VERIFY_WITH_TIMEOUT(guide.isNull(), 5000);
    }

    void theSearchGuideNamesTheCurrentPreset_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mp4 1080") << "mp4" << 1080 << "MP4 and 1080p";
        QTest::newRow("mp4 best") << "mp4" << 8640 << "MP4 and Best";
        QTest::newRow("mp3 320") << "mp3" << 320 << "MP3 and 320k";
    }

    void theSearchGuideNamesTheCurrentPreset()
    {
        QFETCH(QString, format);
        QFETCH(int, quality);
        QFETCH(QString, shown);
        // The preset is stored before the guide exists, so the first check covers the text the
        // guide starts with.
        Config::instance()->setSettingsDownloadFormat(format);
        Config::instance()->setSettingsDownloadQuality(quality);
        QWidget page;
        HowToDownloadForSearch guide(&page);
        QVERIFY2(guide.tipText().contains(shown), qPrintable(guide.tipText()));
        // A change of quality in the settings reaches the text of a living guide.
        Config::instance()->setSettingsDownloadQuality(format == QLatin1String("mp3") ? 128 : 720);
        QVERIFY(guide.tipText().contains(format == QLatin1String("mp3") ? QStringLiteral("128k") : QStringLiteral("720p")));
    }

    void theSearchGuideIsDismissedForGood_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::newRow("OK, I see.") << false;
        QTest::newRow("Settings") << true;
    }

    void theSearchGuideIsDismissedForGood()
    {
        QFETCH(bool, settings);
        // The flag is set again for each row, because dismissing the guide in the row before has
        // stored false in the shared settings.
        Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(true);
        QWidget page;
        page.resize(1200, 800);
        auto* guide = new HowToDownloadForSearch(&page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The guide fills its parent whatever size it is asked for: after a request for 10 by 10
        // it must still cover the whole 1200 by 800 page.
        guide->resize(10, 10);
        QCOMPARE(guide->geometry(), QRect(0, 0, 1200, 800));
        QSignalSpy open(guide, &HowToDownloadForSearch::sOpenSettings);
        if (settings)
            guide->findChild<QPushButton*>(QStringLiteral("gotoSettings"))->click();
        else
            QTest::mouseClick(guide->findChild<StdLabel*>(QStringLiteral("close")), Qt::LeftButton);
        QVERIFY(guide->isHidden());
        QCOMPARE(Config::instance()->getFirstTimeShowSearchHowToDownloadTooltip(), false);
        QCOMPARE(open.size(), settings ? 1 : 0);
    }

    void noKeyGetsPastTheSearchGuide()
    {
        QWidget page;
        auto* guide = new HowToDownloadForSearch(&page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The event is built by hand so that its accepted flag can be read afterwards. An ignored
        // key press would travel on to the parent widget; an accepted one stops at the guide.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(guide, &escape);
        QVERIFY(escape.isAccepted());
        QVERIFY(guide->isVisible());
    }
};

HARLUNE_TEST_MAIN(TestDownloadGuides)
#include "tst_downloadguides.moc"
