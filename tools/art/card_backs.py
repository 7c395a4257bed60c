"""The twenty card backs. The first six are free; the others cost gems."""

import math
import random

from card_shapes import (CENTRE_X, CENTRE_Y, GOLD, HEIGHT, WHITE, WIDTH, border, card_edge, card_outline, circle, clipped, define, fill,
                         gradient, line, placed, polar, polygon, round_stroke, star, stroke, use, write_card)
from card_suits import classic

BORDER = 3
CREAM = "#FFF3D6"
GILT = "url(#gilt)"
CENTRE = (CENTRE_X, CENTRE_Y)


def ground(*colours, towards=None):
    return gradient("ground", *colours, towards=towards) + fill(card_outline(2), "url(#ground)")


def gilding():
    return gradient("gilt", "#FFEDB8", GOLD, "#D39A35", towards=(1, 1))


def keyline(colour=GOLD):
    return stroke(card_outline(5.2), colour, 0.6)


def centred(*children):
    return placed(*CENTRE, *children)


def around(count, name, *children):
    """Copies of the children, turned evenly about the origin."""
    return define(name, *children) + "".join(use(name, transform=f"rotate({i * 360 / count:g})") for i in range(count))


def grid(across, down, staggered=True):
    """Points spread from the card's centre to just beyond its edges, row by row."""
    columns, rows = int(CENTRE_X / across) + 2, int(CENTRE_Y / down) + 2
    return [(CENTRE_X + (i + j % 2 * staggered / 2) * across, CENTRE_Y + j * down)
            for j in range(-rows, rows + 1) for i in range(-columns, columns)]


def inside(points, margin):
    return [(x, y) for x, y in points if margin <= x <= WIDTH - margin and margin <= y <= HEIGHT - margin]


def tiled(shape, points, closed=True):
    return clipped([[(x + dx, y + dy) for dx, dy in shape] for x, y in points], closed)


def ring(radius, x=0, y=0, sides=24):
    return [polar(radius, i * 360 / sides, x, y) for i in range(sides)]


def dots(points, radius, colour, **attributes):
    return fill("".join(circle(x, y, radius) for x, y in points), colour, **attributes)


def diagonals(pitch):
    return clipped([[(CENTRE_X + i * pitch - lean, 0), (CENTRE_X + i * pitch + lean, HEIGHT)]
                    for i in range(-20, 21) for lean in (-36, 36)], closed=False)


def rays(count, x=CENTRE_X, y=CENTRE_Y):
    return clipped([[(x, y), polar(110, (i - 0.25) * 360 / count, x, y), polar(110, (i + 0.25) * 360 / count, x, y)] for i in range(count)])


def leaf(length, width):
    return f"M0 0Q{width:g} {-length / 2:g} 0 {-length:g}Q{-width:g} {-length / 2:g} 0 0Z"


def scales(radius, rise, colour, ornament, top=0):
    """Rows of overlapping discs; `ornament` draws on the discs of one row, given their centres."""
    points = grid(2 * radius, rise)
    rows = [[point for point in points if point[1] == y] for y in sorted({y for _, y in points if top <= y < HEIGHT + radius - BORDER})]
    return "".join(fill(tiled(arch(radius) + [(radius, rise), (-radius, rise)], row), colour) + ornament(row) for row in rows)


def arch(radius):
    return [polar(radius, turn) for turn in range(-90, 91, 15)]


def rosette():
    deep = "#6E0F22"
    cartouche = "M0 -35C6 -25 23 -19 23 0S6 25 0 35C-6 25 -23 19 -23 0S-6 -25 0 -35Z"
    corner = fill("M0 0H10A10 10 0 0 1 0 10Z", deep) + stroke("M10 0A10 10 0 0 1 0 10", GOLD, 0.6) + "".join(
        placed(1, 1, fill(leaf(7.4, 2), GOLD), turn=turn) for turn in (105, 135, 165))
    corners = [(5.2, 5.2), (WIDTH - 5.2, 5.2), (WIDTH - 5.2, HEIGHT - 5.2), (5.2, HEIGHT - 5.2)]
    return [gilding(), ground("#BC2239", "#85132A"), stroke(diagonals(6), "#F08A7E", 0.35, opacity=0.6),
            dots(inside([(x + 3, y) for x, y in grid(6, 4)], 5), 0.5, GOLD, opacity=0.75),
            stroke(card_outline(4), deep, 2.4), define("corner", corner),
            *(placed(x, y, use("corner"), turn=90 * i) for i, (x, y) in enumerate(corners)), stroke("M5.2 5.2H65.8V90.8H5.2Z", GOLD, 0.6),
            centred(stroke(cartouche, GOLD, 0.9, fill=deep), stroke(cartouche, GOLD, 0.3, transform="scale(.92)"),
                    around(24, "loop", stroke("M0 -8C7 -12 4 -17 0 -18.6C-4 -17 -7 -12 0 -8", GOLD, 0.3)),
                    around(2, "tip", fill(polygon(star(2, 3.6, 2.2, 0, -24)), GOLD)),
                    stroke(circle(0, 0, 10.4), GOLD, 0.6, fill=deep), around(8, "petal", fill(leaf(9.4, 3.8), GILT)),
                    stroke(circle(0, 0, 2), deep, 0.7, fill=CREAM))]


def trellis():
    return [ground("#2A62B8", "#173C7E"), stroke(diagonals(12), "#CFE0FF", 1.7), stroke(diagonals(12), "#214E9B", 0.8),
            fill(tiled(star(4, 3, 1), [(x + 6, y) for x, y in grid(12, 8)]), WHITE), stroke(card_outline(4), "#173C7E", 2.4), keyline(WHITE)]


def chevrons():
    def zigzags(shift):
        return [[(CENTRE_X + 8 * i, y + shift + 6 * (i % 2)) for i in range(-5, 6)] for y in range(-12, HEIGHT, 12)]

    bands = [upper + lower[::-1] for upper, lower in zip(zigzags(0), zigzags(5))]
    return [ground("#15808C", "#0B5362"), fill(clipped(bands), "#52C2C0"), stroke(clipped(zigzags(8.5), closed=False), CREAM, 0.8)]


def linked_rings():
    points = grid(16, 8)
    return [ground("#74389A", "#46205F"), stroke(tiled(ring(8), points), "#DDB9F2", 0.7),
            fill(tiled(star(4, 2.6, 0.9), points), CREAM), stroke(card_outline(4), "#46205F", 2.4), keyline("#DDB9F2")]


def tartan():
    def stripes(width, shift):
        places = range(-3, 4)
        return (tiled([(-width, -99), (width, -99), (width, 99), (-width, 99)], [(CENTRE_X + shift + 22 * i, 0) for i in places]),
                tiled([(-99, -width), (99, -width), (99, width), (-99, width)], [(0, CENTRE_Y + shift + 22 * i) for i in places]))

    threads = [(5.5, 0, "#1A1F3C", 0.55), (0.5, 0, GOLD, 0.9), (0.35, 9.5, CREAM, 0.7), (0.35, 12.5, CREAM, 0.7)]
    return [ground("#D4602B", "#B8451F"),
            *(fill(stripe, colour, opacity=opacity) for width, shift, colour, opacity in threads for stripe in stripes(width, shift))]


def argyle():
    return [ground("#39445A", "#232A3A"), fill(tiled(star(2, 32 / 3, 8), grid(16, 64 / 3, staggered=False)), "#8394B3"),
            fill(tiled(star(2, 32 / 3, 8), grid(32, 64 / 3)), "#D9707A"),
            stroke(tiled(star(2, 32 / 3, 8), [(x + 8, y) for x, y in grid(16, 64 / 3, staggered=False)]), CREAM, 0.4)]


def gilded_fans():
    def ribs(row):
        spokes = "".join(tiled([(0, 0), polar(9, turn)], row, closed=False) for turn in range(-60, 61, 20))
        return (stroke(spokes, "#C9993F", 0.4) + stroke(tiled(arch(10.6), row, closed=False), GOLD, 0.9)
                + stroke(tiled(arch(9), row, closed=False), "#C9993F", 0.3) + fill(tiled(star(2, 2.6, 1.6), [(x, y - 2) for x, y in row]), GOLD))

    return [ground("#14161F", "#14161F"), scales(10.8, 10.8, "#14161F", ribs), stroke(card_outline(4), "#14161F", 2.4), keyline()]


def night_sky():
    chance = random.Random(4)
    points = [(x + chance.uniform(-3, 3), y + chance.uniform(-3, 3)) for x, y in inside(grid(9, 8), 8)]
    points = [point for point in points if math.dist(point, CENTRE) > 25]
    return [gilding(), ground("#33429A", "#0D1238"), dots(points, 0.45, CREAM),
            fill("".join(polygon(star(4, 2.8, 0.7, x, y)) for x, y in points[::4]), GOLD), keyline(),
            centred(stroke(circle(0, 0, 20), GOLD, 0.5), dots(ring(22.4, sides=36), 0.45, GOLD),
                    fill("M4 -15.5A16 16 0 1 0 14.4 7A12.8 12.8 0 0 1 4 -15.5Z", GILT), fill(polygon(star(4, 6, 1.5, 6.4, -3)), CREAM))]


def sunrise_at_sea():
    def ripples(row):
        return stroke("".join(tiled(arch(radius), row, closed=False) for radius in (7.7, 5.4, 3.1)), "#E3F1FA", 0.7)

    return [ground("#E8674A", "#FBC47E", "#FFEBC0", towards=(0, 1)), fill(rays(24, y=38), CREAM, opacity=0.25),
            stroke(circle(CENTRE_X, 36, 16), CREAM, 1, fill="#CF2A33"), scales(8, 5, "#174B86", ripples, top=52)]


def sunburst():
    lozenge = polygon(star(2, 30, 20))
    return [gilding(), ground("#13616B", "#062A33"), fill(rays(36), GOLD, opacity=0.8), stroke(card_outline(4.4), "#062A33", 3.6), keyline(),
            centred(stroke(lozenge, "#062A33", 4), stroke(lozenge, GOLD, 1, fill="#0A3D47"), stroke(polygon(star(2, 24, 16)), GOLD, 0.4),
                    fill(polygon(star(2, 17, 11.3)), GILT), fill("M0 -17V0H11.3ZM0 17V0H-11.3Z", "#B57F25"),
                    stroke(polygon(star(2, 7.5, 5)), CREAM, 0.5, fill="#13616B"))]


def peacock():
    feather = (stroke("M0 12C-11 2 -9 -7 0 -13C9 -7 11 2 0 12Z", "#73D6A8", 0.4, fill="#0F8570")
               + fill("M0 7C-8 1 -6 -5 0 -9C6 -5 8 1 0 7Z", "#E2B24A") + fill(circle(0, -0.4, 4), "#2CC4D4")
               + fill("M0 -1.4C3 -4.4 4.6 1.6 0 2.8C-4.6 1.6 -3 -4.4 0 -1.4Z", "#1B2578"))
    plumes = [(*polar(reach, turn, CENTRE_X, 76), turn, scale) for reach, scale, turns in
              ((58, 0.86, (-21, 21, 0)), (43, 0.8, (-29, 29, -10, 10)), (29, 0.7, (-48, 48, -24, 24, 0)), (20, 0.56, (-100, 100, -72, 72)))
              for turn in turns]
    bird = (fill("M0 0C-9 0 -9 -10 -5 -16C-2 -21 -4 -24 -3 -27C-1 -31 4 -30 4.4 -26.6L3 -24C2 -18 8 -14 7.6 -7C7.4 -2 4 0 0 0Z", "#2F5FE0",
                 stroke=CREAM, stroke_width=0.5) + fill("M4 -28L8 -25.6L3.4 -25Z", GOLD) + dots([(1.6, -27)], 0.7, WHITE)
            + stroke("M0 -30L-3 -34M0 -30V-35M0 -30L3 -34", CREAM, 0.4) + dots([(-3, -34), (0, -35), (3, -34)], 0.8, CREAM))
    return [ground("#0D5560", "#0A2140"), fill(rays(48, y=76), "#3FC3A5", opacity=0.22), keyline(), define("feather", feather),
            *(placed(x, y, use("feather"), turn=turn, scale=scale) for x, y, turn, scale in plumes), placed(CENTRE_X, 88, bird)]


def rose_window():
    lead = "#16132B"
    panes = [fill(tiled(star(2, 6, 4.5), grid(9, 6)[i::3]), colour) for i, colour in enumerate(("#28389A", "#4A2C8F", "#1C5CAD"))]
    return [ground(lead, lead), *panes, stroke(tiled(star(2, 6, 4.5), grid(9, 6)), lead, 0.7),
            centred(stroke(circle(0, 0, 29), GOLD, 0.9, fill=lead),
                    around(12, "lancet", fill("M0 -28C6 -24 5.4 -20 4.4 -17.6L1.8 -8.4H-1.8L-4.4 -17.6C-5.4 -20 -6 -24 0 -28Z", "#35A9E6"),
                           stroke("M0 -20L3.8 -15.6L1.8 -8.4H-1.8L-3.8 -15.6Z", lead, 0.7, fill="#E33D55"),
                           stroke(circle(0, -21.6, 2.3), lead, 0.6, fill=CREAM), dots([polar(26, 15)], 1.7, "#FFB62E")),
                    around(6, "foil", stroke(circle(0, -4.6, 2.7), lead, 0.6, fill="#3CC48B")), stroke(circle(0, 0, 3), lead, 0.6, fill=GOLD))]


def star_tiles():
    points = grid(21, 21, staggered=False)
    between = [(x + 10.5, y + 10.5) for x, y in points]
    return [ground("#1B3F94", "#122A68"), stroke(tiled(star(8, 10.5, 8.04), points), CREAM, 1, fill="#149CA6"),
            stroke(tiled(star(8, 6.8, 3.6), points), "#122A68", 0.5, fill=CREAM), fill(tiled(ring(2, sides=12), points), "#D9572F"),
            fill(tiled(star(4, 3.6, 1.3), between), GOLD)]


def honeycomb():
    cells = grid(10.4, 9)
    wings = "".join(placed(0, -3, stroke("M0 0C5 -5 4 -14 0 -14S-5 -5 0 0Z", GOLD, 0.5, fill=CREAM), turn=turn, scale=scale)
                    for turn, scale in ((118, 0.75), (-118, 0.75), (78, 1), (-78, 1)))
    bee = (wings + fill("M0 -1C7 1 5 10 0 14C-5 10 -7 1 0 -1Z", GOLD) + stroke("M-5 3H5M-5 6.4H5M-4 9.8H4", "#2B1B0E", 1.4)
           + dots([(0, -3)], 3.4, "#D39A35") + dots([(0, -8)], 2.4, GOLD) + round_stroke("M-1 -10Q-2 -13 -4.4 -13.4M1 -10Q2 -13 4.4 -13.4", GOLD, 0.6))
    return [ground("#FFC93D", "#D9820F"), fill(tiled(ring(6, sides=6), cells[::4]), CREAM, opacity=0.4),
            fill(tiled(ring(6, sides=6), cells[::7]), "#A85400", opacity=0.4), stroke(tiled(ring(6, sides=6), cells), "#6B3A0A", 0.9),
            centred(fill(polygon(ring(23, sides=6)), "#2B1B0E"), stroke(polygon(ring(20.6, sides=6)), GOLD, 0.6), bee)]


def mountains():
    ridges = [("#B4568A", [58, 50, 55, 42, 52, 47, 56, 49]), ("#743C7E", [55, 63, 57, 66, 62, 53, 60, 66]), ("#42295F", [74, 68, 74, 77, 71, 75, 69, 72])]
    pine = [(0, -17), (3, -10), (1.6, -10), (4.6, -4), (2.6, -4), (6, 3), (6, 12), (-6, 12), (-6, 3), (-2.6, -4), (-4.6, -4), (-1.6, -10), (-3, -10)]
    return [ground("#2B2670", "#C8508A", "#FFB566", "#FFD98F", "#FFD98F", towards=(0, 1)),
            dots([(11, 10), (24, 16), (37, 8), (52, 13), (62, 8), (60, 22), (14, 23)], 0.55, CREAM),
            dots([(42, 41)], 17, CREAM, opacity=0.22), dots([(42, 41)], 12, CREAM),
            *(fill(clipped([[(i * WIDTH / 7, y) for i, y in enumerate(heights)] + [(WIDTH, HEIGHT), (0, HEIGHT)]]), colour) for colour, heights in ridges),
            *(fill(tiled(pine, [point]), "#1A1538") for point in ((8, 83), (17, 88), (27, 94), (37, 97), (47, 93), (56, 86), (65, 82))),
            round_stroke("M14 35q2.4 -2 4 .8q1.6 -2.8 4 -.8M22 29q1.8 -1.6 3 .6q1.2 -2.2 3 -.6", "#42295F", 0.6)]


def blossom():
    flower = (around(5, "petal", fill("M0 0C-5 -3 -3.6 -7.4 -1 -7.4L0 -6.4L1 -7.4C3.6 -7.4 5 -3 0 0Z", "#FFD9E3"),
                     stroke("M0 0V-3.4", "#D6457A", 0.4)) + dots([(0, 0)], 1.3, "#D6457A"))
    flowers = [(17, 72, 1.1), (31, 56, 1.25), (52, 58, 0.95), (18, 42, 0.9), (43, 37, 1.05), (56, 19, 1.1), (28, 20, 0.8), (50, 81, 0.65), (12, 13, 0.55)]
    return [ground("#8E2456", "#45123A"), dots([(40, 38)], 23, "#F2A0A5", opacity=0.4), keyline("#F2A0A5"),
            stroke("M4 88C18 74 24 62 34 50S48 28 62 12", "#24091F", 2.2),
            round_stroke("M28 58Q44 63 62 54M26 60Q22 46 12 34M42 38Q32 30 27 14", "#24091F", 1.1),
            dots([(62, 54), (12, 34), (27, 11), (62, 31), (36, 76), (60, 72)], 1.6, "#F78FB0"), define("flower", flower),
            *(placed(x, y, use("flower"), scale=scale, turn=x * y % 72) for x, y, scale in flowers)]


def compass():
    navy = "#1C3556"

    def needle(length, light, dark):
        return stroke(f"M0 {-length}L4 -4L0 0L-4 -4Z", dark, 0.4, fill=light) + fill(f"M0 {-length}L4 -4L0 0Z", dark)

    bearings = clipped([[CENTRE, polar(70, i * 11.25, *CENTRE)] for i in range(32)], closed=False)
    return [ground("#F3DFAE", "#C99E5B"), stroke(bearings, "#8A6230", 0.3), stroke(card_outline(4.4), navy, 3.4),
            stroke(card_outline(4.6), CREAM, 1, stroke_dasharray="3 3"),
            centred(stroke(circle(0, 0, 22), navy, 4.4, fill="#F6E7BF"), dots(ring(22, sides=32), 0.65, GOLD), stroke(circle(0, 0, 15), navy, 0.4),
                    placed(0, 0, around(4, "minor", needle(19, CREAM, "#B5322E")), turn=45),
                    placed(0, 0, around(2, "across", needle(28, CREAM, navy)), turn=90), around(2, "major", needle(38, CREAM, navy)),
                    stroke(circle(0, 0, 2.2), navy, 0.6, fill=GOLD))]


def tumbling_blocks():
    corners = ring(9.24, sides=6)
    faces = [fill(tiled([(0, 0), corners[i - 1], corners[i], corners[i + 1]], grid(16, 13.86)), colour)
             for i, colour in ((0, "#F7DCC0"), (2, "#C8704F"), (4, "#23284A"))]
    inlay = [(x * 0.45, y * 0.45 - 2.54) for x, y in ((0, 0), corners[-1], corners[0], corners[1])]
    return [ground("#C8704F", "#C8704F"), *faces, fill(tiled(inlay, grid(16, 13.86)), "#2E8F96"), stroke(tiled(corners, grid(16, 13.86)), GOLD, 0.35)]


def laurel():
    sprig = placed(0, 0, fill(leaf(8.4, 3.4), GILT), turn=-32) + placed(0, 0, fill(leaf(7.4, 3), "#D9AA4C"), turn=24)
    branch = stroke("M0 22A22 22 0 0 0 14 -17", GOLD, 0.7) + "".join(
        placed(*polar(22, turn), use("sprig"), turn=turn - 90) for turn in range(164, 35, -16))
    pinstripes = "".join(line([(x + 0.5, 2), (x + 0.5, HEIGHT - 2)]) for x in range(5, WIDTH - 3, 3))
    flourish = fill(polygon(star(4, 4, 1.3, 0, -35)), GOLD) + round_stroke("M6 -35H20M-6 -35H-20", GOLD, 0.6) + dots([(22, -35), (-22, -35)], 0.9, GOLD)
    return [gilding(), ground("#31323D", "#101016"), stroke(pinstripes, WHITE, 0.3, opacity=0.14), keyline(), define("sprig", sprig),
            centred(around(2, "flourish", flourish), define("branch", branch), use("branch"), use("branch", transform="scale(-1 1)"),
                    placed(-12, -14, classic("spade", GILT), scale=0.24))]


def crown_jewels():
    crown = (fill("M-13 2C-17 -12 -5 -13 0 -9C5 -13 17 -12 13 2Z", "#B81F3C")
             + fill("M-12 8L-16 -6L-7.6 0L0 -11L7.6 0L16 -6L12 8Z", GILT) + fill("M-12.4 9H12.4V12.4H-12.4Z", GILT)
             + dots([(-16, -7), (16, -7), (0, -12.6)], 1.9, WHITE) + fill(polygon(star(2, 3.6, 2.5, 0, 2)), "#B81F3C")
             + dots([(-7.6, 4.4), (7.6, 4.4)], 1.4, "#1E8FC4"))
    return [gilding(), ground("#6436B8", "#2A1160"), fill(tiled([(6, -8), (12, 0), (6, 8)], grid(12, 8)), "#150636", opacity=0.3),
            stroke(diagonals(12), "#D9AA4C", 0.4),
            dots(inside(grid(12, 8), 5), 1, CREAM), stroke(card_outline(4), "#2A1160", 2.4), keyline(),
            centred(fill(polygon(star(24, 26, 23.4)), GILT), fill(circle(0, 0, 22), "#2A1160"), stroke(circle(0, 0, 20.6), GOLD, 0.3), crown)]


BACKS = [rosette, trellis, chevrons, linked_rings, tartan, argyle, gilded_fans, night_sky, sunrise_at_sea, sunburst, peacock,
         rose_window, star_tiles, honeycomb, mountains, blossom, compass, tumbling_blocks, laurel, crown_jewels]


def back(design):
    return [*design(), border(BORDER, WHITE), card_edge()]


def main():
    for number, design in enumerate(BACKS):
        write_card(f"backs/{number}", *back(design))


if __name__ == "__main__":
    main()
