#!/usr/bin/env bash
# Reads the same grids with the project's readers (grid_read_bench) and with
# GDAL (python3-gdal: Open and ReadAsArray), in paired runs that alternate
# the two, and prints per format the median project/GDAL time ratio, the
# peak memory of each and both checksums (nodes with a value, their sum).
# The grids are written by GDAL itself (gdal_translate's ZMap and GSAG
# writers) into a temporary folder.
#
# Usage: bench/grids/compare.sh [size] [runs]   (defaults 4000 and 7)
# QUAREX_BIN names the folder of grid_read_bench (build/bin by default).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${QUAREX_BIN:-$here/../../build/bin}
size=${1:-4000}
runs=${2:-7}
py=/usr/bin/python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$py" - "$work" "$size" <<'PY'
import sys
import numpy as np
from osgeo import gdal
gdal.UseExceptions()
work, n = sys.argv[1], int(sys.argv[2])
ds = gdal.GetDriverByName("MEM").Create("", n, n, 1, gdal.GDT_Float64)
ds.SetGeoTransform((450000.0, 25.0, 0.0, 6800000.0, 0.0, -25.0))
c, r = np.meshgrid(np.arange(n, dtype=np.float64), np.arange(n, dtype=np.float64))
# A smooth surface with a few decimals, as depth grids have.
z = -1500.0 + 200.0 * np.sin(c / 97.0) * np.cos(r / 131.0) + 0.013 * c - 0.007 * r
ds.GetRasterBand(1).WriteArray(np.round(z, 3))
gdal.SetConfigOption("ZMAP_PIXEL_IS_POINT", "YES")
gdal.Translate(work + "/grid.zmap", ds, format="ZMap")
gdal.SetConfigOption("ZMAP_PIXEL_IS_POINT", None)
gdal.Translate(work + "/grid.grd", ds, format="GSAG")
PY
rm -f "$work"/*.aux.xml

peer() {
  "$py" - "$1" <<'PY'
import resource, sys, time
import numpy as np
from osgeo import gdal
gdal.UseExceptions()
start = time.perf_counter()
ds = gdal.Open(sys.argv[1])
band = ds.GetRasterBand(1)
a = band.ReadAsArray()
seconds = time.perf_counter() - start
nodata = band.GetNoDataValue()
valid = a[a != nodata] if nodata is not None else a.ravel()
print("%.6f %d %.17g %d" % (seconds, valid.size, float(valid.astype(np.float64).sum()),
                            resource.getrusage(resource.RUSAGE_SELF).ru_maxrss))
PY
}

printf '%-8s %6s %10s %10s %7s %11s %11s  %s\n' format size project_s gdal_s ratio project_kB gdal_kB checksums
for format in zmap surfer; do
  file=$work/grid.zmap
  [[ $format == surfer ]] && file=$work/grid.grd
  ratios=() ; ours=() ; theirs=() ; ourMem=0 ; theirMem=0
  for ((i = 0; i < runs; ++i)); do
    read -r t1 n1 s1 m1 < <("$bin/grid_read_bench" "$format" "$file")
    read -r t2 n2 s2 m2 < <(peer "$file")
    ours+=("$t1") ; theirs+=("$t2")
    ratios+=("$("$py" -c "print($t1 / $t2)")")
    (( m1 > ourMem )) && ourMem=$m1
    (( m2 > theirMem )) && theirMem=$m2
  done
  median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  printf '%-8s %6s %10.3f %10.3f %7.3f %11s %11s  %s\n' "$format" "$size" "$(median "${ours[@]}")" \
    "$(median "${theirs[@]}")" "$(median "${ratios[@]}")" "$ourMem" "$theirMem" "$n1/$s1 vs $n2/$s2"
done
