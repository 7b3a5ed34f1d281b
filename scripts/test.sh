#!/usr/bin/env bash
# Sets up, builds and runs every test (the slow link tests included).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh -DBANDWRIGHT_WERROR=ON
cd build
ctest --output-on-failure -j "$(nproc)" "$@"
