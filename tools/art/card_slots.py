"""The slot pictures under the piles, and the marks that are laid over a card or a slot."""

from card_shapes import (
    CENTRE_X,
    CENTRE_Y,
    CORNER,
    HEIGHT,
    WHITE,
    WIDTH,
    card_outline,
    circle,
    fill,
    placed,
    polygon,
    round_stroke,
    rounded,
    star,
    stroke,
    write_card,
)
from card_suits import classic
from card_values import RANKS, value
from svg import element

FIRST_SLOT = 2
DARK = "#1C232B"


def slot(*emblem):
    """A dark well with a light rim and a dark edge, so that it stands out on a busy table as well as on a plain one."""
    well = [
        fill(card_outline(0.5), "#000", opacity=0.5),
        stroke(card_outline(0.6), "#000", 1.2, stroke_opacity=0.45),
        stroke(card_outline(1.7), WHITE, 1.5, stroke_opacity=0.68),
    ]
    return [*well, element("g", placed(CENTRE_X, CENTRE_Y, *emblem), opacity=0.78)] if emblem else well


def slots():
    # Qt fades each shape of a group by itself, so the shapes of an emblem must not overlap.
    yield slot(stroke(circle(0, 0, 15) + "M-10 10L10 -10", WHITE, 4.5))
    yield slot(stroke("M15 0A15 15 0 1 1 0 -15", WHITE, 4.5), fill("M0 -23.4L13 -15L0 -6.6Z", WHITE))
    corners = {"spade": (-19, -19), "heart": (2, -19), "diamond": (-19, 2), "club": (2, 2)}
    yield slot(*(placed(x, y, classic(suit, WHITE), scale=0.17) for suit, (x, y) in corners.items()))
    yield slot()
    yield slot(
        stroke(rounded(-19, -19, 30, 42, 4), WHITE, 2.6),
        fill(polygon(star(2, 11, 8, -4, 2)), WHITE),
        round_stroke("M-12 -23.4H11Q15.4 -23.4 15.4 -19V16M-7 -27.8H15Q19.8 -27.8 19.8 -23V11", WHITE, 1.8),
    )
    for rank in RANKS:
        yield slot(placed(-16.5, -23, value(rank, WHITE)))


def badge(colour, *emblem):
    """A round sign low on the card, clear of the rank and both small suits."""
    return placed(
        CENTRE_X,
        66,
        fill(circle(0, 1, 17.4), DARK, opacity=0.25),
        stroke(circle(0, 0, 15.6), WHITE, 2, fill=colour),
        *emblem,
    )


def wash(colour, opacity):
    return fill(card_outline(0), colour, opacity=opacity)


def finished():
    return [wash("#0B3524", 0.16), badge("#1B9460", round_stroke("M-7.6 .6L-2.4 6L7.8 -5.6", WHITE, 4.2))]


def selected():
    """A frame with the handles of a picked object."""
    blue = "#1D78F0"
    handles = circle(CENTRE_X, 4.6, 3.8) + circle(CENTRE_X, 91.4, 3.8) + circle(4.6, 48, 3.8) + circle(66.4, 48, 3.8)
    return [wash(blue, 0.15), stroke(card_outline(1.1), blue, 2.2), stroke(handles, blue, 1.6, fill=WHITE)]


GREEN, DEEP_GREEN, PALE_GREEN = "#19C37A", "#0A6B41", "#B8FFD9"


def drop_target():
    """Under the dragged cards: a green rim and tint on what shows of the pile around them."""
    return [
        wash("#35D98B", 0.26),
        stroke(card_outline(1.6), DEEP_GREEN, 3.2),
        stroke(card_outline(1.6), PALE_GREEN, 1.4, stroke_dasharray="6 4"),
        placed(CENTRE_X, 66, round_stroke("M-6 -16H6V-2H15L0 14L-15 -2H-6Z", WHITE, 2, fill="#12A565")),
    ]


# How far the landing mark reaches beyond the card; the cards in the air leave room for their shadow on every side.
LANDING_REACH = 8


def landing():
    """Over the dragged cards: a ring just outside the place where they will land, clear of their faces."""
    ring = rounded(-4, -4, WIDTH + 8, HEIGHT + 8, CORNER + 4)
    return [
        stroke(ring, DEEP_GREEN, 6.4),
        stroke(ring, GREEN, 4.4),
        stroke(ring, PALE_GREEN, 1.2, stroke_dasharray="7 5"),
    ]


def lost():
    return [wash(DARK, 0.34), badge("#C4202F", round_stroke("M-6 -6L6 6M6 -6L-6 6", WHITE, 4.2))]


# A glow around a hinted card, within the room that a lying card leaves for its shadow.
HINT_REACH = 3.2


def hint():
    # A rim and sparkles on it, clear of the index and in both the top strip and the left one, which are all that a
    # fan shows of most cards. The face keeps its own colours.
    sparkles = "".join(
        polygon(star(4, size, size * 0.34, x, y)) for x, y, size in ((30.5, 2.4, 6.4), (2.4, 62, 6.4), (68.6, 86, 5))
    )
    glow = rounded(-HINT_REACH / 2, -HINT_REACH / 2, WIDTH + HINT_REACH, HEIGHT + HINT_REACH, CORNER + HINT_REACH / 2)
    return [
        stroke(glow, "#FFD54A", HINT_REACH, stroke_opacity=0.55),
        stroke(card_outline(1.5), "#B86E00", 3.4),
        stroke(card_outline(1.5), "#FFC21A", 2),
        round_stroke(sparkles, "#8A5200", 1.1, fill="#FFD54A"),
    ]


def main():
    for number, picture in enumerate(slots(), FIRST_SLOT):
        write_card(f"slots/{number}", *picture)
    for number, mark in enumerate((finished, selected, drop_target, lost), 1):
        write_card(f"marks/{number}", *mark())
    write_card("marks/5", *hint(), reach=HINT_REACH)
    write_card("marks/6", *landing(), reach=LANDING_REACH)


if __name__ == "__main__":
    main()
