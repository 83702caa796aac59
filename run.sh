#!/usr/bin/env bash
# Installs what is missing, builds, and starts the Part Number Builder.
set -euo pipefail
QVX_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QVX_ROOT/tools/deps.sh"

qvx_install_deps
qvx_build "$QVX_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

exe="$QVX_ROOT/build/bin/qvx-pnb"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe"
fi

echo "qvx-pnb is a desktop program and needs a display; none is set (DISPLAY is empty)."
echo "Starting it on a virtual X server (Xvfb) instead, so that the start-up can be seen to work."
echo "Take a screenshot with:  DISPLAY=:97 import -window root shot.png"
export DISPLAY=:97
Xvfb :97 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$exe"
