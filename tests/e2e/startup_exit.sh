#!/usr/bin/env bash
# Starts the built program on a virtual X server as a user would: the splash
# shows first, then the main window with its caption and client size. File >
# Exit, typed on the keyboard, closes it and leaves kestro.rur beside the
# executable with its fifteen lines.
set -euo pipefail
exe=$1
source "$(dirname "$0")/xvfb.sh"
qvx_start_xvfb

work=$(mktemp -d)
cp "$exe" "$work/"
cp -r "$(dirname "$exe")/data" "$(dirname "$exe")/images" "$work/"
export XDG_CONFIG_HOME="$work/config"  # no shared price list configured

fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }

"$work/$(basename "$exe")" &
pid=$!
trap 'kill $pid 2>/dev/null || true; kill $QVX_XVFB_PID 2>/dev/null || true; rm -rf "$work"' EXIT

# The splash: a borderless 299 x 199 window before the main window.
splash=$(timeout 10 xdotool search --sync --onlyvisible --class qvx-pnb 2>/dev/null | head -1) || true
[ -n "$splash" ] || fail "no window shown at start-up"
size=$(xwininfo -id "$splash" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
echo "first window $splash: $size"
[ "$size" = "299x199" ] || fail "the first window is $size, not the 299x199 splash"

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^QVX-Series Antenna Part Number Builder$' | head -1)
[ -n "$wid" ] || fail "main window not shown"
geometry=$(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
echo "main window $wid, client area $geometry"
[ "$geometry" = "625x448" ] || fail "client area is $geometry, not 625x448"
[ ! -e "$work/kestro.rur" ] || fail "kestro.rur exists before the window closed"

# File > Exit from the keyboard.
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 0.3
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key x
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not close on File > Exit"
wait "$pid" || fail "the program exited with an error"

[ -f "$work/kestro.rur" ] || fail "no kestro.rur after closing"
lines=$(grep -c $'\r$' "$work/kestro.rur")
[ "$lines" = 15 ] || fail "kestro.rur has $lines CR LF lines, not 15"
tail -1 "$work/kestro.rur" | grep -q $'^1=1|each||||\r$' || fail "unexpected item line: $(tail -1 "$work/kestro.rur")"
echo "1 passed, 0 failed"
