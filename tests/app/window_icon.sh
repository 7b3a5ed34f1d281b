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
# Running, and not only waiting to be reaped.
running() { [ -r "/proc/$pid/stat" ] && ! grep -q ') Z ' "/proc/$pid/stat" 2>/dev/null; }
# A message box of the program's (titled as the program) is answered with
# Enter, as the user does.
answer_boxes() {
  local box
  for box in $(xdotool search --onlyvisible --pid "$pid" --name '^Bandwright$' 2>/dev/null); do
    xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
    xdotool key Return
  done
}
# COM1 is a device that is not there: the machine's own serial ports stay
# untouched, and the start tells so in a box.
mkdir -p "$tmp/data"
printf '[Ports]\r\nCOM1=%s\r\n' "$tmp/no-such-port" >"$tmp/data/Ports.ini"
BANDWRIGHT_HOME="$tmp/data" "$program" >"$tmp/out" 2>"$tmp/err" </dev/null &
pid=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --pid "$pid" --name '^Bandwright \[' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  running || fail "the program ended before its window showed"
  answer_boxes
  sleep 0.05
done
[ -n "$window" ] || fail "no main window"
icon=$(xprop -id "$window" -notype _NET_WM_ICON | head -c 200)
case "$icon" in
  *"_NET_WM_ICON"*"Icon ("*|*"_NET_WM_ICON = "[0-9]*) ;;
  *) fail "no icon on the window: $icon" ;;
esac
xprop -id "$window" WM_CLASS | grep -q '"bandwright"' || fail "WM_CLASS does not name bandwright: $(xprop -id "$window" WM_CLASS)"
# Pressed on the keyboard once the window has the focus; pressed again
# when the program had not taken the focus yet.
ended=0
for _ in 1 2 3 4 5; do
  answer_boxes
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key ctrl+x
  for _ in $(seq 40); do
    running || { ended=1; break; }
    sleep 0.05
  done
  [ "$ended" = 1 ] && break
done
[ "$ended" = 1 ] || fail "Ctrl+X did not end the program"
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS: the main window shows the icon, and Ctrl+X ended the program"
