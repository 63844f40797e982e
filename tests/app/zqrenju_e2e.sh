#!/usr/bin/env bash
# Whole renju games in the real window, at each level, with the computer black
# and with it white: every stone the computer plays as black stands on a point
# the referee allows, the rule is named beside the toolbar, and each game ends
# with its message. The player plays every other intersection of the board's
# edges, so that its stones never form a line, and the computer soon wins.
# Usage: zqrenju_e2e.sh PROGRAM CLOSEWINDOW SCREENSHOT FORBIDDEN   (from the folder that holds Data/)
set -u
forbidden=$4
source "$(dirname "$0")/zqe2elib.sh" "$@"

park_spot() { echo 790 590; }
click_cell() { click $(helper intersection 800 600 "${1%,*}" "${1#*,}"); }

start_button="690 270"
msg_ok="393 378"
player_cells="0,0 2,0 4,0 6,0 8,0 10,0 12,0 14,0 0,14 2,14 4,14 6,14 8,14 10,14 12,14 14,14
              0,4 0,6 0,8 0,10 14,4 14,6 14,8 14,10"

region() { helper diff "$shot-$1.bmp" "$3" "$4" "$shot-$2.bmp" "$3" "$4" "$5" "$6"; }
# Thin strokes on a small crop: some pixels differ, where a same picture differs in none.
strokes() { awk -v d="$1" 'BEGIN { exit !(d > 5) }'; }
# The start button's caption reads "结束" rather than "认输": the game is over.
ended() { strokes "$(region "$1" "$2-start" 688 256 50 28)"; }
count() { stones "$1" | wc -l; }
# undimmed NAME GAME: no modal dialog greys the toolbar's last button.
undimmed() { same "$(region "$1" "$2-start" 688 496 50 28)"; }
# turn_done NAME GAME STONES: the reply stands, or the game is over.
turn_done() { [ "$(count "$1")" -eq "$3" ] || ended "$1" "$2"; }

# new_stones BEFORE AFTER COLOUR: the stones of COLOUR in AFTER that BEFORE lacks.
new_stones() { comm -13 <(stones "$1" | grep ",$3\$" | sort) <(stones "$2" | grep ",$3\$" | sort); }

# play NAME FIRST WHITE LEVEL: a whole renju game, the player first (1) or
# not, white (1) or black, at the level.
play() {
  local name=$1 first=$2 white=$3 level=$4 computer=black moves=0 before after cell stone
  [ "$white" = 0 ] && computer=white
  make_workdir "$scratch/$name"
  printf "mlpt_zq\\0\\$first\\0\\0\\0\\$white\\0\\0\\0" > "$scratch/$name/.config"
  printf "zqlv\\$level" > "$scratch/$name/.level"
  printf 'zqru\1' > "$scratch/$name/.rule"
  start_game "$scratch/$name"
  screenshot "$name-idle"
  click $start_button
  if [ "$first" = 1 ]; then screenshot "$name-start"; else screenshot "$name-start" counted "$name-start" "$((1 - white))" "$white"; fi
  # The rule's name, thin gold strokes on the dark wood under the title.
  strokes "$(region "$name-start" "$name-idle" 690 186 50 28)" || fail "$name: the rule is not named beside the toolbar"
  before="$name-start"
  for cell in $player_cells; do
    stones "$before" | grep -q "^$cell," && continue
    [ "$white" = 0 ] && stones "$before" | "$forbidden" | grep -qx "$cell" && continue
    click_cell "$cell"
    moves=$((moves + 1))
    after="$name-$moves"
    screenshot "$after" turn_done "$after" "$name" "$(($(count "$before") + 2))"
    if ended "$after" "$name"; then
      # The message hides the board; its OK uncovers it.
      click $msg_ok
      screenshot "$after" undimmed "$after" "$name"
    fi
    # The computer's black stone, judged on the position it answered.
    if [ "$computer" = black ]; then
      for stone in $(new_stones "$before" "$after" black); do
        { stones "$before"; echo "$cell,white"; } | "$forbidden" | grep -qx "${stone%,*}" &&
          fail "$name: the computer played black on the forbidden point ${stone%,*}"
      done
    fi
    ended "$after" "$name" && break
    [ "$(count "$after")" -eq "$(($(count "$before") + 2))" ] || fail "$name: no reply to $cell: $(stones "$after")"
    before=$after
  done
  ended "$after" "$name" || fail "$name: the game did not end after $moves moves"
  "$closer" "$window"
  stop_game || fail "$name: exit code $?"
  echo "$name: over after $moves moves of the player, $SECONDS s into the script"
}

for level in 0 1 2; do
  play "computer-black-$level" 0 1 "$level"
  play "computer-white-$level" 1 0 "$level"
done
echo "renju end to end: all games passed"
