# Shared steps of the end-to-end tests, sourced by them with their own
# arguments (the game, the window closer, the screenshot reader) from the
# folder that holds Data/: a scratch folder, a virtual display of the script's
# own, a player's working directory, a stand-in for the desktop's opener, and
# starting the game until its window shows.

program=$1
closer=$2
# zqscreenshot: grabs the window and answers questions about the pictures.
screenshots=${3:-}
root=$(pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

scratch=$(mktemp -d)
# Another user's files: in /tmp, which every user can enter, whatever TMPDIR says.
shared=$(mktemp -d /tmp/zqplayer.XXXXXX)
chmod 755 "$shared"
pid=""
window=""
# Every wait polls for a state, and ends as soon as it holds; only a fault
# waits this long (seconds). A loaded machine (a benchmark, tests beside)
# may take many seconds for what takes a moment on a quiet one.
patience=60
display_pid=""
log="$scratch/out.txt"

cleanup() {
  # ZQ_KEEP_SHOTS=DIR keeps the screenshots, for a person to look at.
  [ -n "${ZQ_KEEP_SHOTS:-}" ] && cp "$scratch"/shot-*.bmp "$ZQ_KEEP_SHOTS"/ 2>/dev/null
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
  chmod -R u+w "$scratch" "$shared" 2>/dev/null
  rm -rf "$scratch" "$shared"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$log" ] && { echo "--- program output:"; cat "$log"; }
  exit 1
}

# The script's own X server: its pointer and windows are the script's alone,
# so scripts run side by side, and no other client's leaving resets it. The
# server picks a free display number itself and writes it once it accepts
# connections. Without -auth it takes any local client, also another user.
own_display() {
  local number=""
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$scratch/display" 2> "$scratch/xvfb.txt" &
  display_pid=$!
  local until=$((SECONDS + patience))
  while [ $SECONDS -lt $until ]; do
    number=$(sed -n 1p "$scratch/display")
    [ -n "$number" ] && break
    kill -0 "$display_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$number" ] || { cat "$scratch/xvfb.txt"; fail "no virtual display"; }
  export DISPLAY=":$number"
  unset XAUTHORITY WAYLAND_DISPLAY
}

# A working directory as the player has it: the pictures and fonts, the icon.
make_workdir() {
  mkdir -p "$1"
  ln -s "$root/Data" "$1/Data"
  cp "$root/ZQKarvoEx.ico" "$1/"
}

# player_copy DIR: makes DIR (inside $shared) with copies of the program
# (DIR/zqkarvo) and of a working directory (DIR/play), for a run as another
# user: that user may not be able to enter the checkout or the build, wherever
# they are, so nothing there links back into them.
player_copy() {
  mkdir -m 755 "$1"
  cp "$program" "$1/zqkarvo"
  mkdir -m 755 "$1/play"
  cp -RL "$root/Data" "$1/play/Data"
  cp "$root/ZQKarvoEx.ico" "$1/play/"
  chmod -R a+rX "$1"
}

# The desktop's opener, recording what it was asked to open in $scratch/opened.
mkdir -m 755 "$shared/bin"
cat > "$shared/bin/xdg-open" <<STUB
#!/bin/sh
echo "\$*" >> "$scratch/opened"
STUB
chmod 755 "$shared/bin/xdg-open"

own_display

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
  (cd "$1" && PATH="${GAME_PATH:-$shared/bin:$PATH}" exec "$program" > "$log" 2>&1) &
  pid=$!
  window=""
  local until=$((SECONDS + patience))
  while [ $SECONDS -lt $until ]; do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its window"
    sleep 0.05
  done
  fail "no window appeared"
}

# wait_for_file FILE: until FILE exists, or patience runs out.
wait_for_file() {
  local until=$((SECONDS + patience))
  while [ ! -e "$1" ] && [ $SECONDS -lt $until ]; do sleep 0.05; done
}

# expect_caption TEXT: after a pointer move to (123, 45) the caption reads TEXT.
expect_caption() {
  local caption=""
  local until=$((SECONDS + patience))
  xdotool mousemove --window "$window" 123 45
  while [ $SECONDS -lt $until ]; do
    caption=$(xdotool getwindowname "$window")
    [ "$caption" = "$1" ] && return 0
    sleep 0.05
  done
  fail "caption is '$caption', not '$1'"
}

# The client area's pictures, read by zqscreenshot.
shot="$scratch/shot"
helper() { "$screenshots" "$@"; }
stones() { helper stones "$shot-$1.bmp"; }
# counted NAME WHITE BLACK: the picture shows that many stones of each colour.
counted() {
  [ "$(stones "$1" | grep -c ',white$')" -eq "$2" ] && [ "$(stones "$1" | grep -c ',black$')" -eq "$3" ]
}
changed() { awk -v d="$1" 'BEGIN { exit !(d > 10) }'; }
same() { awk -v d="$1" 'BEGIN { exit !(d < 3) }'; }  # the same picture, give or take a sub-pixel shift

# click X Y: a press and release at client pixel (X, Y).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# settle X Y: moves the pointer to client pixel (X, Y) and waits until the
# caption shows it there. The game handles input in order, so every click and
# move sent before has been handled too.
settle() {
  local caption="" until=$((SECONDS + patience))
  xdotool mousemove --window "$window" "$1" "$2"
  while [ $SECONDS -lt $until ]; do
    caption=$(xdotool getwindowname "$window")
    [[ "$caption" == *"[$1,$2]"* ]] && return 0
    sleep 0.02
  done
  fail "the caption does not show the pointer at $1,$2: '$caption'"
}

# screenshot NAME [CHECK...]: the client area in $shot-NAME.bmp, taken with the
# pointer parked at the script's park_spot (one pixel apart from the last
# time, so the caption changes) once all input so far is handled: as soon as
# the command CHECK succeeds, or without one, once the picture has stayed the
# same for longer than a frame. After $patience seconds the last picture is left for the
# caller's own check to judge.
parked=0
screenshot() {
  local name=$1 x y until
  shift
  read -r x y <<< "$(park_spot)"
  parked=$((1 - parked))
  settle $((x - parked)) "$y"
  until=$((SECONDS + patience))
  while [ $SECONDS -lt $until ]; do
    helper grab "$window" "$shot-$name.bmp" || fail "cannot read the window"
    if [ $# -gt 0 ]; then
      "$@" && return 0
    else
      sleep 0.15
      helper grab "$window" "$scratch/again.bmp" || fail "cannot read the window"
      cmp -s "$shot-$name.bmp" "$scratch/again.bmp" && return 0
    fi
    sleep 0.05
  done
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
