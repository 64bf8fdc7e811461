#!/usr/bin/python3
# Writes the grids of this folder with GDAL's own writers (gdal_translate's
# drivers ZMap, GSAG, GSBG, GS7BG) and, beside each grid that the readers
# read, GDAL's reading of it: "<file>.expected" holds the column and row
# counts, then one line "x y value" per node with a value, x and y at the
# node (pixel centre in GDAL's terms). Run it in this folder with
# /usr/bin/python3 (python3-gdal).
import numpy as np
from osgeo import gdal

gdal.UseExceptions()


def source(columns, rows, values, nodata=None, dtype=gdal.GDT_Float64, origin=(500000.0, 6000000.0),
           spacing=(100.0, 50.0)):
    ds = gdal.GetDriverByName("MEM").Create("", columns, rows, 1, dtype)
    ds.SetGeoTransform((origin[0], spacing[0], 0.0, origin[1], 0.0, -spacing[1]))
    band = ds.GetRasterBand(1)
    if nodata is not None:
        band.SetNoDataValue(nodata)
    band.WriteArray(values)
    return ds


def write(name, driver, ds, options=None, config=None):
    for key, value in (config or {}).items():
        gdal.SetConfigOption(key, value)
    gdal.Translate(name, ds, format=driver, creationOptions=options or [])
    for key in (config or {}):
        gdal.SetConfigOption(key, None)
    for extra in (name + ".aux.xml",):
        try:
            import os
            os.remove(extra)
        except OSError:
            pass


def expect(name):
    # ZMap+ places its first and last nodes at the header's x and y limits;
    # GDAL reads it so when asked to (its default takes the limits for the
    # outer edges of cells, half a cell off).
    if name.endswith(".zmap"):
        gdal.SetConfigOption("ZMAP_PIXEL_IS_POINT", "YES")
    ds = gdal.Open(name)
    gdal.SetConfigOption("ZMAP_PIXEL_IS_POINT", None)
    gt = ds.GetGeoTransform()
    band = ds.GetRasterBand(1)
    nodata = band.GetNoDataValue()
    values = band.ReadAsArray().astype(np.float64)
    with open(name + ".expected", "w") as out:
        out.write("%d %d\n" % (ds.RasterXSize, ds.RasterYSize))
        for r in range(ds.RasterYSize):
            for c in range(ds.RasterXSize):
                v = values[r, c]
                if nodata is not None and v == nodata:
                    continue
                x = gt[0] + (c + 0.5) * gt[1]
                y = gt[3] + (r + 0.5) * gt[5]
                out.write("%.17g %.17g %.17g\n" % (x, y, v))


def ramp(columns, rows, scale=1.0, offset=0.0):
    c, r = np.meshgrid(np.arange(columns), np.arange(rows))
    return (c * 10.0 + r * 0.25 + 1.0) * scale + offset


values = ramp(6, 4)
values[1, 2] = -9999.0
write("point.zmap", "ZMap", source(6, 4, values, -9999.0), config={"ZMAP_PIXEL_IS_POINT": "YES"})
write("area.zmap", "ZMap", source(6, 4, values, -9999.0))
wide = ramp(13, 3, -3.5, 1234.5)
wide[2, 12] = -9999.0
write("wide.zmap", "ZMap", source(13, 3, wide, -9999.0, spacing=(12.5, 12.5)))
write("no-nodata.zmap", "ZMap", source(5, 5, ramp(5, 5, 0.001, -2.0)))

blank = ramp(6, 4)
blank[3, 0] = -9999.0
write("blank.grd", "GSAG", source(6, 4, blank, -9999.0))
write("negative.grd", "GSAG", source(7, 5, ramp(7, 5, -1.0, -50.0)))
write("float32.grd", "GSAG", source(5, 3, ramp(5, 3, 0.1, 0.0033).astype(np.float32), dtype=gdal.GDT_Float32))
write("wide.grd", "GSAG", source(25, 3, ramp(25, 3, 1.0, 0.5)))
for name in ("point.zmap", "area.zmap", "wide.zmap", "no-nodata.zmap", "blank.grd", "negative.grd",
             "float32.grd", "wide.grd"):
    expect(name)

write("binary6.grd", "GSBG", source(4, 3, ramp(4, 3)))
write("binary7.grd", "GS7BG", source(4, 3, ramp(4, 3)))
