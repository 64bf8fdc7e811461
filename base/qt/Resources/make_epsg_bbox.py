#!/usr/bin/python3
"""Writes epsg_bbox.csv, the areas of use of the EPSG coordinate systems that
the coordinate-system code looks up by code, from PROJ's database.

    /usr/bin/python3 make_epsg_bbox.py [path/to/proj.db]

Takes every geographic 2D and projected system of the EPSG registry with a
code from 2000 to 32766 that is not deprecated. A system with several areas
of use gets the rectangle around all of them. An area that crosses the 180
degree meridian is written with its western longitude less 360, so that the
minimum longitude never exceeds the maximum.

Format: ASCII, CRLF line ends, the header "EPSG,minLat,minLon,maxLat,maxLon",
then one line per code with eleven decimals per number, ordered by code.
"""

import os
import sqlite3
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DATABASE = "/usr/share/proj/proj.db"
OUTPUT = os.path.join(HERE, "epsg_bbox.csv")
LOWEST_CODE, HIGHEST_CODE = 2000, 32766

QUERY = """
SELECT crs.code, extent.south_lat, extent.west_lon, extent.north_lat, extent.east_lon
FROM (SELECT auth_name, code, 'geodetic_crs' AS object_table, deprecated
          FROM geodetic_crs WHERE type = 'geographic 2D'
      UNION ALL
      SELECT auth_name, code, 'projected_crs', deprecated FROM projected_crs) AS crs
JOIN usage ON usage.object_table_name = crs.object_table
          AND usage.object_auth_name = crs.auth_name
          AND usage.object_code = crs.code
JOIN extent ON extent.auth_name = usage.extent_auth_name AND extent.code = usage.extent_code
WHERE crs.auth_name = 'EPSG' AND crs.deprecated = 0
"""


def areas(database):
    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    try:
        rows = connection.execute(QUERY).fetchall()
    finally:
        connection.close()
    boxes = {}
    for code, south, west, north, east in rows:
        try:
            code = int(code)
        except ValueError:
            continue
        if not LOWEST_CODE <= code <= HIGHEST_CODE or None in (south, west, north, east):
            continue
        if west > east:
            west -= 360.0
        if code in boxes:
            old = boxes[code]
            boxes[code] = (min(old[0], south), min(old[1], west), max(old[2], north), max(old[3], east))
        else:
            boxes[code] = (south, west, north, east)
    return boxes


def main():
    database = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_DATABASE
    boxes = areas(database)
    lines = ["EPSG,minLat,minLon,maxLat,maxLon"]
    for code in sorted(boxes):
        lines.append("%d,%s" % (code, ",".join("%.11f" % value for value in boxes[code])))
    with open(OUTPUT, "wb") as output:
        output.write("".join(line + "\r\n" for line in lines).encode("ascii"))
    print("%s: %d codes" % (OUTPUT, len(boxes)))


if __name__ == "__main__":
    main()
