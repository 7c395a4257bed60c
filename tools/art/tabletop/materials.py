"""Tables of wood, stone and sand."""

import math

from drawing import around, curve, fill, mix, place, polar, polygon, polyline, ring, star, stroke

from .canvas import GOLD


def _plank(canvas, breadth):
    """The figure of one board, whose lines part around a knot."""
    knot_x, knot_y = canvas.between(0, canvas.width), canvas.between(.3, .7) * breadth
    sway = canvas.wobble(1100)
    lines = []
    y = 2
    while y < breadth - 2:
        def height(x):
            parting = 30 * math.tanh((y - knot_y) / 7) * math.exp(-((x - knot_x) / 130) ** 2)
            return y + (parting + 17 * sway(x + y * 2.5)) * math.sin(math.pi * y / breadth)

        line = curve([(x, height(x)) for x in range(0, canvas.width + 50, 50)])
        lines.append(stroke(line, "#1a0b03", canvas.random.choice((.7, 1, 1, 1, 1, 1.2, 1.2, 4)), canvas.between(.1, .36)))
        y += canvas.between(3, 9)
    rings = "".join(curve([(knot_x + 3.2 * u, knot_y + 17 * sway(knot_x + knot_y * 2.5) + v) for u, v in
                           (polar(radius, 30 * i) for i in range(13))]) for radius in (3, 6, 10, 15))
    return [*lines, stroke(rings, "#1a0b03", 1, .35)]


def walnut(canvas):
    breadth = 200
    for y in range(0, canvas.height, breadth):
        sheen = canvas.linear((0, 0), (canvas.width, 260),
                              *((i / 4, mix("#482913", "#704424", canvas.between(0, 1))) for i in range(5)))
        canvas.add(place(0, y, fill(f"M0 0H{canvas.width}V{breadth + 1}H0Z", sheen), *_plank(canvas, breadth),
                         stroke(f"M0 1H{canvas.width}", "#140802", 3, .7), stroke(f"M0 3.5H{canvas.width}", GOLD, 1, .16)))
    canvas.wash(canvas.grain(90, 1.5, .13))
    canvas.vignette()


def marquetry(canvas):
    """A compass rose let into a sunburst of mahogany veneers."""
    canvas.wash("#421a10")
    wedge = polygon([(0, 0), polar(1000, -7.5), polar(1000, 7.5)])
    figure = canvas.motif(fill(wedge, None), fill(wedge, canvas.grain(83, 2.4, .3)),
                          stroke(polyline([(0, 0), polar(1000, 7.5)]), "#170703", 1, .6))
    veneers = [place(0, 0, figure, turn=15 * i, fill="#66291a" if i % 2 else "#4e1e13") for i in range(24)]
    lozenge = canvas.motif(fill("M-19-360L0-372L19-360L0-348Z", "#6c4423"))

    def rays(count, length):
        side = length * .16
        return around(count, fill(polygon([(0, 0), (side, -side), (0, -length)]), "#734826"),
                      fill(polygon([(0, 0), (-side, -side), (0, -length)]), "#25100a"))

    canvas.add(place(*canvas.centre, *veneers, fill(ring(345), "#200b05", .35), stroke(ring(360), "#26110a", 36),
                     around(60, lozenge), stroke(ring(690), "#26110a", 14),
                     stroke("".join(map(ring, (170, 180, 341, 379, 682, 698))), GOLD, 2, .33),
                     place(0, 0, rays(8, 205), turn=22.5), place(0, 0, rays(4, 260), turn=45), rays(4, 336),
                     fill(ring(20), "#25100a"), fill(star(8, 16, 7), "#734826")))
    canvas.wash(canvas.grain(20, 1.6, .08))
    canvas.vignette()


def _vein(canvas, start, degrees, length):
    """A crack that wanders at every scale: each half is bent again at its middle."""
    dx, dy = polar(length, degrees)
    points = [start, (start[0] + dx, start[1] + dy)]
    while len(points) < length / 14:
        bent = points[:1]
        for (x, y), (u, v) in zip(points, points[1:]):
            bend = canvas.between(-.19, .19)
            bent += [((x + u) / 2 + (y - v) * bend, (y + v) / 2 + (u - x) * bend), (u, v)]
        points = bent
    return points


def marble(canvas):
    canvas.ground("#20242b", "#0f1115")

    def seam(points, breadth, colour, opacity):
        swell = canvas.wobble(45, octaves=4)
        far_side = [(x, y + breadth * (.12 + swell(i) ** 2 * 2)) for i, (x, y) in enumerate(points)]
        canvas.add(fill(polygon(points + far_side[::-1]), colour, opacity))

    for _ in range(6):
        canvas.glow(*canvas.anywhere(), canvas.between(240, 380), "#8d9bb0", .06)
    for i, y in enumerate(range(-canvas.width * 6 // 10, canvas.height, 200)):
        vein = _vein(canvas, (-80, y), canvas.between(22, 44), canvas.width * 1.5)
        for breadth, step in (64, 4), (22, 2):
            seam(vein[::step], breadth, "#b9c4d6", .03)
        seam(vein, *((3, "#c9d2e0", .22) if i % 3 else (5, GOLD, .42)))
        for _ in range(6):
            branch = _vein(canvas, canvas.random.choice(vein), canvas.between(-40, 110), canvas.between(120, 480))
            canvas.add(stroke(polyline(branch), "#c9d2e0" if i % 3 else GOLD, .9, canvas.between(.08, .24)))
    canvas.speckle()
