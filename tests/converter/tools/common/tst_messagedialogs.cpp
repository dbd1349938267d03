/*
 * These tests drive small dialogs as a user would, with clicks, keys and mouse moves, and check
 * the result code, the signals and the stored settings. Where a dialog runs its own modal loop,
 * the input is scheduled beforehand and arrives once that loop is running. The message tests
 * instead swap in a fake modal runner and a fake URL opener, both process-wide, and put them back
 * at the end. The settings tests first write known values to the shared configuration, because the
 * dialog takes its starting state from there.
 */
#include "tests/fakes/TestEnvironment.h"

#include "common/core/GAnalytics.h"
#include "common/core/GAnalyticsWorker.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/Config.h"
#include "converter/app/Database.h"
#include "converter/tools/common/AboutDialog.h"
#include "converter/tools/common/HardwareAccelerationDialog.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/common/StdDeleteFileQuestionDialog.h"
#include "platform/system/DesktopServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Runs the action on the dialog once its modal loop is up.
void whenModal(const std::function<void(QWidget*)>& action)
{
    // A zero timer fires only when an event loop runs, so call this before exec(), which blocks
    // until the dialog closes. The action is captured by value because this function has returned
    // by then. QVERIFY returns from the lambda, so the action is not called without a modal
    // widget.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        action(modal);
    });
}

// Pending events are handled first so that work already posted can reach the queue. Callers
// compare against an earlier reading, since the queue need not start empty.
int queuedEvents()
{
    QCoreApplication::processEvents();
    return GAnalytics::instance()->worker()->queueLength();
}

} // namespace

// The small modal dialogs: their answers, keys, and what they open or store.
class TestMessageDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageShowsPlainText();
    void messageOpensOnlyItsOwnAddress_data();
    void messageOpensOnlyItsOwnAddress();
    void messageCentresOverItsParent();
    void questionAnswers_data();
    void questionAnswers();
    void questionLanguageChangeRestoresCancel();
    void deleteQuestionAnswers_data();
    void deleteQuestionAnswers();
    void deleteQuestionDefaults();
    void deleteQuestionDragsWithAnyButton();
    void aboutRemembersTheUpdateRequest();
    void aboutClosePlacement();
    void speedSwitchesStoreAtOnce();
    void speedSwitchesReportOnceOnClose_data();
    void speedSwitchesReportOnceOnClose();
};

void TestMessageDialogs::messageShowsPlainText()
{
    MessageDialog dialog(QStringLiteral("<b>report.mp4</b> was not found"), nullptr);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblMessage"));
    // As plain text the tags appear literally, so a file name with markup characters cannot change
    // how the message looks.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(dialog.text(), QStringLiteral("<b>report.mp4</b> was not found"));
}

void TestMessageDialogs::messageOpensOnlyItsOwnAddress_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("opened");
    // The rows split by scheme: web and mail addresses are opened, while a local file, a script
    // and an empty URL are refused.
    QTest::newRow("https") << QUrl(QStringLiteral("https://support.example.com/ticket")) << true;
    QTest::newRow("mailto") << QUrl(QStringLiteral("mailto:support@example.com")) << true;
    QTest::newRow("local file") << QUrl(QStringLiteral("file:///etc/passwd")) << false;
    QTest::newRow("script") << QUrl(QStringLiteral("javascript:alert(1)")) << false;
    QTest::newRow("none") << QUrl() << false;
}

void TestMessageDialogs::messageOpensOnlyItsOwnAddress()
{
    QFETCH(QUrl, url);
    QFETCH(bool, opened);
    QList<QUrl> urls;
    // Records the address in place of opening a browser or mail program, and reports success to
    // the caller.
    DesktopServices::setUrlOpener([&urls](const QUrl& target) {
        urls << target;
        return true;
    });
    int clicks = 0;
    // Stands in for the modal loop: it clicks the label and returns a result at once, so nothing
    // blocks.
    ModalRunner::setRunner([&clicks](QDialog* dialog) {
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblMessage"));
        // An anchor in the text names another address; clicks still open only the given one.
        QTest::mouseClick(label, Qt::LeftButton);
        // The right button counts as a click too, which is why an accepted address is expected
        // twice below.
        QTest::mouseClick(label, Qt::RightButton);
        clicks += 2;
        return int(QDialog::Accepted);
    });

    MessageDialog::urlMessage(
        QStringLiteral("Write to <a href=\"https://elsewhere.example.org\">support</a>"), url, nullptr);
    // Proves that the fake runner was used. Otherwise the refused rows would pass with an empty
    // list simply because nobody clicked.
    QCOMPARE(clicks, 2);
    QCOMPARE(urls, (opened ? QList<QUrl> { url, url } : QList<QUrl>()));

    urls.clear();
    // The same runner clicks this message as well, and without an address nothing may open.
    MessageDialog::information(QStringLiteral("Nothing to open"), nullptr);
    QVERIFY(urls.isEmpty());

    // Both hooks capture local variables by reference, so they are removed before those variables
    // go out of scope.
    ModalRunner::setRunner(nullptr);
    DesktopServices::setUrlOpener(nullptr);
}

void TestMessageDialogs::messageCentresOverItsParent()
{
    QWidget window;
    window.setGeometry(100, 120, 900, 700);
    window.show();
    // The window system may move or resize a window while showing it, so its geometry is read only
    // after it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MessageDialog over(QStringLiteral("Centred"), &window);
    // One pixel of tolerance covers integer rounding when the sizes of the two windows differ by
    // an odd number.
    QVERIFY(qAbs(over.geometry().center().x() - window.geometry().center().x()) <= 1);
    QVERIFY(qAbs(over.geometry().center().y() - window.geometry().center().y()) <= 1);

    // With no parent the primary screen is the reference, and only the horizontal centre is
    // checked.
    MessageDialog alone(QStringLiteral("Centred on the screen"), nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(qAbs(alone.geometry().center().x() - screen.center().x()) <= 1);
}

void TestMessageDialogs::questionAnswers_data()
{
    // A key of 0 means that the row clicks the named button instead. Rows with a key leave the
    // button name empty.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("return") << int(Qt::Key_Return) << QString() << int(QDialog::Accepted);
    QTest::newRow("enter") << int(Qt::Key_Enter) << QString() << int(QDialog::Accepted);
    QTest::newRow("escape") << int(Qt::Key_Escape) << QString() << int(QDialog::Rejected);
    QTest::newRow("yes") << 0 << "btnYes" << int(QDialog::Accepted);
    QTest::newRow("cancel") << 0 << "btnCancel" << int(QDialog::Rejected);
    QTest::newRow("close") << 0 << "btnClose" << int(QDialog::Rejected);
}

void TestMessageDialogs::questionAnswers()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(int, result);
    QuestionDialog dialog(QStringLiteral("Stop the running conversions?"), nullptr);
    // Scheduled before exec(), since nothing after that call runs until the dialog has been
    // answered.
    whenModal([key, button](QWidget* modal) {
        if (key)
            QTest::keyClick(modal, Qt::Key(key));
        else
            modal->findChild<QPushButton*>(button)->click();
    });
    QCOMPARE(dialog.exec(), result);
}

void TestMessageDialogs::questionLanguageChangeRestoresCancel()
{
    QuestionDialog dialog(QStringLiteral("Stop?"), nullptr);
    dialog.setCancelButtonText(QStringLiteral("No"));
    QCOMPARE(dialog.cancelButtonText(), QStringLiteral("No"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers directly, so the captions are already updated when it returns.
    QCoreApplication::sendEvent(&dialog, &change);
    // A language change puts the default caption back over the custom "No", while the question
    // itself is kept.
    QCOMPARE(dialog.cancelButtonText(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.text(), QStringLiteral("Stop?"));
}

void TestMessageDialogs::deleteQuestionAnswers_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    // Only the delete button gives 1. Cancel, the close button and Escape all give 0.
    QTest::newRow("delete") << 0 << "btnDelete" << 1;
    QTest::newRow("cancel") << 0 << "btnCancel" << 0;
    QTest::newRow("close") << 0 << "btnCloseDialog" << 0;
    QTest::newRow("escape") << int(Qt::Key_Escape) << QString() << 0;
}

// Return and Enter never answer: the dialog is still open after them.
void TestMessageDialogs::deleteQuestionAnswers()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(int, result);
    StdDeleteFileQuestionDialog dialog(nullptr);
    bool openAfterEnter = false;
    // Capturing by reference works here because the lambda runs inside exec(), while this
    // function's variables are still alive.
    whenModal([&](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Return);
        QTest::keyClick(modal, Qt::Key_Enter);
        // Visibility is noted before the real answer is given, because that answer closes the
        // dialog and would hide the difference.
        openAfterEnter = modal->isVisible();
        if (key)
            QTest::keyClick(modal, Qt::Key(key));
        else
            modal->findChild<QPushButton*>(button)->click();
    });
    QCOMPARE(dialog.exec(), result);
    QVERIFY(openAfterEnter);
}

void TestMessageDialogs::deleteQuestionDefaults()
{
    StdDeleteFileQuestionDialog dialog(nullptr);
    QCOMPARE(dialog.text(), QStringLiteral("Are you sure to delete the selected item?"));
    // Deleting the file on disk must be an explicit choice, so the box starts unticked.
    QVERIFY(!dialog.isDeleteFileChecked());
    QCOMPARE(dialog.closeButton()->pos(), QPoint(370, 10));

    auto* title = dialog.findChild<QLabel*>(QStringLiteral("lblTitle"));
    // The height is measured for a fixed width and compared with that of a longer text, so
    // wrapping is tested without relying on the pixel size of a font.
    const int oneLine = title->heightForWidth(328);
    dialog.setText(
        QStringLiteral("Do you really want to delete the list? Every finished file stays where it is on "
                       "the disk unless you tick the box below."));
    QVERIFY(title->heightForWidth(328) > oneLine);
}

void TestMessageDialogs::deleteQuestionDragsWithAnyButton()
{
    StdDeleteFileQuestionDialog dialog(nullptr);
    dialog.move(200, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Taken after the dialog is exposed, because the window system need not honour the requested
    // position of 200, 200.
    const QPoint start = dialog.pos();
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(30, 30), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &press);
    // A move event has no button of its own, so the held right button is given only in the second
    // argument, the set of pressed buttons.
    QMouseEvent move(QEvent::MouseMove, QPointF(70, 55), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &move);
    QMouseEvent release(
        QEvent::MouseButtonRelease, QPointF(70, 55), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &release);
    // The dialog follows the pointer by the distance from the press: from 30, 30 to 70, 55 is 40
    // to the right and 25 down.
    QCOMPARE(dialog.pos(), start + QPoint(40, 25));
}

void TestMessageDialogs::aboutRemembersTheUpdateRequest()
{
    {
        // One dialog is run twice, closed by its button and then by Escape, and neither way may
        // count as a request for updates.
        AboutDialog dialog(nullptr);
        QSignalSpy check(&dialog, &AboutDialog::sCheckUpdate);
        whenModal(
            [](QWidget* modal) { modal->findChild<QPushButton*>(QStringLiteral("btnClose"))->click(); });
        dialog.exec();
        QVERIFY(!dialog.isCheckUpdateRequested());
        whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        dialog.exec();
        QVERIFY(!dialog.isCheckUpdateRequested());
        QCOMPARE(check.size(), 0);
    }
    AboutDialog dialog(nullptr);
    QSignalSpy check(&dialog, &AboutDialog::sCheckUpdate);
    whenModal([](QWidget* modal) {
        modal->findChild<QPushButton*>(QStringLiteral("btnCheckForUpdates"))->click();
    });
    dialog.exec();
    // The answer must remain readable after exec() has returned, besides the signal sent once
    // while the dialog was open.
    QVERIFY(dialog.isCheckUpdateRequested());
    QCOMPARE(check.size(), 1);
}

void TestMessageDialogs::aboutClosePlacement()
{
    AboutDialog dialog(nullptr);
    dialog.setAppName(QStringLiteral("Harlune"));
    dialog.setVersion(QStringLiteral("3.4.0"));
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("btnClose"));
    // mapTo() converts to dialog coordinates, so the check holds even if the button sits inside
    // nested widgets. In a dialog 400 wide, the button would have to start at x 366.
    QCOMPARE(close->mapTo(&dialog, QPoint(0, 0)), QPoint(dialog.width() - 10 - 24, 10));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblAppVersion"))->text(), QStringLiteral("3.4.0"));
}

void TestMessageDialogs::speedSwitchesStoreAtOnce()
{
    Database* database = Database::instance();
    // Set before the dialog is built, because the check boxes take their state from the
    // configuration. Different values for the two reveal a mix-up between them.
    Config::instance()->setHardwareAccelerationEnabled(true);
    Config::instance()->setUltrafastConversionEnabled(false);
    const int before = queuedEvents();

    HardwareAccelerationDialog dialog(nullptr);
    // findChild() needs the exact object name and returns null for any other, so the spelling here
    // must match the dialog's, including "urtalfast" below.
    auto* hardware = dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_hwacc"));
    auto* ultrafast = dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_urtalfastconversion"));
    QVERIFY(hardware->isChecked());
    QVERIFY(!ultrafast->isChecked());
    // Loading the initial state must not look like a user's change and queue an event.
    QCOMPARE(queuedEvents(), before);

    ultrafast->setChecked(true);
    // Read from the database while the dialog is still open, which shows that a switch is stored
    // without waiting for it to close.
    QCOMPARE(database->getConfig(QStringLiteral("enable_ultrafast_conversion")), QStringLiteral("1"));
    QCOMPARE(queuedEvents() - before, 1);
    hardware->setChecked(false);
    QCOMPARE(database->getConfig(QStringLiteral("enalbe_hardware_acceleration")), QStringLiteral("0"));
    // Switching off is stored but adds no event, so the count stays at 1 and rises to 2 only when
    // the box is ticked again.
    QCOMPARE(queuedEvents() - before, 1);
    hardware->setChecked(true);
    QCOMPARE(database->getConfig(QStringLiteral("enalbe_hardware_acceleration")), QStringLiteral("1"));
    QCOMPARE(queuedEvents() - before, 2);
}

void TestMessageDialogs::speedSwitchesReportOnceOnClose_data()
{
    QTest::addColumn<int>("hardwareToggles");
    QTest::addColumn<int>("ultrafastToggles");
    QTest::addColumn<int>("reports");
    QTest::newRow("nothing changed") << 0 << 0 << 0;
    // What counts is the state on closing compared with the start: two toggles cancel out and
    // report nothing, while three amount to one change.
    QTest::newRow("toggled back") << 2 << 0 << 0;
    QTest::newRow("hardware changed") << 1 << 0 << 1;
    // Changing both switches still gives a single report, not one for each.
    QTest::newRow("both changed") << 1 << 1 << 1;
    QTest::newRow("ultra-fast changed") << 2 << 3 << 1;
}

void TestMessageDialogs::speedSwitchesReportOnceOnClose()
{
    QFETCH(int, hardwareToggles);
    QFETCH(int, ultrafastToggles);
    QFETCH(int, reports);
    Config::instance()->setHardwareAccelerationEnabled(false);
    Config::instance()->setUltrafastConversionEnabled(false);
    HardwareAccelerationDialog dialog(nullptr);
    QSignalSpy changed(&dialog, &HardwareAccelerationDialog::sHardwareAccelerationConfigChanged);
    dialog.show();
    for (int i = 0; i < hardwareToggles; ++i)
        dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_hwacc"))->toggle();
    for (int i = 0; i < ultrafastToggles; ++i)
        dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_urtalfastconversion"))->toggle();
    // The keys the base dialog keeps do not close it.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Escape must leave the dialog open, so that the report below comes from close() alone.
    QVERIFY(dialog.isVisible());

    dialog.close();
    // Showing and closing again without touching a switch must not repeat the report, so one
    // changed row still ends with a count of 1.
    dialog.show();
    dialog.close();
    QCOMPARE(changed.size(), reports);
}

HARLUNE_TEST_MAIN(TestMessageDialogs)
#include "tst_messagedialogs.moc"
