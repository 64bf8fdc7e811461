#!/usr/bin/python3
"""Draws the small icons of the panels, pads, log window and GPS pages.

Each icon is a stack of filled shapes, sampled 4 x 4 times per pixel so that
edges come out smooth. Run from this folder; it rewrites the PNG files.
"""
import math
import struct
import zlib

SAMPLES = 4


def png(path, width, height, pixels):
    rows = b"".join(b"\x00" + bytes(sum((list(p) for p in pixels[y * width:(y + 1) * width]), []))
                    for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


def polygon(points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            x1, y1 = points[i]
            x2, y2 = points[(i + 1) % n]
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def line(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def draw(path, size, layers):
    width, height = size
    pixels = []
    for py in range(height):
        for px in range(width):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    colour = None
                    for shape, rgba in layers:
                        if shape(x, y):
                            colour = rgba
                    if colour:
                        alpha = colour[3] / 255.0
                        r += colour[0] * alpha
                        g += colour[1] * alpha
                        b += colour[2] * alpha
                        a += alpha
            count = SAMPLES * SAMPLES
            if a > 0:
                pixels.append((round(r / a), round(g / a), round(b / a), round(255 * a / count)))
            else:
                pixels.append((0, 0, 0, 0))
    png(path, width, height, pixels)


DARK = (64, 64, 64, 255)
BLUE = (40, 90, 190, 255)
LIGHT_BLUE = (120, 170, 235, 255)
WHITE = (255, 255, 255, 255)
PAPER = (250, 250, 250, 255)
EDGE = (110, 110, 110, 255)
GREEN = (40, 160, 40, 255)
RED = (205, 40, 40, 255)
YELLOW = (245, 200, 30, 255)


def page(x0, y0, x1, y1):
    return [(rect(x0, y0, x1, y1), EDGE), (rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1), PAPER)]


def main():
    draw("triangle_down.png", (16, 16), [(polygon([(4, 6), (12, 6), (8, 11)]), DARK)])
    draw("triangle_right.png", (16, 16), [(polygon([(6, 4), (11, 8), (6, 12)]), DARK)])

    # Pad arrows: 13 pixels, so that the five pads fill a 40-pixel square.
    draw("joypad_north.png", (13, 13), [(polygon([(6.5, 1), (12, 11), (1, 11)]), BLUE)])
    draw("joypad_south.png", (13, 13), [(polygon([(1, 2), (12, 2), (6.5, 12)]), BLUE)])
    draw("joypad_west.png", (13, 13), [(polygon([(1, 6.5), (11, 1), (11, 12)]), BLUE)])
    draw("joypad_east.png", (13, 13), [(polygon([(2, 1), (12, 6.5), (2, 12)]), BLUE)])
    draw("joypad_map.png", (13, 13), [(circle(6.5, 6.5, 5.5), BLUE), (circle(6.5, 6.5, 2.5), WHITE)])
    # The compact pad: four triangles meeting at the diagonals and a centre disc.
    draw("joypad_compact.png", (60, 60), [
        (polygon([(8, 4), (52, 4), (30, 26)]), LIGHT_BLUE),
        (polygon([(56, 8), (56, 52), (34, 30)]), LIGHT_BLUE),
        (polygon([(8, 56), (52, 56), (30, 34)]), LIGHT_BLUE),
        (polygon([(4, 8), (4, 52), (26, 30)]), LIGHT_BLUE),
        (circle(30, 30, 5), BLUE)])
    draw("joypad.png", (16, 16), [
        (polygon([(8, 1), (11, 5), (5, 5)]), BLUE), (polygon([(8, 15), (11, 11), (5, 11)]), BLUE),
        (polygon([(1, 8), (5, 5), (5, 11)]), BLUE), (polygon([(15, 8), (11, 5), (11, 11)]), BLUE),
        (circle(8, 8, 2), DARK)])

    draw("page_white.png", (16, 16), page(3, 1, 13, 15))
    draw("page_copy.png", (16, 16), page(1, 1, 10, 12) + page(6, 4, 15, 15))
    draw("page_paste.png", (16, 16), [(rect(2, 2, 13, 15), (170, 120, 60, 255)),
                                       (rect(5, 1, 10, 3), EDGE)] + page(6, 6, 15, 15))
    draw("disk.png", (16, 16), [(rect(1, 1, 15, 15), BLUE), (rect(4, 1, 12, 6), WHITE),
                                 (rect(4, 9, 12, 15), (210, 210, 210, 255))])
    draw("door_out.png", (16, 16), [(rect(2, 1, 9, 15), (150, 100, 50, 255)), (circle(7.5, 8, 0.8), YELLOW),
                                     (polygon([(10, 6), (13, 6), (13, 4), (16, 8), (13, 12), (13, 10),
                                               (10, 10)]), GREEN)])
    draw("undo.png", (16, 16), [(ring(8, 9, 6, 2), BLUE), (rect(0, 9, 16, 16), (0, 0, 0, 0)),
                                 (polygon([(0, 9), (6, 9), (3, 13)]), BLUE)])
    draw("redo.png", (16, 16), [(ring(8, 9, 6, 2), BLUE), (rect(0, 9, 16, 16), (0, 0, 0, 0)),
                                 (polygon([(10, 9), (16, 9), (13, 13)]), BLUE)])
    draw("cut.png", (16, 16), [(line(4, 1, 11, 11, 1.5), DARK), (line(12, 1, 5, 11, 1.5), DARK),
                                (ring(4, 12.5, 2.5, 1.2), RED), (ring(12, 12.5, 2.5, 1.2), RED)])
    draw("printer.png", (16, 16), page(4, 1, 12, 7) + [(rect(1, 6, 15, 12), EDGE),
                                                        (rect(2, 7, 14, 11), (200, 200, 200, 255))]
         + page(4, 10, 12, 15))

    # Message icons.
    draw("information.png", (32, 32), [(circle(16, 16, 15), BLUE), (circle(16, 9, 2.2), WHITE),
                                        (rect(14, 13, 18, 25), WHITE)])
    draw("exclamation.png", (16, 16), [(polygon([(8, 0.5), (15.5, 15), (0.5, 15)]), YELLOW),
                                        (rect(7, 5, 9, 10.5), DARK), (rect(7, 12, 9, 13.5), DARK)])
    draw("error.png", (16, 16), [(circle(8, 8, 7.5), RED), (line(5, 5, 11, 11, 2), WHITE),
                                  (line(11, 5, 5, 11, 2), WHITE)])
    draw("tick.png", (16, 16), [(line(2, 8, 6, 12.5, 2.5), GREEN), (line(6, 12.5, 14, 3, 2.5), GREEN)])

    # Pod title-bar buttons.
    draw("gps_satellite_small.png", (16, 16), [(rect(1, 6, 5, 10), LIGHT_BLUE), (rect(11, 6, 15, 10), LIGHT_BLUE),
                                                (circle(8, 8, 3), DARK), (line(8, 11, 8, 15, 1.5), DARK)])
    draw("pin.png", (16, 16), [(circle(10, 6, 4), RED), (line(8, 8, 2, 14, 1.5), DARK)])


if __name__ == "__main__":
    main()
