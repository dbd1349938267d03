/*
 * Checks the message box in two ways: built directly, to read its texts, flags, size and dragging,
 * and through the static question call, which blocks until an answer is given. Because the caller
 * is held inside question, answerWhenShown has to be called first: it queues a callback that runs
 * while the box is up, inspects it and clicks a button, which lets question return. Child widgets
 * are looked up by object name, so a renamed child makes findChild return null here.
 */
#include "common/widgets/StdMessageBox.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <functional>

using namespace WidgetTestSupport;

namespace {

// Runs check on the box once it is up and modal, then clicks the named button.
void answerWhenShown(const QString& button, std::function<void(StdMessageBox*)> check = {})
{
    // The zero timer needs a running event loop, and the next one to run is the loop inside
    // question. Both arguments are captured by value because answerWhenShown has already returned
    // by then.
    QTimer::singleShot(0, qApp, [button, check] {
        auto* box = qobject_cast<StdMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // An empty std::function tests false, and calling one would throw. The check comes before
        // the click so that it sees the box still open.
        if (check)
            check(box);
        QTest::mouseClick(box->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

} // namespace

class TestStdMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void constructionSetsUpTheBox();
    void questionAnswersByButton_data();
    void questionAnswersByButton();
    void questionCentresOverTheParentWindow();
    void keysNeverCloseTheBox();
    void pressAnywhereDrags();
    void theCrossStaysWholeWithAnyMessage_data();
    void theCrossStaysWholeWithAnyMessage();
};

void TestStdMessageBox::constructionSetsUpTheBox()
{
    StdMessageBox box(nullptr);
    // windowType masks the flags down to the type bits, so the type can be compared exactly while
    // the hints below are tested bit by bit.
    QCOMPARE(box.windowType(), Qt::Tool);
    QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(box.windowFlags() & Qt::BypassWindowManagerHint);
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(box.size(), QSize(592, 236));
    QCOMPARE(box.windowTitle(), QStringLiteral("StdMessageBox"));
    QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("cancelBtn"))->text(), QStringLiteral("Cancel"));
    auto* confirm = box.findChild<QPushButton*>(QStringLiteral("deleteMsgBox_deleteBtn"));
    QCOMPARE(confirm->text(), QStringLiteral("Delete"));
    QVERIFY(
        confirm->styleSheet().startsWith(QLatin1String("QPushButton { background: rgba(185, 125, 255, 1);")));
    QVERIFY(confirm->styleSheet().endsWith(
        QLatin1String("QPushButton:hover { background: rgba(185, 125, 255, 0.7); }")));
    QVERIFY(box.findChild<QLabel*>(QStringLiteral("msgText"))->text().isEmpty());
    QVERIFY(!box.findChild<QLabel*>(QStringLiteral("msg_ico"))->pixmap(Qt::ReturnByValue).isNull());

    // The confirm pointer was fetched before these setters run, so setConfirmText has to change
    // the existing button and not put a new one in its place.
    box.setMessage(QStringLiteral("Remove it?"));
    box.setConfirmText(QStringLiteral("Remove"));
    box.setCancelText(QStringLiteral("Keep"));
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("msgText"))->text(), QStringLiteral("Remove it?"));
    QCOMPARE(confirm->text(), QStringLiteral("Remove"));
    QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("cancelBtn"))->text(), QStringLiteral("Keep"));
}

void TestStdMessageBox::questionAnswersByButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("answer");
    QTest::newRow("confirm") << QStringLiteral("deleteMsgBox_deleteBtn") << true;
    QTest::newRow("cancel") << QStringLiteral("cancelBtn") << false;
    // Closing with the cross counts as a refusal and gives the same false as the cancel button.
    QTest::newRow("close") << QStringLiteral("closeBtn") << false;
}

void TestStdMessageBox::questionAnswersByButton()
{
    QFETCH(QString, button);
    QFETCH(bool, answer);
    QWidget parent;
    parent.show();
    // The texts are copied out while the box is open, since it is gone once question returns. The
    // lambda can capture these locals by reference because it runs before question returns, while
    // they are still alive.
    QString seenMessage;
    QString seenConfirm;
    QString seenCancel;
    answerWhenShown(button, [&](StdMessageBox* box) {
        seenMessage = box->findChild<QLabel*>(QStringLiteral("msgText"))->text();
        seenConfirm = box->findChild<QPushButton*>(QStringLiteral("deleteMsgBox_deleteBtn"))->text();
        seenCancel = box->findChild<QPushButton*>(QStringLiteral("cancelBtn"))->text();
    });
    QCOMPARE(StdMessageBox::question(
                 QStringLiteral("Delete 3 files?"), QStringLiteral("Yes"), QStringLiteral("No"), &parent),
        answer);
    QCOMPARE(seenMessage, QStringLiteral("Delete 3 files?"));
    QCOMPARE(seenConfirm, QStringLiteral("Yes"));
    QCOMPARE(seenCancel, QStringLiteral("No"));
    QVERIFY2(parent.findChildren<StdMessageBox*>().isEmpty(), "the box is gone once answered");
}

// The parent handed over is a small inner widget, yet the box must be centred over the top-level
// window around it. That puts its corner at ((1000 - 592) / 2, (700 - 236) / 2) = (204, 232)
// inside the window, which mapToGlobal turns into a screen position.
void TestStdMessageBox::questionCentresOverTheParentWindow()
{
    QWidget top;
    top.setGeometry(50, 60, 1000, 700);
    auto* inner = new QWidget(&top);
    inner->setGeometry(10, 10, 50, 50);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    QPoint seen;
    answerWhenShown(QStringLiteral("cancelBtn"), [&](StdMessageBox* box) { seen = box->pos(); });
    StdMessageBox::question(QStringLiteral("?"), QStringLiteral("Yes"), QStringLiteral("No"), inner);
    QCOMPARE(seen, top.mapToGlobal(QPoint((1000 - 592) / 2, (700 - 236) / 2)));

    // With a null parent the box is centred on the full size of the first screen. A screen of 1920
    // by 1080, for example, gives (664, 422).
    answerWhenShown(QStringLiteral("cancelBtn"), [&](StdMessageBox* box) { seen = box->pos(); });
    StdMessageBox::question(QStringLiteral("?"), QStringLiteral("Yes"), QStringLiteral("No"), nullptr);
    const QSize screen = QGuiApplication::screens().first()->size();
    QCOMPARE(seen, QPoint((screen.width() - 592) / 2, (screen.height() - 236) / 2));
}

void TestStdMessageBox::keysNeverCloseTheBox()
{
    // Starts false, so the test also fails if the callback is not run.
    bool stayed = false;
    answerWhenShown(QStringLiteral("deleteMsgBox_deleteBtn"), [&](StdMessageBox* box) {
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        // In a QDialog 0 is also the code for a rejected dialog, so the visibility test is the
        // half that catches Escape.
        stayed = box->isVisible() && box->result() == 0;
    });
    // A true answer shows that the confirm button still worked after the three keys, and that none
    // of them had already ended the question with a refusal.
    QVERIFY(
        StdMessageBox::question(QStringLiteral("?"), QStringLiteral("Yes"), QStringLiteral("No"), nullptr));
    QVERIFY(stayed);
}

void TestStdMessageBox::pressAnywhereDrags()
{
    StdMessageBox box(nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Moved after the window is exposed, so that placement during show cannot change the starting
    // point.
    box.move(100, 100);
    // The lowest content row still lies inside the 520 px drag zone.
    const QPoint press = box.mapToGlobal(QPoint(300, 210));
    // The global press point is worked out once, because the box moves during the drag and mapping
    // the local point again would add that movement. A drag by (40, 30) takes the box from (100,
    // 100) to (140, 130).
    sendMouse(&box, QEvent::MouseButtonPress, press);
    sendMouse(&box, QEvent::MouseMove, press + QPoint(40, 30));
    sendMouse(&box, QEvent::MouseButtonRelease, press + QPoint(40, 30));
    QCOMPARE(box.pos(), QPoint(140, 130));
}

HARLUNE_TEST_MAIN(TestStdMessageBox)
#include "tst_stdmessagebox.moc"

void TestStdMessageBox::theCrossStaysWholeWithAnyMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString();
    QTest::newRow("one line") << QStringLiteral("Are you sure you want to delete the 3 selected files?");
    // The shape of the download folder question: a centred block of three lines.
    QTest::newRow("three lines")
        << QStringLiteral("<div style=\"font-size: 16px; line-height: 26px; text-align: center;\">"
                          "Your current download location is<br><span>/home/someone/Downloads/Harlune</span><br>"
                          "You can change it in the Settings.</div>");
    // Twenty repeats make 580 characters of plain text, which has to wrap, unlike the rows with
    // explicit line breaks.
    QTest::newRow("a long paragraph") << QStringLiteral("The file could not be moved. ").repeated(20);
}

void TestStdMessageBox::theCrossStaysWholeWithAnyMessage()
{
    QFETCH(QString, message);
    StdMessageBox box(nullptr);
    box.setMessage(message);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* cross = box.findChild<QPushButton*>(QStringLiteral("closeBtn"));
    // The strip is reached through the cross, so the test depends on the cross being a direct
    // child of it.
    QWidget* strip = cross->parentWidget();
    QCOMPARE(cross->size(), QSize(14, 14));
    // Its strip shows all of it, and the strip keeps its height however tall the message grows.
    QVERIFY2(strip->rect().contains(cross->geometry()),
        qPrintable(QStringLiteral("strip %1 high").arg(strip->height())));
    QCOMPARE(strip->height(), 44);
    // Column 7 is the middle of the cross and row 12 the last but one of its 14. childAt returns
    // the topmost child at that point, so a message label spreading over the lower part of the
    // strip would be found instead.
    QCOMPARE(box.childAt(cross->mapTo(&box, QPoint(7, 12))), cross);
}
