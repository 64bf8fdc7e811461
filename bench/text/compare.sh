#!/usr/bin/env bash
# Delimited XYZ text: the library's reader against pandas.read_csv,
# numpy.loadtxt and a bare std::from_chars loop over one generated file of
# "x y z" lines. Prints the median of paired runs, the maximum resident
# memory and the ratios project/peer (below 1 is faster than the peer).
#
# Usage: bench/text/compare.sh [lines] [runs]   (default 10000000 lines, 5 runs)
# QUAREX_BIN names the folder of the built programs (default build/bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${QUAREX_BIN:-$here/../../build/bin}
lines=${1:-10000000}
runs=${2:-5}
py=/usr/bin/python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file=$work/points.xyz

awk -v n="$lines" 'BEGIN { srand(7); for (i = 0; i < n; i++)
  printf "%.2f %.2f %.3f\n", 400000 + rand() * 100000, 6700000 + rand() * 100000, -rand() * 3000 }' > "$file"

cat > "$work/peers.py" <<'PY'
import sys, time
import numpy as np
kind, path = sys.argv[1], sys.argv[2]
start = time.perf_counter()
if kind == "pandas":
    import pandas as pd
    values = pd.read_csv(path, sep=" ", header=None, names=["x", "y", "z"], engine="c").to_numpy()
else:
    values = np.loadtxt(path)
seconds = time.perf_counter() - start
flat = values.reshape(-1)
weights = np.tile(np.array([1.0, 2.0, 3.0]), len(flat) // 3)
print("seconds %.4f points %d checksum %.6e" % (seconds, len(flat) // 3, float(np.sum(flat * weights))))
PY

# One run: prints "seconds maxKiB checksum".
run() {
  local out
  out=$(/usr/bin/time -f "rss %M" "$@" 2>&1)
  echo "$(sed -n 's/^seconds \([0-9.]*\).*/\1/p' <<<"$out") $(sed -n 's/^rss \([0-9]*\)/\1/p' <<<"$out") $(sed -n 's/.*checksum \(.*\)/\1/p' <<<"$out")"
}

declare -A times rss sums
tools=(reader from_chars pandas numpy)
for ((r = 0; r < runs; r++)); do
  for t in "${tools[@]}"; do
    case $t in
      reader) res=$(run "$bin/bench_xyz_reader" "$file") ;;
      from_chars) res=$(run "$bin/bench_xyz_from_chars" "$file") ;;
      pandas) res=$(run "$py" "$work/peers.py" pandas "$file") ;;
      numpy) res=$(run "$py" "$work/peers.py" numpy "$file") ;;
    esac
    read -r s m c <<<"$res"
    times[$t]+="$s "
    rss[$t]+="$m "
    sums[$t]=$c
  done
done

median() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

echo "delimited XYZ, $lines lines, $(du -m "$file" | cut -f1) MB, median of $runs runs"
printf "%-12s %10s %12s %16s\n" tool seconds "max RSS MB" checksum
for t in "${tools[@]}"; do
  printf "%-12s %10s %12s %16s\n" "$t" "$(median "${times[$t]}")" \
    "$(( $(median "${rss[$t]}") / 1024 ))" "${sums[$t]}"
done
ours=$(median "${times[reader]}")
for t in from_chars pandas numpy; do
  awk -v a="$ours" -v b="$(median "${times[$t]}")" -v t="$t" 'BEGIN { printf "reader / %-10s %6.2f\n", t, a / b }'
done
