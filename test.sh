#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite through CTest.
set -euo pipefail
QVX_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QVX_ROOT/tools/deps.sh"

qvx_install_deps
qvx_build "$QVX_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$QVX_ROOT/build"
ctest --output-on-failure -j "$(nproc)" "$@"
