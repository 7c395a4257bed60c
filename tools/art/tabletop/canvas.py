"""The surface that a table is painted on, with the paints and layouts that the designs share."""

import math
import random

from drawing import BLACK, fill, mix, place, polar, ring
from svg import element

GOLD = "#e3b866"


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

    def vignette(self, depth=.45, veil=0, colour=BLACK):
        """Darkens the corners. A veil over the middle too quietens a busy pattern, so that empty slots stand out."""
        stops = [(i / 5, colour, veil + (depth - veil) * (i / 5) ** 2.2) for i in range(6)]
        self.wash(self.radial(self.centre, 980, *stops))

    def glow(self, x, y, radius, colour, opacity):
        stops = [(i / 6, colour, opacity * (1 + math.cos(i * math.pi / 6)) / 2) for i in range(7)]
        self.add(place(x, y, fill(ring(radius), self.radial((0, 0), radius, *stops))))

    def grain(self, degrees, pitch, depth, count=90):
        """A paint of uneven dark threads. It costs one fill, and it hides the steps of a gradient beneath."""
        return self.linear((0, 0), polar(pitch * count, degrees), *self._shades(depth, count), repeat=True)

    def weave(self, depth, pitch=1.7):
        for degrees in 0, 90:
            self.wash(self.grain(degrees, pitch, depth))

    def speckle(self, depth=.09):
        """Rings far finer than a pixel: each pixel lands on a chance shade, which gives an even noise at any size."""
        self.wash(self._gradient("radialGradient", self._shades(depth, 200), cx=-310, cy=-470, r=.03,
                                 spreadMethod="repeat"))

    def tile(self, across, down, *children, stagger=0):
        """Repeats a drawing outward from the centre; every other row moves by `stagger` of a step."""
        motif = self.motif(*children)
        columns = math.ceil(self.width / 2 / across + stagger)
        rows = math.ceil(self.height / 2 / down)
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

    def _shades(self, depth, count):
        shades = [self.between(0, depth) for _ in range(count)]
        return [(i / count, BLACK, shade) for i, shade in enumerate(shades + shades[:1])]

    def _gradient(self, kind, stops, **geometry):
        def stop(offset, colour, opacity=None):
            return element("stop", offset=f"{offset:.3g}", stop_color=colour,
                           stop_opacity=None if opacity is None else f"{opacity:.3f}")

        return f"url(#{self._define(kind, [stop(*each) for each in stops], gradientUnits='userSpaceOnUse', **geometry)})"

    def _define(self, kind, children, **attributes):
        name = f"d{len(self._definitions)}"
        self._definitions.append(element(kind, *children, id=name, **attributes))
        return name
