# The game's window at its 800 x 600 size, as the scripts that play it see
# it; sourced after zqe2elib.sh.

# Screenshots are taken with the pointer off the board and the toolbar.
park_spot() { echo 790 590; }

# click_cell X Y: a click on board intersection (X, Y), x from the left, y from the bottom.
click_cell() { click $(helper intersection 800 600 "$1" "$2"); }
# Clicks a cell far from the centre that screenshot $1 shows free, and
# leaves it in $free ("X Y") for a script that plays it again.
click_free_far_cell() {
  local taken
  taken=" $(stones "$1" | cut -d, -f1,2 | tr '\n' ' ')"
  for free in "3 3" "11 11" "3 11"; do
    [[ "$taken" == *" ${free/ /,} "* ]] || break
  done
  click_cell $free
}

region_diff() { helper diff "$shot-$1.bmp" "$3" "$4" "$shot-$2.bmp" "$3" "$4" "$5" "$6"; }
dialog_shown() { changed "$(region_diff "$1" "$2" 250 220 280 160)"; }
dialog_gone() { same "$(region_diff "$1" "$2" 250 220 280 160)"; }

# The toolbar's buttons and the message dialog's OK, in client pixels (centres).
start_button="690 270"
undo_button="690 330"
peace_button="690 390"
option_button="690 450"
msg_ok="393 378"
