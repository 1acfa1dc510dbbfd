#!/usr/bin/env bash
# Starts the built program on a virtual X display, places three points and chooses Lagrange with
# real X events, and checks the screen: markers where the clicks were, then a blue curve through
# them. Usage: end_to_end.sh TELVOR SCREEN_PROBE
set -u
telvor=$1
probe=$2
skip=77

if [ -z "${TELVOR_E2E_DISPLAY:-}" ]; then
    for tool in xvfb-run xdotool xprop; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit $skip; }
    done
    # -a picks a free display number.
    exec env TELVOR_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
shot=${TMPDIR:-/tmp}/telvor-end-to-end-$$.png

fail() {
    echo "FAIL: $*" >&2
    "$probe" save "$shot" && echo "the screen is in $shot" >&2
    exit 1
}

# Retries a check for up to ten seconds: the program draws when it has handled the events.
eventually() {
    for _ in $(seq 50); do
        "$@" >/dev/null && return 0
        sleep 0.2
    done
    return 1
}

"$telvor" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Telvor2000$' | head -n 1)
[ -n "$window" ] || fail "no window captioned Telvor2000"
# No window manager here: give the window the focus, which activates it (and runs Reset) before
# the first click.
timeout 10 xdotool windowfocus --sync "$window" || fail "the window took no focus"
# The program's icon, compiled in, at both of its sizes.
icons=$(xprop -len 2000000 -id "$window" _NET_WM_ICON |
    grep -c -e "Icon (48 x 48)" -e "Icon (256 x 256)")
[ "$icons" -eq 2 ] || fail "the window does not carry the program's icon"
eventually "$probe" area || fail "no white 649x441 drawing area on the screen"
read -r ax ay <<<"$("$probe" area)"

points=("120 300" "320 100" "520 350")
for point in "${points[@]}"; do
    read -r x y <<<"$point"
    timeout 10 xdotool mousemove --sync $((ax + x)) $((ay + y)) click 1
done
for point in "${points[@]}"; do
    read -r x y <<<"$point"
    eventually "$probe" near $((ax + x)) $((ay + y)) 2 808000 ||
        fail "no point marker at ($x, $y) of the drawing area"
done
[ "$("$probe" count "$ax" "$ay" 649 441 0000ff)" -eq 0 ] || fail "a curve before any was chosen"

# The Lagrange button lies at (704, 8) of the client area, the drawing area at (24, 24).
timeout 10 xdotool mousemove --sync $((ax + 680 + 36)) $((ay - 16 + 12)) click 1
for point in "${points[@]}"; do
    read -r x y <<<"$point"
    eventually "$probe" near $((ax + x)) $((ay + y)) 1 0000ff ||
        fail "the curve does not pass through ($x, $y)"
done
blue=$("$probe" count "$ax" "$ay" 649 441 0000ff)
[ "$blue" -ge 300 ] || fail "only $blue blue pixels: no curve across the area"
echo "three points placed, Lagrange curve of $blue pixels through them"
