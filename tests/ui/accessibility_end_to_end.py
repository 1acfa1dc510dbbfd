"""Reads the running window through AT-SPI, as a screen reader does, and acts through it.

Usage: accessibility_end_to_end.py SCREEN_PROBE TELVOR_RENDER WORK_FOLDER

The program runs already, on this display and on this session bus; the accessibility bus is
up. Checks the names of the fields and of the title, that the decorations are not read, the
drawing area as a named graphic with one child per point (named with its number and
coordinates, where its marker is on the screen), that points placed, moved and deleted and the
curve chosen reach the reader, that a curve button pressed through its action redraws (the
screen compared with telvor-render's picture), that an error box is an alert, and that after
English is chosen in the menu the area and its points are read, and heard of, in English. Exits
1 with the first fault on standard error.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

probe, render, work = sys.argv[1:4]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump():
    """Delivers the events that have arrived, so that the reader's cache follows them."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def eventually(check, seconds=10.0):
    end = time.time() + seconds
    while True:
        pump()
        result = check()
        if result or time.time() > end:
            return result
        time.sleep(0.2)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node):
    """The node and all below it, with the role and name of each; a window that closes while
    it is read (a box that goes) is left out, as a screen reader leaves it."""
    try:
        role, name, below = node.getRoleName(), node.name, children(node)
    except GLib.Error:
        return
    yield node, role, name
    for child in below:
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for node, node_role, node_name in walk(root):
        if node_role == role and (name is None or node_name == name):
            return node
    return None


def application():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.name == "telvor":
            return app
    return None


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def act(node, *names):
    """Runs the first of the node's actions that has one of these names."""
    if node is None:
        fail("nothing to act on with %s" % (names,))
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in names:
            action.doAction(i)
            return
    fail("%s %r offers none of the actions %s" % (node.getRoleName(), node.name, names))


def run(*command):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True).returncode == 0


def shows(area_x, area_y, *render_args):
    """Whether the screen shows telvor-render's picture of these arguments, within 10 s."""
    expected = work + "/expected.bmp"
    subprocess.run([render, "--out", expected, *render_args], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)
    return eventually(lambda: run(probe, "same", str(area_x), str(area_y), expected))


def click(x, y, button=1):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=False)
    subprocess.run(["xdotool", "click", str(button)], check=True)


# What the reader hears: (event type, role and name of its source, detail).
heard = []


def hear(event):
    try:
        source = (event.source.getRoleName(), event.source.name)
    except GLib.Error:
        source = None
    heard.append((event.type, source, event.detail1))


def heard_from(kind, source):
    return [h for h in heard if h[0].startswith(kind) and h[1] == source]


# Qt sends the removal of a child only to readers that listen to state changes as well, as
# screen readers do.
pyatspi.Registry.registerEventListener(
    hear, "object:children-changed", "object:property-change:accessible-name",
    "object:property-change:accessible-description", "object:state-changed")
AREA = ("image", "Kresliaca plocha")

app = eventually(application, 20)
if not app:
    fail("no application telvor on the accessibility bus")
frame = eventually(lambda: find(app, "frame", "Telvor2000"))
if not frame:
    fail("no frame named Telvor2000")

# The fields by their labels, and the labels tied to them.
for name in ("Stupen:", "Alfa,Beta1:", "Beta2:"):
    field = find(frame, "text", name)
    if not field:
        fail("no text field named %r" % name)
    labels = [r for r in field.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    if not labels or labels[0].getTarget(0).name != name:
        fail("the field %r is not labelled by its label" % name)

if not find(frame, "label", "Telvor 2000"):
    fail("the title is not read as Telvor 2000")
read_names = {name for _, _, name in walk(frame)}
for decoration in ("by", "ZUBO", "T E L V O R  2000"):
    if decoration in read_names:
        fail("the decoration %r is read" % decoration)
client = find(frame, "filler")
if [c.getRoleName() for c in children(client) if c.getRoleName() in ("frame", "filler")]:
    fail("the bevels or another unnamed part are read: %s"
         % [(c.getRoleName(), c.name) for c in children(client)])

area = find(frame, "image", "Kresliaca plocha")
if not area:
    fail("no graphic named Kresliaca plocha")
if area.description != "Ziadna krivka" or area.childCount != 0:
    fail("the new area reads %r with %d children" % (area.description, area.childCount))
probed = subprocess.run([probe, "area"], stdout=subprocess.PIPE, text=True, check=True)
ax, ay = (int(v) for v in probed.stdout.split())
if extents(area) != (ax, ay, 649, 441):
    fail("the area is at %s on the screen, read as %s" % ((ax, ay), extents(area)))

# Three points placed with the mouse (the first click also activates the window): one child
# each, named and placed as its marker.
points = [(100, 300), (300, 100), (500, 350)]
for x, y in points:
    click(ax + x, ay + y)
if not eventually(lambda: area.childCount == 3):
    fail("three points placed, the area reads %d children" % area.childCount)
if not eventually(lambda: len(heard_from("object:children-changed:add", AREA)) == 3):
    fail("three points placed, the reader heard %s" % heard)
for i, (x, y) in enumerate(points):
    point = area.getChildAtIndex(i)
    if point.name != "Bod %d: %d, %d" % (i, x, y):
        fail("point %d is read as %r" % (i, point.name))
    px, py, width, height = extents(point)
    if (px + width // 2, py + height // 2) != (ax + x, ay + y):
        fail("point %d is read at %s, its marker is at %s"
             % (i, extents(point), (ax + x, ay + y)))

# A curve button pressed through its actions redraws, once per press, and the area's
# description follows.
for button, action, curve in (("Lagrange", "Toggle", "lagrange"), ("Bezier", "Press", "bezier")):
    node = find(frame, "radio button", button)
    act(node, action)
    if not shows(ax, ay, "--curve", curve, *("%d,%d" % p for p in points)):
        fail("%s through its action %s: the picture differs from telvor-render's"
             % (button, action))
    if not eventually(lambda: node.getState().contains(pyatspi.STATE_CHECKED)):
        fail("%s is not read as checked" % button)
    if not eventually(lambda: area.description == "Krivka: " + button):
        fail("the area's description reads %r, not the curve %s" % (area.description, button))
    if not eventually(lambda: heard_from("object:property-change:accessible-description", AREA)):
        fail("no change of the area's description was heard for %s" % button)
    del heard[:]

# "Ciastkova BK" with three points is refused: Bezier stays drawn and checked, and the refused
# button's description, which the reader hears change, says why.
node = find(frame, "radio button", "Ciastkova BK")
bezier = find(frame, "radio button", "Bezier")
act(node, "Press")
if not eventually(lambda: node.description == "Ciastkova BK potrebuje aspon 4 body."):
    fail("the refused Ciastkova BK's description reads %r" % node.description)
if not eventually(lambda: heard_from("object:property-change:accessible-description",
                                     ("radio button", "Ciastkova BK"))):
    fail("no change of the refused button's description was heard")
if not bezier.getState().contains(pyatspi.STATE_CHECKED):
    fail("after the refused Ciastkova BK, Bezier is not read as checked")
if node.getState().contains(pyatspi.STATE_CHECKED):
    fail("the refused Ciastkova BK is read as checked")
if not shows(ax, ay, "--curve", "bezier", *("%d,%d" % p for p in points)):
    fail("the refused Ciastkova BK changed the picture")
del heard[:]

# A point dragged and put down is read at its new place; a deleted one goes, and the later
# ones move down.
click(ax + 310, ay + 110, 3)
click(ax + 350, ay + 150, 3)
if not eventually(lambda: area.getChildAtIndex(1).name == "Bod 1: 350, 150"):
    fail("the dragged point is read as %r" % area.getChildAtIndex(1).name)
if not eventually(lambda: heard_from("object:property-change:accessible-name",
                                     ("image", "Bod 1: 350, 150"))):
    fail("the dragged point's new name was not heard: %s" % heard)
act(find(frame, "check box", "Vymazanie"), "Toggle", "Press")
click(ax + 110, ay + 290)
if not eventually(lambda: area.childCount == 2):
    fail("after a deletion the area reads %d children" % area.childCount)
if not eventually(lambda: [c.name for c in children(area)]
                  == ["Bod 0: 350, 150", "Bod 1: 500, 350"]):
    fail("after a deletion the points read %s" % [c.name for c in children(area)])
if not eventually(lambda: heard_from("object:children-changed:remove", AREA)):
    fail("the deleted point's going was not heard: %s" % heard)

# An error box is an alert: a degree that is no number, and the B-spline.
find(frame, "text", "Stupen:").queryEditableText().setTextContents("abc")
act(find(frame, "radio button", "B-spline"), "Press")
alert = eventually(lambda: find(app, "alert"))
if not alert:
    fail("the error box is not read as an alert")
read_in_alert = {name for _, _, name in walk(alert)}
if "Invalid variant type conversion." not in read_in_alert:
    fail("the alert does not read the error: %s" % read_in_alert)
act(find(alert, "push button", "OK"), "Press")
if not eventually(lambda: find(app, "alert") is None):
    fail("the alert's OK did not close it")

# English chosen in the menu "Zobrazenie" -> "Jazyk": the reader is told that the area, its
# curve and its points have new names, and reads them.
del heard[:]
english = next((node for node, role, name in walk(frame)
                if role.endswith("menu item") and name == "English"), None)
act(english, "Press", "Toggle")
if not eventually(lambda: area.name == "Drawing area"):
    fail("in English the area reads %r" % area.name)
if not eventually(lambda: area.description.startswith("Curve: ")):
    fail("in English the area's description reads %r" % area.description)
if not eventually(lambda: [c.name for c in children(area)]
                  == ["Point 0: 350, 150", "Point 1: 500, 350"]):
    fail("in English the points read %s" % [c.name for c in children(area)])
ENGLISH_AREA = ("image", "Drawing area")
for kind, source in (("object:property-change:accessible-name", ENGLISH_AREA),
                     ("object:property-change:accessible-description", ENGLISH_AREA),
                     ("object:property-change:accessible-name", ("image", "Point 0: 350, 150")),
                     ("object:property-change:accessible-name", ("image", "Point 1: 500, 350"))):
    if not eventually(lambda: heard_from(kind, source)):
        fail("in English the reader heard no %s of %s: %s" % (kind, source, heard))

print("fields named by their labels, decorations left out, the area with one child per point,"
      " changes heard, curve buttons redraw through their actions, the error box an alert,"
      " the new names of another language heard")
