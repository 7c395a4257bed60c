"""The card's outline, its inks and the drawing helpers that all card pictures share."""

import math
import re

from svg import element, number, write

WIDTH, HEIGHT, CORNER = 71, 96, 5.5
CENTRE_X, CENTRE_Y = WIDTH / 2, HEIGHT / 2
BLACK, RED, WHITE, GOLD = "#171B24", "#CE1B2E", "#FFF", "#FACE71"
EDGE = "#7F8890"


def write_card(name, *children, reach=0):
    write(f"cards/{name}", WIDTH, HEIGHT, *children, reach=reach)


# The outlines that `circle` and a straight `line` of two points write, and a path element without children.
CIRCLE = re.compile(r"M(-?[\d.]+) (-?[\d.]+)a([\d.]+) \3 0 1 0 ([\d.]+) 0a\3 \3 0 1 0 -\4 0Z")
SEGMENT = re.compile(r"M(-?[\d.]+) (-?[\d.]+)L(-?[\d.]+) (-?[\d.]+)")
PATH = re.compile(r'<path d="([^"]*)"([^>]*)/>')


def circles(outline):
    """The circles, as (x, y, radius), of an outline made only of `circle` shapes; else None."""
    found, at = [], 0
    for match in CIRCLE.finditer(outline):
        if match.start() != at:
            return None
        radius = float(match[3])
        found.append((float(match[1]) + radius, float(match[2]), radius))
        at = match.end()
    return found if found and at == len(outline) else None


def far_apart(dots):
    """Whether no two circles come within a unit of each other. Filled one by one, circles that overlap would paint
    their shared part twice, which would show under any opacity and along their edges."""
    return all(math.dist(a[:2], b[:2]) >= a[2] + b[2] + 1 for i, a in enumerate(dots) for b in dots[i + 1 :])


def as_shape(path):
    """A path, if it is only circles or a stroked segment, as those shapes: Qt keeps a path's outline a second time
    once it has drawn it, and circles and lines it keeps as a few numbers. They are drawn the same but for rounding."""
    outline, attributes = path[1], path[2]
    dots = circles(outline)
    if dots and far_apart(dots):
        shapes = "".join(element("circle", cx=number(x), cy=number(y), r=number(r)) for x, y, r in dots)
        return f"<g{attributes}>{shapes}</g>" if attributes else shapes
    segment = SEGMENT.fullmatch(outline)
    if segment and (not attributes or 'fill="none"' in attributes):
        x1, y1, x2, y2 = segment.groups()
        return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{attributes}/>'
    return path[0]


def simplified(*children):
    """The pictures' paths that are circles or segments, as those shapes."""
    return [PATH.sub(as_shape, child) for child in children]


def fill(outline, colour, **attributes):
    return element("path", d=outline, fill=colour, **attributes)


def stroke(outline, colour, width, **attributes):
    return element("path", d=outline, **{"fill": "none", "stroke": colour, "stroke_width": width, **attributes})


def apart(outlines, **attributes):
    """Shapes painted alike, each a path of its own in one group.

    Qt sweeps a filled outline band by band, and a band holds only so much of it, so one outline of many shapes spread
    over the card is drawn several times slower than the same shapes one by one. Shapes that share a pixel are blended
    there rather than filled as one, which shows only where lines cross, and then hardly.
    """
    return element("g", *(element("path", d=outline) for outline in outlines if outline), **attributes)


def fills(outlines, colour, **attributes):
    return apart(outlines, fill=colour, **attributes)


def strokes(outlines, colour, width, **attributes):
    return apart(outlines, **{"fill": "none", "stroke": colour, "stroke_width": width, **attributes})


def round_stroke(outline, colour, width, **attributes):
    return stroke(outline, colour, width, stroke_linecap="round", stroke_linejoin="round", **attributes)


def placed(x, y, *children, scale=1, turn=0):
    """The children, drawn about the origin, moved to (x, y)."""
    transform = f"translate({number(x)} {number(y)})"
    transform += f" rotate({number(turn)})" if turn else ""
    transform += f" scale({scale:.3g})" if scale != 1 else ""
    return element("g", *children, transform=transform)


def define(name, *children):
    return element("defs", element("g", *children, id=name))


def use(name, **attributes):
    return element("use", href=f"#{name}", **attributes)


def gradient(name, *colours, towards=(0, 1)):
    """Evenly spread colours, painted with `url(#name)`; `towards=None` spreads them from the middle outwards."""
    stops = [element("stop", offset=i / (len(colours) - 1), stop_color=colour) for i, colour in enumerate(colours)]
    if towards is None:
        return element("defs", element("radialGradient", *stops, id=name, cx=0.5, cy=0.5, r=0.7))
    return element("defs", element("linearGradient", *stops, id=name, x1=0, y1=0, x2=towards[0], y2=towards[1]))


def polar(radius, degrees, x=0, y=0):
    """The point at a clockwise angle from straight above (x, y)."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def line(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points)


def polygon(points):
    return line(points) + "Z"


def star(tips, outer, inner, x=0, y=0):
    return [polar(inner if i % 2 else outer, i * 180 / tips, x, y) for i in range(2 * tips)]


def circle(x, y, radius):
    arc = f"a{number(radius)} {number(radius)} 0 1 0"
    return f"M{number(x - radius)} {number(y)}{arc} {number(2 * radius)} 0{arc} {number(-2 * radius)} 0Z"


def rounded(x, y, width, height, radius):
    r, across, down = number(radius), number(width - 2 * radius), number(height - 2 * radius)
    arc = f"a{r} {r} 0 0 1"
    return (
        f"M{number(x + radius)} {number(y)}h{across}{arc} {r} {r}v{down}{arc} -{r} {r}"
        f"h-{across}{arc} -{r} -{r}v-{down}{arc} {r} -{r}Z"
    )


def card_outline(inset):
    return rounded(inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset, max(CORNER - inset, 2))


def card_edge(colour=EDGE):
    """The fine line that keeps overlapping cards apart."""
    return stroke(card_outline(0.4), colour, 0.8)


def _cut(points, axis, limit, side, closed):
    """What lies on one side of a horizontal or vertical line."""
    kept = []
    for i, point in enumerate(points):
        before = points[i - 1]
        inside = side * (point[axis] - limit) >= 0
        if (i or closed) and inside != (side * (before[axis] - limit) >= 0):
            share = (limit - before[axis]) / (point[axis] - before[axis])
            kept.append(tuple(a + share * (b - a) for a, b in zip(before, point)))
        if inside:
            kept.append(point)
    return kept


def clipped(shapes, closed=True):
    """One path of the polygons (or open lines), cut off just inside the card, since Qt has no clip paths.

    The caller hides the cut under a border wider than the margin.
    """
    margin = 2
    outline = ""
    for points in shapes:
        for axis, size in enumerate((WIDTH, HEIGHT)):
            points = _cut(_cut(points, axis, margin, 1, closed), axis, size - margin, -1, closed)
        if len(points) > 1:
            outline += polygon(points) if closed else line(points)
    return outline


def clipped_apart(shapes, closed=True):
    """Each shape cut off as `clipped` cuts it, an outline of its own; those wholly outside are left out."""
    return [outline for outline in (clipped([shape], closed) for shape in shapes) if outline]


def border(width, colour):
    return fill(card_outline(0.4) + card_outline(width), colour, fill_rule="evenodd")
