// Compiled into every target of the sanitizer build only (HARLUNE_SANITIZE). GCC links its
// UndefinedBehaviorSanitizer as a runtime apart from AddressSanitizer's, and both export the
// function that sets where reports go: the one UBSan calls with its log_path is AddressSanitizer's,
// so UBSan's own reports stay on the process's error output, which the program that started it
// may read and drop. The main program hands UBSan's own function the same log_path, with
// ".ubsan" added: both runtimes empty a report file when they open it, so they keep apart.
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>
#include <string>

namespace {

bool isSeparator(char c)
{
    return c == ':' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The last log_path in the options, as the runtime reads them (a later value wins, and a value
// may be quoted); empty when there is none.
std::string logPath(const char* options)
{
    std::string found;
    const char* at = options;
    while (*at) {
        while (*at && isSeparator(*at))
            ++at;
        const char* name = at;
        while (*at && *at != '=' && !isSeparator(*at))
            ++at;
        const bool isLogPath = std::string(name, at) == "log_path";
        if (*at != '=')
            continue;
        ++at;
        std::string value;
        if (*at == '\'' || *at == '"') {
            const char quote = *at++;
            while (*at && *at != quote)
                value += *at++;
            if (*at)
                ++at;
        } else {
            while (*at && !isSeparator(*at))
                value += *at++;
        }
        if (isLogPath)
            found = value;
    }
    return found;
}

__attribute__((constructor)) void sendUndefinedBehaviourReportsToFiles()
{
    // Once, by the main program: a library loaded later would set the path again and empty a
    // report file already written.
    Dl_info info;
    link_map* own = nullptr;
    if (!dladdr1(reinterpret_cast<void*>(&sendUndefinedBehaviourReportsToFiles), &info,
            reinterpret_cast<void**>(&own), RTLD_DL_LINKMAP)
        || !own || own->l_prev)
        return;
    const char* options = std::getenv("UBSAN_OPTIONS");
    const std::string path = options ? logPath(options) : std::string();
    if (path.empty())
        return;
    void* runtime = dlopen("libubsan.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!runtime)
        return;
    using SetReportPath = void (*)(const char*);
    if (const auto set = reinterpret_cast<SetReportPath>(dlsym(runtime, "__sanitizer_set_report_path")))
        set(path == "stderr" || path == "stdout" ? path.c_str() : (path + ".ubsan").c_str());
    dlclose(runtime);
}

} // namespace
