#!/usr/bin/env bash
# The game run by a player who owns none of its files: in a working directory
# that is read-only for that player, start-up fails with a message on standard
# error naming .config and the reason, exit code 1, and no .config appears.
# Root ignores folder permissions, so as root the game runs as the unprivileged
# user nobody, from copies the test makes where nobody can reach them.
# Usage: zqplayer_e2e.sh PROGRAM CLOSEWINDOW   (from the folder that holds Data/)
set -u
source "$(dirname "$0")/zqe2elib.sh" "$@"

player="$shared/player"
player_copy "$player"
chmod 555 "$player/play"
run_as_player=()
[ "$(id -u)" -eq 0 ] && run_as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
(cd "$player/play" && HOME="$player" PATH="$shared/bin:$PATH" exec "${run_as_player[@]}" "$player/zqkarvo" \
   > "$scratch/ro-out.txt" 2> "$scratch/ro-err.txt")
status=$?
[ "$status" -eq 1 ] || { cat "$scratch/ro-out.txt" "$scratch/ro-err.txt"; fail "exit code $status in a read-only folder"; }
grep -q '\.config: [A-Za-z]' "$scratch/ro-err.txt" ||
  { cat "$scratch/ro-out.txt" "$scratch/ro-err.txt"; fail "no message on standard error names .config and the reason"; }
[ ! -e "$player/play/.config" ] || fail ".config appeared in the read-only folder"

echo "player end to end: all steps passed"
