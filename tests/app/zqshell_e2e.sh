#!/usr/bin/env bash
# The real program in a scratch working directory on the current X display:
# its report, the settings file it creates, its class and icons, the caption
# after a pointer move (in English too, when asked for), the studio page opened
# once at a close request and nothing said when there is no opener or it
# complains, exit code 0 after it, also when the settings cannot be saved; and
# exit code 1 when the display cannot be reached.
# Usage: zqshell_e2e.sh PROGRAM CLOSEWINDOW   (from the folder that holds Data/)
set -u
source "$(dirname "$0")/zqe2elib.sh" "$@"

# Step 1. Start the game and wait for its window.
make_workdir "$scratch/play"
start_game "$scratch/play"

# Step 2. The report, the window's size and smallest size, its class and
# icons, and the settings file.
grep -q '^OpenGL 1.1 supported.$' "$log" || fail "no version lines"
grep -q '^Vendor:.' "$log" || fail "no vendor line"
grep -q '^Renderer:.' "$log" || fail "no renderer line"
grep -q '^Version:.' "$log" || fail "no version line"
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 800x600' || fail "client area is not 800x600"
# Smaller, the texts could no longer be read.
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'minimum size: 640 by 480' ||
  fail "minimum size: $(xprop -id "$window" WM_NORMAL_HINTS)"
[ "$(od -An -tx1 "$scratch/play/.config")" = "$(expected_config 1 1)" ] || fail "fresh .config is not the default 16 bytes"
# Docks and the menu entry know the window by a plain class, and it carries
# every page of the icon file, so none is scaled to the size shown (the
# larger ones follow the first frame).
[ "$(xprop -notype -id "$window" WM_CLASS)" = 'WM_CLASS = "zqkarvo", "zqkarvo"' ] ||
  fail "window class: $(xprop -notype -id "$window" WM_CLASS)"
all_icons="Icon (16 x 16) Icon (22 x 22) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) Icon (256 x 256) "
until=$((SECONDS + patience))
while :; do
  icons=$(xprop -len 100000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  [ "$icons" = "$all_icons" ] && break
  [ $SECONDS -lt $until ] || fail "the window's icons: $icons"
  sleep 0.05
done

# Step 3. A pointer move shows its position in the caption.
expect_caption "ZQKarvo官方绿色版3.0[123,45] https://mlpt.example/"

# Step 4. A close request ends the program normally and opens the studio's page once.
"$closer" "$window"
stop_game
status=$?
[ "$status" -eq 0 ] || fail "exit code $status after a close request"
[ "$(cat "$scratch/opened" 2>/dev/null)" = "https://mlpt.example/" ] || fail "studio page opened as '$(cat "$scratch/opened" 2>/dev/null)'"

# Step 5. Without an opener, or with one that finds no browser and says so,
# a close prints nothing more than above: the page is simply not opened.
cp "$log" "$scratch/closed.txt"
mkdir "$scratch/none" "$scratch/noisy"
cat > "$scratch/noisy/xdg-open" <<STUB
#!/bin/sh
echo "xdg-open: no method available for opening '\$1'"
echo "/usr/bin/xdg-open: 882: www-browser: not found" >&2
: > "$scratch/noisy-ran"
STUB
chmod +x "$scratch/noisy/xdg-open"
for opener_path in "$scratch/none" "$scratch/noisy"; do
  GAME_PATH=$opener_path start_game "$scratch/play"
  "$closer" "$window"
  stop_game || fail "exit code $? after a close request with PATH=$opener_path"
  # The opener outlives the game: its words come once it has run.
  [ "$opener_path" = "$scratch/none" ] || wait_for_file "$scratch/noisy-ran"
  diff "$scratch/closed.txt" "$log" > /dev/null || fail "with PATH=$opener_path a close printed: $(diff "$scratch/closed.txt" "$log")"
done
[ -e "$scratch/noisy-ran" ] || fail "the opener on PATH was not asked"

# Step 6. A termination signal also ends the program the normal way: the
# settings file is written (a foreign one is replaced) and no page opens.
make_workdir "$scratch/signal"
printf 'not a settings file' > "$scratch/signal/.config"
start_game "$scratch/signal"
kill -TERM "$pid"
stop_game
status=$?
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM"
[ "$(od -An -tx1 "$scratch/signal/.config")" = "$(expected_config 1 1)" ] || fail "settings not written after SIGTERM"
[ "$(wc -l < "$scratch/opened")" -eq 1 ] || fail "a signal opened the studio page"

# Step 7. Asked for English, the game finds its catalogue in Data/locale.
make_workdir "$scratch/english"
LANGUAGE=en start_game "$scratch/english"
expect_caption "ZQKarvo official portable edition 3.0 [123,45] https://mlpt.example/"
"$closer" "$window"
stop_game || fail "exit code $? after a close request in English"

# Step 8. A settings file the game may not write: the game plays, and at the
# end says so, naming the file and the reason, and still exits with 0.
make_workdir "$scratch/keep"
printf 'mlpt_zq\0\0\0\0\0\1\0\0\0' > "$scratch/keep/.config"
chmod 444 "$scratch/keep/.config"
start_game "$scratch/keep"
"$closer" "$window"
stop_game
status=$?
[ "$status" -eq 0 ] || fail "exit code $status after a save that failed"
grep -q '^cannot save the settings file .*\.config: [A-Za-z]' "$log" || fail "the failed save is not told"
[ "$(od -An -tx1 "$scratch/keep/.config")" = "$(expected_config 0 1)" ] || fail "the read-only file changed"

# Step 9. A display that cannot be reached: exit code 1, and the window
# system's own reason before the program's message.
make_workdir "$scratch/nodisplay"
(cd "$scratch/nodisplay" && DISPLAY=:65000 exec "$program" > "$scratch/nd-out.txt" 2>&1)
status=$?
[ "$status" -eq 1 ] || { cat "$scratch/nd-out.txt"; fail "exit code $status without a display"; }
grep -A1 '^window system: .*:65000' "$scratch/nd-out.txt" | grep -q '^cannot open a window' ||
  { cat "$scratch/nd-out.txt"; fail "the window system's reason is not given"; }

# Step 10. A picture that cannot be decoded, whichever it is, ends start-up
# as before its decoding went ahead on a worker: its message, no window, exit
# code 1 (and, in the sanitizer build, nothing leaked on the way out).
for picture in bkg_main.png bkg_chess.png ui.png; do
  mkdir -p "$scratch/damaged-$picture/Data"
  for file in "$root"/Data/*; do ln -s "$(realpath "$file")" "$scratch/damaged-$picture/Data/$(basename "$file")"; done
  rm "$scratch/damaged-$picture/Data/$picture"
  printf 'not a picture' > "$scratch/damaged-$picture/Data/$picture"
  (cd "$scratch/damaged-$picture" && exec "$program" > "$scratch/damaged-out.txt" 2>&1)
  status=$?
  [ "$status" -eq 1 ] || { cat "$scratch/damaged-out.txt"; fail "exit code $status with a damaged $picture"; }
  grep -q "^load texture file Data/$picture fail. \$" "$scratch/damaged-out.txt" ||
    { cat "$scratch/damaged-out.txt"; fail "no message for a damaged $picture"; }
done

echo "shell end to end: all steps passed"
