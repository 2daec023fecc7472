"""What Orca says when the keyboard moves into a box that holds a value.

Run inside a private session bus by tests/harness/run-on-bus:
    orca_reads_boxes.py x11 PROGRAM
It starts the accessibility bus and the program as atspi_calculator.py
does, puts values into boxes over the bus, then starts Speech Dispatcher,
with a module that writes down what it is given to speak instead of
speaking it, and Orca, in English. It gives the window the keyboard, presses
Tab into each box and checks what Orca said of it.
"""

import glob
import os
import shutil
import subprocess
import sys
import time

from atspi_calculator import (WINDOW_TITLE, Session, action_names, check, failures, find,
                              pyatspi, states, type_into, wait_for, window_on_bus)

# A box, the value put in it, and what Orca says of it as the keyboard enters:
# the whole value, selected.
BOXES = [("数量", "100"), ("消费金额", "8")]
ORCA_READY = "Screen reader on."
# Orca's first words can take a while on a loaded machine.
START_SECONDS = 60.0
SPEECH_SECONDS = 20.0
BUSY = "busy"


def missing_tools():
    return [tool for tool in ("orca", "speech-dispatcher") if shutil.which(tool) is None]


class Speech:
    """Speech Dispatcher with a module that writes each text down, a line
    each, and plays nothing (the sound goes to ALSA's null device)."""

    def __init__(self, session):
        self.session = session
        self.said_file = os.path.join(session.work, "said.txt")
        self.config = os.path.join(session.work, "speech-dispatcher")
        os.makedirs(os.path.join(self.config, "modules"))
        with open(os.path.join(self.config, "speechd.conf"), "w") as conf:
            conf.write('AddModule "recorder" "sd_generic" "recorder.conf"\n'
                       'DefaultModule recorder\n'
                       'AudioOutputMethod "alsa"\n')
        with open(os.path.join(self.config, "modules", "recorder.conf"), "w") as conf:
            conf.write('GenericExecuteSynth "echo \\\'$DATA\\\' >> %s"\n'
                       'AddVoice "en" "MALE1" "recorder"\n'
                       'GenericLanguage "en" "en" "utf-8"\n' % self.said_file)
        with open(os.path.join(os.environ["HOME"], ".asoundrc"), "w") as alsa:
            alsa.write("pcm.!default { type null }\n")

    def start(self):
        self.session.spawn(["speech-dispatcher", "--run-single", "--timeout", "0",
                            "--config-dir", self.config, "--log-dir", self.session.work],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def said(self):
        try:
            with open(self.said_file, encoding="utf-8", errors="replace") as said:
                # What reaches the module has its full-width colons made plain.
                return [line.strip().replace("：", ":") for line in said]
        except FileNotFoundError:
            return []

    def says(self, line, after):
        """Waits until line is said after the first `after` lines."""
        return wait_for(lambda: line in self.said()[after:], SPEECH_SECONDS)


def orcas():
    """The Orca processes of this user, which is as far as Orca itself looks:
    it will not start while another runs, in any session."""
    found = []
    for comm in glob.glob("/proc/[0-9]*/comm"):
        try:
            with open(comm) as name:
                if name.read().strip() != "orca":
                    continue
            if os.stat(os.path.dirname(comm)).st_uid == os.getuid():
                found.append(int(comm.split("/")[2]))
        except OSError:
            pass
    return found


def start_orca(session, speech):
    """Starts Orca once no other Orca of this user runs, and waits for its
    first words; returns the process, None where it never spoke, or BUSY
    where another Orca of this user runs throughout (a user's own)."""
    env = dict(session.env, LC_ALL="C.UTF-8", LANG="C.UTF-8", LANGUAGE="en")
    deadline = time.monotonic() + START_SECONDS
    while time.monotonic() < deadline:
        if not wait_for(lambda: not orcas(), deadline - time.monotonic()):
            return BUSY
        with open(os.path.join(session.work, "orca.log"), "w") as log:
            orca = session.spawn(["orca"], env=env, stdout=log, stderr=subprocess.STDOUT)
        wait_for(lambda: ORCA_READY in speech.said() or orca.poll() is not None,
                 deadline - time.monotonic())
        if orca.poll() is None:
            return orca if ORCA_READY in speech.said() else None
        # Another test's Orca started first; wait for it to end.
        with open(os.path.join(session.work, "orca.log"), encoding="utf-8",
                  errors="replace") as log:
            said = log.read()
        if "already running" not in said:
            print("note: Orca ended at once, saying %r" % said[-2000:])
            return None
    return None


def main():
    missing = missing_tools()
    if missing:
        if os.environ.get("DAZHE_BUS_REQUIRED"):
            print("FAIL: %s is not installed" % ", ".join(missing))
            return 1
        print("SKIP: %s is not installed (scripts/test installs it)" % ", ".join(missing))
        return 77
    platform, program = sys.argv[1], sys.argv[2]
    if platform != "x11":
        print("SKIP: Orca follows the keyboard only on X11 here")
        return 77
    with Session(platform) as session:
        speech = Speech(session)
        speech.start()
        process = session.start_program(program)
        found = window_on_bus(session, process)
        if found is None:
            return 1
        frame = found[1]
        names = ["单价"] + [name for name, _ in BOXES]
        boxes = {name: find(frame, pyatspi.ROLE_TEXT, name) for name in names}
        for name, value in BOXES:
            type_into(boxes[name], value)

        orca = start_orca(session, speech)
        if orca is BUSY:
            print("SKIP: another Orca of this user runs (processes %r)" % orcas())
            return 77
        if not check(orca is not None,
                     "Orca starts and says %r (said %r)" % (ORCA_READY, speech.said())):
            return 1

        # With no window manager the window is given the keyboard here; the
        # first box takes the focus through its action, and Orca says so.
        session.focus_window(WINDOW_TITLE)
        first = boxes["单价"]
        heard = len(speech.said())
        first.queryAction().doAction(action_names(first).index("SetFocus"))
        check(wait_for(lambda: "focused" in states(first)), "the box 单价 has the focus")
        check(speech.says("单价: text.", heard), "Orca says the box 单价 has the focus (said %r)"
              % speech.said()[heard:])
        for name, value in BOXES:
            heard = len(speech.said())
            subprocess.run(["xdotool", "key", "Tab"], env=session.env, timeout=20, check=True)
            check(wait_for(lambda: "focused" in states(boxes[name])),
                  "Tab moves the focus into %s" % name)
            check(speech.says("%s: text." % name, heard),
                  "Orca names the box %s (said %r)" % (name, speech.said()[heard:]))
            check(speech.says("%s selected." % value, heard),
                  "Orca reads the whole value %s of %s, selected (said %r)"
                  % (value, name, speech.said()[heard:]))
        check(orca.poll() is None, "Orca is still running")
        check(process.poll() is None, "the program is still running")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
