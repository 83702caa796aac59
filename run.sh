#!/usr/bin/env bash
# Installs what is missing, builds, and starts the Part Number Builder.
#
#   ./run.sh                the program, built into build-run/bin/ beside its
#                           data/ and images/; files changed there are kept
#   ./run.sh --reset-data   the same, after putting the shipped data/ and
#                           images/ back (changed copies are saved first in
#                           build-run/bin/data-before-reset/DATE-TIME/)
set -euo pipefail
QVX_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QVX_ROOT/tools/deps.sh"

reset=
for arg in "$@"; do
  case $arg in
    --reset-data) reset=1 ;;
    -h | --help) sed -n '2,8p' "$0" | cut -c3-; exit 0 ;;
    *) echo "usage: $0 [--reset-data]" >&2; exit 2 ;;
  esac
done

# Only what running needs, in a build folder of its own: without the tests
# and benchmarks that ./test.sh builds in build/.
build=$QVX_ROOT/build-run
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  qvx_install_deps run
else
  qvx_install_deps run headless
fi
if [ -n "$reset" ]; then
  cmake -DSOURCE_DIR="$QVX_ROOT" -DDEST_DIR="$build/bin" -DMODE=reset -P "$QVX_ROOT/tools/install_data.cmake"
fi
qvx_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVX_BUILD_TESTS=OFF -DQVX_BUILD_BENCH=OFF

exe="$build/bin/qvx-pnb"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe"
fi

echo "qvx-pnb is a desktop program and needs a display; none is set (DISPLAY is empty)."
echo "Starting it on a virtual X server (Xvfb) instead, so that the start-up can be seen to work."
source "$QVX_ROOT/tests/e2e/xvfb.sh"
qvx_start_xvfb  # a free display number; the server stops when this script ends
echo "Take a screenshot with:  DISPLAY=$DISPLAY import -window root shot.png"
"$exe"
