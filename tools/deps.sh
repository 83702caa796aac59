# Sourced by run.sh and test.sh: installs the Debian packages the build,
# the program and the test suite need, and configures and builds the tree.

QVX_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils imagemagick
  fonts-dejavu-core fonts-dejavu-extra
)

qvx_missing_packages() {
  local p missing=()
  for p in "${QVX_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

qvx_install_deps() {
  local missing
  missing=$(qvx_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  local cmd=(apt-get install -y --no-install-recommends $missing)
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      sudo DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  else
    echo "These packages are missing and this user cannot install them." >&2
    echo "Run as root:  apt-get update && ${cmd[*]}" >&2
    return 1
  fi
}

# qvx_build BUILD_DIR [extra cmake arguments...]
qvx_build() {
  local dir=$1
  shift
  cmake -S "$QVX_ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
