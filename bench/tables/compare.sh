#!/usr/bin/env bash
# Attribute tables and colour maps beside their peers: reading a table text
# file of ROWS rows and three real columns (pandas.read_csv), and colouring
# VALUES values through a colour map (matplotlib, 8-bit RGBA through its
# 256-entry table). Runs each program and its peer RUNS times in turns and
# prints the medians of time and peak memory and the project/peer ratios, with
# the project's checksums (the same before and after a change of storage).
#
# Usage: bench/tables/compare.sh   (after the build; QUAREX_BIN names the
#        folder of the programs, build/bin by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${QUAREX_BIN:-$here/../../build/bin}
python=/usr/bin/python3
rows=${ROWS:-1000000}
values=${VALUES:-16000000}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The table text file as the tables write it: identifier, group, type, name,
# colour, unit and category lines, then the rows.
"$python" - "$work/table.csv" "$rows" <<'PY'
import sys
import numpy as np
path, rows = sys.argv[1], int(sys.argv[2])
rng = np.random.default_rng(20261218)
data = np.column_stack([rng.uniform(400000, 500000, rows), rng.uniform(6000000, 7000000, rows),
                        rng.uniform(-3000, 0, rows)])
with open(path, "w") as f:
    f.write("Kestrane,4DQuarex2.0 v1.0\nPoints,Points,Points\nReal,Real,Real\nEast,North,Z\n"
            "#ff0000,#00ff00,#0000ff\n,,\n,,\n")
    np.savetxt(f, data, fmt="%.6f", delimiter=",")
PY

field() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p"; }
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# compare <name> <runs> <project command...> -- <peer command...>
compare() {
  local name=$1 n=$2; shift 2
  local project=() peer=()
  while [[ $1 != -- ]]; do project+=("$1"); shift; done
  shift; peer=("$@")
  : > "$work/p" ; : > "$work/q"
  for ((i = 0; i < n; i++)); do
    "${project[@]}" >> "$work/p"
    "${peer[@]}" >> "$work/q"
  done
  local pt pm qt qm sums
  pt=$(field time_s < "$work/p" | median); pm=$(field peak_kb < "$work/p" | median)
  qt=$(field time_s < "$work/q" | median); qm=$(field peak_kb < "$work/q" | median)
  sums=$(field checksum < "$work/p" | sort -u | tr '\n' ' ')
  awk -v name="$name" -v pt="$pt" -v qt="$qt" -v pm="$pm" -v qm="$qm" -v sums="$sums" 'BEGIN {
    printf "%-34s %9.3f %9.3f %7.2f %10d %10d %7.2f  %s\n", name, pt, qt, pt / qt, pm, qm, pm / qm, sums }'
}

printf '%-34s %9s %9s %7s %10s %10s %7s  %s\n' step "time s" "peer s" ratio "peak KB" "peer KB" ratio checksum
compare "table file $rows x 3 (pandas)" "$runs" "$bin/bench_tables_csv" "$work/table.csv" \
  -- "$python" "$here/peer_csv.py" "$work/table.csv"
compare "colours of $values (matplotlib)" "$runs" "$bin/bench_tables_colormap" "$values" bulk \
  -- "$python" "$here/peer_colormap.py" "$values"
compare "  exact value_to_color, each" 1 "$bin/bench_tables_colormap" "$values" exact \
  -- "$python" "$here/peer_colormap.py" "$values"
# The largest channel difference of the bulk colours from the exact ones.
"$bin/bench_tables_colormap" "$values" bulk | field max_channel_difference | sed 's/^/bulk colours: largest channel difference from the exact blend: /'
