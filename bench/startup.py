#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 岚禾
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up of dazhe against a bare Qt window with the same title, menu bar
and client size (bare_window.cpp), on the X display in DISPLAY: scripts/bench
runs it under tests/harness/run-under-xvfb, a private Xvfb with no window manager. The
two are launched in turns after a warm-up round, and for each launch it takes
the time to its window's map and first paint, the CPU used by then, memory,
CPU while idle and a real close. It runs on Debian's Python, which has
python3-xlib."""

import argparse
import csv
import ctypes
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from Xlib import X, Xatom, display, error
from Xlib.protocol import event as xevent, request

BUILD = Path(__file__).resolve().parent.parent / "build-bench"
WINDOW_TIMEOUT_S, PAINT_TIMEOUT_S, CLOSE_TIMEOUT_S = 20, 5, 3
GAP_S = 0.3  # after each launch, so the server settles

# The figures in table order: CSV column, label, digits, and whether a
# ratio makes sense (idle CPU is about 0 on both sides).
FIGURES = [
    ("map_ms", "window shown: start to MapNotify (ms)", 1, True),
    ("paint_ms", "first paint: start to first Damage (ms)", 1, True),
    ("paint_cpu_ms", "CPU used up to the first paint (ms)", 1, True),
    ("vmhwm_mib", "peak memory: VmHWM (MiB)", 2, True),
    ("vmrss_mib", "memory when idle: VmRSS (MiB)", 2, True),
    ("rssanon_mib", "own memory when idle: RssAnon (MiB)", 2, True),
    ("idle_cpu_ms", "idle CPU over {idle:g} s (ms)", 2, False),
    ("close_ms", "close: WM_DELETE_WINDOW to exit (ms)", 1, True),
]


class Failure(Exception):
    """The measurement itself failed."""


_libc = ctypes.CDLL(None, use_errno=True)


def cpu_ms(pid):
    """CPU time of the whole process. Its CPU clock is the sum the kernel
    keeps of the threads that have ended plus the live threads' run time, to
    the nanosecond; per-thread counters lose a thread when it ends, and
    utime+stime count in 10 ms ticks."""
    clock = ctypes.c_int()
    if _libc.clock_getcpuclockid(pid, ctypes.byref(clock)) != 0:
        return None
    try:
        return time.clock_gettime_ns(clock.value) / 1e6
    except OSError:
        return None


def memory_mib(pid):
    wanted = {"VmHWM": "vmhwm_mib", "VmRSS": "vmrss_mib", "RssAnon": "rssanon_mib"}
    figures = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in wanted:
                figures[wanted[name]] = int(value.split()[0]) / 1024
    return figures


class Window:
    def __init__(self, state):
        self.mapped = self.painted = None
        self.state_at_watch = state  # asked right after the damage watch
        self.watched_in_time = False


class Watch:
    """One X connection that watches every window made on the root: when it
    is mapped and when it is first drawn into (a Damage report), timed when
    this side reads the event."""

    def __init__(self):
        self.d = display.Display()
        if not self.d.has_extension("DAMAGE"):
            raise Failure("the X server has no DAMAGE extension")
        self.d.damage_query_version()
        self.damage_event = self.d.extension_event.DamageNotify
        self.atom = {name: self.d.intern_atom(name) for name in
                     ("_NET_WM_NAME", "_NET_WM_PID", "WM_PROTOCOLS", "WM_DELETE_WINDOW",
                      "_NET_SUPPORTING_WM_CHECK")}
        self.errors = 0
        self.d.set_error_handler(self._count_error)
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.sync()
        self.expect(0, "")

    def _count_error(self, *_):
        self.errors += 1

    def describe(self):
        screen = self.d.screen()
        dpi = screen.width_in_pixels * 25.4 / screen.width_in_mms
        wm = self.root.get_full_property(self.atom["_NET_SUPPORTING_WM_CHECK"], X.AnyPropertyType)
        return (f"display {self.d.get_display_name()} {screen.width_in_pixels}x{screen.height_in_pixels}"
                f"x{screen.root_depth}, {dpi:.0f} dpi, "
                + ("a window manager" if wm else "no window manager"))

    def expect(self, pid, title):
        """Forgets every window seen so far; from now on the mapped top-level
        window with this title and process id is the one watched."""
        self.windows, self.target, self.pid, self.title = {}, None, pid, title

    def pump(self, deadline, done=lambda: False, wake=None):
        """Handles events until the deadline, or until done() is true; wake
        is a descriptor that ends the wait when readable (the program's
        pidfd, where done() asks whether it exited)."""
        waits = [self.d] + ([wake] if wake is not None else [])
        while not done():
            while self.d.pending_events():
                self._handle(self.d.next_event(), time.monotonic())
            self.d.flush()
            left = deadline - time.monotonic()
            if done() or left <= 0:
                return
            select.select(waits, [], [], left)

    def _handle(self, event, at):
        if event.type == X.CreateNotify and event.parent == self.root:
            self._watch(event.window)
        elif event.type == X.MapNotify and event.event == self.root:
            self._mapped(event.window, at)
        elif event.type == X.PropertyNotify:
            tracked = self.windows.get(event.window.id)
            if tracked and tracked.mapped and event.atom in (
                    Xatom.WM_NAME, self.atom["_NET_WM_NAME"], self.atom["_NET_WM_PID"]):
                self._check_target(event.window)
        elif event.type == self.damage_event:
            tracked = self.windows.get(event.drawable.id)
            if tracked and not tracked.painted:
                tracked.painted = at

    # The server handles requests in order: if the window is still unmapped
    # when it answers the query sent after the damage watch, the watch was in
    # place before anything could be drawn.
    def _watch(self, window):
        window.change_attributes(event_mask=X.PropertyChangeMask)
        window.damage_create(3)  # DamageReportNonEmpty: one report, the first
        state = request.GetWindowAttributes(display=self.d.display, defer=True, window=window.id)
        self.windows[window.id] = Window(state)
        self.d.flush()

    def _mapped(self, window, at):
        tracked = self.windows.setdefault(window.id, Window(None))
        if tracked.mapped:
            return
        tracked.mapped = at
        if tracked.state_at_watch:
            try:
                tracked.state_at_watch.reply()
                tracked.watched_in_time = tracked.state_at_watch.map_state == X.IsUnmapped
            except error.XError:
                pass
            tracked.state_at_watch = None
        self._check_target(window)

    def _text(self, window, name):
        prop = window.get_full_property(name, X.AnyPropertyType)
        if not prop or prop.format != 8:
            return ""
        value = prop.value
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else value

    def _check_target(self, window):
        if self.target:
            return
        try:
            title = self._text(window, self.atom["_NET_WM_NAME"]) or self._text(window, Xatom.WM_NAME)
            pid = window.get_full_property(self.atom["_NET_WM_PID"], Xatom.CARDINAL)
        except error.XError:
            return
        if title == self.title and (not pid or pid.value[0] == self.pid):
            self.target = window

    @property
    def shown(self):
        return self.windows[self.target.id] if self.target else None

    def close_target(self):
        """Sends WM_DELETE_WINDOW, as a window manager's close button does;
        False where the window does not take it."""
        try:
            protocols = self.target.get_full_property(self.atom["WM_PROTOCOLS"], Xatom.ATOM)
        except error.XError:
            return False
        if not protocols or self.atom["WM_DELETE_WINDOW"] not in protocols.value:
            return False
        message = xevent.ClientMessage(window=self.target, client_type=self.atom["WM_PROTOCOLS"],
                                      data=(32, [self.atom["WM_DELETE_WINDOW"], X.CurrentTime,
                                                 0, 0, 0]))
        self.target.send_event(message, event_mask=X.NoEventMask)
        self.d.flush()
        return True


def end(child):
    if child.poll() is None:
        child.terminate()
        try:
            child.wait(2)
        except subprocess.TimeoutExpired:
            child.kill()
            child.wait(5)


def measure(watch, program, options, environment, log):
    """Starts the program, measures it and closes it: a dict of the figures
    it could take. Fails when it shows no window with the title or exits
    before it is closed."""
    figures = {"clean_exit": False}
    start = time.monotonic()
    child = subprocess.Popen([program], env=environment, stdin=subprocess.DEVNULL,
                             stdout=log, stderr=subprocess.STDOUT)
    exit_fd = os.pidfd_open(child.pid)
    exited = lambda: child.poll() is not None
    try:
        watch.expect(child.pid, options.title)
        watch.pump(start + WINDOW_TIMEOUT_S, lambda: watch.target or exited(), exit_fd)
        shown = watch.shown
        if not shown:
            raise Failure(f"{program} {'exited before showing' if exited() else 'did not show'}"
                          f" a window titled {options.title}")
        watch.pump(shown.mapped + PAINT_TIMEOUT_S, lambda: shown.painted or exited(), exit_fd)
        cpu_at_paint = cpu_ms(child.pid)
        if shown.watched_in_time:
            figures["map_ms"] = (shown.mapped - start) * 1000
            if shown.painted:
                figures["paint_ms"] = (shown.painted - start) * 1000
                figures["paint_cpu_ms"] = cpu_at_paint

        watch.pump((shown.painted or shown.mapped) + options.settle)
        if exited():
            raise Failure(f"{program} exited while idle")
        figures.update(memory_mib(child.pid))
        before = cpu_ms(child.pid)
        watch.pump(time.monotonic() + options.idle)
        after = cpu_ms(child.pid)
        if before is not None and after is not None:
            figures["idle_cpu_ms"] = after - before

        closing = time.monotonic()
        if watch.close_target():
            watch.pump(closing + CLOSE_TIMEOUT_S, exited, exit_fd)
            if exited():
                figures["close_ms"] = (time.monotonic() - closing) * 1000
                figures["clean_exit"] = child.returncode == 0
    finally:
        end(child)
        os.close(exit_fd)
    watch.pump(time.monotonic() + GAP_S)
    return figures


def program_environment(work):
    """The caller's environment less what makes one desktop differ from
    another (Qt settings, desktop detection, the session bus, whose absence
    also keeps Qt's accessibility bridge off), in Chinese."""
    dropped = {"LANG", "LANGUAGE", "LOCPATH", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
               "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "XDG_SESSION_TYPE",
               "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
               "DBUS_SESSION_BUS_ADDRESS"}
    environment = {name: value for name, value in os.environ.items()
                   if name not in dropped and not name.startswith(("QT_", "LC_"))}
    runtime = work / "runtime"
    runtime.mkdir(mode=0o700)
    environment.update(XDG_RUNTIME_DIR=str(runtime), QT_QPA_PLATFORM="xcb",
                       DBUS_SESSION_BUS_ADDRESS=f"unix:path={work / 'no-bus'}",
                       LANG="zh_CN.UTF-8")
    return environment


def has_locale(name, environment):
    charmap = subprocess.run(["locale", "charmap"], env=dict(environment, LC_ALL=name),
                             capture_output=True, text=True)
    return charmap.stdout.strip() == "UTF-8" and not charmap.stderr


def chinese_locale(work, environment):
    """Where the system lacks zh_CN.UTF-8 it is made in the work folder and
    found there through LOCPATH."""
    name = "zh_CN.UTF-8"
    if has_locale(name, environment):
        return "system"
    folder = work / "locale"
    folder.mkdir()
    with open(work / "localedef.log", "w") as log:
        subprocess.run(["localedef", "-i", "zh_CN", "-f", "UTF-8", "-c", str(folder / name)],
                       stdout=log, stderr=subprocess.STDOUT, timeout=120)
    environment["LOCPATH"] = str(folder)
    if not has_locale(name, environment):
        raise Failure(f"{name} is missing and localedef could not make it (Debian's package locales)")
    return "made with localedef"


def load_average():
    """Over the last minute: the times are comparable between runs only at a
    similar load."""
    with open("/proc/loadavg") as loadavg:
        return loadavg.read().split()[0]


def fixed(value, digits, sign=""):
    return "n/a" if value is None else f"{value:{sign}.{digits}f}"


def times(ratio):
    return "n/a" if ratio is None else f"{ratio:.3f}x"


def median(values):
    return statistics.median(values) if values else None


def side(rounds, key, which):
    return [r[which][key] for r in rounds if r[which].get(key) is not None]


def paired(rounds, key):
    return [(a[key], b[key]) for a, b in rounds if a.get(key) is not None and b.get(key) is not None]


def ratio_of_rounds(rounds, key):
    return median([a / b for a, b in paired(rounds, key) if b > 0])


def print_table(rounds, idle):
    table = [["figure", "dazhe: median [min-max]", "bare: median [min-max]", "dazhe/bare",
              "dazhe-bare", "min/min"]]
    for key, label, digits, has_ratio in FIGURES:
        cells = [label.format(idle=idle)]
        for values in (side(rounds, key, 0), side(rounds, key, 1)):
            cells.append(f"{fixed(median(values), digits)} [{fixed(min(values), digits)}-"
                         f"{fixed(max(values), digits)}]" if values else "n/a")
        ratio = fastest = ""
        a, b = side(rounds, key, 0), side(rounds, key, 1)
        if has_ratio:
            ratio = times(ratio_of_rounds(rounds, key))
            if a and b and min(b) > 0:
                fastest = times(min(a) / min(b))
        difference = median([a - b for a, b in paired(rounds, key)])
        table.append(cells + [ratio, fixed(difference, digits, "+"), fastest])
    n = len(rounds)
    for label, count in (("first paint timed", lambda f: "paint_ms" in f),
                         ("clean exit (status 0)", lambda f: f["clean_exit"])):
        table.append([label] + [f"{sum(count(r[which]) for r in rounds)}/{n}" for which in (0, 1)]
                     + [""] * 3)
    widths = [max(len(row[i]) for row in table) for i in range(len(table[0]))]
    for number, row in enumerate(table):
        line = "  ".join([row[0].ljust(widths[0])] + [c.rjust(w) for c, w in zip(row[1:], widths[1:])])
        print(line.rstrip())
        if number == 0:
            print("-" * len(line))
    print("dazhe/bare and dazhe-bare are medians over the rounds of each round's ratio and\n"
          "difference; min/min is the fastest launch of dazhe against the fastest of bare.")


def write_samples(path, rounds):
    columns = [key for key, *_ in FIGURES]
    with open(path, "w", newline="") as out:
        writer = csv.writer(out)
        writer.writerow(["round", "program"] + columns + ["clean_exit"])
        for number, pair in enumerate(rounds, 1):
            for name, figures in zip(("dazhe", "bare"), pair):
                writer.writerow([number, name] + [fixed(figures.get(key), 3).replace("n/a", "")
                                                  for key in columns] + [int(figures["clean_exit"])])


def parse_options():
    parser = argparse.ArgumentParser(
        description="Launches dazhe and the bare window in turns on the X display in DISPLAY "
        "(no window manager) and prints each figure's medians and the ratios dazhe/bare. Exit "
        "status 1 when a --max-* bound on a median ratio is exceeded, 2 when the measurement "
        "failed.")
    parser.add_argument("-n", "--rounds", type=int, default=30, help="measured rounds (30)")
    parser.add_argument("--warmup", type=int, default=1, metavar="N",
                        help="rounds before them, not counted (1)")
    parser.add_argument("--program", default=str(BUILD / "dazhe" / "dazhe"), metavar="FILE",
                        help="dazhe (%(default)s)")
    parser.add_argument("--bare", default=str(BUILD / "bench" / "dazhe_bare"), metavar="FILE",
                        help="the bare window (%(default)s)")
    parser.add_argument("--title", default="岚禾打折计算器", help="the title of both windows")
    parser.add_argument("--max-paint-ratio", type=float, metavar="R",
                        help="bound on the median ratio of the first paint")
    parser.add_argument("--max-peak-ratio", type=float, metavar="R",
                        help="bound on the median ratio of the peak memory")
    parser.add_argument("--samples", metavar="FILE.csv", help="keep every launch, one a line")
    parser.add_argument("--settle", type=float, default=1.5, metavar="S",
                        help="after the first paint, before reading memory (1.5)")
    parser.add_argument("--idle", type=float, default=2, metavar="S",
                        help="over which idle CPU is taken (2)")
    parser.add_argument("--quiet", action="store_true", help="no line for each round")
    options = parser.parse_args()
    if options.rounds < 1 or options.warmup < 0:
        parser.error("-n must be at least 1 and --warmup at least 0")
    return options


def run(options, work):
    for program in (options.program, options.bare):
        if not os.access(program, os.X_OK):
            raise Failure(f"not an executable: {program}")
    environment = program_environment(work)
    locale = chinese_locale(work, environment)
    watch = Watch()
    print(f"dazhe  {options.program}\nbare   {options.bare}\n{watch.describe()}; LANG=zh_CN.UTF-8 "
          f"({locale}), QT_QPA_PLATFORM=xcb, no session bus; {os.cpu_count()} CPUs, load average "
          f"{load_average()}\n{options.warmup} warm-up round(s), then {options.rounds} rounds, "
          "dazhe first in odd rounds and bare first in even ones\n", flush=True)

    rounds = []
    with open(work / "programs.log", "a") as log:
        for i in range(options.warmup + options.rounds):
            order = (options.program, options.bare) if i % 2 == 0 else (options.bare, options.program)
            measured = {program: measure(watch, program, options, environment, log) for program in order}
            pair = measured[options.program], measured[options.bare]
            if not options.quiet:
                print(("warm-up" if i < options.warmup else f"round {i - options.warmup + 1}") + ": "
                      + " | ".join(f"{name} map {fixed(f.get('map_ms'), 1)} paint "
                                   f"{fixed(f.get('paint_ms'), 1)} ms, {fixed(f.get('vmhwm_mib'), 1)} MiB"
                                   for name, f in zip(("dazhe", "bare"), pair)), file=sys.stderr)
            if i >= options.warmup:
                rounds.append(pair)

    print(f"load average at the end {load_average()}\n")
    print_table(rounds, options.idle)
    if watch.errors:
        print(f"({watch.errors} X errors about windows gone before a watch request reached them)")
    if options.samples:
        write_samples(options.samples, rounds)

    ratios = {key: ratio_of_rounds(rounds, key) for key in ("map_ms", "paint_ms", "vmhwm_mib")}
    print(f"\ndazhe against the bare window: shown {times(ratios['map_ms'])}, first paint "
          f"{times(ratios['paint_ms'])}, peak memory {times(ratios['vmhwm_mib'])}, idle CPU "
          f"{fixed(median(side(rounds, 'idle_cpu_ms', 0)), 1)} ms")
    if 2 * len(paired(rounds, "paint_ms")) < len(rounds):
        raise Failure("fewer than half of the rounds could be timed (is the machine overloaded?)")
    status = 0
    for what, key, bound in (("first paint", "paint_ms", options.max_paint_ratio),
                             ("peak memory", "vmhwm_mib", options.max_peak_ratio)):
        if bound is not None and ratios[key] is not None and ratios[key] > bound:
            print(f"OVER: {what} {times(ratios[key])} > {bound:g}x")
            status = 1
    return status


def main():
    options = parse_options()
    work = Path(tempfile.mkdtemp(prefix="dazhe-startup-"))
    try:
        status = run(options, work)
    except (Failure, OSError, error.DisplayError, error.ConnectionClosedError) as failure:
        print(f"startup.py: {failure}; logs kept in {work}", file=sys.stderr)
        return 2
    shutil.rmtree(work)
    return status


if __name__ == "__main__":
    sys.exit(main())
