#!/usr/bin/python3
# Reads Tonescribe's window over AT-SPI as a screen reader does: the tree,
# the display's name and description, the buttons' names; presses buttons
# through their accessible actions and listens to what the display says.
# Exits 0 when all holds, 1 with the reasons otherwise.
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def find_application(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def listen(seconds, events):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


app = find_application("Tonescribe")
if app is None:
    print("Tonescribe did not appear on the accessibility bus")
    sys.exit(1)
everything = list(nodes(app))
views = [n for n in everything if n.getRole() == pyatspi.ROLE_IMAGE]
check(len(views) == 1, f"one image (the display), found {len(views)}")
if not views:
    print("\n".join(failures))
    sys.exit(1)
view = views[0]
check(view.name == "Oscilloscope", f"the display's name: {view.name!r}")
check(view.description == "No frequency, level 0 dB", f"its description: {view.description!r}")

buttons = {}
for node in everything:
    if node.getRole() in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_PUSH_BUTTON):
        # Hidden ones too (the toolbar's button for what does not fit).
        check(node.name != "", "a toolbar button without a name")
        if showing(node):
            check(node.getState().contains(pyatspi.STATE_FOCUSABLE),
                  f"the button {node.name!r} cannot be reached with Tab")
            buttons[node.name] = node
    if node.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM):
        check(node.name != "", "a menu item without a name")
        check("  " not in node.name, f"a menu item read with its padding: {node.name!r}")
for name in ("Play / Pause", "Oscilloscope", "Fourier Transform", "Show Labels",
             "Signal Generator"):
    check(name in buttons, f"the button {name!r}")

said = []  # (seconds, what changed, the new text) of the display


def heard(event):
    if event.source.getRole() != pyatspi.ROLE_IMAGE:
        return
    if event.type.endswith("accessible-name"):
        said.append((time.time(), "name", event.source.name))
    else:
        said.append((time.time(), "description", event.source.description))


pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description",
                                       "object:property-change:accessible-name")


def press(name):
    if name in buttons:
        buttons[name].queryAction().doAction(0)


press("Signal Generator")
press("Play / Pause")
listen(4.5, said)
descriptions = [(t, text) for t, what, text in said if what == "description"]
check(any(text.startswith("Frequency ") and text.endswith(" dB") for _, text in descriptions),
      f"the read-outs said while recording the tone: {descriptions!r}")
gaps = [b[0] - a[0] for a, b in zip(descriptions, descriptions[1:])]
check(all(gap >= 0.9 for gap in gaps), f"at most one description a second: gaps {gaps!r}")
check(len(descriptions) <= 6, f"{len(descriptions)} descriptions in 4.5 s")

said.clear()
press("Fourier Transform")
listen(2.5, said)
check(("name", "Fourier transform") in [(what, text) for _, what, text in said],
      f"the new mode said: {said!r}")
check(view.description.startswith("Strongest peaks "),
      f"the Fourier display's description: {view.description!r}")

print("\n".join(failures) if failures else "the screen reader heard what the display shows")
sys.exit(1 if failures else 0)
