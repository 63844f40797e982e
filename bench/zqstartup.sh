#!/usr/bin/env bash
# Measures the game as a player meets it, against a bare window (the game's
# own window and context with nothing in it), side by side in one run:
#   start-up  from exec to the first drawn board pixel (the bare window: to its
#             mapping), median of PAIRS alternating runs;
#   at rest   the share of a core used over REST seconds on the start screen,
#             from /proc/PID/stat (median of 3 runs);
#   memory    peak resident memory (VmHWM) after start-up, median, and its
#             excess over the bare window's.
#
#   bench/zqstartup.sh [-n PAIRS] [-r REST] BUILD [OTHER-GAME...]
#
# BUILD is a build folder of this tree (its app/ZQKarvo, bench/zqbarewindow and
# bench/zqstartmeter are used). Each OTHER-GAME (for example the program built
# from an earlier commit) is measured in the same rounds, so figures taken
# before and after a change compare under the same load. To build one:
#   git archive COMMIT | tar -x -C DIR && cmake -S DIR -B DIR/build &&
#   cmake --build DIR/build --target ZQKarvo     # then pass DIR/build/app/ZQKarvo
# The games run in a scratch working folder that links this tree's Data/.
# Without a display the whole run goes to a virtual one.
set -euo pipefail
pairs=7
rest=10
while getopts "n:r:" option; do
  case $option in
    n) pairs=$OPTARG ;;
    r) rest=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-n PAIRS] [-r REST] BUILD [OTHER-GAME...]" >&2; exit 2; }
# -noreset, as on a desktop: the server does not start over between the programs timed.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" -n "$pairs" -r "$rest" "$@"
fi

build=$(cd "$1" && pwd)
shift
meter=$build/bench/zqstartmeter
bare=$build/bench/zqbarewindow
programs=("$bare" "$build/app/ZQKarvo")
for other in "$@"; do programs+=("$(realpath "$other")"); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
ln -s "$build/Data" "$work/run/Data"
cp "$build/ZQKarvoEx.ico" "$work/run/"
cd "$work/run"

# A point on the board between grid lines, and the colour the game draws there.
x=300
y=300
colour=$("$meter" --probe $x $y -- "${programs[1]}")
echo "board pixel ($x, $y) of the game reads $colour; load: $(uptime | sed 's/.*load/load/')"

# measure INDEX REST: one run of programs[INDEX]; appends "start hwm cpu" to its file.
measure() {
  local program=${programs[$1]} wait_for=()
  [ "$program" = "$bare" ] || wait_for=(--pixel $x $y "$colour")
  local line
  line=$("$meter" "${wait_for[@]}" --rest "$2" -- "$program")
  echo "$line" | sed -E 's/start_ms=([^ ]+) cpu_pct=([^ ]+) hwm_kib=([^ ]+)/\1 \3 \2/' >> "$work/figures.$1"
}

# Alternating rounds; the order within a round turns, so no program always
# runs right after the same other one.
count=${#programs[@]}
for ((round = 0; round < pairs; round++)); do
  for ((k = 0; k < count; k++)); do measure $(((round + k) % count)) 0; done
done
for ((round = 0; round < 3; round++)); do
  for ((k = 0; k < count; k++)); do
    measure $(((round + k) % count)) "$rest"
    tail -n 1 "$work/figures.$(((round + k) % count))" | awk '{print $3}' >> "$work/cpu.$(((round + k) % count))"
    sed -i '$d' "$work/figures.$(((round + k) % count))"
  done
done

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

bare_start=$(awk '{print $1}' "$work/figures.0" | median)
bare_hwm=$(awk '{print $2}' "$work/figures.0" | median)
printf "%-44s %10s %8s %16s %10s %12s %s\n" program "start ms" ratio "start range" "rest %cpu" "peak MiB" "over bare"
for ((k = 0; k < count; k++)); do
  start=$(awk '{print $1}' "$work/figures.$k" | median)
  range=$(awk '{print $1}' "$work/figures.$k" | sort -g | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo "-" hi}')
  hwm=$(awk '{print $2}' "$work/figures.$k" | median)
  cpu=$(median < "$work/cpu.$k")
  awk -v p="${programs[$k]}" -v s="$start" -v b="$bare_start" -v r="$range" -v c="$cpu" -v h="$hwm" -v bh="$bare_hwm" \
    'BEGIN {printf "%-44s %10.1f %8.2f %16s %10.2f %12.1f %+9.1f\n", p, s, s / b, r, c, h / 1024, (h - bh) / 1024}'
done
