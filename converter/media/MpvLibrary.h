#pragma once

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <QString>

// libmpv resolved at run time. Linking it directly would load its whole media stack (a couple of
// hundred libraries) at every start of the converter, although only the preview needs it.
struct MpvLibrary final
{
    // The entry points, or null pointers when libmpv could not be loaded.
    static const MpvLibrary& api();
    // The library api() loads, "mpv" unless set; for tests, before the first call of api().
    static void setLibraryName(const QString& name);

    bool loaded = false;
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_destroy) destroy = nullptr;
    decltype(&::mpv_terminate_destroy) terminate_destroy = nullptr;
    decltype(&::mpv_set_option_string) set_option_string = nullptr;
    decltype(&::mpv_observe_property) observe_property = nullptr;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback = nullptr;
    decltype(&::mpv_wait_event) wait_event = nullptr;
    decltype(&::mpv_command_node) command_node = nullptr;
    decltype(&::mpv_set_property) set_property = nullptr;
    decltype(&::mpv_get_property) get_property = nullptr;
    decltype(&::mpv_render_context_create) render_context_create = nullptr;
    decltype(&::mpv_render_context_free) render_context_free = nullptr;
    decltype(&::mpv_render_context_render) render_context_render = nullptr;
    decltype(&::mpv_render_context_set_update_callback) render_context_set_update_callback = nullptr;
};
