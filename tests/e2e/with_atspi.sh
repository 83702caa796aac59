#!/usr/bin/env bash
# Runs a test program in real X windows (under_xvfb.sh) with an accessibility
# bus of its own, the way a screen reader meets the program: a private D-Bus
# session, the AT-SPI bus in it, and Qt's accessibility bridge on.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "FAIL: $launcher is missing (package at-spi2-core)"; echo "0 passed, 1 failed"; exit 1; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QVX_REQUIRE_ACCESSIBILITY=1
exec dbus-run-session -- bash -c '
  "$0" --launch-immediately >/dev/null 2>&1 &
  bus=$!
  trap "kill $bus 2>/dev/null || true" EXIT
  sleep 1
  "$@"' "$launcher" "$here/under_xvfb.sh" "$@"
