"""Tables that show a picture. The detail keeps low and to the sides, away from the top row of cards."""

import math

from drawing import around, fill, mirrored, mix, place, point, polar, polyline, ring, star, stroke

from .canvas import GOLD


def _sky(canvas, *colours):
    stops = ((i / (len(colours) - 1), colour) for i, colour in enumerate(colours))
    canvas.wash(canvas.linear((0, 0), (0, canvas.height), *stops))


def _stars(canvas, count):
    dot = canvas.motif(fill(ring(1), "#dfe8ff"))
    canvas.add(*(place(*canvas.anywhere(), dot, scale=.7 + 1.6 * canvas.between(0, 1) ** 5,
                       fill_opacity=canvas.between(.2, .7)) for _ in range(count)))


def _below(canvas, outline):
    return f"{outline}V{canvas.height}H0Z"


def night_sky(canvas):
    _sky(canvas, "#080e2a", "#111d4a", "#1a2a5e")
    for i in range(7):
        canvas.glow(canvas.width * i / 6, canvas.height * (.9 - i / 8), 360, "#7a55c8" if i % 2 else "#3f7fd0", .17)
    canvas.speckle()
    _stars(canvas, 650)
    sparkle = canvas.motif(fill(star(4, 11, 2.4), GOLD, .75))
    plough = [(0, 0), (80, -22), (135, 8), (200, 42), (212, 108), (312, 118), (338, 44), (200, 42)]
    queen = [(0, 0), (52, 70), (116, 44), (176, 100), (226, 22)]
    for across, down, figure in (.1, .68, plough), (.52, .36, queen):
        canvas.add(place(across * canvas.width, down * canvas.height, stroke(polyline(figure), GOLD, 1.2, .28),
                         *(place(x, y, sparkle) for x, y in dict.fromkeys(figure))))
    moon = canvas.width * .82, canvas.height * .76
    canvas.glow(*moon, 190, "#9db4f0", .13)
    canvas.add(place(*moon, fill("M0-70A70 70 0 1 0 58 39A62 62 0 0 1 0-70Z", "#f0cf8a", .62)))
    ticks = canvas.motif(stroke("M0-900v14M15.7-899.9v7M31.4-899.5v7M47.1-898.8v7M62.8-897.8v7", GOLD, 1, .25))
    canvas.add(place(canvas.width * .4, 0, around(72, ticks), stroke(ring(900) + ring(912) + ring(560), GOLD, 1, .17)))


def waves(canvas):
    canvas.wash("#0d3a5c")
    for j, y in enumerate(range(-60, canvas.height + 130, 115)):
        water = canvas.linear((0, -80), (0, 130), (0, "#185f86"), (1, "#082444"))
        crest = "M0 30C90 30 130-72 220-72C262-72 288-46 280-18C272-40 240-42 234-14C228 14 270 30 320 30"
        ripples = "".join(f"M0 {30 + d}C{90 + d * .3} {30 + d} {130 + d * .2} {-62 + d * 1.3} {222 - d * .2} {-60 + d * 1.2}"
                          f"M{222 - d * .2} {-60 + d * 1.2}C{205 - d * .1} {d * .8} 250 {30 + d} 320 {30 + d}"
                          for d in range(14, 84, 14))
        spray = [place(x, v, fill(ring(r), "#bfe6f2", .3)) for x, v, r in ((292, -52, 4), (298, -30, 3), (276, -72, 2.5))]
        wave = canvas.motif(fill(crest + "h1V150H0Z", water), stroke(ripples, "#8fd0e6", 1, .2),
                            stroke(crest, "#bfe6f2", 3, .36), *spray)
        canvas.add(*(place(x - j % 2 * 160, y, wave) for x in range(0, canvas.width + 160, 320)))
    canvas.vignette(.65, .3, "#08243f")


def palms(canvas):
    canvas.ground("#0d3324", "#061c15")
    canvas.speckle()
    leaflet = canvas.motif(fill("M0 0Q48-24 150-4Q62 12 0 0Z", None), stroke("M0 0Q60-8 146-4", "#03140d", 1, .4))
    leaflets = [place(90 * t * t, -520 * t, leaflet, turn=-90 + 20 * t + side * (72 - 58 * t * t),
                      scale=.45 + .7 * math.sin(math.pi * t ** .8))
                for t in (i / 17 for i in range(2, 18)) for side in (-1, 1)]
    frond = canvas.motif(*leaflets, fill("M-4 0Q-3-260 90-520Q3-260 4 0Z", None))
    for count, size, green in (11, 1.15, "#0f402c"), (9, .95, "#144e34"), (7, .66, "#1e5f3c"):
        for i in range(count):
            degrees = 360 * (i + canvas.between(0, .6)) / count
            x, y = polar(1, degrees)
            reach = .55 / max(abs(x), abs(y))
            canvas.add(place(canvas.width * (.5 + x * reach), canvas.height * (.5 + y * reach), frond,
                             turn=degrees - 100 + canvas.between(-28, 28), scale=size, fill=green))
    canvas.vignette(.35)


def mountains(canvas):
    _sky(canvas, "#1d1a45", "#4c2853", "#964a46", "#964a46")
    sun = canvas.width * .68, canvas.height * .48
    canvas.glow(*sun, 380, "#e08a58", .16)
    canvas.add(place(*sun, fill(ring(78), "#e08a58", .42)))
    for i in range(5):
        level, ridge = canvas.height * (.53 + .1 * i), canvas.wobble(760, octaves=5)
        rock = mix("#4c2b50", "#130f2a", i / 4)
        haze = canvas.linear((0, level - 70), (0, level + 190), (0, rock), (1, mix(rock, "#96505c", .4 - .08 * i)))
        outline = polyline((x, level + 80 * ridge(x)) for x in range(0, canvas.width + 10, 10))
        canvas.add(fill(_below(canvas, outline), haze))
    canvas.speckle()


def blossom(canvas):
    canvas.ground("#43243f", "#1f1024")
    canvas.weave(.1)
    blush = canvas.radial((0, 0), 30, (0, "#6e2547"), (1, "#975273"))
    petal = canvas.motif(fill("M0 0C-17-10-15-26-5-30L0-26L5-30C15-26 17-10 0 0Z", blush))
    flower = canvas.motif(around(5, petal), fill(star(10, 10, 2), GOLD, .6))
    flowers = []

    def bough(x, y, degrees, girth):
        dx, dy = polar(canvas.between(60, 100), degrees)
        canvas.add(place(x, y, stroke(f"M0 0L{point(dx, dy)}", "#150912", girth), stroke_linecap="round"))
        if girth < 11:
            flowers.append(place(x + dx, y + dy, flower, turn=canvas.between(0, 72), scale=canvas.between(.5, 1.05)))
        if girth > 3.5:
            turn = canvas.between(8, 26) * canvas.random.choice((-1, 1))
            bough(x + dx, y + dy, degrees + turn, girth * .76)
            bough(x + dx, y + dy, degrees - math.copysign(42, turn), girth * .42)

    bough(-30, canvas.height * .9, -18, 25)
    bough(canvas.width + 30, canvas.height * .34, 170, 21)
    bough(canvas.width + 30, canvas.height * .97, 205, 13)
    canvas.add(*flowers, *(place(*canvas.anywhere(), petal, turn=canvas.between(0, 360), scale=canvas.between(.4, .8),
                                 fill_opacity=.45) for _ in range(40)))
    canvas.vignette(.3)


def aurora(canvas):
    _sky(canvas, "#060f22", "#09253a", "#0d3f48")
    _stars(canvas, 220)
    for level, colour in (.34, "#5a8cf0"), (.52, "#2fd0b8"), (.68, "#45e69a"):
        light = canvas.linear((0, -330), (0, 24), (0, "#8a50e0", 0), (.4, "#6a70e0", .14), (.9, colour, .7), (1, colour, 0))
        ray = canvas.motif(fill("M0-330H18V24H0Z", light))
        fold, flicker = canvas.wobble(1150), canvas.wobble(330, octaves=5)
        canvas.add(*(place(x, canvas.height * level + 110 * fold(x) - (x - canvas.width / 2) * .12, ray,
                           fill_opacity=.12 + .075 * flicker(x)) for x in range(-18, canvas.width, 6)))
    canvas.speckle()
    ridge = canvas.wobble(620, octaves=4)
    hills = polyline((x, canvas.height - 150 + 50 * ridge(x)) for x in range(0, canvas.width + 20, 20))
    fir = canvas.motif(mirrored(fill("M-1-150L15-108L7-110L24-70L13-73L33-30L19-34L40 8H-1Z", "#030f16")))
    canvas.add(fill(_below(canvas, hills), "#08222e"),
               *(place(x + canvas.between(-12, 12), canvas.height, fir,
                       scale=canvas.between(.45, .85) + 3 * (x / canvas.width - .5) ** 2)
                 for x in range(0, canvas.width + 30, 30)))
