#!/usr/bin/env bash
# The player's steps from a checkout and build inside a folder that only its
# owner may enter (as /root is, or any 0700 home): the build's working layout
# is rebuilt there, and zqplayer_e2e.sh runs from it.
# Usage: zqprivate_e2e.sh SOURCE PROGRAM CLOSEWINDOW   (from the build folder)
set -u
source=$(cd "$1" && pwd)
build=$(pwd)
here=$(cd "$(dirname "$0")" && pwd)

private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
chmod 700 "$private"
clone="$private/home/main"
mkdir -p "$clone/build/app" "$clone/Data"
chmod 700 "$private/home"

# The build's Data/ and icon as a build there has them: links into the
# checkout point into the clone's copy of the file, anything else (the
# system's fonts, the catalogues) is kept as it is.
cp -a "$build/Data" "$build/ZQKarvoEx.ico" "$clone/build/"
for entry in "$clone/build/Data"/* "$clone/build/ZQKarvoEx.ico"; do
  target=$(readlink "$entry") || continue
  case $target in
    "$source"/*)
      cp "$target" "$clone/${target#"$source"/}"
      ln -sfn "$clone/${target#"$source"/}" "$entry" ;;
  esac
done
cp "$2" "$clone/build/app/ZQKarvo"

cd "$clone/build" && bash "$here/zqplayer_e2e.sh" "$clone/build/app/ZQKarvo" "$3"
