"""The three styles of suit pictures: classic, engraved and cut."""

from card_shapes import BLACK, RED, WHITE, circle, fill, round_stroke
from svg import element, write

SIZE = 100
INKS = {"club": BLACK, "diamond": RED, "heart": RED, "spade": BLACK}
LIT = {BLACK: "#485266", RED: "#EE4A52"}

CLASSIC = {
    "club": [
        circle(50, 24, 22),
        circle(24, 58, 22),
        circle(76, 58, 22),
        "M62 40H38L42 60H46C46 80 41 90 32 98H68C59 90 54 80 54 60H58Z",
    ],
    "diamond": ["M50 0Q68 27 91 50Q68 73 50 100Q32 73 9 50Q32 27 50 0Z"],
    "heart": [
        "M50 97C38 76 3 58 3 30C3 14 14 4 27 4C38 4 46 11 50 22C54 11 62 4 73 4C86 4 97 14 97 30C97 58 62 76 50 97Z"
    ],
    "spade": [
        "M50 0C61 20 94 36 94 60C94 73 85 81 74 81C65 81 58 77 54 70C55 83 59 91 67 98H33C41 91 45 83 46 70"
        "C42 77 35 81 26 81C15 81 6 73 6 60C6 36 39 20 50 0Z"
    ],
}

# The right half of each shape, and of the line engraved in it.
ENGRAVED = {
    "club": (
        "M50 0C58 9 70 14 70 27C70 34 66 39 61 43C76 30 90 40 100 54C92 64 86 75 73 75C64 75 58 70 54 63"
        "C54 82 60 91 74 94V99H50Z",
        "M50 58V30M50 58C60 54 68 53 76 54M50 36C58 32 60 24 50 15M70 54C74 45 82 48 87 54C82 62 74 63 70 54",
    ),
    "diamond": ("M50 0C57 22 73 42 95 50C73 58 57 78 50 100Z", "M50 24C55 35 63 44 73 50C63 56 55 65 50 76"),
    "heart": (
        "M50 27C53 11 62 4 74 4C88 4 98 15 98 30C98 62 58 64 50 100Z",
        "M50 72C62 54 87 50 87 30C87 12 62 10 62 29C62 39 75 39 75 31",
    ),
    "spade": (
        "M50 0C56 30 96 32 96 60C96 73 87 81 76 81C66 81 58 76 54 67C54 83 60 91 74 94V99H50Z",
        "M50 25C61 40 85 44 85 59C85 74 63 74 63 60C63 52 74 52 74 58",
    ),
}

# The right half of each shape, and the facets that catch the light.
CUT = {
    "club": (
        "M50 1H61L73 13V29L60 42L65 45L71 38H87L99 50V66L87 78H70L55 63L58 84L70 98H50Z",
        "M50 1H39L27 13V29L50 54ZM1 58V50L13 38H29L35 45L50 54ZM99 58V50L87 38H71L65 45L50 54Z",
    ),
    "diamond": ("M50 0L93 50L50 100Z", "M50 0V50H7ZM50 100V50H93Z"),
    "heart": ("M50 23L66 6H83L98 22V44L50 97Z", "M50 23L34 6H17L2 22V44H50ZM50 44H98L50 97Z"),
    "spade": ("M50 0L95 50V67L82 80H67L55 68L58 85L70 98H50Z", "M50 0L5 50V58H50ZM50 58H95V67L82 80H67Z"),
}


def both_halves(half):
    # The halves overlap a little, or a hairline would show between them.
    return element("g", half, transform="translate(-.5 0)") + element(
        "g", half, transform=f"matrix(-1 0 0 1 {SIZE + 0.5} 0)"
    )


def classic(suit, colour):
    return fill("".join(CLASSIC[suit]), colour, fill_rule="nonzero")


def engraved(suit, colour):
    shape, engraving = ENGRAVED[suit]
    return both_halves(fill(shape, colour)) + both_halves(round_stroke(engraving, WHITE, 3))


def cut(suit, colour):
    shape, facets = CUT[suit]
    return both_halves(fill(shape, colour)) + fill(facets, LIT[colour])


def main():
    for number, style in enumerate((classic, engraved, cut)):
        for suit, colour in INKS.items():
            write(f"cards/suits/{number}/{suit}", SIZE, SIZE, style(suit, colour))


if __name__ == "__main__":
    main()
