#!/usr/bin/env bash
# Compares the SEG-Y reading of impWorks with segyio (python3-segyio) and with
# a plain C read of the trace headers on a generated IEEE cube, by paired
# runs (project, then peer, RUNS times), and prints medians of time and peak
# memory and the project/peer ratios.
#
#   bench/segy/compare.sh            200 x 200 x 1500 samples (250 MB)
#   SEGY_SIZE="400 400 3000" bench/segy/compare.sh    (2 GB)
# QUAREX_BIN: the build's bin folder; SEGY_BENCH_DIR: where the file goes
# (a temporary folder by default); RUNS: pairs per measure (default 7).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${QUAREX_BIN:-$here/../../build/bin}
runs=${RUNS:-7}
read -r ni nj nk <<<"${SEGY_SIZE:-200 200 1500}"
dir=${SEGY_BENCH_DIR:-$(mktemp -d)}
file=$dir/bench_${ni}x${nj}x${nk}.sgy
py=/usr/bin/python3
if [[ ! -s $file ]]; then
  echo "writing $file with segyio"
  $py "$here/segyio_peer.py" make "$file" "$ni" "$nj" "$nk"
fi
slice=$((nk / 2))
# Bring the file into the page cache once, so that every run reads from memory.
cat "$file" >/dev/null

# run CMD...: prints "seconds peakKB checksum..." of one run.
run() {
  local out mem
  out=$( { /usr/bin/time -f '%M' "$@" 2>/tmp/segy_bench_mem.$$ ; } )
  mem=$(tail -1 /tmp/segy_bench_mem.$$)
  read -r secs rest <<<"$out"
  echo "$secs $mem $rest"
}

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

# compare NAME "PROJECT CMD" "PEER CMD"
compare() {
  local name=$1 ours=$2 peer=$3 ot=() om=() pt=() pm=() oc pc
  for ((r = 0; r < runs; r++)); do
    read -r s m oc <<<"$(run $ours)"; ot+=("$s"); om+=("$m")
    read -r s m pc <<<"$(run $peer)"; pt+=("$s"); pm+=("$m")
  done
  local ots oms pts pms
  ots=$(printf '%s\n' "${ot[@]}" | median); oms=$(printf '%s\n' "${om[@]}" | median)
  pts=$(printf '%s\n' "${pt[@]}" | median); pms=$(printf '%s\n' "${pm[@]}" | median)
  printf '%-22s %9.4f s %8d KB | %9.4f s %8d KB | time %5.2f memory %5.2f | %s / %s\n' \
    "$name" "$ots" "$oms" "$pts" "$pms" "$(echo "$ots / $pts" | bc -l)" "$(echo "$oms / $pms" | bc -l)" \
    "$oc" "$pc"
}

echo "file: $file (${ni} x ${nj} x ${nk} IEEE samples), $runs paired runs, medians"
# Peak memory of each side doing nothing: the libraries it loads.
ours_idle=$( ( /usr/bin/time -f '%M' "$bin/segy_bench_scan" /nonexistent.sgy >/dev/null 2>/tmp/segy_bench_idle.$$ || true ); tail -1 /tmp/segy_bench_idle.$$)
peer_idle=$( ( /usr/bin/time -f '%M' $py -c 'import numpy, segyio' 2>/tmp/segy_bench_idle.$$ || true ); tail -1 /tmp/segy_bench_idle.$$)
rm -f /tmp/segy_bench_idle.$$
echo "memory of a process that loads its libraries and reads nothing: impWorks $ours_idle KB, python with segyio $peer_idle KB"
printf '%-22s %25s | %25s | %-24s | checksums\n' "measure" "impWorks" "peer" "project/peer"
compare "cube into memory" "$bin/segy_bench_cube $file" "$py $here/segyio_peer.py cube $file"
compare "scan and index (C)" "$bin/segy_bench_scan $file" "$bin/segy_peer_headers $file"
compare "scan and index (segyio)" "$bin/segy_bench_scan $file" "$py $here/segyio_peer.py scan $file"
compare "time slice" "$bin/segy_bench_slice $file $slice" "$py $here/segyio_peer.py slice $file $slice"
compare "time slice (mmap)" "$bin/segy_bench_slice $file $slice" "$py $here/segyio_peer.py slice $file $slice mmap"
rm -f /tmp/segy_bench_mem.$$
