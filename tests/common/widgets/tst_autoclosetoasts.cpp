/*
 * Checks the size, place, text, delay and removal of the success and failure toasts. A modal toast
 * blocks the call that shows it, so inspectModalToast() is queued beforehand, looks at the toast
 * from inside its event loop and then makes its close timer fire. The values it saw are stored in
 * locals of the test and compared once showMessage() has returned. Non-modal toasts are found as
 * children of their parent, and some tests build a toast directly without showing it.
 */
#include "common/widgets/AutoCloseFailedBox.h"
#include "common/widgets/AutoCloseMessageBox.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Returns a timer only if the toast has exactly one, so a missing or an additional timer shows up
// as null in the callers' checks.
QTimer* pendingTimer(QWidget* toast)
{
    const auto timers = toast->findChildren<QTimer*>();
    return timers.size() == 1 ? timers.first() : nullptr;
}

// Inspects the modal toast once it is up, then lets its close timer run out at once.
void inspectModalToast(std::function<void(QDialog*)> check)
{
    // A zero timer fires once the event loop runs next, and that is the modal toast's own loop.
    QTimer::singleShot(0, qApp, [check] {
        auto* toast = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // In here a failed check leaves the lambda, not the test. The toast then closes after its
        // normal delay.
        QVERIFY(toast);
        check(toast);
        QTimer* timer = pendingTimer(toast);
        QVERIFY(timer);
        // Restarting at 0 ends the toast right away, so the test does not sit through the full
        // delay.
        timer->start(0);
    });
}

// The panel adds 68 pixels to the text, so a text 100 pixels wide gives a toast of 168.
int expectedWidth(const QString& text)
{
    return QFontMetrics(AutoCloseMessageBox::messageFont()).horizontalAdvance(text) + 68;
}

} // namespace

class TestAutoCloseToasts : public QObject
{
    Q_OBJECT

private slots:
    void messageFontIsTheStyledFont();
    void successToastPlacement_data();
    void successToastPlacement();
    void elidesOnlyWhenAsked_data();
    void elidesOnlyWhenAsked();
    void successDelay_data();
    void successDelay();
    void failedToastIsCentredAndWaits();
    void nonModalToastClosesAndGoes();
    void toastsAreFramelessAndUndimmed();
};

void TestAutoCloseToasts::messageFontIsTheStyledFont()
{
    QCOMPARE(AutoCloseMessageBox::messageFont().pixelSize(), 14);
    AutoCloseMessageBox box(nullptr, 0);
    const QString text = QStringLiteral("Added to the list");
    // setMessage() returns the resulting width. Agreement here shows that messageFont() is the
    // font the label is really laid out with, which the other width checks build on.
    QCOMPARE(box.setMessage(text), expectedWidth(text));
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("msgText"))->text(), text);
}

void TestAutoCloseToasts::successToastPlacement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("leftAligned");
    QTest::newRow("centred") << QStringLiteral("Done") << QRect(100, 200, 600, 300) << false;
    QTest::newRow("wider than the area")
        << QStringLiteral("A message far wider than the narrow area it is centred on")
        << QRect(300, 50, 100, 40) << false;
    QTest::newRow("left aligned") << QStringLiteral("Done") << QRect(100, 200, 600, 300) << true;
}

void TestAutoCloseToasts::successToastPlacement()
{
    QFETCH(QString, text);
    QFETCH(QRect, area);
    QFETCH(bool, leftAligned);
    QWidget parent;
    parent.show();
    QPoint seen;
    int height = 0;
    inspectModalToast([&](QDialog* toast) {
        seen = toast->pos();
        height = toast->height();
    });
    // Blocks until the queued inspection has closed the toast, so seen and height are filled in
    // afterwards.
    AutoCloseMessageBox::showMessage(text, area, &parent, 0, 0, leftAligned, true);
    QCOMPARE(height, 32);
    // Centred on the area: a 108 pixel toast on the 600 wide area at 100 starts at 100 + 492 / 2 =
    // 346. Left aligned it starts at 100.
    const int x = leftAligned ? area.left() : area.left() + (area.width() - expectedWidth(text)) / 2;
    // The same for the height: in the 300 high area at 200 the top is 200 + 268 / 2 = 334.
    QCOMPARE(seen, QPoint(x, area.top() + (area.height() - 32) / 2));
    // A toast wider than its area sticks out on both sides: 400 pixels on the 100 wide area at 300
    // would start at 150. It is not pushed back to the area's edge.
    if (!leftAligned && expectedWidth(text) > area.width())
        QVERIFY(seen.x() < area.left());
    // Deletion happens through the event loop after closing, so it has to be waited for.
    QTRY_VERIFY2(parent.findChildren<AutoCloseMessageBox*>().isEmpty(), "a closed toast is deleted");
}

void TestAutoCloseToasts::elidesOnlyWhenAsked_data()
{
    QTest::addColumn<int>("elideWidth");
    // A width of 0 turns eliding off, so the text is shown whole however long it is.
    QTest::newRow("whole") << 0;
    QTest::newRow("elided to 80 px") << 80;
}

void TestAutoCloseToasts::elidesOnlyWhenAsked()
{
    QFETCH(int, elideWidth);
    const QString text = QStringLiteral("/home/someone/Videos/a very long file name of a holiday film.mp4");
    QString shown;
    inspectModalToast(
        [&](QDialog* toast) { shown = toast->findChild<QLabel*>(QStringLiteral("msgText"))->text(); });
    AutoCloseMessageBox::showMessage(text, QRect(0, 0, 800, 600), nullptr, elideWidth);
    if (elideWidth == 0) {
        QCOMPARE(shown, text);
    } else {
        // U+2026 is the ellipsis. Together with the kept first character and file ending it shows
        // that the middle of the path is left out.
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.startsWith(QLatin1Char('/')));
        QVERIFY(shown.endsWith(QLatin1String("mp4")));
        // The limit applies to the text alone, without the 68 pixels the panel adds.
        QVERIFY(QFontMetrics(AutoCloseMessageBox::messageFont()).horizontalAdvance(shown) <= elideWidth);
    }
}

void TestAutoCloseToasts::successDelay_data()
{
    QTest::addColumn<int>("msec");
    QTest::addColumn<int>("delay");
    QTest::newRow("0 means the default") << 0 << 2500;
    QTest::newRow("800") << 800 << 800;
    QTest::newRow("400") << 400 << 400;
}

void TestAutoCloseToasts::successDelay()
{
    QFETCH(int, msec);
    QFETCH(int, delay);
    // The timer already runs after construction, so the delay can be read without showing the
    // toast or waiting.
    AutoCloseMessageBox box(nullptr, msec);
    QTimer* timer = pendingTimer(&box);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), delay);
}

void TestAutoCloseToasts::failedToastIsCentredAndWaits()
{
    const QString text = QStringLiteral("Failed to download");
    const QRect area(40, 60, 500, 400);
    QPoint seen;
    int delay = 0;
    int height = 0;
    QString shown;
    inspectModalToast([&](QDialog* toast) {
        QVERIFY(qobject_cast<AutoCloseFailedBox*>(toast));
        seen = toast->pos();
        height = toast->height();
        delay = pendingTimer(toast)->interval();
        shown = toast->findChild<QLabel*>(QStringLiteral("msgText"))->text();
    });
    AutoCloseFailedBox::showMessage(text, area, nullptr, true);
    QCOMPARE(height, 42);
    QCOMPARE(delay, 2500);
    QCOMPARE(shown, text);
    // A second, unshown toast supplies the expected width, since expectedWidth() describes the
    // success toast.
    AutoCloseFailedBox probe(nullptr);
    const int w = probe.setMessage(text);
    // For the 400 high area at 60 the top comes out as 60 + (400 - 42) / 2 = 239.
    QCOMPARE(seen, QPoint(area.left() + (area.width() - w) / 2, area.top() + (area.height() - 42) / 2));
}

void TestAutoCloseToasts::nonModalToastClosesAndGoes()
{
    QWidget parent;
    parent.show();
    AutoCloseMessageBox::showMessage(
        QStringLiteral("Saved"), QRect(0, 0, 400, 300), &parent, 0, 800, false, false);
    AutoCloseFailedBox::showMessage(QStringLiteral("Not saved"), QRect(0, 0, 400, 300), &parent, false);
    // Both pointers are taken before any events run, while the toasts are sure to be open.
    auto* success = parent.findChild<AutoCloseMessageBox*>();
    auto* failed = parent.findChild<AutoCloseFailedBox*>();
    QVERIFY(success && success->isVisible());
    QVERIFY(failed && failed->isVisible());
    // Ends both toasts through their own timers, whatever delay they were given.
    pendingTimer(success)->start(0);
    pendingTimer(failed)->start(0);
    QTRY_VERIFY(parent.findChildren<QDialog*>().isEmpty());
}

void TestAutoCloseToasts::toastsAreFramelessAndUndimmed()
{
    AutoCloseMessageBox success(nullptr, 0);
    AutoCloseFailedBox failed(nullptr);
    // The casts give the list a single element type, as its type cannot be deduced from two
    // different pointer types.
    for (QDialog* toast : { static_cast<QDialog*>(&success), static_cast<QDialog*>(&failed) }) {
        QVERIFY(toast->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(toast->testAttribute(Qt::WA_TranslucentBackground));
        // The property holds the string "true", not a bool, so code that reads it has to compare
        // text.
        QCOMPARE(toast->property("m_bNoUseMaskLayer"), QVariant(QStringLiteral("true")));
        QCOMPARE(toast->windowTitle(), QStringLiteral("Message"));
        // This is the width before any message is set. setMessage() then fits it to the text.
        QCOMPARE(toast->width(), 194);
    }
}

HARLUNE_TEST_MAIN(TestAutoCloseToasts)
#include "tst_autoclosetoasts.moc"
