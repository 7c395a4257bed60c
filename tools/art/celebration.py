"""Draws the everyday celebrations: suits and smiley, blossoms, ball, leaves, snow and fireworks."""

from sticker import (BLACK, BLUE, CREAM, GOLD, GREEN, HEART, INK, ORANGE, PINK, PURPLE, RED, WHITE, Sticker, oval,
                     polar, polyline, star, turn)

CLUB = ("M48 8C59 8 66.5 16 66.5 26C66.5 30 65 34 63 37C77 32 89 41 89 54.5C89 65 81 73 71 73C63 73 56 69 52 62"
        "C52 74 55 82 63 88H33C41 82 44 74 44 62C40 69 33 73 25 73C15 73 7 65 7 54.5C7 41 19 32 33 37"
        "C31 34 29.5 30 29.5 26C29.5 16 37 8 48 8Z")
DIAMOND = "M48 6Q63 30 83 48Q63 66 48 90Q33 66 13 48Q33 30 48 6Z"
SPADE = ("M48 6C58 21 86 35 86 56C86 67 78 74 68 74C61 74 55 70 52 65C52 75 55 83 63 88H33C41 83 44 75 44 65"
         "C41 70 35 74 28 74C18 74 10 67 10 56C10 35 38 21 48 6Z")


def suits():
    shapes = ((CLUB, BLACK, "M35.5 26Q36 16 46 14M13 54Q14 44 23 42"), (DIAMOND, RED, "M46 20Q37 34 26 45"),
              (HEART, RED, "M16.5 33Q17 20 29 18.5"), (SPADE, BLACK, "M16.5 55Q17 43 32 31"))
    for n, (path, colour, gleam) in enumerate(shapes):
        s = Sticker()
        s.solid(path, colour, edge=1.4)
        s.gleam(gleam, 3.4)
        s.save(f"suit_{n}", rim=3.2)


def smiley():
    s = Sticker()
    s.solid(oval(48, 48, 41), ("#FFF4A8", "#FFD23F", "#E8901A"), edge=1.4)
    s.gleam("M15 38Q20 20 37 15", 3.4)
    for side in (-1, 1):
        s.eye(48 + 13.5 * side, 38, 7.6)
        s.cheek(48 + 29 * side, 51, 6.5)
    s.flat("M27 54Q48 59 69 54Q71.5 54 71 56.5C68 71 58 78 48 78C38 78 28 71 25 56.5Q24.5 54 27 54Z", INK)
    s.flat("M29 56.5Q48 61 67 56.5L65.5 61.5Q48 66 30.5 61.5Z", "#FFFFFF")
    s.flat("M37 73Q48 64 59 73Q48 80 37 73Z", "#FF6B72")
    s.save("smiley_0", rim=3.2)


def blossoms():
    notched = "M48 48C30 36 28 16 42 5L48 11L54 5C68 16 66 36 48 48Z"
    rounded = "M48 48C22 30 30 5 48 5C66 5 74 30 48 48Z"
    kinds = ((notched, ("#FFF0F5", "#FFBDD4", "#E87FA6")), (rounded, ("#FFFFFF", "#FFF1F5", "#E3A9BE")),
             (rounded, PINK))
    for n, (petal, colour) in enumerate(kinds):
        s = Sticker()
        for angle in range(0, 360, 72):
            s.solid(petal, colour, turn(angle), edge=1.4)
        s.flat(oval(48, 48, 14), PINK[2], opacity=0.3)
        for i in range(10):
            tip = polar(15 if i % 2 else 21, i * 36)
            s.line(polyline([(48, 48), tip]), "#C93F75", 1.3)
            s.solid(oval(*tip, 2.4), GOLD, edge=0)
        s.solid(oval(48, 48, 6), GOLD)
        s.save(f"blossom_{n}", rim=0)


def ball():
    s = Sticker()
    s.solid(oval(48, 48, 45), WHITE)
    cap = (39, 35)
    for i, colour in enumerate((RED, BLUE, GOLD)):
        start, end = i * 120 + 10, i * 120 + 78
        bends = [polar(30, angle - 26, 44, 42) for angle in (start, end)]
        points = (cap, bends[0], polar(45, start), polar(45, end), bends[1], cap)
        s.solid("M{}Q{} {}A45 45 0 0 1 {}Q{} {}Z".format(*(polyline([p])[1:] for p in points)), colour, edge=0.6)
    s.solid(oval(*cap, 7.5), WHITE)
    s.flat("M88 27.4A45 45 0 0 1 22 84.7A54 54 0 0 0 88 27.4Z", BLACK[1], opacity=0.14)
    s.gleam("M11 39Q15 21 31 13")
    s.save("ball_0", rim=0)


def leaves():
    half = ((48, 4), (56, 21), (64, 17), (61, 40), (72, 28), (75, 35), (89, 32), (84, 47), (90, 52), (69, 67), (71, 75),
            (48, 72))
    maple = polyline(half + tuple((96 - x, y) for x, y in half[-2:0:-1])) + "Z"
    oak = ("M48 5C56 5 58 13 56 21C68 12 73 26 61 37C79 28 81 46 63 55C77 53 73 70 48 78"
           "C23 70 19 53 33 55C15 46 17 28 35 37C23 26 28 12 40 21C38 13 40 5 48 5Z")
    beech = "M48 4C58 20 76 32 75 53C74 69 60 77 48 79C36 77 22 69 21 53C20 32 38 20 48 4Z"
    fan = "M48 68L80 42M48 68L16 42M48 46L56 32M48 46L40 32M48 68L64 66M48 68L32 66"
    ribs = "".join(f"M{48 - reach} {y - 13}L48 {y}L{48 + reach} {y - 13}"
                   for y, reach in ((39, 12), (55, 19), (70, 17)))
    for n, (blade, veins, colour) in enumerate(((maple, fan, RED), (oak, ribs, ORANGE), (beech, ribs, GOLD),
                                                (maple, fan, ORANGE))):
        s = Sticker()
        s.solid(blade, colour, edge=2.0)
        s.line(veins + "M48 18V72", colour[2], 1.7, opacity=0.8)
        s.line("M48 66Q47 84 53 92", colour[2], 3.2)
        s.save(f"leaf_{n}", rim=0)


def snow():
    arms = ("M48 48V6M38 12L48 21L58 12M36 25L48 34L60 25", "M48 48V20L42 13L48 5L54 13L48 20M35 25.5L48 33L61 25.5",
            "M48 36V6M41 10L48 16L55 10M38 19L48 27L58 19M48 36L58.4 42")
    for n, arm in enumerate(arms):
        s = Sticker()
        for tone, width in (("#7DB7E8", 7), ("#FFFFFF", 4)):
            for angle in range(0, 360, 60):
                s.line(arm, tone, width, turn(angle))
        s.save(f"snow_{n}", rim=0)


def fireworks():
    for n, (outer, inner) in enumerate(((GOLD, ORANGE), (RED, GOLD), (BLUE, GREEN), (PURPLE, PINK))):
        s = Sticker()
        rays = 14 + 2 * n
        for radius in (18, 12, 7):
            s.flat(oval(48, 48, radius), inner[0], opacity=0.1)
        for i in range(rays):
            at, between = turn(i * 360 / rays), turn((i + 0.5) * 360 / rays)
            tip = 8 + 3 * (i % 2)
            s.flat(f"M48 33L46.6 {tip + 2}Q48 {tip - 2} 49.4 {tip + 2}Z", outer[1], at)
            s.line(f"M48 {tip + 2}v5", outer[0], 1, at)
            s.flat(star(48, tip - 4.5, 2.6, 0.8, 4), outer[0], at)
            s.flat("M48 43L47 25Q48 22 49 25Z", inner[1], between)
            s.flat(oval(48, 19.5, 1) + oval(48, 14, 0.6), inner[0], between)
        s.flat(star(48, 48, 7, 2, 8), CREAM)
        s.save(f"firework_{n}", rim=0)


if __name__ == "__main__":
    for draw in (suits, smiley, blossoms, ball, leaves, snow, fireworks):
        draw()
