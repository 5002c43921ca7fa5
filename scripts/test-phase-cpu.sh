#!/usr/bin/env bash
# The CPU seconds of one test phase, for comparing two builds or two ways of
# running them side by side on a shared machine (bench/README.md, "Build
# and CI"): starts a private PostgreSQL server, runs ctest in a build folder
# that scripts/test.sh (or the same configure) made, and prints the test
# processes' user + system seconds and the server's.
#   scripts/test-phase-cpu.sh BUILD_DIR [programs|parts] [JOBS] [ctest args...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?build folder}" && pwd); mode=${2:-programs}; jobs=${3:-8}
shift $(( $# < 3 ? $# : 3 ))
pgdir=$(mktemp -d /tmp/qxpelto-pg.XXXXXX)
trap '"$top/scripts/pg-server.sh" stop "$pgdir"' EXIT
while IFS= read -r line; do export "$line"; done < <("$top/scripts/pg-server.sh" start "$pgdir")
postmaster=$(head -1 "$pgdir/data/postmaster.pid")
# The server's own time, its ended backends' (fields 14-17) and that of its
# processes still running (the checkpointer, the WAL and background writers,
# which do a copied database's writes and live until the server stops).
server_ticks() {
  sleep 0.3   # lets the last backends end and be reaped
  { awk '{print $14 + $15 + $16 + $17}' "/proc/$postmaster/stat"
    for child in $(cat /proc/"$postmaster"/task/*/children); do
      awk '{print $14 + $15}' "/proc/$child/stat" 2>/dev/null || true
    done; } | awk '{s += $1} END {print s}'
}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
if [ "$mode" = parts ]; then export QX_TEST_PARTS=1; else unset QX_TEST_PARTS; fi
before=$(server_ticks)
echo "== load before: $(cut -d' ' -f1-3 /proc/loadavg)"
cd "$build"
status=0
/usr/bin/time -f "== test processes: %U user + %S system CPU-s, %e s wall" \
  ctest -j "$jobs" "$@" >"$build/test-phase-$mode.log" 2>&1 || status=$?
tail -1 "$build/test-phase-$mode.log"
grep -E "tests passed|tests failed" "$build/test-phase-$mode.log" || true
echo "== server: $(awk -v a="$before" -v b="$(server_ticks)" -v t="$(getconf CLK_TCK)" 'BEGIN {printf "%.0f", (b - a) / t}') CPU-s"
echo "== load after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
