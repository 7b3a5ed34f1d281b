#!/usr/bin/env bash
# Sets up, builds and starts Bandwright.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A newer compiler's new warnings must not stop the user's build.
bash scripts/build.sh -DBANDWRIGHT_WERROR=OFF
exec ./build/app/bandwright "$@"
