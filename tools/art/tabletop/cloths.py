"""Tables covered in cloth or leather."""

from drawing import BLACK, WHITE, around, fill, mirrored, place, point, polar, polygon, ring, star, stroke

from .canvas import GOLD

SPADE = "M0-20C6-11 17-5 17 4C17 13 6 15 2 8Q2 16 7 20H-7Q-2 16-2 8C-6 15-17 13-17 4C-17-5-6-11 0-20Z"
HEART = "M0 19C-6 10-18 3-18-7C-18-19-3-21 0-9C3-21 18-19 18-7C18 3 6 10 0 19Z"
CLUB = "M-5-3A9 9 0 1 1 5-3A9 9 0 1 1 2 8Q2 16 7 20H-7Q-2 16-2 8A9 9 0 1 1-5-3Z"
DIAMOND = "M0-21Q7-9 16 0Q7 9 0 21Q-7 9-16 0Q-7-9 0-21Z"
SUITS = SPADE, HEART, CLUB, DIAMOND


def _nap(canvas, pale):
    """Loose fibres. They are under a pixel wide, which Qt draws many times faster than a wider line."""
    side = 200

    def fibres():
        return "".join(f"M{point(canvas.between(0, side), canvas.between(0, side))}"
                       f"l{point(*polar(canvas.between(2, 6), canvas.between(0, 360)))}" for _ in range(110))

    patch = canvas.motif(place(-side / 2, -side / 2, stroke(fibres(), pale, .6, .08), stroke(fibres(), BLACK, .6, .13)))
    canvas.add(*(place(x + side / 2, y + side / 2, patch, turn=90 * canvas.random.randrange(4))
                 for x in range(0, canvas.width, side) for y in range(0, canvas.height, side)))


def baize(canvas):
    """The first table, which start-up waits for: keep it to a few fills."""
    pale = "#c9f5d6"
    canvas.ground("#1d7a4c", "#093b26")
    canvas.speckle(.13)
    _nap(canvas, pale)
    petal = canvas.motif(stroke("M0-168C34-178 30-212 0-224C-30-212-34-178 0-168", pale, .9, .13))
    suits = [place(*polar(88, 90 * i - 90), fill(suit, "#04301c", .17), scale=2) for i, suit in enumerate(SUITS)]
    canvas.add(place(*canvas.centre, around(48, petal), *suits, fill(star(4, 26, 7), "#04301c", .17),
                     stroke("".join(map(ring, (156, 162, 230, 236))), pale, .9, .15)))


def linen(canvas):
    canvas.ground("#285f9a", "#112c52")
    canvas.weave(.13, 2)
    canvas.tile(250, 250, stroke("M-125-6H125M-125 6H125M-6-125V125M6-125V125", "#cfe2ff", 5, .08))


def stripes(canvas):
    canvas.ground("#7d2136", "#3a0c19")
    stripe = canvas.motif(fill("M-30-800H30V800H-30Z", BLACK, .14), stroke("M-38-800V800M38-800V800", GOLD, 1.2, .15))
    canvas.add(place(*canvas.centre, *(place(130 * i, 0, stripe) for i in range(-6, 7))))
    canvas.speckle()


def herringbone(canvas):
    canvas.ground("#47505c", "#1d2229")
    canvas.tile(200, 64, fill("M-100-66L0 34V66L-100-34Z", BLACK, .2), fill("M0 2L100-98V-66L0 34Z", BLACK, .13))
    canvas.speckle()


def suits(canvas):
    canvas.ground("#15686e", "#07323a")
    marks = [canvas.motif(fill(suit, "#bff3f0", .09)) for suit in SUITS]
    canvas.add(*(place(x, y, marks[(i + j // 2) % 2 * 2 + j % 2], scale=1.7) for i, j, x, y in canvas.cells(200, 100, .5)))
    canvas.tile(200, 200, stroke("M-100 0L0-100L100 0L0 100Z", BLACK, 1.2, .22))
    canvas.speckle()


def damask(canvas):
    canvas.ground("#561330", "#2c0819")
    silk = "#8a2d4e"
    leaves = ("M0-150C10-128 26-116 22-94C19-80 6-74 0-58Z"
              "M4-46C12-84 40-104 62-92C48-92 46-84 52-76C40-78 34-72 38-62C22-64 14-56 4-46Z"
              "M0-44C14-30 32-14 28 10C25 28 8 34 0 50V26C12 16 14 0 0-16Z"
              "M26-30C40-60 78-64 92-40C82-44 76-42 74-38C98-34 110-10 100 12C98 0 92-6 86-6C92 14 78 30 62 24"
              "C76 16 76-6 64-18C54-28 40-32 26-30Z"
              "M6 58C24 34 52 30 72 48C62 48 58 52 58 56C70 62 70 78 60 88C58 76 52 72 46 72C48 82 42 88 34 90"
              "C38 68 24 56 6 58Z"
              "M0 66C16 74 24 92 18 108C26 106 30 108 32 112C14 116 8 134 0 152Z")
    tendrils = "M34 22C54 16 60-6 48-12C40-15 35-6 42-2M16-118C26-132 40-122 33-113"
    ogee = "M0-210C10-130 140-110 140 0C140 110 10 130 0 210"
    canvas.tile(280, 210, mirrored(fill(leaves, silk, .5), stroke(tendrils, silk, 3.5, .5), stroke(ogee, GOLD, 1.2, .1)),
                place(0, 5, fill(star(4, 10, 4), GOLD, .35)), stagger=.5)
    canvas.weave(.09)
    canvas.vignette(.35)


def tartan(canvas):
    canvas.wash("#14452f")
    sett = [(0, 62, "#14285e", .62), (62, 92, "#04080f", .55), (20, 28, "#04080f", .5), (124, 132, "#a3262c", .38),
            (178, 182, GOLD, .2), (-1.5, 1.5, WHITE, .12)]
    x, y = canvas.centre
    threads = canvas.motif(*(fill(f"M{start}-800H{end}V800H{start}Z", *dye) for start, end, *dye in sett))
    repeat = canvas.motif(mirrored(threads))
    canvas.add(*(place(x, y, *(place(360 * i, 0, repeat) for i in range(-2, 3)), turn=turn) for turn in (0, 90)))
    canvas.wash(canvas.linear((0, 0), (4, 4), (0, BLACK, 0), (.5, BLACK, .25), (1, BLACK, 0), repeat=True))
    canvas.vignette(.4)


def buttoned_leather(canvas):
    canvas.wash("#40200f")
    corners = [(0, -130), (100, 0), (0, 130), (-100, 0)]
    cushion = canvas.radial((-12, -26), 135, (0, "#7a4424"), (.45, "#62341a"), (1, "#33170a"))
    canvas.tile(200, 130, fill(polygon(corners), cushion), stagger=.5)
    dimple = canvas.radial((0, 0), 48, (0, BLACK, .6), (.4, BLACK, .25), (1, BLACK, 0))
    button = canvas.radial((-4, -5), 17, (0, "#96603a"), (1, "#331709"))
    crease = canvas.motif(fill("M0-130Q46-61 100 0Q52-67 0-130Z", "#160802", .6))
    canvas.tile(200, 130, mirrored(crease), stagger=.5)
    canvas.tile(200, 130, place(100, 0, fill(ring(48), dimple), fill(ring(13), button)), stagger=.5)
    canvas.speckle()
    canvas.vignette(.55, .15, "#24100a")
