#!/usr/bin/env bash
# The program for 64-bit Windows, cross-built here and tested under Wine.
#
#   tools/windows.sh qt        build Qt for Windows once per machine (cached)
#   tools/windows.sh build     cross-build the program and its tests
#   tools/windows.sh package   portable folder, zip and installer (MSI) in build-windows/
#   tools/windows.sh test      all of the above, then the tests under Wine
#
# Qt for Windows is built from Debian's own qt6-base source of the host's
# Qt version with Debian's MinGW-w64, and kept in
# ${XDG_CACHE_HOME:-~/.cache}/qvx/qt-<version>-mingw64 for every later run.
# Packages come from Debian (apt-get, as root).
set -euo pipefail

QVX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WIN_DIR=$QVX_ROOT/tools/windows
BUILD_DIR=${QVX_WINDOWS_BUILD_DIR:-$QVX_ROOT/build-windows}
CACHE_DIR=${XDG_CACHE_HOME:-$HOME/.cache}/qvx
TRIPLE=x86_64-w64-mingw32
JOBS=${QVX_JOBS:-$(nproc)}

say() { printf '[windows %s] %s\n' "$(date +%H:%M:%S)" "$*"; }
die() { printf '[windows] error: %s\n' "$*" >&2; exit 1; }

# --------------------------------------------------------------------------
# Packages

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo "$@"
  else
    die "this needs root: $*"
  fi
}

# apt-get, retried while another apt holds the lock.
apt_retry() {
  local i
  for i in $(seq 1 30); do
    if as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=60 "$@"; then
      return 0
    fi
    say "apt-get $1 failed (lock held?), retry $i"
    sleep 10
  done
  die "apt-get $* keeps failing"
}

APT_UPDATED=0
ensure_packages() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]}"
  if [ $APT_UPDATED -eq 0 ]; then
    apt_retry update -qq
    APT_UPDATED=1
  fi
  apt_retry install -y -qq --no-install-recommends "${missing[@]}"
}

HOST_PACKAGES=(cmake ninja-build make pkg-config perl python3 dpkg-dev xz-utils
  qt6-base-dev qt6-base-dev-tools libgl-dev
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 zip unzip wixl msitools)
WINE_PACKAGES=(wine wine64 xvfb xauth xdotool x11-utils imagemagick fonts-wine
  fonts-dejavu-core)

# --------------------------------------------------------------------------
# Qt for Windows

host_qt_debian_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null ||
    die "the host's Qt (qt6-base-dev) is not installed"
}
# 6.4.2+dfsg-10 -> 6.4.2
host_qt_version() { host_qt_debian_version | sed -E 's/^[0-9]+://; s/[+~-].*$//'; }

qt_prefix() { echo "$CACHE_DIR/qt-$(host_qt_version)-mingw64"; }

# Raised whenever the way Qt is configured below changes, so that a cached
# Qt built the old way is built again.
QT_RECIPE=3

# The Debian sources get a deb-src entry when none has one: the existing
# Debian entry is extended, then the lists are read again. The output names
# every file changed and the source lines it gets.
ensure_deb_src() {
  if grep -Eqs '^[[:space:]]*(Types:.*deb-src|deb-src[[:space:]])' \
       /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; then
    return 0
  fi
  local f done=0 lines
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -q 'debian.org/debian/\?$\|debian.org/debian[[:space:]]*$' "$f" || continue
    grep -Eq '^Types:[[:space:]]*deb[[:space:]]*$' "$f" || continue
    say "adding source packages to apt's lists: 'Types: deb' becomes 'Types: deb deb-src' in $f, for:"
    sed -n 's/^URIs:[[:space:]]*/    /p' "$f"
    as_root sed -i -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb deb-src/' "$f"
    done=1
  done
  if [ $done -eq 0 ] && [ -f /etc/apt/sources.list ]; then
    lines=$(grep -E '^[[:space:]]*deb[[:space:]].*debian' /etc/apt/sources.list |
            sed -E 's/^([[:space:]]*)deb[[:space:]]/\1deb-src /' || true)
    if [ -n "$lines" ]; then
      say "adding source packages to apt's lists: these lines go at the end of /etc/apt/sources.list:"
      sed 's/^/    /' <<<"$lines"
      printf '%s\n' "$lines" | as_root tee -a /etc/apt/sources.list >/dev/null
      done=1
    fi
  fi
  [ $done -eq 1 ] || die "no Debian entry in the apt sources to add deb-src to"
  say "reading apt's lists again (apt-get update)"
  apt_retry update -qq
  APT_UPDATED=1
}

cmd_qt() {
  ensure_packages "${HOST_PACKAGES[@]}"
  local version debver prefix work src build
  version=$(host_qt_version)
  debver=$(host_qt_debian_version)
  prefix=$(qt_prefix)
  if [ -x "$prefix/bin/qt-cmake" ] &&
     [ "$(cat "$prefix/.qvx-complete" 2>/dev/null)" = "$debver recipe $QT_RECIPE" ]; then
    say "Qt $version for Windows: $prefix (cached)"
    return 0
  fi
  say "building Qt $version for Windows into $prefix (a quarter to half an hour or more)"
  work=$CACHE_DIR/qt-$version-mingw64-work
  mkdir -p "$work"

  # Debian's source of the host's Qt, with Debian's patches applied.
  src=$(find "$work" -maxdepth 1 -type d -name "qtbase*" -o -maxdepth 1 -type d -name "qt6-base-*" | head -n1)
  if [ -z "$src" ] || [ ! -f "$src/.qvx-unpacked" ]; then
    ensure_deb_src
    rm -rf "$work"
    mkdir -p "$work"
    say "apt-get source qt6-base=$debver"
    (cd "$work" && apt-get source -qq "qt6-base=$debver") ||
      die "apt-get source qt6-base=$debver failed"
    src=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n1)
    [ -f "$src/CMakeLists.txt" ] || die "no Qt source tree in $work"
    touch "$src/.qvx-unpacked"
  fi

  build=$work/build
  local host_cmake_dir
  host_cmake_dir=$(dirname "$(dirname "$(readlink -f /usr/lib/*/cmake/Qt6/Qt6Config.cmake)")")
  if [ ! -f "$build/build.ninja" ]; then
    say "configuring Qt (source $src)"
    # Only the modules the program uses: Core, Gui, Widgets, Test and
    # PrintSupport. Qt's bundled third-party libraries. The tablet events
    # need a header that Debian's source leaves out; the Windows platform
    # plugin needs OpenGL, which stays dynamic (loaded when asked for).
    # Fonts go through GDI: Qt builds its DirectWrite font engine only with
    # Direct2D, which the program does not need, while the printing code
    # calls that engine whenever DirectWrite is on.
    # Source file names that Qt keeps in its DLLs lose this machine's folder.
    nice -n 15 cmake -S "$src" -B "$build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$WIN_DIR/mingw64-toolchain.cmake" \
      -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS="-ffile-prefix-map=$work/=" \
      -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work/=" \
      -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DQT_HOST_PATH=/usr \
      -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
      -DBUILD_SHARED_LIBS=ON \
      -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
      -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
      -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
      -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
      -DFEATURE_testlib=ON -DFEATURE_printsupport=ON \
      -DFEATURE_widgets=ON -DFEATURE_gui=ON \
      -DFEATURE_tabletevent=OFF \
      -DINPUT_opengl=dynamic \
      -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
      -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
      -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
      -DFEATURE_system_doubleconversion=OFF \
      -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON -DFEATURE_png=ON -DFEATURE_jpeg=ON \
      -DFEATURE_gif=ON -DFEATURE_ico=ON \
      -DFEATURE_vulkan=OFF -DFEATURE_sql_odbc=OFF -DFEATURE_openssl=OFF \
      -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF \
      >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log"; die "Qt configuration failed (log: $work/configure.log)"; }
    grep -E '^(Qt is now configured|Configure summary)' "$work/configure.log" || true
  fi

  say "compiling Qt with $JOBS jobs (progress every minute)"
  local rc=0
  (nice -n 15 cmake --build "$build" --parallel "$JOBS" >"$work/build.log" 2>&1) &
  local pid=$!
  while kill -0 $pid 2>/dev/null; do
    sleep 60
    # Ninja's status line: [done/total]
    local status
    status=$(grep -oE '^\[[0-9]+/[0-9]+\]' "$work/build.log" | tail -n1 || true)
    say "Qt build ${status:-starting}"
  done
  wait $pid || rc=$?
  if [ $rc -ne 0 ]; then
    grep -E 'error|Error' "$work/build.log" | head -n 30
    die "Qt build failed (log: $work/build.log)"
  fi
  say "installing Qt into $prefix"
  rm -rf "$prefix"
  cmake --install "$build" >"$work/install.log" 2>&1 ||
    { tail -n 20 "$work/install.log"; die "Qt install failed"; }
  [ -x "$prefix/bin/qt-cmake" ] || die "no qt-cmake in $prefix/bin after install"
  echo "$debver recipe $QT_RECIPE" >"$prefix/.qvx-complete"
  # The build tree is large; the installed prefix is all that is reused.
  rm -rf "$work"
  say "Qt $version for Windows ready: $prefix"
}

# --------------------------------------------------------------------------
# The program and its tests for Windows

cmd_build() {
  local prefix
  prefix=$(qt_prefix)
  say "configuring the program for Windows in $BUILD_DIR"
  # Qt's own toolchain settings (qt-cmake) chained to this clone's MinGW
  # toolchain file; tests run through Wine (CMake's emulator). Warnings are
  # listed, not fatal: the compiler for Windows is another one.
  "$prefix/bin/qt-cmake" -S "$QVX_ROOT" -B "$BUILD_DIR" -G Ninja \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$WIN_DIR/mingw64-toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQVX_BUILD_BENCH=OFF -DQVX_BUILD_TESTS=ON -DQVX_WERROR=OFF -DQVX_VERSION_OVERRIDE= \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$WIN_DIR/wine-run.sh;$prefix" \
    >"$BUILD_DIR.configure.log" 2>&1 ||
    { tail -n 30 "$BUILD_DIR.configure.log"; die "configuring the program for Windows failed"; }
  mv "$BUILD_DIR.configure.log" "$BUILD_DIR/configure.log"
  say "cross-compiling the program and its tests"
  # Before the tests, a test program that does not compile for Windows does
  # not stop the others: ctest reports it as not run, so it still fails.
  local keep=()
  [ "${1:-}" = --keep-going ] && keep=(-- -k 0)
  if ! nice -n 10 cmake --build "$BUILD_DIR" --parallel "$JOBS" "${keep[@]}" >"$BUILD_DIR/build.log" 2>&1; then
    grep -E 'error:|FAILED' "$BUILD_DIR/build.log" | head -n 30
    [ ${#keep[@]} -gt 0 ] && [ -f "$BUILD_DIR/bin/qvx-pnb.exe" ] ||
      die "the Windows build failed (log: $BUILD_DIR/build.log)"
    BUILD_FAILED=$(grep -c '^FAILED' "$BUILD_DIR/build.log" || true)
    say "the Windows build failed for $BUILD_FAILED files; testing what was built"
  fi
  local warnings
  warnings=$(grep -c 'warning:' "$BUILD_DIR/build.log" || true)
  say "built: $BUILD_DIR/bin/qvx-pnb.exe ($warnings compiler warnings, see $BUILD_DIR/build.log)"
}

# The version of the build (tools/windows/windows.cmake writes it at
# configure time): QVX_VERSION as the project has it (1.0), QVX_MSI_VERSION in
# Windows Installer's three numbers (1.0.0). The packages carry it in their
# names.
load_version() {
  local env=${1:-$BUILD_DIR}/qvx-version.env
  [ -f "$env" ] || die "no $env: configure the Windows build first (tools/windows.sh build)"
  QVX_VERSION=$(sed -n 's/^QVX_VERSION=//p' "$env")
  QVX_MSI_VERSION=$(sed -n 's/^QVX_MSI_VERSION=//p' "$env")
  [ -n "$QVX_VERSION" ] && [ -n "$QVX_MSI_VERSION" ] || die "no version in $env"
  PACKAGE_NAME=qvx-pnb-$QVX_VERSION-x64
}

cmd_package() {
  load_version
  local dest=$BUILD_DIR/$PACKAGE_NAME zip=$BUILD_DIR/$PACKAGE_NAME.zip prefix
  prefix=$(qt_prefix)
  say "packaging version $QVX_VERSION: the portable folder $dest"
  rm -rf "$dest" "$zip"
  # The program's install rules lay the folder out: the executable, data/,
  # images/, the translations, Qt's DLLs and plugins, the MinGW runtime.
  cmake --install "$BUILD_DIR" --prefix "$dest" --component runtime --strip >/dev/null
  local f missing=0
  for f in qvx-pnb.exe data/Antennas.tbl images platforms/qwindows.dll imageformats/qgif.dll \
           Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
           Qt6PrintSupport.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
           translations/qvx_de.qm translations/qvx_fr.qm translations/qvx_es.qm \
           translations/qtbase_de.qm translations/qtbase_fr.qm translations/qtbase_es.qm; do
    [ -e "$dest/$f" ] || { echo "missing from the package: $f" >&2; missing=1; }
  done
  # Every DLL that a file of the folder imports from Qt or from the compiler's
  # runtime stands in the folder (the rest are Windows' own).
  local dll qtbin runtime pthread
  qtbin=$prefix/bin
  runtime=$(dirname "$(${TRIPLE}-g++-posix -print-file-name=libstdc++-6.dll)")
  pthread=$(dirname "$(readlink -f "$(${TRIPLE}-g++-posix -print-file-name=libwinpthread-1.dll)")")
  while IFS= read -r dll; do
    if [ ! -e "$dest/$dll" ] &&
       { [ -e "$qtbin/$dll" ] || [ -e "$runtime/$dll" ] || [ -e "$pthread/$dll" ]; }; then
      echo "missing from the package: $dll (imported by the program or one of its DLLs)" >&2
      missing=1
    fi
  done < <(find "$dest" -iname '*.exe' -o -iname '*.dll' | xargs -r ${TRIPLE}-objdump -p |
           sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u)
  # The executable's resources: version information (and the icon with it).
  local texts
  texts=$(${TRIPLE}-strings -el "$dest/qvx-pnb.exe")
  grep -qx 'QVX-Series Antenna Part Number Builder' <<<"$texts" ||
    { echo "qvx-pnb.exe carries no version information" >&2; missing=1; }
  [ $missing -eq 0 ] || die "the package is incomplete"
  # Nothing of this machine's paths may travel with the program.
  local leaks
  leaks=$(grep -rlaF -e "$QVX_ROOT/" -e "$CACHE_DIR/" -e "$BUILD_DIR/" "$dest" || true)
  [ -z "$leaks" ] || die "build machine paths inside: $leaks"
  (cd "$BUILD_DIR" && zip -qr -X "$PACKAGE_NAME.zip" "$PACKAGE_NAME")
  say "package: $zip ($(du -h "$zip" | cut -f1))"
  build_msi "$BUILD_DIR/$PACKAGE_NAME.msi" "$BUILD_DIR/msi"
  leaks=$(grep -rlaF -e "$QVX_ROOT/" -e "$CACHE_DIR/" -e "$BUILD_DIR/" "$BUILD_DIR/msi/stage" || true)
  [ -z "$leaks" ] || die "build machine paths inside: $leaks"
  say "installer: $BUILD_DIR/$PACKAGE_NAME.msi ($(du -h "$BUILD_DIR/$PACKAGE_NAME.msi" | cut -f1))"
}

# build_msi OUT.msi WORK [HOOK]: the installer of the build in BUILD_DIR
# (version QVX_VERSION), from the folder its install rules lay out in
# WORK/stage: the program folder of the zip and the installer's data
# step qvx-data-setup.exe, with data/ and images/ moved into shipped/ (the
# pristine copy that qvx-data-setup lays out beside the program). HOOK, when
# given, is run with the stage folder before the file list is made (the
# tests change the data of an older version with it). Every file of the stage
# goes into the installer (tools/windows/wxs-files.py), so an executable or
# DLL that the install rules add needs no change to tools/windows/qvx-pnb.wxs.
build_msi() {
  local out=$1 work=$2 hook=${3:-}
  local stage=$work/stage
  rm -rf "$work" "$out"
  mkdir -p "$work"
  cmake --install "$BUILD_DIR" --prefix "$stage" --component runtime --strip >/dev/null
  cmake --install "$BUILD_DIR" --prefix "$stage" --component installer --strip >/dev/null
  [ -f "$stage/qvx-data-setup.exe" ] || die "the install rules laid out no qvx-data-setup.exe"
  mkdir "$stage/shipped"
  mv "$stage/data" "$stage/images" "$stage/shipped/"
  rm -f "$stage/.shipped-data.sha256" "$stage/.shipped-data.kept"
  [ -z "$hook" ] || "$hook" "$stage"
  python3 "$WIN_DIR/wxs-files.py" "$stage" "$work/files.wxs"
  cp "$WIN_DIR/qvx-pnb.ico" "$work/"
  (cd "$work" && wixl -a x64 -D Version="$QVX_MSI_VERSION" -D DisplayVersion="$QVX_VERSION" \
      -D IconFile=qvx-pnb.ico -o "$out" "$WIN_DIR/qvx-pnb.wxs" files.wxs) >"$work/wixl.log" 2>&1 ||
    { cat "$work/wixl.log"; die "wixl could not build $out"; }
}

# ---- under Wine

PASSED=0
FAILED=0
pass() { PASSED=$((PASSED + 1)); say "PASS $*"; }
fail() { FAILED=$((FAILED + 1)); say "FAIL $*"; }

# A private Xvfb on a free display, started as the end-to-end tests start it.
# Its own exit trap gives way to cleanup_test, which stops it with the rest.
start_xvfb() {
  # shellcheck source=../tests/e2e/xvfb.sh
  source "$QVX_ROOT/tests/e2e/xvfb.sh"
  qvx_start_xvfb || die "Xvfb did not start"
  XVFB_PID=$QVX_XVFB_PID
  trap cleanup_test EXIT
}

cleanup_test() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${TEST_TMP:-}" ] && rm -rf "$TEST_TMP"
}

winpath() { printf 'Z:%s' "${1//\//\\}"; }

# The visible top-level windows of the display, one "id WIDTHxHEIGHT name" a line.
visible_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
    printf '%s %s %s\n' "$id" \
      "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')" \
      "$(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

MAIN_TITLE='QVX-Series Antenna Part Number Builder'

# run_program FOLDER SHOT [COMMAND...]: starts FOLDER/qvx-pnb.exe under Wine
# (or COMMAND in FOLDER, e.g. wine start /wait on a shortcut or a file),
# checks that a splash-sized window comes first and then the main window,
# takes the screenshot SHOT, and closes it with File > Exit (typed as
# FILE_MENU_KEY and EXIT_KEY when set, for another language). Its output goes
# to FOLDER.out, or to RUN_OUT when set. With RUN_DETACHED set, COMMAND may
# end before the program does (wine start on a shortcut does not wait). Sets
# SEEN to the windows seen on the way (one a line). Returns non-zero with WHY
# set on failure.
run_program() {
  local folder=$1 shot=$2 pid wid="" splash="" i out=${RUN_OUT:-$1.out}
  shift 2
  [ $# -gt 0 ] || set -- wine qvx-pnb.exe
  SEEN=
  WHY=
  HUNG=0
  (cd "$folder" && exec "$@" >"$out" 2>&1) &
  pid=$!
  local deadline=$((SECONDS + 45))
  while [ $SECONDS -lt $deadline ]; do
    local windows
    windows=$(visible_windows)
    [ -n "$windows" ] && SEEN=$(printf '%s\n%s' "$SEEN" "$windows" | sed '/^$/d' | sort -u)
    [ -z "$splash" ] && splash=$(echo "$windows" | awk '$2 == "299x199" {print $1; exit}')
    wid=$(xdotool search --onlyvisible --name "^$MAIN_TITLE\$" 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && break
    kill -0 $pid 2>/dev/null || [ -n "${RUN_DETACHED:-}" ] || break
    sleep 0.1
  done
  if [ -z "$wid" ]; then
    import -window root "$shot" 2>/dev/null || true
    HUNG=1
    WHY="main window not shown (windows seen: $(echo "$SEEN" | tr '\n' ';'); screen: $shot; output: $(tr '\n' ' ' <"$out" | cut -c1-300))"
    kill $pid 2>/dev/null || true
    return 1
  fi
  [ -n "$splash" ] || WHY="no 299x199 splash window before the main window; "
  sleep 1.5  # let the pages paint
  SEEN=$(printf '%s\n%s' "$SEEN" "$(visible_windows)" | sed '/^$/d' | sort -u)
  import -window root "$shot" 2>/dev/null || WHY="${WHY}no screenshot; "
  # File > Exit from the keyboard.
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 0.5
  xdotool key --clearmodifiers "${FILE_MENU_KEY:-alt+f}"
  sleep 0.5
  xdotool key "${EXIT_KEY:-x}"
  if [ -n "${RUN_DETACHED:-}" ]; then
    # The launcher is gone already: the program has ended when no qvx-pnb.exe
    # runs any more.
    for i in $(seq 150); do pgrep -f 'qvx-pnb\.exe' >/dev/null || break; sleep 0.1; done
    if pgrep -f 'qvx-pnb\.exe' >/dev/null; then
      WHY="${WHY}the program did not close on File > Exit"
      return 1
    fi
    wait $pid || true
    [ -z "$WHY" ]
    return
  fi
  for i in $(seq 150); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    WHY="${WHY}the program did not close on File > Exit"
    kill $pid 2>/dev/null || true
    return 1
  fi
  wait $pid || { WHY="${WHY}the program exited with an error"; return 1; }
  [ -z "$WHY" ]
}

# start_program FOLDER SHOT: run_program, once more (twice at most) when no
# window of the program showed at all and it said nothing. Wine now and then
# leaves a program it starts without any window (the same Wine stall that can
# keep a finished test program from exiting); the Wine processes of the
# prefix are then ended and the start is tried again, and the output says so.
start_program() {
  local attempt
  for attempt in 1 2 3; do
    run_program "$@" && return 0
    [ "$HUNG" = 1 ] && [ -z "$(cat "${RUN_OUT:-$1.out}" 2>/dev/null)" ] || return 1
    [ -z "$(echo "$SEEN" | awk '$2 == "299x199"')" ] || return 1
    [ $attempt -lt 3 ] || return 1
    say "Wine showed no window of the program (attempt $attempt): Wine restarted, starting again"
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  done
}

# ctest_results JUNIT: one "status<TAB>name<TAB>message" line per test of
# ctest's JUnit report, in the order ctest ran them. A test that was run again
# after a stall is there once, with the result of its last run. status is
# pass, fail, skip (the test skipped itself or is disabled) or notrun (ctest
# could not start it, e.g. its program did not build).
ctest_results() {
  python3 - "$1" <<'EOF'
import sys
import xml.etree.ElementTree as ET
for case in ET.parse(sys.argv[1]).getroot().iter("testcase"):
    status = case.get("status", "")
    failure = case.find("failure")
    skipped = case.find("skipped")
    if status == "run" and failure is None:
        result, message = "pass", ""
    elif status == "disabled":
        result, message = "skip", "disabled"
    elif status == "notrun" and skipped is not None and skipped.get("message", "").startswith("SKIP_"):
        result, message = "skip", skipped.get("message")
    elif status == "notrun":
        result, message = "notrun", (skipped.get("message") if skipped is not None else "") or "not run"
    else:
        result, message = "fail", (failure.get("message") if failure is not None else "") or "failed"
    print("\t".join([result, case.get("name", "?"), " ".join(message.split())]))
EOF
}

# run_ctest_suite: the CTest suite of BUILD_DIR, one PASS or FAIL per test.
run_ctest_suite() {
  local ctest_log=$BUILD_DIR/wine-ctest.log junit=$BUILD_DIR/wine-ctest.xml
  rm -f "$junit"
  # A test program that finished but did not exit is the Wine stall above:
  # such a test is run again (twice at most) before it counts as failed.
  ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 120 --repeat after-timeout:3 \
    --output-junit "$junit" >"$ctest_log" 2>&1 || true
  # The tests that stalled, from ctest's log: the JUnit report keeps only the
  # result of a test's last run.
  local stalled
  stalled=$(grep -E 'Test +#[0-9]+: .*\*Timeout' "$ctest_log" | sed -E 's/.*#[0-9]+: ([^ ]+) .*/\1/' | sort -u | tr '\n' ' ' || true)
  # The results are counted from ctest's JUnit report (ctest's own words in
  # its log are for people).
  local status name message ran=0
  if [ -s "$junit" ]; then
    while IFS=$'\t' read -r status name message; do
      case $status in
        pass) pass "ctest $name"; ran=1 ;;
        skip) say "SKIP ctest $name: $message" ;;
        notrun) fail "ctest $name: not run: $message" ;;
        *)
          ran=1
          case " $stalled" in
            *" $name "*) message="did not exit under Wine, 3 times" ;;
          esac
          fail "ctest $name: $message" ;;
      esac
    done < <(ctest_results "$junit" || echo $'fail\t(JUnit report)\tunreadable: '"$junit")
  fi
  [ $ran -eq 1 ] || fail "ctest ran no test (log: $ctest_log)"
  [ -z "$stalled" ] || say "did not exit under Wine and were run again: $stalled(log: $ctest_log)"
}

crlf_lines() { grep -c $'\r$' "$1" || true; }

# unpack_zip FOLDER: the zip unpacked into an empty FOLDER.zip.d, and FOLDER
# the program folder in it: the program then has only what the zip holds.
unpack_zip() {
  local into=$1.zip.d
  rm -rf "$into"
  mkdir -p "$into"
  unzip -q "$BUILD_DIR/$PACKAGE_NAME.zip" -d "$into" || die "cannot unpack $BUILD_DIR/$PACKAGE_NAME.zip"
  [ -f "$into/$PACKAGE_NAME/qvx-pnb.exe" ] || die "the zip holds no $PACKAGE_NAME/qvx-pnb.exe"
  ln -s "$into/$PACKAGE_NAME" "$1"
}

# ---- the installer under Wine

# older_version VERSION: a lower version number to upgrade from (1.0 -> 0.99,
# 1.2 -> 1.1, 1.2.3 -> 1.2.2).
older_version() {
  local major minor patch
  IFS=. read -r major minor patch <<<"$1"
  if [ -n "$patch" ] && [ "$patch" -gt 0 ]; then
    echo "$major.$minor.$((patch - 1))"
  elif [ "$minor" -gt 0 ]; then
    echo "$major.$((minor - 1))"
  elif [ "$major" -gt 0 ]; then
    echo "$((major - 1)).99"
  else
    die "no version below $1 to upgrade from"
  fi
}

# set_build_version VERSION: BUILD_DIR configured for VERSION (empty: the
# project's), and the program rebuilt with it.
set_build_version() {
  cmake -S "$QVX_ROOT" -B "$BUILD_DIR" -DQVX_VERSION_OVERRIDE="$1" >"$BUILD_DIR/version.log" 2>&1 &&
    nice -n 10 cmake --build "$BUILD_DIR" --parallel "$JOBS" --target qvx-pnb qvx-data-setup \
      >>"$BUILD_DIR/version.log" 2>&1 &&
    load_version
}

# An older version's data: its Antennas.tbl and uschannels.tbl lack their
# last line, so that the upgrade shows which files it updates.
older_data() {
  sed -i '$d' "$1/shipped/data/Antennas.tbl" "$1/shipped/data/uschannels.tbl"
}

# build_older_msi OUT: the installer of an older version number, built from
# BUILD_DIR reconfigured for a while (only the executable is built again),
# with older data.
build_older_msi() {
  local out=$1 current=$QVX_VERSION older ok=1
  older=$(older_version "$QVX_VERSION")
  say "building version $older of the program and its installer, to upgrade from"
  if set_build_version "$older" && [ "$QVX_VERSION" = "$older" ]; then
    build_msi "$out" "$TEST_TMP/older-msi" older_data
  else
    ok=0
  fi
  set_build_version "" && [ "$QVX_VERSION" = "$current" ] ||
    die "could not build version $current again in $BUILD_DIR (log: $BUILD_DIR/version.log)"
  OLDER_VERSION=$older
  [ $ok -eq 1 ] || { tail -n 20 "$BUILD_DIR/version.log"; return 1; }
}

# reg_default KEY: the default value of a registry key, empty when none.
reg_default() {
  { wine reg query "$1" /ve 2>/dev/null || true; } | tr -d '\r' | sed -n 's/^ *(Default) *REG_[A-Z_]* *//p'
}

# uninstall_entries: "key|DisplayVersion|UninstallString" of every entry
# named QVX-Series PNB in Apps & features (Windows keeps a per-user
# installation's under HKCU, Wine under HKLM).
uninstall_entries() {
  local root
  for root in HKCU HKLM; do
    { wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null || true; } | tr -d '\r' |
      awk '/^HKEY/ { if (name == "QVX-Series PNB") print key "|" ver "|" un; key = $0; name = ver = un = ""; next }
           { line = $0; sub(/^ +/, "", line); field = line; sub(/ .*/, "", field)
             value = line; sub(/^[^ ]+ +REG_[A-Z_]+ +/, "", value)
             if (field == "DisplayName") name = value
             if (field == "DisplayVersion") ver = value
             if (field == "UninstallString") un = value }
           END { if (name == "QVX-Series PNB") print key "|" ver "|" un }'
  done
}

# product_version EXE: the ProductVersion of an executable's version information.
product_version() {
  { ${TRIPLE}-strings -n 3 -el "$1" 2>/dev/null || true; } | { grep -A1 -x ProductVersion || true; } | sed -n 2p
}

# files_in FOLDER: its files, relative, sorted, one a line.
files_in() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }

# msiexec_step NAME ARGS...: msiexec under Wine, silently, with its log in
# BUILD_DIR/wine-msiexec/; says what it did and passes or fails on its exit
# code.
MSIEXEC_STEP=0
msiexec_step() {
  local what=$1 rc=0 log
  shift
  MSIEXEC_STEP=$((MSIEXEC_STEP + 1))
  log=$BUILD_DIR/wine-msiexec/$MSIEXEC_STEP.log
  mkdir -p "$BUILD_DIR/wine-msiexec"
  rm -f "$log"
  wine msiexec "$@" /qn /l*v "$(winpath "$log")" >/dev/null 2>&1 || rc=$?
  wineserver -w
  if [ $rc -eq 0 ]; then
    pass "$what: msiexec $* /qn"
  else
    fail "$what: msiexec $* /qn exited with $rc (log: $log)"
  fi
  return $rc
}

# The typical run's item line, written by hand (tests/e2e/open_configuration.sh):
# US channels 7 to 9, the medium horizontal QVX10, pattern C10R, tilt 1.00.
TYPICAL_ITEM=$'1=1|each|QVX10M-H()R|QVX10M4-HSC10R-73|QVX-Series, Medium Power, Horizontally Polarized, 10-bay, Cardioid, reduced rear, with 1.00 beam tilt, for North American channel(s) 7, 8, 9|28400.00\r'

# test_data_step: the installer's data step alone, over an earlier layout, as
# Windows Installer runs it in an upgrade (the older version's removal skips
# it; Wine's runs it, so the upgrade under Wine takes the other path: removed
# while unchanged, then installed).
test_data_step() {
  local folder=$TEST_TMP/data-step stage=$BUILD_DIR/msi/stage rc=0
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$stage/qvx-data-setup.exe" "$folder/"
  cp -r "$TEST_TMP/older-msi/stage/shipped" "$folder/"
  (cd "$folder" && wine qvx-data-setup.exe install "$OLDER_VERSION") >/dev/null 2>&1 || rc=$?
  awk -F'|' -v OFS='|' 'NR == 2 { $4 = "99999.00" } 1' "$folder/data/Antennas.tbl" >"$TEST_TMP/Antennas.step" || true
  cp "$TEST_TMP/Antennas.step" "$folder/data/Antennas.tbl" || true
  rm -rf "$folder/shipped"
  cp -r "$stage/shipped" "$folder/"
  (cd "$folder" && wine qvx-data-setup.exe install "$QVX_VERSION") >/dev/null 2>&1 || rc=$?
  if [ $rc -eq 0 ] && cmp -s "$folder/data/uschannels.tbl" "$stage/shipped/data/uschannels.tbl" &&
     cmp -s "$folder/data/Antennas.tbl" "$TEST_TMP/Antennas.step" &&
     diff -rq "$folder/images" "$stage/shipped/images" >/dev/null &&
     grep -qF 'kept data\Antennas.tbl' "$folder/kept-data.txt" 2>/dev/null; then
    pass "data step over version $OLDER_VERSION's layout: unchanged files updated, data\\Antennas.tbl changed by hand kept and named"
  else
    fail "data step over version $OLDER_VERSION's layout (exit $rc): uschannels.tbl $(cmp -s "$folder/data/uschannels.tbl" "$stage/shipped/data/uschannels.tbl" && echo updated || echo 'not updated'), Antennas.tbl $(cmp -s "$folder/data/Antennas.tbl" "$TEST_TMP/Antennas.step" && echo kept || echo replaced)"
  fi
  (cd "$folder" && wine qvx-data-setup.exe remove) >/dev/null 2>&1 || rc=$?
  local left
  left=$(files_in "$folder" | grep -v '^shipped/' | tr '\n' ' ' || true)
  if [ $rc -eq 0 ] && [ "$left" = "data/Antennas.tbl qvx-data-setup.exe " ]; then
    pass "data step remove: only data\\Antennas.tbl changed by hand is left"
  else
    fail "data step remove (exit $rc) left: $left"
  fi
}

# test_installer SHOTS: the MSI in a fresh Wine prefix: install, the program
# from its shortcut and from a .qvx file, uninstall; then an older version,
# a table changed by hand, the upgrade and the uninstall.
test_installer() {
  local shots=$1 msi=$BUILD_DIR/$PACKAGE_NAME.msi older_msi=$TEST_TMP/older.msi
  local stage=$BUILD_DIR/msi/stage
  build_older_msi "$older_msi" || { fail "an installer of an older version could not be built"; return; }
  test_data_step
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  export WINEPREFIX=$TEST_TMP/msiprefix
  say "the installer $msi in a fresh Wine prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  local user dir win_dir menu lnk
  user=$(id -un)
  dir="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/QVX-Series PNB"
  win_dir="C:\\users\\$user\\AppData\\Local\\Programs\\QVX-Series PNB"
  menu="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
  lnk="$menu/QVX-Series PNB.lnk"
  export RUN_OUT=$TEST_TMP/installed.out

  # -- install
  msiexec_step "install" /i "$(winpath "$msi")" || true
  # Every file of the package, and data\ and images\ laid out from shipped\.
  local expected got
  expected=$( { files_in "$stage"; files_in "$stage/shipped"; printf '%s\n' .shipped-data.kept .shipped-data.sha256; } |
              LC_ALL=C sort)
  got=$(files_in "$dir" 2>/dev/null || true)
  local differ
  differ=$( { diff -rq "$stage" "$dir" | grep -vF "Only in $dir"
              diff -rq "$stage/shipped/data" "$dir/data"; diff -rq "$stage/shipped/images" "$dir/images"; } 2>&1 || true)
  if [ "$got" = "$expected" ] && [ -z "$differ" ]; then
    pass "install: $win_dir holds the package's $(files_in "$stage" | wc -l) files, data\\ and images\\ laid out from shipped\\"
  else
    fail "install: the files in $win_dir are not those of the package: $(diff <(echo "$expected") <(echo "$got") | grep '^[<>]' | head -n 5 | tr '\n' ';') $(echo "$differ" | head -n 3 | tr '\n' ';')"
  fi
  if [ -f "$lnk" ] && ${TRIPLE}-strings -a "$lnk" | grep -qxF "$win_dir\\qvx-pnb.exe" &&
     ${TRIPLE}-strings -el "$lnk" | grep -q 'qvx_pnb\.ico'; then
    pass "install: the Start menu shortcut QVX-Series PNB runs $win_dir\\qvx-pnb.exe, with the program's icon"
  else
    fail "install: no Start menu shortcut to qvx-pnb.exe with its icon ($(ls "$menu" 2>/dev/null | tr '\n' ';'))"
  fi
  local classes='HKCU\Software\Classes' progid open_cmd icon
  progid=$(reg_default "$classes\\.qvx")
  open_cmd=$(reg_default "$classes\\$progid\\shell\\open\\command")
  icon=$(reg_default "$classes\\$progid\\DefaultIcon")
  if [ -n "$progid" ] && [ "$open_cmd" = "\"$win_dir\\qvx-pnb.exe\" \"%1\"" ] &&
     [ "$icon" = "$win_dir\\qvx-pnb.exe,0" ]; then
    pass "install: .qvx registered for the user ($classes\\.qvx = $progid, Open runs $open_cmd, icon $icon)"
  else
    fail "install: .qvx under $classes: '$progid', Open runs '$open_cmd', icon '$icon'"
  fi
  local entries
  entries=$(uninstall_entries)
  if [ "$(echo "$entries" | grep -c .)" = 1 ] && [ "$(echo "$entries" | cut -d'|' -f2)" = "$QVX_MSI_VERSION" ] &&
     echo "$entries" | cut -d'|' -f3 | grep -qi '^MsiExec.exe /X{'; then
    pass "install: Apps & features lists QVX-Series PNB $QVX_MSI_VERSION with its uninstall ($(echo "$entries" | cut -d'|' -f3))"
  else
    fail "install: Apps & features entries: $(echo "$entries" | tr '\n' ';')"
  fi

  # -- the installed program, from the Start menu and from a .qvx file
  if RUN_DETACHED=1 start_program "$dir" "$shots/installed-startmenu.png" wine start /unix "$lnk"; then
    pass "the Start menu shortcut starts the installed program (splash, main window, File > Exit)"
  else
    fail "the Start menu shortcut: $WHY"
  fi
  # A program that wine start left running (its start failed) ends here, so
  # that nothing waits for it later.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  if [ -f "$dir/kestro.rur" ] && [ "$(crlf_lines "$dir/kestro.rur")" = 15 ] &&
     tail -n1 "$dir/kestro.rur" | grep -q $'^1=1|each||||\r$'; then
    pass "File > Exit leaves kestro.rur in $win_dir"
  else
    fail "kestro.rur in $win_dir after File > Exit: $( [ -f "$dir/kestro.rur" ] && tail -n1 "$dir/kestro.rur" || echo missing)"
  fi
  cp "$QVX_ROOT/tests/data/typical.qvx" "$TEST_TMP/typical run.qvx"
  rm -f "$dir/kestro.rur"
  # Windows' file manager finds a user's file types through
  # HKEY_CLASSES_ROOT, which shows HKCU\Software\Classes over
  # HKLM\Software\Classes; Wine's shows only the latter. For wine start the
  # registration is copied there as the installer wrote it, and removed again.
  local key
  for key in .qvx "$progid"; do
    wine reg copy "$classes\\$key" "HKLM\\Software\\Classes\\$key" /s /f >/dev/null 2>&1 || true
  done
  # The run was saved under en_US; the C locale reads as that under Wine, so
  # the replay finds the same price and says nothing.
  if start_program "$TEST_TMP" "$shots/installed-qvx.png" \
       env LC_ALL=C.UTF-8 LANG=C.UTF-8 wine start /wait /unix "$TEST_TMP/typical run.qvx"; then
    pass "wine start on a .qvx file starts the installed program with it"
  else
    fail "wine start on a .qvx file: $WHY"
  fi
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  if [ -f "$dir/kestro.rur" ] && [ "$(tail -n1 "$dir/kestro.rur")" = "$TYPICAL_ITEM" ]; then
    pass "the .qvx file opened on page 5 of its run: kestro.rur ends with its item line"
  else
    fail "the .qvx file did not open on page 5 of its run: kestro.rur ends with: $( [ -f "$dir/kestro.rur" ] && tail -n1 "$dir/kestro.rur" | tr -d '\r' || echo '(no kestro.rur)')"
  fi

  for key in .qvx "$progid"; do
    wine reg delete "HKLM\\Software\\Classes\\$key" /f >/dev/null 2>&1 || true
  done

  # -- uninstall: only what the program made stays
  msiexec_step "uninstall" /x "$(winpath "$msi")" || true
  got=$(files_in "$dir" 2>/dev/null | tr '\n' ' ' || true)
  if [ "$got" = "kestro.rur " ] && [ -z "$(find "$dir" -mindepth 1 -type d)" ]; then
    pass "uninstall: $win_dir keeps only kestro.rur, which the program wrote"
  else
    fail "uninstall: $win_dir holds: ${got:-nothing}$(find "$dir" -mindepth 1 -type d -printf ' %P\\' 2>/dev/null)"
  fi
  entries=$(uninstall_entries)
  if [ ! -e "$lnk" ] && [ -z "$(reg_default "$classes\\.qvx")" ] && [ -z "$entries" ]; then
    pass "uninstall: the shortcut, the .qvx registration and the Apps & features entry are gone"
  else
    fail "uninstall left: $( [ -e "$lnk" ] && echo "the shortcut; ")$( [ -n "$(reg_default "$classes\\.qvx")" ] && echo ".qvx; ")${entries}"
  fi

  # -- an older version, a table changed by hand, the upgrade
  msiexec_step "install version $OLDER_VERSION" /i "$(winpath "$older_msi")" || true
  local old_tables=$TEST_TMP/older-msi/stage/shipped/data
  if [ "$(product_version "$dir/qvx-pnb.exe")" = "$OLDER_VERSION" ] &&
     cmp -s "$dir/data/Antennas.tbl" "$old_tables/Antennas.tbl" &&
     cmp -s "$dir/data/uschannels.tbl" "$old_tables/uschannels.tbl"; then
    pass "version $OLDER_VERSION installed over the folder left behind, with its own data"
  else
    fail "version $OLDER_VERSION: qvx-pnb.exe is version '$(product_version "$dir/qvx-pnb.exe")', or its data\\ is not its own"
  fi
  # By hand: the first antenna's list price in Antennas.tbl; a file of one's own.
  awk -F'|' -v OFS='|' 'NR == 2 { $4 = "99999.00" } 1' "$dir/data/Antennas.tbl" >"$TEST_TMP/Antennas.by-hand" || true
  cp "$TEST_TMP/Antennas.by-hand" "$dir/data/Antennas.tbl" || true
  if cmp -s "$TEST_TMP/Antennas.by-hand" "$old_tables/Antennas.tbl"; then
    fail "data\\Antennas.tbl could not be changed by hand"
  fi
  echo "my notes" >"$dir/my notes.txt" || true
  msiexec_step "upgrade from $OLDER_VERSION to $QVX_VERSION" /i "$(winpath "$msi")" || true
  if [ "$(product_version "$dir/qvx-pnb.exe")" = "$QVX_VERSION" ] &&
     cmp -s "$dir/qvx-pnb.exe" "$stage/qvx-pnb.exe"; then
    pass "upgrade: qvx-pnb.exe is version $QVX_VERSION"
  else
    fail "upgrade: qvx-pnb.exe is version '$(product_version "$dir/qvx-pnb.exe")'"
  fi
  if cmp -s "$dir/data/Antennas.tbl" "$TEST_TMP/Antennas.by-hand" &&
     grep -qF 'kept data\Antennas.tbl: changed beside the program' "$dir/kept-data.txt" 2>/dev/null; then
    pass "upgrade: the data\\Antennas.tbl changed by hand is kept, and kept-data.txt says so: $(tr -d '\r' <"$dir/kept-data.txt" | head -n1)"
  else
    fail "upgrade: data\\Antennas.tbl changed by hand was not kept (or not named in kept-data.txt: $(tr -d '\r' <"$dir/kept-data.txt" 2>/dev/null | head -n1))"
  fi
  if cmp -s "$dir/data/uschannels.tbl" "$stage/shipped/data/uschannels.tbl"; then
    pass "upgrade: data\\uschannels.tbl, unchanged since version $OLDER_VERSION, is updated to version $QVX_VERSION's"
  else
    fail "upgrade: data\\uschannels.tbl is not version $QVX_VERSION's"
  fi
  entries=$(uninstall_entries)
  if [ -f "$dir/kestro.rur" ] && [ -f "$dir/my notes.txt" ] && [ "$(echo "$entries" | grep -c .)" = 1 ] &&
     [ "$(echo "$entries" | cut -d'|' -f2)" = "$QVX_MSI_VERSION" ]; then
    pass "upgrade: kestro.rur and the user's own file stay; Apps & features lists version $QVX_MSI_VERSION only"
  else
    fail "upgrade: kestro.rur or my notes.txt gone, or Apps & features lists: $(echo "$entries" | tr '\n' ';')"
  fi

  # -- uninstall after the upgrade
  msiexec_step "uninstall after the upgrade" /x "$(winpath "$msi")" || true
  got=$(files_in "$dir" 2>/dev/null | tr '\n' ' ' || true)
  if [ "$got" = "data/Antennas.tbl kestro.rur my notes.txt " ] &&
     cmp -s "$dir/data/Antennas.tbl" "$TEST_TMP/Antennas.by-hand"; then
    pass "uninstall: $win_dir keeps only data\\Antennas.tbl as changed by hand, kestro.rur and the user's own file"
  else
    fail "uninstall after the upgrade: $win_dir holds: ${got:-nothing}"
  fi

  # -- installed and uninstalled with nothing changed: no folder stays
  rm -rf "$dir"
  msiexec_step "install into no folder" /i "$(winpath "$msi")" || true
  msiexec_step "uninstall with nothing changed" /x "$(winpath "$msi")" || true
  if [ ! -e "$dir" ] && [ ! -e "$(dirname "$dir")" ]; then
    pass "uninstall with nothing changed: $win_dir and the Programs folder it made are gone"
  else
    fail "uninstall with nothing changed left: $(find "$(dirname "$dir")" -mindepth 1 -printf '%P ' 2>/dev/null)"
  fi
  unset RUN_OUT
}

# check_machine_value_ignored: with the value Path only under
# HKLM\Software\Telvar\Common Files (the machine's, none of the user's), the
# program imports nothing: it reads only the current user's value.
# check_other_value_ignored KEY FOLDER: a value Path under KEY (the machine's
# key, or the organisation's defaults), none under the current user's own key:
# the program imports nothing, as only the user's own value may name the
# shared folder.
check_other_value_ignored() {
  local key=$1 run=$TEST_TMP/program-other-value
  wine reg delete 'HKCU\Software\Telvar\Common Files' /f >/dev/null 2>&1 || true
  wine reg add "$key" /v Path /t REG_SZ /d "$(winpath "$2")" /f >/dev/null 2>&1 ||
    fail "wine reg add $key"
  wineserver -w
  rm -rf "$run"
  unpack_zip "$run"
  if start_program "$run" "$BUILD_DIR/wine-screenshots/other-value.png"; then
    pass "start-up with Path only under $key"
  else
    fail "start-up with Path only under $key: $WHY"
  fi
  if cmp -s "$run/data/Antennas.tbl" "$QVX_ROOT/data/Antennas.tbl"; then
    pass "with Path only under $key nothing is imported"
  else
    fail "with Path only under $key the price list was imported into data\\Antennas.tbl"
  fi
  wine reg delete "$key" /f >/dev/null 2>&1 || true
  wineserver -w
}

# The console program beside the window program: a console (CUI) program
# without the widget and print libraries; its exit status and messages; its
# order file for the typical configuration the very bytes the window writes
# for it on File > Exit; its price list row and its data sheet.
test_console_program() {
  local shots=$1 run=$TEST_TMP/console status dump
  say "qvx-cli.exe from the zip, under Wine"
  unpack_zip "$run"
  cp "$QVX_ROOT/tests/data/typical.qvx" "$run/typical.qvx"
  dump=$(x86_64-w64-mingw32-objdump -p "$run/qvx-cli.exe" 2>/dev/null || true)
  # (here-strings: a pipe into grep -q would fail under pipefail when grep
  # stops reading early)
  if grep -q 'Subsystem.*(Windows CUI)' <<<"$dump" && ! grep -qiE 'Qt6(Widgets|PrintSupport)\.dll' <<<"$dump"; then
    pass "qvx-cli.exe is a console program without Qt6Widgets.dll and Qt6PrintSupport.dll"
  else
    fail "qvx-cli.exe: $(grep -E 'Subsystem|DLL Name' <<<"$dump" | tr -s ' \n' ' ')"
  fi
  status=0
  (cd "$run" && timeout 120 wine qvx-cli.exe --version >version.out 2>&1) || status=$?
  if [ $status = 0 ] && grep -q '^qvx-cli (QVX-Series PNB) ' "$run/version.out"; then
    pass "qvx-cli.exe --version: $(tr -d '\r' <"$run/version.out")"
  else
    fail "qvx-cli.exe --version: exit $status, $(tr '\r\n' '  ' <"$run/version.out")"
  fi
  status=0
  (cd "$run" && timeout 120 wine qvx-cli.exe bogus >bogus.out 2>bogus.err) || status=$?
  if [ $status = 2 ] && grep -q "unknown command 'bogus'" "$run/bogus.err" && [ ! -s "$run/bogus.out" ]; then
    pass "qvx-cli.exe bogus: exit 2, the error on standard error"
  else
    fail "qvx-cli.exe bogus: exit $status, stdout '$(tr '\r\n' '  ' <"$run/bogus.out")', stderr '$(tr '\r\n' '  ' <"$run/bogus.err")'"
  fi
  status=0
  (cd "$run" && timeout 120 wine qvx-cli.exe order typical.qvx -o cli.rur >order.out 2>&1) || status=$?
  [ $status = 0 ] || fail "qvx-cli.exe order typical.qvx -o cli.rur: exit $status, $(tr '\r\n' '  ' <"$run/order.out")"
  if start_program "$run" "$shots/console-window.png" wine qvx-pnb.exe typical.qvx; then
    pass "qvx-pnb.exe typical.qvx: opened, File > Exit"
  else
    fail "qvx-pnb.exe typical.qvx: $WHY"
  fi
  if [ -f "$run/cli.rur" ] && cmp -s "$run/cli.rur" "$run/kestro.rur" &&
     tail -n1 "$run/cli.rur" | grep -q $'^1=1|each|QVX10M-H()R|QVX10M4-HSC10R-73|.*|28400.00\r$'; then
    pass "qvx-cli.exe order writes the window's kestro.rur for the typical configuration, byte for byte"
  else
    fail "qvx-cli.exe order and the window's kestro.rur differ: $(tail -n1 "$run/cli.rur" 2>/dev/null | tr -d '\r') / $(tail -n1 "$run/kestro.rur" 2>/dev/null | tr -d '\r')"
  fi
  # The same under German regional settings and display language, which
  # Wine takes from LANG: the window in German, closed with the German
  # File > Exit, and the same kestro.rur.
  if [ -f "$run/kestro.rur" ]; then
    mv "$run/kestro.rur" "$run/english.rur"
    if LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 MAIN_TITLE='QVX-Series Antennen-Artikelnummern-Generator' \
       FILE_MENU_KEY=alt+d EXIT_KEY=b start_program "$run" "$shots/german-window.png" wine qvx-pnb.exe typical.qvx; then
      if cmp -s "$run/english.rur" "$run/kestro.rur"; then
        pass "qvx-pnb.exe typical.qvx under LANG=de_DE.UTF-8: the German window, Datei > Beenden, the same kestro.rur"
      else
        fail "under LANG=de_DE.UTF-8 kestro.rur differs: $(tail -n1 "$run/kestro.rur" 2>/dev/null | tr -d '\r')"
      fi
    else
      fail "qvx-pnb.exe typical.qvx under LANG=de_DE.UTF-8: $WHY"
    fi
  fi
  status=0
  (cd "$run" && timeout 120 wine qvx-cli.exe reprice --format csv typical.qvx >reprice.out 2>reprice.err) || status=$?
  if [ $status = 0 ] && grep -qx $'typical.qvx,QVX10M4-HSC10R-73,28400.00,28400.00,0.00,unchanged,,\r' "$run/reprice.out"; then
    pass "qvx-cli.exe reprice --format csv: the typical configuration unchanged at 28400.00"
  else
    fail "qvx-cli.exe reprice: exit $status, $(tr '\r\n' '  ' <"$run/reprice.out") $(tr '\r\n' '  ' <"$run/reprice.err")"
  fi
  status=0
  (cd "$run" && timeout 120 wine qvx-cli.exe sheet typical.qvx -o sheet.pdf >sheet.out 2>&1) || status=$?
  if [ $status = 0 ] && [ "$(head -c5 "$run/sheet.pdf" 2>/dev/null)" = "%PDF-" ]; then
    pass "qvx-cli.exe sheet writes a PDF"
  else
    fail "qvx-cli.exe sheet: exit $status, $(tr '\r\n' '  ' <"$run/sheet.out")"
  fi
}

cmd_test() {
  ensure_packages "${WINE_PACKAGES[@]}"
  load_version
  local prefix shots
  prefix=$(qt_prefix)
  shots=$BUILD_DIR/wine-screenshots
  rm -rf "$shots"
  mkdir -p "$shots"
  TEST_TMP=$(mktemp -d /tmp/qvx-wine.XXXXXX)
  trap cleanup_test EXIT
  export WINEPREFIX=$TEST_TMP/wineprefix
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
  export WINEARCH=win64
  start_xvfb
  say "fresh Wine prefix $WINEPREFIX on display $DISPLAY"
  wineboot -i >/dev/null 2>&1 || true
  # Wine keeps the QT_* variables of the Unix environment from the programs;
  # the user environment in the registry reaches them. The offscreen platform
  # of the test programs takes its fonts from there.
  wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ \
    /d "$(winpath /usr/share/fonts/truetype/dejavu)" /f >/dev/null 2>&1 || true
  wineserver -w

  # 1. The CTest suite, every test program an .exe under Wine.
  say "CTest suite under Wine"
  run_ctest_suite

  # 2. The program as a user starts it: splash, main window, File > Exit.
  say "qvx-pnb.exe from the zip, unpacked into an empty folder, under Wine: start and File > Exit"
  local run=$TEST_TMP/program key='HKCU\Software\Telvar\Common Files'
  unpack_zip "$run"
  # No shared price list: a value left by a test program goes first.
  wine reg delete "$key" /f >/dev/null 2>&1 || true
  wineserver -w
  if start_program "$run" "$shots/startup.png"; then
    pass "start-up shows the splash and the main window (screenshot $shots/startup.png)"
  else
    fail "start-up: $WHY"
  fi
  if [ -f "$run/kestro.rur" ] && [ "$(crlf_lines "$run/kestro.rur")" = 15 ] &&
     [ "$(wc -l <"$run/kestro.rur")" = 15 ] && tail -n1 "$run/kestro.rur" | grep -q $'^1=1|each||||\r$'; then
    pass "File > Exit leaves kestro.rur beside the executable, 15 CR LF lines"
  else
    fail "kestro.rur after File > Exit: $( [ -f "$run/kestro.rur" ] && echo "$(crlf_lines "$run/kestro.rur") CR LF lines of $(wc -l <"$run/kestro.rur")" || echo missing)"
  fi

  # 3. The registry value of the quoting program, for real.
  say "the shared price list found through the registry"
  local shared=$TEST_TMP/Common\ Files/Telvar
  mkdir -p "$shared"
  cp "$QVX_ROOT/samples/M_RUR.dat" "$shared/"
  run=$TEST_TMP/program-import
  unpack_zip "$run"
  wine reg add "$key" /v Path /t REG_SZ /d "$(winpath "$shared")" /f >/dev/null 2>&1 ||
    fail "wine reg add $key"
  wineserver -w
  if start_program "$run" "$shots/imported.png"; then
    pass "start-up with the registry value set"
  else
    fail "start-up with the registry value set: $WHY"
  fi
  # Hand-derived from the sample list: the low-power circular QVX4 takes the
  # list price 13260.00 (its reduced-rear price has no heading there), the
  # low-power horizontal QVX4 both 9465.00 and 10245.00; every line CR LF.
  local tbl=$run/data/Antennas.tbl
  if grep -qx $'Low|Circular|QVX4|13260.00|13750|0|12|6.6\r' "$tbl" &&
     grep -qx $'Low|Horizontal|QVX4|9465.00|10245.00|0|15|8.2\r' "$tbl" &&
     [ "$(crlf_lines "$tbl")" = 37 ]; then
    pass "the price list named by HKCU\\Software\\Telvar\\Common Files\\Path is imported into data\\Antennas.tbl"
  else
    fail "data\\Antennas.tbl after the import: $(sed -n 2p "$tbl" | tr -d '\r'); $(sed -n 8p "$tbl" | tr -d '\r')"
  fi

  wine reg delete "$key" /v Path /f >/dev/null 2>&1 || fail "wine reg delete $key"
  wineserver -w
  run=$TEST_TMP/program-noimport
  unpack_zip "$run"
  if start_program "$run" "$shots/noimport.png"; then
    pass "start-up without the registry value"
  else
    fail "start-up without the registry value: $WHY"
  fi
  if cmp -s "$run/data/Antennas.tbl" "$QVX_ROOT/data/Antennas.tbl"; then
    pass "without the registry value data\\Antennas.tbl stays as shipped"
  else
    fail "without the registry value data\\Antennas.tbl changed"
  fi
  # Nothing reported: no window besides the splash and the main window.
  local others
  others=$(echo "$SEEN" | awk -v t="$MAIN_TITLE" 'NF >= 3 && $2 != "299x199" && index($0, t) == 0' || true)
  if [ -z "$others" ]; then
    pass "without the registry value nothing is reported"
  else
    fail "without the registry value other windows showed: $(echo "$others" | tr '\n' ';')"
  fi

  check_other_value_ignored 'HKLM\Software\Telvar\Common Files' "$shared"
  check_other_value_ignored 'HKCU\Software\Telvar\OrganizationDefaults' "$shared"

  # 4. The console program.
  test_console_program "$shots"

  # 5. The installer.
  test_installer "$shots"

  trap - EXIT
  cleanup_test
  if [ "${BUILD_FAILED:-0}" -gt 0 ]; then
    fail "the Windows build: $BUILD_FAILED files did not compile (log: $BUILD_DIR/build.log)"
  fi
  echo "$PASSED passed, $FAILED failed"
  [ $FAILED -eq 0 ]
}

# --------------------------------------------------------------------------

main() {
  local cmd=${1:-test}
  shift || true
  case $cmd in
    qt) cmd_qt "$@" ;;
    build) cmd_qt && cmd_build "$@" ;;
    package) cmd_qt && cmd_build --keep-going && cmd_package "$@" ;;
    test) cmd_qt && cmd_build --keep-going && cmd_package && cmd_test "$@" ;;
    -h|--help|help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' ;;
    *) die "unknown command '$cmd' (qt, build, package, test)" ;;
  esac
}

# On one line, so that bash reads nothing of this file after main returns
# (sourced, the file only defines its functions).
[ "${BASH_SOURCE[0]}" != "$0" ] || { main "$@"; exit $?; }
