/*
 * Draws the update windows in their different states, saves the pictures and checks colours, sizes
 * and window masks. The setup starts two local servers and points the shared upgrade manager at
 * them, so the windows find a version, an address and a slow download without leaving the machine.
 * Pictures go through one helper that shows the widget, saves it and rejects an empty or nearly
 * plain image. Tests about a missing compositor need a display without one and switch it on
 * through an override to compare the two layouts.
 */
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/ModalRunner.h"
#include "converter/upgrade/StdUpgradeManager.h"
#include "converter/upgrade/Upgrade.h"
#include "converter/upgrade/UpgradeChecking.h"
#include "converter/upgrade/UpgradeDlg.h"
#include "converter/upgrade/UpgradeForceDlg.h"
#include "converter/upgrade/UpgradeLatestVersion.h"
#include "converter/upgrade/UpgradeNetFailDlg.h"
#include "converter/upgrade/UpgradeProgressDlg.h"
#include "converter/upgrade/UpgradeProgressForceCloseDlg.h"
#include "converter/upgrade/UpgradeProgressForceDlg.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// The colours the pictures are searched for. A match near the colour is enough, so smoothed edges
// do not matter.
const QColor Accent(116, 25, 227);
const QColor Blue(0x12, 0x8C, 0xF1);
const QColor Red(0xFF, 0x55, 0x55);

const QString Notes = QStringLiteral(
    "<p><b>What's new</b></p><ol><li>Faster conversions on many cores</li><li>Joiner keeps chapter marks</li>"
    "<li>Fixed: trimming very short clips</li><li>Smaller installer</li></ol>");

} // namespace

// Renders every update window to PNG files under <build>/render/upgrade for review, and checks
// that each picture shows its main colours.
class TestRenderUpgrade final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checkResults();
    void questions();
    void withoutACompositorTheCardAlone_data();
    void withoutACompositorTheCardAlone();
    void downloadWindowWithoutACompositor_data();
    void downloadWindowWithoutACompositor();
    void completedNoteTakesTwoLines_data();
    void completedNoteTakesTwoLines();
    void downloadWindow();
    void forcedDownload();

private:
    // Gives the picture back, so a caller can search it for a colour in the same statement.
    QImage save(QWidget* widget, const QString& name);

    QDir m_out;
    // Declared before the servers and so destroyed after them: the folder exists for as long as
    // files are served from it.
    QTemporaryDir m_dir;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<MediaHttpServer> m_files;
};

void TestRenderUpgrade::initTestCase()
{
    WidgetTestSupport::useInterfaceFonts();
    m_out = WidgetTestSupport::renderDir(QStringLiteral("upgrade"));
    QVERIFY(m_out.mkpath(QStringLiteral(".")));
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("www")));
    QFile file(m_dir.filePath(QStringLiteral("www/setup.run")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1 << 20, '#'));
    // Closed explicitly, so the full content is on disk before the server may read it.
    file.close();
    m_files = std::make_unique<MediaHttpServer>(m_dir.filePath(QStringLiteral("www")));
    QVERIFY(m_files->start());
    // Slow, so the windows stay on their download page while they are drawn.
    MediaHttpServer::Rule slow;
    // The file holds 1 << 20 = 1,048,576 bytes; at 1024 bytes per second it takes 1024 seconds,
    // about 17 minutes, far longer than the tests draw.
    slow.bytesPerSecond = 1024;
    m_files->setRule(QStringLiteral("setup.run"), slow);

    // The manager is shared by the windows, so these values have to be set before the first window
    // is made. The version given here turns up again in the text checkResults compares.
    StdUpgradeManager* manager = StdUpgradeManager::instance();
    manager->setInstallerName(QStringLiteral("quintor"));
    manager->setAppName(QStringLiteral("Harlune"));
    manager->setAppVersion(QStringLiteral("3.4.0"));
    manager->setUpgradeJsonUrl(m_server->baseUrl().toString() + QStringLiteral("/never.json"));
    manager->setDownloadFileUrl(m_files->url(QStringLiteral("setup.run")));
    manager->setCacheDir(m_dir.path() + QLatin1Char('/'));
    manager->setSaveDir(m_dir.path() + QLatin1Char('/'));
    m_server->route("GET", "/never.json", { 200, "{}", {}, 60000 });
    // Modal dialogs that come up while the windows are drawn are declined at once, so none blocks
    // the run.
    ModalRunner::setRunner([](QDialog*) { return int(QDialog::Rejected); });
    // A window that asks to quit must not end the test program, so the handler does nothing.
    Upgrade::setQuitHandler([] {});
}

QImage TestRenderUpgrade::save(QWidget* widget, const QString& name)
{
    const QImage image = WidgetTestSupport::showAndSaveRender(widget, m_out, name);
    // QVERIFY2 leaves with a plain return, which does not compile in a function that returns a
    // QImage. The lambda gives it a function without a result; after a failure the picture is
    // still returned.
    [&] {
        QVERIFY2(!image.isNull(), qPrintable(name));
        // A window that was not painted has a handful of colours, while text and icons with smooth
        // edges have many more than 20.
        QVERIFY2(WidgetTestSupport::colourCount(image) > 20, qPrintable(name));
    }();
    return image;
}

void TestRenderUpgrade::checkResults()
{
    UpgradeChecking checking(nullptr);
    checking.onTimeout();
    checking.onTimeout();
    checking.onTimeout();
    QVERIFY(WidgetTestSupport::hasColourNear(save(&checking, QStringLiteral("checking")), Blue));

    UpgradeDlg offer(nullptr);
    offer.setVersion(QStringLiteral("3.5.0"));
    offer.setReleaseNotes(Notes);
    QVERIFY(WidgetTestSupport::hasColourNear(save(&offer, QStringLiteral("update_available")), Accent));

    UpgradeForceDlg forced(nullptr);
    forced.setReleaseNotes(Notes);
    QVERIFY(WidgetTestSupport::hasColourNear(save(&forced, QStringLiteral("update_required")), Accent));

    UpgradeLatestVersion latest(nullptr);
    // The label must carry the version given to the manager in initTestCase.
    QCOMPARE(latest.findChild<QLabel*>(QStringLiteral("versionLabel"))->text(),
        QStringLiteral("You're on the latest version 3.4.0"));
    QVERIFY(WidgetTestSupport::hasColourNear(save(&latest, QStringLiteral("up_to_date")), Accent));

    UpgradeNetFailDlg failed(nullptr);
    QVERIFY(WidgetTestSupport::hasColourNear(save(&failed, QStringLiteral("check_failed")), Blue));
}

void TestRenderUpgrade::questions()
{
    UpgradeProgressForceCloseDlg question(nullptr);
    question.setContentText(QStringLiteral("Exit will close Harlune and stop update. \nAre you sure you want to exit?"));
    QVERIFY(WidgetTestSupport::hasColourNear(save(&question, QStringLiteral("exit_question")), Accent));
}

void TestRenderUpgrade::withoutACompositorTheCardAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("check failed") << "failed";
    QTest::newRow("update available") << "offer";
    QTest::newRow("checking") << "checking";
    QTest::newRow("up to date") << "latest";
}

void TestRenderUpgrade::withoutACompositorTheCardAlone()
{
    // The card sits in a transparent band that shows black where nothing composites (Xvfb): the
    // window is then the card, cut to its rounded corners, and a compositor brings the band back.
    QFETCH(QString, kind);
    // The checks below hold for a display without a compositor, so the test stops here on a
    // display that has one.
    QVERIFY2(!CompositorWatch::instance()->isCompositing(), "Xvfb runs no compositor");
    std::unique_ptr<QDialog> dialog;
    if (kind == QLatin1String("failed"))
        dialog = std::make_unique<UpgradeNetFailDlg>(nullptr);
    else if (kind == QLatin1String("offer"))
        dialog = std::make_unique<UpgradeDlg>(nullptr);
    else if (kind == QLatin1String("checking"))
        dialog = std::make_unique<UpgradeChecking>(nullptr);
    else
        dialog = std::make_unique<UpgradeLatestVersion>(nullptr);
    const QWidget* card = dialog->findChild<QWidget*>(QStringLiteral("widget"));
    QVERIFY(card);
    // Also shows the dialog, so the sizes and the mask below are those of a window on screen.
    save(dialog.get(), QStringLiteral("without_compositor_") + kind);
    // Each card is as large as its form lets it be.
    QCOMPARE(dialog->size(), card->maximumSize());
    // The card fills the window completely, with no band left around it.
    QCOMPARE(card->geometry(), dialog->rect());
    // The corner pixel lies outside the rounded shape and the middle inside it, so the mask cuts
    // the corners and nothing of the centre.
    QVERIFY(!dialog->mask().contains(QPoint(0, 0)));
    QVERIFY(dialog->mask().contains(dialog->rect().center()));
    // Two pixels below the top, halfway across, must be fully opaque; a band left there would be
    // transparent.
    QVERIFY2(qAlpha(dialog->grab().toImage().pixel(dialog->width() / 2, 2)) == 255, "the card reaches the top edge");
    const QRect flat = dialog->geometry();

    // Acts as if a compositor had started while the window is open, which must change its layout
    // at once.
    CompositorWatch::instance()->setOverride(true);
    // The band adds 20 pixels in each direction, so a card of 400 by 300 would sit in a window of
    // 420 by 320. The window grows around its centre, and the card does not appear to jump.
    QCOMPARE(dialog->size(), card->maximumSize() + QSize(20, 20));
    QCOMPARE(dialog->geometry().center(), flat.center());
    // An empty mask means that the window is not cut: the transparent band makes the corners round
    // by itself.
    QVERIFY(dialog->mask().isEmpty());
    // Dropping the override brings back the real state, which has no compositor, and leaves the
    // shared watcher as it was for later tests. The window must return to exactly the same place
    // and size.
    CompositorWatch::instance()->setOverride(std::nullopt);
    QCOMPARE(dialog->geometry(), flat);
}

void TestRenderUpgrade::downloadWindowWithoutACompositor_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("downloading") << "downloading";
    QTest::newRow("refused installer") << "refused";
}

void TestRenderUpgrade::downloadWindowWithoutACompositor()
{
    QFETCH(QString, state);
    QVERIFY2(!CompositorWatch::instance()->isCompositing(), "Xvfb runs no compositor");
    UpgradeProgressDlg window(nullptr);
    const QWidget* card = window.findChild<QWidget*>(QStringLiteral("objectWidget"));
    QVERIFY(card);
    if (state == QLatin1String("refused")) {
        // No verified installer here: the failure state.
        window.onDownloadFinished();
        QTRY_VERIFY(window.findChild<QTextBrowser*>(QStringLiteral("textBrowser"))
                        ->toPlainText()
                        .contains(QStringLiteral("could not be verified")));
    }
    save(&window, QStringLiteral("download_without_compositor_") + state);
    const QImage image = window.grab().toImage();
    // The window is the card alone, cut to its rounded corners: no band to show black.
    QCOMPARE(window.size(), card->maximumSize());
    // The card's position is mapped to the window, so the check also holds when other widgets lie
    // between the two.
    QCOMPARE(QRect(card->mapTo(&window, QPoint(0, 0)), card->size()), window.rect());
    QVERIFY(!window.mask().contains(QPoint(0, 0)));
    QVERIFY(window.mask().contains(window.rect().center()));
    // One pixel in from the top and from the left, halfway along each edge, the card is already
    // opaque.
    QCOMPARE(qAlpha(image.pixel(image.width() / 2, 1)), 255);
    QCOMPARE(qAlpha(image.pixel(1, image.height() / 2)), 255);
}

void TestRenderUpgrade::completedNoteTakesTwoLines_data()
{
    QTest::addColumn<bool>("forced");
    QTest::newRow("update window") << false;
    QTest::newRow("forced update") << true;
}

void TestRenderUpgrade::completedNoteTakesTwoLines()
{
    QFETCH(bool, forced);
    std::unique_ptr<QWidget> window;
    if (forced)
        window = std::make_unique<UpgradeProgressForceDlg>(nullptr);
    else
        window = std::make_unique<UpgradeProgressDlg>(nullptr);
    // The two windows name the browser for this note differently, so the name is chosen with the
    // window.
    auto* note = window->findChild<QTextBrowser*>(
        forced ? QStringLiteral("textBrowser_2") : QStringLiteral("textBrowser_3"));
    QVERIFY(note);
    // As long as the German note is: two lines.
    Upgrade::setParagraph(note, QStringLiteral("Das Installationsprogramm konnte nicht gestartet werden."));
    // The completed page, where the note shows.
    window->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->setCurrentIndex(1);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The text is laid out once the window is showing, and until then its height says nothing.
    QTRY_VERIFY(note->document()->size().height() > 0);
    // The document must fit the visible area. A scroll bar maximum of 0 says the same from the
    // other side: there is nothing left to scroll to.
    QVERIFY2(note->document()->size().height() <= note->viewport()->height(),
        qPrintable(QString::number(note->document()->size().height())));
    QCOMPARE(note->verticalScrollBar()->maximum(), 0);
}

void TestRenderUpgrade::downloadWindow()
{
    UpgradeProgressDlg window(nullptr);
    window.onDownloading(37, 100);
    QVERIFY(WidgetTestSupport::hasColourNear(save(&window, QStringLiteral("download_progress")), Blue));
    // The same window goes through progress, failure and completion in turn, so each picture also
    // shows that the previous state was left behind.
    window.onDownloadFailed();
    QVERIFY(WidgetTestSupport::hasColourNear(save(&window, QStringLiteral("download_failed")), Red));
    window.onDownloadFinished();
    // Taken right after the call. The refusal may come later, so it is waited for below and drawn
    // in a picture of its own.
    save(&window, QStringLiteral("download_complete"));
    // No verified installer here: the failure state says so.
    QTextBrowser* note = window.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    QTRY_VERIFY(note->toPlainText().contains(QStringLiteral("could not be verified")));
    QVERIFY(WidgetTestSupport::hasColourNear(save(&window, QStringLiteral("download_unverified")), Red));
}

void TestRenderUpgrade::forcedDownload()
{
    UpgradeProgressForceDlg dialog(nullptr);
    dialog.onDownloading(62, 100);
    QVERIFY(WidgetTestSupport::hasColourNear(save(&dialog, QStringLiteral("forced_download_progress")), Blue));
    dialog.onDownloadFailed();
    // Unlike the optional download window, which must show red after a failure, the forced one is
    // checked for the accent colour.
    QVERIFY(WidgetTestSupport::hasColourNear(save(&dialog, QStringLiteral("forced_download_failed")), Accent));
    dialog.onDownloadFinished();
    // A fixed pause lets the window settle. No colour is looked for in this state; the helper's
    // own checks still apply to the picture.
    QTest::qWait(300);
    save(&dialog, QStringLiteral("forced_download_complete"));
}

HARLUNE_TEST_MAIN(TestRenderUpgrade)
#include "tst_render_upgrade.moc"
