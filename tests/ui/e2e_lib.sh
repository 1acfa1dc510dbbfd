# shellcheck shell=bash
# What the end-to-end scripts share: the virtual display, the program's main window, the pointer
# and the keys through xdotool, and pictures compared with telvor-render's. A script sources this
# file with the programs it was given, which it keeps in telvor, probe and render:
#     . "$(dirname "$0")/e2e_lib.sh" "$@"    # TELVOR SCREEN_PROBE TELVOR_RENDER
telvor=$1
probe=$2
render=$3
skip=77

# Runs the calling script again, with the same arguments, on a virtual X display of SIZE
# (WIDTHxHEIGHT) without a window manager, unless it runs on one already; skips the test where
# xvfb-run or one of the TOOLS is not installed.
# Usage: run_on_virtual_display SIZE "TOOL..." ARGUMENT...
run_on_virtual_display() {
    local size=$1 tools=$2
    shift 2
    [ -z "${TELVOR_E2E_DISPLAY:-}" ] || return 0
    for tool in xvfb-run $tools; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit $skip; }
    done
    # -a picks a free display number.
    exec env TELVOR_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$@"
}

# Makes the work folder (work, with the failure's screenshot shot) and starts the program; the
# folder goes at the end, unless a failure left the screen in it. The program's autosaves go into
# it too: every run starts without work left by another, and none reaches the user's home.
begin_run() {
    export QT_QPA_PLATFORM=xcb
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1-XXXXXX")
    shot=$work/screen.png
    export XDG_STATE_HOME=$work/state
    keep_work=0
    start_telvor
    trap 'kill "$pid" 2>/dev/null; [ "$keep_work" -eq 1 ] || rm -rf "$work"' EXIT
}

# The start of a script: on a virtual display of SIZE with the TOOLS it needs (as
# run_on_virtual_display), a run named NAME (as begin_run) and the program's main window found.
# Usage: start_end_to_end SIZE "TOOL..." NAME ARGUMENT...
start_end_to_end() {
    local size=$1 tools=$2 name=$3
    shift 3
    run_on_virtual_display "$size" "$tools" "$@"
    begin_run "$name"
    find_main_window
}

# Starts the program with ARGUMENTS; the trap of begin_run ends the last one started.
start_telvor() {
    "$telvor" "$@" &
    pid=$!
}

fail() {
    echo "FAIL: $*" >&2
    "$probe" save "$shot" && echo "the screen is in $shot" >&2 && keep_work=1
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

# The main window's title: "Telvor2000", with the name of the file opened or saved before it
# ("lecture.tvr - Telvor2000"), and the mark * while the points are not saved.
main_title='^(.* - )?Telvor2000[*]?$'

# Waits for the main window (window) and its drawing area, whose top left on the screen goes to
# ax, ay and the client area's to cx, cy. A failure says CONTEXT first, where one is given.
find_main_window() {
    local context=${1:+$1: }
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "$main_title" | head -n 1)
    [ -n "$window" ] || fail "${context}no window captioned Telvor2000"
    eventually "$probe" area || fail "${context}no white 649x441 drawing area on the screen"
    read -r ax ay <<<"$("$probe" area)"
    # The drawing area lies at (24, 24) of the client area.
    cx=$((ax - 24))
    cy=$((ay - 24))
}

# The error boxes and questions carry the program's title, as the main window does while no point
# is changed. Counts those besides the main window WINDOW (an id; "none" before it is known).
boxes_besides() {
    xdotool search --onlyvisible --name '^Telvor2000$' 2>/dev/null | grep -cvx "$1"
}
# Succeeds while COUNT boxes are open besides the main window.
boxes_open() { [ "$(boxes_besides "$window")" -eq "$1" ]; }

# xdotool's --sync waits for a move, which never comes when the pointer is there already.
move_to() {
    [ "$(xdotool getmouselocation --shell | head -n 2 | cut -d= -f2 | paste -sd' ')" = "$1 $2" ] ||
        timeout 10 xdotool mousemove --sync "$1" "$2"
}
move_area() { move_to $((ax + $1)) $((ay + $2)); }
move_client() { move_to $((cx + $1)) $((cy + $2)); }
# X Y [BUTTON]: a click, with the left button unless another is named.
click_at() { move_to "$1" "$2" && timeout 10 xdotool click "${3:-1}"; }
click_area() { click_at $((ax + $1)) $((ay + $2)) "${3:-1}"; }
click_client() { click_at $((cx + $1)) $((cy + $2)); }
press() { timeout 10 xdotool key "$@"; }

# Succeeds once the drawing area shows what telvor-render draws from the same input.
shows() {
    "$render" --out "$work/expected.bmp" "$@" >/dev/null 2>&1
    eventually "$probe" same "$ax" "$ay" "$work/expected.bmp"
}
