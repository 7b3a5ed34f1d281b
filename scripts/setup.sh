#!/usr/bin/env bash
# Installs the Debian packages Bandwright needs. With --program only those
# that build and run the program; otherwise the test and benchmark tools
# too. Non-interactive and safe to run again.
set -euo pipefail

# Building and running the program.
program_packages=(
  cmake g++ make
  qt6-base-dev qt6-qpa-plugins qt6-serialport-dev libgl-dev
  libpugixml-dev qtkeychain-qt6-dev
  libqt6svg6
  fonts-liberation2 ca-certificates
)
# Tests and benchmarks: a keyring for the password test, PDF inspection, a
# comma locale, and real windows under a window manager on a virtual display.
test_packages=(
  libbenchmark-dev
  dbus dbus-x11 gnome-keyring poppler-utils locales
  xvfb openbox x11-utils xdotool
)

packages=("${program_packages[@]}")
with_tests=1
if [ "${1:-}" = "--program" ]; then
  with_tests=0
elif [ -n "${1:-}" ]; then
  echo "usage: $0 [--program]" >&2
  exit 2
fi
if [ "$with_tests" = 1 ]; then packages+=("${test_packages[@]}"); fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The conversion tests run once more under a comma locale.
if [ "$with_tests" = 1 ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen
fi
