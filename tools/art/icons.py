"""Draws the white line icons, the trophy, the gem and the difficulty meters."""

from drawing import WHITE, fill, place, polar, polygon, star, stroke
from svg import element, write


def circle(x, y, radius):
    return f"M{x - radius:g} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def box(x, y, width, height, r=2):
    corner = f"a{r} {r} 0 0 1"
    return (f"M{x + r:g} {y}H{x + width - r:g}{corner} {r} {r}V{y + height - r:g}{corner} {-r} {r}"
            f"H{x + r:g}{corner} {-r} {-r}V{y + r:g}{corner} {r} {-r}Z")


def cog():
    tooth = (7, -19), (9.5, -11), (9.5, 11), (7, 19)
    corners = (polar(radius, 60 * i + 30 + offset) for i in range(6) for radius, offset in tooth)
    return polygon((12 + x, 12 + y) for x, y in corners)


CARD = box(4.5, 2.5, 15, 19, 2.5)
DIAL = circle(12, 12, 9)

LINES = {
    "menu": "M4 6H20M4 12H20M4 18H20",
    "undo": "M8.5 4.5L4 9L8.5 13.5M4 9H14.75a5.25 5.25 0 0 1 0 10.5H9",
    "redo": "M15.5 4.5L20 9L15.5 13.5M20 9H9.25a5.25 5.25 0 0 0 0 10.5H15",
    "rules": "M12 6.5Q8.5 3.5 2.8 4.8V18.3Q8.5 17 12 20Q15.5 17 21.2 18.3V4.8Q15.5 3.5 12 6.5V20",
    "hint": "M9 17.3C9 14.3 5.7 13.3 5.7 9a6.3 6.3 0 0 1 12.6 0C18.3 13.3 15 14.3 15 17.3ZM10 21H14",
    "finish": "M3 6L10 12L3 18ZM10.5 6L17.5 12L10.5 18ZM21 5.5V18.5",
    "close": "M6 6L18 18M18 6L6 18",
    "back": "M11 5L4 12L11 19M4 12H20",
    "settings": cog() + circle(12, 12, 2.9),
    "leaderboards": "M8.8 20V5H15.2V20M8.8 10.5H2.5V20H21.5V13.5H15.2",
    "achievements": circle(12, 9, 6.2) + circle(12, 9, 2) + "M8.2 14.2L7 21.3L12 19L17 21.3L15.8 14.2",
    "collectables": "M7 4H17L21.5 9.5L12 20.5L2.5 9.5ZM2.5 9.5H21.5M10.3 4L8.3 9.5L12 20.5L15.7 9.5L13.7 4",
    "statistics": "M3.5 4V20H20.5M7.5 15L11.5 10L15 13L20 6.5",
    "language": DIAL + "M3 12H21M12 3C7 7.5 7 16.5 12 21C17 16.5 17 7.5 12 3",
    "sign_in": circle(12, 7.7, 4.2) + "M4.5 20.5C5 13.8 19 13.8 19.5 20.5",
    "privacy": "M12 2.8Q15.5 5.3 19.7 5.5V11.5Q19.7 18 12 21.3Q4.3 18 4.3 11.5V5.5Q8.5 5.3 12 2.8ZM8.8 12L11.2 14.3L15.4 9.7",
    "clear_cache": "M4 6.5H20M9 6.5L9.7 3.2H14.3L15 6.5M5.8 6.5L6.7 19Q6.8 20.8 8.6 20.8H15.4Q17.2 20.8 17.3 19L18.2 6.5M10.1 10.7V16.6M13.9 10.7V16.6",
    "search": circle(10.5, 10.5, 6.7) + "M15.5 15.5L20.5 20.5",
    "new_deal": box(3.5, 6, 13, 15.5) + "M8 2.5H17.5a3 3 0 0 1 3 3V17M10 10.75V16.75M7 13.75H13",
    "restart": "M4.7 8.5A8.2 8.2 0 1 1 4.2 14.5M4 3.5V8.8H9.3",
    "games": "".join(box(x, y, 6.8, 6.8, 1.6) for x in (3.5, 13.7) for y in (3.5, 13.7)),
    "play": "M7.5 4.5L19.5 12L7.5 19.5Z",
    "check": "M4.5 12.8L9.5 17.8L19.5 6.8",
    "lock": box(4.7, 10.3, 14.6, 10.7) + "M8 10.3V7a4 4 0 0 1 8 0V10.3M12 14.5V16.8",
    "clock": DIAL + "M12 7V12L15.5 14.2",
    "chevron_right": "M9 5L16 12L9 19",
    "sound": "M3 9.2H6.7L11.7 5V19L6.7 14.8H3ZM15.3 9Q17.5 12 15.3 15M18.3 5.8Q23.5 12 18.3 18.2",
    "options": "".join(f"M3.5 {y}H{x - 2.2:g}{circle(x, y, 2.2)}M{x + 2.2:g} {y}H20.5" for x, y in ((15, 5.5), (8.5, 12), (14, 18.5))),
    "table": "M6 5.5H18L21.5 13H2.5ZM5 13V19.5M19 13V19.5M9 13V16.5M15 13V16.5",
    "card_back": CARD + "M4.5 9.5L11.5 2.5M4.5 16L17.6 2.9M6.4 21.1L19.5 8M12.5 21.5L19.5 14.5",
    "card_face": CARD,
    "cloud": "M7 19A4.6 4.6 0 0 1 6.3 9.85A5.9 5.9 0 0 1 17.9 10.9A4.07 4.07 0 0 1 17.5 19Z",
}
SOLIDS = {"card_face": "M12 16.3C10.5 14.4 7.9 13 7.9 10.7C7.9 8 11.3 7.5 12 10C12.7 7.5 16.1 8 16.1 10.7C16.1 13 13.5 14.4 12 16.3Z"}

DIFFICULTIES = {"very_easy": "#7fe0a0", "easy": "#bfe36f", "medium": "#face71", "hard": "#ffa060", "very_hard": "#ff7b72"}


def rounded(*children):
    return element("g", *children, stroke_linecap="round", stroke_linejoin="round")


def trophy():
    shades = (0, "#f0b545"), (.3, "#ffeeb0"), (.6, "#face71"), (1, "#cf8a24")
    stops = (element("stop", offset=offset, stop_color=colour) for offset, colour in shades)
    gold = "url(#gold)"
    return [element("defs", element("linearGradient", *stops, id="gold")),
            rounded(stroke("M13 10H5.5C5 19 9 23.5 17 25M35 10H42.5C43 19 39 23.5 31 25", "#e3a53a", 3)),
            fill("M21 28H27Q26 35 32 37.5H16Q22 35 21 28Z", gold), fill("M21 28H27L27.2 32.5H20.8Z", "#b9761c", .6),
            fill("M11.5 6H36.5V15C36.5 25 30 30.5 24 30.5S11.5 25 11.5 15Z", gold),
            fill("M11.5 7H36.5V9H11.5Z", "#b9761c", .45), fill(box(10, 3.5, 28, 4, 2), gold),
            place(24, 18.3, fill(star(5, 7, 3), "#b06f16")),
            fill(box(13, 37, 22, 8, 1.8), "#94562b"), fill(box(11, 43, 26, 2.5, 1.2), "#b06c38"),
            fill(box(18.5, 39, 11, 2.6, .8), gold)]


def gem():
    facets = {"M13 7H35L46 19L24 44L2 19Z": "#35b4ee", "M13 7L15 19H2Z": "#7fdcfb", "M13 7H24L15 19Z": "#c9f4ff",
              "M24 7L33 19H15Z": "#8fe6ff", "M24 7H35L33 19Z": "#5fd0f8", "M35 7L46 19H33Z": "#2ea6e8",
              "M2 19H15L24 44Z": "#2c9fe4", "M15 19H33L24 44Z": "#4cc6f6", "M33 19H46L24 44Z": "#1a70c8",
              "M15 19H26L18.5 28.7Z": "#7fdcfb"}
    return [*(fill(*facet) for facet in facets.items()),
            rounded(stroke("M13 7H35L46 19L24 44L2 19ZM2 19H46", "#dff8ff", .9, .65)),
            place(37, 9, fill(star(4, 7.5, 1.6), WHITE))]


def meter(level, colour):
    """Five rising bars, lit up to the level; the unlit ones are stubs, so the outline alone tells the level."""
    return [fill(box(.4 + 4.8 * i, 14 - 3 * i, 4, 8 + 3 * i, 1), colour) if i < level
            else fill(box(.4 + 4.8 * i, 18.5, 4, 3.5, 1), WHITE, .32) for i in range(len(DIFFICULTIES))]


def main():
    for name, path in LINES.items():
        solids = [fill(SOLIDS[name], WHITE)] if name in SOLIDS else []
        write(f"icons/{name}", 24, 24, rounded(stroke(path, WHITE, 1.9), *solids))
    points = star(5, 9.6, 4.7)
    write("icons/star", 24, 24, rounded(place(12, 12.8, fill(points, WHITE), stroke(points, WHITE, 1.9))))
    write("icons/star_outline", 24, 24, rounded(place(12, 12.8, stroke(points, WHITE, 1.6, .35))))
    write("icons/trophy", 48, 48, *trophy())
    write("icons/gem", 48, 48, *gem())
    for level, (name, colour) in enumerate(DIFFICULTIES.items(), start=1):
        write(f"icons/difficulty_{name}", 24, 24, *meter(level, colour))


if __name__ == "__main__":
    main()
