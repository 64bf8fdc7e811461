#!/usr/bin/python3
"""Draws the icons of the view frames, status bars and presentation actions.

Each icon is a stack of simple shapes (rectangles, circles, rings, lines and
polygons) on a 24 x 24 transparent square, sampled 4 x 4 times per pixel so
that edges come out smooth. Run from this folder; it rewrites the PNG files.
"""
import math
import struct
import zlib

SIZE = 24
SAMPLES = 4


def png(path, pixels):
    rows = b"".join(b"\x00" + bytes(sum((list(p) for p in pixels[y * SIZE:(y + 1) * SIZE]), []))
                    for y in range(SIZE))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def frame(x0, y0, x1, y1, w=1.5):
    return lambda x, y: rect(x0, y0, x1, y1)(x, y) and not rect(x0 + w, y0 + w, x1 - w, y1 - w)(x, y)


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, w=1.5):
    return lambda x, y: (r - w) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def line(x0, y0, x1, y1, w=1.5):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (w / 2) ** 2
    return inside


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


def dashed(shape, period=4):
    return lambda x, y: shape(x, y) and int(x + y) % period < period / 2


def draw(path, layers):
    pixels = []
    for py in range(SIZE):
        for px in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    colour = None
                    for shape, c in layers:
                        if shape(x, y):
                            colour = c
                    if colour:
                        r += colour[0]; g += colour[1]; b += colour[2]; a += 255
            n = SAMPLES * SAMPLES
            if a:
                pixels.append((int(r * 255 / a), int(g * 255 / a), int(b * 255 / a), int(a / n)))
            else:
                pixels.append((0, 0, 0, 0))
    png(path, pixels)


INK = (60, 60, 70)
BLUE = (40, 110, 200)
PALE = (225, 235, 250)
WHITE = (255, 255, 255)
RED = (200, 50, 40)
GREEN = (40, 150, 60)
AMBER = (230, 160, 20)
GREY = (150, 150, 150)
YELLOW = (250, 210, 40)


def window(extra=()):
    return [(rect(3, 5, 21, 19), PALE), (frame(3, 5, 21, 19), INK), (rect(3, 5, 21, 8), BLUE)] + list(extra)


def cursor(extra=()):
    arrow = polygon([(3, 2), (3, 17), (7, 13), (10, 20), (12, 19), (9, 12), (14, 12)])
    return [(arrow, WHITE), (lambda x, y: arrow(x, y) and not polygon(
        [(4.2, 4.8), (4.2, 14.2), (7.3, 11.3), (10.5, 18.2), (10.8, 18.1), (7.8, 11), (11.6, 11)])(x, y), INK)] \
        + list(extra)


def eye(pupil):
    return [(polygon([(2, 12), (7, 7), (17, 7), (22, 12), (17, 17), (7, 17)]), WHITE),
            (ring(12, 12, 8.6, 1.5), INK), (circle(12, 12, 3.5), pupil)]


def gps(colour, bars):
    layers = [(circle(12, 12, 9), PALE), (ring(12, 12, 9, 1.5), INK)]
    for i in range(bars):
        layers.append((rect(6 + 3 * i, 16 - 2.5 * i, 7.8 + 3 * i, 18), colour))
    if bars == 0:
        layers.append((line(6, 6, 18, 18, 2), colour))
    return layers


ICONS = {
    "application.png": window(),
    "application_fullscreen.png": window([(line(7, 11, 17, 17, 1.5), INK), (polygon([(17, 17), (13, 17), (17, 14)]), INK),
                                          (polygon([(7, 11), (11, 11), (7, 14)]), INK)]),
    "application_xp.png": window([(rect(10, 10, 19, 17), WHITE), (frame(10, 10, 19, 17, 1), BLUE)]),
    "tab.png": [(rect(2, 9, 22, 20), PALE), (frame(2, 9, 22, 20), INK), (rect(3, 5, 11, 10), BLUE),
                (frame(2, 5, 12, 10, 1.2), INK)],
    "cursor.png": cursor(),
    "NoSelectionFilter.png": cursor([(ring(17, 17, 5, 1.5), GREY)]),
    "cursorSelectionAllAny.png": cursor([(rect(14, 14, 22, 22), PALE), (frame(14, 14, 22, 22, 1.2), BLUE)]),
    "cursor_star.png": cursor([(polygon([(18, 11), (19.5, 15), (23, 15.5), (20.3, 17.8), (21, 22),
                                         (18, 19.8), (15, 22), (15.7, 17.8), (13, 15.5), (16.5, 15)]), AMBER)]),
    "selectionCursorGear.png": cursor([(circle(17.5, 17.5, 5), GREY), (circle(17.5, 17.5, 2), WHITE)]
                                      + [(line(17.5 + 4 * math.cos(a), 17.5 + 4 * math.sin(a),
                                               17.5 + 6.5 * math.cos(a), 17.5 + 6.5 * math.sin(a), 2.2), GREY)
                                         for a in [i * math.pi / 4 for i in range(8)]]),
    "cursor-loop.png": cursor([(ring(17, 16, 5.5, 1.5), GREEN)]),
    "cursor-rect.png": cursor([(frame(12, 12, 22, 21, 1.5), GREEN)]),
    "cursor-orientatedrect.png": cursor([(lambda x, y: polygon([(16, 10), (23, 16), (18, 22), (11, 16)])(x, y)
                                          and not polygon([(16, 12.2), (20.8, 16), (18, 19.8), (13.2, 16)])(x, y),
                                          GREEN)]),
    "invert_selection.png": [(rect(3, 3, 12, 21), BLUE), (rect(12, 3, 21, 21), PALE), (frame(3, 3, 21, 21), INK)],
    "vis_toggle_selected.png": eye(AMBER) + [(line(4, 20, 20, 4, 1.5), INK)],
    "vis_show_selected_only.png": eye(AMBER),
    "vis_show_all.png": eye(BLUE),
    "vis_hide_all.png": eye(GREY) + [(line(4, 20, 20, 4, 2), RED)],
    "page_white_magnify.png": [(rect(4, 2, 16, 20), WHITE), (frame(4, 2, 16, 20, 1.2), GREY),
                               (circle(15, 15, 4.5), PALE), (ring(15, 15, 4.5, 1.5), INK), (line(18, 18, 22, 22, 2.5), INK)],
    "coCursor.png": [(line(12, 2, 12, 22, 1.5), RED), (line(2, 12, 22, 12, 1.5), RED), (ring(12, 12, 6, 1.5), RED)],
    "camera.png": [(rect(2, 7, 22, 19), INK), (rect(8, 4, 15, 8), INK), (circle(12, 13, 4.5), PALE),
                   (circle(12, 13, 2.5), BLUE)],
    "earth.png": [(circle(12, 12, 9.5), BLUE), (polygon([(6, 7), (11, 5), (12, 10), (8, 13), (5, 11)]), GREEN),
                  (polygon([(13, 13), (18, 12), (19, 17), (14, 19)]), GREEN), (ring(12, 12, 9.5, 1.2), INK)],
    "gps_off.png": gps(GREY, 0),
    "gps_on_nofix.png": gps(RED, 0),
    "gps_on_poor.png": gps(RED, 1),
    "gps_on_fair.png": gps(AMBER, 2),
    "gps_on_moderate.png": gps(AMBER, 3),
    "gps_on_good.png": gps(GREEN, 4),
    "gps_on_ideal.png": gps(GREEN, 5),
    "visible_glass.png": [(circle(10, 10, 7), PALE), (ring(10, 10, 7, 1.8), INK), (line(15, 15, 21, 21, 3), INK)],
}

if __name__ == "__main__":
    for name, layers in ICONS.items():
        draw(name, layers)
