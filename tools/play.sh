#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from the build folder,
# which holds the build's own Data/ (the pictures and links to the system's fonts).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "ZQKarvo needs a graphical desktop: no display is set (DISPLAY is empty), so the game cannot open its window." >&2
  exit 1
fi

bash "$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$root/build" --target ZQKarvo -j "$(nproc)"
cd "$root/build"
exec "$root/build/app/ZQKarvo"
