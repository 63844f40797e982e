#!/usr/bin/env bash
# Measures what a burning stone costs: the share of a core the game uses over
# REST seconds while the computer's winning stone burns (the result dialog
# closed), from /proc/PID/stat as the start-up bench measures the game at
# rest; the median of 3 runs per game.
#
#   bench/zqburning.sh [-r REST] BUILD [OTHER-GAME...]
#
# BUILD is a build folder of this tree (its app/ZQKarvo and
# tests/app/zqscreenshot are used); each OTHER-GAME is measured in the same
# rounds. The player opens at the classic level and keeps to the board's
# edges, so the computer soon makes five. Runs on a virtual display of its own.
set -euo pipefail
rest=10
while getopts "r:" option; do
  case $option in
    r) rest=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-r REST] BUILD [OTHER-GAME...]" >&2; exit 2; }
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" -r "$rest" "$@"
fi

build=$(cd "$1" && pwd)
shift
helper=$build/tests/app/zqscreenshot
programs=("$build/app/ZQKarvo")
for other in "$@"; do programs+=("$(realpath "$other")"); done

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/run"
ln -s "$build/Data" "$work/run/Data"
cp "$build/ZQKarvoEx.ico" "$work/run/"
# No page opens when a game ends early.
mkdir "$work/bin"
printf '#!/bin/sh\n' > "$work/bin/xdg-open"
chmod 755 "$work/bin/xdg-open"

cpu_seconds() { awk '{print ($14 + $15) / '"$(getconf CLK_TCK)"'}' "/proc/$1/stat"; }

# burn PROGRAM: one game lost on purpose, then the share of a core while the
# fifth stone burns.
burn() {
  rm -f "$work/run/.config" "$work/run/.level"
  (cd "$work/run" && PATH="$work/bin:$PATH" LC_ALL=C.UTF-8 exec "$1" > /dev/null 2>&1) &
  pid=$!
  local window=""
  until [ -n "$window" ]; do
    sleep 0.1
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
  done
  xdotool mousemove --window "$window" 690 270 click 1
  # Along the edges, two cells apart: never a threat, so the computer builds freely.
  for cell in "0 0" "0 2" "0 4" "0 6" "0 8" "0 10" "0 12" "0 14" "14 0" "14 2" "14 4" "14 6" "14 8" "14 10"; do
    xdotool mousemove --window "$window" $("$helper" intersection 800 600 $cell) click 1
    sleep 0.3
  done
  # The result dialog's OK, then the pointer off the board.
  xdotool mousemove --window "$window" 393 378 click 1
  xdotool mousemove --window "$window" 790 590
  sleep 1
  local before after
  before=$(cpu_seconds "$pid")
  sleep "$rest"
  after=$(cpu_seconds "$pid")
  # ZQ_KEEP_SHOT=FILE keeps the last picture, to see that a stone burns.
  [ -n "${ZQ_KEEP_SHOT:-}" ] && "$helper" grab "$window" "$ZQ_KEEP_SHOT"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  awk -v a="$after" -v b="$before" -v r="$rest" 'BEGIN {printf "%.2f\n", (a - b) / r * 100}'
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

for ((round = 0; round < 3; round++)); do
  for ((k = 0; k < ${#programs[@]}; k++)); do burn "${programs[$k]}" >> "$work/cpu.$k"; done
done
printf "%-60s %12s %s\n" program "burning %cpu" runs
for ((k = 0; k < ${#programs[@]}; k++)); do
  printf "%-60s %12.2f %s\n" "${programs[$k]}" "$(median < "$work/cpu.$k")" "$(tr '\n' ' ' < "$work/cpu.$k")"
done
