#!/usr/bin/env bash
# Runs a command on a display of its own: Xvfb on a free display number, with
# openbox managing the windows as a desktop's window manager does. Exits 77
# (CTest's skip) with a message when Xvfb is missing.
set -euo pipefail
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed (scripts/setup.sh installs it)"
  exit 77
fi
tmp=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/run" "$tmp/home" "$tmp/config"
chmod 700 "$tmp/run"

# Xvfb picks a free display number itself and writes it to the pipe.
mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -nolisten tcp -screen 0 "${BANDWRIGHT_TEST_SCREEN:-1600x1200x24}" 3>"$tmp/displayfd" \
  >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 number <"$tmp/displayfd" || { echo "Xvfb did not start:"; cat "$tmp/xvfb.log"; exit 1; }
export DISPLAY=":$number"

export XDG_RUNTIME_DIR="$tmp/run" HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config"
# The server takes connections once it answers a look at its root window.
for _ in $(seq 200); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.05
done

# The window manager is up once it names itself on the root window; one
# that could not reach the server yet is started again.
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for attempt in 1 2 3; do
  openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 200); do
    wm_up && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.05
  done
  wm_up && break
  kill "$wm_pid" 2>/dev/null || true
  wm_pid=""
  sleep 0.2
done
wm_up || { echo "openbox did not start:"; cat "$tmp/openbox.log"; exit 1; }

unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
