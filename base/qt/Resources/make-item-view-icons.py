#!/usr/bin/python3
"""Draws the small icons of the model browser, the progress and start-page
widgets and the editing buttons, with the shapes of make-panel-icons.py.

Run from this folder; it rewrites the PNG files.
"""
import importlib.util
import os

_here = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("panel_icons", os.path.join(_here, "make-panel-icons.py"))
icons = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(icons)

draw, rect, circle, ring, line, polygon = icons.draw, icons.rect, icons.circle, icons.ring, icons.line, icons.polygon
DARK, BLUE, WHITE, EDGE, GREEN, RED, YELLOW = (icons.DARK, icons.BLUE, icons.WHITE, icons.EDGE, icons.GREEN,
                                               icons.RED, icons.YELLOW)
GOLD = (200, 150, 40, 255)
FOLDER = (235, 190, 80, 255)
FOLDER_BACK = (205, 150, 50, 255)
CLOCK_FACE = (250, 250, 250, 255)


def main():
    # A padlock: shackle ring over a body.
    draw("lock2.png", (16, 16), [(ring(8, 6.5, 4, 1.5), EDGE), (rect(0, 7, 16, 16), (0, 0, 0, 0)),
                                 (rect(4, 6, 5.5, 8), EDGE), (rect(10.5, 6, 12, 8), EDGE),
                                 (rect(3, 8, 13, 15), GOLD), (rect(7.3, 10, 8.7, 13), DARK)])
    # A funnel.
    draw("filter.png", (16, 16), [(polygon([(1, 2), (15, 2), (9.5, 8.5), (9.5, 14), (6.5, 15.5), (6.5, 8.5)]),
                                   BLUE)])
    # A curved arrow back to the start, in red.
    draw("resetproperty.png", (16, 16), [(ring(8, 8, 6, 2), RED), (rect(0, 0, 8, 8), (0, 0, 0, 0)),
                                         (polygon([(2, 1), (9, 1), (5.5, 6)]), RED)])
    # A clock: ring, face and two hands.
    draw("time.png", (16, 16), [(circle(8, 8, 7.5), BLUE), (circle(8, 8, 6), CLOCK_FACE),
                                (line(8, 8, 8, 3.5, 1.5), DARK), (line(8, 8, 11.5, 9.5, 1.5), DARK)])
    # A folder: back with tab, then the front.
    draw("icon_folder.png", (16, 16), [(rect(1, 3, 7, 5), FOLDER_BACK), (rect(1, 4, 15, 14), FOLDER_BACK),
                                       (polygon([(2.5, 6.5), (15.5, 6.5), (14.5, 14), (1, 14)]), FOLDER)])
    draw("add.png", (16, 16), [(circle(8, 8, 7.5), GREEN), (rect(4, 7, 12, 9), WHITE), (rect(7, 4, 9, 12), WHITE)])
    draw("delete.png", (16, 16), [(circle(8, 8, 7.5), RED), (rect(4, 7, 12, 9), WHITE)])


if __name__ == "__main__":
    main()
