#include "tests/fakes/ChildProcesses.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

#include <memory>

#include <csignal>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

// A window of the program may go between listing it and asking about it; Xlib's default handler
// would end the test then. The calls that failed answer zero and are read as no window.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// The converter's window seen from outside, through the X server the program runs on.
class XWindows final
{
public:
    XWindows()
        : m_display(XOpenDisplay(nullptr))
    {
        XSetErrorHandler(ignoreXError);
    }
    ~XWindows()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XWindows(const XWindows&) = delete;
    XWindows& operator=(const XWindows&) = delete;

    bool isOpen() const { return m_display != nullptr; }

    // The biggest mapped top-level window of the process: its main window.
    Window mainWindow(qint64 pid)
    {
        Window best = 0;
        int bestArea = 0;
        forEachTopLevel([&](Window w, const XWindowAttributes& a) {
            if (a.map_state != IsViewable || a.override_redirect || windowPid(w) != pid)
                return;
            if (a.width * a.height > bestArea) {
                bestArea = a.width * a.height;
                best = w;
            }
        });
        return best;
    }

    int width(Window w)
    {
        XWindowAttributes a;
        return XGetWindowAttributes(m_display, w, &a) ? a.width : 0;
    }

    // The process's mapped top-level windows, lowest first.
    QList<Window> stack(qint64 pid)
    {
        QList<Window> windows;
        forEachTopLevel([&](Window w, const XWindowAttributes& a) {
            if (a.map_state == IsViewable && !a.override_redirect && windowPid(w) == pid)
                windows << w;
        });
        return windows;
    }

    // The process's mapped pop-ups (menus), which bypass the window manager.
    int popupCount(qint64 pid)
    {
        int count = 0;
        forEachTopLevel([&](Window w, const XWindowAttributes& a) {
            if (a.map_state == IsViewable && a.override_redirect && windowPid(w) == pid)
                ++count;
        });
        return count;
    }

    bool isViewable(Window w)
    {
        XWindowAttributes a;
        return w && XGetWindowAttributes(m_display, w, &a) && a.map_state == IsViewable;
    }

    // The colour of one pixel of the window, as 0xRRGGBB.
    quint32 pixel(Window w, int x, int y)
    {
        XImage* image = XGetImage(m_display, w, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return 0;
        const quint32 value = quint32(XGetPixel(image, 0, 0)) & 0xFFFFFF;
        XDestroyImage(image);
        return value;
    }

    // The middle of the pixels of one colour in the window's lower right quarter; a null point
    // where there are none.
    QPoint centreInLowerRight(Window w, quint32 colour)
    {
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_display, w, &a))
            return {};
        const int left = a.width / 2;
        const int top = a.height * 3 / 4;
        XImage* image = XGetImage(
            m_display, w, left, top, unsigned(a.width - left), unsigned(a.height - top), AllPlanes, ZPixmap);
        if (!image)
            return {};
        QRect found;
        for (int y = 0; y < a.height - top; ++y) {
            for (int x = 0; x < a.width - left; ++x) {
                if ((quint32(XGetPixel(image, x, y)) & 0xFFFFFF) == colour)
                    found |= QRect(left + x, top + y, 1, 1);
            }
        }
        XDestroyImage(image);
        return found.isNull() ? QPoint() : found.center();
    }

    void click(Window w, int x, int y)
    {
        for (int type : { ButtonPress, ButtonRelease }) {
            XEvent event {};
            event.xbutton.type = type;
            event.xbutton.display = m_display;
            event.xbutton.window = w;
            event.xbutton.root = DefaultRootWindow(m_display);
            event.xbutton.time = CurrentTime;
            event.xbutton.x = x;
            event.xbutton.y = y;
            event.xbutton.button = Button1;
            event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
            event.xbutton.same_screen = True;
            XSendEvent(m_display, w, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
            XFlush(m_display);
            QTest::qWait(50);
        }
    }

    void key(Window w, KeySym symbol)
    {
        for (int type : { KeyPress, KeyRelease }) {
            XEvent event {};
            event.xkey.type = type;
            event.xkey.display = m_display;
            event.xkey.window = w;
            event.xkey.root = DefaultRootWindow(m_display);
            event.xkey.time = CurrentTime;
            event.xkey.keycode = XKeysymToKeycode(m_display, symbol);
            event.xkey.same_screen = True;
            XSendEvent(m_display, w, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
            XFlush(m_display);
            QTest::qWait(50);
        }
    }

    // Keys go to the window that has the focus; with no window manager to give it to a dialog
    // the user looks at, the test gives it.
    void focus(Window w)
    {
        XSetInputFocus(m_display, w, RevertToParent, CurrentTime);
        XFlush(m_display);
    }

    // What a window manager sends when the user closes the window.
    void requestClose(Window w)
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, w, False, NoEventMask, &event);
        XFlush(m_display);
    }

private:
    template <typename F> void forEachTopLevel(F f)
    {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
            return;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(m_display, children[i], &a))
                f(children[i], a);
        }
        if (children)
            XFree(children);
    }

    qint64 windowPid(Window w)
    {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", True);
        qint64 pid = -1;
        if (pidAtom
            && XGetWindowProperty(
                   m_display, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data)
                == Success
            && data && items == 1)
            pid = qint64(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return pid;
    }

    Display* m_display;
};

// Where the window draws its navigation entries: the 48 px title bar (Xvfb runs no compositor, so
// the window has no shadow band), 18 px above the first entry, then one entry every 42 px. A
// point near the column's right edge shows the entry's background.
QPoint navigationEntry(int index)
{
    return { 160, 48 + 18 + index * 42 + 15 };
}

constexpr quint32 CheckedEntry = 0xE4D6FA;

// The checked entry under the mask the window lays over itself while a modal window is open, as
// the trim dialog of a single file handed to the trimmer is: rgba(16, 20, 23, 0.5) over it.
bool isDimmedCheckedEntry(quint32 pixel)
{
    const int mask[] = { 16, 20, 23 };
    for (int channel = 0; channel < 3; ++channel) {
        const int shift = 16 - 8 * channel;
        const int under = int((CheckedEntry >> shift) & 0xFF);
        const int seen = int((pixel >> shift) & 0xFF);
        if (qAbs(seen - (under + mask[channel]) / 2) > 3)
            return false;
    }
    return true;
}

// The program and its web engine start slowly on a loaded machine; no wait below is a time limit.
constexpr int ProgramWaitMs = 60000;

} // namespace

class TestConverterIpc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void handedOverFilesOpenTheirPage_data();
    void handedOverFilesOpenTheirPage();
    void handedOverProblemsAreShownAboveTheWindow_data();
    void handedOverProblemsAreShownAboveTheWindow();
    void showBringsTheHomePageBack();
    void noBlackFrameWithoutACompositor();
    void languageChoiceIsStoredAndTold();
    void closingTellsTheDownloader();
    void closingWhileTheConfigurationLoads();
    void aRequestToEndStopsTheConversionsAndEndsWithZero_data();
    void aRequestToEndStopsTheConversionsAndEndsWithZero();
    void aRequestToEndAfterPreviewsEndsInOrder_data();
    void aRequestToEndAfterPreviewsEndsInOrder();
    void downloaderButtonStartsANewDownloader_data();
    void downloaderButtonStartsANewDownloader();
    void secondStartBringsTheDownloaderBack();
    void secondStartKeepsAModalWindowOnTop();

private:
    QList<QJsonObject> received(const QString& type);
    // Whether the program has ended, waiting for it up to ProgramWaitMs.
    bool converterEnded();
    bool entryChecked(int index);
    QPoint device(const QPoint& logical);
    void clickEntry(int index);
    // Clicks the point of the window until a window of the program opens over it; that window.
    Window clickUntilAWindowOpens(Window w, const QPoint& logical);
    // Sends Escape to the window until it has gone.
    bool escapeUntilGone(Window w);
    // Whether the program's log says its window went through its own end.
    bool loggedItsCleanEnd();
    // Starts the program once more, as a user would, and waits for that start to end.
    void startAgain();

    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<TestEnvironment> m_env;
    QTemporaryDir m_dir;
    QString m_clip;
    QString m_song;
    QString m_longClip;
    std::unique_ptr<FakeTool> m_downloaderProgram;
    std::unique_ptr<QProcess> m_converter;
    std::unique_ptr<QLocalSocket> m_client;
    QByteArray m_bytes;
    std::unique_ptr<XWindows> m_x;
    Window m_window = 0;
};

void TestConverterIpc::initTestCase()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    m_x = std::make_unique<XWindows>();
    QVERIFY(m_x->isOpen());
    QVERIFY(placeBuiltFile("Harlune", m_dir.path()));
    m_downloaderProgram = std::make_unique<FakeTool>(m_dir.path(), QStringLiteral("HarluneDownload"));
    QVERIFY(m_downloaderProgram->install());
    m_downloaderProgram->script(0, QString(), QString(), 60000);
    // The converter page takes only media that ffprobe can read.
    m_clip = TestMedia::makeClip(m_dir.filePath(QStringLiteral("clip.mp4")), 1);
    // The joiner takes audio only.
    m_song = TestMedia::makeSong(m_dir.filePath(QStringLiteral("song.mp3")), 1);
    m_longClip
        = TestMedia::makeClip(m_dir.filePath(QStringLiteral("long.mp4")), 300, QStringLiteral("160x90"));
}

void TestConverterIpc::init()
{
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    m_server->route("POST", "/mp/collect", { 204, {}, {}, 0 });
    // A configuration server that never answers in time keeps the start-up waiting for it.
    if (qstrcmp(QTest::currentTestFunction(), "closingWhileTheConfigurationLoads") == 0)
        m_server->route("POST", "/cliconf/harlune", { 200, "{}", {}, 20000 });
    QDir().mkpath(m_dir.filePath(QStringLiteral("data")));
    QFile settings(m_dir.filePath(QStringLiteral("data/deployment.json")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    const QString base = m_server->baseUrl().toString();
    QJsonObject values;
    for (const char* key : { "remoteConfigBaseUrl", "gaCollectUrl", "gaCookieHomePage", "makerWebSite",
             "makerFileService", "makerDownloadSite", "accountService" })
        values.insert(QLatin1String(key), base);
    settings.write(QJsonDocument(values).toJson());
    settings.close();

    // The downloader started with the converter runs only a moment where it is to be gone.
    const bool downloaderGoes = qstrcmp(QTest::currentTestFunction(), "downloaderButtonStartsANewDownloader") == 0;
    m_downloaderProgram->script(0, QString(), QString(), downloaderGoes ? 0 : 60000);

    // The real ffmpeg, reading its input at its own pace: a conversion then runs as long as the
    // clip plays, however fast the machine.
    if (qstrcmp(QTest::currentTestFunction(), "aRequestToEndStopsTheConversionsAndEndsWithZero") == 0) {
        QFile pacedTool(m_dir.filePath(QStringLiteral("ffmpeg")));
        QVERIFY(pacedTool.open(QIODevice::WriteOnly));
        pacedTool.write("#!/bin/sh\nexec '"
            + QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).toUtf8() + "' -re \"$@\"\n");
        pacedTool.close();
        QVERIFY(pacedTool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    m_env = std::make_unique<TestEnvironment>();
    m_converter = std::make_unique<QProcess>();
    m_converter->setProcessEnvironment(m_env->processEnvironment());
    m_converter->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_converter->start(m_dir.filePath(QStringLiteral("Harlune")), QStringList());
    QVERIFY(m_converter->waitForStarted());

    m_client = std::make_unique<QLocalSocket>();
    const QString socketPath = m_env->runtimeDir() + QStringLiteral("/Harlune");
    QTRY_VERIFY_WITH_TIMEOUT(
        (m_client->abort(), m_client->connectToServer(socketPath), m_client->waitForConnected(200)), ProgramWaitMs);
    m_bytes.clear();
    // Speak as the downloader does once it runs: the answer shows the converter has taken this
    // connection, so nothing it sends later can be lost to a connection not yet taken.
    m_client->write(
        QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("connect_suc") } }).toJson());
    QTRY_COMPARE_WITH_TIMEOUT(received(QStringLiteral("info")).size(), 1, ProgramWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT((m_window = m_x->mainWindow(m_converter->processId())) != 0, ProgramWaitMs);
    // The home entry is drawn checked once the window has painted.
    QTRY_VERIFY_WITH_TIMEOUT(entryChecked(0), ProgramWaitMs);
}

void TestConverterIpc::cleanup()
{
    QFile::remove(m_dir.filePath(QStringLiteral("ffmpeg")));
    QFile::setPermissions(m_downloaderProgram->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_client.reset();
    if (m_converter->state() != QProcess::NotRunning) {
        m_converter->terminate();
        if (!m_converter->waitForFinished(5000))
            m_converter->kill();
        m_converter->waitForFinished(5000);
    }
    m_converter.reset();
    m_env.reset();
    m_server.reset();
}

QList<QJsonObject> TestConverterIpc::received(const QString& type)
{
    m_bytes += m_client->readAll();
    QList<QJsonObject> out;
    // Indented JSON objects end with a line holding only "}".
    int start = 0;
    while (true) {
        const int end = m_bytes.indexOf("\n}\n", start);
        if (end < 0)
            break;
        const QJsonObject object = QJsonDocument::fromJson(m_bytes.mid(start, end + 3 - start)).object();
        if (object.value(QStringLiteral("type")).toString() == type)
            out << object;
        start = end + 3;
    }
    return out;
}

bool TestConverterIpc::converterEnded()
{
    // The event loops run while waiting for "close" may already have seen the program end.
    return m_converter->state() == QProcess::NotRunning || m_converter->waitForFinished(ProgramWaitMs);
}

QPoint TestConverterIpc::device(const QPoint& logical)
{
    // The program scales with the screen's resolution; the window is 1044 wide before that.
    const double scale = m_x->width(m_window) / 1044.0;
    return QPoint(qRound(logical.x() * scale), qRound(logical.y() * scale));
}

void TestConverterIpc::clickEntry(int index)
{
    const QPoint at = device(navigationEntry(index));
    m_x->click(m_window, at.x(), at.y());
}

Window TestConverterIpc::clickUntilAWindowOpens(Window w, const QPoint& logical)
{
    const qint64 pid = m_converter->processId();
    const QList<Window> before = m_x->stack(pid);
    const QPoint at = device(logical);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ProgramWaitMs) {
        m_x->click(w, at.x(), at.y());
        if (QTest::qWaitFor([&] { return m_x->stack(pid).size() > before.size(); }, 1000))
            return m_x->stack(pid).last();
    }
    return 0;
}

bool TestConverterIpc::escapeUntilGone(Window w)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ProgramWaitMs) {
        m_x->focus(w);
        m_x->key(w, XK_Escape);
        if (QTest::qWaitFor([&] { return !m_x->isViewable(w); }, 1000))
            return true;
    }
    return false;
}

bool TestConverterIpc::loggedItsCleanEnd()
{
    QDirIterator it(
        m_env->home(), { QStringLiteral("*.log") }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile log(it.next());
        if (log.open(QIODevice::ReadOnly) && log.readAll().contains("Clean Temp Dir:"))
            return true;
    }
    return false;
}

void TestConverterIpc::startAgain()
{
    QProcess second;
    second.setProcessEnvironment(m_env->processEnvironment());
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(m_dir.filePath(QStringLiteral("Harlune")), QStringList());
    QVERIFY(second.waitForFinished(ProgramWaitMs));
    QCOMPARE(second.exitCode(), 255);
}

bool TestConverterIpc::entryChecked(int index)
{
    const QPoint at = device(navigationEntry(index));
    const quint32 pixel = m_x->pixel(m_window, at.x(), at.y());
    return pixel == CheckedEntry || isDimmedCheckedEntry(pixel);
}

void TestConverterIpc::handedOverFilesOpenTheirPage_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("entry");
    QTest::newRow("converter") << "video_converter" << 1;
    QTest::newRow("compressor") << "video_compressor" << 2;
    QTest::newRow("trimmer") << "video_trimmer" << 3;
    QTest::newRow("joiner") << "video_merger" << 4;
}

void TestConverterIpc::handedOverFilesOpenTheirPage()
{
    QFETCH(QString, type);
    QFETCH(int, entry);
    const QString media = type == QLatin1String("video_merger") ? m_song : m_clip;
    m_client->write(QJsonDocument(
        QJsonObject { { QStringLiteral("type"), type }, { QStringLiteral("filePath"), media } })
                        .toJson());
    QTRY_VERIFY_WITH_TIMEOUT(entryChecked(entry), ProgramWaitMs);
    QVERIFY(!entryChecked(0));
    QVERIFY(m_x->isViewable(m_window));
}

void TestConverterIpc::handedOverProblemsAreShownAboveTheWindow_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("file that does not exist") << "none.mp4";
    QTest::newRow("file that is no media") << "broken.mp4";
}

void TestConverterIpc::handedOverProblemsAreShownAboveTheWindow()
{
    QFETCH(QString, file);
    QFile broken(m_dir.filePath(QStringLiteral("broken.mp4")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a video");
    broken.close();

    m_client->write(QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("video_converter") },
                                      { QStringLiteral("filePath"), m_dir.filePath(file) } })
                        .toJson());
    const qint64 pid = m_converter->processId();
    QTRY_VERIFY_WITH_TIMEOUT(m_x->stack(pid).size() >= 2, ProgramWaitMs);
    // The window brings itself forward a second after a hand-over; the report stays above it.
    QTest::qWait(1500);
    const QList<Window> stack = m_x->stack(pid);
    QVERIFY(stack.size() >= 2);
    QVERIFY(stack.indexOf(m_window) >= 0);
    QVERIFY2(stack.last() != m_window, "the report went behind the window");
}

void TestConverterIpc::showBringsTheHomePageBack()
{
    m_client->write(QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("video_trimmer") },
                                      { QStringLiteral("filePath"), m_clip } })
                        .toJson());
    QTRY_VERIFY_WITH_TIMEOUT(entryChecked(3), ProgramWaitMs);
    m_client->write(
        QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("show") } }).toJson());
    QTRY_VERIFY_WITH_TIMEOUT(entryChecked(0), ProgramWaitMs);
    QVERIFY(!entryChecked(3));
    QVERIFY(m_x->isViewable(m_window));
}

void TestConverterIpc::noBlackFrameWithoutACompositor()
{
    // A transparent shadow band shows black where nothing composites; the window has none.
    const int width = m_x->width(m_window);
    for (const QPoint& edge : { QPoint(1, 300), QPoint(width - 2, 300), QPoint(width / 2, 1) })
        QVERIFY2(m_x->pixel(m_window, edge.x(), edge.y()) != 0, qPrintable(QStringLiteral("%1,%2").arg(edge.x()).arg(edge.y())));
}

void TestConverterIpc::languageChoiceIsStoredAndTold()
{
    // The menu button sits left of the three window buttons, at the title bar's height.
    const QPoint menu = device(QPoint(908, 24));
    const qint64 pid = m_converter->processId();
    const int popups = m_x->popupCount(pid);
    m_x->click(m_window, menu.x(), menu.y());
    // The keys go to the menu only once it is open.
    QTRY_VERIFY_WITH_TIMEOUT(m_x->popupCount(pid) > popups, ProgramWaitMs);
    // Language, into its submenu, past English and Italiano to Deutsch.
    for (KeySym key : { XK_Down, XK_Right, XK_Down, XK_Down, XK_Return })
        m_x->key(m_window, key);
    QTRY_COMPARE_WITH_TIMEOUT(received(QStringLiteral("lan")).size(), 1, ProgramWaitMs);
    QCOMPARE(received(QStringLiteral("lan")).first(),
        (QJsonObject { { QStringLiteral("type"), QStringLiteral("lan") },
            { QStringLiteral("value"), QStringLiteral("de") } }));
    QFile language(m_env->converterDataDir() + QStringLiteral("/.lan"));
    QVERIFY(language.open(QIODevice::ReadOnly));
    QCOMPARE(language.readAll().trimmed(), QByteArray("de"));
}

void TestConverterIpc::closingTellsTheDownloader()
{
    m_x->requestClose(m_window);
    QTRY_COMPARE_WITH_TIMEOUT(received(QStringLiteral("close")).size(), 1, ProgramWaitMs);
    QVERIFY(converterEnded());
    QCOMPARE(m_converter->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_converter->exitCode(), 0);
}

void TestConverterIpc::closingWhileTheConfigurationLoads()
{
    // The window goes while the start-up still waits for the configuration; the program ends
    // cleanly instead of finishing its set-up on a window that is gone.
    const auto asked = [this] {
        for (const auto& request : m_server->requests()) {
            if (request.path == "/cliconf/harlune")
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(asked(), ProgramWaitMs);
    m_x->requestClose(m_window);
    QTRY_COMPARE_WITH_TIMEOUT(received(QStringLiteral("close")).size(), 1, ProgramWaitMs);
    QVERIFY(converterEnded());
    QCOMPARE(m_converter->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_converter->exitCode(), 0);
}

void TestConverterIpc::aRequestToEndStopsTheConversionsAndEndsWithZero_data()
{
    QTest::addColumn<int>("request");
    // The window's close question is on screen when the request comes.
    QTest::addColumn<bool>("whileAsked");
    QTest::newRow("terminate, as at logout or shutdown") << SIGTERM << false;
    QTest::newRow("interrupt, as Ctrl+C in a terminal") << SIGINT << false;
    QTest::newRow("hang up, as a closed terminal") << SIGHUP << false;
    QTest::newRow("terminate while the close question is open") << SIGTERM << true;
    QTest::newRow("hang up at logout while the close question is open") << SIGHUP << true;
}

// As a confirmed close: the conversions stop, their partial outputs go, and the program ends
// through its own end.
void TestConverterIpc::aRequestToEndStopsTheConversionsAndEndsWithZero()
{
    QFETCH(int, request);
    QFETCH(bool, whileAsked);
    const auto partialOutputs = [this] {
        QStringList found;
        QDirIterator it(
            m_env->home(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (it.fileName().contains(QLatin1String(".pending")))
                found << it.filePath();
        }
        return found;
    };
    m_client->write(QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("video_converter") },
                                      { QStringLiteral("filePath"), m_longClip } })
                        .toJson());
    const qint64 pid = m_converter->processId();
    // The page comes up with the file's row. Its "Loading file..." window, modal without dimming
    // the window, stays until the whole addition is in, and takes the clicks until then, a
    // user's too: the button is for clicking once that window has gone.
    QTRY_VERIFY_WITH_TIMEOUT(entryChecked(1), ProgramWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_x->stack(pid).size(), 1, ProgramWaitMs);
    // The page's "Convert All" button at its lower right, drawn in its own colour once the file is
    // in the list.
    QPoint convertAll;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(convertAll = m_x->centreInLowerRight(m_window, 0x7419E3)).isNull(), ProgramWaitMs);
    m_x->click(m_window, convertAll.x(), convertAll.y());
    QList<qint64> tools;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(tools = childProcessIds(pid, QStringLiteral("ffmpeg"))).isEmpty() && !partialOutputs().isEmpty(),
        ProgramWaitMs);
    if (whileAsked) {
        const int windows = m_x->stack(pid).size();
        m_x->requestClose(m_window);
        QTRY_VERIFY_WITH_TIMEOUT(m_x->stack(pid).size() > windows, ProgramWaitMs);
        QVERIFY(m_x->stack(pid).last() != m_window);
    }

    ::kill(static_cast<pid_t>(pid), request);
    QVERIFY(converterEnded());
    QVERIFY2(m_converter->exitStatus() == QProcess::NormalExit,
        qPrintable(QStringLiteral("ended by signal %1").arg(m_converter->exitCode())));
    QCOMPARE(m_converter->exitCode(), 0);
    QCOMPARE(partialOutputs(), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(received(QStringLiteral("close")).size(), 1, ProgramWaitMs);
    // Gone, or ended and not yet reaped by whoever took it over.
    const auto runs = [](qint64 tool) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(tool));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        return !text.mid(text.lastIndexOf(')') + 2).startsWith('Z');
    };
    for (const qint64 tool : qAsConst(tools))
        QTRY_VERIFY_WITH_TIMEOUT(!runs(tool), ProgramWaitMs);
}

void TestConverterIpc::aRequestToEndAfterPreviewsEndsInOrder_data()
{
    QTest::addColumn<int>("request");
    QTest::newRow("terminate after two compressor previews") << SIGTERM;
    QTest::newRow("interrupt after two compressor previews") << SIGINT;
}

// The player a preview plays in comes and goes; the program's own answer to a request to end
// stays with it.
void TestConverterIpc::aRequestToEndAfterPreviewsEndsInOrder()
{
    QFETCH(int, request);
    const qint64 pid = m_converter->processId();
    m_client->write(
        QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("video_compressor") },
                          { QStringLiteral("filePath"), m_clip } })
            .toJson());
    QTRY_VERIFY_WITH_TIMEOUT(entryChecked(2), ProgramWaitMs);
    // The row takes clicks once the "Loading file..." window has gone.
    QTRY_COMPARE_WITH_TIMEOUT(m_x->stack(pid).size(), 1, ProgramWaitMs);
    // The row's settings button, right of its file's details; the dialog's Preview button right
    // of its format.
    const Window settings = clickUntilAWindowOpens(m_window, QPoint(903, 163));
    QVERIFY(settings);
    for (int round = 0; round < 2; ++round) {
        const Window preview = clickUntilAWindowOpens(settings, QPoint(272, 215));
        // The player's window, not a report that the preview could not be made.
        QVERIFY(preview && m_x->width(preview) > m_x->width(settings));
        // Playing for a moment before it is closed.
        QTest::qWait(1000);
        QVERIFY(escapeUntilGone(preview));
    }
    QVERIFY(escapeUntilGone(settings));
    QTRY_COMPARE_WITH_TIMEOUT(m_x->stack(pid).size(), 1, ProgramWaitMs);

    ::kill(static_cast<pid_t>(pid), request);
    QVERIFY(converterEnded());
    QVERIFY2(m_converter->exitStatus() == QProcess::NormalExit,
        qPrintable(QStringLiteral("ended by signal %1").arg(m_converter->exitCode())));
    QCOMPARE(m_converter->exitCode(), 0);
    QVERIFY(loggedItsCleanEnd());
}

// The entry of the downloader in the navigation, below the joiner's.
constexpr int DownloaderEntry = 5;

void TestConverterIpc::downloaderButtonStartsANewDownloader_data()
{
    QTest::addColumn<bool>("startable");
    QTest::newRow("a new one starts and is shown") << true;
    QTest::newRow("none can start: the user is told") << false;
}

void TestConverterIpc::downloaderButtonStartsANewDownloader()
{
    QFETCH(bool, startable);
    // The downloader that answered goes, as one ended from outside does; the one the converter
    // started has ended long since.
    const int launches = m_downloaderProgram->calls().size();
    m_client->abort();
    QTest::qWait(500);
    if (!startable)
        QVERIFY(QFile::setPermissions(m_downloaderProgram->path(), QFile::ReadOwner | QFile::WriteOwner));

    const qint64 pid = m_converter->processId();
    const int windows = m_x->stack(pid).size();
    clickEntry(DownloaderEntry);
    if (!startable) {
        QTRY_VERIFY_WITH_TIMEOUT(m_x->stack(pid).size() > windows, ProgramWaitMs);
        QVERIFY(m_x->stack(pid).last() != m_window);
        QCOMPARE(m_downloaderProgram->calls().size(), launches);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_downloaderProgram->calls().size(), launches + 1, ProgramWaitMs);
    // The new downloader comes up and is shown at once.
    m_client = std::make_unique<QLocalSocket>();
    m_client->connectToServer(m_env->runtimeDir() + QStringLiteral("/Harlune"));
    QVERIFY(m_client->waitForConnected(ProgramWaitMs));
    m_bytes.clear();
    m_client->write(
        QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("connect_suc") } }).toJson());
    QTRY_COMPARE_WITH_TIMEOUT(received(QStringLiteral("show")).size(), 1, ProgramWaitMs);
}

void TestConverterIpc::secondStartBringsTheDownloaderBack()
{
    clickEntry(DownloaderEntry);
    QTRY_COMPARE_WITH_TIMEOUT(received(QStringLiteral("show")).size(), 1, ProgramWaitMs);
    // The downloader is in front of the dimmed converter; a second start brings it forward again
    // rather than the converter over it.
    startAgain();
    QTRY_COMPARE_WITH_TIMEOUT(received(QStringLiteral("show")).size(), 2, ProgramWaitMs);
}

void TestConverterIpc::secondStartKeepsAModalWindowOnTop()
{
    m_client->write(QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("video_converter") },
                                      { QStringLiteral("filePath"), m_dir.filePath(QStringLiteral("none.mp4")) } })
                        .toJson());
    const qint64 pid = m_converter->processId();
    QTRY_VERIFY_WITH_TIMEOUT(m_x->stack(pid).size() >= 2, ProgramWaitMs);
    // The window brings itself forward a second after a hand-over.
    QTest::qWait(1500);
    QVERIFY(m_x->stack(pid).last() != m_window);

    startAgain();
    QTest::qWait(1000);
    const QList<Window> stack = m_x->stack(pid);
    QVERIFY(stack.indexOf(m_window) >= 0);
    QVERIFY2(stack.last() != m_window, "the window went over its message");
    // Nothing is asked of the downloader, which is not in front.
    QVERIFY(received(QStringLiteral("show")).isEmpty());
}

HARLUNE_TEST_GUILESS_MAIN(TestConverterIpc)
#include "tst_converter_ipc.moc"
