#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite through CTest.
set -euo pipefail
QVX_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$QVX_ROOT/tools/deps.sh"

# The suite builds the benchmarks too, and ends with the fuzz targets.
qvx_install_deps test bench fuzz
qvx_build "$QVX_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$QVX_ROOT/build"
ctest --output-on-failure -j "$(nproc)" "$@"

# The same suite once more with AddressSanitizer and UndefinedBehaviorSanitizer:
# any report fails the test that made it. Leaks inside third-party libraries
# only are suppressed (tests/lsan.supp). Full unwinding on every allocation
# gives whole leak stacks, and the D-Bus entry there matches by function name;
# the fuzz targets unwind fast, for speed (tools/fuzz.sh).
qvx_build "$QVX_ROOT/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVX_SANITIZE=ON -DQVX_BUILD_BENCH=OFF
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS=suppressions=$QVX_ROOT/tests/lsan.supp:print_suppressions=0 \
  ctest --test-dir "$QVX_ROOT/build-asan" --output-on-failure -j "$(nproc)" "$@"

# Each fuzz target for a few seconds (tools/fuzz.sh SECONDS for longer runs).
"$QVX_ROOT/tools/fuzz.sh" "${QVX_FUZZ_SECONDS:-10}"
