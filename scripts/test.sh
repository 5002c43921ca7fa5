#!/usr/bin/env bash
# The test command: installs what is missing, builds once with the sanitizers
# and runs every test, the database tests on SQLite and on a private
# PostgreSQL server started here and stopped at the end. Prints the seconds
# of each phase (packages, configure, build, tests) and the build's CPU
# seconds per 1,000 lines of C++ (bench/README.md, "Build and CI").
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

phase_start=$EPOCHREALTIME
phases=()
phase_done() {
  local now=$EPOCHREALTIME seconds
  seconds=$(awk -v a="$phase_start" -v b="$now" 'BEGIN {printf "%.1f", b - a}')
  phases+=("$1 $seconds s")
  echo "== $1: $seconds s"
  phase_start=$now
}
report() { [ ${#phases[@]} -eq 0 ] || printf '== phases: %s\n' "$(IFS=,; echo "${phases[*]}")"; }

"$top/scripts/deps.sh"
phase_done packages

export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR="$top"
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# Filling a cache costs a fifth more compile time, wasted on a CI machine
# that starts with an empty one every time: an empty cache is only marked on
# the first build and filled from the second on.
if [ -z "$(ls -A "$CCACHE_DIR" 2>/dev/null)" ]; then
  mkdir -p "$CCACHE_DIR" && touch "$CCACHE_DIR/qx-first-build"
  export CCACHE_DISABLE=1
fi
build=${QX_TEST_BUILD_DIR:-$top/build/test}
jobs=${QX_JOBS:-$(nproc)}
. "$top/scripts/compiler.sh"
cxx=$(qx_compiler "$build")

# Line tables are enough for the sanitizers' stack traces and keep the
# objects and links small. The libraries are compiled without optimisation
# too: that halves their compile time, and the slower test run costs less
# than half of what it saves (bench/README.md, "Fifth round"). The
# benchmarks are not part of the test build.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DQX_BUILD_BENCH=OFF >/dev/null
phase_done configure

cpu_before=$(awk '{print $14 + $15 + $16 + $17}' /proc/$$/stat)
cmake --build "$build" -j "$jobs"
phase_done build
# CPU seconds of the build (this shell's waited-for children) per 1,000
# lines of C++ under src/ and tests/: a rise shows the commit that caused it.
ticks=$(getconf CLK_TCK)
cpu_after=$(awk '{print $14 + $15 + $16 + $17}' /proc/$$/stat)
lines=$(find "$top/src" "$top/tests" -name '*.cpp' -o -name '*.h' | xargs cat | wc -l)
echo "$cpu_before $cpu_after $ticks $lines" | awk '{cpu = ($2 - $1) / $3;
  printf "== build CPU: %.0f s for %d lines, %.1f s per 1,000 lines\n", cpu, $4, cpu * 1000 / $4}'

pgdir=$(mktemp -d /tmp/qxpelto-pg.XXXXXX)
cleanup() { "$top/scripts/pg-server.sh" stop "$pgdir"; report; }
trap cleanup EXIT
while IFS= read -r line; do export "$line"; done < <("$top/scripts/pg-server.sh" start "$pgdir")
[ -n "${QX_TEST_PG_PORT:-}" ] || { echo "== the PostgreSQL server did not start" >&2; exit 1; }

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
cd "$build"
# The longest tests start first (CTest orders by the times in its cost
# file): the program walk alone takes minutes and, started last, ran on
# alone at the end. A build folder keeps the times of its own last run.
if [ ! -f Testing/Temporary/CTestCostData.txt ]; then
  mkdir -p Testing/Temporary && cp "$top/tests/ctest_costs.txt" Testing/Temporary/CTestCostData.txt
fi
# CTest has one entry per test program and engine, so each program starts
# once per engine; a selection by name (-R, -E) is made among the entries
# of the parts instead, one per part and engine as the parts are declared
# (cmake/QxTargets.cmake).
for arg in "$@"; do
  case "$arg" in
  -R* | -E* | --tests-regex* | --exclude-regex*) export QX_TEST_PARTS=1 ;;
  esac
done
# The test processes wait on the databases much of the time: run more of
# them than there are cores.
status=0
ctest --output-on-failure -j "$(( jobs * 2 + 2 ))" "$@" || status=$?
phase_done tests
exit $status
