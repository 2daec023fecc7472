# SPDX-FileCopyrightText: 2026 岚禾
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Uses the calculator over the accessibility bus, as a screen reader does.

Run inside a private session bus by tests/harness/run-on-bus:
    atspi_calculator.py x11|wayland PROGRAM [SCREENSHOT.png]
On X11 it uses the display it is given (run-on-bus gives it a private Xvfb
with no window manager); on Wayland it starts weston's headless compositor.
It starts the accessibility bus and the program, then finds
every control by role and name, calculates only through the bus, answers
the message boxes through their buttons, presses the menu commands and the
clickable labels, and checks what reached the stand-in opener.
"""

import ctypes
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

HOST = os.environ.get("DAZHE_WANGZHI", "lanhe.example")
MAIL = os.environ.get("DAZHE_YOUXIANG", "dazhe@lanhe.example")
# The build's title: the window's, and that of the message boxes given none.
APP_TITLE = os.environ.get("DAZHE_APP_TITLE", "岚禾打折计算器")
PAGE = "http://%s/?dz" % HOST
REMINDER = "请先输入购买物品的折扣"
BOXES = [("单价", True), ("数量", True), ("消费金额", False), ("应收金额", False),
         ("折扣金额", False), ("几折", True)]
PR_SET_CHILD_SUBREAPER = 36
# Weston's output, which a screenshot covers.
SCREEN = (1024, 768)
# A reply slower than this counts as blocked: a screen reader gives up at 25 s.
REPLY_SECONDS = 2.0

failures = []


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def wait_for(predicate, seconds=10.0):
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


class Session:
    """The display, the accessibility bus and the program, ended in reverse."""

    def __init__(self, platform):
        # The helpers the buses and weston start outlive their parents when
        # those are ended; as their subreaper this process reaps them too.
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self.platform = platform
        self.processes = []
        self.work = tempfile.mkdtemp(prefix="dazhe-bus-")
        self.env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)

    def __enter__(self):
        if self.platform == "x11":
            if not self.env.get("DISPLAY"):
                raise RuntimeError("no DISPLAY: run through tests/harness/run-on-bus")
            self.env.update(QT_QPA_PLATFORM="xcb")
        else:
            self.env.pop("DISPLAY", None)
            self.start_weston()
        self.start_accessibility_bus()
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.reap_orphans()
        shutil.rmtree(self.work, ignore_errors=True)

    @staticmethod
    def reap_orphans():
        """Ends and reaps what the buses and weston left behind, which this
        process adopted as their subreaper."""
        for stat in glob.glob("/proc/[0-9]*/stat"):
            try:
                with open(stat) as file:
                    fields = file.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(fields[1]) == os.getpid():
                os.kill(int(stat.split("/")[2]), signal.SIGTERM)
        deadline = time.monotonic() + 10
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                if time.monotonic() > deadline:
                    return
                time.sleep(0.05)

    def spawn(self, arguments, **options):
        process = subprocess.Popen(arguments, env=options.pop("env", self.env), **options)
        self.processes.append(process)
        return process

    def start_weston(self):
        socket = "dazhe-%d" % os.getpid()
        # --debug lets weston-screenshooter take the screenshot.
        self.spawn(["weston", "--backend=headless-backend.so", "--use-pixman",
                    "--socket=" + socket, "--width=%d" % SCREEN[0], "--height=%d" % SCREEN[1],
                    "--idle-time=0", "--debug", "--log=" + os.path.join(self.work, "weston.log")],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], socket)
        if not wait_for(lambda: os.path.exists(path), 20):
            raise RuntimeError("weston did not start")
        self.env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")

    def start_accessibility_bus(self):
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   stdout=subprocess.DEVNULL)
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def launched():
            try:
                reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                      "GetAddress", None, GLib.VariantType("(s)"),
                                      Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
                return bool(reply.unpack()[0])
            except GLib.Error:
                return False

        if not wait_for(launched, 20):
            raise RuntimeError("the accessibility bus did not start")

    def start_program(self, program):
        self.program_log = os.path.join(self.work, "program.log")
        env = dict(self.env)
        if self.platform == "wayland":
            # The protocol log tells what the program asks of the compositor.
            env["WAYLAND_DEBUG"] = "client"
        with open(self.program_log, "w") as log:
            return self.spawn([program], env=env, stdout=log, stderr=subprocess.STDOUT)

    def program_output(self):
        with open(self.program_log, encoding="utf-8", errors="replace") as log:
            return log.read()[-2000:]

    def focus_window(self, title):
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title,
                        "windowfocus", "--sync"], env=self.env, timeout=20, check=True)

    def screenshot(self, target):
        shots = os.path.join(self.work, "shots")
        os.mkdir(shots)
        subprocess.run(["weston-screenshooter"], cwd=shots, env=self.env, timeout=20,
                       check=True)
        taken = [name for name in os.listdir(shots) if name.endswith(".png")]
        if len(taken) != 1:
            return False
        shutil.move(os.path.join(shots, taken[0]), target)
        with open(target, "rb") as png:
            header = png.read(24)
        return (header[:8] == b"\x89PNG\r\n\x1a\n"
                and (int.from_bytes(header[16:20], "big"),
                     int.from_bytes(header[20:24], "big")) == SCREEN)


def opened():
    try:
        with open(os.environ["DAZHE_OPENED_LOG"], encoding="utf-8") as log:
            return log.read().splitlines()
    except FileNotFoundError:
        return []


def forget_opened():
    try:
        os.remove(os.environ["DAZHE_OPENED_LOG"])
    except FileNotFoundError:
        pass


def opened_once(line):
    """The opener was called once, with line; a second call would come late."""
    wait_for(lambda: opened(), 10)
    time.sleep(0.5)
    return opened() == [line]


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: role_of(a) == role and (name is None or a.name == name))


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def action_names(accessible):
    action = accessible.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(accessible):
    """Runs the press action; returns how long the call took to answer."""
    index = action_names(accessible).index("Press")
    started = time.monotonic()
    try:
        accessible.queryAction().doAction(index)
    except GLib.Error as error:
        print("note: no answer to the press: %s" % error.message, flush=True)
        return float("inf")
    return time.monotonic() - started


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def type_into(box, text):
    return box.queryEditableText().setTextContents(text)


def role_of(accessible):
    """The role, or None for an object that went away while being asked."""
    try:
        return accessible.getRole() if accessible is not None else None
    except GLib.Error:
        return None


def box_of(app):
    """The open message box: an alert where it warns, otherwise a dialog."""
    for window in app:
        if role_of(window) in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
            return window
    return None


def labels_of(window):
    return [a.name for a in pyatspi.findAllDescendants(
        window, lambda a: role_of(a) == pyatspi.ROLE_LABEL)]


def answer_box(app, title, kind, line):
    """Checks the open message box and closes it through its button. Only a
    warning is an alert, which says no more of its kind; the description of
    a dialog begins with its kind."""
    box = wait_for(lambda: box_of(app))
    if not check(box is not None, "the box %r appears" % title):
        return
    role = pyatspi.ROLE_ALERT if kind == "警告" else pyatspi.ROLE_DIALOG
    check(role_of(box) == role, "the box %r is %s (got %s)" % (title, role, role_of(box)))
    check(box.name == title, "the box's title is %r (got %r)" % (title, box.name))
    if role == pyatspi.ROLE_ALERT:
        check(box.description == "",
              "the alert's role alone says it warns (got %r)" % box.description)
    else:
        check(box.description.startswith(kind),
              "the dialog says it is %r (got %r)" % (kind, box.description))
    check(any(line in text for text in labels_of(box)),
          "the box's text holds %r (got %r)" % (line, labels_of(box)))
    ok = find(box, pyatspi.ROLE_PUSH_BUTTON, "确定")
    if check(ok is not None, "the box has the button 确定"):
        press(ok)
        check(wait_for(lambda: box_of(app) is None), "the box closes through its button")


def application_of(process):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == process.pid:
                return app
        except GLib.Error:
            pass
    return None


def window_on_bus(session, process):
    """The program's application and window on the bus, or None, told,
    where they never came. It registers within moments of starting; one that
    ends first is told at once, with what it said."""
    # A blocked call fails in seconds, not after the usual 25.
    Atspi.set_timeout(5000, 20000)
    app = wait_for(lambda: application_of(process) or process.poll() is not None, 20)
    if not check(process.poll() is None,
                 "the program starts (it ended with %s, saying %r)"
                 % (process.returncode, session.program_output())):
        return None
    if not check(app, "the program is on the accessibility bus"):
        return None
    frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, APP_TITLE))
    if not check(frame is not None, "its window is a frame named %r" % APP_TITLE):
        return None
    return app, frame


def main():
    platform, program = sys.argv[1], sys.argv[2]
    screenshot = sys.argv[3] if len(sys.argv) > 3 else None
    with Session(platform) as session:
        process = session.start_program(program)
        found = window_on_bus(session, process)
        if found is None:
            return 1
        app, frame = found

        boxes = {}
        for name, required in BOXES:
            box = find(frame, pyatspi.ROLE_TEXT, name)
            if not check(box is not None, "the box %s is found by role and name" % name):
                return 1
            boxes[name] = box
            check(box.description == ("必填" if required else ""),
                  "%s %s required (description %r)"
                  % (name, "is" if required else "is not", box.description))
        button = find(frame, pyatspi.ROLE_PUSH_BUTTON, "计算")
        link = find(frame, pyatspi.ROLE_LINK)
        caption = find(frame, pyatspi.ROLE_LABEL, "几折：")
        if not (check(button is not None, "the button 计算 is found")
                and check(link is not None, "the link label is a link")
                and check(caption is not None, "the caption 几折： is found")):
            return 1

        type_into(boxes["单价"], "12.5")
        type_into(boxes["数量"], "4")
        type_into(boxes["几折"], "8")
        press(button)
        check(wait_for(lambda: text_of(boxes["折扣金额"]) == "10"),
              "计算 fills in the discount amount")
        results = [text_of(boxes[name]) for name in ("消费金额", "应收金额", "折扣金额")]
        check(results == ["50", "40", "10"],
              "12.5 × 4 at 8折: spent, due and discount read 50, 40, 10 (got %r)" % results)

        # A screen reader builds what it speaks of a box from its runs of text
        # attributes: the whole text is one run, from any offset in it.
        price = boxes["单价"]
        type_into(price, "100")
        for offset in (0, 1, 3):
            run = price.queryText().getAttributeRun(offset, False)
            check(tuple(run[1:]) == (0, 3),
                  "the attribute run of 100 at offset %d covers 0 to 3 (got %r)"
                  % (offset, tuple(run)))

        # With no window manager the keyboard goes nowhere by itself: the
        # window is given it here, as a user's click would, and the rate box
        # takes the focus through its action.
        # With 应收金额 holding a number the rate would come from what is paid:
        # the reminder is for a rate that nothing gives.
        rate = boxes["几折"]
        type_into(boxes["应收金额"], "")
        type_into(rate, "")
        if platform == "x11":
            session.focus_window(APP_TITLE)
            rate.queryAction().doAction(action_names(rate).index("SetFocus"))
            check(wait_for(lambda: "focused" in states(rate)), "the rate box has the focus")
        press(button)
        reminder = wait_for(lambda: box_of(app))
        if platform == "x11" and reminder is not None:
            check(wait_for(lambda: "active" in states(reminder)), "the reminder has the keyboard")
        if screenshot and platform == "wayland":
            time.sleep(0.5)
            check(session.screenshot(screenshot),
                  "a screenshot of the whole output is taken: %s" % screenshot)
        answer_box(app, APP_TITLE, "信息", REMINDER)
        check(text_of(boxes["折扣金额"]) == "10", "the reminder leaves the results alone")
        if platform == "x11":
            check(wait_for(lambda: "active" in states(frame) and "focused" in states(rate)),
                  "once the reminder is closed the window has the keyboard back, in the rate box")
        else:
            # Keyboard focus is the compositor's, and headless weston has no keyboard.
            print("note: after the reminder, window %s, rate box %s"
                  % (sorted(states(frame)), sorted(states(rate))))

        type_into(boxes["单价"], "1e300")
        type_into(boxes["数量"], "1e10")
        type_into(boxes["几折"], "8")
        press(button)
        answer_box(app, APP_TITLE, "警告", "超出了可以计算的范围")

        for label, name in ((link, "the link label"), (caption, "the caption 几折：")):
            forget_opened()
            check("Press" in action_names(label), "%s has a press action" % name)
            check("focusable" not in states(label), "%s takes no focus" % name)
            press(label)
            check(opened_once("xdg-open " + PAGE), "%s opens the page once (got %r)"
                  % (name, opened()))
        check(link.name == "来自：Http://%s   希望大家喜欢" % HOST,
              "the link is named by its text (%r)" % link.name)

        menu_bar = find(frame, pyatspi.ROLE_MENU_BAR)
        for command, line, prompt in (
                ("说明", "xdg-open " + PAGE, "输入购买商品的单价和数量之后"),
                ("关于", "xdg-open mailto:" + MAIL, "联系邮箱 : " + MAIL)):
            forget_opened()
            item = find(menu_bar, pyatspi.ROLE_MENU_ITEM, command)
            if not check(item is not None, "the menu command %s is found" % command):
                continue
            seconds = press(item)
            check(seconds < REPLY_SECONDS,
                  "pressing %s answers at once (%.3f s)" % (command, seconds))
            answer_box(app, command, "", prompt)
            check(opened_once(line), "%s opens %r once (got %r)" % (command, line, opened()))

        if platform == "wayland":
            with open(session.program_log, encoding="utf-8", errors="replace") as log:
                protocol = log.read()
            check("xdg_toplevel" in protocol and "set_parent(xdg_toplevel" in protocol,
                  "on Wayland the boxes are transient for the window (xdg_toplevel.set_parent)")
        check(process.poll() is None, "the program is still running")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
