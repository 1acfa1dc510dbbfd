#!/usr/bin/env bash
# The tool window "Ucebne pohlady" with the main window on a 1024 x 768 screen, in the built
# program on a virtual X display without a window manager, used with real X events: it opens
# beside the main window, which moves aside to make room, so that it covers none of it; Reset
# keeps t, which the next curve takes up; the main window's keys undo and redo while the tool
# window has the focus, and undo brings back t with the points. With the legend and the plot on,
# the tool window grows within the screen and still covers none of the main window. Every
# picture is compared pixel for pixel with telvor-render's.
# Usage: tool_window_end_to_end.sh TELVOR SCREEN_PROBE TELVOR_RENDER
set -u
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/e2e_lib.sh" "$@"

start_end_to_end 1024x768 xdotool telvor-tool-window-end-to-end "$@"

points=(60,380 150,90 280,330 380,60 500,300 600,120)
place_points() {
    for point in "${points[@]}"; do
        click_area "${point%,*}" "${point#*,}"
    done
}
place_points
click_client 740 212 # B-spline
shows --curve b-spline "${points[@]}" || fail "the B-spline differs from telvor-render's"

click_client 117 -10 # "Zobrazenie"
sleep 0.5
press Down Return
tool=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ucebne pohlady$' | head -n 1)
[ -n "$tool" ] || fail "the menu Zobrazenie opened no tool window Ucebne pohlady"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$tool" | sed 's/^/tool_/')"
eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/main_/')"
if [ $((tool_X + tool_WIDTH)) -gt 1024 ] || [ $((tool_Y + tool_HEIGHT)) -gt 768 ]; then
    fail "the tool window does not fit the screen"
fi
[ "$tool_X" -ge $((main_X + main_WIDTH)) ] || [ $((tool_X + tool_WIDTH)) -le "$main_X" ] ||
    fail "the tool window covers the main window"
# The main window has moved aside: its drawing area is elsewhere now.
find_main_window "after the tool window opened"
shows --curve b-spline "${points[@]}" || fail "opening the tool window changed the picture"

# The controls of the tool window at its smallest size.
click_tool() { click_at $((tool_X + $1)) $((tool_Y + $2)); }
construction_box=(30 310)
t_handle=(42 333)
bare=(20 590)

click_tool "${construction_box[@]}"
# t = 5.40: the end of the seven pieces, then 16 pages of 0.10 back.
click_tool "${t_handle[@]}"
press End
for _ in $(seq 16); do press Page_Down; done
shows --curve b-spline --construction 5.4 "${points[@]}" ||
    fail "the construction at t = 5.40 differs from telvor-render's"

# Reset keeps t; the same curve drawn again shows it at the same t.
click_client 488 512
shows --no-markers || fail "Reset did not clear the picture"
place_points
click_client 740 212
shows --curve b-spline --construction 5.4 "${points[@]}" || fail "Reset did not keep t"

# t moved to 2.00, then the keys of the main window in the tool window: seven undos take back
# the six points and Reset, and bring back t as it was before Reset.
click_tool "${t_handle[@]}"
press Home
for _ in $(seq 20); do press Page_Up; done
shows --curve b-spline --construction 2 "${points[@]}" || fail "t did not move to 2.00"
click_tool "${bare[@]}"
for _ in $(seq 7); do press ctrl+z; done
shows --curve b-spline --construction 5.4 "${points[@]}" ||
    fail "Ctrl+Z in the tool window did not undo Reset with t"
press ctrl+y
shows --curve b-spline --construction 5.4 || fail "Ctrl+Y in the tool window did not redo Reset"
# The plot under its box and the legend under the compare boxes, on the points again: the tool
# window grows downwards and lets its groups scroll rather than reach below the
# screen or over the main window; the picture gets the Lagrange curve under it and nothing of the
# two.
place_points
click_client 740 212
shows --curve b-spline --construction 5.4 "${points[@]}" || fail "the B-spline did not take up t"
basis_box=(30 542)
lagrange_box=(30 51)
tool_geometry() { eval "$(xdotool getwindowgeometry --shell "$tool" | sed 's/^/tool_/')"; }
click_tool "${basis_box[@]}"
tool_geometry
click_tool "${lagrange_box[@]}"
shows --curve b-spline --construction 5.4 --compare lagrange --basis "${points[@]}" ||
    fail "the legend and the plot changed the picture"
sleep 0.5
tool_geometry
eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/main_/')"
if [ "$tool_Y" -lt 0 ] || [ $((tool_X + tool_WIDTH)) -gt 1024 ] ||
    [ $((tool_Y + tool_HEIGHT)) -gt 768 ]; then
    fail "the tool window with the legend and the plot does not fit the screen"
fi
[ "$tool_X" -ge $((main_X + main_WIDTH)) ] ||
    fail "the tool window with the legend and the plot covers the main window"
blue=$("$probe" count "$tool_X" "$tool_Y" "$tool_WIDTH" "$tool_HEIGHT" 0000ff)
[ "$blue" -gt 20 ] || fail "the tool window shows no legend with the current curve's blue"
echo "the tool window beside the main window at 1024 x 768, Reset keeps t, the main window's" \
    "keys in the tool window undo and redo with t, the legend and the plot within the screen:" \
    "all equal to telvor-render's"
