#!/bin/sh
# Runs a test function as an ordinary user: as root (CI containers) the
# rights checks would be bypassed. Falls back to the current user when the
# test program is out of an ordinary user's reach.
program="$1"; shift
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null 2>&1 &&
   setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$program"; then
  exec setpriv --reuid=65534 --regid=65534 --clear-groups "$program" "$@"
fi
exec "$program" "$@"
