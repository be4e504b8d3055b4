/*
 * Reads the current desktop's work area from properties of the X root window, waiting for the
 * server's reply to each request. desktopWorkArea first makes sure of an xcb connection, then
 * cardinals turns each property name into an atom and copies its numbers out. A missing desktop
 * number counts as 0, a missing or empty work area gives nullopt.
 */
#include "toolkit/qt/work_area.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <xcb/xcb.h>

namespace rose {
namespace {

// xcb allocates replies with malloc, so they must be released with free, not delete.
struct Freed {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, Freed>;

// The 1 asks only for an atom that already exists; an unknown name gives XCB_ATOM_NONE and is not
// created on the server.
xcb_atom_t atom(xcb_connection_t *connection, std::string_view name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// `count` CARDINALs of the root window's property `name` from `offset` on,
// into `values`; false where the property has fewer.
bool cardinals(xcb_connection_t *connection, xcb_window_t root, std::string_view name,
               std::uint32_t offset, std::uint32_t count, std::uint32_t *values) {
    const xcb_atom_t property = atom(connection, name);
    if (property == XCB_ATOM_NONE)
        return false;
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, property, XCB_ATOM_CARDINAL, offset, count),
        nullptr));
    // The length is in bytes, four for each 32-bit value, so four values need 16.
    if (!reply || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < static_cast<int>(count * 4))
        return false;
    const auto *read = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    std::copy(read, read + count, values);
    return true;
}

} // namespace

std::optional<QRect> desktopWorkArea() {
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Another platform (offscreen) may answer for X11 without a connection.
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") || !x11->connection())
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    std::uint32_t desktop = 0;
    if (!cardinals(connection, root, "_NET_CURRENT_DESKTOP", 0, 1, &desktop))
        desktop = 0;
    std::uint32_t area[4] = {};
    // The property holds four numbers per desktop, and the offset counts 32-bit units: desktop 2
    // starts at 8.
    if (!cardinals(connection, root, "_NET_WORKAREA", desktop * 4, 4, area) || area[2] == 0 ||
        area[3] == 0)
        return std::nullopt;
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                 static_cast<int>(area[3]));
}

} // namespace rose
