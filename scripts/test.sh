#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL server and runs every test on
# SQLite and on PostgreSQL.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j "$(nproc)"

# A free loopback port: the first one nobody answers on.
port=$((20000 + RANDOM % 20000))
while (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$((port + 1)); done
pgdir="/tmp/kavo-test-pg-$$"
trap '"$root/scripts/pg-local.sh" stop "$pgdir"; rm -rf "$pgdir" "$pgdir".*.log' EXIT
KAVO_TEST_PG=$("$root/scripts/pg-local.sh" start "$pgdir" "$port")
export KAVO_TEST_PG
export QT_QPA_PLATFORM=offscreen

cd "$root/build"
ctest -j "$(nproc)" --output-on-failure --timeout 600
