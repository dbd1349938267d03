/*
 * Runs one GLX configuration lookup on a worker thread and lets the caller wait for its result for
 * a limited time. The constructor starts the thread only when Qt uses GLX and has a display;
 * otherwise the state stays null and the other methods treat that as nothing to wait for.
 */
#include "platform/system/GraphicsDriverPreload.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct GraphicsDriverPreload::State
{
    // Guards done and loaded, which the worker sets together.
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool loaded = false;
    std::thread thread;
};

GraphicsDriverPreload::GraphicsDriverPreload()
{
    if (!qtUsesGlx())
        return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<Display*>(native->nativeResourceForIntegration("display")) : nullptr;
    if (!display)
        return;
    const int screen = DefaultScreen(display);
    m_state = std::make_shared<State>();
    // Qt's display may be used from other threads: the xcb platform initialises Xlib for threads.
    m_state->thread = std::thread([state = m_state, display, screen] {
        bool loaded = false;
        int errorBase = 0;
        int eventBase = 0;
        if (glXQueryExtension(display, &errorBase, &eventBase)) {
            const int attributes[] = { GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, None };
            int count = 0;
            if (GLXFBConfig* configs = glXChooseFBConfig(display, screen, attributes, &count)) {
                XFree(configs);
                loaded = count > 0;
            }
        }
        // Locked only after the slow lookup, so a waiter can time out while the driver is still
        // loading.
        std::lock_guard<std::mutex> lock(state->mutex);
        state->done = true;
        state->loaded = loaded;
        state->finished.notify_all();
    });
}

GraphicsDriverPreload::~GraphicsDriverPreload()
{
    // Destroying a joinable std::thread ends the program, so this joins, with no time limit.
    if (m_state)
        m_state->thread.join();
}

bool GraphicsDriverPreload::waitUntilLoaded(int timeoutMs)
{
    if (!m_state)
        return false;
    std::unique_lock<std::mutex> lock(m_state->mutex);
    // The predicate covers a worker that finished before the wait began, and spurious wake-ups. On
    // a timeout loaded is still false.
    m_state->finished.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_state->done; });
    return m_state->loaded;
}

bool GraphicsDriverPreload::qtUsesGlx()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const QByteArray integration = qgetenv("QT_XCB_GL_INTEGRATION");
    // An unset or empty variable means the default integration; another value, such as "xcb_egl",
    // gives false.
    return integration.isEmpty() || integration == "xcb_glx";
}
