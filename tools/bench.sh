#!/usr/bin/env bash
# Builds the release configuration into build-release/ and prints every
# performance figure of the program, one line each: "name value unit".
# Scenarios run one per process (bench/perf_main.cpp, qvx-perf); start-up and
# the transitions on the offscreen platform and again under a private Xvfb.
# Explained in docs/performance.md.
set -euo pipefail
QVX_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$QVX_ROOT/tools/deps.sh"

qvx_install_deps bench >&2
qvx_build "$QVX_ROOT/build-release" -DCMAKE_BUILD_TYPE=Release >&2

perf="$QVX_ROOT/build-release/bin/qvx-perf"
log=$(mktemp)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# run SUFFIX SCENARIO [repetitions]: one scenario in its own process; its
# figures, the names followed by SUFFIX.
run() {
  local suffix=$1
  shift
  if ! "$perf" "$@" >"$log.out" 2>"$log"; then
    echo "qvx-perf $* failed:" >&2
    cat "$log" >&2
    exit 1
  fi
  awk -v s="$suffix" '/^[a-z0-9_]+ [-0-9.]+ [^ ]+$/ { print $1 s, $2, $3 }' "$log.out"
}

export QT_QPA_PLATFORM=offscreen
run "" startup 30
run "" transitions 15
run "" replay 15
run "" session-replay 50
run "" page3-scale 5
run "" page4-scale 9
run "" import-scale 3
run "" sheet-pdf 15
floor=$(run "" rss-floor | awk '{ print $2 }')
program=$(run "" rss-run | awk '{ print $2 }')
echo "rss_floor_mib $floor MiB"
echo "rss_program_mib $program MiB"
awk -v p="$program" -v f="$floor" 'BEGIN { printf "rss_ratio %.3f x\n", p / f }'

# The command line: reprice of 1,000 configurations, its memory beside that
# of one file, and its start-up beside a bare QtCore program's.
if ! python3 "$QVX_ROOT/bench/cli_bench.py" "$QVX_ROOT/build-release/bin" 2>"$log"; then
  echo "bench/cli_bench.py failed:" >&2
  cat "$log" >&2
  exit 1
fi

# The same start-up and transitions in real X windows.
source "$QVX_ROOT/tests/e2e/xvfb.sh"
qvx_start_xvfb
export QT_QPA_PLATFORM=xcb
run _xvfb startup 30
run _xvfb transitions 15
rm -f "$log" "$log.out"
