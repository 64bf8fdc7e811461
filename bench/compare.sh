#!/usr/bin/env bash
# Runs every domain's comparison (bench/<domain>/compare.sh) against the peer
# tools on files generated in a temporary folder, and prints project/peer ratios.
# Usage: bench/compare.sh [domain...]   (after ./test.sh has built everything)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export QUAREX_BIN=${QUAREX_BIN:-$here/../build/bin}
areas=("$@")
[[ ${#areas[@]} -gt 0 ]] || areas=(segy grids text tables)
for a in "${areas[@]}"; do
  [[ -x "$here/$a/compare.sh" ]] || continue
  echo "== $a"
  "$here/$a/compare.sh"
done
