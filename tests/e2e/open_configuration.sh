#!/usr/bin/env bash
# Starts the built program with configuration files on its command line, as
# a user does from a file manager with two of them selected: the wizard opens
# the first on page 5 of the saved run, a message says that the second was
# not opened, and Finish leaves the first's item line in kestro.rur.
set -euo pipefail
exe=$1
source "$(dirname "$0")/xvfb.sh"
qvx_start_xvfb

work=$(mktemp -d)
cp "$exe" "$work/"
# The shipped tables, not the ones beside the build's program, which a run of
# it may have changed (imported prices).
src=$(cd "$(dirname "$0")/../.." && pwd)
cp -r "$src/data" "$src/images" "$work/"
export XDG_CONFIG_HOME="$work/config"  # no shared price list, no recent files
export LANG=C.UTF-8 LC_ALL=C.UTF-8

fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }

# The typical run, written by hand: US channels 7 to 9, the medium horizontal
# QVX10, pattern C10R, tilt raised from 0.75 to 1.00.
cp "$src/tests/data/typical.qvx" "$work/typical run.qvx"
# A second one, on page 2.
sed 's/"page": 5/"page": 2/' "$src/tests/data/typical.qvx" >"$work/second.qvx"

"$work/$(basename "$exe")" "$work/typical run.qvx" "$work/second.qvx" &
pid=$!
trap 'kill $pid 2>/dev/null || true; kill $QVX_XVFB_PID 2>/dev/null || true; rm -rf "$work"' EXIT

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^QVX-Series Antenna Part Number Builder$' | head -1)
[ -n "$wid" ] || fail "main window not shown"
# The message about the second file, answered with Enter.
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Information$' | head -1 || true)
[ -n "$box" ] || fail "no message that the second file was not opened"
xdotool windowfocus --sync "$box" 2>/dev/null || true
sleep 0.3
xdotool key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 && fail "the message did not close on Enter"
sleep 0.5
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 0.3
# Finish, with the mouse: the button at the lower right of page 5.
xdotool mousemove --window "$wid" 566 426 click 1
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not close on Finish"
wait "$pid" || fail "the program exited with an error"

[ -f "$work/kestro.rur" ] || fail "no kestro.rur after closing"
expected=$'1=1|each|QVX10M-H()R|QVX10M4-HSC10R-73|QVX-Series, Medium Power, Horizontally Polarized, 10-bay, Cardioid, reduced rear, with 1.00 beam tilt, for North American channel(s) 7, 8, 9|28400.00\r'
got=$(tail -1 "$work/kestro.rur")
[ "$got" = "$expected" ] || fail "item line is: $got"
echo "1 passed, 0 failed"
