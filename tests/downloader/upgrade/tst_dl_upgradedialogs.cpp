// The downloader's update windows offscreen over the fake engine: the checking dialog's bar and
// follow-ups, the update-available, failed, forced and up-to-date dialogs, and the two installer
// windows' states; pictures of each for review.

#include "common/core/DeploymentSettings.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/ModalRunner.h"
#include "common/widgets/StdLabel.h"
#include "common/widgets/StdMessageBox.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/Pages.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/views/upgrade/CheckUpdateDlg.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "downloader/views/upgrade/Upgrade10Dlg.h"
#include "downloader/views/upgrade/UpgradeChecking.h"
#include "downloader/views/upgrade/UpgradeFailed10Dlg.h"
#include "downloader/views/upgrade/UpgradeFlow.h"
#include "downloader/views/upgrade/UpgradeForce10Dlg.h"
#include "downloader/views/upgrade/UpgradeInstallerDownload.h"
#include "downloader/views/upgrade/UpgradeLatestVersion.h"
#include "downloader/views/upgrade/UpgradeProgress10Dlg.h"
#include "downloader/views/upgrade/UpgradeProgressForce10Dlg.h"
#include "platform/installer/SignedInstaller.h"
#include "platform/system/DesktopServices.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestSigning.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using namespace WidgetTestSupport;

// No test here waits for a real download: each one opens a window over the fake engine and then
// emits the signals of Spindrel or Upgrade by hand, as the engine or a check would. The hooks set
// in initTestCase turn modal dialogs, opened addresses and quitting into the records below, so
// nothing blocks or leaves the process. Those singletons, urlJson and the deployment file are
// shared, so tests undo what they change in them.
class TestDownloaderUpgradeDialogs : public QObject
{
    Q_OBJECT

private:
    FakeEngine* m_fake = nullptr;
    QStringList m_modal;          // class names of the dialogs run through the seam
    // The runner reads this when a dialog is run, so a test sets it just before the click that
    // leads to the dialog.
    int m_modalAnswer = QDialog::Rejected;
    QList<QUrl> m_opened;
    int m_quits = 0;
    QDir m_render;

    // Foretells the id of the next task by starting a throwaway one and relying on ids that go up
    // by one. If the probe gets 7, the window created next has its installer as 8 and the
    // signature as 9. No other download may start in between. Clearing the calls keeps the probe
    // out of later counts.
    int nextId()
    {
        const int id = Spindrel::instance()->downloadFile(QStringLiteral("https://probe.test/x"),
                                                          QDir::temp().filePath(QStringLiteral("probe")), QString(),
                                                          false, 0, 0);
        m_fake->clearCalls();
        return id + 1;
    }

    // Emits the signal directly instead of sending mouse events, so it also works on a label that
    // is hidden or not yet laid out.
    static void click(StdLabel* label) { emit label->sClicked(); }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase stops the run before any test function, so a missing resource
        // file shows up here and not as odd failures later.
        QVERIFY(QResource::registerResource(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/Fenwisk.dll")));
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_fake = new FakeEngine;
        useInterfaceFonts();
        m_render = renderDir(QStringLiteral("downloader_upgrade"));
        m_render.mkpath(QStringLiteral("."));
        const QString settings = QDir::home().filePath(QStringLiteral("deployment.json"));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("sitesPageServer"), QStringLiteral("https://sites.test")},
                                     {QStringLiteral("makerDownloadSite"), QStringLiteral("https://download.test")}})
                       .toJson());
        // Closing flushes the text to disk before the reload below reads it.
        file.close();
        qputenv("HARLUNE_DEPLOYMENT_FILE", QFile::encodeName(settings));
        DeploymentSettings::reload();
        urlJson() = QJsonObject{{QStringLiteral("upgradeJsonWin"), QStringLiteral("/upgrade.json")},
            {QStringLiteral("downloadFileUrlWin"), QStringLiteral("/files/setup")},
            {QStringLiteral("pageServer"), QStringLiteral("https://www.maker.test")},
            {QStringLiteral("downloadPageWin"), QStringLiteral("/download")}};
        // Stands in for running a dialog modally: it notes the class name, saves a picture under
        // that name in lower case and returns the prepared answer at once. Code that would wait
        // for the user therefore carries straight on, and tests can check m_modal right after the
        // click or signal.
        ModalRunner::setRunner([this](QDialog* dialog) {
            m_modal.append(QString::fromLatin1(dialog->metaObject()->className()));
            saveRender(dialog, m_render, QString::fromLatin1(dialog->metaObject()->className()).toLower());
            return m_modalAnswer;
        });
        DesktopServices::setUrlOpener([this](const QUrl& url) {
            m_opened.append(url);
            return true;
        });
        // Counting replaces quitting, which would end the test run.
        Upgrade::setQuitHandler([this] { ++m_quits; });
        // The tests emit the outcome of a check themselves; a minute keeps the check's own timeout
        // from cutting in with another.
        Upgrade::instance()->setCheckTimeout(60000);
    }

    void cleanupTestCase() { delete m_fake; }

    // Runs before each test function and each data row, so exact counts such as one opened address
    // hold only what the current row did.
    void init()
    {
        m_modal.clear();
        m_opened.clear();
        m_quits = 0;
        m_modalAnswer = QDialog::Rejected;
    }

    void theCheckingDialogHandsOverToItsFollowUp()
    {
        {
            UpgradeChecking checking(false, nullptr);
            // The constructor itself starts the check. The count of one also relies on no earlier
            // engine calls being recorded, so a test placed before this one would have to clear
            // them.
            QCOMPARE(m_fake->callsOf(QStringLiteral("downloadFile")).size(), 1);
            // Nothing has been emitted yet, so the bar has to climb to 10 by itself.
            QTRY_COMPARE_WITH_TIMEOUT(checking.progress(), 10, 1500);
            saveRender(&checking, m_render, QStringLiteral("upgradechecking"));
            // The follow-up is already recorded when the emit returns, which is why plain
            // comparisons are enough here.
            emit Upgrade::instance()->sNotNeedUpgrade(true, QStringLiteral("99.0"));
            QCOMPARE(m_modal, QStringList{QStringLiteral("UpgradeLatestVersion")});
            QVERIFY(!checking.isVisible());
        }
        {
            UpgradeChecking checking(false, nullptr);
            emit Upgrade::instance()->sUpgrade404(28);
            QCOMPARE(m_modal.last(), QStringLiteral("UpgradeFailed10Dlg"));
        }
        // A closed checking dialog hears nothing more.
        m_modal.clear();
        // Both dialogs were destroyed at the end of their blocks, and Qt drops a receiver's
        // connections with it. A dialog that lived on would record another failure window.
        emit Upgrade::instance()->sUpgrade404(28);
        QVERIFY(m_modal.isEmpty());
    }

    void theUpToDateCardShowsTheRunningVersion()
    {
        UpgradeLatestVersion dialog(nullptr);
        // Before any setVersion call the card shows the running version. An empty version is taken
        // as it is and leaves the sentence with its trailing space.
        QCOMPARE(dialog.versionText(), QStringLiteral("You're on the latest version 10.8.5"));
        dialog.setVersion(QString());
        QCOMPARE(dialog.versionText(), QStringLiteral("You're on the latest version "));
        dialog.show();
        dialog.findChild<QPushButton*>(QStringLiteral("okBtn"))->click();
        QVERIFY(!dialog.isVisible());
    }

    void theUpdateDialogHandsOverToOneInstallerWindow()
    {
        Upgrade10Dlg dialog(nullptr);
        // The version must appear literally, tags and all, while the notes are rendered as rich
        // text: "<b>10.9</b>" stays as typed, but "<b>Faster</b>" becomes "Faster". Plain notes
        // have to keep their line breaks too.
        dialog.setVersion(QStringLiteral("<b>10.9</b>"));
        dialog.setRemark(QStringLiteral("<p>1. <b>Faster</b></p>"));
        auto* version = dialog.findChild<QTextBrowser*>(QStringLiteral("versionText"));
        auto* notes = dialog.findChild<QTextBrowser*>(QStringLiteral("releaseNotesText"));
        QCOMPARE(version->toPlainText(),
                 QStringLiteral("A new version <b>10.9</b> is available. Would you like to update now?"));
        QCOMPARE(notes->toPlainText(), QStringLiteral("1. Faster"));
        dialog.setRemark(QStringLiteral("1. Faster\n2. Smaller"));
        QCOMPARE(notes->toPlainText(), QStringLiteral("1. Faster\n2. Smaller"));
        // With openLinks off, clicking a link in the notes cannot make the browser replace them
        // with the linked page.
        QVERIFY(!notes->openLinks());
        dialog.show();
        showAndSaveRender(&dialog, m_render, QStringLiteral("upgrade10dlg"));
        QVERIFY(!UpgradeProgress10Dlg::instance());
        // The click closes the offer and creates the window that instance() returns, which was
        // null just before.
        click(dialog.findChild<StdLabel*>(QStringLiteral("updateBtnLabel")));
        QVERIFY(!dialog.isVisible());
        UpgradeProgress10Dlg* window = UpgradeProgress10Dlg::instance();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(Upgrade::isUpgradeDialogShown());
        // Asking to check again brings this window back instead.
        window->hide();
        // Hiding the window does not end it. A check asked for meanwhile must show the same window
        // and run no checking dialog, hence the empty m_modal.
        UpgradeFlow::showChecking(nullptr);
        QVERIFY(window->isVisible());
        QVERIFY(m_modal.isEmpty());
        // The window goes away some time after the close call, so the test polls until instance()
        // is null before asking whether an update dialog is still shown.
        window->onCloseClicked();
        QTRY_VERIFY(!UpgradeProgress10Dlg::instance());
        QVERIFY(!Upgrade::isUpgradeDialogShown());
    }

    // Two places, with centres at (359, 279) and (539, 309), so a window put at a fixed spot or in
    // the middle of the screen cannot pass both rows.
    void theInstallerWindowOpensOverTheMainWindow_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::newRow("left") << QRect(10, 20, 700, 520);
        QTest::newRow("right") << QRect(300, 60, 480, 500);
    }

    void theInstallerWindowOpensOverTheMainWindow()
    {
        QFETCH(QRect, main);
        QWidget mainWindow;
        mainWindow.setGeometry(main);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        Upgrade10Dlg dialog(&mainWindow);
        dialog.show();
        // Moves the offer off the main window's centre; otherwise centring on the offer could pass
        // for centring on the main window.
        dialog.move(0, 0);
        click(dialog.findChild<StdLabel*>(QStringLiteral("updateBtnLabel")));
        UpgradeProgress10Dlg* window = UpgradeProgress10Dlg::instance();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        const QPoint offset = window->frameGeometry().center() - mainWindow.frameGeometry().center();
        // Halving odd sizes can shift a centre by a pixel in each direction: an offset of 1,1
        // passes and 2,1 does not.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        // Leaves no installer window behind, as the next row would find it through instance().
        window->onCloseClicked();
        QTRY_VERIFY(!UpgradeProgress10Dlg::instance());
    }

    void theFailedDialogOpensTheDownloadPage()
    {
        {
            UpgradeFailed10Dlg dialog(nullptr);
            // Constructing the dialog is enough to count as shown, and destroying it at the end of
            // the block clears that again.
            QVERIFY(Upgrade::isUpgradeDialogShown());
            dialog.findChild<QPushButton*>(QStringLiteral("clickHereDownloadBtn"))->click();
            QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://www.maker.test/download"))});
            showAndSaveRender(&dialog, m_render, QStringLiteral("upgradefailed10dlg"));
            // With this flag the same button announces the product page through Pages instead of
            // handing the maker's page to the system.
            urlJson().insert(QStringLiteral("useOemSitePage"), true);
            urlJson().insert(QStringLiteral("oemProductPage"), QStringLiteral("https://oem.test/product"));
            QSignalSpy browse(Pages::instance(), &Pages::sBrowseUrl);
            dialog.findChild<QPushButton*>(QStringLiteral("clickHereDownloadBtn"))->click();
            QCOMPARE(browse.size(), 1);
            QCOMPARE(browse.first().first().toString(), QStringLiteral("https://oem.test/product"));
            // A product page that is no web address opens nowhere.
            urlJson().insert(QStringLiteral("oemProductPage"), QStringLiteral("file:///etc/passwd"));
            // Now the product page would go to the system browser, so the refused file address
            // would show up in m_opened. Its size stays 1, from the first click.
            urlJson().insert(QStringLiteral("useSysBrowseOemSitePage"), true);
            dialog.findChild<QPushButton*>(QStringLiteral("clickHereDownloadBtn"))->click();
            QCOMPARE(m_opened.size(), 1);
            // urlJson is shared by the whole run, so the flags must not reach later tests.
            urlJson().remove(QStringLiteral("useOemSitePage"));
            urlJson().remove(QStringLiteral("useSysBrowseOemSitePage"));
            QVERIFY(dialog.isVisible());
        }
        QVERIFY(!Upgrade::isUpgradeDialogShown());
    }

    void aForcedUpdateCannotBeDismissed()
    {
        UpgradeForce10Dlg dialog(nullptr);
        dialog.setVersion(QStringLiteral("11.0"));
        dialog.setRemark(QStringLiteral("Needed."));
        dialog.show();
        // Escape, Return and close() are the usual ways out of a QDialog, and none of them may
        // hide this one.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        dialog.close();
        QVERIFY(dialog.isVisible());
        showAndSaveRender(&dialog, m_render, QStringLiteral("upgradeforce10dlg"));
        QVERIFY(!dialog.findChild<QTextBrowser*>(QStringLiteral("releaseNotesText"))->toPlainText().contains(
            QLatin1String("11.0")));
        m_modalAnswer = QDialog::Accepted; // "NO"
        dialog.findChild<QPushButton*>(QStringLiteral("closeBtn"))->click();
        QCOMPARE(m_modal, QStringList{QStringLiteral("StdMessageBox")});
        QCOMPARE(m_quits, 0);
        // Quitting sits on Rejected because Qt also reports that for a box dismissed without a
        // choice. Only an explicit "NO" keeps the program running.
        m_modalAnswer = QDialog::Rejected; // "YES" or the box closed
        dialog.findChild<QPushButton*>(QStringLiteral("closeBtn"))->click();
        QCOMPARE(m_quits, 1);
        // "Update" runs the forced installer download.
        m_modal.clear();
        // The download window runs modally and gets the Rejected set above as its answer; the
        // dialog is gone afterwards all the same.
        click(dialog.findChild<StdLabel*>(QStringLiteral("updateBtnLabel")));
        QCOMPARE(m_modal, QStringList{QStringLiteral("UpgradeProgressForce10Dlg")});
        QVERIFY(!dialog.isVisible());
    }

    void theInstallerWindowFollowsItsTask()
    {
        // Must come directly before the window, whose constructor starts the installer task that
        // gets this id.
        const int id = nextId();
        auto* window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        QCOMPARE(window->buttonText(), QStringLiteral("Run in Background"));
        // 999 of 1000 bytes is 99.9 percent and is shown as 99%, so rounding never announces 100%
        // for an unfinished download.
        emit Spindrel::instance()->sDownloading(id, 1, -1, 1000, 0, 999, 0);
        QCOMPARE(window->progressText(), QStringLiteral("99%"));
        // A task with another id is ignored; if it were taken, its 10 of 1000 bytes would show as
        // 1%.
        emit Spindrel::instance()->sDownloading(id + 5, 1, -1, 1000, 0, 10, 0);
        QCOMPARE(window->progressText(), QStringLiteral("99%"));
        showAndSaveRender(window, m_render, QStringLiteral("upgradeprogress10dlg"));
        emit Spindrel::instance()->sDownloadOperateState(id, 64);
        QCOMPARE(window->buttonText(), QStringLiteral("Retry"));
        QVERIFY(window->isFailedShown());
        // Retry starts a new task from nothing.
        const QString path = UpgradeInstallerDownload::installerPath();
        // A partial file left on disk shows that Retry deletes it before the new task begins.
        QFile partial(path);
        QVERIFY(partial.open(QIODevice::WriteOnly));
        partial.write("half");
        partial.close();
        // From here the record holds only what Retry does, so one downloadFile call means one new
        // task.
        m_fake->clearCalls();
        click(window->findChild<StdLabel*>(QStringLiteral("retryBtnLabel")));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(window->buttonText(), QStringLiteral("Run in Background"));
        QCOMPARE(m_fake->callsOf(QStringLiteral("downloadFile")).size(), 1);
        // A second click within two seconds does nothing.
        click(window->findChild<StdLabel*>(QStringLiteral("retryBtnLabel")));
        // The label already reads "Run in Background" again, so the second half of a double click
        // on Retry must not count as a request to put the window away.
        QVERIFY(window->isVisible());
        // The retry takes the next id and its signature the one after: with a probe of 7, the
        // first try was 8, the retry is 9 and its signature 10.
        const int retried = id + 1;
        // The signature is fetched only once the installer is done, so the two signals have to
        // come in this order.
        emit Spindrel::instance()->sDownloadDone(retried, -1);
        emit Spindrel::instance()->sDownloadDone(retried + 1, -1); // the signature
        QCOMPARE(window->progressText(), QStringLiteral("100%"));
        // The fake engine writes no file, so the installer fails its check: the window goes back
        // to its failure state, with Retry and the manual link and nothing to install.
        QTRY_VERIFY_WITH_TIMEOUT(window->isFailedShown(), 3000);
        QCOMPARE(window->buttonText(), QStringLiteral("Retry"));
        QVERIFY(window->findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->toPlainText().contains(
            QStringLiteral("could not be verified")));
        // The bar has to drop back from full, or the window would look finished beside its failure
        // text.
        QVERIFY(window->findChild<QProgressBar*>(QStringLiteral("progressBar"))->value() < 100);
        // isVisibleTo asks whether the button would show if the window did, so the result does not
        // hang on the window's own state.
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("clickHereDownloadBtn"))->isVisibleTo(window));
        QCOMPARE(m_quits, 0);
        showAndSaveRender(window, m_render, QStringLiteral("upgradeprogress10dlg_rejected"));
        window->onCloseClicked();
        QTRY_VERIFY(!UpgradeProgress10Dlg::instance());
        // Closing cancels the retried task, not the first one. The call is compared as text in the
        // fake's own spelling, which has to be kept.
        QVERIFY(m_fake->callsOf(QStringLiteral("cancelDownoad")).contains(QStringLiteral("cancelDownoad(%1)").arg(retried)));
    }

    // Unlike the window in the test before, this dialog's Retry after a broken download continues
    // the same task through goonDownload. Only an installer that fails its check is fetched again
    // as a new task.
    void theForcedInstallerResumesItsTask()
    {
        const int id = nextId();
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        // While the download runs the forced dialog offers no button at all, since there is no way
        // to put it in the background.
        QVERIFY(!dialog.isButtonShown());
        emit Spindrel::instance()->sDownloadOperateState(id, 64);
        QVERIFY(dialog.isButtonShown());
        QVERIFY(dialog.isFailedShown());
        showAndSaveRender(&dialog, m_render, QStringLiteral("upgradeprogressforce10dlg"));
        click(dialog.findChild<StdLabel*>(QStringLiteral("retryBtnLabel")));
        QCOMPARE(m_fake->callsOf(QStringLiteral("goonDownload")), QStringList{QStringLiteral("goonDownload(%1)").arg(id)});
        QVERIFY(!dialog.isButtonShown());
        // The progress is sent under the old id, which shows that the dialog still follows the
        // continued task: 100 of 200 bytes gives 50%.
        emit Spindrel::instance()->sDownloading(id, 1, -1, 200, 0, 100, 0);
        QCOMPARE(dialog.progressText(), QStringLiteral("50%"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        QVERIFY(dialog.isVisible());

        // Done, but no installer that passes its check: Retry, no Install, and a new task.
        emit Spindrel::instance()->sDownloadDone(id, -1);
        emit Spindrel::instance()->sDownloadDone(id + 1, -1); // the signature
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isFailedShown(), 3000);
        QVERIFY(dialog.isButtonShown());
        QCOMPARE(dialog.buttonText(), QStringLiteral("Retry"));
        QVERIFY(dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->toPlainText().contains(
            QStringLiteral("could not be verified")));
        showAndSaveRender(&dialog, m_render, QStringLiteral("upgradeprogressforce10dlg_rejected"));
        // Forgets the earlier goonDownload, so the empty list below proves that this Retry did not
        // continue the finished task.
        m_fake->clearCalls();
        click(dialog.findChild<StdLabel*>(QStringLiteral("retryBtnLabel")));
        QCOMPARE(m_fake->callsOf(QStringLiteral("downloadFile")).size(), 1);
        QVERIFY(m_fake->callsOf(QStringLiteral("goonDownload")).isEmpty());
        // The note about the failed check must go once a new attempt is under way.
        QVERIFY(!dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->toPlainText().contains(
            QStringLiteral("could not be verified")));
    }

    void aVerifiedInstallerThatWillNotStartStaysOffered_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::newRow("installer window") << false;
        QTest::newRow("forced update") << true;
    }

    // Both windows must tell an installer that fails its check from one that passes but does not
    // start. The second keeps its file and offers Install rather than Retry. The test writes the
    // installer itself, signed with a key that it puts into the settings for its duration.
    void aVerifiedInstallerThatWillNotStartStaysOffered()
    {
        QFETCH(bool, forced);
        const TestSigning::KeyPair key = TestSigning::makeKeyPair("ec");
        const QString settings = QDir::home().filePath(QStringLiteral("deployment.json"));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Kept word for word, so that the end of the test can put the settings back without the
        // key.
        const QByteArray before = file.readAll();
        QJsonObject withKey = QJsonDocument::fromJson(before).object();
        withKey.insert(QStringLiteral("updatePublicKey"), QString::fromLatin1(key.publicPem));
        // readAll leaves the position at the end; resize(0) empties the file and brings it back to
        // the start, so the new text begins at byte 0.
        file.resize(0);
        file.write(QJsonDocument(withKey).toJson());
        file.close();
        DeploymentSettings::reload();

        const int id = nextId();
        std::unique_ptr<QWidget> window;
        if (forced)
            window = std::make_unique<UpgradeProgressForce10Dlg>(nullptr);
        else
            window = std::make_unique<UpgradeProgress10Dlg>(nullptr);
        window->show();
        // Signed by us, but no program this system can run.
        const QByteArray foreign = QByteArray("MZ\x90\0\3\0\0\0", 8) + QByteArray(4096, '\0');
        const QString path = UpgradeInstallerDownload::installerPath();
        // Writes the installer and a matching signature together, so whatever content is put here
        // passes the check. A failed QVERIFY leaves only the lambda, not the test.
        const auto put = [&](const QByteArray& content) {
            QFile installer(path);
            QVERIFY(installer.open(QIODevice::WriteOnly | QIODevice::Truncate));
            installer.write(content);
            installer.close();
            QFile signature(SignedInstaller::signaturePath(path));
            QVERIFY(signature.open(QIODevice::WriteOnly | QIODevice::Truncate));
            signature.write(TestSigning::sign(key, content));
        };
        // The files must be there before the signals, because the fake engine writes none and the
        // check reads them once the signature is reported done.
        put(foreign);
        emit Spindrel::instance()->sDownloadDone(id, -1);
        emit Spindrel::instance()->sDownloadDone(id + 1, -1); // the signature
        auto* note = window->findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
        // "could" occurs in both possible notes, so the wait ends with either, and the comparison
        // below then shows which one came.
        QTRY_VERIFY_WITH_TIMEOUT(note->toPlainText().contains(QStringLiteral("could")), 3000);
        QCOMPARE(note->toPlainText(), QStringLiteral("The installer could not be started."));
        auto* button = window->findChild<StdLabel*>(QStringLiteral("retryBtnLabel"));
        QVERIFY(button->isVisibleTo(window.get()));
        QCOMPARE(button->text(), QStringLiteral("Install"));
        // The failed label belongs to a download that has to be repeated; here the file is good,
        // so it stays hidden.
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("failedLabel"))->isHidden());
        saveRender(window.get(), m_render,
            forced ? QStringLiteral("upgradeprogressforce10dlg_notstarted")
                   : QStringLiteral("upgradeprogress10dlg_notstarted"));
        // Install tries the same download again, with no new task.
        const QString marker = QDir::home().filePath(QStringLiteral("installer-started"));
        QFile::remove(marker);
        // The same path now holds a script that can run, with its own signature. The marker proves
        // that Install started it, and the empty downloadFile list that nothing was fetched again.
        put("#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n");
        m_fake->clearCalls();
        click(button);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
        QVERIFY(m_fake->callsOf(QStringLiteral("downloadFile")).isEmpty());
        // Destroys the window before the key is taken out of the settings again.
        window.reset();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(before);
        file.close();
        DeploymentSettings::reload();
    }

    void upToDateIsCutToItsCornersWithoutACompositor()
    {
        // Its card fills the window: only the rounded corners would show black.
        CompositorWatch::instance()->setOverride(false);
        // Created after the override, so the mask is checked as it stands for a window that opens
        // without a compositor.
        UpgradeLatestVersion dialog(nullptr);
        dialog.resize(360, 163);
        const QRegion shape = dialog.mask();
        QVERIFY(!shape.contains(QPoint(0, 0)));
        QVERIFY(!shape.contains(QPoint(dialog.width() - 1, dialog.height() - 1)));
        // In a window of 360 by 163 these two points are (1, 81) and (180, 1). They lie inside
        // because this card has no shadow rim, unlike those in the next test.
        QVERIFY(shape.contains(QPoint(1, dialog.height() / 2)));
        QVERIFY(shape.contains(QPoint(dialog.width() / 2, 1)));
        // The open dialog has to follow the change and drop its mask without being created anew.
        CompositorWatch::instance()->setOverride(true);
        QVERIFY(dialog.mask().isEmpty());
        // Gives the shared watch back its own detection; a leftover override would decide how
        // later windows are cut.
        CompositorWatch::instance()->setOverride(std::nullopt);
    }

    void withoutACompositorOnlyTheCardShows_data()
    {
        QTest::addColumn<QString>("dialog");
        // Where the card lies in the window, as its picture or frame draws it.
        QTest::addColumn<QRect>("card");
        // QRect counts its last pixel as inside, so this card runs from 4 to 454 across and from 4
        // to 501 down.
        const QRect big(4, 4, 451, 498);
        QTest::newRow("update offer") << QStringLiteral("offer") << big;
        QTest::newRow("forced update") << QStringLiteral("forced") << big;
        QTest::newRow("update failed") << QStringLiteral("failed") << big;
        QTest::newRow("checking") << QStringLiteral("checking") << QRect(4, 4, 441, 256);
        QTest::newRow("checking in the background") << QStringLiteral("small") << QRect(15, 15, 300, 120);
    }
    void withoutACompositorOnlyTheCardShows()
    {
        QFETCH(QString, dialog);
        QFETCH(QRect, card);
        CompositorWatch::instance()->setOverride(false);
        std::unique_ptr<QWidget> window;
        if (dialog == QLatin1String("offer"))
            window = std::make_unique<Upgrade10Dlg>(nullptr);
        else if (dialog == QLatin1String("forced"))
            window = std::make_unique<UpgradeForce10Dlg>(nullptr);
        else if (dialog == QLatin1String("failed"))
            window = std::make_unique<UpgradeFailed10Dlg>(nullptr);
        else if (dialog == QLatin1String("checking"))
            window = std::make_unique<UpgradeChecking>(false, nullptr);
        else
            window = std::make_unique<CheckUpdateDlg>(nullptr);
        // The transparent rim and the corners would show black: the window is cut to its card.
        const QRegion shape = window->mask();
        // The rounded corners do not shrink the bounding box, because the straight edges still
        // reach it. It must equal the card exactly.
        QCOMPARE(shape.boundingRect(), card);
        const QPoint middle = card.center();
        // Probes the rim on all four sides and the window's corner. For the big card the middle is
        // (229, 252), so the points just past its right and bottom edges are (455, 252) and (229,
        // 502).
        for (const QPoint& outside : {QPoint(1, middle.y()), QPoint(middle.x(), 1), QPoint(0, 0),
                 QPoint(card.right() + 1, middle.y()), QPoint(middle.x(), card.bottom() + 1)})
            QVERIFY2(!shape.contains(outside), qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
        QVERIFY(shape.contains(middle));
        // The middle of the left edge belongs to the card, so the cut must not eat into the
        // straight sides.
        QVERIFY(shape.contains(QPoint(card.left(), middle.y())));
        // With a compositor the shadow is drawn as designed.
        CompositorWatch::instance()->setOverride(true);
        // In Qt an empty mask means no mask at all, so the whole window with its shadow is drawn.
        QVERIFY(window->mask().isEmpty());
        CompositorWatch::instance()->setOverride(std::nullopt);
    }
};

HARLUNE_TEST_MAIN(TestDownloaderUpgradeDialogs)
#include "tst_dl_upgradedialogs.moc"
