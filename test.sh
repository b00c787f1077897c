#!/usr/bin/env bash
# Builds Velumbra (installing what it needs) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"${JOBS:-$(nproc)}"
