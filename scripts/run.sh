#!/usr/bin/env bash
# Starts Bandwright. The first start installs what the program needs to
# build and run (Debian 12: scripts/setup.sh --program) and builds the
# program alone, without its tests, in ./build-app; a later start builds
# only what changed, quietly, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-app
log="$build/build.log"
mkdir -p "$build"

# Set-up runs again only when its package list has changed.
wanted=$(sha256sum scripts/setup.sh | cut -d' ' -f1)
if [ "$(cat "$build/setup.done" 2>/dev/null)" != "$wanted" ]; then
  echo "Installing the packages Bandwright needs..."
  bash scripts/setup.sh --program
  echo "$wanted" >"$build/setup.done"
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "Building Bandwright (the first time takes a few minutes)..."
  # A newer compiler's new warnings must not stop the user's build.
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBANDWRIGHT_BUILD_TESTS=OFF \
    -DBANDWRIGHT_BUILD_BENCH=OFF -DBANDWRIGHT_WERROR=OFF >"$log" 2>&1 || {
    cat "$log" >&2
    exit 1
  }
fi
if ! cmake --build "$build" --target bandwright -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "The build failed; its whole output is in $log." >&2
  exit 1
fi
exec "$build/app/bandwright" "$@"
