/*
 * Opens the downloader's message boxes, completion toast and warning strip around one real
 * MainWindow and checks their answers, placement and texts. A modal call blocks the test that
 * makes it, so whenModal is armed first; its action then reads the dialog and clicks a button by
 * object name, which lets the call return. The tests share m_main, the CompositorWatch override
 * and the translator's language. Those that force the compositor state hand the override back as
 * nullopt at their end.
 */
#include "common/widgets/CompositorWatch.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/views/DeleteMessageBox.h"
#include "downloader/views/DownloadCompleteTips.h"
#include "downloader/views/DownloadWarningWd.h"
#include "downloader/views/MainWindow.h"
#include "downloader/views/MessageDialog.h"
#include "downloader/views/downloading/StopDownloadMessageBox.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <functional>

namespace {

// The dialog a modal run is waiting on: shown before its run, a popup dialog is not the active
// modal widget, so any visible dialog counts.
QWidget* runningDialog()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // Plain top-level widgets, such as the visible parent in messageDialogCentresOverItsParent,
    // fail the cast, and hidden dialogs fail isVisible.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && qobject_cast<QDialog*>(top))
            return top;
    return nullptr;
}

// Runs action on the next dialog once its modal run has begun.
void whenModal(const std::function<void(QWidget*)>& action)
{
    // The timer has no parent and outlives this call: it polls every 10 ms until a dialog is up,
    // then disposes of itself.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The action is copied because whenModal returns before it runs. Locals that the action
    // captures by reference stay valid, since the test's own frame is still waiting in the modal
    // call.
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* dialog = runningDialog()) {
            // Stopped before the action, so an event loop running inside the action cannot fire it
            // a second time. The timer is the sender of the signal being handled, hence
            // deleteLater and not delete.
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start();
}

QPushButton* button(QWidget* dialog, const char* name)
{
    // The search goes through all descendants, hidden ones too, and gives null for an unknown
    // name. Callers use the result at once, so the name must match an object name in the dialog.
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

// Qt Test runs the private slots in the order declared, between initTestCase and cleanupTestCase.
// A slot ending in _data fills the table for its namesake, which then runs once per row.
class TestMainDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void messageDialogAnswers_data();
    void messageDialogAnswers();
    void messageDialogCentresOverItsParent();

    void deleteBoxAnswers_data();
    void deleteBoxAnswers();
    void deleteBoxEscapeSaysNoAndSignalsNothing();
    void confirmationsWithoutACompositor_data();
    void confirmationsWithoutACompositor();

    void completeTipsSitsInTheCornerAndChecks();
    void completeTipsWithoutACompositor();
    void completeTipsStayInTheCornerWhenTheCompositorChanges_data();
    void completeTipsStayInTheCornerWhenTheCompositorChanges();
    void completeTipsClosesItself();

    void warningHeightFollowsTheLanguage();

private:
    // Owned by this class from initTestCase to cleanupTestCase. Tests that show it hide it again
    // before they end.
    MainWindow* m_main = nullptr;
};

void TestMainDialogs::initTestCase()
{
    QVERIFY(QResource::registerResource(QStringLiteral(HARLUNE_FENWISK_FILE_TEXT)));
    m_main = new MainWindow;
    // A known rectangle, which the overlay tests compare the boxes with.
    m_main->setGeometry(100, 80, 900, 600);
}

void TestMainDialogs::cleanupTestCase()
{
    delete m_main;
    // Deleting the window must also clear the pointer that instance() returns.
    QVERIFY(!MainWindow::instance());
}

void TestMainDialogs::messageDialogAnswers_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("answer");
    QTest::newRow("page 0 accept") << 0 << "tryBtn" << true;
    QTest::newRow("page 0 cancel") << 0 << "cancelBtn" << false;
    QTest::newRow("page 0 cross") << 0 << "closeBtn" << false;
    QTest::newRow("page 1 ok") << 1 << "okBtn" << true;
    QTest::newRow("page 1 cross") << 1 << "closeBtn" << false;
}

void TestMainDialogs::messageDialogAnswers()
{
    QFETCH(int, page);
    QFETCH(QString, buttonName);
    QFETCH(bool, answer);
    QPointer<QWidget> seen;
    // The captions are copied out during the run, because the dialog may be gone by the time popup
    // returns.
    QString acceptText;
    QString rejectText;
    whenModal([&](QWidget* dialog) {
        seen = dialog;
        // Both captions are read on page 1 as well, where the stack shows its other page, since
        // findChild also finds hidden buttons.
        acceptText = button(dialog, "tryBtn")->text();
        rejectText = button(dialog, "cancelBtn")->text();
        QCOMPARE(dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), page);
        button(dialog, buttonName.toLatin1().constData())->click();
    });
    const bool result = MessageDialog::popup(QStringLiteral("<b>Change</b> the folder?"), QStringLiteral("Change"),
        m_main, page, QStringLiteral("firstChangePathDlg"), QStringLiteral("Keep"), false);
    QCOMPARE(result, answer);
    QCOMPARE(acceptText, QStringLiteral("Change"));
    QCOMPARE(rejectText, QStringLiteral("Keep"));
    // Deleted once its run ends.
    QTRY_VERIFY(seen.isNull());
}

void TestMainDialogs::messageDialogCentresOverItsParent()
{
    QWidget parent;
    parent.setGeometry(200, 150, 800, 500);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QRect placed;
    QString name;
    whenModal([&](QWidget* dialog) {
        placed = dialog->geometry();
        name = dialog->objectName();
        button(dialog, "okBtn")->click();
    });
    QVERIFY(MessageDialog::popup(QStringLiteral("Done"), QString(), &parent, 1, QStringLiteral("named"),
        QString(), false));
    QCOMPARE(name, QStringLiteral("named"));
    const QPoint corner = parent.mapToGlobal(QPoint(0, 0));
    // Each half is rounded down on its own. For the 800 wide parent and a dialog 401 wide the
    // offset is 400 - 200 = 200, while (800 - 401) / 2 would give 199.
    QCOMPARE(placed.left(), corner.x() + (parent.width() / 2 - placed.width() / 2));
}

void TestMainDialogs::deleteBoxAnswers_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("answer");
    QTest::newRow("delete") << "deleteMsgBox_deleteBtn" << true;
    QTest::newRow("cancel") << "cancelBtn" << false;
}

void TestMainDialogs::deleteBoxAnswers()
{
    QFETCH(QString, buttonName);
    QFETCH(bool, answer);
    // The asking widget is much smaller than the main window, so a box laid over its asker would
    // not pass the geometry check below.
    QWidget list;
    list.resize(200, 100);
    QRect covered;
    QString question;
    whenModal([&](QWidget* dialog) {
        covered = dialog->geometry();
        question = dialog->findChild<QLabel*>(QStringLiteral("title"))->text();
        button(dialog, buttonName.toLatin1().constData())->click();
    });
    QCOMPARE(DeleteMessageBox::confirm(QStringLiteral("Do you really want to delete the list?"), &list), answer);
    QCOMPARE(question, QStringLiteral("Do you really want to delete the list?"));
    // Whoever asks, the overlay lies over the main window.
    QCOMPARE(covered, m_main->geometry());
}

void TestMainDialogs::deleteBoxEscapeSaysNoAndSignalsNothing()
{
    // Shown with show() and not run modally, so the test keeps control and needs no whenModal.
    DeleteMessageBox box(QStringLiteral("Do you really want to delete the list?"), m_main);
    QSignalSpy clicked(&box, &DeleteMessageBox::sClicked);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key_Escape);
    QCOMPARE(box.result(), int(QDialog::Rejected));
    // result() reads Rejected on a fresh dialog too, so it is the hidden state that proves Escape
    // closed the box.
    QVERIFY(box.isHidden());
    QCOMPARE(clicked.count(), 0);

    DeleteMessageBox again(QStringLiteral("Again?"), m_main);
    QSignalSpy clickedAgain(&again, &DeleteMessageBox::sClicked);
    again.show();
    button(&again, "deleteMsgBox_deleteBtn")->click();
    QCOMPARE(clickedAgain.count(), 1);
    QCOMPARE(clickedAgain.at(0).at(0).toBool(), true);
    QCOMPARE(again.result(), int(QDialog::Accepted));
}

void TestMainDialogs::confirmationsWithoutACompositor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("delete the list") << "delete";
    QTest::newRow("end the live stream") << "stop";
}

void TestMainDialogs::confirmationsWithoutACompositor()
{
    // A see-through overlay over the main window shows black where nothing composites: it is then
    // its card alone, in the middle of the window, cut to the card's rounded corners.
    QFETCH(QString, kind);
    // Set before the box is made, because its size and position are checked before it is shown.
    CompositorWatch::instance()->setOverride(false);
    std::unique_ptr<QDialog> box;
    if (kind == QLatin1String("delete"))
        box = std::make_unique<DeleteMessageBox>(QStringLiteral("Do you really want to delete the list?"), m_main);
    else
        box = std::make_unique<StopDownloadMessageBox>(m_main);
    const QWidget* card = box->findChild<QWidget*>(QStringLiteral("frame"));
    QVERIFY(card);
    const QRect main = m_main->geometry();
    QCOMPARE(box->size(), card->minimumSize());
    // For the window at 100, 80 sized 900 by 600, center() is ((100 + 999) / 2, (80 + 679) / 2) =
    // (549, 379) in whole numbers.
    QCOMPARE(box->geometry().center(), main.center());
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(card->geometry(), box->rect());
    QVERIFY(!box->mask().contains(QPoint(0, 0)));
    // An unset mask is an empty region and contains no point, so this check shows that a mask is
    // really there and the corner check did not pass for want of one.
    QVERIFY(box->mask().contains(box->rect().center()));

    // A compositor starts while it is open: the overlay covers the window again.
    CompositorWatch::instance()->setOverride(true);
    // Checked without a wait: the open box must have followed the override by the time setOverride
    // returns.
    QCOMPARE(box->geometry(), main);
    QVERIFY(box->mask().isEmpty());
    CompositorWatch::instance()->setOverride(std::nullopt);
}

void TestMainDialogs::completeTipsSitsInTheCornerAndChecks()
{
    m_main->show();
    // Minimised so that the toast's button has a window to bring back.
    m_main->showMinimized();
    QSignalSpy switched(m_main, &MainWindow::sSwitchToPage);
    auto* tips = new DownloadCompleteTips;
    tips->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<DownloadCompleteTips> guard(tips);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is left + width - 1. On a free area of 1920 by 1080 at the origin the toast
    // starts at 1919 - 338 = 1581 and 1079 - 94 = 985, and ends at 1918 and 1078, one pixel inside
    // the edges.
    QCOMPARE(tips->pos(), QPoint(available.right() - 338, available.bottom() - 94));
    QVERIFY(tips->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    tips->show();
    QVERIFY(QTest::qWaitForWindowExposed(tips));
    // Shown at its designed size, wholly inside the free area: its card does not push it out.
    QCOMPARE(tips->geometry(), QRect(available.right() - 338, available.bottom() - 94, 338, 94));
    QVERIFY(available.contains(tips->geometry()));
    // The card is 18 pixels smaller each way than the 338 by 94 toast; the rest is the see-through
    // rim.
    QCOMPARE(tips->findChild<QWidget*>(QStringLiteral("background"))->size(), QSize(320, 76));
    button(tips, "downloadcompletetips_checkBtn")->click();
    QVERIFY(!m_main->isMinimized());
    QVERIFY(m_main->isVisible());
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.at(0).at(0).toInt(), MainWindow::DownloadedPageId);
    QCOMPARE(switched.at(0).at(1).toBool(), true);
    // The close triggered by the click deletes the toast through WA_DeleteOnClose, which happens
    // later in the event loop, hence the retry.
    QTRY_VERIFY(guard.isNull());
    m_main->hide();
}

void TestMainDialogs::completeTipsWithoutACompositor()
{
    // The rim would show black: the toast is its card alone, still in the corner.
    CompositorWatch::instance()->setOverride(false);
    // WA_DeleteOnClose is not set here, as the unique_ptr owns the toast and a close must not
    // delete it as well.
    auto tips = std::make_unique<DownloadCompleteTips>();
    tips->show();
    QVERIFY(QTest::qWaitForWindowExposed(tips.get()));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(tips->geometry(), QRect(available.right() - 320, available.bottom() - 76, 320, 76));
    QVERIFY(!tips->mask().contains(QPoint(0, 0)));
    // The middle of the 320 by 76 card.
    QVERIFY(tips->mask().contains(QPoint(160, 38)));
    CompositorWatch::instance()->setOverride(std::nullopt);
}

void TestMainDialogs::completeTipsStayInTheCornerWhenTheCompositorChanges_data()
{
    QTest::addColumn<bool>("compositingBefore");
    QTest::addColumn<QSize>("shown");
    // The size belongs to the state at showing, the opposite of compositingBefore: made without a
    // compositor and shown with one, the toast has its rim and measures 338 by 94.
    QTest::newRow("compositor starts") << false << QSize(338, 94);
    QTest::newRow("compositor stops") << true << QSize(320, 76);
}

void TestMainDialogs::completeTipsStayInTheCornerWhenTheCompositorChanges()
{
    // The band comes or goes between the toast's making and its showing: shown, it still sits in
    // the corner of the free area, not past the screen's edge.
    QFETCH(bool, compositingBefore);
    QFETCH(QSize, shown);
    m_main->showMaximized();
    CompositorWatch::instance()->setOverride(compositingBefore);
    auto tips = std::make_unique<DownloadCompleteTips>();
    CompositorWatch::instance()->setOverride(!compositingBefore);
    tips->show();
    QVERIFY(QTest::qWaitForWindowExposed(tips.get()));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The corner must be worked out again from the final size. On a 1920 wide area a toast placed
    // for 320 starts at 1599; grown to 338 in place it would end at 1936, past the last column,
    // 1919.
    QCOMPARE(tips->geometry(), QRect(QPoint(available.right() - shown.width(), available.bottom() - shown.height()), shown));
    QVERIFY(available.contains(tips->geometry()));
    CompositorWatch::instance()->setOverride(std::nullopt);
    m_main->hide();
}

void TestMainDialogs::completeTipsClosesItself()
{
    auto* tips = new DownloadCompleteTips;
    tips->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<DownloadCompleteTips> guard(tips);
    tips->show();
    // Half way through its lifetime the toast must still exist, so one that closes at once fails
    // here and not in the longer wait below.
    QTest::qWait(DownloadCompleteTips::LifetimeMs / 2);
    QVERIFY(!guard.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), DownloadCompleteTips::LifetimeMs * 2);
}

void TestMainDialogs::warningHeightFollowsTheLanguage()
{
    TesselTranslatorManage* translator = TesselTranslatorManage::instance();
    translator->setLanguage(QStringLiteral("en"));
    DownloadWarningWd banner(m_main);
    QCOMPARE(banner.height(), 52);
    QVERIFY(banner.findChild<QLabel*>(QStringLiteral("label"))->text().startsWith(QStringLiteral("For YouTube download:")));
    banner.show();
    button(&banner, "closeBtn")->click();
    // isHidden reads the banner's own state. isVisible would be false before the click too,
    // because the parent window is hidden.
    QVERIFY(banner.isHidden());

    translator->setLanguage(QStringLiteral("de"));
    QCOMPARE(translator->language(), QStringLiteral("de"));
    // The language change alone gives the German sentence and the taller strip.
    QTRY_VERIFY(banner.findChild<QLabel*>(QStringLiteral("label"))->text().startsWith(QStringLiteral("Für YouTube")));
    QCOMPARE(banner.height(), DownloadWarningWd::TallHeight);
    // Back in English the strip keeps the taller height.
    translator->setLanguage(QStringLiteral("en"));
    // Called directly, so the height is kept through a fresh calculation and not merely because
    // none has run yet.
    banner.adjustHeight();
    QCOMPARE(banner.height(), DownloadWarningWd::TallHeight);
}

HARLUNE_TEST_MAIN(TestMainDialogs)
#include "tst_maindialogs.moc"
