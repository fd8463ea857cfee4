"""Drives the program through AT-SPI, as a screen reader's user would, and listens to what it
tells screen readers after each command: the notification that shows with a result (Orca speaks
its name), or the alert that a failure opens (Orca reads its text).

    announcement_listener.py PROGRAM

Run it on an X display with a session bus (window_announcement_test does both).
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The options chosen first, beside the start ones (230 V, Cosfi 1).
CHOSEN = ["Monofase"]
# (what is typed, which button is pressed, what must be heard). Typed: {field name: text}.
# Under Italian settings.
CASES = [
    ({"Potenza Watt": "4600"}, "Calcola Corrente", "Corrente Ampere 20"),
    # The same result again: said again, not taken as nothing new.
    ({}, "Calcola Corrente", "Corrente Ampere 20"),
    ({"Corrente Ampere": "10"}, "Calcola Potenza", "Potenza Watt 2300"),
    ({"Lunghezza linea": "50", "Sezione linea mmq": "2,5"}, "Calcola CDT",
     "CDT percentuale 1,91304347826087"),
    ({}, "Clear#0", "Corrente Ampere 0"),
    ({}, "Clear#1", "Potenza Watt 0"),
    ({}, "Clear#2", "CDT percentuale vuoto"),
]
# (what is typed, which button is pressed, words the alert's text must hold).
FAILURES = [
    ({"Potenza Watt": "4600x"}, "Calcola Corrente", ["Potenza Watt", "«x»"]),
    ({"Sezione linea mmq": "0"}, "Calcola CDT", ["Sezione linea mmq"]),
]
TIMEOUT_S = 20


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_application(name):
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    sys.exit(f"no application named {name} on the accessibility bus")


class Listener:
    def __init__(self):
        self.heard = []  # (role name, name, texts)
        self.loop = GLib.MainLoop()

    def on_event(self, event):
        source = event.source
        role = source.getRoleName()
        if event.type.startswith("object:state-changed:showing") and event.detail1 == 1 \
                and role == "notification":
            self.heard.append(("notification", source.name, []))
        elif event.type.startswith("window:activate") and role == "alert":
            texts = [node.name for node in walk(source) if node.name]
            self.heard.append(("alert", source.name, texts))

    def wait_for(self, count):
        """Runs the event loop until `count` things were heard, or the time is up."""
        def check():
            if len(self.heard) >= count:
                self.loop.quit()
                return False
            return True
        GLib.timeout_add(50, check)
        timeout = GLib.timeout_add_seconds(TIMEOUT_S, self.loop.quit)
        self.loop.run()
        GLib.source_remove(timeout)


def main():
    program = sys.argv[1]
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       LC_ALL="it_IT.UTF-8", LANGUAGE="it")
    process = subprocess.Popen([program], env=environment, stdin=subprocess.DEVNULL)
    faults = []
    try:
        app = find_application(os.path.basename(program))
        nodes = list(walk(app))

        def field(name):
            return next(n for n in nodes if n.getRoleName() == "text" and n.name == name)

        buttons = [n for n in nodes if n.getRoleName() == "push button"]

        def button(name):
            base, _, index = name.partition("#")
            found = [b for b in buttons if b.name == base]
            return found[int(index or 0)]

        listener = Listener()
        pyatspi.Registry.registerEventListener(
            listener.on_event, "object:state-changed:showing", "window:activate")

        def press(typed, pressed):
            """Types, presses, and returns what was heard then."""
            before = len(listener.heard)
            for name, text in typed.items():
                field(name).queryEditableText().setTextContents(text)
            button(pressed).queryAction().doAction(0)
            listener.wait_for(before + 1)
            said = listener.heard[before:]
            print(f"{pressed}: {said}")
            return said

        for name in CHOSEN:
            option = next(n for n in nodes if n.getRoleName() == "radio button" and n.name == name)
            option.queryAction().doAction(0)
        time.sleep(0.3)

        for typed, pressed, expected in CASES:
            said = press(typed, pressed)
            if [(kind, name) for kind, name, _ in said] != [("notification", expected)]:
                faults.append(f"{pressed}: heard {said}, not the notification «{expected}»")

        # Each failure stops a field that the next one does not read.
        for typed, pressed, words in FAILURES:
            said = press(typed, pressed)
            alerts = [texts for kind, _, texts in said if kind == "alert"]
            if len(said) != 1 or not alerts:
                faults.append(f"{pressed} failing: heard {said}, not one alert")
                continue
            text = " ".join(alerts[0])
            missing = [word for word in words if word not in text]
            if missing:
                faults.append(f"{pressed} failing: the alert «{text}» does not name {missing}")
            # Closes the alert with its only button, as Enter would.
            for found in walk(pyatspi.Registry.getDesktop(0)):
                if found.getRoleName() == "push button" and found.parent is not None \
                        and found.parent.getRoleName() == "alert":
                    found.queryAction().doAction(0)
            time.sleep(0.5)
    finally:
        process.terminate()
        process.wait(10)

    for fault in faults:
        print("FAIL:", fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
