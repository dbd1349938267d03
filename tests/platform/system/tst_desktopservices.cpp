/*
 * Checks how a file is shown in its folder: by a D-Bus call to the file manager or, when that is
 * not possible, by opening the parent folder through a replaceable URL opener. A private
 * dbus-daemon runs for the whole test case, with the fake file manager on one connection and the
 * code under test on another. Before each test or data row an opener is installed that records
 * URLs instead of opening them, and it is removed afterwards. Replies travel over the bus, so
 * those tests have to keep the event loop running while they wait.
 */
#include "platform/system/DesktopServices.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Stands in for a desktop file manager on a private bus and records what it was asked to show.
class FakeFileManager final : public QDBusVirtualObject
{
public:
    // With fail set, the call is still recorded but answered with an error, as from a file manager
    // that cannot open a window.
    explicit FakeFileManager(bool fail)
        : m_fail(fail)
    {
    }

    QString introspect(const QString&) const override { return QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Returning false tells QtDBus that the message was not handled here.
        if (message.member() != QLatin1String("ShowItems"))
            return false;
        // The first argument is the list of URIs. value(0) gives an empty list if the call came
        // without arguments, where at(0) would be out of range.
        shownItems = message.arguments().value(0).toStringList();
        connection.send(m_fail ? message.createErrorReply(QDBusError::Failed, QStringLiteral("no window"))
                               : message.createReply());
        return true;
    }

    QStringList shownItems;

private:
    bool m_fail;
};

} // namespace

class TestDesktopServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void withoutBusOpensFolder();
    void withoutFileManagerOpensFolder();
    void fileManagerShowsItem_data();
    void fileManagerShowsItem();
    void saysWhenNothingOpens_data();
    void saysWhenNothingOpens();

private:
    QProcess m_daemon;
    // The address the daemon printed; the tests connect to it by name.
    QString m_address;
    // Filled by the opener and emptied in init(), so each data row starts with an empty list.
    QList<QUrl> m_opened;
};

void TestDesktopServices::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    QVERIFY2(!daemon.isEmpty(), "dbus-daemon is needed for the file-manager tests");
    // With --nofork the daemon stays the direct child of m_daemon, so terminate() reaches it. The
    // address goes to standard output, from where it is read below.
    m_daemon.start(daemon,
        { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
            QStringLiteral("--print-address=1") });
    QVERIFY(m_daemon.waitForStarted());
    // Waits for a complete line, since the first bytes could be just part of the address.
    QTRY_VERIFY(m_daemon.canReadLine());
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
}

void TestDesktopServices::cleanupTestCase()
{
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

void TestDesktopServices::init()
{
    m_opened.clear();
    DesktopServices::setUrlOpener([this](const QUrl& url) {
        m_opened.append(url);
        return true;
    });
}

void TestDesktopServices::cleanup()
{
    // The opener captures this object, so it must not stay installed after the test.
    DesktopServices::setUrlOpener({});
}

void TestDesktopServices::withoutBusOpensFolder()
{
    // No connection has this name, so the object is a disconnected one. The list is compared right
    // after the call: the folder must be opened before showInFolder() returns.
    DesktopServices::showInFolder(
        QStringLiteral("/music/a b/song #1.mp3"), QDBusConnection(QStringLiteral("none")));
    QCOMPARE(m_opened, QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/music/a b")) });
}

void TestDesktopServices::withoutFileManagerOpensFolder()
{
    QDBusConnection client = QDBusConnection::connectToBus(m_address, QStringLiteral("no-manager"));
    QVERIFY(client.isConnected());
    // The bus works, but nobody owns the file manager's name on it. Here too the fallback is
    // expected by the time the call returns.
    DesktopServices::showInFolder(QStringLiteral("/music/song.mp3"), client);
    QCOMPARE(m_opened, QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/music")) });
    QDBusConnection::disconnectFromBus(client.name());
}

void TestDesktopServices::fileManagerShowsItem_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("shown") << false;
    QTest::newRow("call fails") << true;
}

void TestDesktopServices::fileManagerShowsItem()
{
    QFETCH(bool, fails);
    QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("manager"));
    // Two connections, so that the call really crosses the bus.
    QDBusConnection client = QDBusConnection::connectToBus(m_address, QStringLiteral("client"));
    QVERIFY(service.isConnected() && client.isConnected());
    FakeFileManager manager(fails);
    QVERIFY(service.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager));
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    const QString path = QStringLiteral("/music/a b/song #1.mp3");
    DesktopServices::showInFolder(path, client);
    // The path must arrive as an encoded URI: the space becomes %20 and # becomes %23, as a bare #
    // would start a fragment and cut the name to "song ".
    QTRY_COMPARE(manager.shownItems, QStringList { QStringLiteral("file:///music/a%20b/song%20%231.mp3") });
    // After an error reply the parent folder must be opened. After a success the event loop runs
    // for 200 ms more, giving a wrong fallback time to show up.
    if (fails)
        QTRY_COMPARE(m_opened, QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/music/a b")) });
    else
        QVERIFY(!QTest::qWaitFor([this] { return !m_opened.isEmpty(); }, 200));

    // The next row uses the same names again and registers its own manager, which lives on the
    // stack like this one.
    service.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    service.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    // connectToBus() returns the existing connection for a known name, so both are closed to give
    // the next row new ones.
    QDBusConnection::disconnectFromBus(client.name());
    QDBusConnection::disconnectFromBus(service.name());
}

void TestDesktopServices::saysWhenNothingOpens_data()
{
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("withManager");
    QTest::addColumn<bool>("managerFails");
    // Whether the failure callback is expected. That takes both ways failing: no file manager
    // showed the item and the opener returned false.
    QTest::addColumn<bool>("failed");
    QTest::newRow("no manager, folder opens") << true << false << false << false;
    QTest::newRow("no manager, nothing opens") << false << false << false << true;
    // The manager gets the call and answers with an error, the opener then returns false, and the
    // callback runs once.
    QTest::newRow("manager fails, nothing opens") << false << true << true << true;
    QTest::newRow("manager shows it") << false << true << false << false;
}

void TestDesktopServices::saysWhenNothingOpens()
{
    QFETCH(bool, opens);
    QFETCH(bool, withManager);
    QFETCH(bool, managerFails);
    QFETCH(bool, failed);
    // A desktop without a launcher: the opener finds nothing to start.
    DesktopServices::setUrlOpener([this, opens](const QUrl& url) {
        m_opened.append(url);
        // Replaces the opener from init(), which reports success each time.
        return opens;
    });
    QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("manager2"));
    QDBusConnection client = QDBusConnection::connectToBus(m_address, QStringLiteral("client2"));
    QVERIFY(service.isConnected() && client.isConnected());
    FakeFileManager manager(managerFails);
    if (withManager) {
        QVERIFY(service.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    }

    int failures = 0;
    // The callback writes to a local variable, so the waits below have to finish within this
    // function.
    DesktopServices::showInFolder(QStringLiteral("/music/song.mp3"), client, [&failures] { ++failures; });
    if (withManager)
        QTRY_VERIFY(!manager.shownItems.isEmpty());
    // An expected failure may come late, after the manager's reply, so it is polled for. If none
    // is expected, 200 ms must pass without one.
    if (failed)
        QTRY_COMPARE(failures, 1);
    else
        QVERIFY(!QTest::qWaitFor([&failures] { return failures > 0; }, 200));

    if (withManager) {
        service.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        service.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    }
    QDBusConnection::disconnectFromBus(client.name());
    QDBusConnection::disconnectFromBus(service.name());
}

HARLUNE_TEST_GUILESS_MAIN(TestDesktopServices)
#include "tst_desktopservices.moc"
