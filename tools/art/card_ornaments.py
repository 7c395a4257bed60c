"""The grounds, frames and repeats that the card backs are built from."""


from card_shapes import (
    CENTRE_X,
    CENTRE_Y,
    GOLD,
    HEIGHT,
    WIDTH,
    card_outline,
    circle,
    clipped,
    clipped_apart,
    define,
    fill,
    fills,
    gradient,
    placed,
    polar,
    stroke,
    use,
)
from drawing import mix
from svg import element

BORDER = 3
GROUND_INSET = 2
CREAM = "#FFF3D6"
GILT = "url(#gilt)"
CENTRE = (CENTRE_X, CENTRE_Y)


def ground(*colours, towards=None):
    return gradient("ground", *colours, towards=towards) + fill(card_outline(GROUND_INSET), "url(#ground)")


def gilding():
    return gradient("gilt", "#FFEDB8", GOLD, "#D39A35", towards=(1, 1))


def keyline(colour=GOLD):
    return stroke(card_outline(5.2), colour, 0.6)


def frame(band, colour=GOLD):
    """A plain band and a keyline, which end a pattern tidily."""
    return stroke(card_outline(4), band, 2.4) + keyline(colour)


def centred(*children):
    return placed(*CENTRE, *children)


def around(count, name, *children):
    """Copies of the children, turned evenly about the origin."""
    return define(name, *children) + "".join(use(name, transform=f"rotate({i * 360 / count:g})") for i in range(count))


def grid(across, down, staggered=True):
    """Points spread from the card's centre to just beyond its edges, row by row."""
    columns, rows = int(CENTRE_X / across) + 2, int(CENTRE_Y / down) + 2
    return [
        (CENTRE_X + (i + j % 2 * staggered / 2) * across, CENTRE_Y + j * down)
        for j in range(-rows, rows + 1)
        for i in range(-columns, columns)
    ]


def inside(points, margin):
    return [(x, y) for x, y in points if margin <= x <= WIDTH - margin and margin <= y <= HEIGHT - margin]


def tiled(shape, points, closed=True):
    return clipped([[(x + dx, y + dy) for dx, dy in shape] for x, y in points], closed)


def rows_of(points):
    """The points, row by row, in the order in which each row first comes."""
    rows = {}
    for x, y in points:
        rows.setdefault(y, []).append((x, y))
    return rows.values()


def tiled_rows(shape, points, closed=True):
    """The shape at every point, an outline to each row of points, for `fills` and `strokes`."""
    return [tiled(shape, row, closed) for row in rows_of(points)]


def ring(radius, x=0, y=0, sides=24):
    return [polar(radius, i * 360 / sides, x, y) for i in range(sides)]


def dots(points, radius, colour, **attributes):
    """Round dots, one path to each row."""
    rows = ["".join(circle(x, y, radius) for x, y in row) for row in rows_of(points)]
    if len(rows) == 1:
        return fill(*rows, colour, **attributes)
    return fills(rows, colour, **attributes)


def diagonals(pitch):
    """Lines crossing the card both ways, each an outline of its own, for `strokes`."""
    return clipped_apart(
        [
            [(CENTRE_X + i * pitch - lean, 0), (CENTRE_X + i * pitch + lean, HEIGHT)]
            for i in range(-20, 21)
            for lean in (-36, 36)
        ],
        closed=False,
    )


def glaze(name, colour, opacity, *ground_colours):
    """The paint that `colour` at `opacity` gives over the ground of `ground(*ground_colours)`, a radial one.

    Lines stroked with it one by one look like one translucent layer of them: where they cross, the second adds nothing.
    """
    stops = [
        element("stop", offset=i / (len(ground_colours) - 1), stop_color=mix(under, colour, opacity))
        for i, under in enumerate(ground_colours)
    ]
    # The ground's gradient spans the bounding box of its outline; this one spans the same box in card units.
    box = f"matrix({WIDTH - 2 * GROUND_INSET} 0 0 {HEIGHT - 2 * GROUND_INSET} {GROUND_INSET} {GROUND_INSET})"
    return element(
        "defs",
        element(
            "radialGradient", *stops, id=name, gradientUnits="userSpaceOnUse", gradientTransform=box, cx=0.5, cy=0.5, r=0.7
        ),
    )


def rays(count, y=CENTRE_Y):
    """Thin wedges from a point out past the card, each an outline of its own, for `fills`."""
    x = CENTRE_X
    return clipped_apart(
        [
            [(x, y), polar(110, (i - 0.25) * 360 / count, x, y), polar(110, (i + 0.25) * 360 / count, x, y)]
            for i in range(count)
        ]
    )


def leaf(length, width):
    return f"M0 0Q{width:g} {-length / 2:g} 0 {-length:g}Q{-width:g} {-length / 2:g} 0 0Z"


def scales(radius, rise, colour, ornament, top=0):
    """Rows of overlapping discs; `ornament` draws on the discs of one row, given their centres."""
    points = grid(2 * radius, rise)
    rows = [
        [point for point in points if point[1] == y]
        for y in sorted({y for _, y in points if top <= y < HEIGHT + radius - BORDER})
    ]
    return "".join(
        fill(tiled(arch(radius) + [(radius, rise), (-radius, rise)], row), colour) + ornament(row) for row in rows
    )


def arch(radius):
    return [polar(radius, turn) for turn in range(-90, 91, 15)]
