#!/usr/bin/env bash
# Reads the built program through the desktop's accessibility interface (AT-SPI), as a screen
# reader does: on a virtual X display without a window manager, on a private session bus with
# its own accessibility bus, with a fresh home. The reading and the checks are in
# accessibility_end_to_end.py; the pictures are compared with telvor-render's.
# Skipped where Xvfb, xdotool, D-Bus, the accessibility bus or pyatspi are not installed.
# Usage: accessibility_end_to_end.sh TELVOR SCREEN_PROBE TELVOR_RENDER
set -u
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/e2e_lib.sh" "$@"

# pyatspi is a package of the system's Python.
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "$launcher (at-spi2-core) is not installed"; exit $skip; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "pyatspi is not installed"; exit $skip; }

run_on_virtual_display 1280x1024 "xdotool dbus-run-session" "$@"
# pyatspi talks to one bus a process: a session bus of this run's own.
if [ -z "${TELVOR_E2E_BUS:-}" ]; then
    exec env TELVOR_E2E_BUS=1 dbus-run-session -- "$0" "$@"
fi

# A home and runtime folder of this run's own, so that nothing of another run is read.
home=$(mktemp -d "${TMPDIR:-/tmp}/telvor-accessibility-home-XXXXXX")
export HOME=$home XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config \
    XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$launcher" --launch-immediately &
launcher_pid=$!
# The program finds the accessibility bus through the session bus; given its address directly,
# Qt would never register on it.
unset AT_SPI_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

begin_run telvor-accessibility-end-to-end
trap 'kill "$pid" "$launcher_pid" 2>/dev/null; rm -rf "$home";
      [ "$keep_work" -eq 1 ] || rm -rf "$work"' EXIT
find_main_window

"$python" "$(dirname "$0")/accessibility_end_to_end.py" "$probe" "$render" "$work" ||
    fail "the window as a screen reader reads it"
