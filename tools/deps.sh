# Sourced by run.sh, test.sh and the tools: installs the Debian packages (and
# locales) that a purpose needs, and configures and builds the tree.
#
#   qvx_install_deps PURPOSE...
#
#   run       compile the program and start it on a display
#   headless  start it without one, on a virtual X server
#   test      the whole test suite: the program, its real windows driven under
#             Xvfb, the de_DE and fr_FR locales, pdftotext for the sheet, and an
#             accessibility bus
#   bench     the benchmarks (Google Benchmark, and Xvfb for the timings)
#   fuzz      the libFuzzer targets (clang and its sanitizer run-times)
#   shots     the screenshots and the generated artwork (ImageMagick)

# qvx_packages PURPOSE: the Debian packages it needs, one per line.
qvx_packages() {
  case $1 in
    run)
      printf '%s\n' cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev \
        qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
        fonts-dejavu-core fonts-dejavu-extra ;;
    headless) printf '%s\n' xvfb xauth x11-utils ;;
    test) qvx_packages run && qvx_packages headless &&
      printf '%s\n' xdotool locales poppler-utils dbus at-spi2-core ;;
    bench) qvx_packages run && qvx_packages headless && printf '%s\n' libbenchmark-dev ;;
    fuzz) qvx_packages run && printf '%s\n' clang libclang-rt-14-dev ;;
    shots) qvx_packages test && printf '%s\n' imagemagick python3 ;;
    *) echo "qvx_install_deps: unknown purpose '$1' (run, headless, test, bench, fuzz, shots)" >&2
       return 2 ;;
  esac
}

# qvx_locales PURPOSE: the locales it needs, one per line.
qvx_locales() {
  case $1 in
    test | shots) printf '%s\n' de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 en_US.UTF-8 ;;
  esac
}

qvx_missing_packages() { # PACKAGE...
  local p
  for p in "$@"; do
    case $(dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null) in
      *"install ok installed"*) ;;
      *) echo "$p" ;;
    esac
  done
}

qvx_missing_locales() { # LOCALE... (as de_DE.UTF-8)
  local l have
  have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/\.utf-8$/.utf8/')
  for l in "$@"; do
    grep -qx "$(echo "$l" | tr 'A-Z' 'a-z' | sed 's/\.utf-8$/.utf8/')" <<<"$have" || echo "$l"
  done
}

# Run as root: enables the locales in /etc/locale.gen, so that a later
# locale-gen keeps them, and generates them.
QVX_GENERATE_LOCALES='
set -e
if [ -f /etc/locale.gen ] && command -v locale-gen >/dev/null 2>&1; then
  for l in "$@"; do
    if grep -q "^# *$l UTF-8\$" /etc/locale.gen; then
      sed -i "s/^# *\\($l UTF-8\\)\$/\\1/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8\$" /etc/locale.gen; then
      echo "$l UTF-8" >>/etc/locale.gen
    fi
  done
  locale-gen
else
  for l in "$@"; do
    localedef -i "${l%%.*}" -c -f UTF-8 -A /usr/share/locale/locale.alias "$l"
  done
fi'

# Whether this user is root or may use sudo without a password.
qvx_can_be_root() {
  [ "$(id -u)" -eq 0 ] || { command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; }
}

# qvx_as_root COMMAND...: as root, directly or through sudo.
qvx_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

qvx_install_deps() { # PURPOSE...
  local purpose wanted=() locales=() missing missing_locales
  for purpose in "$@"; do
    qvx_packages "$purpose" >/dev/null || return 2
    mapfile -t -O "${#wanted[@]}" wanted < <(qvx_packages "$purpose")
    mapfile -t -O "${#locales[@]}" locales < <(qvx_locales "$purpose")
  done
  missing=$(qvx_missing_packages "${wanted[@]}" | sort -u | tr '\n' ' ')
  missing=${missing% }
  if [ -n "$missing" ]; then
    local cmd=(apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends $missing)
    if ! qvx_can_be_root; then
      echo "These packages are missing and this user cannot install them." >&2
      echo "Run as root:  apt-get update && ${cmd[*]}" >&2
      return 1
    fi
    echo "Installing missing packages: $missing"
    qvx_as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq || return
    qvx_as_root env DEBIAN_FRONTEND=noninteractive "${cmd[@]}" || return
  fi
  [ ${#locales[@]} -eq 0 ] && return 0
  missing_locales=$(qvx_missing_locales $(printf '%s\n' "${locales[@]}" | sort -u) | tr '\n' ' ')
  missing_locales=${missing_locales% }
  [ -z "$missing_locales" ] && return 0
  if ! qvx_can_be_root; then
    echo "These locales are missing and this user cannot generate them: $missing_locales" >&2
    local l
    for l in $missing_locales; do
      echo "Run as root:  localedef -i ${l%%.*} -c -f UTF-8 $l" >&2
    done
    return 1
  fi
  echo "Generating missing locales: $missing_locales"
  qvx_as_root bash -c "$QVX_GENERATE_LOCALES" qvx-locales $missing_locales
}

# qvx_build BUILD_DIR [extra cmake arguments...]
qvx_build() {
  local dir=$1
  shift
  cmake -S "$QVX_ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
