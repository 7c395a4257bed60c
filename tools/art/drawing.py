"""Outlines, paints and placements that the tables, icons and flags are drawn with."""

import math

from svg import element, number

WHITE = "#fff"
BLACK = "#000"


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
