#!/usr/bin/python3
"""Reads the exercise the way a screen reader does, over the AT-SPI bus.

Runs inside a private session bus with a display and a window manager (see
accessibility_test.sh). Starts the program, finds it on the accessibility bus, checks
what the bus says about the sentence's field, the button and the result line,
types 20 and presses the button, reads the result, then provokes the error
dialog and reads its text. Exit code 77 when no accessibility bus can be had.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

SKIP = 77
SENTENCE = "Na oplotenie záhonu ruží sme potrebovali spolu … m."
RESULT = "Strana záhonu ma dĺžku5m."


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def accessibility_bus_address():
    """The address of the accessibility bus, started on demand by the session bus."""
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                  None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000,
                                  None)
        return reply.unpack()[0]
    except GLib.Error as error:
        print(f"no accessibility bus: {error.message}", file=sys.stderr)
        return None


if not accessibility_bus_address():
    sys.exit(SKIP)

import pyatspi  # noqa: E402  (connects to the bus found above)

events = []


def on_event(event):
    try:
        what = (event.type, event.source.getRoleName(), event.source.name)
        if event.type.startswith("object:text-changed"):
            # What a screen reader speaks of a live region: the text put in, and where.
            what += (event.detail1, event.any_data)
        events.append(what)
    except Exception:  # the source may be gone already
        pass


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                       "object:text-changed:insert")


def pump():
    """Delivers the events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        try:
            found = probe()
        except Exception:  # objects come and go while the program works
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail(f"timed out waiting for {what}")


def describe(accessible):
    return f"role={accessible.getRoleName()!r} name={accessible.name!r}"


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"{describe(accessible)} offers no Press action: {names}")
    action.doAction(names.index("Press"))


program = os.environ["ROSE_BIN"]
out = os.environ.get("E2E_OUT", ".")
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
with open(os.path.join(out, "app.log"), "wb") as log:
    app_process = subprocess.Popen([program], env=environment, stdout=log, stderr=log)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "rose-bed" and app.get_process_id() == app_process.pid:
            return app
    return None


try:
    app = wait_for("the program on the accessibility bus", application, 15)
    print(f"application: {describe(app)}")

    def main_window():
        return next((w for w in app if w.getRoleName() == "frame" and w.name == "Záhon"), None)

    window = wait_for("the window 'Záhon'", main_window)
    print(f"window: {describe(window)}")
    controls = list(window)
    labels = [c for c in controls if c.getRoleName() == "label"]
    fields = [c for c in controls if c.getRoleName() == "text"]
    buttons = [c for c in controls if c.getRoleName() == "push button"]
    if len(fields) != 1 or len(buttons) != 1:
        fail(f"expected one field and one button, found {[describe(c) for c in controls]}")
    field, button = fields[0], buttons[0]

    # Before any calculation: the title, the sentence and the question read as
    # static text, and the one empty label is the result line.
    names = [label.name for label in labels]
    for expected in ("ZÁHON RUŽÍ", "Aka dlhá je strana záhonu?"):
        if expected not in names:
            fail(f"no label reads {expected!r}: {names}")
    if not any(" ".join(n.split()) == "Na oplotenie záhonu ruží sme potrebovali spolu m."
               for n in names):
        fail(f"no label reads the sentence: {names}")
    empty = [label for label in labels if label.name == ""]
    if len(empty) != 1:
        fail(f"expected one empty result line, labels read {names}")
    result = empty[0]

    if field.name != SENTENCE:
        fail(f"the field is named {field.name!r}, not {SENTENCE!r}")
    if "editable" not in states(field):
        fail(f"the field is not editable: {sorted(states(field))}")
    if button.name != "Výpočet":
        fail(f"the button is named {button.name!r}")
    wait_for("the focus on the button at first", lambda: "focused" in states(button))

    # Into the field by the accessibility bus, type on the keyboard, press the
    # button by the accessibility bus.
    wait_for("the window to be active", lambda: "active" in states(window))
    field.queryComponent().grabFocus()
    wait_for("the focus in the field", lambda: "focused" in states(field))
    subprocess.run(["xdotool", "type", "--delay", "20", "20"], check=True)
    wait_for("the typed text in the field", lambda: text_of(field) == "20")
    press(button)
    wait_for("the result line", lambda: result.name == RESULT)
    wait_for("the result line's change to be announced",
             lambda: ("object:property-change:accessible-name", "label", RESULT) in events)
    # The result line speaks for itself, though it never has the focus: its new
    # text arrives as text put into it, as a live region's does, and reads back.
    wait_for("the result line's new text to be announced", lambda: (
        "object:text-changed:insert", "label", RESULT, 0, RESULT) in events)
    if text_of(result) != RESULT:
        fail(f"the result line's text reads {text_of(result)!r}")
    # Only the result line is live: the other labels never change, and the
    # field's own typing is the field's.
    others = [e for e in events
              if e[0].startswith("object:text-changed") and e[1] == "label" and e[2] != RESULT]
    if others:
        fail(f"text changes announced of other labels: {others}")

    print("after typing 20 and pressing the button:")
    print(f"  field:  {describe(field)} text={text_of(field)!r}")
    print(f"  button: {describe(button)}")
    print(f"  result: {describe(result)} (name change announced)")
    for label in labels:
        if label is not result:
            print(f"  label:  {describe(label)}")

    # Text that is no number: the error dialog's message reads on the bus.
    field.queryEditableText().setTextContents("abc")
    wait_for("the new text in the field", lambda: text_of(field) == "abc")
    press(button)

    def error_dialog():
        return next((w for w in app if w.getRoleName() in ("alert", "dialog")
                     and "showing" in states(w)), None)

    dialog = wait_for("the error dialog", error_dialog)
    message = wait_for("the dialog's message",
                       lambda: next((c for c in dialog if c.getRoleName() == "label"
                                     and "abc" in c.name), None))
    dialog_buttons = wait_for("the dialog's buttons", lambda: [
        b for b in pyatspi.findAllDescendants(dialog, lambda c: c.getRoleName() == "push button")
    ])
    print("error dialog:")
    print(f"  dialog:  {describe(dialog)}")
    print(f"  message: {describe(message)}")
    for b in dialog_buttons:
        print(f"  button:  {describe(b)}")
    if [b.name for b in dialog_buttons] != ["OK", "Cancel"]:
        fail(f"dialog buttons {[b.name for b in dialog_buttons]}")

    # OK goes back to the window, unchanged.
    press(dialog_buttons[0])
    wait_for("the dialog to close", lambda: error_dialog() is None)
    if result.name != RESULT:
        fail(f"the result line changed to {result.name!r}")

    # Close the window from the keyboard, as a user would.
    wait_for("the window to be active again", lambda: "active" in states(window))
    subprocess.run(["xdotool", "key", "alt+F4"], check=True)
    try:
        code = app_process.wait(10)
    except subprocess.TimeoutExpired:
        fail("the program did not end after Alt+F4")
    if code != 0:
        fail(f"the program ended with exit code {code}")
    print("accessibility test passed")
finally:
    if app_process.poll() is None:
        app_process.kill()
        app_process.wait()
