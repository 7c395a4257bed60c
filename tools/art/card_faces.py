"""The blank card face, and the metal and gem faces that replace it on collectable cards."""

import math
import random

from card_shapes import (
    CENTRE_X,
    HEIGHT,
    WHITE,
    WIDTH,
    border,
    card_edge,
    card_outline,
    clipped,
    fill,
    gradient,
    polar,
    polygon,
    star,
    stroke,
    write_card,
)

SUIT_CENTRE = (CENTRE_X, 66)


def facets(shapes, tint):
    """Lights and shades the polygons of a cut stone, the same way at every run."""
    chance = random.Random(7)
    lighting = [(WHITE, 0.42), (tint, 0.26), (WHITE, 0.18), (tint, 0.12)]
    groups = [[] for _ in lighting]
    for i, shape in enumerate(shapes):
        groups[(i + 2 * chance.randrange(2)) % len(groups)].append(shape)
    return "".join(
        fill(clipped(group), colour, opacity=opacity) for group, (colour, opacity) in zip(groups, lighting)
    ) + stroke(clipped(shapes), WHITE, 0.35, opacity=0.7)


def brushed(tint):
    return stroke(
        clipped([[(0, y / 2), (WIDTH, y / 2)] for y in range(5, 2 * HEIGHT, 3)], closed=False), tint, 0.3, opacity=0.22
    )


def engine_turned(tint):
    rings = [[polar(radius, turn, *SUIT_CENTRE) for turn in range(0, 360, 6)] for radius in range(24, 76, 4)]
    return stroke(clipped(rings), tint, 0.35, opacity=0.3)


def sunburst(_tint):
    rays = [
        [SUIT_CENTRE, polar(90, turn, *SUIT_CENTRE), polar(90, turn + 6, *SUIT_CENTRE)] for turn in range(-3, 357, 12)
    ]
    return fill(clipped(rays), WHITE, opacity=0.33)


def banded(tint):
    def vein(y):
        return [(x, y - x * 0.35 + 4 * math.sin(x / 9 + y / 17)) for x in range(0, WIDTH + 3, 3)]

    return fill(clipped([vein(y) + vein(y + 3 + y % 5)[::-1] for y in range(0, 125, 13)]), tint, opacity=0.2) + stroke(
        clipped([vein(y) for y in range(10, 125, 13)], closed=False), WHITE, 0.7, opacity=0.6
    )


def brilliant(sides):
    def cut(tint):
        step = 360 / sides
        rings = [
            [polar(radius, step * (i + level / 2), *SUIT_CENTRE) for i in range(sides + 1)]
            for level, radius in enumerate((27, 40, 60, 110))
        ]
        shapes = [
            triangle
            for inner, outer in zip(rings, rings[1:])
            for i in range(sides)
            for triangle in ([inner[i], inner[i + 1], outer[i]], [outer[i], outer[i + 1], inner[i + 1]])
        ]
        return facets(shapes, tint) + fill(clipped([rings[0]]), WHITE, opacity=0.35)

    return cut


def crystal(columns, rows):
    def cut(tint):
        chance = random.Random(columns * rows)
        grid = [
            [
                (
                    (i + chance.uniform(-0.3, 0.3) * (0 < i < columns)) * WIDTH / columns,
                    (j + chance.uniform(-0.3, 0.3) * (0 < j < rows)) * HEIGHT / rows,
                )
                for i in range(columns + 1)
            ]
            for j in range(rows + 1)
        ]
        return facets(
            [
                triangle
                for top, low in zip(grid, grid[1:])
                for i in range(columns)
                for triangle in ([top[i], top[i + 1], low[i]], [top[i + 1], low[i + 1], low[i]])
            ],
            tint,
        )

    return cut


def step_cut(bevel):
    def cut(tint):
        def ring(inset):
            left, right, top, low, corner = inset, WIDTH - inset, inset, HEIGHT - inset, bevel * (1 - inset / 36)
            return [
                (left + corner, top),
                (right - corner, top),
                (right, top + corner),
                (right, low - corner),
                (right - corner, low),
                (left + corner, low),
                (left, low - corner),
                (left, top + corner),
            ]

        rings = [ring(inset) for inset in (2, 8, 14, 20)]
        return facets(
            [
                [outer[i - 1], outer[i], inner[i], inner[i - 1]]
                for outer, inner in zip(rings, rings[1:])
                for i in range(8)
            ],
            tint,
        )

    return cut


# The pale and the middle tone of the face, the deep tone of its rim, and how it is worked.
TIERS = {
    "bronze": ("#FBE6D0", "#E0AD7E", "#96582A", brushed),
    "silver": ("#FCFDFE", "#C3CAD4", "#6F7A8A", engine_turned),
    "gold": ("#FFF5C8", "#F2C650", "#B07C12", sunburst),
    "jasper": ("#FDEBDD", "#EDB89E", "#A8482C", banded),
    "citrine": ("#FFFCD9", "#FBE56E", "#DDA400", crystal(3, 4)),
    "quartz": ("#FFFAFB", "#F3DAE2", "#C48AA0", crystal(5, 2)),
    "amethyst": ("#F4E9FF", "#D0B0F3", "#7B3FC4", crystal(4, 7)),
    "aquamarine": ("#E9FEFC", "#9BE5E6", "#1C9CAB", step_cut(24)),
    "spinel": ("#FFEAF7", "#F7B0DE", "#C42A8C", brilliant(6)),
    "sapphire": ("#E7F0FF", "#A3C2FA", "#2050C4", brilliant(8)),
    "emerald": ("#E5FCEC", "#8EE0B0", "#0C8750", step_cut(11)),
    "ruby": ("#FFEFEE", "#FBB6B8", "#BE1230", brilliant(12)),
}


def tier(pale, middle, deep, working):
    glints = polygon(star(4, 5, 0.9, 62, 43)) + polygon(star(4, 3.4, 0.7, 9, 85)) + polygon(star(4, 3, 0.6, 30, 11))
    return [
        gradient("face", middle, pale, middle, pale, middle, towards=(1, 1)),
        gradient("rim", deep, middle, deep, deep, middle, deep, towards=(1, 1)),
        fill(card_outline(0.4), "url(#face)"),
        working(deep),
        border(2.1, "url(#rim)"),
        stroke(card_outline(2.3), WHITE, 0.4, opacity=0.8),
        card_edge(deep),
        fill(glints, WHITE),
    ]


def main():
    write_card("face", gradient("paper", WHITE, WHITE, "#F5F3EE"), fill(card_outline(0.4), "url(#paper)"), card_edge())
    for name, look in TIERS.items():
        write_card(f"tiers/{name}", *tier(*look))


if __name__ == "__main__":
    main()
