#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build, and one under AddressSanitizer and UndefinedBehaviorSanitizer.
# The OpenGL tests need an X display; without one they run on a virtual one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/tools/install-deps.sh"

# Mesa and the X libraries keep allocations for the life of the process; those
# libraries, and only those, are kept out of the leak report. The leak check
# does not scan thread-local storage: with Mesa's threads it can meet a
# half-made dynamic TLS block and crash. Skipping that root can only report
# more, never hide a leak of ours.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0:use_tls=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_suite() {
  local build=$1
  shift
  cmake -S "$root" -B "$build" "$@" > /dev/null
  cmake --build "$build" -j "$jobs"
  local ctest=(ctest --test-dir "$build" --output-on-failure -j "$jobs")
  if [ -n "${DISPLAY:-}" ]; then
    "${ctest[@]}"
  else
    xvfb-run -a -s "-screen 0 1280x1024x24" "${ctest[@]}"
  fi
}

echo "== normal build"
run_suite "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_SANITIZE=OFF -DZQ_WERROR=ON
echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
run_suite "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZQ_SANITIZE=ON -DZQ_WERROR=ON
