#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing, then configures and
# builds into build/. Shared by run.sh and test.sh.
# scripts/build.sh FOLDER CMAKE-OPTIONS... builds into another folder with other options
# (the sanitizer build).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh scripts/packages.txt

folder="${1:-build}"
shift $(( $# > 0 ? 1 : 0 ))

# A compiler cache, when the machine has one, shared by every checkout of the repository.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$PWD"
  # Hash the preprocessed text: checkouts that share the cache can differ in which header an
  # include finds, and the direct mode has handed back objects built from another one.
  export CCACHE_NODIRECT=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$folder" -G Ninja "${launcher[@]}" "$@"
cmake --build "$folder" -j"${JOBS:-$(nproc)}"
