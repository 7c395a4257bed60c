"""The style of the win celebration: softly lit shapes in a cream rim, which reads on any table and over cards."""

import math

from svg import element, number, write

SIDE = 96

# A colour is its (lit, plain, shaded) tones.
RED = ("#FF7B6E", "#E22B3A", "#9E1127")
BLACK = ("#69748F", "#262C3D", "#0E111B")
GOLD = ("#FFF3B8", "#FACE51", "#D98C1A")
ORANGE = ("#FFC066", "#F7891F", "#C4520D")
GREEN = ("#9BE57F", "#3BAA50", "#176C38")
BLUE = ("#A6DEFF", "#3E9BE8", "#1F5CB0")
PURPLE = ("#CFA9FF", "#8655D6", "#4B2A8F")
PINK = ("#FFD6E4", "#FF8DB4", "#D94F85")
BROWN = ("#C98F5A", "#935A2E", "#573017")
TAN = ("#F5CE97", "#D89C58", "#A0652E")
WHITE = ("#FFFFFF", "#F7F5FA", "#C3C4DC")
SKIN = ("#FFE8D2", "#FFCFA8", "#E09F78")
CREAM = "#FFFBF0"
INK = "#38221C"

HEART = ("M48 86C38 73 10 57 10 33C10 20 19 12 30 12C38 12 45 17 48 25"
         "C51 17 58 12 66 12C77 12 86 20 86 33C86 57 58 73 48 86Z")


def oval(x, y, rx, ry=None):
    """The path of a circle or an ellipse."""
    arc = f"a{number(rx)} {number(ry or rx)} 0 1 0"
    return f"M{number(x - rx)} {number(y)}{arc} {number(2 * rx)} 0{arc} {number(-2 * rx)} 0Z"


def polar(radius, degrees, x=SIDE / 2, y=SIDE / 2):
    """The point at an angle clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polyline(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points)


def star(x, y, outer, inner, points=5):
    return polyline(polar(inner if i % 2 else outer, i * 180 / points, x, y) for i in range(2 * points)) + "Z"


def turn(degrees, x=SIDE / 2, y=SIDE / 2):
    return f"rotate({number(degrees)} {number(x)} {number(y)})"


class Sticker:
    """One picture, painted back to front. Solids and limbs make up the outline that the rim follows."""

    def __init__(self, transform=None, width=SIDE):
        self.transform = transform
        self.width = width
        self.gradients = {}
        self.outline = []
        self.layers = []

    def lit(self, colour):
        """The paint of a colour lit from the upper left."""
        name = "c" + colour[1][1:]
        stops = (element("stop", offset=at, stop_color=tone) for at, tone in zip((0, 0.5, 1), colour))
        self.gradients[name] = element("radialGradient", *stops, id=name, cx=0.36, cy=0.26, r=0.85)
        return f"url(#{name})"

    def solid(self, path, colour, at=None, edge=1.0):
        self.outline.append((path, edge, at))
        self.layers.append(element("path", d=path, fill=self.lit(colour), stroke=colour[2] if edge else None,
                                   stroke_width=edge or None, transform=at))

    def limb(self, path, colour, width, at=None):
        self.outline.append((path, width + 1, at))
        self.line(path, colour[2], width + 1, at)
        self.line(path, colour[1], width - 0.8, at)

    def flat(self, path, tone, at=None, opacity=None):
        self.layers.append(element("path", d=path, fill=tone, opacity=opacity, transform=at))

    def line(self, path, tone, width, at=None, opacity=None, **stroke):
        self.layers.append(element("path", d=path, stroke=tone, stroke_width=float(width), opacity=opacity,
                                   transform=at, **stroke))

    def gleam(self, path, width=3, at=None):
        self.line(path, "#FFFFFF", width, at, opacity=0.65)

    def eye(self, x, y, size):
        self.flat(oval(x, y, size * 0.8, size), INK)
        self.flat(oval(x - size * 0.22, y - size * 0.38, size * 0.3), "#FFFFFF")

    def cheek(self, x, y, size):
        self.flat(oval(x, y, size, size * 0.68), "#FF6B7A", opacity=0.45)

    def save(self, name, rim=2.4):
        rims = []
        if rim:
            # The darker hairline keeps the rim apart from a white card.
            for tone, reach in (("#C9A45C", rim + 0.8), (CREAM, rim)):
                paths = (element("path", d=path, stroke_width=float(width + 2 * reach), transform=at)
                         for path, width, at in self.outline)
                rims.append(element("g", *paths, stroke=tone))
        definitions = [element("defs", *self.gradients.values())] if self.gradients else []
        write(f"celebration/{name}", self.width, SIDE, *definitions,
              element("g", *rims, *self.layers, fill="none", stroke_linejoin="round", stroke_linecap="round",
                      transform=self.transform))
