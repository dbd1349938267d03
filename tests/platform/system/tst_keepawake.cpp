/*
 * Checks which desktop service is asked to keep the computer awake, with what arguments, and how
 * the request ends. A private dbus-daemon carries two fakes, one for logind and one for the screen
 * saver, which record the calls they get. KeepAwake answers request() at once and reports what it
 * got later through sHeld, so the tests wait for that signal. Two further tests cover the case
 * without a usable bus.
 */
#include "platform/system/KeepAwake.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <unistd.h>

// The class info sets the interface name under which the slots are exported; without it Qt would
// make one up from the class name and calls to the logind interface would not match.
class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    QStringList call;

public slots:
    // The caller holds the inhibition as long as it keeps the returned descriptor open. Any valid
    // descriptor will do here, so one end of a pipe is used.
    QDBusUnixFileDescriptor Inhibit(
        const QString& what, const QString& who, const QString& why, const QString& mode)
    {
        call = QStringList { what, who, why, mode };
        int ends[2];
        if (::pipe(ends) != 0)
            return QDBusUnixFileDescriptor();
        // The object duplicates the descriptor, so both ends of the pipe can be closed here and
        // the copy stays valid. Without closing them each call would leak two.
        QDBusUnixFileDescriptor descriptor(ends[0]);
        ::close(ends[0]);
        ::close(ends[1]);
        return descriptor;
    }
};

class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList call;
    // Cookies given back through UnInhibit(), in the order they arrive.
    QList<uint> released;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        call = QStringList { application, reason };
        // A fixed cookie, which the test expects to get back when the request ends.
        return 42;
    }
    void UnInhibit(uint cookie) { released.append(cookie); }
};

class TestKeepAwake : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noSessionDoesNothing();
    void aTestStartsNoSessionBusOfItsOwn();
    void asksTheDesktop_data();
    void asksTheDesktop();

private:
    QProcess m_bus;
    QString m_address;
};

void TestKeepAwake::initTestCase()
{
    // A private bus stands in for both the system and the session bus.
    m_bus.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
    HARLUNE_REQUIRE_TOOL(m_bus.waitForStarted(5000), "dbus-daemon is not available");
    // The daemon prints its address some time after it has started, so the line has to be waited
    // for.
    QVERIFY(m_bus.waitForReadyRead(5000));
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
}

void TestKeepAwake::cleanupTestCase()
{
    m_bus.kill();
    // A QProcess should not be destroyed while its program is still running.
    m_bus.waitForFinished();
}

// Without connections passed in, and with no bus to reach, request() must say false at once and
// leave the method at None.
void TestKeepAwake::noSessionDoesNothing()
{
    KeepAwake keepAwake;
    QVERIFY(!keepAwake.request(QStringLiteral("Harlune"), QStringLiteral("Converting")));
    QCOMPARE(keepAwake.method(), KeepAwake::Method::None);
}

void TestKeepAwake::aTestStartsNoSessionBusOfItsOwn()
{
    // Without an address the D-Bus library would start a bus itself, from a child forked off this
    // process; the test's environment names one where nothing listens.
    QVERIFY(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
    // A name of its own keeps this attempt apart from the default session connection.
    const QString name = QStringLiteral("tst_keepawake_probe");
    QVERIFY(!QDBusConnection::connectToBus(QDBusConnection::SessionBus, name).isConnected());
    QDBusConnection::disconnectFromBus(name);
}

void TestKeepAwake::asksTheDesktop_data()
{
    QTest::addColumn<bool>("logind");
    QTest::addColumn<bool>("screenSaver");
    QTest::addColumn<KeepAwake::Method>("expected");

    // Both services are there, but logind comes first and the screen saver must not be called.
    QTest::newRow("logind") << true << true << KeepAwake::Method::Logind;
    QTest::newRow("screen saver only") << false << true << KeepAwake::Method::ScreenSaver;
    // The bus is reachable but offers neither service, unlike in noSessionDoesNothing().
    QTest::newRow("neither") << false << false << KeepAwake::Method::None;
}

void TestKeepAwake::asksTheDesktop()
{
    QFETCH(bool, logind);
    QFETCH(bool, screenSaver);
    QFETCH(KeepAwake::Method, expected);

    // connectToBus() returns an existing connection for a known name, so the row's tag is made
    // part of it.
    const QString serviceName = QStringLiteral("service-") + QString::fromLatin1(QTest::currentDataTag());
    const QString clientName = QStringLiteral("client-") + QString::fromLatin1(QTest::currentDataTag());
    FakeLogind fakeLogind;
    FakeScreenSaver fakeScreenSaver;
    {
        // This is just a handle. Qt keeps the connection under its name after the block ends,
        // until disconnectFromBus() below.
        QDBusConnection service = QDBusConnection::connectToBus(m_address, serviceName);
        QVERIFY(service.isConnected());
        if (logind) {
            // The object is registered before the service name, so a caller that sees the name
            // also finds the object.
            QVERIFY(service.registerObject(
                QStringLiteral("/org/freedesktop/login1"), &fakeLogind, QDBusConnection::ExportAllSlots));
            QVERIFY(service.registerService(QStringLiteral("org.freedesktop.login1")));
        }
        if (screenSaver) {
            QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &fakeScreenSaver,
                QDBusConnection::ExportAllSlots));
            QVERIFY(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        }
    }
    const QDBusConnection client = QDBusConnection::connectToBus(m_address, clientName);

    {
        // The same connection serves for both buses, as both fakes live on the private one.
        KeepAwake keepAwake(client, client);
        // The spy is set up before the request, so that an early signal is not missed.
        QSignalSpy held(&keepAwake, &KeepAwake::sHeld);
        // True even in the row with neither service: it means that the asking has begun, not that
        // anything is held.
        QVERIFY(keepAwake.request(QStringLiteral("Harlune"), QStringLiteral("Converting")));
        if (expected == KeepAwake::Method::None) {
            // No answer means no signal, so a full second has to pass without one.
            QVERIFY(!held.wait(1000));
        } else {
            QVERIFY(held.wait(5000));
            QCOMPARE(held.first().first().value<KeepAwake::Method>(), expected);
        }
        QCOMPARE(keepAwake.method(), expected);
        if (logind)
            QCOMPARE(fakeLogind.call,
                (QStringList { QStringLiteral("idle"), QStringLiteral("Harlune"),
                    QStringLiteral("Converting"), QStringLiteral("block") }));
        // Checked in each row: where the screen saver is not the expected method, it must not have
        // been asked, even if it is on the bus.
        if (expected == KeepAwake::Method::ScreenSaver)
            QCOMPARE(fakeScreenSaver.call,
                (QStringList { QStringLiteral("Harlune"), QStringLiteral("Converting") }));
        else
            QVERIFY(fakeScreenSaver.call.isEmpty());
    }
    // Ending the request gives the screen saver's cookie back; logind's ends with its descriptor.
    if (expected == KeepAwake::Method::ScreenSaver)
        QTRY_COMPARE(fakeScreenSaver.released, QList<uint> { 42 });

    // Closed after the wait above, since the release still has to travel over both connections.
    QDBusConnection::disconnectFromBus(clientName);
    QDBusConnection::disconnectFromBus(serviceName);
}

HARLUNE_TEST_GUILESS_MAIN(TestKeepAwake)
#include "tst_keepawake.moc"
