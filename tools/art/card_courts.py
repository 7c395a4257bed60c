"""The Jack, Queen and King, each dressed for the black and for the red suits."""

from itertools import count
from typing import NamedTuple

from card_shapes import RED, WHITE, circle, fill, placed, polar, polygon, round_stroke, simplified, star, use
from svg import element, write

SIZE = 120
GILT, DARK_GILT, SKIN, SHADE, BLUSH = "#F0B63F", "#D2932A", "#FBDDC0", "#EDBF9B", "#F5B5A0"
INK, IVORY, STEEL = "#2A2433", "#FFF6E2", "#93A1B5"
SHOULDERS = "M0 80H14C34 84 50 92 53 114Q53.6 120 48 120H0Z"
names = count()  # of the shapes that each picture uses twice


class Dress(NamedTuple):
    robe: str
    trim: str
    halo: str
    hair: str
    beard: str
    moustache: str


DRESSES = {
    "black": Dress("#1F2940", "#41618F", "#DFE8F3", "#2A2433", "#8793A6", "#566176"),
    "red": Dress(RED, "#8C1226", "#FCE6DA", "#9A4A22", "#9A4A22", "#6E3116"),
}


def mirrored(*right_half):
    """A figure is drawn about x = 0. Its halves overlap a little, or a hairline would show between them.

    The left half uses each shape of the right one, which Qt then keeps only once.
    """
    halves = []
    for part in right_half:
        name = f"half{next(names)}"
        halves.append(element("g", part, transform="matrix(1 0 0 1 -0.3 0)", id=name))
        halves.append(use(name, transform="scale(-1 1)"))
    return "".join(halves)


def dots(points, radius, colour):
    return fill("".join(circle(x, y, radius) for x, y in points), colour)


def face():
    return mirrored(
        fill("M0 66H8V82L14 86L0 100Z", SHADE),
        fill("M0 30H17V54C17 66 9 75 0 75Z", SKIN),
        fill(circle(10.6, 58, 3.4), BLUSH, opacity=0.7),
        round_stroke("M4.6 44.6Q8.6 42.4 12.6 44.6", INK, 1.3),
    ) + round_stroke("M0 51L-2 59.4H1.4", "#CF966F", 1.3)


def open_eyes():
    return mirrored(fill(circle(8.2, 50.2, 2), INK))


def king(dress):
    sword = fill("M0 34L4 43V92H-4V43Z", STEEL) + fill("M0 34L-4 43V92H0Z", "#C5CFDC")
    hilt = round_stroke("M-8 93H8M0 93V110", GILT, 4) + fill(circle(0, 112, 3.6), GILT) + fill(circle(0, 102, 5), SKIN)
    return [
        mirrored(
            fill("M0 32H20C25 44 23 56 27 66C29 75 20 79 14 76H0Z", dress.beard),
            fill(SHOULDERS, dress.robe),
            fill("M0 90H16V120H0Z", dress.trim),
            fill("M8 78C20 77 32 81 40 88C35 98 25 104 15 105Z", IVORY),
            fill("M22 84l2 6h-4ZM31 87l2 6h-4ZM21 94l2 6h-4Z", INK),
            round_stroke("M15 105V119M40 88C35 98 25 104 15 105Q9 110 0 110", GILT, 2),
        ),
        face(),
        open_eyes(),
        mirrored(
            fill("M17.4 52C21 74 13 90 0 99V64C8 60 14 64 17.4 52Z", dress.beard),
            round_stroke("M0 78V90M7 76Q7 82 5.4 86M13 72Q12.6 77 11 80", WHITE, 1, opacity=0.35),
            fill("M0 67H5Q4 72 0 72Z", BLUSH),
            fill("M0 62C6 59 9 66 16 63C13 71 4 69 0 66Z", dress.moustache),
            fill("M0 14H14L20 33H0Z", dress.robe),
            fill("M0 6L7 22L14 10L18 23L27 14L21 36H0Z", GILT),
            fill("M0 31H22.4L20.6 38.6H0Z", DARK_GILT),
            dots([(14, 9), (27, 13)], 2.6, GILT),
            dots([(7, 34.8), (15, 34.8)], 1.6, IVORY),
        ),
        dots([(0, 4.6)], 3.2, GILT),
        fill(polygon(star(2, 5, 3.4, 0, 24)), dress.robe),
        dots([(0, 111)], 6, GILT),
        dots([(0, 111)], 3, dress.robe),
        placed(43, 0, sword, hilt),
    ]


def queen(dress):
    rose = (
        round_stroke("M0 0V42", "#3E8A63", 2)
        + fill("M0 24Q1 13 11 13Q10 23 0 24Z", "#3E8A63")
        + dots([polar(6, turn) for turn in range(0, 360, 72)], 4.8, dress.trim)
        + dots([(0, 0)], 3.6, GILT)
        + fill(circle(0, 38, 4.6), SKIN)
    )
    return [
        mirrored(
            fill("M0 22C18 22 26 34 25 50C24 62 33 68 32 80C31 90 22 94 14 92H0Z", dress.hair),
            fill("M0 84H14C32 87 46 95 49 114Q49.6 120 44 120H0Z", dress.robe),
            fill("M0 100H17L10 120H0Z", dress.trim),
            round_stroke("M17 102L10.4 119M33 98Q29 108 30 119", GILT, 1.6),
        ),
        face(),
        mirrored(
            fill("M0 79Q4 79 8 76C8 83 14 85 23 87C20 98 10 104 0 105Z", SKIN),
            round_stroke("M24 87C21 98 10 104 0 106", GILT, 3),
            dots([(0, 91), (4.4, 90), (8.2, 87.6), (11, 84.4)], 1.9, WHITE),
            fill("M0 28H20V56H17.4C16 44 6 42 0 34Z", dress.hair),
            round_stroke("M4.6 50Q8.4 53.6 12.6 49.6", INK, 1.5),
            fill("M0 65Q2 63.2 5.2 65.8Q3 69.4 0 69.4Z", RED),
            fill(polygon(star(2, 4.4, 2.4, 18.6, 64)), GILT),
            fill("M0 7Q3 19 7 20Q11 19 13 12Q14 22 17 23Q21 23 25 19L19.6 34Q10 29.6 0 29.6Z", GILT),
            round_stroke("M0 29.4Q10 29.4 19 33.4", DARK_GILT, 2.6),
            dots([(0, 6), (13, 11), (25.4, 18)], 2.5, dress.robe),
        ),
        fill(polygon(star(2, 4.4, 3, 0, 22)), dress.robe),
        fill(polygon(star(2, 4.4, 3, 0, 96.4)), dress.robe),
        placed(45, 68, rose, turn=10),
    ]


def jack(dress):
    pike = (
        round_stroke("M0 52V118", DARK_GILT, 3)
        + fill("M0 32L6 48L0 58L-6 48Z", STEEL)
        + fill("M0 32V58L-6 48Z", "#C5CFDC")
        + fill("M1.4 61H15L10.6 66.6L15 72H1.4Z", dress.robe)
        + fill(circle(0, 102, 5), SKIN)
    )
    return [
        mirrored(
            fill("M0 30H20C24 42 22 52 26 61C27 69 19 71 12 69H0Z", dress.hair),
            fill(SHOULDERS, dress.robe),
            fill("M19 81.4L28 84.4L24 120H15Z", dress.trim),
            round_stroke("M36 91Q32 104 33 119", GILT, 1.6),
        ),
        face(),
        open_eyes(),
        mirrored(
            fill("M0 86L9 77L21 82L13 97L0 89V101H0Z", IVORY),
            fill("M0 88L10 95L6 120H0Z", dress.trim),
            fill("M0 30H19V52H17Q15 42 11 39H0Z", dress.hair),
            round_stroke("M0 67Q3 67 5 65", "#B5533F", 1.5),
        ),
        dots([(0, 98), (0, 106), (0, 114)], 2.3, GILT),
        fill("M6 28C4 12 20 1 42 3C38 16 26 27 6 28Z", GILT),
        round_stroke("M10 25Q20 11 35 6.6", DARK_GILT, 1.2),
        fill("M-21 37C-36 30 -28 14 -6 13C10 12 24 20 22 33Z", dress.robe),
        fill("M-22 33Q0 27 22 29V36Q0 35 -21 41Z", dress.trim),
        dots([(13, 31)], 4.8, GILT),
        dots([(13, 31)], 2, IVORY),
        placed(43, 0, pike),
    ]


def main():
    global names
    for figure in (jack, queen, king):
        for colour, dress in DRESSES.items():
            names = count()
            figures = placed(SIZE / 2, 0, fill(circle(0, 66, 46), dress.halo), *figure(dress))
            write(f"cards/courts/{figure.__name__}_{colour}", SIZE, SIZE, *simplified(figures))


if __name__ == "__main__":
    main()
