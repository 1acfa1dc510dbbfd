#!/usr/bin/env bash
# The teaching views in the built program on a virtual X display without a window manager, used
# with real X events: the tool window opens from the menu "Zobrazenie" beside the main window, a
# compare box adds its curve under the picture and the legend under the boxes, a parameter
# slider moved by the keys writes its field, a dragged slider redraws before the button is
# released, "Prehrat" plays t to the end of the curve (and with "Opakovat" on and on, until
# stopped), the plot of the blending functions shows in the tool window and not in the picture,
# and closing the tool window brings back the picture of the design. Every picture is compared
# pixel for pixel with telvor-render's (its drawing area; the panel beside it is the tool
# window's).
# Usage: views_end_to_end.sh TELVOR SCREEN_PROBE TELVOR_RENDER
set -u
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/e2e_lib.sh" "$@"

# Wide enough for the tool window beside the main window.
start_end_to_end 1600x1024 xdotool telvor-views-end-to-end "$@"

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
click_client 117 -10
sleep 0.5
press Down Return
eventually views_open || fail "the menu Zobrazenie opened no tool window Ucebne pohlady"
tool=$(xdotool search --onlyvisible --name '^Ucebne pohlady$' | head -n 1)
# The tool window grows when the legend or the plot shows in it, and may move up to stay on the
# screen: where it is is read again before each click.
tool_geometry() { eval "$(xdotool getwindowgeometry --shell "$tool" | sed 's/^/tool_/')"; }
tool_geometry
[ "$tool_X" -ge $((cx + 792)) ] || fail "the tool window covers the main window"
shows --curve b-spline "${points[@]}" || fail "opening the tool window changed the picture"

# The controls' centres in the tool window, at the program's fonts; those under the compare boxes
# move down by the legend's height (8 pixels and 15 a line) and the space above it, once it shows.
click_tool() { tool_geometry && click_at $((tool_X + $1)) $((tool_Y + $2)); }
# How many pixels of the tool window have the colour.
tool_pixels() { tool_geometry && "$probe" count "$tool_X" "$tool_Y" "$tool_WIDTH" "$tool_HEIGHT" "$1"; }
bezier_box=(32 77)
legend_lines() {
    local down=$((8 + 15 * $1 + 6))
    construction_box=(30 $((203 + down)))
    t_handle=(42 $((225 + down)))
    play_button=(80 $((271 + down)))
    loop_box=(150 $((271 + down)))
    speed_box=(150 $((299 + down)))
    degree_slider=(96 $((410 + down)))
    basis_box=(30 $((434 + down)))
}
# "Zavriet" stays at the bottom, under every group.
click_close() { tool_geometry && click_at $((tool_X + 228)) $((tool_Y + tool_HEIGHT - 24)); }
# The current curve and the Bezier curve.
legend_lines 2

[ "$(tool_pixels 0000ff)" -eq 0 ] || fail "the tool window shows the curve's blue before any legend"
click_tool "${bezier_box[@]}"
shows --compare bezier --curve b-spline "${points[@]}" ||
    fail "the compare box Bezier did not add the Bezier curve"
# The legend: the current curve's blue swatch and the Bezier curve's green one (beside the
# green swatch of its box's icon).
eventually [ "$(tool_pixels 0000ff)" -gt 20 ] || fail "no legend with the current curve's blue"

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

# Playing the Bezier curve, one piece, at 100 steps a second: from t = 0 to its end in a second.
# The Bezier curve is the current one now: the legend has only its line.
click_client 740 84
legend_lines 1
shows --compare bezier --curve bezier --e3 5 --construction 0 "${points[@]}" ||
    fail "the Bezier curve's construction at t = 0 differs from telvor-render's"
cp "$work/expected.bmp" "$work/t0.bmp"
click_tool "${speed_box[@]}"
press ctrl+a
timeout 10 xdotool type 100
click_tool "${play_button[@]}"
eventually differs_from "$work/t0.bmp" || fail "Prehrat did not move t"
shows --compare bezier --curve bezier --e3 5 --construction 1 "${points[@]}" ||
    fail "playing did not end at the end of the curve"
cp "$work/expected.bmp" "$work/t1.bmp"
sleep 0.5
"$probe" same "$ax" "$ay" "$work/t1.bmp" >/dev/null || fail "the play went on after the end"

# With Opakovat the play starts again after the end (one lap takes a second), until stopped.
click_tool "${loop_box[@]}"
click_tool "${play_button[@]}"
sleep 2
eventually differs_from "$work/t1.bmp" || fail "with Opakovat the play stopped at the end"
click_tool "${play_button[@]}"
sleep 0.3
"$probe" save "$work/stopped1.png"
sleep 0.5
"$probe" save "$work/stopped2.png"
cmp -s "$work/stopped1.png" "$work/stopped2.png" || fail "the second press did not stop the play"

# The plot of the blending functions: in the tool window, in the colours of its six functions, and
# not in the picture, which stays telvor-render's drawing area.
click_tool "${t_handle[@]}"
press Home
shows --compare bezier --curve bezier --e3 5 --construction 0 "${points[@]}" ||
    fail "Home on the slider of t did not go back to t = 0 after the play"
[ "$(tool_pixels 0096a0)" -eq 0 ] || fail "a plot shows before Bazove funkcie is checked"
click_tool "${basis_box[@]}"
eventually [ "$(tool_pixels 0096a0)" -gt 50 ] || fail "Bazove funkcie showed no plot in the tool window"
[ "$(tool_pixels d26e00)" -gt 20 ] || fail "the plot lacks its second function's colour"
tool_geometry
[ $((tool_Y + tool_HEIGHT)) -le 1024 ] || fail "the tool window with the plot reaches below the screen"
[ "$tool_X" -ge $((cx + 792)) ] || fail "the tool window with the plot covers the main window"
shows --compare bezier --curve bezier --e3 5 --construction 0 --basis "${points[@]}" ||
    fail "the plot changed the picture"
click_tool "${basis_box[@]}"
eventually [ "$(tool_pixels 0096a0)" -eq 0 ] || fail "clearing Bazove funkcie left the plot"

click_close
eventually views_closed || fail "Zavriet did not close the tool window"
shows --curve bezier --e3 5 "${points[@]}" ||
    fail "closing the tool window did not restore the picture of the design"
echo "tool window opened from the menu, compared curve with its legend, slider by the keys and" \
    "by a drag, played to the end and in a loop, the plot in the tool window and not in the" \
    "picture, closing restores the picture: all equal to telvor-render's"
