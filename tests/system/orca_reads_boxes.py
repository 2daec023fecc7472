"""What Orca says when the keyboard moves into a box that holds a value.

Run inside a private session bus by tests/harness/run-on-bus:
    orca_reads_boxes.py x11 PROGRAM
It starts the accessibility bus and the program as atspi_calculator.py
does, puts values into boxes over the bus, then starts Speech Dispatcher,
with a module that writes down what it is given to speak instead of
speaking it, and Orca, in English. It gives the window the keyboard, presses
Tab into each box and checks what Orca said of it.
"""

import os
import shutil
import subprocess
import sys

from atspi_calculator import (WINDOW_TITLE, Session, action_names, check, failures, find,
                              pyatspi, states, type_into, wait_for, window_on_bus)

# A box, the value put in it, and what Orca says of it as the keyboard enters:
# the whole value, selected.
BOXES = [("数量", "100"), ("消费金额", "8")]
ORCA_READY = "Screen reader on."
# Orca's first words can take a while on a loaded machine.
START_SECONDS = 60.0
SPEECH_SECONDS = 20.0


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

        orca_env = dict(session.env, LC_ALL="C.UTF-8", LANG="C.UTF-8", LANGUAGE="en")
        with open(os.path.join(session.work, "orca.log"), "w") as log:
            orca = session.spawn(["orca"], env=orca_env, stdout=log, stderr=subprocess.STDOUT)
        if not check(wait_for(lambda: ORCA_READY in speech.said() or orca.poll() is not None,
                              START_SECONDS) and orca.poll() is None,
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
