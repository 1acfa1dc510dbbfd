"""Uses the window by the keys, as a screen-reader user does, and checks what Orca speaks of
each step, in English and in Slovak.

Usage: speech_end_to_end.py TELVOR ORCA_LOG

Orca runs already, on this display and session bus, and writes what it speaks into ORCA_LOG as
"SPEECH OUTPUT: '...'" lines. For each language the program is started, the drawing area gets
the keyboard by Shift+Tab from "Koniec", and every key is followed by the words Orca must speak
for it before the next key goes. Prints what Orca spoke for each key; exits 1 with the first
fault, and what Orca spoke meanwhile, on standard error.
"""

import os
import re
import subprocess
import sys
import time

telvor, log = sys.argv[1:3]

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")

# Each step: the keys (xdotool's names) and the words spoken for them, in English and Slovak.
# The keyboard cursor starts at 324, 220; Shift+arrows move it by 10 pixels.
STEPS = [
    ("space", "Point 0: 324, 220", "Bod 0: 324, 220"),
    ("space", "No point placed: too close to point 0", "Bod nepoložený: príliš blízko bodu 0"),
    ("shift+Right", "334, 220", "334, 220"),
    ("space", "Point 1: 334, 220", "Bod 1: 334, 220"),
    ("shift+Down", "334, 230", "334, 230"),
    ("space", "Point 2: 334, 230", "Bod 2: 334, 230"),
    ("ctrl+8", "Piecewise Bezier needs at least 4 points.",
     "Čiastková BK potrebuje aspoň 4 body."),
    ("ctrl+3", "Curve: Bezier", "Krivka: Bézier"),
    ("Page_Up", "Point 1: 334, 220", "Bod 1: 334, 220"),
    ("Return", "Point 1 picked up", "Bod 1 zdvihnutý"),
    ("shift+Up", "Point 1: 334, 210", "Bod 1: 334, 210"),
    ("Return", "Point 1 put down: 334, 210", "Bod 1 položený: 334, 210"),
    ("Page_Down", "Point 2: 334, 230", "Bod 2: 334, 230"),
    ("Delete", "Point 2 deleted", "Bod 2 zmazaný"),
    ("ctrl+z", "Undo: Point 2 added: 334, 230", "Späť: Bod 2 pridaný: 334, 230"),
    ("ctrl+y", "Redo: Point 2 deleted", "Znova: Bod 2 zmazaný"),
    ("ctrl+z", "Undo: Point 2 added: 334, 230", "Späť: Bod 2 pridaný: 334, 230"),
    ("ctrl+z", "Undo: Point 1 moved: 334, 220", "Späť: Bod 1 presunutý: 334, 220"),
]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def spoken():
    with open(log, encoding="utf-8", errors="replace") as f:
        return [m.group(1) for m in map(SPEECH.search, f) if m]


def wait_for(words, heard_before, seconds=30.0):
    """Waits until Orca speaks `words` (within one utterance) after the first `heard_before`
    utterances; returns how many it has spoken then, or None."""
    end = time.time() + seconds
    while time.time() < end:
        said = spoken()
        for i in range(heard_before, len(said)):
            if words in said[i]:
                return i + 1
        time.sleep(0.05)
    return None


def wait_for_quiet(seconds=0.5, at_most=10.0):
    """Waits until Orca has written nothing for `seconds`: it has dealt with what it was told.
    Orca reads the keys before the events that came earlier, and a focus it has not heard of
    yet when a key moves it on is never spoken."""
    end = time.time() + at_most
    size, since = -1, time.time()
    while time.time() < end:
        now = os.path.getsize(log)
        if now != size:
            size, since = now, time.time()
        elif time.time() - since >= seconds:
            return
        time.sleep(0.05)


def xdotool(*arguments):
    subprocess.run(["timeout", "10", "xdotool", *arguments], check=True,
                   stdout=subprocess.DEVNULL)


def run_in(language, column):
    # A state folder for each run: the autosave of the first run's points, which it leaves
    # unsaved, would be offered to the second.
    environment = dict(os.environ, LANG="C.UTF-8", LANGUAGE=language,
                       XDG_STATE_HOME=os.path.join(os.environ["XDG_STATE_HOME"], language))
    environment.pop("LC_ALL", None)
    heard = len(spoken())
    program = subprocess.Popen([telvor], env=environment)
    try:
        found = subprocess.run(
            ["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name",
             "^Telvor2000$"], stdout=subprocess.PIPE, text=True, check=False).stdout.split()
        if not found:
            fail("%s: no window captioned Telvor2000" % language)
        # No window manager gives the new window the keyboard.
        xdotool("windowfocus", "--sync", found[0])
        heard = wait_for("Telvor2000", heard)
        if heard is None:
            fail("%s: Orca did not speak the window's title" % language)
        wait_for_quiet()
        # The area gets the keyboard. Orca names it unless it has not yet heard of the focus on
        # "Koniec" when the key moves it on (it reads the keys first): that is Orca's own race.
        xdotool("key", "shift+Tab")
        wait_for_quiet()
        print("%s %-12s %s" % (language, "shift+Tab", " | ".join(spoken()[heard:])))
        heard = len(spoken())
        for step in STEPS:
            keys, words = step[0], step[column]
            xdotool("key", keys)
            began = time.time()
            now = wait_for(words, heard)
            if now is None:
                fail("%s: after %s Orca did not say %r; it said %s"
                     % (language, keys, words, spoken()[heard:]))
            print("%s %-12s %4.1f s  %s" % (language, keys, time.time() - began,
                                             " | ".join(spoken()[heard:now])))
            heard = now
    finally:
        program.kill()
        program.wait()


run_in("en", 1)
run_in("sk", 2)
print("Orca spoke every step on the drawing area, in English and in Slovak")
