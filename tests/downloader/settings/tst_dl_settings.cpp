// The settings dialog and its pages: which page opens, what each page stores and when, the
// session autostart entry, the cache line, and an account page that follows the sign-in state.

#include "accounts/UserManager.h"
#include "common/core/InterfaceLocale.h"
#include "common/widgets/AutoCloseFailedBox.h"
#include "common/widgets/AutoCloseMessageBox.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/app/ui/FolderRefusal.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/settings/DownloadSetting.h"
#include "downloader/views/settings/GeneralSetting.h"
#include "downloader/views/settings/NotificationSttting.h"
#include "downloader/views/settings/SettingAccountPage.h"
#include "downloader/views/settings/SettingDialog.h"
#include "downloader/views/settings/WebCache.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Reads the raw text under a key instead of asking Config, so the tests pin the exact words on
// disk. Comparing with QString() accepts an empty value, as Qt treats a null and an empty string
// as equal.
QString stored(const char* key)
{
    return Database::instance()->getConfig(QString::fromLatin1(key));
}

// Like findChild, but a missing widget is named in the log. Callers use the pointer straight away,
// so this warning is what explains a crash after an object name has changed.
template <typename T>
T* child(QWidget* parent, const char* name)
{
    T* widget = parent->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qWarning() << "no widget" << name;
    return widget;
}

// Puts an account into UserManager as a finished sign-in would. The token is an unusual word, so
// that a test can search for it in text where it must not appear.
void signIn(const QString& email)
{
    UserManager* user = UserManager::Instance();
    user->updateData(QJsonObject{{QStringLiteral("token"), QStringLiteral("t0k3n")},
                                 {QStringLiteral("email"), email}, {QStringLiteral("id"), 7}});
    user->updateData2(false);
}

// The account's state as the account service would end a session.
void signOut()
{
    UserManager::Instance()->updateUserInfo(0, QString(), QString(), false);
}

} // namespace

// The tests run in the order written and share one settings store, account and download location.
// The first needs an untouched store, and the toast test needs the cache that the test before it
// emptied.
class TestDownloaderSettings : public QObject
{
    Q_OBJECT

private:
    // Records the calls that reach the engine. It lives from initTestCase to cleanupTestCase, so a
    // test that counts calls clears the record first.
    FakeEngine* m_fake = nullptr;

private slots:
    void initTestCase()
    {
        // The engine path is set before a test makes a page, so that calls to the engine reach the
        // fake library.
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_fake = new FakeEngine;
    }

    void cleanupTestCase() { delete m_fake; }

    // Runs after each test and each data row, also after a failed one, so a signed-in account does
    // not leak into the next.
    void cleanup() { signOut(); }

    // First, while the settings store is new.
    void aFirstOpeningStoresTheAdultSitesRow()
    {
        QVERIFY(!Config::instance()->hasShowAdult());
        // The spy has to exist before the page, because the signal is sent while the page is being
        // constructed.
        QSignalSpy adult(Config::instance(), &Config::sHideHomeAdultChange);
        GeneralSetting page;
        QCOMPARE(stored("show_adult"), QStringLiteral("1"));
        QCOMPARE(adult.size(), 1);
        // The row is stored although its check box is hidden from the user.
        QVERIFY(child<QCheckBox>(&page, "sdult_box")->isHidden());
        // The second page finds the row already there and leaves it, so the signal count stays at
        // 1.
        GeneralSetting again;
        QCOMPARE(adult.size(), 1);
    }

    void theDialogOpensOnTheAskedPage()
    {
        SettingDialog dialog(nullptr);
        auto* general = child<QAbstractButton>(&dialog, "settingsNavGeneralBtn");
        auto* download = child<QAbstractButton>(&dialog, "settingsNavDownloadBtn");
        QCOMPARE(dialog.currentPage()->objectName(), QStringLiteral("stackGeneralPage"));
        // At the start the checked button and the open page differ: Download is checked while the
        // General page shows. The next step depends on this.
        QVERIFY(download->isChecked());
        // The Download button is already checked, so asking for its page changes nothing.
        dialog.openDownloadPage();
        QCOMPARE(dialog.currentPage()->objectName(), QStringLiteral("stackGeneralPage"));
        // Calling the slot directly goes past the button's state, so this time the page does
        // change.
        dialog.onNavDownloadClicked(true);
        QCOMPARE(dialog.currentPage()->objectName(), QStringLiteral("stackDownloadPage"));
        dialog.openGeneralPage();
        QVERIFY(general->isChecked());
        QCOMPARE(dialog.currentPage()->objectName(), QStringLiteral("stackGeneralPage"));
        // A real click, which also covers the connection from the button to its page.
        child<QAbstractButton>(&dialog, "settingsNotificationBtn")->click();
        QCOMPARE(dialog.currentPage()->objectName(), QStringLiteral("stackNotificationPage"));
    }

    // The casts to int are needed because Qt Test demands the exact type a column was declared
    // with. Return and Enter are separate keys, the second on the number pad, and neither may
    // close the dialog.
    void keysThatCloseTheDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
    }

    void keysThatCloseTheDialog()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        SettingDialog dialog(nullptr);
        dialog.show();
        // Waits until the window is really on screen, so that the key press meets a dialog in its
        // normal state.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        child<QAbstractButton>(&dialog, "settingsNotificationBtn")->click();
        QTest::keyClick(&dialog, Qt::Key(key));
        QCOMPARE(dialog.isVisible(), !closes);
    }

    void theAccountButtonFollowsTheSignIn()
    {
        {
            // Signed out, the button is there when the dialog opens and goes away shortly
            // afterwards, so the first check comes straight after show() and the second one waits.
            SettingDialog dialog(nullptr);
            dialog.show();
            auto* account = child<QAbstractButton>(&dialog, "settingsNavAccountBtn");
            QVERIFY(account->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!account->isVisible(), 1000);
        }
        signIn(QStringLiteral("first.last+dl@example.test"));
        SettingDialog dialog(nullptr);
        dialog.show();
        // Gives a delayed hide time to act. Checked straight after show(), the button would be
        // visible in both states and the test would prove nothing.
        QTest::qWait(300);
        QVERIFY(child<QAbstractButton>(&dialog, "settingsNavAccountBtn")->isVisible());
    }

    // One page stays open through sign-in, sign-out and a second sign-in, so it has to follow the
    // account as it changes and not just read it once at the start.
    void theAccountPageNeverShowsAnAccountThatWent()
    {
        SettingAccountPage page;
        QCOMPARE(page.shownEmail(), QString());
        // The password line is six characters long even with nobody signed in, so its length comes
        // from no account.
        QCOMPARE(page.shownPassword().size(), 6);
        signIn(QStringLiteral("first.last+dl@example.test"));
        QCOMPARE(page.shownEmail(), QStringLiteral("first.last+dl@example.test"));
        signOut();
        QCOMPARE(page.shownEmail(), QString());
        signIn(QStringLiteral("other@example.test"));
        QCOMPARE(page.shownEmail(), QStringLiteral("other@example.test"));
        // The session token must not end up in the password line.
        QVERIFY(!page.shownPassword().contains(QLatin1String("t0k3n")));
    }

    void notificationOptionsAreStoredAsToggled()
    {
        // An empty value stands for "not chosen yet". The two options read it differently: the
        // notification counts as on, the tray as off.
        Database::instance()->setConfig(QStringLiteral("settings_show_notification_when_downloaded"), QString());
        {
            NotificationSttting page;
            QVERIFY(child<QCheckBox>(&page, "showNotificationWhenDownloadedBtn")->isChecked());
            QVERIFY(!child<QCheckBox>(&page, "systemTrayWhenCloseBtn")->isChecked());
            QVERIFY(child<QCheckBox>(&page, "showHomeAdultBtn")->isHidden());
        }
        // Opening and closing stores nothing.
        QCOMPARE(stored("settings_show_notification_when_downloaded"), QString());
        QCOMPARE(stored("settings_use_system_tray_when_close"), QString());
        NotificationSttting page;
        // The first click turns off an option that was on by default, which stores "0". Turning it
        // back on stores "1" and does not return to the empty value.
        child<QCheckBox>(&page, "showNotificationWhenDownloadedBtn")->click();
        QCOMPARE(stored("settings_show_notification_when_downloaded"), QStringLiteral("0"));
        child<QCheckBox>(&page, "systemTrayWhenCloseBtn")->click();
        QCOMPARE(stored("settings_use_system_tray_when_close"), QStringLiteral("1"));
        child<QCheckBox>(&page, "showNotificationWhenDownloadedBtn")->click();
        QCOMPARE(stored("settings_show_notification_when_downloaded"), QStringLiteral("1"));
    }

    void startingWithTheSessionWritesTheEntryFirst()
    {
        // The box takes its state from the entry, so a file left from an earlier run would have it
        // start checked.
        QFile::remove(autoStartFilePath());
        GeneralSetting page;
        auto* box = child<QCheckBox>(&page, "autoStartup");
        QVERIFY(!box->isChecked());
        // Checking the box creates the entry and stores "yes"; clearing it removes the entry and
        // stores an empty value, not "no".
        box->click();
        QVERIFY(QFile::exists(autoStartFilePath()));
        QCOMPARE(stored("auto_sys_startup"), QStringLiteral("yes"));
        box->click();
        QVERIFY(!QFile::exists(autoStartFilePath()));
        QCOMPARE(stored("auto_sys_startup"), QString());

        // An entry that cannot be written leaves the box and the setting as they were.
        const QString folder = QFileInfo(autoStartFilePath()).absolutePath();
        QDir(folder).removeRecursively();
        // A regular file now has the name of the folder, so the entry cannot be created inside it.
        // This works for root as well, which a read-only folder would not.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The click checks the box first; the failed write then has to set it back and leave the
        // setting alone.
        box->click();
        QVERIFY(!box->isChecked());
        QCOMPARE(stored("auto_sys_startup"), QString());
        // Frees the name again so that a later write can create the folder.
        QFile::remove(folder);
    }

    void aChosenFolderBecomesTheDownloadLocation()
    {
        const QString folder = QDir::home().filePath(QStringLiteral("Chosen Downloads"));
        QVERIFY(QDir().mkpath(folder));
        QString caption;
        // Stands in for the system's folder dialog, which would block the test. The lambda holds
        // references to local variables, so it has to be taken out again before this function
        // ends.
        GeneralSetting::setFolderChooser([&](QWidget*, const QString& title, const QString&) {
            caption = title;
            return folder;
        });
        GeneralSetting page;
        QSignalSpy changed(StoragePath::instance(), &StoragePath::sGlobalLocationChange);
        child<QAbstractButton>(&page, "settingChangeLocation")->click();
        QCOMPARE(caption, QStringLiteral("Select Save Location"));
        QCOMPARE(changed.size(), 1);
        // The location is announced with a slash at the end, although the chooser returned the
        // folder without one.
        QCOMPARE(changed.first().first().toString(), folder + QLatin1Char('/'));
        QVERIFY(!page.isChanged());
        // Shown as the system writes paths.
        const QString shown = child<QLabel>(&page, "settingDownloadLocation")->text();
        QVERIFY2(shown.contains(QLatin1String("/Chosen Downloads")) && !shown.contains(QLatin1Char('\\')),
            qPrintable(shown));
        // The same folder again changes nothing.
        child<QAbstractButton>(&page, "settingChangeLocation")->click();
        QCOMPARE(changed.size(), 1);
        // An empty answer is what a cancelled folder dialog gives, and it must leave the location
        // alone.
        GeneralSetting::setFolderChooser([](QWidget*, const QString&, const QString&) { return QString(); });
        child<QAbstractButton>(&page, "settingChangeLocation")->click();
        QCOMPARE(changed.size(), 1);
        GeneralSetting::setFolderChooser(nullptr);
    }

    // The deep row repeats a 22-character part four times and adds 7, which makes 95 characters
    // below the root and is too long for the box. The other two have to fit whole.
    void theLocationBoxShowsThePathWhereItFits_data()
    {
        QTest::addColumn<QString>("below");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << "Harlune" << true;
        QTest::newRow("ordinary") << "Downloads/Harlune" << true;
        QTest::newRow("deep") << QStringLiteral("very long folder name/").repeated(4) + QStringLiteral("Harlune") << false;
    }

    // The box takes its full width beside its button, shows the folder whole where it fits and
    // elides only the middle of a longer one.
    void theLocationBoxShowsThePathWhereItFits()
    {
        QFETCH(QString, below);
        QFETCH(bool, whole);
        // A short root directly under /tmp keeps the length of the user's home path out of the
        // result. The folder is removed with this object.
        QTemporaryDir root(QStringLiteral("/tmp/loc-XXXXXX"));
        const QString folder = root.path() + QLatin1Char('/') + below;
        QVERIFY(QDir().mkpath(folder));
        const QString before = StoragePath::instance()->getLocation(false);
        GeneralSetting::setFolderChooser([&](QWidget*, const QString&, const QString&) { return folder; });
        SettingDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.openGeneralPage();
        child<QAbstractButton>(&dialog, "settingChangeLocation")->click();
        GeneralSetting::setFolderChooser(nullptr);
        // Put back before the checks, as a failing check returns at once and would leave a deleted
        // folder as the download location. The label is expected to go on showing the chosen
        // folder, which the compares below depend on.
        StoragePath::instance()->setLocation(before);
        auto* box = child<QLabel>(&dialog, "settingDownloadLocation");
        // Lets pending layout and paint events run, so that the width and the shortened text are
        // final when they are read.
        QApplication::processEvents();
        // Not narrowed to its text: it keeps (nearly) its full width whatever the path.
        QVERIFY2(box->width() >= box->maximumWidth() - 20, qPrintable(QString::number(box->width())));
        const QString shown = box->text();
        // Measured in the label's own font: the text has to fit inside the box without being cut
        // off at its edge.
        QVERIFY2(box->fontMetrics().horizontalAdvance(shown) <= box->contentsRect().width(),
            qPrintable(QStringLiteral("%1 in %2").arg(shown).arg(box->contentsRect().width())));
        if (whole) {
            QCOMPARE(shown, folder);
        } else {
            // U+2026 is the ellipsis character that marks the shortened part. Both ends have to
            // survive, the root at the front and the last folder at the back, as these tell the
            // user most about the place.
            QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
            QVERIFY2(shown.startsWith(root.path()) && shown.endsWith(QLatin1String("/Harlune")), qPrintable(shown));
        }
    }

    void aFolderThatCannotBeWrittenIsRefused_data()
    {
        // CI runs as root, whom no permission bit stops: both places refuse the superuser too.
        QTest::addColumn<QString>("folder");
        // A folder cannot exist below a regular file, and /proc is provided by the kernel and
        // takes no new files.
        QTest::newRow("under a regular file") << QDir::home().filePath(QStringLiteral("a file/sub"));
        QTest::newRow("read-only place") << QStringLiteral("/proc");
    }

    void aFolderThatCannotBeWrittenIsRefused()
    {
        QFETCH(QString, folder);
        // Creates the regular file that the first row's path runs through.
        QFile blocker(QDir::home().filePath(QStringLiteral("a file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString before = StoragePath::instance()->getLocation(false);
        GeneralSetting::setFolderChooser([&](QWidget*, const QString&, const QString&) { return folder; });
        GeneralSetting page;
        page.show();
        const QString shownBefore = child<QLabel>(&page, "settingDownloadLocation")->text();
        QSignalSpy changed(StoragePath::instance(), &StoragePath::sGlobalLocationChange);
        // Has to be set before the click. It also checks that the warning appears, since Qt Test
        // fails a test whose expected message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused a folder that cannot be written")));
        child<QAbstractButton>(&page, "settingChangeLocation")->click();
        GeneralSetting::setFolderChooser(nullptr);
        // Location, label and change flag all have to be as before: a refused folder must not be
        // taken over even in part.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(StoragePath::instance()->getLocation(false), before);
        QCOMPARE(child<QLabel>(&page, "settingDownloadLocation")->text(), shownBefore);
        QVERIFY(!page.isChanged());
        // The user is told, in a notice that closes itself.
        QLabel* notice = nullptr;
        // The notice is a window of its own and not a child the page could be searched for, so it
        // is looked up among the top-level windows. Requiring it to be visible skips a closed one
        // that has not been deleted yet.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<AutoCloseFailedBox*>(top) && top->isVisible())
                notice = top->findChild<QLabel*>(QStringLiteral("msgText"));
        }
        QVERIFY(notice);
        QCOMPARE(notice->text(), FolderRefusal::message());
        // The box may delete itself when it closes. QPointer turns null in that case, so the wait
        // below can ask for either outcome without touching a deleted object.
        const QPointer<QWidget> box = notice->window();
        // Twice the box's own delay leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(box.isNull() || !box->isVisible(), 2 * AutoCloseFailedBox::Delay);
        QFile::remove(blocker.fileName());
    }

    void theCacheLineShowsTheMeasuredSize_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        QTest::newRow("en") << QString() << QStringLiteral("3.00 MB of cache,");
        // In the interface language's figures.
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("3,00 MB of cache,");
    }

    void theCacheLineShowsTheMeasuredSize()
    {
        QFETCH(QString, language);
        QFETCH(QString, line);
        const QString cache = WebCache::folder();
        QVERIFY(QDir().mkpath(cache + QStringLiteral("/Cache_Data")));
        // The file is hidden and sits in a subfolder, so the measured size is right only if both
        // hidden files and nested folders are counted.
        QFile file(cache + QStringLiteral("/Cache_Data/.hidden"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3 * 1024 * 1024, 'x'));
        file.close();
        // 3 * 1024 * 1024 is 3145728 bytes. The line must read 3.00, so a megabyte is 1048576
        // bytes here; counted in millions it would read 3.15.
        QCOMPARE(WebCache::size(), qint64(3 * 1024 * 1024));
        // The language is set just while the page is constructed and then put back, so the line
        // has to be formatted in the constructor. "de" writes the same size with a comma.
        InterfaceLocale::setLanguage(language);
        GeneralSetting page;
        InterfaceLocale::setLanguage(QString());
        QVERIFY2(page.cacheLine().contains(line), qPrintable(page.cacheLine()));
        // A cache folder that does not exist measures 0. The toast test that follows expects this
        // empty cache.
        QDir(cache).removeRecursively();
        QCOMPARE(WebCache::size(), qint64(0));
    }

    void theCleanedToastStaysToBeRead()
    {
        GeneralSetting page;
        page.show();
        // A value no timer has, so the compare at the end fails if the toast or its timer was not
        // found.
        int delay = -1;
        QString text;
        // The toast runs its own loop until it closes; look at it from inside that loop.
        QTimer::singleShot(0, &page, [&page, &delay, &text] {
            auto* toast = page.findChild<AutoCloseMessageBox*>();
            if (!toast)
                return;
            text = toast->findChild<QLabel*>(QStringLiteral("msgText"))->text();
            // Looks at the toast's own timers alone and not at those of the widgets inside it. The
            // one that is running and fires once is the one that closes it.
            for (const QTimer* timer : toast->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (timer->isActive() && timer->isSingleShot())
                    delay = timer->interval();
            }
            // Ends the toast's loop, so sendEvent returns now instead of after the full delay.
            toast->close();
        });
        auto* line = child<QLabel>(&page, "claear_label");
        // The clickable text is a plain label with no click() to call, so the press is built by
        // hand and sent to it.
        QMouseEvent press(
            QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &press);
        QCOMPARE(text, QStringLiteral("0.00 MB of cache cleaned."));
        // As long as the suite's other toasts.
        QCOMPARE(delay, AutoCloseMessageBox::DefaultDelay);
    }

    void downloadSettingsStoreOnlyWhatChanges()
    {
        Config* config = Config::instance();
        // Known starting values, so that a change made by the page can be told from what was
        // there.
        config->setSettingsDownloadFormat(QStringLiteral("mp4"));
        config->setSettingsDownloadQuality(1080);
        config->setSettingsMaxDownloadTasks(2);
        // Storing the task limit above may itself have reached the engine. Clearing the record
        // here leaves just what the page causes.
        m_fake->clearCalls();
        {
            DownloadSetting page;
            auto* quality = child<QComboBox>(&page, "settingQuality");
            // The quality list is empty right after construction and fills from the event loop. A
            // change of format before that would meet an unfinished page, so both blocks wait for
            // the nine entries.
            QCOMPARE(quality->count(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(quality->count(), 9, 2000);
            QCOMPARE(quality->currentText(), QStringLiteral("1080p (HD)"));
            page.apply();
        }
        // Opened and closed without a change: nothing was written.
        QCOMPARE(config->getSettingsDownloadQuality(), 1080);
        QVERIFY(m_fake->callsOf(QStringLiteral("setDownloadTask")).isEmpty());

        DownloadSetting page;
        auto* format = child<QComboBox>(&page, "settingFormat");
        auto* quality = child<QComboBox>(&page, "settingQuality");
        QTRY_COMPARE_WITH_TIMEOUT(quality->count(), 9, 2000);
        // Entry 1 is mp3. The stored 1080 means nothing for sound, so the quality moves to 320
        // together with the format, and the list shows it as "320k".
        format->setCurrentIndex(1);
        QCOMPARE(config->getSettingsDownloadFormat(), QStringLiteral("mp3"));
        QCOMPARE(config->getSettingsDownloadQuality(), 320);
        QCOMPARE(quality->currentText(), QStringLiteral("320k"));
        format->setCurrentIndex(0);
        QCOMPARE(config->getSettingsDownloadFormat(), QStringLiteral("mp4"));
        // Going back to mp4 does not bring back the earlier 1080; the quality becomes 8640.
        QCOMPARE(config->getSettingsDownloadQuality(), 8640);
        // Entry 2 means 3 tasks, as the list starts at 1. The new limit is stored and also passed
        // to the engine, in exactly one call.
        child<QComboBox>(&page, "settingMaxDownloadTasks")->setCurrentIndex(2);
        QCOMPARE(config->getSettingsMaxDownloadTasks(), 3);
        QCOMPARE(m_fake->callsOf(QStringLiteral("setDownloadTask")), QStringList{QStringLiteral("setDownloadTask(3)")});
        child<QComboBox>(&page, "settingSubtitlesLang")->setCurrentIndex(0);
        QCOMPARE(stored("settings_subtitle_language"), QStringLiteral("none"));
        child<QComboBox>(&page, "settingAudioTrackLang")->setCurrentIndex(0);
        QCOMPARE(stored("settings_audiotrack_language"), QStringLiteral("Original Audio"));
        auto* skip = child<QCheckBox>(&page, "skip_box");
        // The box is compared with its own starting value, so this step does not depend on what an
        // earlier run or test has stored.
        const bool before = config->getSkipDownloadedNew();
        skip->click();
        QCOMPARE(config->getSkipDownloadedNew(), !before);
        // Each state under its own key and word: unchecked "noSkip", checked empty.
        skip->setChecked(false);
        QCOMPARE(stored("skip_downloaded_new"), QStringLiteral("noSkip"));
        skip->setChecked(true);
        QCOMPARE(stored("skip_downloaded_new"), QString());
        // A write elsewhere re-checks the box without writing back.
        config->setSkipDownloadedNew(false);
        // The page has to follow Config when the value changes elsewhere. The stored word is
        // compared again to show that updating the box did not store something different.
        QVERIFY(!skip->isChecked());
        QCOMPARE(stored("skip_downloaded_new"), QStringLiteral("noSkip"));
    }
};

// As in the other test files, the .moc include after this line has to carry this file's name,
// because the test class with Q_OBJECT is declared here and not in a header.
HARLUNE_TEST_MAIN(TestDownloaderSettings)
#include "tst_dl_settings.moc"
