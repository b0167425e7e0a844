/*
 * Asks an X11 window manager for a window's frame sizes over Qt's own xcb connection, then polls
 * the window for the answer. requestFrameExtents sends a client message, and frameExtents reads
 * the property the window manager sets in reply, so the request has to come first. Nothing is
 * stored between the two calls: the answer lives on the window in the X server. Without an X11
 * connection the request does nothing and the reading is empty.
 */
#include "frame_extents.h"

#include <QGuiApplication>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <xcb/xcb.h>

namespace qv::tk {

namespace {

using namespace std::chrono_literals;

constexpr auto answerTimeout = 100ms;

// The 0 makes the server create a name it does not know yet, so XCB_ATOM_NONE here means that no
// reply came. The reply belongs to the caller and is freed; free accepts null.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_geometry_reply_t* reply =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = reply != nullptr ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
    std::free(reply);
    return root;
}

void sendRequest(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t request) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // The event goes to the root window with the substructure masks, which is where a window
    // manager listens; the message itself names the window concerned.
    xcb_send_event(connection, 0, rootOf(connection, window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers what it sends; without the flush the request could wait here while the caller
    // does other work.
    xcb_flush(connection);
}

std::optional<QMargins> readExtents(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property) {
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<QMargins> extents;
    // Four 32-bit values make 16 bytes. A property not yet set has length 0 and counts as no
    // answer.
    if (reply != nullptr && xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
        // bottom: 1, 2, 30, 4 becomes QMargins(1, 30, 2, 4).
        extents = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                           static_cast<int>(v[3]));
    }
    std::free(reply);
    return extents;
}

xcb_connection_t* x11Connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace

void requestFrameExtents(QWidget* window) {
    if (xcb_connection_t* connection = x11Connection()) {
        const auto id = static_cast<xcb_window_t>(window->winId());
        sendRequest(connection, id, atom(connection, "_NET_REQUEST_FRAME_EXTENTS"));
    }
}

std::optional<QMargins> frameExtents(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
    // Each round asks the server again and then sleeps, so the calling thread is blocked for about
    // 100 ms when no answer comes, and no Qt events are handled meanwhile.
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto answer = readExtents(connection, id, extents)) {
            return answer;
        }
        std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
}

} // namespace qv::tk
