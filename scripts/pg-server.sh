#!/usr/bin/env bash
# A private PostgreSQL cluster for the tests, on loopback only.
#   pg-server.sh start DIR   -> initialises and starts a cluster in DIR, prints
#                               the environment lines the tests read
#   pg-server.sh stop DIR    -> stops it and removes DIR
# QX_PG_DURABLE=1 keeps what an office server has (fsync, synchronous
# commit, full page writes, autovacuum), for the benchmarks; the tests go
# without.
set -euo pipefail
cmd=${1:?start|stop}; dir=${2:?folder}
bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)
[ -x "$bindir/initdb" ] || { echo "Brak serwera PostgreSQL (initdb)" >&2; exit 1; }

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case "$cmd" in
start)
  mkdir -p "$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
  as_owner "$bindir/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 --no-sync >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; exit 1; }
  # No autovacuum for the tests: a test database lives for seconds, and the
  # workers that visit every database in turn only cost the tests CPU. The
  # durable server is an office server's, autovacuum included.
  durability="-c fsync=off -c synchronous_commit=off -c full_page_writes=off -c autovacuum=off"
  [ "${QX_PG_DURABLE:-0}" = 1 ] && durability=""
  # A port that was free when probed can be taken before the server binds
  # it (other test runs on the machine pick ports too): try another.
  port=""
  for try in $(seq 1 50); do
    p=$(( 20000 + RANDOM % 30000 ))
    (exec 3<>/dev/tcp/127.0.0.1/$p) 2>/dev/null && continue
    if as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-p $p -k $dir -c listen_addresses=127.0.0.1 $durability -c max_connections=200" \
      start >/dev/null; then
      port=$p; break
    fi
    grep -q 'Address already in use' "$dir/server.log" 2>/dev/null || { cat "$dir/server.log" >&2; exit 1; }
    : > "$dir/server.log"
  done
  [ -n "$port" ] || { echo "Brak wolnego portu dla PostgreSQL" >&2; exit 1; }
  echo "QX_TEST_PG_HOST=127.0.0.1"
  echo "QX_TEST_PG_PORT=$port"
  echo "QX_TEST_PG_USER=postgres"
  ;;
stop)
  if [ -d "$dir/data" ]; then
    as_owner "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
  ;;
*) echo "usage: $0 start|stop DIR" >&2; exit 2;;
esac
