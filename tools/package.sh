#!/usr/bin/env bash
# Builds the Debian source and binary packages, running the tests that need no
# display, and checks both with lintian (no errors, no warnings):
#   bash tools/package.sh [OUTPUT FOLDER]
# The packages, zqkarvo_<version>.dsc with its tarball and
# zqkarvo_<version>_<arch>.deb, land in the output folder (build-package/ in
# the tree unless given). The build runs on a copy of the tree, so the
# checkout itself is never written to, and without network.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/build-package}" && cd "${1:-$root/build-package}" && pwd)

# Step 1. What the build needs: the packaging tools and the Build-Depends.
tools=(build-essential debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if ! (cd "$root" && dpkg-checkbuilddeps 2>/dev/null); then
  $sudo apt-get update -q
  $sudo apt-get build-dep -y -q "$root"
fi

# Step 2. A clean copy of the tree: what git knows (tracked and new files), or
# everything but build folders outside a git checkout.
# The copy is named as dpkg-source expects a native source: <name>-<version>.
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
src="$out/zqkarvo-$version"
rm -rf "$out/src" "$out"/zqkarvo-* "$out"/zqkarvo_*
mkdir -p "$src"
if git -C "$root" rev-parse --git-dir > /dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2> /dev/null) | tar -C "$src" -xf -
else
  tar -C "$root" --exclude='./build*' -cf - . | tar -C "$src" -xf -
fi

# Step 3. Build the source and the binary package offline: no network
# namespace where one can be made, and nothing in the build reaches for the
# network anyway. The build runs the tests that need no display.
offline=()
unshare --net true 2> /dev/null && offline=(unshare --net)
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$(nproc)" "${offline[@]}" dpkg-buildpackage -us -uc)

# Step 4. lintian on both packages (the .changes names the source and the
# binary one): any error or warning fails.
lintian --fail-on error,warning --info "$out"/zqkarvo_*.changes
ls "$out"/zqkarvo_*.dsc "$out"/zqkarvo_*.deb
