#!/usr/bin/env bash
# Uses the built program by the keyboard alone, on a virtual X display without a window manager,
# after one click on a bare part of the window that activates it: Shift+Tab from "Koniec" to the
# drawing area, three points placed with the arrows and Space, a curve chosen through the menu
# "Krivka" by its mnemonic, a point reached with Page Up, picked up with Enter, moved and put
# down, the move undone, a drag ended with Escape, and the picture saved through "Subor" by its
# mnemonics.
#
# The keyboard cursor is drawn over the picture on the screen and nowhere else. Each screen is
# compared pixel for pixel with telvor-render's picture of the same points except the square the
# cursor covers, whose place the script knows from the keys it pressed; that the cursor is drawn
# there is checked on its own. The saved picture, which never holds the cursor, is compared
# whole, byte for byte.
# Usage: keyboard_end_to_end.sh TELVOR SCREEN_PROBE TELVOR_RENDER
set -u
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/e2e_lib.sh" "$@"

start_end_to_end 1280x1024 xdotool telvor-keyboard-end-to-end "$@"

# The cursor starts at the centre of the area; its pixels reach 9 pixels from its position
# (kCursorReach in src/ui/keyboard_cursor.h), its arms 8, black.
cursor_x=324
cursor_y=220
reach=9

# Moves the keyboard cursor by DX DY pixels: Shift+arrows for the tens, arrows for the rest.
move_cursor() {
    local keys=()
    axis_keys() { # COUNT MINUS_KEY PLUS_KEY
        local count=$1 key=$3 i
        if [ "$count" -lt 0 ]; then
            count=$((-count))
            key=$2
        fi
        for ((i = 0; i < count / 10; ++i)); do keys+=("shift+$key"); done
        for ((i = 0; i < count % 10; ++i)); do keys+=("$key"); done
    }
    axis_keys "$1" Left Right
    axis_keys "$2" Up Down
    [ ${#keys[@]} -eq 0 ] || press "${keys[@]}"
    cursor_x=$((cursor_x + $1))
    cursor_y=$((cursor_y + $2))
}

cursor_shown() { "$probe" near $((ax + cursor_x + 6)) $((ay + cursor_y)) 0 000000; }

# Succeeds once the area shows telvor-render's picture of ARGUMENTS around the keyboard cursor,
# and the cursor at its place.
shows_around_cursor() {
    "$render" --out "$work/expected.bmp" "$@" >/dev/null 2>&1
    eventually "$probe" same "$ax" "$ay" "$work/expected.bmp" $((ax + cursor_x - reach)) \
        $((ay + cursor_y - reach)) $((2 * reach + 1)) $((2 * reach + 1)) && cursor_shown
}

# One click on the strip left of the drawing area activates the window and does nothing else.
click_client 12 200
eventually [ "$(xdotool getwindowfocus)" = "$window" ] || fail "the click did not activate the window"
press shift+Tab
eventually cursor_shown || fail "Shift+Tab from Koniec did not show the keyboard cursor on the area"

p0=324,220
press space
shows_around_cursor "$p0" || fail "Space at the centre: the picture differs from telvor-render's"
move_cursor -200 -100
press space
p1=124,120
shows_around_cursor "$p0" "$p1" || fail "the second point differs from telvor-render's"
move_cursor 400 150
press space
p2=524,270
shows_around_cursor "$p0" "$p1" "$p2" || fail "three points: the picture differs"

# Alt+K opens "Krivka", B takes Bezier.
press alt+k
sleep 0.5
press b
shows_around_cursor --curve bezier "$p0" "$p1" "$p2" ||
    fail "Bezier chosen by the menu's keys: the picture differs"

# Page Up goes from point 2, under the cursor, to point 1; Enter picks it up.
press Prior
cursor_x=124
cursor_y=120
shows_around_cursor --curve bezier "$p0" "$p1" "$p2" || fail "Page Up did not reach point 1"
press Return
move_cursor 30 -40
shows_around_cursor --curve bezier "$p0" 154,80 "$p2" ||
    fail "the picked-up point does not follow the keyboard cursor"
press Return
shows_around_cursor --curve bezier "$p0" 154,80 "$p2" || fail "the point was not put down there"
press ctrl+z
shows_around_cursor --curve bezier "$p0" "$p1" "$p2" || fail "Ctrl+Z did not take the move back"

# Escape ends a drag with the point back where it was.
press Return
move_cursor 0 60
shows_around_cursor --curve bezier "$p0" 154,140 "$p2" || fail "the second drag does not follow"
press Escape
shows_around_cursor --curve bezier "$p0" "$p1" "$p2" || fail "Escape did not put the point back"

# "Subor" -> "Uloz obrazok" by their mnemonics (Alt+S, B); the dialog takes the name typed.
saved=$work/saved.bmp
press alt+s
sleep 0.5
press b
eventually xdotool search --onlyvisible --name '^Uloz obrazok$|Save' >/dev/null ||
    fail "Alt+S, B opened no save dialog"
sleep 0.5
timeout 10 xdotool type "$saved"
press Return
eventually [ -s "$saved" ] || fail "the picture was not saved"
"$render" --curve bezier --out "$work/expected.bmp" "$p0" "$p1" "$p2" >/dev/null 2>&1
cmp -s "$saved" "$work/expected.bmp" ||
    fail "the saved picture differs from telvor-render's (the cursor must not be in it)"

echo "by the keyboard alone: points placed, curve chosen by the menu, a point picked up, moved," \
    "put down and undone, a drag ended by Escape, the picture saved: all equal to" \
    "telvor-render's, the cursor on the screen only"
