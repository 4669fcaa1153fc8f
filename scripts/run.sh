#!/usr/bin/env bash
# Builds the program, lays out the demo database around today (a new one on the first run of
# each day, since the demo's season moves with the calendar) and starts the program as the demo
# administrator, the way the suite's launcher would, with the report service beside it
# on the same database (port 8080, or the next free one). The program finds the service through
# the [ReportServer] section of its INI file, which is written here; the service stops when the
# program ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target Kavo_J make_demo_db kavo_report_server
cd "$root/build"
today=$(date +%Y%m%d)
if [ ! -f demo.db ] || [ "$(cat demo.day 2>/dev/null)" != "$today" ] || [ make_demo_db -nt demo.db ]; then
  rm -f demo.db demo_*.db demo.day
  echo "Laying out the demo database around $today (a minute or two)..."
  ./make_demo_db demo.db --today "$today"
  echo "$today" > demo.day
fi

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
port=8080
while ! port_free "$port"; do port=$((port + 1)); done

# The program's INI keeps its other sections; [ReportServer] names this service, for the second
# server's form too (that form has no port of its own, so the port goes with the host).
ini=Kavo_J.ini
touch "$ini"
awk 'BEGIN { skip = 0 }
     /^\[/ { skip = (tolower($0) ~ /^\[reportserver\]/) }
     !skip { print }' "$ini" > "$ini.tmp"
printf '[ReportServer]\nHost=127.0.0.1\nPort=%s\nSecondHost=127.0.0.1:%s\n' "$port" "$port" >> "$ini.tmp"
mv "$ini.tmp" "$ini"

./kavo_report_server demo.db --port "$port" --log kavo_report_server.log &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
# database, database user, employee number, user name
./Kavo_J demo.db KVUSER A0001 "김관리"
