#!/usr/bin/env bash
# The teaching views in the built program on a virtual X display without a window manager, used
# with real X events: the tool window opens from the menu "Zobrazenie" beside the main window, a
# compare box adds its curve, a parameter slider moved by the keys writes its field, a dragged
# slider redraws before the button is released, and closing the tool window brings back the
# picture of the design. Every picture is compared pixel for pixel with telvor-render's.
# Usage: views_end_to_end.sh TELVOR SCREEN_PROBE TELVOR_RENDER
set -u
telvor=$1
probe=$2
render=$3
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/e2e_lib.sh"

# Wide enough for the tool window beside the main window.
run_on_virtual_display 1600x1024 xdotool "$@"
begin_run telvor-views-end-to-end
find_main_window

views_open() { xdotool search --onlyvisible --name '^Ucebne pohlady$' >/dev/null 2>&1; }
views_closed() { ! views_open; }

differs_from() { ! "$probe" same "$ax" "$ay" "$1"; }

points=(60,380 150,90 280,330 380,60 500,300 600,120)
for point in "${points[@]}"; do
    click_area "${point%,*}" "${point#*,}"
done
click_client 740 212 # B-spline
shows --curve b-spline "${points[@]}" || fail "the B-spline differs from telvor-render's"

# "Zobrazenie" on the menu bar, then its first entry.
click_client 76 -10
sleep 0.5
press Down Return
eventually views_open || fail "the menu Zobrazenie opened no tool window Ucebne pohlady"
tool=$(xdotool search --onlyvisible --name '^Ucebne pohlady$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$tool" | sed 's/^/tool_/')"
[ "$tool_X" -ge $((cx + 792)) ] || fail "the tool window covers the main window"
shows --curve b-spline "${points[@]}" || fail "opening the tool window changed the picture"

# The controls' centres in the tool window, at the program's fonts.
click_tool() { click_at $((tool_X + $1)) $((tool_Y + $2)); }
bezier_box=(32 77)
construction_box=(30 198)
t_handle=(40 220)
degree_slider=(96 351)
close_button=(228 416)

click_tool "${bezier_box[@]}"
shows --compare bezier --curve b-spline "${points[@]}" ||
    fail "the compare box Bezier did not add the Bezier curve"

# The degree slider takes the focus; Home and five steps to the right write 5 into Stupen.
click_tool "${degree_slider[@]}"
press Home Right Right Right Right Right
shows --compare bezier --curve b-spline --e3 5 "${points[@]}" ||
    fail "the degree slider did not write 5 and redraw"

click_tool "${construction_box[@]}"
shows --compare bezier --curve b-spline --e3 5 --construction 0 "${points[@]}" ||
    fail "the construction at t = 0 differs from telvor-render's"
cp "$work/expected.bmp" "$work/t0.bmp"
move_to $((tool_X + t_handle[0])) $((tool_Y + t_handle[1]))
timeout 10 xdotool mousedown 1
move_to $((tool_X + t_handle[0] + 40)) $((tool_Y + t_handle[1]))
move_to $((tool_X + t_handle[0] + 80)) $((tool_Y + t_handle[1]))
eventually differs_from "$work/t0.bmp" || fail "dragging t did not redraw before the release"
timeout 10 xdotool mouseup 1
press Home
shows --compare bezier --curve b-spline --e3 5 --construction 0 "${points[@]}" ||
    fail "Home on the slider of t did not go back to t = 0"

click_tool "${close_button[@]}"
eventually views_closed || fail "Zavriet did not close the tool window"
shows --curve b-spline --e3 5 "${points[@]}" ||
    fail "closing the tool window did not restore the picture of the design"
echo "tool window opened from the menu, compared curve, slider by the keys and by a drag," \
    "closing restores the picture: all equal to telvor-render's"
