#!/usr/bin/env bash
# The install as a player gets it: the installed files validated; --help,
# --version and a wrong option without a display; the installed game started
# under the display from an unrelated read-only folder with a fresh HOME: its
# window opens with the menu entry's class and its icon, a close writes
# $HOME/.config/zqkarvo/.config (16 bytes), opens no web page, and nothing
# appears in the current folder; asked for English, its caption is English; with a settings folder
# it cannot use it still plays, saying so on standard error; a copy of the
# program with no data near it says where it looked and exits 1.
# Usage: zqinstall_e2e.sh CLOSEWINDOW APP_ID CHANGELOG --build BUILD
#          (cmake --install BUILD into a scratch prefix first)
#    or: zqinstall_e2e.sh CLOSEWINDOW APP_ID CHANGELOG --prefix PREFIX
#          (a prefix already installed, by the package: games/, share/games/)
set -u
closer=$1
app_id=$2
changelog=$3
# The game comes from the prefix below; the shared steps need only the closer.
source "$(dirname "$0")/../app/zqe2elib.sh" "" "$closer"

# Step 1. Install into a scratch prefix, or take the one given.
if [ "$4" = --build ]; then
  prefix="$scratch/prefix"
  cmake --install "$5" --prefix "$prefix" > "$scratch/install.txt" 2>&1 ||
    { cat "$scratch/install.txt"; fail "cmake --install failed"; }
else
  prefix=$5
fi
bindir=bin
datadir=share/zqkarvo
if [ -e "$prefix/games/zqkarvo" ]; then
  bindir=games
  datadir=share/games/zqkarvo
fi
program="$prefix/$bindir/zqkarvo"

# Step 2. The installed files.
for file in $bindir/zqkarvo $bindir/pbrain-zq $datadir/ZQKarvoEx.ico \
    $datadir/Data/bkg_main.png $datadir/Data/bkg_chess.png $datadir/Data/ui.png \
    $datadir/Data/stxingka.ttf $datadir/Data/stxihei.ttf $datadir/Data/linlibertine.otf \
    share/locale/en/LC_MESSAGES/zqkarvo.mo "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"; do
  [ -f "$prefix/$file" ] || fail "$file is not installed (or a link to nothing)"
done
for font in stxingka.ttf stxihei.ttf linlibertine.otf; do
  [ -L "$prefix/$datadir/Data/$font" ] || fail "$font is a copy, not a link to the system's font"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zqkarvo.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $icon is not ${size}x${size}"
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" > "$scratch/appstream.txt" 2>&1 ||
  { cat "$scratch/appstream.txt"; fail "appstreamcli validate"; }
for page in zqkarvo pbrain-zq; do
  manual=$(ls "$prefix/share/man/man6/$page.6"* 2> /dev/null | head -n 1)
  [ -n "$manual" ] || fail "no manual page for $page"
  warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$manual" 2>&1 > /dev/null)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
done

# Step 3. The command line needs no display.
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help) || fail "--help exit code $?"
[[ "$help" == "Usage: zqkarvo "* ]] || fail "--help printed '$help'"
[ "$(env -u DISPLAY "$program" --version)" = "zqkarvo $version" ] || fail "--version does not say $version"
env -u DISPLAY "$program" --fullscreen > "$scratch/out-wrong.txt" 2> "$scratch/err-wrong.txt"
status=$?
[ "$status" -eq 2 ] || fail "a wrong option exits with $status"
[ ! -s "$scratch/out-wrong.txt" ] && grep -q '^Usage: zqkarvo' "$scratch/err-wrong.txt" || fail "no usage on stderr"

# Step 4. Started from an unrelated read-only folder with a fresh HOME.
mkdir -p "$scratch/elsewhere" "$scratch/home"
chmod 555 "$scratch/elsewhere"
export HOME="$scratch/home"
unset XDG_CONFIG_HOME
start_game "$scratch/elsewhere"
[ "$(grep -c '^data folder: ' "$log")" -eq 1 ] && grep -qx "data folder: $prefix/$datadir" "$log" ||
  fail "data folder not logged once as $prefix/$datadir"
grep -qx "settings folder: $HOME/.config/zqkarvo" "$log" || fail "settings folder not logged as $HOME/.config/zqkarvo"
wm_class=$(grep -m1 '^StartupWMClass=' "$prefix/share/applications/$app_id.desktop" | cut -d= -f2)
# xprop shows the class's UTF-8 bytes as octal escapes.
window_class=$(xprop -notype -id "$window" WM_CLASS |
  python3 -c 'import codecs, sys; print(codecs.escape_decode(sys.stdin.read().strip())[0].decode())')
[[ "$window_class" == *"\"$wm_class\""* ]] || fail "window class $window_class is not StartupWMClass=$wm_class"
xprop -id "$window" _NET_WM_ICON | grep -q 'CARDINAL' || fail "the window has no icon"
"$closer" "$window"
stop_game
status=$?
[ "$status" -eq 0 ] || fail "exit code $status after a close request"
[ "$(stat -c %s "$HOME/.config/zqkarvo/.config" 2>/dev/null)" = 16 ] || fail "no 16-byte $HOME/.config/zqkarvo/.config"
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the current folder got: $(ls -A "$scratch/elsewhere")"
# An installed game opens no web page on its own: the stand-in opener was never asked.
[ ! -e "$scratch/opened" ] || fail "the installed game opened: $(cat "$scratch/opened")"

# Step 5. Asked for English, the installed game finds its catalogue in share/locale.
LANGUAGE=en start_game "$scratch/elsewhere"
expect_caption "ZQKarvo official portable edition 3.0 [123,45] https://mlpt.example/"
"$closer" "$window"
stop_game || fail "exit code $? after a close request in English"

# Step 6. A settings folder the installed game cannot use (a file stands in
# its way): the game starts with the defaults after one message naming the
# file and the reason, and at the end says once that the choices were not
# kept; the exit code stays 0.
printf 'not a folder' > "$scratch/notafolder"
XDG_CONFIG_HOME="$scratch/notafolder" start_game "$scratch/elsewhere"
"$closer" "$window"
stop_game
status=$?
[ "$status" -eq 0 ] || fail "exit code $status with settings that cannot be used"
told=$(grep -c "^cannot read or create the settings file $scratch/notafolder/zqkarvo/.config: [A-Za-z]" "$log")
[ "$told" -eq 1 ] || fail "not one message naming the settings file and the reason"
[ "$(grep -c '^the choices of this game could not be kept' "$log")" -eq 1 ] ||
  fail "the end does not say once that nothing was kept"
[ "$(cat "$scratch/notafolder")" = "not a folder" ] || fail "the file in the settings' way changed"

# Step 7. A program with no data anywhere near it.
mkdir -p "$scratch/lonely/$bindir"
cp "$program" "$scratch/lonely/$bindir/zqkarvo"
(cd "$scratch/elsewhere" && exec "$scratch/lonely/$bindir/zqkarvo") > "$scratch/out-lonely.txt" 2> "$scratch/err-lonely.txt"
status=$?
[ "$status" -eq 1 ] || fail "exit code $status without data"
grep -q 'no data folder' "$scratch/err-lonely.txt" && grep -qF "$scratch/lonely/$datadir" "$scratch/err-lonely.txt" ||
  { cat "$scratch/err-lonely.txt"; fail "the message does not say where it looked"; }

echo "install end to end: all steps passed"
