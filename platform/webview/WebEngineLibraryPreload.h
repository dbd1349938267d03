#pragma once

#include <memory>

// Maps the engine library beside the program on a thread of its own. Mapping it (the engine and
// the Qt libraries it needs, with their relocations) takes tens of milliseconds; started once the
// window is on the screen, it runs while the window is painted, and the first view then finds the
// library in the process. It holds the dynamic loader's lock meanwhile, so any library the GUI
// thread opens then waits for it. Only the mapping is done here: the engine itself still starts on
// the GUI thread with the first view.
class WebEngineLibraryPreload final
{
public:
    // Starts the thread unless the engine library is loaded already.
    WebEngineLibraryPreload();
    // Waits for the thread.
    ~WebEngineLibraryPreload();

    WebEngineLibraryPreload(const WebEngineLibraryPreload&) = delete;
    WebEngineLibraryPreload& operator=(const WebEngineLibraryPreload&) = delete;

    // Waits until the mapping is done; whether the library was mapped (false when it is not there).
    bool wait();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
