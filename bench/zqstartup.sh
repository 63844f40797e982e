#!/usr/bin/env bash
# Measures the game as a player meets it, against a bare window (the game's
# own window and context drawing one textured quad), side by side in one run:
#   start-up  from exec to the first drawn pixel (of the board; of the bare
#             window's one textured quad), median of PAIRS alternating runs;
#   at rest   the share of a core used over REST seconds on the start screen,
#             from /proc/PID/stat (median of 3 runs);
#   memory    peak resident memory (VmHWM) after start-up, median, and its
#             excess over the bare window's;
#   phases    start-up phase by phase, for the programs that write their
#             phases (this tree's game and bare window, see
#             core/zqstartupprofile.h): for each phase the median time from
#             exec at which it began and the median time it took, with the
#             meter's sightings of the window mapped and of the board pixel.
#
#   bench/zqstartup.sh [-n PAIRS] [-r REST] BUILD [OTHER-GAME...]
#
# -r 0 leaves out the rounds at rest.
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
programs=("$build/bench/zqbarewindow" "$build/app/ZQKarvo")
for other in "$@"; do programs+=("$(realpath "$other")"); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
ln -s "$build/Data" "$work/run/Data"
cp "$build/ZQKarvoEx.ico" "$work/run/"
cd "$work/run"

# A point on the board between grid lines (inside the bare window's quad too),
# and the colour each program draws there.
x=300
y=300
colours=()
for program in "${programs[@]}"; do colours+=("$("$meter" --probe $x $y -- "$program")"); done
echo "pixel ($x, $y) of the bare window reads ${colours[0]}, of the game ${colours[1]}; load: $(uptime | sed 's/.*load/load/')"

# measure INDEX REST: one run of programs[INDEX]; appends "start hwm cpu" to its file.
measure() {
  local line
  line=$("$meter" --pixel $x $y "${colours[$1]}" --rest "$2" --profile "$3" -- "${programs[$1]}")
  echo "$line" | sed -E 's/start_ms=([^ ]+) cpu_pct=([^ ]+) hwm_kib=([^ ]+)/\1 \3 \2/' >> "$work/figures.$1"
}

# Alternating rounds; the order within a round turns, so no program always
# runs right after the same other one.
count=${#programs[@]}
for ((round = 0; round < pairs; round++)); do
  for ((k = 0; k < count; k++)); do
    index=$(((round + k) % count))
    measure $index 0 "$work/profile_${index}_$round"
  done
done
for ((round = 0; round < 3 && rest > 0; round++)); do
  for ((k = 0; k < count; k++)); do
    measure $(((round + k) % count)) "$rest" /dev/null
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
  cpu=$( ( [ -f "$work/cpu.$k" ] && median < "$work/cpu.$k" ) || echo 0)
  awk -v p="${programs[$k]}" -v s="$start" -v b="$bare_start" -v r="$range" -v c="$cpu" -v h="$hwm" -v bh="$bare_hwm" \
    'BEGIN {printf "%-44s %10.1f %8.2f %16s %10.2f %12.1f %+9.1f\n", p, s, s / b, r, c, h / 1024, (h - bh) / 1024}'
done

# The phases: one column pair per program that wrote them, a row per phase in
# the order of its median beginning in the program that wrote the most, and
# the meter's sightings last.
echo
echo "phases (median ms from exec: when each began, and how long it took), by program in the order above:"
awk '
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  {
    file = FILENAME; sub(/.*\/profile_/, "", file); split(file, part, "_"); k = part[1]
    name = $3; for (i = 4; i <= NF; i++) name = name " " $i
    if (!(name in seen)) { seen[name] = 1; names[++n] = name }
    if (!((k, name) in begins)) rows[k]++
    begins[k, name] = begins[k, name] " " $1; spans[k, name] = spans[k, name] " " ($2 - $1)
    if (!(k in rows)) rows[k] = 0
  }
  END {
    m = 0; most = -1
    for (k in rows) { columns[++m] = k; if (rows[k] > most) { most = rows[k]; reference = k } }
    for (c = 1; c <= m; c++) for (c2 = c + 1; c2 <= m; c2++) if (columns[c2] + 0 < columns[c] + 0) { t = columns[c]; columns[c] = columns[c2]; columns[c2] = t }
    for (r = 1; r <= n; r++) {
      k = (reference, names[r]) in begins ? reference : ""
      for (c = 1; c <= m && k == ""; c++) if ((columns[c], names[r]) in begins) k = columns[c]
      at[r] = median(begins[k, names[r]])
      if (names[r] ~ /^seen: /) at[r] = 1e9 + median(spans[k, names[r]])
    }
    for (r = 1; r <= n; r++) for (r2 = r + 1; r2 <= n; r2++) if (at[r2] < at[r]) { t = at[r]; at[r] = at[r2]; at[r2] = t; t = names[r]; names[r] = names[r2]; names[r2] = t }
    printf "%-36s", "phase"; for (c = 1; c <= m; c++) printf " %22s", "program " (columns[c] + 1); printf "\n"
    for (r = 1; r <= n; r++) {
      printf "%-36s", names[r]
      for (c = 1; c <= m; c++) {
        if ((columns[c], names[r]) in begins) printf " %10.1f %+10.1f ", median(begins[columns[c], names[r]]), median(spans[columns[c], names[r]])
        else printf " %22s", "-"
      }
      printf "\n"
    }
  }' "$work"/profile_*
