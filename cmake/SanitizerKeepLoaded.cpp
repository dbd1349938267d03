// Compiled into every target of the sanitizer build only (HARLUNE_SANITIZE). LeakSanitizer looks
// for leaks at the very end of the process, after Mesa has unloaded its OpenGL driver (when the X
// display closes); a leak of an unloaded library has no name, so it can be neither read nor
// suppressed. In that build Mesa's drivers stay loaded; every other library unloads as usual.
#include <cstring>
#include <dlfcn.h>
#include <link.h>

extern "C" __attribute__((weak, visibility("default"))) int dlclose(void* handle) noexcept
{
    using Close = int (*)(void*);
    static const auto next = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && std::strstr(map->l_name, "_dri.so"))
        return 0;
    return next(handle);
}
