#!/usr/bin/env bash
# Builds the program, creates the demo database when it is missing and starts the program as
# the demo administrator, the way the suite's launcher would.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target Kavo_J make_demo_db
cd "$root/build"
[ -f demo.db ] || ./make_demo_db demo.db
# database, database user, employee number, user name
exec ./Kavo_J demo.db KVUSER A0001 "김관리"
