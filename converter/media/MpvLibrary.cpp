/*
 * Loads libmpv on the first call of api() and keeps the table of its entry points for the rest of
 * the process. The table is whole or empty: a failed load or a single missing symbol leaves loaded
 * false and every pointer null. That result is kept as well, with no second try, so callers check
 * loaded before using a pointer.
 */
#include "converter/media/MpvLibrary.h"

#include <QDebug>
#include <QLibrary>

namespace {

QString& libraryName()
{
    static QString name = QStringLiteral("mpv");
    return name;
}

MpvLibrary load()
{
    // The upper 16 bits of the API version are its major number, so the library asked for matches
    // the headers built against.
    MpvLibrary lib;
    // Loaded once and kept for the life of the process.
    static QLibrary library(libraryName(), MPV_CLIENT_API_VERSION >> 16);
    if (!library.load()) {
        qWarning() << "libmpv could not be loaded:" << library.errorString();
        return lib;
    }
    bool ok = true;
    auto resolve = [&ok](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(library.resolve(name));
        ok = ok && fn;
    };
    resolve(lib.create, "mpv_create");
    resolve(lib.initialize, "mpv_initialize");
    resolve(lib.destroy, "mpv_destroy");
    resolve(lib.terminate_destroy, "mpv_terminate_destroy");
    resolve(lib.set_option_string, "mpv_set_option_string");
    resolve(lib.observe_property, "mpv_observe_property");
    resolve(lib.set_wakeup_callback, "mpv_set_wakeup_callback");
    resolve(lib.wait_event, "mpv_wait_event");
    resolve(lib.command_node, "mpv_command_node");
    resolve(lib.set_property, "mpv_set_property");
    resolve(lib.get_property, "mpv_get_property");
    resolve(lib.render_context_create, "mpv_render_context_create");
    resolve(lib.render_context_free, "mpv_render_context_free");
    resolve(lib.render_context_render, "mpv_render_context_render");
    resolve(lib.render_context_set_update_callback, "mpv_render_context_set_update_callback");
    if (!ok) {
        qWarning() << "libmpv lacks entry points this program needs";
        // A fresh table drops the pointers that did resolve.
        return MpvLibrary();
    }
    lib.loaded = true;
    return lib;
}

} // namespace

void MpvLibrary::setLibraryName(const QString& name)
{
    libraryName() = name;
}

const MpvLibrary& MpvLibrary::api()
{
    static const MpvLibrary instance = load();
    return instance;
}
