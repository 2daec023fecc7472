// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/frameextents.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

// A window manager of the Extended Window Manager Hints that lists
// _NET_REQUEST_FRAME_EXTENTS sets _NET_FRAME_EXTENTS on a window not yet
// mapped when asked. Whether it lists it is read over Qt's connection, as a
// request and its reply leave Qt's events alone; the question and its
// answer go over a connection of the program's own, so that the answer can
// be awaited here, made only where a window manager will answer.
namespace {

// A window manager answers at once; this bounds one that claims to and
// does not.
constexpr int answerMilliseconds = 1000;

struct Disconnect
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

template<typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

// The names' atoms, asked for together so that their replies are waited
// for once.
template<std::size_t count>
std::array<xcb_atom_t, count> atoms(xcb_connection_t *connection,
                                    const std::array<const char *, count> &names)
{
    std::array<xcb_intern_atom_cookie_t, count> cookies{};
    for (std::size_t i = 0; i < count; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, uint16_t(qstrlen(names[i])), names[i]);
    std::array<xcb_atom_t, count> found{};
    for (std::size_t i = 0; i < count; ++i) {
        const ReplyOf<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        found[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return found;
}

ReplyOf<xcb_get_property_reply_t> replyTo(xcb_connection_t *connection,
                                          xcb_get_property_cookie_t asked)
{
    return {xcb_get_property_reply(connection, asked, nullptr), &std::free};
}

ReplyOf<xcb_get_property_reply_t> property(xcb_connection_t *connection, xcb_window_t window,
                                           xcb_atom_t name, xcb_atom_t type, uint32_t length)
{
    return replyTo(connection, xcb_get_property(connection, 0, window, name, type, 0, length));
}

bool lists(const xcb_get_property_reply_t *supported, xcb_atom_t hint)
{
    if (!supported || supported->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported));
    const int count = xcb_get_property_value_length(supported) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, hint) != atoms + count;
}

// The root window the program's windows are made in, where the display
// has only the one screen; otherwise it is asked of the window once made.
std::optional<xcb_window_t> onlyRoot(xcb_connection_t *connection)
{
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (screens.rem != 1)
        return std::nullopt;
    return screens.data->root;
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const ReplyOf<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
}

std::optional<QMargins> extents(xcb_connection_t *connection, xcb_window_t window,
                                xcb_atom_t frameExtents)
{
    const auto reply = property(connection, window, frameExtents, XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *sides = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // Left, right, top, bottom.
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// Waits for the property to be set on the window, up to the deadline.
bool awaitProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                   const QDeadlineTimer &deadline)
{
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!deadline.hasExpired()) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool answered =
                (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
                && reinterpret_cast<xcb_property_notify_event_t *>(event)->window == window
                && reinterpret_cast<xcb_property_notify_event_t *>(event)->atom == name;
            std::free(event);
            if (answered)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        poll(&descriptor, 1, int(deadline.remainingTime()));
    }
    return false;
}

} // namespace

std::optional<QMargins> frameExtentsAhead(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return std::nullopt;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *const qt = x11 ? x11->connection() : nullptr;
    if (!qt)
        return std::nullopt;
    const auto [supported, request, frameExtents] =
        atoms<3>(qt, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    if (!supported || !request || !frameExtents)
        return std::nullopt;
    const auto askList = [qt, name = supported](xcb_window_t root) {
        return xcb_get_property(qt, 0, root, name, XCB_ATOM_ATOM, 0, 4096);
    };
    // On a display of one screen the window manager's list is asked for
    // before the native window is made, and answered while Qt makes it.
    const std::optional<xcb_window_t> only = onlyRoot(qt);
    std::optional<xcb_get_property_cookie_t> listed;
    if (only) {
        listed = askList(*only);
        xcb_flush(qt);
    }
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_window_t root = only ? *only : rootOf(qt, id);
    if (!root)
        return std::nullopt;
    if (!listed)
        listed = askList(root);
    if (!lists(replyTo(qt, *listed).get(), request))
        return std::nullopt;
    const Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()))
        return std::nullopt;

    // Property changes reach this connection from before the question.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection.get(), id, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection.get(), 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection.get());
    if (!awaitProperty(connection.get(), id, frameExtents, QDeadlineTimer(answerMilliseconds)))
        return std::nullopt;
    return extents(connection.get(), id, frameExtents);
}
