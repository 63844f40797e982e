#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build, and one under AddressSanitizer and UndefinedBehaviorSanitizer; then
# builds the Debian package, checks it with lintian and tries the installed
# game. The OpenGL tests need an X display; without one they run on a virtual
# one (the end-to-end scripts start X servers of their own).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/tools/install-deps.sh"

# One compiler cache for every build of every clone: paths inside the tree are
# hashed relative to it, and the folder a compiler ran in is left out of the
# hash, so a clone anywhere reuses what another compiled (its objects' debug
# information may then name the other clone's folder). The package build runs
# with a HOME of its own, so the cache's folder is named outright.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=1
CCACHE_DIR=${CCACHE_DIR:-$(ccache --get-config cache_dir)}
export CCACHE_DIR
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache

# Mesa and the X libraries keep allocations for the life of the process; those
# libraries, and only those, are kept out of the leak report. The leak check
# does not scan thread-local storage: with Mesa's threads it can meet a
# half-made dynamic TLS block and crash. Skipping that root can only report
# more, never hide a leak of ours.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0:use_tls=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# -noreset: by default the X server starts over whenever its last client
# leaves, and a test that connects just then has its connection reset. With
# tests coming and going in parallel that happens now and then.
on_display() {
  if [ -n "${DISPLAY:-}" ]; then
    "$@"
  else
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
  fi
}

run_suite() {
  local build=$1
  shift
  cmake -S "$root" -B "$build" "$@" > /dev/null
  cmake --build "$build" -j "$jobs"
  on_display ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

# The package's install test, on the installed game. CI's machine is its own
# for the run: there apt installs the package (the fonts it depends on are
# already in place) and removes it again, leaving nothing behind. On a shared
# developer machine the package is unpacked into a throw-away root instead,
# where a link stands in for the installed font packages.
check_package() {
  local deb closer app_id
  deb=$(ls "$root"/build-package/zqkarvo_*.deb)
  closer="$root/build/tests/app/zqclosewindow"
  app_id=$(sed -n 's/^set(ZQ_APP_ID \(.*\))$/\1/p' "$root/packaging/CMakeLists.txt")
  local e2e=(bash "$root/tests/install/zqinstall_e2e.sh" "$closer" "$app_id" "$root/debian/changelog")
  if [ "${CI:-}" = true ]; then
    apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=300 "$deb"
    local files
    files=$(dpkg -L zqkarvo)
    "${e2e[@]}" --prefix /usr
    apt-get remove -y -q -o DPkg::Lock::Timeout=300 zqkarvo
    local left=""
    for f in $files; do
      [ -f "$f" ] || [ -L "$f" ] && left+=" $f"
    done
    [ -z "$left" ] || { echo "left behind after apt purge:$left"; return 1; }
  else
    local throwaway
    throwaway=$(mktemp -d)
    dpkg -x "$deb" "$throwaway"
    ln -s /usr/share/fonts "$throwaway/usr/share/fonts"
    "${e2e[@]}" --prefix "$throwaway/usr"
    rm -rf "$throwaway"
  fi
}

echo "== normal build"
run_suite "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_SANITIZE=OFF -DZQ_WERROR=ON
echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
# The benchmarks only measure speed and never run here: the normal build
# compiles them.
# -O1, as the sanitizers' own manuals advise: every check stays in, and the
# searches' tests run several times faster than unoptimised.
run_suite "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DZQ_SANITIZE=ON -DZQ_WERROR=ON -DZQ_BUILD_BENCHMARKS=OFF
echo "== Debian package, lintian and the installed game"
bash "$root/tools/package.sh" "$root/build-package"
check_package
