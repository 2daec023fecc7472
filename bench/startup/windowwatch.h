#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

using Clock = std::chrono::steady_clock;

// One X connection that watches every window made on the root: when it is
// mapped and when it is first drawn into (a Damage report), timed when this
// side reads the event.
class WindowWatch
{
public:
    struct Window
    {
        xcb_window_t id = XCB_NONE;
        Clock::time_point mapped;
        std::optional<Clock::time_point> painted;
        // False when the window was mapped before the damage watch on it was
        // in place, so its first paint may have gone by unseen.
        bool watchedInTime = false;
    };

    explicit WindowWatch(const std::string &display);
    ~WindowWatch();
    WindowWatch(const WindowWatch &) = delete;
    WindowWatch &operator=(const WindowWatch &) = delete;

    // Forgets every window seen so far; from now on the mapped top-level
    // window with this title and process id is the one watched.
    void expect(pid_t pid, std::string title);

    // Handles events until the deadline, or until done() is true.
    void pump(Clock::time_point deadline, const std::function<bool()> &done = {});

    const std::optional<Window> &target() const { return m_target; }

    // Whether the target takes WM_DELETE_WINDOW, and sending it, as a window
    // manager's close button does.
    bool targetTakesDelete();
    void closeTarget();

    // X errors about windows gone before a request on them arrived.
    int errors() const { return m_errors; }

private:
    struct Tracked
    {
        std::optional<Clock::time_point> mapped;
        std::optional<Clock::time_point> painted;
        std::optional<xcb_get_window_attributes_cookie_t> stateAtWatch;
        bool watchedInTime = false;
    };

    xcb_atom_t atom(const char *name);
    void handle(xcb_generic_event_t *event, Clock::time_point at);
    void watch(xcb_window_t window);
    void mapped(xcb_window_t window, Clock::time_point at);
    void checkTarget(xcb_window_t window);
    std::string textProperty(xcb_window_t window, xcb_atom_t property);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_damageEvent = 0;
    xcb_atom_t m_netWmName = XCB_NONE;
    xcb_atom_t m_netWmPid = XCB_NONE;
    xcb_atom_t m_wmProtocols = XCB_NONE;
    xcb_atom_t m_wmDeleteWindow = XCB_NONE;
    std::unordered_map<xcb_window_t, Tracked> m_windows;
    pid_t m_pid = 0;
    std::string m_title;
    std::optional<Window> m_target;
    int m_errors = 0;
};
