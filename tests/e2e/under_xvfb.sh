#!/usr/bin/env bash
# Runs a test program on a private virtual X server with the real X11
# platform, so that the windows it drives are real X windows.
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
qvx_start_xvfb
export QT_QPA_PLATFORM=xcb
"$@"
