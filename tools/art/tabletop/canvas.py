"""The surface that a table is painted on, with the paints and layouts that the designs share."""

import math
import random

from svg import element, number

WHITE = "#fff"
BLACK = "#000"
GOLD = "#e3b866"


def mix(first, second, share):
    """The colour `share` of the way from one `#rrggbb` to another."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def point(x, y):
    return f"{number(round(x, 1))} {number(round(y, 1))}"


def polyline(points):
    return "M" + " ".join(point(*each) for each in points)


def polygon(points):
    return polyline(points) + "Z"


def curve(points):
    """A smooth line that is drawn towards each of the points."""
    bends = (f"Q{point(x, y)} {point((x + u) / 2, (y + v) / 2)}" for (x, y), (u, v) in zip(points[1:], points[2:]))
    return f"M{point(*points[0])}{''.join(bends)}L{point(*points[-1])}"


def star(rays, outer, inner):
    return polygon(polar(inner if i % 2 else outer, i * 180 / rays - 90) for i in range(2 * rays))


def ring(radius):
    r = number(radius)
    return f"M-{r} 0A{r} {r} 0 1 1 {r} 0A{r} {r} 0 1 1 -{r} 0Z"


def fill(path, paint, opacity=None):
    return element("path", d=path, fill=paint, fill_opacity=opacity)


def stroke(path, paint, width, opacity=None):
    return element("path", d=path, fill="none", stroke=paint, stroke_width=width, stroke_opacity=opacity)


def place(x, y, *children, turn=0, scale=1, **attributes):
    steps = [f"translate({point(x, y)})"] if x or y else []
    steps += [f"rotate({number(turn)})"] if turn else []
    steps += [f"scale({number(scale)})"] if scale != 1 else []
    return element("g", *children, transform=" ".join(steps) or None, **attributes)


def mirrored(*children):
    return "".join(children) + element("g", *children, transform="scale(-1 1)")


def around(count, *children):
    return "".join(place(0, 0, *children, turn=360 * i / count) for i in range(count))


class Canvas:
    """Collects one picture. Its random numbers depend on the seed alone."""

    def __init__(self, width, height, seed):
        self.width, self.height = width, height
        self.centre = width / 2, height / 2
        self.random = random.Random(seed)
        self.between = self.random.uniform
        self._definitions = []
        self._layers = []

    def elements(self):
        return ["<defs>", *self._definitions, "</defs>", *self._layers]

    def add(self, *layers):
        self._layers += layers

    def anywhere(self):
        return self.between(0, self.width), self.between(0, self.height)

    def motif(self, *children):
        """Stores a drawing once, and returns the element that repeats it."""
        return element("use", href="#" + self._define("g", children))

    def linear(self, start, end, *stops, repeat=False):
        """A paint. A stop is (offset, colour) or (offset, colour, opacity)."""
        return self._gradient("linearGradient", stops, x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                              spreadMethod="repeat" if repeat else None)

    def radial(self, centre, radius, *stops):
        return self._gradient("radialGradient", stops, cx=centre[0], cy=centre[1], r=radius)

    def wash(self, paint):
        self.add(element("rect", width=self.width, height=self.height, fill=paint))

    def ground(self, lit, shaded):
        """Cloth under a lamp that hangs a little above the middle."""
        stops = [(i / 6, mix(lit, shaded, (i / 6) ** 1.7)) for i in range(7)]
        self.wash(self.radial((self.width / 2, self.height * .44), 1040, *stops))

    def vignette(self, depth=.45):
        self.wash(self.radial(self.centre, 980, *[(i / 5, BLACK, depth * (i / 5) ** 2.2) for i in range(6)]))

    def glow(self, x, y, radius, colour, opacity):
        stops = [(i / 6, colour, opacity * (1 + math.cos(i * math.pi / 6)) / 2) for i in range(7)]
        self.add(place(x, y, fill(ring(radius), self.radial((0, 0), radius, *stops))))

    def grain(self, degrees, pitch, depth, count=90):
        """A paint of uneven dark threads. It costs one fill, and it hides the steps of a gradient beneath."""
        shades = [self.between(0, depth) for _ in range(count)]
        stops = [(i / count, BLACK, shade) for i, shade in enumerate(shades + shades[:1])]
        return self.linear((0, 0), polar(pitch * count, degrees), *stops, repeat=True)

    def weave(self, depth=.07, pitch=1.7, degrees=45):
        for direction in degrees, degrees + 90:
            self.wash(self.grain(direction, pitch, depth))

    def tile(self, across, down, *children, stagger=0):
        """Repeats a drawing outward from the centre; every other row moves by `stagger` of a step."""
        motif = self.motif(*children)
        columns = math.ceil(self.width / 2 / across + stagger)
        rows = math.ceil(self.height / 2 / down) + 1
        row = self.motif(*(place(i * across, 0, motif) for i in range(-columns, columns + 1)))
        x, y = self.centre
        self.add(*(place(x + j % 2 * stagger * across, y + j * down, row) for j in range(-rows, rows + 1)))

    def cells(self, across, down, stagger=0):
        """Yields (column, row, x, y) for a grid that overhangs every edge."""
        for j in range(-1, math.ceil(self.height / down) + 2):
            for i in range(-1, math.ceil(self.width / across) + 2):
                yield i, j, (i + j % 2 * stagger) * across, j * down

    def wobble(self, wavelength, octaves=3):
        """A smooth random function of one number, roughly within -1 and 1."""
        waves = [(.6 * .5 ** i, math.tau * 2.1 ** i / wavelength * self.between(.8, 1.2), self.between(0, math.tau))
                 for i in range(octaves)]
        return lambda t: sum(size * math.sin(t * rate + phase) for size, rate, phase in waves)

    def _gradient(self, kind, stops, **geometry):
        def stop(offset, colour, opacity=None):
            return element("stop", offset=f"{offset:.3g}", stop_color=colour,
                           stop_opacity=None if opacity is None else f"{opacity:.3f}")

        return f"url(#{self._define(kind, [stop(*each) for each in stops], gradientUnits='userSpaceOnUse', **geometry)})"

    def _define(self, kind, children, **attributes):
        name = f"d{len(self._definitions)}"
        self._definitions.append(element(kind, *children, id=name, **attributes))
        return name
