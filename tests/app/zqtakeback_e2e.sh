#!/usr/bin/env bash
# A game in the real window that takes a move back and offers a draw: the
# undo button stays grey until the player has a stone down, takes back the
# player's last stone with the computer's reply, and the game goes on; back
# on the empty board, a level game, the draw offer is accepted with a
# message, after which the board takes no move.
# Usage: zqtakeback_e2e.sh PROGRAM CLOSEWINDOW SCREENSHOT   (from the folder that holds Data/)
set -u
source "$(dirname "$0")/zqe2elib.sh" "$@"

source "$(dirname "$0")/zqe2egame.sh"

# The undo button's face, lit (enabled) or grey.
undo_differs() { changed "$(region_diff "$1" "$2" 610 302 160 56)"; }

make_workdir "$scratch/play"
start_game "$scratch/play"

# Step 1. A game started, nothing played: undo is grey; it stays grey when pressed.
click $start_button
screenshot started
click $undo_button
screenshot still counted still 0 0

# Step 2. Two moves: two stones each, and undo lights up.
click_cell 7 7
screenshot first counted first 1 1
undo_differs started first || fail "the undo button did not light up"
click_free_far_cell first
screenshot second counted second 2 2

# Step 3. Undo: the second move and its reply are gone, the first ones stay.
click $undo_button
screenshot undone counted undone 1 1
[ "$(stones undone)" = "$(stones first)" ] || fail "after undo the board is not the first move's: $(stones undone)"

# Step 4. The game goes on: the same move again is answered.
click_cell $free
screenshot again counted again 2 2

# Step 5. Undo twice: the board is empty again and undo is grey.
click $undo_button
click $undo_button
screenshot empty counted empty 0 0
undo_differs started empty && fail "the undo button is lit with nothing to take back"

# Step 6. Offer a draw on the empty board, level for both: a message comes,
# the computer accepts, and the board then takes no move.
click $peace_button
screenshot offered dialog_shown empty offered
dialog_shown empty offered || fail "no message after the draw offer"
click $msg_ok
click_cell 7 7
screenshot over dialog_shown empty over
dialog_shown empty over || fail "a click after the accepted draw shows no message"
click $msg_ok
screenshot closed counted closed 0 0
[ -z "$(stones closed)" ] || fail "a move was taken after the draw: $(stones closed)"

"$closer" "$window"
stop_game || fail "exit code $? after a close request"
echo "take-back end to end: all steps passed"
