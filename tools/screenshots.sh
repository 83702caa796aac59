#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots: the wizard driven through its
# pages in real X windows on a virtual X server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
QVX_ROOT=$root
source "$root/tools/deps.sh"
qvx_install_deps shots
out=${1:-$root/docs/screenshots}
mkdir -p "$out"
cmake --build "$root/build" -j "$(nproc)" --target tst_wizardrun tst_mainwindow tst_accessibility tst_languages \
  qvx-pnb >/dev/null
raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT
export QVX_SCREENSHOTS=$raw
# The typical run under US conventions in English (the other rows are the
# same run under German ones, in docs/screenshots/de-*.png).
"$root/tests/e2e/under_xvfb.sh" "$root/build/tests/tst_wizardrun" typicalRun:en_US >/dev/null
"$root/tests/e2e/under_xvfb.sh" "$root/build/tests/tst_mainwindow" \
  channelRangeByKeyboard frequencyRange aboutBoxWithCredits >/dev/null
# The focus marks, page by page, as the keyboard leaves them.
"$root/tests/e2e/under_xvfb.sh" "$root/build/tests/tst_accessibility" focusMarks >/dev/null
# Every page, the beam tilt dialog and the About window in each language,
# with the regional settings of its country; the test saves each window as
# it stands (a window grows where its language needs more room). Its verdict
# is the test suite's; the pictures are taken either way.
"$root/tests/e2e/under_xvfb.sh" "$root/build/tests/tst_languages" >/dev/null 2>&1 || true
# The main window stands at (40, 30) without a window manager's frame.
for shot in "$raw"/*.png; do
  name=$(basename "$shot")
  case "$name" in
    next-* | back-*) continue ;; # the pictures the focus tests compare, not screenshots
    en-* | de-* | fr-* | es-*) cp "$shot" "$out/$name" ;; # one window each, as it stands
    about*) convert "$shot" -crop 299x199+203+155 +repage "$out/$name" ;; # centred over it
    *) convert "$shot" -crop 625x448+40+30 +repage "$out/$name" ;;
  esac
done
# The splash as the program shows it at start-up, centred on the screen.
(
  source "$root/tests/e2e/xvfb.sh"
  qvx_start_xvfb
  XDG_CONFIG_HOME="$raw/config" "$root/build/bin/qvx-pnb" &
  pid=$!
  sleep 0.3
  import -window root "$raw/start.png"
  kill $pid
  convert "$raw/start.png" -crop 299x199+362+284 +repage "$out/splash.png"
)
ls "$out"
