#!/usr/bin/env bash
# The test command: installs what is missing, builds once with the sanitizers
# and runs every test, the database tests on SQLite and on a private
# PostgreSQL server started here and stopped at the end.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

"$top/scripts/deps.sh"

export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR="$top"
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
build=${QX_TEST_BUILD_DIR:-$top/build/test}
jobs=$(nproc)

# Line tables are enough for the sanitizers' stack traces and keep the
# objects and links small.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build "$build" -j "$jobs"

pgdir=$(mktemp -d /tmp/qxpelto-pg.XXXXXX)
cleanup() { "$top/scripts/pg-server.sh" stop "$pgdir"; }
trap cleanup EXIT
while IFS= read -r line; do export "$line"; done < <("$top/scripts/pg-server.sh" start "$pgdir")

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "$jobs" "$@"
