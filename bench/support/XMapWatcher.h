/*
 * Opens a connection to the X server of its own and selects substructure events on the root
 * window, so each map of a direct child arrives in its queue. drain() empties that queue before
 * the action under test, and waitForMap() then reads it until a map fits the process id and width.
 * Apart from isValid(), the methods need the live connection that isValid() reports.
 */
#pragma once

#include "bench/support/XcbAtom.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Watches the root window for maps and answers which process owns a mapped window.
class MapWatcher
{
public:
    MapWatcher()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        // xcb_connect returns an object even when it fails, so that object is released too and
        // null is kept as the mark of failure.
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            return;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_pidAtom = internAtom(m_connection, "_NET_WM_PID");
        xcb_flush(m_connection);
    }
    ~MapWatcher()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    bool isValid() const { return m_connection != nullptr; }

    // Discards maps queued earlier, which waitForMap() would otherwise take for new ones.
    void drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

    // Waits until a top-level window of the process, at least minWidth wide, is mapped; false after
    // the timeout or when the process ended. The window is then window().
    bool waitForMap(qint64 pid, const QProcess& process, int timeoutMs, int minWidth = 0)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs && process.state() != QProcess::NotRunning) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (!event) {
                // A short sleep instead of a busy loop: a map is noticed about half a millisecond
                // late.
                QThread::usleep(500);
                continue;
            }
            // The top bit only marks an event sent by another client, so it is masked off before
            // comparing.
            const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
            const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            free(event);
            // The width is asked last and only when required, as it costs further round trips to
            // the server.
            if (mapped && windowPid(window) == pid && (minWidth == 0 || geometry(window).width >= minWidth)) {
                m_window = window;
                return true;
            }
        }
        return false;
    }

    xcb_window_t window() const { return m_window; }

    // Where a window lies on the screen (x, y of its origin) and its size.
    struct Geometry
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    Geometry geometry(xcb_window_t window)
    {
        Geometry g;
        xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        if (size) {
            g.width = size->width;
            g.height = size->height;
        }
        // The reply is null when the window has already gone: the fields then stay 0.
        free(size);
        xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr);
        if (origin) {
            g.x = origin->dst_x;
            g.y = origin->dst_y;
        }
        free(origin);
        return g;
    }

private:
    // Reads one 32-bit value; -1, which matches no real process, when the window has no such
    // property or no longer exists.
    qint64 windowPid(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection,
            xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = -1;
        if (reply && xcb_get_property_value_length(reply) >= 4)
            pid = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        free(reply);
        return pid;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    xcb_window_t m_window = 0;
};
