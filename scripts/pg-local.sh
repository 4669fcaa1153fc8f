#!/usr/bin/env bash
# Starts or stops a private PostgreSQL 15 server on a loopback port with its own data folder.
#   pg-local.sh start DIR PORT   prints the connection address on stdout
#   pg-local.sh stop DIR
set -euo pipefail
cmd=${1:?start|stop}; dir=${2:?data folder}
bin=/usr/lib/postgresql/15/bin

as_owner() {
  # initdb and postgres refuse to run as root: use the postgres account then.
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case "$cmd" in
start)
  port=${3:?port}
  mkdir -p "$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
  if [ ! -f "$dir/PG_VERSION" ]; then
    as_owner "$bin/initdb" -D "$dir" -U kavo --auth=trust --encoding=UTF8 --locale=C >"$dir.initdb.log" 2>&1
  fi
  as_owner "$bin/pg_ctl" -D "$dir" -l "$dir.server.log" -w -t 60 \
    -o "-p $port -k /tmp -c listen_addresses=127.0.0.1 -c max_connections=40 -c fsync=off -c synchronous_commit=off -c full_page_writes=off" start >/dev/null
  as_owner "$bin/psql" -h 127.0.0.1 -p "$port" -U kavo -d postgres -qtAc \
    "SELECT 1 FROM pg_database WHERE datname='kavo_test'" | grep -q 1 ||
    as_owner "$bin/psql" -h 127.0.0.1 -p "$port" -U kavo -d postgres -qc \
      "CREATE DATABASE kavo_test TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'"
  echo "postgresql://kavo@127.0.0.1:$port/kavo_test"
  ;;
stop)
  [ -f "$dir/postmaster.pid" ] && as_owner "$bin/pg_ctl" -D "$dir" -m fast -w stop >/dev/null || true
  ;;
esac
