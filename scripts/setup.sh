#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql qt6-serialport-dev
  qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev
  libxlsxwriter-dev libzip-dev libjpeg62-turbo-dev libpoppler-qt6-dev
  postgresql-15 postgresql-client-15
  fonts-nanum poppler-utils
  xvfb xauth socat lld
  libcpp-httplib-dev libfreexl-dev libsqlite3-dev libpq-dev qt6-translations-l10n python3-xlrd python3-xlwt
)

# The desktop opens the workbooks of "Excel" with its program for spreadsheets; tell the admin
# when a workstation's desktop lacks the opener or such a program (nothing is installed for it).
spreadsheet_note() {
  [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || return 0
  local xlsx=application/vnd.openxmlformats-officedocument.spreadsheetml.sheet
  if ! command -v xdg-open >/dev/null || ! command -v xdg-mime >/dev/null; then
    echo "note: the desktop opener is missing (package xdg-utils); Excel exports cannot be opened" >&2
  elif [ -z "$(xdg-mime query default "$xlsx" 2>/dev/null)" ]; then
    echo "note: no program opens spreadsheets here; install one (e.g. libreoffice-calc) and set it:" >&2
    echo "      xdg-mime default libreoffice-calc.desktop $xlsx application/vnd.ms-excel" >&2
  fi
}
trap spreadsheet_note EXIT

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
