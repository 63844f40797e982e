# Shared steps of the end-to-end tests, sourced by them with their own
# arguments (the game, the window closer, the board geometry printer) from the
# folder that holds Data/: a scratch folder, a player's working directory, a
# stand-in for the desktop's opener, and starting the game until its window
# shows.

program=$1
closer=$2
# The printer itself, for the scene's viewport in a window of a given size,
# and "first-x first-y pitch" of the board's lines in layer units, for
# zqscreenshot.py, when a script clicks on the board.
if [ -n "${3:-}" ]; then
  export ZQ_GEOMETRY=$3 ZQ_BOARD_GEOMETRY
  ZQ_BOARD_GEOMETRY=$("$3")
fi
root=$(pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

scratch=$(mktemp -d)
chmod 755 "$scratch"
pid=""
window=""
log="$scratch/out.txt"

cleanup() {
  # ZQ_KEEP_SHOTS=DIR keeps the screenshots, for a person to look at.
  [ -n "${ZQ_KEEP_SHOTS:-}" ] && cp "$scratch"/shot-*.png "$ZQ_KEEP_SHOTS"/ 2>/dev/null
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  chmod -R u+w "$scratch" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$log" ] && { echo "--- program output:"; cat "$log"; }
  exit 1
}

# A working directory as the player has it: the pictures and fonts, the icon.
make_workdir() {
  mkdir -p "$1"
  ln -s "$root/Data" "$1/Data"
  cp "$root/ZQKarvoEx.ico" "$1/"
}

# The desktop's opener, recording what it was asked to open in $scratch/opened.
mkdir "$scratch/bin"
cat > "$scratch/bin/xdg-open" <<STUB
#!/bin/sh
echo "\$*" >> "$scratch/opened"
STUB
chmod +x "$scratch/bin/xdg-open"

# The game speaks the texts it was written in, whatever the tester's locale,
# unless a step asks for another language (LANGUAGE=en start_game ...).
export LC_ALL=C.UTF-8
unset LANGUAGE

# In the sanitizer build the program still stops at any memory error or
# undefined behaviour, but leaves the leak check to the unit tests: closing its
# display unloads Mesa's driver, whose lasting allocations can then no longer
# be told apart by library and so cannot be suppressed.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# start_game DIR: runs the game in DIR and waits for its window ($pid, $window).
# The game's PATH is GAME_PATH when set (the script's own stays as it is),
# else the stand-in opener's folder before the script's PATH.
start_game() {
  (cd "$1" && PATH="${GAME_PATH:-$scratch/bin:$PATH}" exec "$program" > "$log" 2>&1) &
  pid=$!
  window=""
  for _ in $(seq 1 150); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its window"
    sleep 0.2
  done
  fail "no window appeared"
}

# expect_caption TEXT: after a pointer move to (123, 45) the caption reads TEXT.
expect_caption() {
  local caption=""
  xdotool mousemove --window "$window" 123 45
  for _ in $(seq 1 50); do
    caption=$(xdotool getwindowname "$window")
    [ "$caption" = "$1" ] && return 0
    sleep 0.1
  done
  fail "caption is '$caption', not '$1'"
}

# stop_game: waits for the game to end and returns its exit code.
stop_game() {
  local status=0
  wait "$pid" || status=$?
  pid=""
  return $status
}

expected_config() {  # the 16-byte settings file with the two given values, as od shows it
  printf "mlpt_zq\\0\\$1\\0\\0\\0\\$2\\0\\0\\0" | od -An -tx1
}
