#!/usr/bin/env bash
# Starts the built program on a virtual X server and checks that its main
# window appears with its caption and client size.
set -euo pipefail
exe=$1
source "$(dirname "$0")/xvfb.sh"
qvx_start_xvfb

work=$(mktemp -d)
cp "$exe" "$work/"
cp -r "$(dirname "$exe")/data" "$(dirname "$exe")/images" "$work/"
export XDG_CONFIG_HOME="$work/config"  # no shared price list configured

"$work/$(basename "$exe")" &
pid=$!
trap 'kill $pid 2>/dev/null || true; kill $QVX_XVFB_PID 2>/dev/null || true; rm -rf "$work"' EXIT

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^QVX-Series Antenna Part Number Builder$' | head -1)
[ -n "$wid" ] || { echo "FAIL: main window not shown"; exit 1; }
geometry=$(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
echo "main window $wid, client area $geometry"
[ "$geometry" = "625x448" ] || { echo "FAIL: client area is $geometry, not 625x448"; exit 1; }
kill -0 "$pid" || { echo "FAIL: program exited"; exit 1; }
echo "1 passed, 0 failed"
