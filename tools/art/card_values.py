"""The three styles of value pictures, Ace to King: a plain gothic, a serif and a chamfered block letter."""

import re
from typing import NamedTuple

from card_shapes import BLACK, RED, circle, fill, rounded, stroke
from svg import element, number, write

GLYPH_WIDTH, GLYPH_HEIGHT = 32, 46
RANKS = "A 2 3 4 5 6 7 8 9 10 J Q K".split()


class Glyph(NamedTuple):
    """The track of the style's pen, and the solid parts that a pen cannot draw."""

    track: str = ""
    solid: str = ""
    weight: float = 1


def oval(x, y, across, down):
    """Slightly squarer than an ellipse, which keeps the counter of a narrow figure open."""
    left, right, top, bottom, a, d = x - across, x + across, y - down, y + down, across * 0.62, down * 0.62
    curves = [
        (x + a, top, right, y - d, right, y),
        (right, y + d, x + a, bottom, x, bottom),
        (x - a, bottom, left, y + d, left, y),
        (left, y - d, x - a, top, x, top),
    ]
    return f"M{number(x)} {number(top)}" + "".join("C" + " ".join(map(number, curve)) for curve in curves) + "Z"


GOTHIC = {
    "A": Glyph(solid="M2 43L12.2 3H20.8L31 43H24L22 34.5H11L9 43ZM12.3 28.6H20.7L16.5 11.4Z"),
    "2": Glyph("M7.3 15.5C7.3 9 11 5.8 16.5 5.8C22 5.8 25.7 9 25.7 14.3C25.7 25 7.5 26.5 7.5 39.8H29"),
    "3": Glyph(
        "M7.3 14.5C7.3 9 11 5.8 16.3 5.8C21.8 5.8 25 9 25 13.7C25 19 21 22 13.5 22"
        "M13.5 22C22 22 26 25 26 31C26 36.8 22 40.2 16.4 40.2C10.5 40.2 6.8 36.8 6.8 31"
    ),
    "4": Glyph(solid="M17.6 3H26.5V29H31V35H26.5V43H20V35H2.5V29.3ZM20 29V11.8L9.6 29Z"),
    "5": Glyph(
        "M27.5 6.2H10L8.4 24.5M8.6 23.6C11 20.5 13.5 19.2 17 19.2C23 19.2 26 23 26 29.5"
        "C26 36.5 22 40.2 16.4 40.2C11 40.2 7.3 37 7 32"
    ),
    "6": Glyph("M25.4 13C25 8.5 21.5 5.8 17 5.8C10 5.8 7 11 7 20V30" + oval(16.5, 30, 9.5, 10.2)),
    "7": Glyph(solid="M3.5 3H29.5V8.8C22 19 18 30 17 43H9.6C10.8 30 15 19 22 9.4H3.5Z"),
    "8": Glyph(oval(16.5, 13.8, 8.4, 8) + oval(16.5, 31, 9.7, 9.2)),
    "10": Glyph(rounded(16.4, 5.4, 12.2, 35.2, 6.1), "M5.6 3H10.8V43H4.8V11.6L1.8 13.4V7.6Z", 0.88),
    "J": Glyph("M12 6.2H24V31C24 37 20.5 40.2 15.4 40.2C10.4 40.2 7 37 7 31V29"),
    "Q": Glyph(rounded(6, 5.8, 20, 33.6, 10) + "M15.6 28.6L28.4 43.6"),
    "K": Glyph(solid="M3.5 3H10.3V20L22.4 3H30.2L18.2 19.8L31 43H23.2L13.7 25.4L10.3 30V43H3.5Z"),
}

SERIF = {
    "A": Glyph(
        solid="M1.4 43V40.6L4.6 40L14.6 3H19L28.6 40L31.6 40.6V43H17.6V40.6L21 40L19.2 32.6H10L8 40L11.6 40.6V43Z"
        "M10.8 29.6H18.5L14.7 14.6Z"
    ),
    "2": Glyph(
        "M7 12C7 7 11 4.2 16 4.2C22 4.2 25.2 8 25.2 13.5C25.2 24 7 27 7 39",
        circle(8.4, 13, 4.3) + "M3.3 43V38L8 36H24Q27 36 27.4 31H29.8L29 43Z",
    ),
    "3": Glyph(
        "M7.5 10C8 6 12 4.2 16 4.2C21 4.2 24.2 7.5 24.2 12.5C24.2 18 20 21.4 12 21.4"
        "M12 21.4C21 21.4 25.6 25 25.6 31.5C25.6 38 21 41.8 15.5 41.8C11 41.8 7 39.5 6.6 35",
        circle(8.4, 11.4, 4) + circle(7.6, 34, 4.3),
    ),
    "4": Glyph(solid="M20.6 3H26V29.6H31V32.8H26V40L30.4 40.6V43H14V40.6L18.6 40V32.8H2V29.6ZM18.6 29.6V11.4L6 29.6Z"),
    "5": Glyph(
        "M8 22C10 19.5 13 18.2 16.4 18.2C22.4 18.2 25.6 23 25.6 29.6C25.6 37.5 21 41.8 15.5 41.8C11 41.8 7 39.5 6.6 35",
        circle(7.6, 34, 4.3) + "M7.4 3H28Q27 9.8 20 9.8H10L8.8 22.6H5.4Z",
    ),
    "6": Glyph(
        "M24.6 10C24.4 6.4 21.6 4.2 18 4.2C10.6 4.2 7 12 7 24V30" + oval(16.5, 30.2, 9.5, 11.6), circle(24.2, 10.8, 4.1)
    ),
    "7": Glyph(
        solid="M4 3H29.6V6C23 18 19.6 26 19.6 39Q19.6 43.4 15 43.4T10.6 39C11 29 17 20 23.6 10H10Q6.8 10 6.4 16H4Z"
    ),
    "8": Glyph(oval(16.5, 12.8, 8.2, 8.6) + oval(16.5, 31.6, 9.6, 10.2)),
    "10": Glyph(oval(22.4, 23, 6.3, 19), "M7.4 3H10.4V40L13.4 40.6V43H1.4V40.6L4.6 40V9.6H1.4V7.2Q6 6.6 7.4 3Z", 0.78),
    "J": Glyph(
        "M21.6 4V31C21.6 38 19 41.8 14 41.8C10 41.8 7 39.5 6.8 35",
        circle(7.6, 33.6, 4.4) + "M12.6 3H30.4V5.4L22 7L12.6 5.4Z",
    ),
    "Q": Glyph(
        oval(16.2, 21.6, 10.4, 17.4),
        "M9.6 32C18 26 22 32 24.4 38Q26.4 42.4 31 40.6C30 46.6 21.6 47.4 19 40S14 31.6 10.4 34.4Z",
    ),
    "K": Glyph(
        solid="M1.6 3H15V5.4L12 6V22L23 6.2L19.4 5.4V3H31V5.4L27.2 6.2L18.6 18.2L29 40L31.6 40.6V43H18V40.6L21 40"
        "L13.8 24.6L12 27V40L15 40.6V43H1.6V40.6L5 40V6L1.6 5.4Z"
    ),
}

BLOCK = {
    "A": Glyph("M6.8 43V13L13 6.2H20L26.2 13V43M6.8 28H26.2"),
    "2": Glyph("M7 15V10.4L11.2 6.2H21.8L26 10.4V19L7 30V39.8H29.2"),
    "3": Glyph(
        "M7 14V10.4L11.2 6.2H21.8L26 10.4V18.2L21.8 22.4H12.6M21.8 22.4L26 26.6V35.6L21.8 39.8H11.2L7 35.6V31.6"
    ),
    "4": Glyph("M6.6 3V24L10.8 28.4H31M23.4 3V43"),
    "5": Glyph("M28.4 6.2H7.4V21H21.8L26 25.2V35.6L21.8 39.8H11.2L7 35.6V31.6"),
    "6": Glyph("M26 13.6V10.4L21.8 6.2H11.2L7 10.4V35.6L11.2 39.8H21.8L26 35.6V26.2L21.8 22H7"),
    "7": Glyph("M6.6 14V6.2H26V14L14.6 29V43"),
    "8": Glyph(
        "M11.4 6.2H21.6L25.6 10.2V18.4L21.6 22.4H11.4L7.4 18.4V10.2Z"
        "M11.2 22.4H21.8L26 26.6V35.6L21.8 39.8H11.2L7 35.6V26.6Z"
    ),
    "10": Glyph("M1.4 5.7H7.2V43M19.2 5.7H25.6L28.6 8.7V37.3L25.6 40.3H19.2L16.2 37.3V8.7Z", weight=0.85),
    "J": Glyph("M13 6.2H30M24 6.2V35.6L19.8 39.8H11L6.8 35.6V28"),
    "Q": Glyph("M10.6 6.2H21.4L25.6 10.4V34.4L21.4 38.6H10.6L6.4 34.4V10.4ZM15.6 28.4L28.8 43.4"),
    "K": Glyph("M6.8 3V43M25.6 3V12L16 22.4H6.8M16 22.4L26 33V43"),
}


def even_pen(glyph, colour):
    return stroke(glyph.track, colour, 6.4 * glyph.weight)


def broad_pen(glyph, colour):
    """Thick uprights and thin bars: the track is stretched, stroked and squeezed back."""
    squeeze = 0.4

    def stretched(command):
        letter, values = command[1], [float(value) for value in command[2].split()]
        return letter + " ".join(number(v / squeeze if letter == "V" or i % 2 else v) for i, v in enumerate(values))

    track = re.sub(r"([MLCV])([\d. ]+)", stretched, glyph.track)
    return stroke(track, colour, 7.4 * glyph.weight, transform=f"scale(1 {squeeze})")


STYLES = [(GOTHIC, even_pen), (SERIF, broad_pen), (BLOCK, even_pen)]


def value(rank, colour, style=0):
    glyphs, pen = STYLES[style]
    if rank == "9":
        return element("g", value("6", colour, style), transform=f"rotate(180 16.5 {GLYPH_HEIGHT // 2})")
    glyph = glyphs[rank]
    track = pen(glyph, colour) if glyph.track else ""
    return track + (fill(glyph.solid, colour, fill_rule="evenodd") if glyph.solid else "")


def main():
    entries = [(rank, colour) for colour in (BLACK, RED) for rank in RANKS]
    for style in range(len(STYLES)):
        for entry, (rank, colour) in enumerate(entries):
            write(f"cards/values/{style}/{entry}", GLYPH_WIDTH, GLYPH_HEIGHT, value(rank, colour, style))


if __name__ == "__main__":
    main()
