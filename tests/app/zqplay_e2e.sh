#!/usr/bin/env bash
# A game played with the pointer, as a player plays it: start, stones placed by
# clicks and answered by the computer, resignation and its message, leaving
# the game, and the options kept across a restart.
# Usage: zqplay_e2e.sh PROGRAM CLOSEWINDOW SCREENSHOT   (from the folder that holds Data/)
set -u
source "$(dirname "$0")/zqe2elib.sh" "$@"

source "$(dirname "$0")/zqe2egame.sh"

# Dialog widgets, in client pixels (centres).
option_ok="531 378"
cb_computer="177 273"
cb_black="315 273"
cb_master="453 303"
cb_renju="591 273"

make_workdir "$scratch/play"
start_game "$scratch/play"

# Step 1. Before the first start a click on the board does nothing.
click_cell 7 7
screenshot idle
[ -z "$(stones idle)" ] || fail "a stone appeared before the game started: $(stones idle)"

# Step 2. Start (the player moves first with white), click the centre: the
# player's white stone stands on it and the computer's black reply on one other
# intersection, each centred.
click $start_button
click_cell 7 7
screenshot first counted first 1 1
[ "$(stones first | grep -c ',white$')" -eq 1 ] || fail "expected one white stone: $(stones first)"
stones first | grep -qx '7,7,white' || fail "the player's stone is not on 7,7: $(stones first)"
[ "$(stones first | grep -c ',black$')" -eq 1 ] || fail "expected one black reply: $(stones first)"

# Step 3. A second move on a free cell far from the first: two stones each.
click_free_far_cell first
screenshot second counted second 2 2
[ "$(stones second | grep -c ',white$')" -eq 2 ] || fail "expected two white stones: $(stones second)"
[ "$(stones second | grep -c ',black$')" -eq 2 ] || fail "expected two black stones: $(stones second)"

# Step 4. Resign: the message dialog appears over the board; a board click
# while it shows places nothing; its OK button hides it and the stones stay.
click $start_button
screenshot resigned dialog_shown second resigned
dialog_shown second resigned || fail "no message dialog after resigning"
click_cell 12 2
click $msg_ok
screenshot after_message dialog_gone second after_message
dialog_gone second after_message || fail "the dialog did not close, or the board changed"

# Step 5. End: the stones disappear.
click $start_button
screenshot left counted left 0 0
[ -z "$(stones left)" ] || fail "stones still shown after leaving the game: $(stones left)"

# Step 6. Options: the computer first, the player black, the master level,
# renju; OK; close the game.
click $option_button
screenshot options_before
click $cb_computer
click $cb_black
click $cb_master
click $cb_renju
click $option_ok
"$closer" "$window"
stop_game || fail "exit code $? after a close request"
[ "$(od -An -tx1 "$scratch/play/.config")" = "$(expected_config 0 0)" ] || fail "the options were not saved"
[ "$(od -An -tx1 "$scratch/play/.level")" = "$(printf 'zqlv\2' | od -An -tx1)" ] || fail "the level was not saved"
[ "$(od -An -tx1 "$scratch/play/.rule")" = "$(printf 'zqru\1' | od -An -tx1)" ] || fail "the rule was not saved"

# Step 7. At the next start the options dialog shows them checked: the boxes
# that were unchecked before (a lower one in each group) now look as the
# checked ones did.
start_game "$scratch/play"
click $option_button
screenshot options_after
box_diff() { helper diff "$shot-$1.bmp" "$2" "$3" "$shot-$4.bmp" "$5" "$6" 14 14; }
# The level's boxes: classic (at 236) was checked, master (at 296) now is;
# the rule's: freestyle was, renju (at 266) now is.
for box in "134 266" "272 266" "410 296" "548 266"; do
  read -r column row <<< "$box"
  changed "$(box_diff options_before "$column" 236 options_before "$column" "$row")" || fail "checked and unchecked boxes look alike"
  same "$(box_diff options_before "$column" 236 options_after "$column" "$row")" || fail "the box at $column,$row is not checked after the restart"
  same "$(box_diff options_before "$column" "$row" options_after "$column" 236)" || fail "the box at $column,236 is still checked after the restart"
done
"$closer" "$window"
stop_game || fail "exit code $? at the end"

echo "play end to end: all steps passed"
