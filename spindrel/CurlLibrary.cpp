#include "spindrel/CurlLibrary.h"
#include "spindrel/Engine.h"

#include <QDebug>

#include <dlfcn.h>
#include <mutex>
#include <type_traits>

namespace spindrel {

namespace {

// The run-time name of the libcurl the engine is built against (its ABI has kept this name).
constexpr const char* kLibraryName = "libcurl.so.4";

bool load(CurlLibrary& api)
{
    void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        qWarning().noquote() << "[Spindrel] cannot load libcurl:" << QString::fromLocal8Bit(::dlerror());
        return false;
    }
    bool complete = true;
    auto resolve = [library, &complete](auto& pointer, const char* name) {
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(::dlsym(library, name));
        if (!pointer) {
            qWarning() << "[Spindrel] libcurl lacks" << name;
            complete = false;
        }
    };
    CURLcode (*globalInit)(long) = nullptr;
    resolve(globalInit, "curl_global_init");
    resolve(api.easyInit, "curl_easy_init");
    resolve(api.easySetopt, "curl_easy_setopt");
    resolve(api.easyGetinfo, "curl_easy_getinfo");
    resolve(api.easyPerform, "curl_easy_perform");
    resolve(api.easyCleanup, "curl_easy_cleanup");
    resolve(api.slistAppend, "curl_slist_append");
    resolve(api.slistFreeAll, "curl_slist_free_all");
    resolve(api.multiInit, "curl_multi_init");
    resolve(api.multiAddHandle, "curl_multi_add_handle");
    resolve(api.multiRemoveHandle, "curl_multi_remove_handle");
    resolve(api.multiPerform, "curl_multi_perform");
    resolve(api.multiPoll, "curl_multi_poll");
    resolve(api.multiInfoRead, "curl_multi_info_read");
    resolve(api.multiCleanup, "curl_multi_cleanup");
    // The library stays loaded for the rest of the run: handles may outlive any one caller.
    return complete && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

} // namespace

const CurlLibrary* curlLibrary()
{
    static CurlLibrary api;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        loaded = load(api);
        // libcurl's TLS library frees its state at exit; the transfers using it end first.
        Engine::endThreadsAtExit();
    });
    return loaded ? &api : nullptr;
}

} // namespace spindrel
