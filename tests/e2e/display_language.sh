#!/usr/bin/env bash
# The built program started under display languages and regional settings
# chosen apart, as a user's host has them: the window's title reads the
# display language (LANGUAGE, else LANG), and the typical configuration,
# opened and closed with File > Exit typed in that language, leaves the
# same kestro.rur under every one of them.
set -euo pipefail
exe=$1
src=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/xvfb.sh"
qvx_start_xvfb

work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true; kill $QVX_XVFB_PID 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "$passed passed, 1 failed"; exit 1; }
passed=0

# LANG, LANGUAGE, the window's title, the File menu's and Exit's keys.
cases=(
  "en_US.UTF-8||QVX-Series Antenna Part Number Builder|f|x"
  "de_DE.UTF-8|en|QVX-Series Antenna Part Number Builder|f|x"
  "en_US.UTF-8|de|QVX-Series Antennen-Artikelnummern-Generator|d|b"
  "de_DE.UTF-8||QVX-Series Antennen-Artikelnummern-Generator|d|b"
  "fr_FR.UTF-8||Générateur de références d'antennes QVX-Series|f|q"
  "es_ES.UTF-8||Generador de números de pieza de antenas QVX-Series|a|s"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r lang language title menu exit <<<"$entry"
  run=$work/$lang-$language
  mkdir -p "$run"
  cp "$exe" "$run/"
  cp -r "$(dirname "$exe")/translations" "$src/data" "$src/images" "$run/"
  cp "$src/tests/data/typical.qvx" "$run/"
  (
    unset LC_ALL LC_MESSAGES LC_NUMERIC LANGUAGE
    export LANG=$lang XDG_CONFIG_HOME=$run/config
    [ -z "$language" ] || export LANGUAGE=$language
    exec "$run/$(basename "$exe")" "$run/typical.qvx"
  ) &
  pid=$!
  what="LANG=$lang${language:+ LANGUAGE=$language}"
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -1 || true)
  [ -n "$wid" ] || fail "$what: no window titled '$title' ($(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ';'))"
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 0.3
  xdotool key --clearmodifiers "alt+$menu"
  sleep 0.3
  xdotool key "$exit"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$what: the program did not close on Alt+$menu, $exit"
  wait "$pid" || fail "$what: the program exited with an error"
  pid=
  [ -f "$run/kestro.rur" ] || fail "$what: no kestro.rur"
  tail -n1 "$run/kestro.rur" | grep -qx $'1=1|each|QVX10M-H()R|QVX10M4-HSC10R-73|QVX-Series, Medium Power, Horizontally Polarized, 10-bay, Cardioid, reduced rear, with 1.00 beam tilt, for North American channel(s) 7, 8, 9|28400.00\r' ||
    fail "$what: kestro.rur ends '$(tail -n1 "$run/kestro.rur")'"
  first=${first:-$run/kestro.rur}
  cmp -s "$first" "$run/kestro.rur" || fail "$what: kestro.rur differs from the first run's"
  echo "$what: '$title', kestro.rur the same"
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
