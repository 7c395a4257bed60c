"""The card backs with an emblem in the middle."""


from card_ornaments import (
    CENTRE,
    CREAM,
    GILT,
    around,
    centred,
    diagonals,
    dots,
    frame,
    gilding,
    glaze,
    grid,
    ground,
    inside,
    keyline,
    leaf,
    rays,
    ring,
    tiled,
    tiled_rows,
)
from card_shapes import (
    GOLD,
    HEIGHT,
    WHITE,
    WIDTH,
    card_outline,
    circle,
    clipped,
    define,
    fill,
    fills,
    line,
    placed,
    polar,
    polygon,
    round_stroke,
    star,
    stroke,
    strokes,
    use,
)
from card_suits import classic


def rosette():
    deep = "#6E0F22"
    cartouche = "M0 -35C6 -25 23 -19 23 0S6 25 0 35C-6 25 -23 19 -23 0S-6 -25 0 -35Z"
    corner = (
        fill("M0 0H10A10 10 0 0 1 0 10Z", deep)
        + stroke("M10 0A10 10 0 0 1 0 10", GOLD, 0.6)
        + "".join(placed(1, 1, fill(leaf(7.4, 2), GOLD), turn=turn) for turn in (105, 135, 165))
    )
    corners = [(5.2, 5.2), (WIDTH - 5.2, 5.2), (WIDTH - 5.2, HEIGHT - 5.2), (5.2, HEIGHT - 5.2)]
    return [
        gilding(),
        ground("#BC2239", "#85132A"),
        glaze("hatch", "#F08A7E", 0.6, "#BC2239", "#85132A"),
        strokes(diagonals(6), "url(#hatch)", 0.35),
        dots(inside([(x + 3, y) for x, y in grid(6, 4)], 5), 0.5, GOLD, opacity=0.75),
        stroke(card_outline(4), deep, 2.4),
        define("corner", corner),
        *(placed(x, y, use("corner"), turn=90 * i) for i, (x, y) in enumerate(corners)),
        stroke("M5.2 5.2H65.8V90.8H5.2Z", GOLD, 0.6),
        centred(
            stroke(cartouche, GOLD, 0.9, fill=deep),
            stroke(cartouche, GOLD, 0.3, transform="scale(.92)"),
            around(24, "loop", stroke("M0 -8C7 -12 4 -17 0 -18.6C-4 -17 -7 -12 0 -8", GOLD, 0.3)),
            around(2, "tip", fill(polygon(star(2, 3.6, 2.2, 0, -24)), GOLD)),
            stroke(circle(0, 0, 10.4), GOLD, 0.6, fill=deep),
            around(8, "petal", fill(leaf(9.4, 3.8), GILT)),
            stroke(circle(0, 0, 2), deep, 0.7, fill=CREAM),
        ),
    ]


def sunburst():
    lozenge = polygon(star(2, 30, 20))
    return [
        gilding(),
        ground("#13616B", "#062A33"),
        fills(rays(36), GOLD, opacity=0.8),
        stroke(card_outline(4.4), "#062A33", 3.6),
        keyline(),
        centred(
            stroke(lozenge, "#062A33", 4),
            stroke(lozenge, GOLD, 1, fill="#0A3D47"),
            stroke(polygon(star(2, 24, 16)), GOLD, 0.4),
            fill(polygon(star(2, 17, 11.3)), GILT),
            fill("M0 -17V0H11.3ZM0 17V0H-11.3Z", "#B57F25"),
            stroke(polygon(star(2, 7.5, 5)), CREAM, 0.5, fill="#13616B"),
        ),
    ]


def rose_window():
    lead = "#16132B"
    panes = [
        fills(tiled_rows(star(2, 6, 4.5), grid(9, 6)[i::3]), colour)
        for i, colour in enumerate(("#28389A", "#4A2C8F", "#1C5CAD"))
    ]
    return [
        ground(lead, lead),
        *panes,
        strokes(tiled_rows(star(2, 6, 4.5), grid(9, 6)), lead, 0.7),
        centred(
            stroke(circle(0, 0, 29), GOLD, 0.9, fill=lead),
            around(
                12,
                "lancet",
                fill("M0 -28C6 -24 5.4 -20 4.4 -17.6L1.8 -8.4H-1.8L-4.4 -17.6C-5.4 -20 -6 -24 0 -28Z", "#35A9E6"),
                stroke("M0 -20L3.8 -15.6L1.8 -8.4H-1.8L-3.8 -15.6Z", lead, 0.7, fill="#E33D55"),
                stroke(circle(0, -21.6, 2.3), lead, 0.6, fill=CREAM),
                dots([polar(26, 15)], 1.7, "#FFB62E"),
            ),
            around(6, "foil", stroke(circle(0, -4.6, 2.7), lead, 0.6, fill="#3CC48B")),
            stroke(circle(0, 0, 3), lead, 0.6, fill=GOLD),
        ),
    ]


def honeycomb():
    cells = grid(10.4, 9)
    wings = "".join(
        placed(0, -3, stroke("M0 0C5 -5 4 -14 0 -14S-5 -5 0 0Z", GOLD, 0.5, fill=CREAM), turn=turn, scale=scale)
        for turn, scale in ((118, 0.75), (-118, 0.75), (78, 1), (-78, 1))
    )
    bee = (
        wings
        + fill("M0 -1C7 1 5 10 0 14C-5 10 -7 1 0 -1Z", GOLD)
        + stroke("M-5 3H5M-5 6.4H5M-4 9.8H4", "#2B1B0E", 1.4)
        + dots([(0, -3)], 3.4, "#D39A35")
        + dots([(0, -8)], 2.4, GOLD)
        + round_stroke("M-1 -10Q-2 -13 -4.4 -13.4M1 -10Q2 -13 4.4 -13.4", GOLD, 0.6)
    )
    return [
        ground("#FFC93D", "#D9820F"),
        fill(tiled(ring(6, sides=6), cells[::4]), CREAM, opacity=0.4),
        fill(tiled(ring(6, sides=6), cells[::7]), "#A85400", opacity=0.4),
        stroke(tiled(ring(6, sides=6), cells), "#6B3A0A", 0.9),
        centred(fill(polygon(ring(23, sides=6)), "#2B1B0E"), stroke(polygon(ring(20.6, sides=6)), GOLD, 0.6), bee),
    ]


def compass():
    navy = "#1C3556"

    def needle(length, light, dark):
        return stroke(f"M0 {-length}L4 -4L0 0L-4 -4Z", dark, 0.4, fill=light) + fill(f"M0 {-length}L4 -4L0 0Z", dark)

    bearings = clipped([[CENTRE, polar(70, i * 11.25, *CENTRE)] for i in range(32)], closed=False)
    return [
        ground("#F3DFAE", "#C99E5B"),
        stroke(bearings, "#8A6230", 0.3),
        stroke(card_outline(4.4), navy, 3.4),
        stroke(card_outline(4.6), CREAM, 1, stroke_dasharray="3 3"),
        centred(
            stroke(circle(0, 0, 22), navy, 4.4, fill="#F6E7BF"),
            dots(ring(22, sides=32), 0.65, GOLD),
            stroke(circle(0, 0, 15), navy, 0.4),
            placed(0, 0, around(4, "minor", needle(19, CREAM, "#B5322E")), turn=45),
            placed(0, 0, around(2, "across", needle(28, CREAM, navy)), turn=90),
            around(2, "major", needle(38, CREAM, navy)),
            stroke(circle(0, 0, 2.2), navy, 0.6, fill=GOLD),
        ),
    ]


def laurel():
    sprig = placed(0, 0, fill(leaf(8.4, 3.4), GILT), turn=-32) + placed(0, 0, fill(leaf(7.4, 3), "#D9AA4C"), turn=24)
    branch = stroke("M0 22A22 22 0 0 0 14 -17", GOLD, 0.7) + "".join(
        placed(*polar(22, turn), use("sprig"), turn=turn - 90) for turn in range(164, 35, -16)
    )
    pinstripes = "".join(line([(x + 0.5, 2), (x + 0.5, HEIGHT - 2)]) for x in range(5, WIDTH - 3, 3))
    flourish = (
        fill(polygon(star(4, 4, 1.3, 0, -35)), GOLD)
        + round_stroke("M6 -35H20M-6 -35H-20", GOLD, 0.6)
        + dots([(22, -35), (-22, -35)], 0.9, GOLD)
    )
    return [
        gilding(),
        ground("#31323D", "#101016"),
        stroke(pinstripes, WHITE, 0.3, opacity=0.14),
        keyline(),
        define("sprig", sprig),
        centred(
            around(2, "flourish", flourish),
            define("branch", branch),
            use("branch"),
            use("branch", transform="scale(-1 1)"),
            placed(-12, -14, classic("spade", GILT), scale=0.24),
        ),
    ]


def crown_jewels():
    crown = (
        fill("M-13 2C-17 -12 -5 -13 0 -9C5 -13 17 -12 13 2Z", "#B81F3C")
        + fill("M-12 8L-16 -6L-7.6 0L0 -11L7.6 0L16 -6L12 8Z", GILT)
        + fill("M-12.4 9H12.4V12.4H-12.4Z", GILT)
        + dots([(-16, -7), (16, -7), (0, -12.6)], 1.9, WHITE)
        + fill(polygon(star(2, 3.6, 2.5, 0, 2)), "#B81F3C")
        + dots([(-7.6, 4.4), (7.6, 4.4)], 1.4, "#1E8FC4")
    )
    return [
        gilding(),
        ground("#6436B8", "#2A1160"),
        fill(tiled([(6, -8), (12, 0), (6, 8)], grid(12, 8)), "#150636", opacity=0.3),
        strokes(diagonals(12), "#D9AA4C", 0.4),
        dots(inside(grid(12, 8), 5), 1, CREAM),
        frame("#2A1160"),
        centred(
            fill(polygon(star(24, 26, 23.4)), GILT),
            fill(circle(0, 0, 22), "#2A1160"),
            stroke(circle(0, 0, 20.6), GOLD, 0.3),
            crown,
        ),
    ]
