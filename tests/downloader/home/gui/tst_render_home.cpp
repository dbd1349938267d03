// Renders the home page, the three download guides and the issue report to PNG files under
// <build>/render/home for review, and checks that each picture shows its main colours.

#include "common/widgets/BaseDialog.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/KitServices.h"
#include "downloader/app/SiteSources.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/views/home/HowToDownload10.h"
#include "downloader/views/home/HowToDownloadForSites10.h"
#include "downloader/views/home/MusicHomePage.h"
#include "downloader/views/search/HowToDownloadForSearch.h"
#include "downloader/views/search/pages/SearchMusicHistoryList.h"
#include "downloader/views/settings/ReportAnIssue.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QResource>
#include <QtTest>

#include <memory>

namespace {

// Each render is searched for this colour; a picture without it means that the accented parts were
// not drawn.
const QColor Accent(185, 125, 255);
const QColor Panel(0xF7, 0xFB, 0xFF);

} // namespace

class TestRenderHome final : public QObject
{
    Q_OBJECT

private:
    // Set once in initTestCase; every test saves its picture here under a name of its own.
    QDir m_out;
    FakeEngine* m_fake = nullptr;
    // Parent of the guides and the content they cover. Its white area is what
    // guidesWithoutCompositor measures through the dimming layer.
    BaseDialog* m_main = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/Fenwisk.dll")));
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_fake = new FakeEngine;
        WidgetTestSupport::useInterfaceFonts();
        m_out = WidgetTestSupport::renderDir(QStringLiteral("home"));
        QVERIFY(m_out.mkpath(QStringLiteral(".")));
        // The "isCheck" key is left out, not set to false, for entries that are not chosen: here
        // only "Videos" carries it.
        const auto entry = [](const char* key, bool checked) {
            QJsonObject object{{QStringLiteral("key"), QLatin1String(key)}, {QStringLiteral("name"), QLatin1String(key)}};
            if (checked)
                object.insert(QStringLiteral("isCheck"), true);
            return object;
        };
        // siteSourceList() gives a reference, so this replaces the list for the whole process. It
        // is done before any page is built, so each page finds these three entries.
        siteSourceList() = QJsonArray{QJsonObject{{QStringLiteral("searchSiteType"), 1},
            {QStringLiteral("keywordSerch"), QJsonArray{entry("Videos", true), entry("Music", false), entry("Shorts", false)}}}};
        m_main = new BaseDialog(nullptr, true);
        m_main->setContentSize(1024, 640);
        // The white background matters beyond looks: the half-black layer checked in
        // guidesWithoutCompositor gives a known grey only over white.
        m_main->contentFrame()->setStyleSheet(QStringLiteral("QFrame#baseMainFrame{background:#FFFFFF;}"));
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        KitServices::setMainWindow(m_main);
    }

    void cleanupTestCase()
    {
        // Unset before the window is deleted, so that KitServices is not left with a pointer to a
        // dead window.
        KitServices::setMainWindow(nullptr);
        delete m_main;
        delete m_fake;
    }

    void homePage()
    {
        // Set before the page is built; with 0 stored, the first-start tip is shown, which the
        // arrow checks below depend on.
        Config::instance()->setFirstTimeShowHomeHowToDownloadTooltip(0);
        MusicHomePage page;
        page.resize(916, 640);
        const QImage picture = WidgetTestSupport::showAndSaveRender(&page, m_out, QStringLiteral("home_page"));
        QVERIFY(!picture.isNull());
        QVERIFY(WidgetTestSupport::hasColourNear(picture, Accent));
        // A blank or half-drawn page has just a few colours; text and pictures with smooth edges
        // give far more than 20.
        QVERIFY(WidgetTestSupport::colourCount(picture) > 20);
        // The first-start tip points at "How to Download?" from above; its arrow does not lie
        // over the link's text.
        auto* arrow = page.findChild<QLabel*>(QStringLiteral("label_4"));
        // Both labels are found by object name, so renaming them in the page makes this test fail
        // at the next check.
        auto* link = page.findChild<QLabel*>(QStringLiteral("label_how_text"));
        QVERIFY(arrow && link);
        QVERIFY(arrow->isVisible());
        // Both positions are mapped to the page, since the labels may sit in different parents.
        // This is the first line below the arrow, so being equal to the text's top is still no
        // overlap.
        const int arrowBottom = arrow->mapTo(&page, QPoint(0, arrow->height())).y();
        const QFontMetrics metrics(link->font());
        // Finds the top of the capital letters, not of the label, taking the text as centred
        // vertically. For example, a label 30 high with a font of height 20, ascent 16 and capital
        // height 12 gives 5 + 16 - 12 = 9 below the label's top. The empty band above the letters
        // may be covered by the arrow.
        const int textTop = link->mapTo(&page, QPoint(0, 0)).y() + (link->height() - metrics.height()) / 2
            + metrics.ascent() - metrics.capHeight();
        QVERIFY2(arrowBottom <= textTop, qPrintable(QStringLiteral("%1 > %2").arg(arrowBottom).arg(textTop)));
    }

    void homePageWithHistory()
    {
        Config::instance()->setFirstTimeShowHomeHowToDownloadTooltip(2);
        MusicHomePage page;
        page.resize(916, 640);
        page.show();
        // Keyboard focus is given only in an active window, so the page must be active before the
        // box can take focus.
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTest::qWait(150); // the page's own focus round at start
        auto* box = page.findChild<QLineEdit*>(QStringLiteral("homeSearchEdit"));
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        // Emits the engine's own signal in place of an answer from the network. The text is a JSON
        // array of three past searches, one of them an address.
        emit Spindrel::instance()->sAssociateHistory(1,
            QStringLiteral("[\"lo-fi beats to study\",\"jazz piano\","
                           "\"https://video.example.test/watch?v=abc\"]"));
        // Checked with no wait, so the list must be filled and shown while the signal is being
        // delivered.
        QVERIFY(page.historyList()->isVisible());
        const QImage picture
            = WidgetTestSupport::showAndSaveRender(&page, m_out, QStringLiteral("home_page_history"));
        QVERIFY(!picture.isNull());
        // The list covers the band under the box with its white rows.
        const QRect list = page.historyList()->geometry();
        // The picture may be in device pixels while geometry is in logical ones. A picture 1832
        // wide of the 916 wide page gives 2, so a point at x 100 is read at 200.
        const qreal scale = qreal(picture.width()) / page.width();
        // Samples 40 logical pixels in from the list's left edge, at half its height. White rows
        // give a lightness near 255; the limit of 230 leaves room for a light tint.
        const QColor middle
            = picture.pixelColor(int((list.left() + 40) * scale), int(list.center().y() * scale));
        QVERIFY2(middle.lightness() > 230, qPrintable(middle.name()));
    }

    void guides()
    {
        HowToDownload10 guide(m_main);
        QImage picture = WidgetTestSupport::showAndSaveRender(&guide, m_out, QStringLiteral("how_to_download"));
        QVERIFY(WidgetTestSupport::hasColourNear(picture, Panel, 10));
        QVERIFY(WidgetTestSupport::hasColourNear(picture, Accent));

        HowToDownloadForSites10 sites(m_main);
        // The three step texts come from the caller, so they are set before the picture is taken.
        sites.setStep1Text(QStringLiteral("Go to the website that interests you."));
        sites.setStep2Text(QStringLiteral("Play the music or video you want to download."));
        sites.setStep3Text(QStringLiteral("Click Download and select the quality."));
        picture = WidgetTestSupport::showAndSaveRender(&sites, m_out, QStringLiteral("how_to_download_for_sites"));
        QVERIFY(WidgetTestSupport::hasColourNear(picture, Panel, 10));
        QVERIFY(WidgetTestSupport::hasColourNear(picture, Accent));

        // Format and quality are stored before the search guide is built, so that it finds fixed
        // values and the picture does not depend on what was set earlier.
        Config::instance()->setSettingsDownloadFormat(QStringLiteral("mp4"));
        Config::instance()->setSettingsDownloadQuality(1080);
        QWidget page;
        page.resize(1024, 640);
        page.setStyleSheet(QStringLiteral("background:#FFFFFF;"));
        // A child of the page, which deletes it at the end of the test. The page is what gets
        // rendered, so the picture shows the guide over white content.
        auto* search = new HowToDownloadForSearch(&page);
        search->moveTipTo(QPoint(200, 120));
        picture = WidgetTestSupport::showAndSaveRender(&page, m_out, QStringLiteral("how_to_download_for_search"));
        // The wide tolerance of 90 accepts the dark tip even when it is blended with what lies
        // below it.
        QVERIFY(WidgetTestSupport::hasColourNear(picture, QColor(0x10, 0x14, 0x17), 90));
        QVERIFY(WidgetTestSupport::hasColourNear(picture, Accent));
    }

    void guidesWithoutCompositor_data()
    {
        QTest::addColumn<bool>("sites");
        QTest::newRow("how to download") << false;
        QTest::newRow("how to download from sites") << true;
    }

    void guidesWithoutCompositor()
    {
        // A see-through guide shows black where nothing composites: it paints the content it
        // covers, dimmed, itself.
        QFETCH(bool, sites);
        // Makes the guides behave as if no compositor ran, whatever the desktop of the test
        // machine has. It must be set before the guide is built and shown.
        CompositorWatch::instance()->setOverride(false);
        // One pointer type serves both guides. The guide is deleted when the test ends, well
        // before m_main, its parent, is.
        std::unique_ptr<QDialog> guide;
        if (sites)
            guide = std::make_unique<HowToDownloadForSites10>(m_main);
        else
            guide = std::make_unique<HowToDownload10>(m_main);
        guide->show();
        QVERIFY(QTest::qWaitForWindowExposed(guide.get()));
        // Grabs what the widget paints itself, not the screen, so the dimmed background can only
        // come from the guide's own painting.
        const QImage picture = guide->grab().toImage();
        // Back to the real state before the checks, so that a failing check below does not leave
        // the override on for the next test.
        CompositorWatch::instance()->setOverride(std::nullopt);
        const QColor corner = picture.pixelColor(4, 4);
        // Full opacity shows that the guide left nothing for a compositor to fill in. White at 255
        // under a half-black layer comes to about 128, and the check below takes 117 to 139.
        QCOMPARE(corner.alpha(), 255);
        // The main window's white content under the guide's half-black layer.
        QVERIFY2(qAbs(corner.lightness() - 128) < 12, qPrintable(corner.name()));
    }

    void reportDialog()
    {
        // Static, and set before the dialog is built, so the picture has a fixed place instead of
        // the machine's own.
        ReportAnIssue::setLocation(QStringLiteral("Norway"), QStringLiteral("Bergen"));
        ReportAnIssue dialog;
        dialog.setErrorInfo(10086, QStringLiteral("https://video.example.test/watch?v=abc"));
        dialog.setFormatText(QStringLiteral("mp4"));
        dialog.setQuality(1080);
        // Filled through the field itself, found by its object name, as a user would type it.
        dialog.findChild<QLineEdit*>(QStringLiteral("emailLineEdit"))->setText(QStringLiteral("jane.doe@mail.example"));
        const QImage picture = WidgetTestSupport::showAndSaveRender(&dialog, m_out, QStringLiteral("report_an_issue"));
        QVERIFY(WidgetTestSupport::hasColourNear(picture, QColor(0xFA, 0xFA, 0xFA), 6));
        QVERIFY(WidgetTestSupport::hasColourNear(picture, Accent));
    }
};

HARLUNE_TEST_MAIN(TestRenderHome)
#include "tst_render_home.moc"
