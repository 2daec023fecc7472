# SPDX-FileCopyrightText: 2026 岚禾
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca says as the calculator is used with the keyboard alone.

Run inside a private session bus by tests/harness/run-on-bus:
    orca_reads_boxes.py x11 PROGRAM
It starts the accessibility bus and the program as atspi_calculator.py
does, puts values into boxes over the bus, then starts Speech Dispatcher,
with a module that writes down what it is given to speak instead of
speaking it, and Orca, in English, beside any other Orca. It gives the
window the keyboard, presses Tab into each box, 计算 with Space and with
Enter and at a rule not reached, types over that rule, presses 计算 again
with the rate box empty, with a rule it cannot read and with an offer that
needs the unit price, and beyond the range of a double, and the link label,
and checks what Orca said of each and where the focus went.
"""

import os
import shutil
import subprocess
import sys

from atspi_calculator import (APP_TITLE, REMINDER, Session, action_names, check, failures, find,
                              press, pyatspi, states, text_of, type_into, wait_for, window_on_bus)

# A box, the value put in it, and what Orca says of it as the keyboard enters:
# the whole value, selected.
BOXES = [("数量", "100"), ("消费金额", "350")]
# Two rates for the amount spent 350, and the amounts due and discounts.
RESULTS = [("8", "280", "70"), ("7", "245", "105")]
# A rule not reached on 350: the results, then what more reaches it.
RULE = "满400减50"
RULE_TOLD = "notification 应收金额 350,折扣金额 0;还差50元可减50元."
RULE_READING = "满400元减50元"
OPENING_PAGE = "notification 正在打开网页."
INSTRUCTIONS = "输入购买商品的单价和数量之后"
ORCA_READY = "Screen reader on."
# Orca's first words can take a while on a loaded machine.
START_SECONDS = 60.0
SPEECH_SECONDS = 20.0


def missing_tools():
    return [tool for tool in ("orca", "speech-dispatcher", "unshare") if shutil.which(tool) is None]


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


def orca_command():
    """Orca in a process namespace of its own. Orca will not start while
    another Orca of the same user runs anywhere, which it finds with pgrep;
    this one's session, bus and home are private already, so in its own
    namespace, where pgrep sees no other, it runs beside any other Orca and
    ends none."""
    return ["unshare", "--map-current-user", "--pid", "--fork", "--mount-proc",
            "--kill-child", "orca"]


def start_orca(session, speech):
    """Starts Orca and waits for its first words; returns the process, or
    None, told, where it never spoke."""
    env = dict(session.env, LC_ALL="C.UTF-8", LANG="C.UTF-8", LANGUAGE="en")
    log_path = os.path.join(session.work, "orca.log")
    with open(log_path, "w") as log:
        orca = session.spawn(orca_command(), env=env, stdout=log, stderr=subprocess.STDOUT)
    wait_for(lambda: ORCA_READY in speech.said() or orca.poll() is not None, START_SECONDS)
    if orca.poll() is None and ORCA_READY in speech.said():
        return orca
    with open(log_path, encoding="utf-8", errors="replace") as log:
        print("note: Orca did not start (ended with %r), saying %r"
              % (orca.poll(), log.read()[-2000:]))
    end_orca(orca)
    return None


def end_orca(orca):
    """The namespace's first process ignores what the test would end it
    with; ending unshare ends it too."""
    orca.kill()
    orca.wait()


def key(session, name):
    subprocess.run(["xdotool", "key", name], env=session.env, timeout=20, check=True)


def between_keys(said, start):
    """What was said from said[start], a key's echo, up to the next key's."""
    echoes = ("tab", "space", "return")
    for end in range(start + 1, len(said)):
        if said[end] in echoes:
            return said[start:end]
    return said[start:]


def read_boxes(session, speech, boxes):
    """Tab into each filled box: Orca names it and reads its value once,
    and says nothing of the box left."""
    tabs = {}
    for name, value in BOXES:
        tabs[name] = len(speech.said())
        key(session, "Tab")
        check(wait_for(lambda: "focused" in states(boxes[name])),
              "Tab moves the focus into %s" % name)
        check(speech.says("%s: text." % name, tabs[name]),
              "Orca names the box %s (said %r)" % (name, speech.said()[tabs[name]:]))
        check(speech.says("%s selected." % value, tabs[name]),
              "Orca reads the whole value %s of %s, selected (said %r)"
              % (value, name, speech.said()[tabs[name]:]))
    return tabs


def check_read_once(speech, tabs):
    """What each Tab into a box brought, up to the next key's echo."""
    said = speech.said()
    for name, value in BOXES:
        start = said.index("tab", tabs[name]) if "tab" in said[tabs[name]:] else tabs[name]
        told = between_keys(said, start)
        check([line for line in told if value in line] == ["%s selected." % value]
              and not any("unselected" in line for line in told),
              "a Tab into %s reads its value %s once, and nothing of the box left (said %r)"
              % (name, value, told))


def calculate(session, speech, boxes, button):
    """计算 pressed with Space, then with Enter at another rate: Orca speaks
    both results each time, and the focus stays on the button."""
    for (rate, due, discount), pressed in zip(RESULTS, ("space", "Return")):
        type_into(boxes["几折"], rate)
        heard = len(speech.said())
        key(session, pressed)
        check(wait_for(lambda: text_of(boxes["折扣金额"]) == discount),
              "%s on 计算 at %s折 fills in the discount amount %s" % (pressed, rate, discount))
        said = "notification 应收金额 %s,折扣金额 %s." % (due, discount)
        check(speech.says(said, heard),
              "Orca says %r (said %r)" % (said, speech.said()[heard:]))
        check("focused" in states(button), "the focus stays on 计算")


def focus(accessible):
    accessible.queryAction().doAction(action_names(accessible).index("SetFocus"))
    check(wait_for(lambda: "focused" in states(accessible)),
          "%s has the focus" % accessible.name)


def rule_not_reached(session, speech, boxes, button):
    """计算 at a rule the amount does not reach: Orca speaks the results and
    then what more reaches the rule, the focus left on the button."""
    type_into(boxes["几折"], RULE)
    heard = len(speech.said())
    key(session, "space")
    check(speech.says(RULE_TOLD, heard),
          "Orca says %r (said %r)" % (RULE_TOLD, speech.said()[heard:]))
    check("focused" in states(button), "the focus stays on 计算")


def no_stale_reading(session, speech, boxes, button):
    """8 typed over the rule without 计算: back in the box, Orca reads the 8
    and the box as required, and nothing of the rule's reading, which
    belonged to the text no longer there."""
    key(session, "Tab")
    check(wait_for(lambda: "focused" in states(boxes["几折"])), "Tab moves the focus into 几折")
    key(session, "8")
    check(wait_for(lambda: text_of(boxes["几折"]) == "8"), "8 replaces the rule in 几折")
    left = len(speech.said())
    key(session, "shift+Tab")
    check(wait_for(lambda: "focused" in states(button)), "Shift+Tab moves the focus to 计算")
    # Orca must have followed the focus out of the box, or it takes the Tab
    # back as a change of selection within it and reads the box no further.
    check(speech.says("计算 push button.", left),
          "Orca follows the focus to 计算 (said %r)" % speech.said()[left:])
    heard = len(speech.said())
    key(session, "Tab")
    check(speech.says("8 selected.", heard),
          "Orca reads 几折's 8 (said %r)" % speech.said()[heard:])
    check(speech.says("必填.", heard),
          "Orca says 几折 is required (said %r)" % speech.said()[heard:])
    told = between_keys(speech.said(), heard)
    check(not any(RULE_READING in line or "还差" in line for line in told),
          "Orca says nothing of the rule no longer there (said %r)" % told)
    key(session, "shift+Tab")
    check(wait_for(lambda: "focused" in states(button)), "Shift+Tab moves the focus back to 计算")


def message_then_focus(session, speech, boxes, button, texts, line, box, selected):
    """A message about the rate box, read as a dialog; once it is closed the
    focus is in the box it asks the user to change, on the part it quotes."""
    for name, text in texts:
        type_into(boxes[name], text)
    focus(button)
    heard = len(speech.said())
    key(session, "space")
    check(speech.says("确定 push button.", heard),
          "Orca is on the message's button (said %r)" % speech.said()[heard:])
    told = speech.said()[heard:]
    check(any(said.startswith("%s dialog" % APP_TITLE) for said in told)
          and any(line in said for said in told),
          "Orca reads the message %r as a dialog (said %r)" % (line, told))
    key(session, "Return")
    check(wait_for(lambda: "focused" in states(boxes[box])),
          "once the message is closed the focus is in %s" % box)
    check(speech.says("%s: text." % box, heard),
          "Orca names the box %s (said %r)" % (box, speech.said()[heard:]))
    if selected:
        text = boxes[box].queryText()
        start, end = text.getSelection(0) if text.getNSelections() else (0, 0)
        check(text.getText(start, end) == selected,
              "%r is selected in %s (got %r)" % (selected, box, text.getText(start, end)))


def messages_then_focus(session, speech, boxes, button):
    message_then_focus(session, speech, boxes, button, [("几折", "8折再送礼品")],
                       "几折中的“再送礼品”无法识别", "几折", "再送礼品")
    message_then_focus(session, speech, boxes, button, [("单价", ""), ("几折", "第二件半价")],
                       "“第二件半价”是按件数的优惠", "单价", None)


def remind(session, speech, boxes):
    """An empty rate: Orca reads the reminder as a dialog, no results, and
    once it is closed the focus is in the rate box it asks for. The amount
    due goes too: with it, an empty rate is worked out from what was paid."""
    type_into(boxes["应收金额"], "")
    type_into(boxes["几折"], "")
    heard = len(speech.said())
    key(session, "space")
    said = "%s dialog 信息:%s." % (APP_TITLE, REMINDER)
    check(speech.says(said, heard),
          "Orca reads the reminder as %r (said %r)" % (said, speech.said()[heard:]))
    check(speech.says("确定 push button.", heard),
          "Orca is on the reminder's button (said %r)" % speech.said()[heard:])
    key(session, "Return")
    check(wait_for(lambda: "focused" in states(boxes["几折"])),
          "once the reminder is closed the focus is in 几折")
    check(speech.says("几折: text.", heard),
          "Orca names the box 几折 (said %r)" % speech.said()[heard:])
    told = speech.said()[heard:]
    check(not any(line.startswith("alert") for line in told),
          "the reminder is not announced as an alert (said %r)" % told)
    check(not any("应收金额" in line for line in told),
          "no results are spoken for the reminder (said %r)" % told)


def instructions(session, speech):
    """F1 in a box: Orca reads the instructions as a dialog, with their
    title and text, and says the page is opening."""
    heard = len(speech.said())
    key(session, "F1")
    check(speech.says("确定 push button.", heard),
          "Orca is on the instructions' button (said %r)" % speech.said()[heard:])
    told = speech.said()[heard:]
    check(any(line.startswith("说明 dialog " + INSTRUCTIONS) for line in told),
          "Orca reads the instructions as a dialog titled 说明 (said %r)" % told)
    check(len([line for line in told if INSTRUCTIONS in line]) == 1,
          "Orca reads the instructions once (said %r)" % told)
    key(session, "Return")
    check(speech.says("几折: text.", heard),
          "the focus is back in 几折 (said %r)" % speech.said()[heard:])


def warning(session, speech, boxes, button):
    """A calculation beyond the range of a double: the warning stays an
    alert, and no results are spoken."""
    type_into(boxes["单价"], "1e300")
    type_into(boxes["数量"], "1e10")
    type_into(boxes["几折"], "8")
    button.queryAction().doAction(action_names(button).index("SetFocus"))
    check(wait_for(lambda: "focused" in states(button)), "计算 has the focus")
    heard = len(speech.said())
    key(session, "space")
    check(speech.says("确定 push button.", heard),
          "Orca is on the warning's button (said %r)" % speech.said()[heard:])
    told = speech.said()[heard:]
    check(any(line.startswith("alert %s" % APP_TITLE) for line in told)
          and not any("应收金额" in line for line in told),
          "Orca reads the warning as an alert, and no results (said %r)" % told)
    check(len([line for line in told if "超出了可以计算的范围" in line]) == 1,
          "Orca reads the warning's text once (said %r)" % told)
    check(not any("警告" in line for line in told),
          "Orca says it warns once, by its role (said %r)" % told)
    key(session, "Return")
    check(speech.says("计算 push button.", heard),
          "the focus is back on 计算 (said %r)" % speech.said()[heard:])


def link_opens(speech, frame):
    """The link label pressed: Orca says the page is opening."""
    heard = len(speech.said())
    press(find(frame, pyatspi.ROLE_LINK))
    check(speech.says(OPENING_PAGE, heard),
          "Orca says %r (said %r)" % (OPENING_PAGE, speech.said()[heard:]))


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
        names = ["单价", "应收金额", "几折", "折扣金额"] + [name for name, _ in BOXES]
        boxes = {name: find(frame, pyatspi.ROLE_TEXT, name) for name in names}
        button = find(frame, pyatspi.ROLE_PUSH_BUTTON, "计算")
        for name, value in BOXES:
            type_into(boxes[name], value)

        orca = start_orca(session, speech)
        if not check(orca is not None,
                     "Orca starts and says %r (said %r)" % (ORCA_READY, speech.said())):
            return 1
        try:
            # With no window manager the window is given the keyboard here; the
            # first box takes the focus through its action, and Orca says so.
            session.focus_window(APP_TITLE)
            first = boxes["单价"]
            heard = len(speech.said())
            first.queryAction().doAction(action_names(first).index("SetFocus"))
            check(wait_for(lambda: "focused" in states(first)), "the box 单价 has the focus")
            check(speech.says("单价: text.", heard),
                  "Orca says the box 单价 has the focus (said %r)" % speech.said()[heard:])
            tabs = read_boxes(session, speech, boxes)
            # On through the empty result boxes to the button.
            for _ in range(3):
                key(session, "Tab")
            check(wait_for(lambda: "focused" in states(button)), "Tab moves the focus to 计算")
            check_read_once(speech, tabs)
            calculate(session, speech, boxes, button)
            rule_not_reached(session, speech, boxes, button)
            no_stale_reading(session, speech, boxes, button)
            remind(session, speech, boxes)
            instructions(session, speech)
            messages_then_focus(session, speech, boxes, button)
            warning(session, speech, boxes, button)
            link_opens(speech, frame)
            check(orca.poll() is None, "Orca is still running")
            print("note: Orca said %r" % speech.said())
            check(process.poll() is None, "the program is still running")
        finally:
            end_orca(orca)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
