"""The card backs that repeat one motif all over."""


from card_ornaments import CREAM, arch, diagonals, frame, grid, ground, ring, scales, tiled, tiled_rows
from card_shapes import CENTRE_X, CENTRE_Y, GOLD, HEIGHT, WHITE, clipped, fill, fills, polar, star, stroke, strokes


def trellis():
    return [
        ground("#2A62B8", "#173C7E"),
        strokes(diagonals(12), "#CFE0FF", 1.7),
        strokes(diagonals(12), "#214E9B", 0.8),
        fill(tiled(star(4, 3, 1), [(x + 6, y) for x, y in grid(12, 8)]), WHITE),
        frame("#173C7E", WHITE),
    ]


def chevrons():
    def zigzags(shift):
        return [[(CENTRE_X + 8 * i, y + shift + 6 * (i % 2)) for i in range(-5, 6)] for y in range(-12, HEIGHT, 12)]

    bands = [upper + lower[::-1] for upper, lower in zip(zigzags(0), zigzags(5))]
    return [
        ground("#15808C", "#0B5362"),
        fill(clipped(bands), "#52C2C0"),
        stroke(clipped(zigzags(8.5), closed=False), CREAM, 0.8),
    ]


def linked_rings():
    points = grid(16, 8)
    return [
        ground("#74389A", "#46205F"),
        strokes(tiled_rows(ring(8), points), "#DDB9F2", 0.7),
        fills(tiled_rows(star(4, 2.6, 0.9), points), CREAM),
        frame("#46205F", "#DDB9F2"),
    ]


def tartan():
    def stripes(width, shift):
        places = range(-3, 4)
        return (
            tiled(
                [(-width, -99), (width, -99), (width, 99), (-width, 99)],
                [(CENTRE_X + shift + 22 * i, 0) for i in places],
            ),
            tiled(
                [(-99, -width), (99, -width), (99, width), (-99, width)],
                [(0, CENTRE_Y + shift + 22 * i) for i in places],
            ),
        )

    threads = [(5.5, 0, "#1A1F3C", 0.55), (0.5, 0, GOLD, 0.9), (0.35, 9.5, CREAM, 0.7), (0.35, 12.5, CREAM, 0.7)]
    return [
        ground("#D4602B", "#B8451F"),
        *(
            fill(stripe, colour, opacity=opacity)
            for width, shift, colour, opacity in threads
            for stripe in stripes(width, shift)
        ),
    ]


def argyle():
    return [
        ground("#39445A", "#232A3A"),
        fill(tiled(star(2, 32 / 3, 8), grid(16, 64 / 3, staggered=False)), "#8394B3"),
        fill(tiled(star(2, 32 / 3, 8), grid(32, 64 / 3)), "#D9707A"),
        stroke(tiled(star(2, 32 / 3, 8), [(x + 8, y) for x, y in grid(16, 64 / 3, staggered=False)]), CREAM, 0.4),
    ]


def gilded_fans():
    def ribs(row):
        spokes = "".join(tiled([(0, 0), polar(9, turn)], row, closed=False) for turn in range(-60, 61, 20))
        return (
            stroke(spokes, "#C9993F", 0.4)
            + stroke(tiled(arch(10.6), row, closed=False), GOLD, 0.9)
            + stroke(tiled(arch(9), row, closed=False), "#C9993F", 0.3)
            + fill(tiled(star(2, 2.6, 1.6), [(x, y - 2) for x, y in row]), GOLD)
        )

    return [ground("#14161F", "#14161F"), scales(10.8, 10.8, "#14161F", ribs), frame("#14161F")]


def star_tiles():
    points = grid(21, 21, staggered=False)
    between = [(x + 10.5, y + 10.5) for x, y in points]
    return [
        ground("#1B3F94", "#122A68"),
        stroke(tiled(star(8, 10.5, 8.04), points), CREAM, 1, fill="#149CA6"),
        stroke(tiled(star(8, 6.8, 3.6), points), "#122A68", 0.5, fill=CREAM),
        fill(tiled(ring(2, sides=12), points), "#D9572F"),
        fill(tiled(star(4, 3.6, 1.3), between), GOLD),
    ]


def tumbling_blocks():
    corners = ring(9.24, sides=6)
    faces = [
        fill(tiled([(0, 0), corners[i - 1], corners[i], corners[i + 1]], grid(16, 13.86)), colour)
        for i, colour in ((0, "#F7DCC0"), (2, "#C8704F"), (4, "#23284A"))
    ]
    inlay = [(x * 0.45, y * 0.45 - 2.54) for x, y in ((0, 0), corners[-1], corners[0], corners[1])]
    return [
        ground("#C8704F", "#C8704F"),
        *faces,
        fill(tiled(inlay, grid(16, 13.86)), "#2E8F96"),
        stroke(tiled(corners, grid(16, 13.86)), GOLD, 0.35),
    ]
