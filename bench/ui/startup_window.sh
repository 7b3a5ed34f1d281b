#!/usr/bin/env bash
# The real program's start as the user waits for it: the `bandwright`
# process under Xvfb with a window manager (openbox), timed from its start
# to its main window mapped, in a full data folder (Main.ini with the saved
# port and cable, every profile, bank and search file). Once with a port
# that opens (a pseudo-terminal named COM1 in "Ports.ini") and once with
# none (COM1 names no device: the link's message is dismissed when it
# shows). Each against a bare Qt window program timed the same way in the
# same rounds; the figures are medians over the rounds. Goal: at most 1.5.
#
#     bench/ui/startup_window.sh [BUILD_DIR] [ROUNDS]      (default: build 15)
set -euo pipefail

if [ "${1:-}" = "--inner" ]; then
  shift
  bin=$1 work=$2 rounds=$3
  log=$work/programs.log
  openbox >/dev/null 2>&1 &
  wm=$!
  trap 'kill "$wm" 2>/dev/null || true' EXIT
  "$bin/map_watch" --wait-wm || { echo "openbox did not start" >&2; exit 1; }
  unset QT_QPA_PLATFORM
  watch() { "$bin/map_watch" "$@" 2>>"$log" || { cat "$log" >&2; exit 1; }; }
  bare=() none=() port=()
  for ((r = 1; r <= rounds; r++)); do
    bare+=("$(watch "Bare Qt window" -- "$bin/bare_window")")
    none+=("$(BANDWRIGHT_HOME=$work/none watch --dismiss Bandwright "Bandwright [" -- "$bin/bandwright")")
    port+=("$(BANDWRIGHT_HOME=$work/port watch --pty "$work/port/Ports.ini" "Bandwright [" -- "$bin/bandwright")")
  done
  median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
  mb=$(median "${bare[@]}") mn=$(median "${none[@]}") mp=$(median "${port[@]}")
  echo "rounds: $rounds (milliseconds from process start to the main window mapped)"
  echo "bare Qt window        median $mb   (${bare[*]})"
  echo "bandwright, no port   median $mn   ratio $(ratio "$mn" "$mb")   (${none[*]})"
  echo "bandwright, a port    median $mp   ratio $(ratio "$mp" "$mb")   (${port[*]})"
  exit 0
fi

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-15}
bin=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$bin" "$work"' EXIT
for program in app/bandwright bench/ui/bare_window bench/ui/map_watch bench/ui/full_folder; do
  [ -x "$build/$program" ] || { echo "missing $build/$program: build it first" >&2; exit 1; }
  ln -s "$build/$program" "$bin/"
done

# A user's folders, made by the program's own start and save; settings of
# their own, outside the real home.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/none" "$work/port"
chmod 700 "$XDG_RUNTIME_DIR"
for folder in none port; do
  BANDWRIGHT_HOME=$work/$folder QT_QPA_PLATFORM=offscreen "$bin/full_folder" 1 3
done
printf '[Ports]\r\nCOM1=/dev/bandwright-no-port\r\n' >"$work/none/Ports.ini"

# A display of its own; and a session bus, as a desktop session has: the
# menu bar asks it for a global menu, and without one the first program
# would launch a bus of its own.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$bin" "$work"' EXIT
for ((i = 0; i < 200; i++)); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(cat "$work/display") dbus-run-session -- "$0" --inner "$bin" "$work" "$rounds" 2>/dev/null
