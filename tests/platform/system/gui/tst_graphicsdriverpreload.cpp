#include "platform/system/GraphicsDriverPreload.h"
#include "tests/fakes/TestEnvironment.h"

#include <QFile>
#include <QWidget>
#include <QtTest>

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

// Whether a GLX vendor library (libGLX_mesa, libGLX_nvidia, ...) is loaded in this process: the
// dispatch library loads one only once a display's GLX configurations are looked up.
bool glxVendorLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/libGLX_");
}

// Whether the X server offers GLX at all (an Xvfb started without it does not).
bool serverHasGlx()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int errorBase = 0;
    int eventBase = 0;
    const bool has = glXQueryExtension(display, &errorBase, &eventBase);
    XCloseDisplay(display);
    return has;
}

} // namespace

class TestGraphicsDriverPreload final : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheDriverBeforeTheFirstWindow();
    void staysOffWithoutGlx();
};

void TestGraphicsDriverPreload::loadsTheDriverBeforeTheFirstWindow()
{
    if (!GraphicsDriverPreload::qtUsesGlx() || !serverHasGlx())
        QSKIP("needs the xcb platform with its GLX integration and an X server with GLX");
    QVERIFY(!glxVendorLoaded());
    {
        GraphicsDriverPreload preload;
        QVERIFY(preload.waitUntilLoaded(30000));
        QVERIFY(glxVendorLoaded());
        // The window that follows finds the driver ready and still comes up.
        QWidget window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Waiting again after the thread is done answers at once, and a second preload is harmless.
    GraphicsDriverPreload again;
    QVERIFY(again.waitUntilLoaded(30000));
}

void TestGraphicsDriverPreload::staysOffWithoutGlx()
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QVERIFY(!GraphicsDriverPreload::qtUsesGlx());
    GraphicsDriverPreload preload;
    QVERIFY(!preload.waitUntilLoaded(0));
    qunsetenv("QT_XCB_GL_INTEGRATION");
}

HARLUNE_TEST_MAIN(TestGraphicsDriverPreload)
#include "tst_graphicsdriverpreload.moc"
