# The game's window at its 800 x 600 size, as the scripts that play it see
# it; sourced after zqe2elib.sh.

# Screenshots are taken with the pointer off the board and the toolbar.
park_spot() { echo 790 590; }

# click_cell X Y: a click on board intersection (X, Y), x from the left, y from the bottom.
click_cell() { click $(helper intersection 800 600 "$1" "$2"); }

region_diff() { helper diff "$shot-$1.bmp" "$3" "$4" "$shot-$2.bmp" "$3" "$4" "$5" "$6"; }
dialog_shown() { changed "$(region_diff "$1" "$2" 250 220 280 160)"; }
dialog_gone() { same "$(region_diff "$1" "$2" 250 220 280 160)"; }

# The toolbar's buttons and the message dialog's OK, in client pixels (centres).
start_button="690 270"
undo_button="690 330"
peace_button="690 390"
option_button="690 450"
msg_ok="393 378"
