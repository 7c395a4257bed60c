"""The card backs that show a picture."""

import math
import random

from card_ornaments import (
    CENTRE,
    CREAM,
    GILT,
    arch,
    around,
    centred,
    dots,
    gilding,
    grid,
    ground,
    inside,
    keyline,
    rays,
    ring,
    scales,
    tiled,
)
from card_shapes import (
    CENTRE_X,
    GOLD,
    HEIGHT,
    WHITE,
    WIDTH,
    circle,
    clipped,
    define,
    fill,
    fills,
    gradient,
    line,
    placed,
    polar,
    polygon,
    round_stroke,
    star,
    stroke,
    use,
)


def night_sky():
    chance = random.Random(4)
    points = [(x + chance.uniform(-3, 3), y + chance.uniform(-3, 3)) for x, y in grid(7, 6)]
    points = [point for point in inside(points, 7) if math.dist(point, CENTRE) > 25]
    constellation = [(12, 21), (20, 13), (31, 17), (44, 11), (57, 19)]
    constellations = [constellation, [(WIDTH - x, HEIGHT - y) for x, y in constellation]]
    return [
        gilding(),
        ground("#33429A", "#0D1238"),
        dots(points, 0.35, CREAM, opacity=0.7),
        stroke("".join(map(line, constellations)), GOLD, 0.3),
        fill("".join(polygon(star(4, 2.8, 0.7, x, y)) for stars in constellations for x, y in stars), GOLD),
        keyline(),
        centred(
            stroke(circle(0, 0, 20), GOLD, 0.5),
            dots(ring(22.4, sides=36), 0.45, GOLD),
            fill("M4 -15.5A16 16 0 1 0 14.4 7A12.8 12.8 0 0 1 4 -15.5Z", GILT),
            fill(polygon(star(4, 6, 1.5, 6.4, -3)), CREAM),
        ),
    ]


def sunrise_at_sea():
    def ripples(row):
        return stroke("".join(tiled(arch(radius), row, closed=False) for radius in (7.7, 5.4, 3.1)), "#E3F1FA", 0.7)

    return [
        ground("#D9506A", "#FBB46E", "#FFEBC0", towards=(0, 1)),
        *(dots([(CENTRE_X, 40)], radius, CREAM, opacity=0.18) for radius in (31, 25, 19)),
        dots([(CENTRE_X, 40)], 14, CREAM),
        round_stroke("M7 22H24M13 25.4H29M46 13H62M42 16.4H55", CREAM, 1.6, opacity=0.85),
        scales(8, 5, "#174B86", ripples, top=52),
    ]


def peacock():
    feather = (
        stroke("M0 12C-11 2 -9 -7 0 -13C9 -7 11 2 0 12Z", "#73D6A8", 0.4, fill="#0F8570")
        + fill("M0 7C-8 1 -6 -5 0 -9C6 -5 8 1 0 7Z", "#E2B24A")
        + fill(circle(0, -0.4, 4), "#2CC4D4")
        + fill("M0 -1.4C3 -4.4 4.6 1.6 0 2.8C-4.6 1.6 -3 -4.4 0 -1.4Z", "#1B2578")
    )
    plumes = [
        (*polar(reach, turn, CENTRE_X, 76), turn, scale)
        for reach, scale, turns in (
            (58, 0.86, (-21, 21, 0)),
            (43, 0.8, (-30, 30, -10, 10)),
            (29, 0.7, (-48, 48, -24, 24, 0)),
            (20, 0.56, (-100, 100, -72, 72)),
        )
        for turn in turns
    ]
    breast = [(-1.6, -14), (-3.2, -11), (0, -11), (-4.8, -8), (-1.6, -8), (1.6, -8), (-3.2, -5), (0, -5)]
    bird = (
        fill(
            "M0 0C-9 0 -9 -10 -5 -16C-2 -21 -4 -24 -3 -27C-1 -31 4 -30 4.4 -26.6"
            "L3 -24C2 -18 8 -14 7.6 -7C7.4 -2 4 0 0 0Z",
            "url(#plumage)",
        )
        + stroke("".join(f"M{x} {y}q1.6 2.6 3.2 0" for x, y in breast), GOLD, 0.4)
        + fill("M4 -28L8 -25.6L3.4 -25Z", GOLD)
        + dots([(1.6, -27)], 0.7, WHITE)
        + stroke("M0 -30L-3 -34M0 -30V-35M0 -30L3 -34", CREAM, 0.4)
        + dots([(-3, -34), (0, -35), (3, -34)], 0.8, CREAM)
    )
    return [
        ground("#0D5560", "#0A2140"),
        fills(rays(48, y=76), "#3FC3A5", opacity=0.22),
        keyline(),
        define("feather", feather),
        gradient("plumage", "#38B6F2", "#2A62E0", "#2538B0"),
        *(placed(x, y, use("feather"), turn=turn, scale=scale) for x, y, turn, scale in plumes),
        placed(CENTRE_X, 88, bird),
    ]


def mountains():
    ridges = [
        ("#B4568A", [58, 50, 55, 42, 52, 47, 56, 49]),
        ("#743C7E", [55, 63, 57, 66, 62, 53, 60, 66]),
        ("#42295F", [74, 68, 74, 77, 71, 75, 69, 72]),
    ]
    pine = [
        (0, -17),
        (3, -10),
        (1.6, -10),
        (4.6, -4),
        (2.6, -4),
        (6, 3),
        (6, 12),
        (-6, 12),
        (-6, 3),
        (-2.6, -4),
        (-4.6, -4),
        (-1.6, -10),
        (-3, -10),
    ]
    return [
        ground("#2B2670", "#C8508A", "#FFB566", "#FFD98F", "#FFD98F", towards=(0, 1)),
        dots([(11, 10), (24, 16), (37, 8), (52, 13), (62, 8), (60, 22), (14, 23)], 0.55, CREAM),
        dots([(42, 41)], 17, CREAM, opacity=0.22),
        dots([(42, 41)], 12, CREAM),
        *(
            fill(
                clipped([[(i * WIDTH / 7, y) for i, y in enumerate(heights)] + [(WIDTH, HEIGHT), (0, HEIGHT)]]), colour
            )
            for colour, heights in ridges
        ),
        *(
            fill(tiled(pine, [point]), "#1A1538")
            for point in ((8, 83), (17, 88), (27, 94), (37, 97), (47, 93), (56, 86), (65, 82))
        ),
        round_stroke("M14 35q2.4 -2 4 .8q1.6 -2.8 4 -.8M22 29q1.8 -1.6 3 .6q1.2 -2.2 3 -.6", "#42295F", 0.6),
    ]


def blossom():
    flower = around(
        5,
        "petal",
        fill("M0 0C-5 -3 -3.6 -7.4 -1 -7.4L0 -6.4L1 -7.4C3.6 -7.4 5 -3 0 0Z", "#FFD9E3"),
        stroke("M0 0V-3.4", "#D6457A", 0.4),
    ) + dots([(0, 0)], 1.3, "#D6457A")
    flowers = [
        (17, 72, 1.1),
        (31, 56, 1.25),
        (52, 58, 0.95),
        (18, 42, 0.9),
        (43, 37, 1.05),
        (56, 19, 1.1),
        (28, 20, 0.8),
        (50, 81, 0.65),
        (12, 13, 0.55),
    ]
    return [
        ground("#8E2456", "#45123A"),
        dots([(40, 38)], 23, "#F2A0A5", opacity=0.4),
        keyline("#F2A0A5"),
        stroke("M4 88C18 74 24 62 34 50S48 28 62 12", "#24091F", 2.2),
        round_stroke("M28 58Q44 63 62 54M26 60Q22 46 12 34M42 38Q32 30 27 14", "#24091F", 1.1),
        dots([(62, 54), (12, 34), (27, 11), (62, 31), (36, 76), (60, 72)], 1.6, "#F78FB0"),
        define("flower", flower),
        *(placed(x, y, use("flower"), scale=scale, turn=x * y % 72) for x, y, scale in flowers),
    ]
