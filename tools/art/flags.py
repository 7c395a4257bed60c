"""Draws the flag shown beside each language, all in the proportion 3:2."""

import math

from drawing import WHITE, fill, mirrored, place, ring, stroke
from svg import element, write

WIDTH, HEIGHT = 60, 40


def block(x, y, width, height, colour):
    return element("rect", x=x, y=y, width=width, height=height, fill=colour)


def field(colour):
    return block(0, 0, WIDTH, HEIGHT, colour)


def upright_bands(*colours):
    """Each band runs on under the next, so that no seam shows between them."""
    return [block(i * WIDTH / 3, 0, WIDTH - i * WIDTH / 3, HEIGHT, colour) for i, colour in enumerate(colours)]


def level_bands(*colours):
    return [block(0, i * HEIGHT / 3, WIDTH, HEIGHT - i * HEIGHT / 3, colour) for i, colour in enumerate(colours)]


def cross(x, breadth, colour):
    return stroke(f"M{x} 0V{HEIGHT}M0 {HEIGHT / 2:g}H{WIDTH}", colour, breadth)


def united_kingdom():
    red = "#c8102e"
    white_arms = "M0 0H7.2L60 35.2V40H52.8L0 4.8Z", "M60 0V4.8L7.2 40H0V35.2L52.8 0Z"
    # The red saltire is offset: the broad white stripe lies uppermost at the hoist.
    red_saltire = "M0 0L30 20H25.2L0 3.2ZM60 0L30 20V16.8L55.2 0ZM60 40L30 20H34.8L60 36.8ZM0 40L30 20V23.2L4.8 40Z"
    return [field("#012169"), *(fill(arm, WHITE) for arm in white_arms), fill(red_saltire, red),
            cross(30, 13.3, WHITE), cross(30, 8, red)]


def spain():
    red, gold, silver = "#aa151b", "#c8961e", "#e8e6e0"
    shield = "M-4-4H4V3Q4 6.5 0 6.5T-4 3Z"
    pillar = [block(6.3, -2.6, 1.4, 8, silver), block(5.7, 5.2, 2.6, 1.3, "#1d56a5"), block(5.9, -4, 2.2, 1.4, gold),
              stroke("M5.2 1.6L8.8 .2", red, 1)]
    arms = [fill(shield, silver), block(-4, -4, 4, 4.8, red), fill("M0 .8H4V3Q4 6.5 0 6.5Z", red),
            fill("M0 .8H-4V3Q-4 6.5 0 6.5Z", "#f1bf00"), stroke("M-3.1 .8V5.2M-1.9 .8V6.1M-.7 .8V6.4", red, .6),
            fill("M-3.2 0V-2.2H-2.5V-3.2H-1.5V-2.2H-.8V0Z", "#f1bf00"),
            fill("M1.2-3.3H2.4L2.3-1.8L3.3-2.4L3 0H1.4L1.8-1.2L.8-1.8Z", "#8c3a7a"),
            stroke("M.9 1.7H3.1V4.7H.9ZM.9 1.7L3.1 4.7M3.1 1.7L.9 4.7", "#f1bf00", .4),
            fill("M-1 6.3L0 4.6L1 6.3Z", silver), place(0, .8, fill(ring(1.3), red), fill(ring(.9), "#1d56a5")),
            stroke(shield, gold, .4), fill("M-3-5L-4-7Q0-9.2 4-7L3-5Z", red),
            stroke("M-3-4.8H3M0-5V-9.3M-3-5L-4-7Q0-9.2 4-7L3-5", gold, .7), mirrored(*pillar)]
    return [field(red), block(0, 10, WIDTH, 20, "#f1bf00"), place(20, 21, *arms, scale=.92)]


def portugal():
    red, yellow = "#e8112d", "#ffdf00"
    shield = "M-5-6H5V1.5A5 5 0 0 1-5 1.5Z"
    sphere = ring(9.4) + "M-9.4 0H9.4M0-9.4V9.4M-8-5Q0-7 8-5M-8 5Q0 7 8 5M-8.6-3.8L8.6 3.8"
    castles = [block(x - .6, y - .7, 1.2, 1.4, yellow)
               for x, y in ((-3.9, -4.8), (0, -4.8), (3.9, -4.8), (-3.9, 0), (3.9, 0), (-2.7, 4.2), (2.7, 4.2))]
    escutcheons = [place(x, y, fill(shield, "#003399"), scale=.14) for x, y in ((0, -2.2), (0, 0), (0, 2.2), (-1.8, 0), (1.8, 0))]
    return [field(red), block(0, 0, 24, HEIGHT, "#046a38"),
            place(24, 20, stroke(sphere, yellow, 1.3), fill(shield, red), stroke(shield, WHITE, .5),
                  place(0, 0, fill(shield, WHITE), scale=.6), *castles, *escutcheons)]


def south_korea():
    slope = math.degrees(math.atan2(HEIGHT, WIDTH))
    bars = {"whole": "V5", "broken": "v4.58m0 .84V5"}

    def trigram(degrees, *kinds):
        path = "".join(f"M{15.83 + 2.5 * i:g}-5{bars[kind]}" for i, kind in enumerate(kinds))
        return place(0, 0, stroke(path, "#000", 1.67), turn=degrees)

    taegeuk = place(0, 0, fill(ring(10), "#0047a0"),
                    fill("M-10 0A10 10 0 0 1 10 0A5 5 0 0 0 0 0A5 5 0 0 1-10 0Z", "#cd2e3a"), turn=slope)
    return [field(WHITE),
            place(30, 20, taegeuk, trigram(180 + slope, "whole", "whole", "whole"),
                  trigram(slope, "broken", "broken", "broken"), trigram(-slope, "broken", "whole", "broken"),
                  trigram(180 - slope, "whole", "broken", "whole"))]


FLAGS = {
    "en": united_kingdom(),
    "fr": upright_bands("#002654", WHITE, "#ce1126"),
    "de": level_bands("#000", "#d00", "#ffce00"),
    "it": upright_bands("#009246", WHITE, "#ce2b37"),
    "es": spain(),
    "ko": south_korea(),
    "pt": portugal(),
    "nl": level_bands("#ae1c28", WHITE, "#21468b"),
    "no": [field("#ba0c2f"), cross(21.8, 10, WHITE), cross(21.8, 5, "#00205b")],
    "sv": [field("#006aa7"), cross(22.5, 8, "#fecc02")],
    "fi": [field(WHITE), cross(21.7, 10.9, "#002f6c")],
    "ja": [field(WHITE), place(30, 20, fill(ring(12), "#bc002d"))],
}

if __name__ == "__main__":
    for language, shapes in FLAGS.items():
        write(f"flags/{language}", WIDTH, HEIGHT, *shapes)
