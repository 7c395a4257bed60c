"""Tables with a geometric ornament."""

import math

from drawing import BLACK, around, fill, mirrored, mix, place, polar, polygon, polyline, ring, star, stroke

from .canvas import GOLD


def deco_fans(canvas):
    lacquer = canvas.linear((0, -120), (0, 110), (0, "#1d3038"), (1, "#080e13"))
    outline = "M-120 0A120 120 0 0 1 120 0A120 120 0 0 0 0 120A120 120 0 0 0-120 0Z"
    ribs = ""
    for degrees in range(-78, -10, 13):
        x, y = polar(104, degrees)
        ribs += f"M0 112Q{x * .1:.0f} {y * .3 + 22:.0f} {x:.0f} {y:.0f}"
    canvas.wash("#0c151a")
    canvas.tile(240, 120, fill(outline, lacquer), mirrored(stroke(ribs, GOLD, 1, .3)),
                stroke("M0 112V-104M-104 0A104 104 0 0 1 104 0", GOLD, 1, .36),
                stroke("M-119 0A119 119 0 0 1 119 0", GOLD, 3, .42), stagger=.5)
    canvas.vignette(.6, .22, "#0a1419")


def star_tiles(canvas):
    canvas.wash("#0f2a58")
    outline = star(8, 100, 76.5)
    petal = canvas.motif(fill("M0-16Q17-40 0-66Q-17-40 0-16Z", "#0b2d52", .75))
    glaze = canvas.radial((0, 0), 100, (0, "#176678"), (1, "#10456b"))
    canvas.tile(200, 200, fill(outline, glaze), stroke(outline, GOLD, 2.6, .42), stroke(star(8, 86, 65.8), "#8fdbe0", 1, .25),
                around(8, petal), fill(star(8, 13, 7), GOLD, .4),
                place(100, 100, fill(star(4, 52, 13), "#1f4b88"), fill(ring(4), GOLD, .4)))
    canvas.vignette(.65, .28, "#0a2044")


def honeycomb(canvas):
    canvas.wash("#1c1204")
    corners = [polar(66, 60 * i - 90) for i in range(6)]
    cell = canvas.motif(fill(polygon(corners), None), stroke(polygon(corners), GOLD, 1, .36),
                        stroke(polygon((x * .8, y * .8) for x, y in corners), GOLD, 1, .13),
                        fill(polygon(corners[1:5] + [(x * .8, y * .8) for x, y in corners[4:0:-1]]), BLACK, .18))
    drift = canvas.wobble(1500)
    for _, _, x, y in canvas.cells(121.2, 105, .5):
        honey = .42 + .25 * drift(x + y * 1.3) + canvas.between(-.18, .28)
        canvas.add(place(x, y, cell, fill=mix("#2c1b05", "#74490c", honey)))
    canvas.speckle()
    canvas.vignette(.5)


def guilloche(canvas):
    """The engine-turned rosette of a watch dial."""
    canvas.ground("#24225e", "#0d0d2c")
    canvas.speckle()
    for radius, depth, lobes, ink in ((80, 56, 6, GOLD), (215, 66, 12, "#aab4ff"), (335, 38, 24, GOLD),
                                      (480, 90, 18, "#aab4ff"), (622, 36, 40, GOLD), (810, 135, 24, "#aab4ff")):
        span = 360 / lobes
        strands = "".join(polyline(polar(radius + depth * math.cos(math.tau * (i / 28 + strand / 7)), span * i / 28)
                                   for i in range(29)) for strand in range(7))
        band = stroke(ring(radius), "#08081f", 2 * depth + 14, .5) if ink == GOLD else ""
        canvas.add(place(*canvas.centre, band, around(lobes, canvas.motif(stroke(strands, ink, 1.2, .3))),
                         stroke(ring(radius + depth + 7), GOLD, 2.4, .24)))


def peacock(canvas):
    canvas.wash("#06262c")
    vane = canvas.linear((0, -140), (0, 140), (0, "#0f5850"), (1, "#051f2b"))
    barbs = "".join(f"M0 {y + 50}Q{reach * .7:.0f} {y + 20} {reach:.0f} {y - 18}" for y in range(-100, 90, 9)
                    for reach in [92 * math.cos((y - 18) / 140 * math.pi / 2) ** 1.2])
    drop = "M0-60C22-40 42-20 42 6A42 42 0 0 1-42 6C-42-20-22-40 0-60Z"
    eye = [place(0, y, fill(drop, colour), scale=size) for y, size, colour in
           ((-22, 1.1, "#2c6742"), (-20, .94, "#62592a"), (-14, .66, "#0f6a72"), (-10, .45, "#16347a"), (-7, .25, "#0a143c"))]
    canvas.tile(190, 140, fill("M0-142C30-90 95-70 95 0S30 90 0 142C-30 90-95 70-95 0S-30-90 0-142Z", vane),
                mirrored(stroke(barbs, "#5cc9a0", 1, .2)), stroke("M0 30V138", GOLD, 1.6, .3), *eye, stagger=.5)
    canvas.vignette(.7, .28, "#05242b")
