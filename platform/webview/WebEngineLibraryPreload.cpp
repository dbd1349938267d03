#include "platform/webview/WebEngineLibraryPreload.h"

#include "platform/webview/WebEngineLoader.h"

#include <QFile>

#include <dlfcn.h>
#include <thread>

struct WebEngineLibraryPreload::State
{
    std::thread thread;
    bool mapped = false;
};

WebEngineLibraryPreload::WebEngineLibraryPreload()
    : m_state(std::make_unique<State>())
{
    if (WebEngineLoader::isLoaded() || WebEngineLoader::libraryInProcess())
        return;
    const QByteArray path = QFile::encodeName(WebEngineLoader::libraryPath());
    State* state = m_state.get();
    // The flags QLibrary opens it with, so the loader's own open finds this copy; never closed,
    // as the engine is never unloaded.
    state->thread
        = std::thread([state, path] { state->mapped = dlopen(path.constData(), RTLD_LAZY) != nullptr; });
}

WebEngineLibraryPreload::~WebEngineLibraryPreload()
{
    wait();
}

bool WebEngineLibraryPreload::wait()
{
    if (m_state->thread.joinable())
        m_state->thread.join();
    return m_state->mapped;
}
