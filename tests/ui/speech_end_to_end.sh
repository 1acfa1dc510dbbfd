#!/usr/bin/env bash
# Hears the built program as a screen-reader user does: Debian's Orca on a virtual X display
# without a window manager, on a private session bus with its own accessibility bus, with a
# fresh home. Without a sound device Orca would wait for its speech server for ever: a package
# speechd that cannot be imported makes it run without one, and it writes every utterance into
# its debug log. The keys and the words expected are in speech_end_to_end.py.
# Usage: speech_end_to_end.sh TELVOR SCREEN_PROBE TELVOR_RENDER
set -u
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/e2e_lib.sh" "$@"

# Orca and pyatspi are packages of the system's Python. ./test installs Orca; a missing one is a
# failure, not a reason to skip.
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
[ -x /usr/bin/orca ] || { echo "FAIL: orca is not installed" >&2; exit 1; }
[ -x "$launcher" ] || { echo "FAIL: $launcher (at-spi2-core) is not installed" >&2; exit 1; }

run_on_virtual_display 1280x1024 "xdotool dbus-run-session gsettings" "$@"
if [ -z "${TELVOR_E2E_BUS:-}" ]; then
    exec env TELVOR_E2E_BUS=1 dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/telvor-speech-end-to-end-XXXXXX")
keep_work=0
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config \
    XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_STATE_HOME=$work/state
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
orca_pid=
# Orca lets go of its buses on SIGINT; one that does not end soon is killed.
stop_orca() {
    [ -n "$orca_pid" ] || return 0
    kill -INT "$orca_pid" 2>/dev/null
    for _ in $(seq 20); do kill -0 "$orca_pid" 2>/dev/null || return 0; sleep 0.1; done
    kill -KILL "$orca_pid" 2>/dev/null
}
trap 'stop_orca; kill "${pids[@]}" 2>/dev/null; [ "$keep_work" -eq 1 ] || rm -rf "$work"' EXIT

"$launcher" --launch-immediately &
pids+=($!)
# The program finds the accessibility bus through the session bus.
unset AT_SPI_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true

speechd=$work/no-speech-server/speechd
mkdir -p "$speechd"
echo 'raise ImportError("no speech server in this test")' >"$speechd/__init__.py"
log=$work/orca.log
PYTHONPATH=$work/no-speech-server \
    "$python" "$(dirname "$0")/run_orca.py" -d braille -d braille-monitor --debug-file="$log" \
    >"$work/orca.out" 2>&1 &
orca_pid=$!
for _ in $(seq 200); do
    grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null && break
    sleep 0.1
done
grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" ||
    { keep_work=1; echo "FAIL: Orca did not start; see $work" >&2; exit 1; }

"$python" "$(dirname "$0")/speech_end_to_end.py" "$telvor" "$log" ||
    { keep_work=1; echo "Orca's log is $log" >&2; exit 1; }
