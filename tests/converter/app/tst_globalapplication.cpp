/*
 * Sends synthetic key and mouse events to small counting widgets to check which ones reach them
 * while the application runs in debug mode. main makes the debug folder before it builds
 * GlobalApplication, since debugKeys requires isDebugMode() to be true. A count of zero means the
 * event was taken before the widget saw it.
 */
#include "converter/app/ui/GlobalApplication.h"
#include "converter/app/ui/GlobalEventFilter.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

// Runs inside a GlobalApplication started with a "debug" folder beside the program.
class TestGlobalApplication : public QObject
{
    Q_OBJECT

private slots:
    void debugKeys_data();
    void debugKeys();
    void mouseMovesPassThrough();
};

void TestGlobalApplication::debugKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("swallowed");
    QTest::newRow("F9") << int(Qt::Key_F9) << int(Qt::NoModifier) << true;
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << true;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << true;
    // The added Shift does not spare the key: Ctrl held along with other modifiers still counts.
    QTest::newRow("Ctrl+Shift+1") << int(Qt::Key_1) << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    QTest::newRow("plain 1") << int(Qt::Key_1) << int(Qt::NoModifier) << false;
    QTest::newRow("F8") << int(Qt::Key_F8) << int(Qt::NoModifier) << false;
}

void TestGlobalApplication::debugKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, swallowed);
    QVERIFY(GlobalApplication::isDebugMode());

    class Receiver : public QWidget
    {
    public:
        int presses = 0;

    protected:
        void keyPressEvent(QKeyEvent*) override { ++presses; }
    } receiver;
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    // sendEvent delivers before it returns, so the count is final on the next line.
    QApplication::sendEvent(&receiver, &press);
    QCOMPARE(receiver.presses, swallowed ? 0 : 1);
}

void TestGlobalApplication::mouseMovesPassThrough()
{
    class Receiver : public QWidget
    {
    public:
        int moves = 0;

    protected:
        void mouseMoveEvent(QMouseEvent*) override { ++moves; }
    } receiver;
    // Without tracking, Qt discards a move with no button pressed before the widget's handler, and
    // moves would stay 0.
    receiver.setMouseTracking(true);
    QSignalSpy spy(GlobalEventFilter::instance(), &GlobalEventFilter::sMouseMove);
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&receiver, &move);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(receiver.moves, 1);
}

int main(int argc, char* argv[])
{
    TestEnvironment environment;
    environment.apply();
    const QString debugDir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() + QStringLiteral("/debug");
    const bool created = QDir().mkpath(debugDir);
    int result = 1;
    {
        // This scope destroys the application before its debug folder is removed.
        GlobalApplication app(argc, argv);
        TestGlobalApplication tc;
        result = runTests(&tc, argc, argv);
    }
    if (created)
        QDir(debugDir).removeRecursively();
    return result;
}

#include "tst_globalapplication.moc"
