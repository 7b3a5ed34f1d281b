#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with no keyring.
set -euo pipefail
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/run" && chmod 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run"
exec dbus-run-session -- "$@"
