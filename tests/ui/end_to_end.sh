#!/usr/bin/env bash
# Starts the built program on a virtual X display without a window manager and uses it as a
# user would, with real X events: the very first click on the drawing area, a curve, a field
# entered after a box, leaving the drawing area by every route, an unreadable field under the
# live preview, undo and redo with the keys, and a point set given on the command line. Every
# picture is compared pixel for pixel with telvor-render's.
# Usage: end_to_end.sh TELVOR SCREEN_PROBE TELVOR_RENDER
set -u
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/e2e_lib.sh" "$@"

start_end_to_end 1280x1024 "xdotool xprop" telvor-end-to-end "$@"

# A jump from outside the window brings only an enter event; a real mouse moves on from there.
enter_area() { move_area $(($1 - 1)) $(($2 - 1)) && move_area "$1" "$2"; }
type_text() { timeout 10 xdotool key ctrl+a && timeout 10 xdotool type "$1"; }
# The centres of some controls, in the client area.
lagrange=(740 20)
reset_button=(488 512)
newton=(740 52)
kardinal=(740 148)
beta=(740 180)
field_e1=(736 370)
field_e2=(736 426)
preview_box=(740 524)
bare_strip=(12 200)
about_menu=(178 -10) # "O programe" on the menu bar above the client area, after "Zobrazenie"

windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
has_focus() { [ "$(xdotool getwindowfocus)" = "$window" ]; }
marker_near() { "$probe" near $((ax + $1)) $((ay + $2)) 2 808000; }

all_white() { [ "$("$probe" count "$ax" "$ay" 649 441 ffffff)" -eq $((649 * 441)) ]; }

points=(120,300 320,100 520,350)

# The very first action is a click on the drawing area; it also activates the window, and the
# point stays.
click_area 120 300
eventually marker_near 120 300 || fail "the first click placed no point"
eventually has_focus || fail "the first click did not activate the window"
# The program's icon, compiled in, at both of its sizes.
icons=$(xprop -len 2000000 -id "$window" _NET_WM_ICON |
    grep -c -e "Icon (48 x 48)" -e "Icon (256 x 256)")
[ "$icons" -eq 2 ] || fail "the window does not carry the program's icon"
sleep 0.5
shows 120,300 || fail "the first point did not stay"

click_area 320 100
click_area 520 350
shows "${points[@]}" || fail "three points: the picture differs from telvor-render's"
click_client "${lagrange[@]}"
shows --curve lagrange "${points[@]}" || fail "the Lagrange curve differs from telvor-render's"

# Leaving the drawing area by any route takes the preview point off and puts a dragged point
# back.
click_client "${preview_box[@]}"
move_area 400 200
eventually marker_near 400 200 || fail "no preview point"
move_client "${newton[@]}"
shows --curve lagrange "${points[@]}" || fail "a jump onto a curve button left the preview point"
click_client "${preview_box[@]}"
click_area 320 100 3
move_area 350 130
eventually marker_near 350 130 || fail "the picked point does not follow the pointer"
move_client "${newton[@]}"
shows --curve lagrange "${points[@]}" || fail "a jump onto a curve button kept the dragged point"
move_area 350 130
eventually marker_near 350 130 || fail "the dragged point does not follow the pointer again"
move_to 5 5
shows --curve lagrange "${points[@]}" || fail "a jump out of the window kept the dragged point"
enter_area 350 130
eventually marker_near 350 130 || fail "the dragged point does not follow the pointer back in"
timeout 10 xdotool mousedown 1
move_area 360 140
eventually marker_near 360 140 || fail "the dragged point does not follow with a button held"
move_client "${newton[@]}"
shows --curve lagrange "${points[@]}" || fail "the dragged point followed the pointer off the area"
timeout 10 xdotool mouseup 1
click_area 320 100 3
shows --curve lagrange "${points[@]}" || fail "the point was not put down where it was"

# A field entered after a box redraws with the texts as they stand: beta2 typed as 9, then the
# About box, then a click into E1.
click_client "${beta[@]}"
click_client "${field_e2[@]}"
type_text 9
click_client "${about_menu[@]}"
eventually [ "$(windows_named '^Information$')" -eq 1 ] || fail "no About box"
press Return
eventually [ "$(windows_named '^Information$')" -eq 0 ] || fail "the About box did not close"
click_client "${field_e1[@]}"
shows --curve beta --e2 9 "${points[@]}" || fail "E1 entered after the About box did not redraw"

# With the live preview on and a field that is no number, a mouse move shows the error once;
# the moves after it show none, and the picture is the failed redraw's.
click_client "${kardinal[@]}"
click_client "${field_e1[@]}"
type_text abc
click_client "${preview_box[@]}"
move_area 400 200
eventually boxes_open 1 || fail "no error box for a preview that cannot be drawn"
press Return
eventually boxes_open 0 || fail "the error box did not close"
for step in 1 2 3 4 5; do
    move_area $((400 + 9 * step)) $((200 + 7 * step))
done
move_client "${bare_strip[@]}"
move_area 300 300
sleep 0.5
boxes_open 0 || fail "the same error box again on further mouse moves"
all_white || fail "the picture is not the failed redraw's"

# A box that opens over the drawing area is no leaving it: one box for one click.
for action in "pick up" "put down"; do
    click_area 320 100 3
    eventually boxes_open 1 || fail "no error box when a point was ${action}"
    sleep 0.5
    boxes_open 1 || fail "more than one error box when a point was ${action}"
    press Return
    eventually boxes_open 0 || fail "the error box did not close"
done

# After an error box, Tab into the next field redraws and so brings the error again.
click_client "${field_e1[@]}"
eventually boxes_open 1 || fail "no error box on entering E1"
press Return
eventually boxes_open 0 || fail "the error box did not close"
press Tab
eventually boxes_open 1 || fail "Tab into E2 after an error box did not redraw"
press Return
eventually boxes_open 0 || fail "the error box did not close"

# Undo and redo with the keys. Reset first; its button then has the focus, so that the keys
# reach the window and not a field's own undo.
click_client "${reset_button[@]}"
eventually all_white || fail "Reset did not clear the area"
for point in "${points[@]}"; do
    click_area "${point%,*}" "${point#*,}"
done
shows "${points[@]}" || fail "three points after Reset differ from telvor-render's"
press ctrl+z
shows "${points[@]:0:2}" || fail "Ctrl+Z did not take the third point back"
press ctrl+z
shows "${points[0]}" || fail "a second Ctrl+Z did not take the second point back"
press ctrl+y
shows "${points[@]:0:2}" || fail "Ctrl+Y did not bring the second point back"
click_area 320 100 3
move_area 360 180
click_area 360 180 3
shows 120,300 360,180 || fail "the dragged point is not where it was put down"
press ctrl+z
shows "${points[@]:0:2}" || fail "Ctrl+Z did not put the dragged point back at its old place"
click_area 520 350
click_client "${lagrange[@]}"
shows --curve lagrange "${points[@]}" || fail "the Lagrange curve differs before Reset"
click_client "${reset_button[@]}"
eventually all_white || fail "Reset did not clear the area"
press ctrl+z
shows --curve lagrange "${points[@]}" || fail "Ctrl+Z after Reset: points, curve not back"

# A point set given on the command line opens in the window as it starts.
lecture=$work/lecture.tvr
"$render" --curve beta --e1 2 --polygon --write-points "$lecture" 100,300 300,100 500,250 600,60
kill "$pid"
wait "$pid" 2>/dev/null
start_telvor "$lecture"
find_main_window "telvor FILE"
shows --points "$lecture" || fail "telvor FILE does not show the file's picture"
echo "first click kept, pictures equal to telvor-render's, fields entered after boxes redrawn," \
    "every route off the area taken, one error box for the moves, undo and redo with the keys," \
    "telvor FILE shows the file"
