"""The app icon: the ace of spades over a card back, on green cloth."""

from card_back_emblems import rosette
from card_backs import back
from card_shapes import BLACK, CENTRE_X, GOLD, HEIGHT, WHITE, card_outline, fill, gradient, placed, rounded, stroke
from card_suits import classic
from card_values import value
from svg import write

SIZE = 256


def card(x, y, turn, *picture):
    """A card and its shadow, turned about the middle of its lower edge."""
    shadow = [placed(-drop / 2, drop, fill(card_outline(0), "#021A10", opacity=0.13)) for drop in (1, 2, 3)]
    return placed(x, y, placed(-CENTRE_X, -HEIGHT, *shadow, *picture), turn=turn, scale=1.62)


def main():
    ace = [
        fill(card_outline(0), WHITE),
        placed(4, 4, value("A", BLACK), scale=0.46),
        placed(11.5, 30, classic("spade", BLACK), scale=0.48),
    ]
    write(
        "icons/app",
        SIZE,
        SIZE,
        gradient("cloth", "#1F8F5F", "#0A4630", towards=None),
        fill(rounded(4, 4, 248, 248, 56), "url(#cloth)"),
        stroke(rounded(13, 13, 230, 230, 47), GOLD, 2, opacity=0.75),
        card(120, 200, -14, *back(rosette)),
        card(138, 208, 10, *ace),
    )


if __name__ == "__main__":
    main()
