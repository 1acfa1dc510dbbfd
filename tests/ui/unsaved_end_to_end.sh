#!/usr/bin/env bash
# No work is lost, in the built program on a virtual X display without a window manager, used
# with real X events: three points placed with the mouse and Enter on "Koniec" (which has the
# focus) ask first and Escape keeps everything; the autosave holds the points; a program killed
# with SIGKILL and started again offers them back and Enter restores them, as unsaved work; a
# file on the command line opens first and the left work waits; Escape on the offer leaves it
# for the next start, and "Zahodit" removes it. Every picture is compared pixel for pixel with
# telvor-render's.
# Usage: unsaved_end_to_end.sh TELVOR SCREEN_PROBE TELVOR_RENDER
set -u
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/e2e_lib.sh" "$@"

start_end_to_end 1280x1024 xdotool telvor-unsaved-end-to-end "$@"

points=(120,300 320,100 520,350)
autosaves=$XDG_STATE_HOME/telvor

# Before the main window is known: the windows titled Telvor2000, boxes and main window alike.
titled_program() { [ "$(boxes_besides none)" -eq "$1" ]; }
titled() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }
running() { kill -0 "$pid" 2>/dev/null && ! ps -o stat= -p "$pid" | grep -q Z; }
autosave() { ls "$autosaves"/autosave-*.tvr 2>/dev/null; }
# The autosave holds exactly what telvor-render writes for the points.
autosave_holds() {
    "$render" --write-points "$work/expected.tvr" "$@" &&
        [ "$(autosave | wc -l)" -eq 1 ] && cmp -s "$(autosave)" "$work/expected.tvr"
}

for point in "${points[@]}"; do
    click_area "${point%,*}" "${point#*,}"
done
shows "${points[@]}" || fail "three points: the picture differs from telvor-render's"
eventually titled 'Telvor2000*' || fail "the title does not mark the unsaved points"
eventually autosave_holds "${points[@]}" || fail "the autosave does not hold the three points"

# The clicks gave the drawing area the keyboard; Tab hands it on to Koniec, the first control of
# the window's tab order. Enter there asks, and Escape keeps everything as it was.
press Tab
press Return
eventually boxes_open 1 || fail "Enter on Koniec with unsaved points asked nothing"
sleep 0.5
running || fail "Enter on Koniec ended the program with unsaved points"
press Escape
eventually boxes_open 0 || fail "Escape did not close the question"
running || fail "Escape ended the program"
shows "${points[@]}" || fail "after Escape the picture differs from before"
titled 'Telvor2000*' || fail "after Escape the title lost its mark"

# Killed, the program leaves its autosave; started again, it offers the points back.
kill -KILL "$pid"
wait "$pid" 2>/dev/null
autosave_holds "${points[@]}" || fail "SIGKILL did not leave the autosave"
start_telvor
# The main window and the question, both titled Telvor2000 until the work is restored.
eventually titled_program 2 || fail "the left points were not offered back"
press Return
eventually titled_program 0 || fail "Enter did not close the offer"
find_main_window "after Enter on the offer"
shows "${points[@]}" || fail "Enter did not restore the three points exactly"
titled 'Telvor2000*' || fail "the restored points are not marked unsaved"

# A file on the command line opens first; the left work waits for a start without one.
kill -KILL "$pid"
wait "$pid" 2>/dev/null
lecture=$work/lecture.tvr
"$render" --curve beta --e1 2 --polygon --write-points "$lecture" 100,300 300,100 500,250 600,60
start_telvor "$lecture"
find_main_window "telvor FILE with left work"
shows --points "$lecture" || fail "telvor FILE with left work does not show the file"
titled 'lecture.tvr - Telvor2000' || fail "the title does not name the opened file"
boxes_open 0 || fail "telvor FILE asked about the left work"
press Return
eventually eval '! running' || fail "Koniec with nothing changed did not end the program"
wait "$pid" || fail "Koniec with nothing changed did not end the program with status 0"
autosave_holds "${points[@]}" || fail "the left work did not wait for a start without a file"

# Escape on the offer is "not now": the left work waits for the next start.
start_telvor
eventually titled_program 2 || fail "the left points were not offered again"
press Escape
eventually titled_program 1 || fail "Escape did not close the offer"
find_main_window "after Escape on the offer"
shows || fail "Escape on the offer did not leave the area white"
titled 'Telvor2000' || fail "Escape on the offer changed the title"
autosave_holds "${points[@]}" || fail "Escape on the offer did not keep the left work"
press Return
eventually eval '! running' || fail "Koniec after Escape on the offer did not end the program"
wait "$pid" || fail "Koniec after Escape on the offer did not end with status 0"

# Discarded, the left work goes.
start_telvor
eventually titled_program 2 || fail "the left points were not offered after Escape"
press alt+z
eventually titled_program 1 || fail "Zahodit did not close the offer"
find_main_window "after discarding the offer"
shows || fail "discarding the offer did not leave the area white"
titled 'Telvor2000' || fail "discarding the offer changed the title"
[ -z "$(autosave)" ] || fail "the discarded work is still kept"
echo "Enter on Koniec asked and Escape kept the points, the autosave held them, SIGKILL left" \
    "them, Enter on the offer restored them unsaved, telvor FILE opened first, Escape on the" \
    "offer kept them for the next start, Zahodit removed them"
