#!/usr/bin/env bash
# Installs, from Debian 12's packages, everything the game needs to build, run and be tested.
# Only what is missing is installed, so a second run costs a few dpkg queries.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ccache
  libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri libglew-dev libglfw3-dev
  libfreetype-dev libfreeimage-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
  fonts-arphic-gkai00mp fonts-wqy-microhei fonts-linuxlibertine gettext
  xvfb xauth xdotool x11-utils imagemagick python3
  desktop-file-utils appstream dpkg-dev man-db
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
