#!/usr/bin/env bash
# Starts the real program on the display of with_window_manager.sh: its
# main window carries the program's icon and names its desktop entry, and
# Ctrl+X ends the program.
set -uo pipefail
program="$1"
tmp=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $1"; cat "$tmp/err" 2>/dev/null; exit 1; }
BANDWRIGHT_HOME="$tmp/data" "$program" >"$tmp/out" 2>"$tmp/err" </dev/null &
pid=$!
window=""
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --pid "$pid" --name '^Bandwright' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
  sleep 0.05
done
[ -n "$window" ] || fail "no main window"
icon=$(xprop -id "$window" -notype _NET_WM_ICON | head -c 200)
case "$icon" in
  *"_NET_WM_ICON"*"Icon ("*|*"_NET_WM_ICON = "[0-9]*) ;;
  *) fail "no icon on the window: $icon" ;;
esac
xprop -id "$window" WM_CLASS | grep -q '"bandwright"' || fail "WM_CLASS does not name bandwright: $(xprop -id "$window" WM_CLASS)"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --window "$window" ctrl+x
for _ in $(seq 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$pid" 2>/dev/null && fail "Ctrl+X did not end the program"
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS: the main window shows the icon, and Ctrl+X ended the program"
