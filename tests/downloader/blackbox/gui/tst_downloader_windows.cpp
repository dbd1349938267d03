// The real converter starts the real downloader, both on the X server of Xvfb, and the test acts
// as the window system would: it starts the downloader a second time, closes the downloader's
// window and then the converter's with the window manager's close request, and watches the
// windows on the X server and the two programs' logs.

#include "tests/fakes/BoundTestProcess.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/SuiteInstallation.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QVector>
#include <QtTest>

#include <xcb/xcb.h>

#include <algorithm>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The top-level windows of a process on the X server, as the window system sees them.
class XServer
{
public:
    XServer()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_pidAtom = atom("_NET_WM_PID");
        m_protocolsAtom = atom("WM_PROTOCOLS");
        m_deleteAtom = atom("WM_DELETE_WINDOW");
    }
    ~XServer() { xcb_disconnect(m_connection); }

    bool isConnected() const { return !xcb_connection_has_error(m_connection); }

    // The largest mapped top-level window of the process; 0 when it shows none.
    xcb_window_t shownWindowOf(qint64 pid)
    {
        xcb_window_t found = 0;
        int largest = 0;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            const xcb_window_t window = children[i];
            if (pidOf(window) != pid)
                continue;
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            xcb_get_geometry_reply_t* geometry
                = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
            const int area = geometry ? geometry->width * geometry->height : 0;
            free(geometry);
            if (viewable && area > largest) {
                largest = area;
                found = window;
            }
        }
        free(tree);
        return found;
    }

    // The window's content as 0xRRGGBB pixels; empty when it cannot be read.
    QVector<uint32_t> windowPixels(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* geometry
            = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        if (!geometry)
            return {};
        const uint16_t width = geometry->width;
        const uint16_t height = geometry->height;
        free(geometry);
        xcb_get_image_reply_t* image = xcb_get_image_reply(m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0u),
            nullptr);
        if (!image)
            return {};
        const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
        QVector<uint32_t> pixels(xcb_get_image_data_length(image) / 4);
        for (int i = 0; i < pixels.size(); ++i)
            pixels[i] = data[i] & 0xffffff;
        free(image);
        return pixels;
    }

    // How many different colours the window's content shows (counting stops at the limit): an
    // unpainted or half-made window is one flat colour.
    int colourCount(xcb_window_t window, int limit)
    {
        QSet<uint32_t> colours;
        for (uint32_t pixel : windowPixels(window)) {
            if (colours.size() >= limit)
                break;
            colours.insert(pixel);
        }
        return colours.size();
    }

    // How many pixels of the window's content have the colour (0xRRGGBB).
    int pixelsOfColour(xcb_window_t window, uint32_t rgb)
    {
        const QVector<uint32_t> pixels = windowPixels(window);
        return int(std::count(pixels.cbegin(), pixels.cend(), rgb));
    }

    // What a window manager sends when the user closes a window.
    void requestClose(xcb_window_t window)
    {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = m_protocolsAtom;
        event.data.data32[0] = m_deleteAtom;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return value;
    }

    qint64 pidOf(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection,
            xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        free(reply);
        return pid;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    xcb_atom_t m_protocolsAtom = XCB_ATOM_NONE;
    xcb_atom_t m_deleteAtom = XCB_ATOM_NONE;
};

// The downloader the converter started: its child process of that name.
qint64 childNamed(qint64 parent, const QByteArray& name)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const int open = text.indexOf('(');
        const int close = text.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (text.mid(open + 1, close - open - 1) == name && fields.size() > 1 && fields.at(1).toLongLong() == parent)
            return entry.toLongLong();
    }
    return -1;
}

// The state letter of /proc/<pid>/stat; 0 when the process is gone.
char processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close > 0 && text.size() > close + 2 ? text.at(close + 2) : 0;
}

// Whether the process has mapped a file whose name contains the text (a library, a driver).
bool hasMapped(qint64 pid, const QByteArray& name)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

bool isAlive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0 && processState(pid) != 'Z';
}

} // namespace

class TestDownloaderWindows : public QObject
{
    Q_OBJECT

private slots:
    void wokenClosedAndEndedWithTheConverter();
};

void TestDownloaderWindows::wokenClosedAndEndedWithTheConverter()
{
    XServer x;
    QVERIFY(x.isConnected());
    FakeHttpServer services;
    QVERIFY(services.listen());
    services.route("POST", "/mp/collect", {204, {}, {}, 0});
    // The home page of the page server, wherever the remote configuration puts it: one colour
    // all over, to be found on the screen once the engine has drawn it.
    const uint32_t pageColour = 0x129a5c;
    const FakeHttpServer::Response homePage {200,
        "<html><body style=\"margin:0;height:3000px;background:#129a5c\"></body></html>",
        {{"Content-Type", "text/html"}}, 0};
    connect(&services, &FakeHttpServer::requestReceived, this, [&](const FakeHttpServer::Request& request) {
        if (request.method == "GET" && request.path.endsWith("/download2/"))
            services.route("GET", request.path, homePage);
    });
    SuiteInstallation install(services.baseUrl());
    QVERIFY(install.isPlaced());
    TestEnvironment env;

    BoundTestProcess harlune;
    QProcessEnvironment processEnv = env.processEnvironment();
    processEnv.remove(QStringLiteral("QT_QPA_PLATFORM"));
    harlune.setProcessEnvironment(processEnv);
    QString log;
    // Read as it comes, so a full pipe never holds either program up; the downloader's output
    // reaches the converter's.
    connect(&harlune, &QProcess::readyReadStandardError, this,
        [&] { log += QString::fromUtf8(harlune.readAllStandardError()); });
    harlune.start(install.path("Harlune"), {});
    QVERIFY(harlune.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QLatin1String("[MainWindow] state: Quintor 3.4.0")), 120000);
    QTRY_VERIFY_WITH_TIMEOUT(x.shownWindowOf(harlune.processId()) != 0, 60000);
    const qint64 downloader = childNamed(harlune.processId(), "HarluneDownload");
    QVERIFY(downloader > 0);
    // Started with -m: no window of the downloader on the screen.
    QVERIFY(log.contains(QLatin1String("[MainWindow] hidden")));
    QCOMPARE(x.shownWindowOf(downloader), xcb_window_t(0));
    // Hidden, it makes no web page and starts no web engine: neither the engine's library nor an
    // OpenGL driver is in its memory.
    QVERIFY(!log.contains(QLatin1String("[MusicHomePage] web page made")));
    QCOMPARE(childNamed(downloader, "QtWebEngineProc"), qint64(-1));
    QVERIFY(!hasMapped(downloader, "libQt5WebEngineCore"));
    QVERIFY(!hasMapped(downloader, "_dri.so"));

    // A second start leaves at once and the running downloader shows its window.
    BoundTestProcess second;
    second.setProcessEnvironment(processEnv);
    second.start(install.path("HarluneDownload"), {});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitCode(), 255);
    QTRY_VERIFY_WITH_TIMEOUT(x.shownWindowOf(downloader) != 0, 30000);
    // Its pages, texts and pictures are drawn, from what a hidden start made or gave back.
    QTRY_VERIFY_WITH_TIMEOUT(x.colourCount(x.shownWindowOf(downloader), 64) >= 64, 30000);
    // Shown, its home page makes its web page and the engine starts.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QLatin1String("[MusicHomePage] web page made")), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(childNamed(downloader, "QtWebEngineProc") > 0, 60000);
    QVERIFY(hasMapped(downloader, "libQt5WebEngineCore"));
    // The page drew into the window on the screen.
    QTRY_VERIFY_WITH_TIMEOUT(x.pixelsOfColour(x.shownWindowOf(downloader), pageColour) > 10000, 60000);

    // Closing the downloader's window hides it, keeps it running and tells the converter.
    const int received = log.count(QLatin1String("[quintor ipc received data]"));
    x.requestClose(x.shownWindowOf(downloader));
    QTRY_VERIFY_WITH_TIMEOUT(x.shownWindowOf(downloader) == 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(log.count(QLatin1String("[quintor ipc received data]")) > received, 30000);
    const QString told = log.mid(log.lastIndexOf(QLatin1String("[quintor ipc received data]")));
    QVERIFY2(told.contains(QLatin1String("\"show\"")), qPrintable(told.left(200)));
    QTest::qWait(1000);
    QVERIFY(isAlive(downloader));

    // Closing the converter's window tells the downloader to close; it ends through its event
    // loop, after its settings and database are written, and the converter ends too.
    x.requestClose(x.shownWindowOf(harlune.processId()));
    QVERIFY(harlune.waitForFinished(60000));
    QCOMPARE(harlune.exitStatus(), QProcess::NormalExit);
    QCOMPARE(harlune.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!isAlive(downloader), 60000);
    log += QString::fromUtf8(harlune.readAllStandardError());
    QVERIFY2(log.contains(QLatin1String("[MainWindow] closing at the converter's request")), qPrintable(log.right(2000)));
    QVERIFY(log.contains(QLatin1String("[Startup] event loop ended with 0")));
}

HARLUNE_TEST_GUILESS_MAIN(TestDownloaderWindows)
#include "tst_downloader_windows.moc"
