#!/usr/bin/env bash
# Starts the real program where there is no display: it must say so in one
# line and end with status 1, writing nothing, instead of Qt's abort.
set -uo pipefail
program="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" BANDWRIGHT_HOME="$tmp/data" \
  "$program" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
fail() { echo "FAIL: $1"; echo "--- stdout"; cat "$tmp/out"; echo "--- stderr"; cat "$tmp/err"; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
[ ! -s "$tmp/out" ] || fail "it wrote to standard output"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "not one line"
grep -q "no display" "$tmp/err" || fail "the line does not say there is no display"
[ ! -e "$tmp/data" ] && [ ! -e "$tmp/config" ] || fail "it wrote files"
echo "PASS: $(cat "$tmp/err")"
