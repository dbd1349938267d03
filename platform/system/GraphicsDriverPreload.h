#pragma once

#include <memory>

// Loads the OpenGL driver beside the start-up. Under X11, creating the first window makes Qt
// look up GLX frame-buffer configurations, which loads the GL vendor library and the DRI driver
// and sets up its screen, on the GUI thread: tens of milliseconds, most of them with a software
// rasteriser, before the window can be mapped. Looking the same configurations up on Qt's display
// from a thread does that work while the window is being built; the window then finds it done.
class GraphicsDriverPreload final
{
public:
    // Starts the thread when Qt will use GLX (see qtUsesGlx); otherwise does nothing. Needs the
    // application object.
    GraphicsDriverPreload();
    // Waits for the thread.
    ~GraphicsDriverPreload();

    GraphicsDriverPreload(const GraphicsDriverPreload&) = delete;
    GraphicsDriverPreload& operator=(const GraphicsDriverPreload&) = delete;

    // Waits up to `timeoutMs` for the driver; false when the thread was not started, found no
    // configuration, or is not done yet. Call before the first window is created, so that Qt does
    // not look the configurations up while the thread still does.
    bool waitUntilLoaded(int timeoutMs);

    // Whether Qt will look up GLX configurations for its windows: the xcb platform with its GLX
    // integration (the default one).
    static bool qtUsesGlx();

private:
    struct State;
    std::shared_ptr<State> m_state;
};
