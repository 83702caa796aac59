#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/, runs each for SECONDS and
# prints one line per target: its name, the executions run, the crashes found.
#
#   tools/fuzz.sh SECONDS [TARGET...]
#
# Targets run side by side, as many at a time as there are cores
# (QVX_FUZZ_JOBS to change that). Each starts from the seeds in
# fuzz/corpus/<target>/ and keeps what it learns in build-fuzz/corpus/<target>/
# (the seeds in the project are never changed). An input that crashes, hangs
# (over 10 seconds) or runs out of memory is saved in build-fuzz/artifacts/ (logs in build-fuzz/logs/<run>/).
# QVX_FUZZ_RUNS=N stops a target after N executions if that comes first.
# The exit status is 1 when any target found a crash.
set -euo pipefail
QVX_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$QVX_ROOT/tools/deps.sh"

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_txttable fuzz_decodepart fuzz_priceimport fuzz_orderfile fuzz_rtfreader fuzz_configuration fuzz_cliargs)

build=${QVX_FUZZ_BUILD:-$QVX_ROOT/build-fuzz}
cmake -S "$QVX_ROOT" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQVX_FUZZ=ON -DQVX_WERROR=OFF -DQVX_BUILD_TESTS=OFF -DQVX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzzers -j "$(nproc)" >/dev/null

# Any sanitizer report is a crash; leaks inside third-party libraries only
# are suppressed (tests/lsan.supp).
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$QVX_ROOT/tests/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen

# Logs of this run only, so that runs side by side do not mix.
logs=$build/logs/$(date +%Y%m%d-%H%M%S)-$$
mkdir -p "$logs" "$build/artifacts"

run_target() {
  local t=$1
  local corpus=$build/corpus/$t
  mkdir -p "$corpus"
  local before
  before=$(ls "$build/artifacts" | grep -c "^$t-" || true)
  # libFuzzer stops at the first crash, so a target reports 0 or 1.
  # Allocation stacks come from the fast unwinder (frame pointers): full
  # unwinding on every allocation made fuzz_rtfreader ten times slower, and
  # tests/lsan.supp needs no frame below the allocating library.
  "$build/fuzz/$t" "$corpus" "$QVX_ROOT/fuzz/corpus/$t" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    ${QVX_FUZZ_RUNS:+-runs=$QVX_FUZZ_RUNS} -print_final_stats=1 -close_fd_mask=1 -artifact_prefix="$build/artifacts/$t-" \
    >"$logs/$t.log" 2>&1 || true
  local after execs
  after=$(ls "$build/artifacts" | grep -c "^$t-" || true)
  execs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$logs/$t.log" | grep -o '[0-9]*$' | tail -1)
  if [ -z "$execs" ]; then
    # Stopped by a crash before its final statistics: the last status line.
    execs=$(grep -ao '^#[0-9]*' "$logs/$t.log" | tail -1 | tr -d '#')
  fi
  echo "$t executions=${execs:-0} crashes=$((after - before))" >"$logs/$t.result"
}

jobs_max=${QVX_FUZZ_JOBS:-$(nproc)}
for t in "${targets[@]}"; do
  [ -x "$build/fuzz/$t" ] || { echo "no fuzz target $t" >&2; exit 2; }
  run_target "$t" &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do
    wait -n || true
  done
done
wait

status=0
for t in "${targets[@]}"; do
  line=$(cat "$logs/$t.result" 2>/dev/null || echo "$t executions=0 crashes=unknown")
  echo "$line"
  case $line in
    *crashes=0) ;;
    *) status=1; echo "  see $logs/$t.log and $build/artifacts/" >&2 ;;
  esac
done
exit $status
