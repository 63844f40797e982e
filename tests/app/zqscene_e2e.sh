#!/usr/bin/env bash
# The scene in windows of other shapes, with the pointer as a player uses it:
# the about dialog dragged past each edge of the window stays whole in view and
# still closes; a game begun in a 16:9 window and carried on in a 3:4 one puts
# each stone under its click, with black around the scene.
# Usage: zqscene_e2e.sh PROGRAM CLOSEWINDOW SCREENSHOT   (from the folder that holds Data/)
set -u
source "$(dirname "$0")/zqe2elib.sh" "$@"

width=800
height=600

# at LX LY: the client pixel of a point of the scene given in layer units, in
# the scene's viewport as the game places it.
at() { helper point "$width" "$height" "$1" "$2"; }
click_at() { click $(at "$1" "$2"); }
# click_cell X Y: a click on board intersection (X, Y), x from the left, y from the bottom.
click_cell() { click $(helper intersection "$width" "$height" "$1" "$2"); }

# Screenshots are taken with the pointer in the scene's corner.
park_spot() { at 1.32 0.01; }

# resize W H: the window's client area becomes W x H, and the game has seen it.
resize() {
  local now="" until=$((SECONDS + patience))
  xdotool windowsize "$window" "$1" "$2"
  while [ $SECONDS -lt $until ]; do
    now=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { sub("x", " ", $2); print $2 }')
    [ "$now" = "$1 $2" ] && break
    sleep 0.02
  done
  [ "$now" = "$1 $2" ] || fail "the window is $now, not $1 $2"
  width=$1
  height=$2
  settle $(at 0.5 0.5)
}

# drag LX LY DX DY: press at the layer point, then move the pointer by DX, DY
# pixels at a time, 20 times (well out of the window), and release there.
drag() {
  local x y
  read -r x y <<< "$(at "$1" "$2")"
  xdotool mousemove --window "$window" "$x" "$y" mousedown 1
  for _ in $(seq 1 20); do
    x=$((x + $3))
    y=$((y + $4))
    xdotool mousemove --window "$window" -- "$x" "$y"
  done
  xdotool mouseup 1
}

add() { awk -v a="$1" -v b="$2" 'BEGIN { print a + b }'; }
region() { helper diff "$shot-$1.bmp" 350 100 "$shot-$2.bmp" 350 100 100 80; }  # board, never under the dialog
dialog_shown() { changed "$(region "$1" "$2")"; }
dialog_gone() { same "$(region "$1" "$2")"; }
black() { awk -v d="$(helper mean "$@")" 'BEGIN { exit !(d < 1) }'; }

make_workdir "$scratch/play"
start_game "$scratch/play"
# Away from the screen's corner, so the pointer can leave the window on every side.
xdotool windowmove "$window" 200 150
screenshot base

# Step 1. The about dialog (0.5 x 0.35, first at 0.4, 0.3) dragged past each
# edge in turn, by a point of its background on the side away from that edge:
# it stops with its whole rectangle at the edge, and its close button there
# still hides it.
dialog_x=0.4
dialog_y=0.3
for edge in "right 40 0 0.05 0.33 0.8333333 -" "left -40 0 0.4 0.33 0 -" \
            "top 0 -40 0.1 0.05 - 0.65" "bottom 0 40 0.1 0.33 - 0"; do
  read -r name dx dy grab_x grab_y stop_x stop_y <<< "$edge"
  click_at 1.15 0.15
  drag "$(add "$dialog_x" "$grab_x")" "$(add "$dialog_y" "$grab_y")" "$dx" "$dy"
  [ "$stop_x" != - ] && dialog_x=$stop_x
  [ "$stop_y" != - ] && dialog_y=$stop_y
  screenshot "$name" dialog_shown base "$name"
  dialog_shown base "$name" || fail "no dialog after dragging it $name"
  click_at "$(add "$dialog_x" 0.465)" "$(add "$dialog_y" 0.325)"
  screenshot "$name-closed" dialog_gone base "$name-closed"
  dialog_gone base "$name-closed" || fail "the dialog dragged $name did not close at its edge"
done

# Step 2. A 16:9 window: black left and right of the scene; start and play.
xdotool windowmove "$window" 0 0
resize 1280 720
click_at 1.15 0.55
click_cell 7 7
screenshot wide counted wide 1 1
black "$shot-wide.bmp" 0 0 160 720 || fail "the left of the 16:9 window is not black"
black "$shot-wide.bmp" 1120 0 160 720 || fail "the right of the 16:9 window is not black"
stones wide | grep -qx '7,7,white' || fail "the stone is not on 7,7: $(stones wide)"
[ "$(stones wide | grep -c ',black$')" -eq 1 ] || fail "no black reply: $(stones wide)"

# Step 3. The same game in a 3:4 window: black above and below; the stones
# stand where they stood, and a click on a free intersection plays there.
resize 600 800
screenshot tall
black "$shot-tall.bmp" 0 0 600 175 || fail "the top of the 3:4 window is not black"
black "$shot-tall.bmp" 0 625 600 175 || fail "the bottom of the 3:4 window is not black"
[ "$(stones tall)" = "$(stones wide)" ] || fail "the stones moved: $(stones tall)"
taken=" $(stones tall | cut -d, -f1,2 | tr '\n' ' ')"
for free in "2 12" "12 2" "2 2"; do
  [[ "$taken" == *" ${free/ /,} "* ]] || break
done
click_cell $free
screenshot tall-second counted tall-second 2 2
stones tall-second | grep -qx "${free/ /,},white" || fail "no stone on $free: $(stones tall-second)"
[ "$(stones tall-second | grep -c ',black$')" -eq 2 ] || fail "no second reply: $(stones tall-second)"

"$closer" "$window"
stop_game || fail "exit code $? after a close request"
echo "scene end to end: all steps passed"
