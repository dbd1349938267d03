#pragma once

#include "bench/support/WaitWatch.h"
#include "bench/support/XcbAtom.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

// Pings a window as a window manager does (_NET_WM_PING, every 10 ms from a connection of its own)
// and records how long each answer took. Qt answers pings on the GUI thread, so an answer waits for
// whatever holds that thread, as a click does. A ping still unanswered when the next is due is
// waited for: the next goes out once it is answered, so a stall counts once at its full length.
class XPingWatch : public WaitWatch
{
public:
    explicit XPingWatch(uint32_t window)
        : m_window(window)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            return;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // The answers go to the root window, for the clients that watch its structure.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_protocols = internAtom(m_connection, "WM_PROTOCOLS");
        m_ping = internAtom(m_connection, "_NET_WM_PING");
        startThread([this] { run(); });
    }
    ~XPingWatch()
    {
        stop();
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    bool isValid() const { return m_connection != nullptr; }
    // waits(fromMs): the answer times of the pings sent from `fromMs` on.

private:
    void run()
    {
        uint32_t serial = 0;
        while (!stopping()) {
            ++serial;
            xcb_client_message_event_t ping;
            memset(&ping, 0, sizeof ping);
            ping.response_type = XCB_CLIENT_MESSAGE;
            ping.format = 32;
            ping.window = m_window;
            ping.type = m_protocols;
            ping.data.data32[0] = m_ping;
            // Where a timestamp goes: Qt keeps the latest X time it saw, and these small numbers
            // never pass the server's, so the program's own time stays as it was.
            ping.data.data32[1] = serial;
            ping.data.data32[2] = m_window;
            const double sent = nowMs();
            xcb_send_event(m_connection, 0, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ping));
            xcb_flush(m_connection);
            bool answered = false;
            while (!answered && !stopping()) {
                xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
                if (!event) {
                    if (xcb_connection_has_error(m_connection))
                        return;
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                    continue;
                }
                if ((event->response_type & ~0x80) == XCB_CLIENT_MESSAGE) {
                    const auto* reply = reinterpret_cast<xcb_client_message_event_t*>(event);
                    // Another watch's answers reach this connection too: the window tells them apart.
                    answered = reply->type == m_protocols && reply->data.data32[0] == m_ping
                        && reply->data.data32[1] == serial && reply->data.data32[2] == m_window;
                }
                free(event);
            }
            if (answered)
                record(sent, nowMs() - sent);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    uint32_t m_window;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_ping = XCB_ATOM_NONE;
};
