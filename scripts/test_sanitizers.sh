#!/usr/bin/env bash
# Builds Velumbra with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer into
# build-asan/ and runs every test there once, window tests offscreen. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh scripts/packages-sanitizers.txt

# A report stops the test that made it, and the test then fails: undefined behaviour does not
# recover, leaks are checked when each test process ends. The suppressions cover only leaks
# inside system libraries (each commented in the file).
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

# The compiler of the main build (g++): clang 14 refuses C++20 that g++ 12 takes, such as a
# lambda capturing a structured binding.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
scripts/build.sh build-asan \
  -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"

jobs="${JOBS:-$(nproc)}"
salida=$(mktemp)
trap 'rm -f "$salida"' EXIT
if ! ctest --test-dir build-asan --output-on-failure -j"$jobs" | tee "$salida"; then
  # Qt is built without frame pointers, so the fast unwinder stops a leak's stack inside Qt.
  # The slow one (four times the run's time) reaches our code: only the failed tests rerun.
  echo "Rerunning the failed tests with whole stacks in the reports"
  if ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" \
    ctest --test-dir build-asan --rerun-failed --output-on-failure -j"$jobs"; then
    # LeakSanitizer's own tracer can crash while it stops the threads of a test that passed
    # ("Tracer caught signal 11", reading the dynamic TLS of a library a Qt plugin loaded,
    # libjpeg's), a fault of the sanitizer that the heap's layout decides, not a report. A run
    # whose every failure was that, and whose failed tests rerun clean, passes; any report
    # (an error, a leak, undefined behaviour) fails it, as does a test that fails again.
    fallidos=$(grep -cE '\*\*\*(Failed|Timeout|Exception)' "$salida" || true)
    trazador=$(grep -c '^Tracer caught signal' "$salida" || true)
    if [ "$fallidos" -gt 0 ] && [ "$trazador" -ge "$fallidos" ] &&
      ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:' "$salida"; then
      echo "Only LeakSanitizer's tracer failed ($trazador times), and the tests rerun clean"
      exit 0
    fi
  fi
  exit 1
fi
