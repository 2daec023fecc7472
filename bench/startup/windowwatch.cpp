#include "windowwatch.h"

#include <poll.h>
#include <xcb/damage.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

template<typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template<typename Reply>
Owned<Reply> own(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

} // namespace

WindowWatch::WindowWatch(const std::string &display)
{
    int screenNumber = 0;
    m_connection = xcb_connect(display.c_str(), &screenNumber);
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("cannot connect to the X server " + display);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    own(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;

    m_netWmName = atom("_NET_WM_NAME");
    m_netWmPid = atom("_NET_WM_PID");
    m_wmProtocols = atom("WM_PROTOCOLS");
    m_wmDeleteWindow = atom("WM_DELETE_WINDOW");

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    own(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

WindowWatch::~WindowWatch()
{
    xcb_disconnect(m_connection);
}

xcb_atom_t WindowWatch::atom(const char *name)
{
    auto reply = own(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : XCB_NONE;
}

void WindowWatch::expect(pid_t pid, std::string title)
{
    m_windows.clear();
    m_target.reset();
    m_pid = pid;
    m_title = std::move(title);
}

void WindowWatch::pump(Clock::time_point deadline, const std::function<bool()> &done)
{
    const int fd = xcb_get_file_descriptor(m_connection);
    while (!(done && done())) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            handle(event, Clock::now());
            std::free(event);
        }
        xcb_flush(m_connection);
        if (done && done())
            return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - Clock::now());
        if (left.count() <= 0)
            return;
        // Short waits, so done() sees a program that exited.
        pollfd pfd{fd, POLLIN, 0};
        poll(&pfd, 1, int(std::min<long long>(left.count(), 10)));
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("lost the connection to the X server");
    }
}

void WindowWatch::handle(xcb_generic_event_t *event, Clock::time_point at)
{
    const uint8_t type = event->response_type & 0x7f;
    if (type == 0) {
        ++m_errors;
    } else if (type == XCB_CREATE_NOTIFY) {
        const auto *create = reinterpret_cast<xcb_create_notify_event_t *>(event);
        if (create->parent == m_root)
            watch(create->window);
    } else if (type == XCB_MAP_NOTIFY) {
        const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
        if (map->event == m_root)
            mapped(map->window, at);
    } else if (type == XCB_PROPERTY_NOTIFY) {
        const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event);
        const auto it = m_windows.find(property->window);
        if (it != m_windows.end() && it->second.mapped
            && (property->atom == XCB_ATOM_WM_NAME || property->atom == m_netWmName
                || property->atom == m_netWmPid))
            checkTarget(property->window);
    } else if (type == m_damageEvent) {
        const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
        const auto it = m_windows.find(damage->drawable);
        if (it != m_windows.end() && !it->second.painted) {
            it->second.painted = at;
            if (m_target && m_target->id == damage->drawable)
                m_target->painted = at;
        }
    }
}

// The server handles requests in order: if the window is still unmapped
// when it answers the query sent after the damage watch, the watch was in
// place before anything could be drawn.
void WindowWatch::watch(xcb_window_t window)
{
    Tracked &tracked = m_windows[window];
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
    xcb_damage_create(m_connection, xcb_generate_id(m_connection), window,
                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    tracked.stateAtWatch = xcb_get_window_attributes(m_connection, window);
    xcb_flush(m_connection);
}

void WindowWatch::mapped(xcb_window_t window, Clock::time_point at)
{
    Tracked &tracked = m_windows[window];
    if (tracked.mapped)
        return;
    tracked.mapped = at;
    if (tracked.stateAtWatch) {
        auto state = own(xcb_get_window_attributes_reply(m_connection, *tracked.stateAtWatch,
                                                         nullptr));
        tracked.stateAtWatch.reset();
        tracked.watchedInTime = state && state->map_state == XCB_MAP_STATE_UNMAPPED;
    }
    checkTarget(window);
}

void WindowWatch::checkTarget(xcb_window_t window)
{
    if (m_target)
        return;
    std::string title = textProperty(window, m_netWmName);
    if (title.empty())
        title = textProperty(window, XCB_ATOM_WM_NAME);
    if (title != m_title)
        return;
    auto pid = own(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, m_netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (pid && xcb_get_property_value_length(pid.get()) == 4
        && *static_cast<uint32_t *>(xcb_get_property_value(pid.get())) != uint32_t(m_pid))
        return;
    const Tracked &tracked = m_windows[window];
    m_target = Window{window, *tracked.mapped, tracked.painted, tracked.watchedInTime};
}

std::string WindowWatch::textProperty(xcb_window_t window, xcb_atom_t property)
{
    auto reply = own(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr));
    if (!reply || reply->format != 8)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       std::size_t(xcb_get_property_value_length(reply.get())));
}

bool WindowWatch::targetTakesDelete()
{
    if (!m_target)
        return false;
    auto reply = own(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, m_target->id, m_wmProtocols, XCB_ATOM_ATOM, 0, 64),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const auto count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, m_wmDeleteWindow) != atoms + count;
}

void WindowWatch::closeTarget()
{
    if (!m_target)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = m_target->id;
    message.type = m_wmProtocols;
    message.data.data32[0] = m_wmDeleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, m_target->id, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection);
}
