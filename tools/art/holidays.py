"""Draws the holiday celebrations: Christmas, Valentine's Day, Easter, Halloween and St Patrick's Day."""

import math

from sticker import (BLACK, BLUE, BROWN, CREAM, GOLD, GREEN, HEART, INK, ORANGE, PINK, PURPLE, RED, SKIN, TAN, WHITE,
                     Sticker, oval, polar, polyline, star, turn)
from svg import number

FRAMES = range(4)
MIRROR = "matrix(-1 0 0 1 96 0)"


def swing(frame, lag=0):
    """-1 to 1 and back over the frames of a sequence; `lag` is in frames."""
    return math.sin((frame - lag) * 2 * math.pi / len(FRAMES))


def shrunk(scale, x, y):
    """Puts the middle of a whole picture at a point, smaller."""
    return f"translate({x} {y}) scale({scale}) translate(-48 -48)"


def bow(s, x, y, colour):
    for side in (1, -1):
        s.solid("M0 0C6 -9 14 -9 13 0C14 9 6 9 0 0Z", colour, f"translate({x} {y}) scale({side} 1)")
    s.solid(oval(x, y, 3.2), colour)


def pudding():
    s = Sticker()
    s.solid(oval(48, 55, 36, 34), BROWN)
    for x, y in ((22, 64), (33, 75), (44, 68), (51, 81), (62, 73), (74, 66), (58, 63)):
        s.flat(oval(x, y, 2.6, 2), INK, opacity=0.7)
    s.solid("M13 46C18 12 78 12 83 46C83 56 73 56 71 49C68 43 63 45 62 51C60 60 51 59 50 52C49 45 42 45 41 53"
            "C40 66 28 65 28 54C28 47 23 47 22 51C19 56 12 53 13 46Z", WHITE)
    for at in (None, MIRROR):
        s.solid("M48 23Q51 17 50 12Q57 14 61 7Q65 12 74 9Q71 16 74 22Q66 21 62 28Q56 22 48 23Z", GREEN, at)
    for x, y in ((48, 18), (43, 25), (53, 25)):
        s.solid(oval(x, y, 5), RED)
    s.save("pudding_0")


def canes():
    crook = "M36 86V27A15 15 0 0 1 66 27V33"
    for n, (stripe, ribbon) in enumerate(((RED, GREEN), (GREEN, RED))):
        s = Sticker(turn(14))
        s.limb(crook, WHITE, 12)
        s.line(crook, stripe[1], 11.6, stroke_dasharray="7 7", stroke_linecap="butt")
        s.gleam("M33 84V27Q34 13 47 9.5", 2)
        bow(s, 36, 52, ribbon)
        s.save(f"cane_{n}")


def reindeer(s, x, frame):
    at = f"translate({x} {number(2.5 * swing(frame, 1))})"
    for hip, reach, colour in ((10, 1, BROWN), (31, -1, BROWN), (7, 1, TAN), (28, -1, TAN)):
        leg = f"{at} {turn(reach * (25 + 32 * swing(frame, 0.6 if colour is BROWN else 0)), hip, 60)}"
        s.limb(f"M{hip} 60l{reach * 2} 10l{-reach * 2} 9", colour, 4.5, leg)
        s.line(f"M{hip} 78.5v1.5", INK, 4.8, leg)
    s.solid("M3 53Q-6 52 -5 44Q3 45 6 50Z", WHITE, at)
    s.limb("M39 30Q35 20 38 10M37 23L30 18M37 17L43 13M44 29Q45 22 50 17", BROWN, 2.6, at)
    s.solid("M1 56C1 45 16 46 27 46L34 34L45 40C41 48 42 66 28 67H12C5 67 1 62 1 56Z", TAN, at)
    s.solid("M37 34Q28 35 26 27Q35 25 39 31Z", TAN, at)
    s.solid("M33 36C33 26 46 25 50 32C60 33 60 43 51 44C42 46 33 44 33 36Z", TAN, at)
    s.solid(oval(57, 36.5, 2.8), BLACK, at)
    s.flat(oval(45, 34, 1.5, 1.9), INK, at)
    s.flat(oval(9, 53, 1.4) + oval(15, 51, 1.4) + oval(14, 56, 1.2), CREAM, at)
    s.line("M29 44Q33 51 40 50", RED[1], 3.2, at)
    s.solid(oval(38, 53, 2.6), GOLD, at)


def santa():
    for frame in FRAMES:
        s = Sticker(width=240)
        s.solid("M14 52C8 36 18 28 24 26L20 18Q28 15 36 18L32 26C46 32 46 44 44 56Z", GREEN)
        s.line("M23 26H33", GOLD[1], 2.6)
        s.solid(oval(56, 53, 16, 17), RED)
        s.solid(oval(58, 28, 9.5), SKIN)
        s.solid("M48 27Q53 35 60 32Q66 30 69 32C72 42 66 49 61 51C51 47 46 38 48 27Z", WHITE)
        s.solid("M49 22Q49 16 43 19C44 5 64 5 67 21Z", RED)
        s.limb("M49 23Q58 19 67 21", WHITE, 4.5)
        s.solid(oval(42, 19 + swing(frame), 3.6), WHITE)
        s.eye(62, 27, 1.7)
        s.solid(oval(67, 30, 2.5), PINK, edge=0)
        s.limb("M52 47Q62 56 74 49", RED, 7)
        s.solid(oval(77, 47, 4), WHITE)
        s.limb("M30 75L27 85M70 75L73 85M12 85H86Q101 84 100 73Q98 68 94 71", GOLD, 3.2)
        body = "M9 44C22 41 29 47 33 54Q37 61 52 61H68Q80 61 82 53Q86 45 93 50C90 66 86 77 70 77H30C14 77 14 56 9 44Z"
        s.solid(body, RED)
        s.line(body, GOLD[1], 2)
        s.line("M24 60Q25 70 36 69H72", GOLD[0], 1.2)
        s.limb("M80 47Q108 58 140 48Q172 58 205 47", GOLD, 1.2)
        reindeer(s, 109, frame + 1)
        reindeer(s, 177, frame)
        s.save(f"santa_{frame}", rim=1.5)


def love():
    s = Sticker()
    s.limb("M14 76L50 50", GOLD, 3)
    s.solid("M22 70L12 69L5 75L13 77L13 85L20 79Z", WHITE)
    s.solid(HEART, RED, shrunk(0.85, 47, 52))
    s.gleam("M21 39Q21 29 31 27.5")
    s.limb("M56 45L83 25", GOLD, 3)
    s.solid("M91 19L84 32L77 22Z", GOLD)
    s.save("love_0")

    s = Sticker()
    for colour, at in ((PINK, f"{shrunk(0.75, 39, 42)} {turn(-14)}"), (RED, f"{shrunk(0.58, 64, 62)} {turn(16)}")):
        s.solid(HEART, colour, at, edge=1.4)
        s.gleam("M17 33Q18 21 29 19", 4, at)
    s.save("love_1")

    s = Sticker(turn(-10))
    s.solid("M14 23H82Q86 23 86 27V70Q86 74 82 74H14Q10 74 10 70V27Q10 23 14 23Z", ("#FFFFFF", "#FFF0EC", "#E3AFAE"))
    s.line("M12 25L48 54L84 25M12 72L38 46M84 72L58 46", "#E3AFAE", 1.5)
    s.solid(HEART, RED, shrunk(0.36, 48, 53), edge=2.0)
    s.save("love_2")


def teddy():
    s = Sticker()
    muzzle = ("#FFF6E4", "#FBE3BC", "#E2BA82")
    s.solid(oval(48, 66, 19, 20), TAN)
    for at in (None, MIRROR):
        s.solid(oval(28, 16, 9.5), TAN, at)
        s.flat(oval(28, 16, 5), muzzle[1], at)
        s.solid(oval(28, 79, 11, 10.5), TAN, at)
        s.flat(oval(27, 81, 5, 4.4) + oval(22, 75, 1.6) + oval(27, 73.5, 1.6) + oval(32, 75, 1.6), muzzle[1], at)
    s.solid(oval(48, 32, 24, 21), TAN)
    s.solid(oval(48, 39.5, 10, 8), muzzle, edge=0)
    s.flat("M44 35Q48 33 52 35Q51 39 48 39.5Q45 39 44 35Z", INK)
    s.line("M43.5 42Q46.5 44.5 48 40Q49.5 44.5 52.5 42", INK, 1.2)
    s.solid(HEART, RED, shrunk(0.4, 48, 66), edge=2.0)
    for side, at in ((-1, None), (1, MIRROR)):
        s.eye(48 + 10 * side, 29, 3.2)
        s.cheek(48 + 16 * side, 37, 3.8)
        s.solid(oval(28, 60, 10, 6.5), TAN, f"{at or ''} {turn(28, 28, 60)}".strip())
    s.save("teddy_0")


def eggs():
    for n, (shell, band, spots) in enumerate(((PINK, CREAM, PURPLE), (BLUE, GOLD[0], WHITE), (GOLD, RED[0], GREEN))):
        s = Sticker()
        s.solid("M48 7C66 7 80 36 80 57C80 77 66 89 48 89C30 89 16 77 16 57C16 36 30 7 48 7Z", shell)
        s.flat("M17.3 46Q48 56 78.7 46Q80.3 55 79.4 63Q48 74 16.6 63Q15.7 55 17.3 46Z", band)
        zigzag = ((20 + 7 * i, 60 - (i - 4) ** 2 / 4 + (3 if i % 2 else -3)) for i in range(9))
        s.line(polyline(zigzag), shell[2], 2.4)
        for x, y in ((30, 38), (48, 41), (66, 38), (33, 76), (48, 79), (63, 76), (52, 24)):
            s.solid(star(x, y, 5.5, 2.8) if n == 1 else oval(x, y, 3.8), spots, edge=0)
        s.gleam("M30 28Q35 17 43 14")
        s.save(f"egg_{n}")


def sweets():
    for n, colour in enumerate((RED, GREEN, PURPLE)):
        s = Sticker(turn(-30))
        for at in (None, MIRROR):
            s.solid("M30 48L9 31Q4 37 8 42Q3 48 8 54Q4 59 9 65Z", colour, at)
            s.line("M12 41L26 48L12 55", colour[0], 1.4, at)
        s.solid(oval(48, 48, 22), colour)
        for angle in range(0, 360, 72):
            s.flat("M48 48Q40 36 48 26.5Q54 26.5 59 29.5Q46 34 48 48Z", CREAM, turn(angle), opacity=0.9)
        s.save(f"sweet_{n}")


def bunny():
    # Height, tilt, hind leg, foreleg and ears: push off, fly, come down, land (which is when it is heard).
    poses = ((-3, -18, 55, 25, -20), (-11, -3, 125, -55, -38), (-5, 15, 70, -30, -14), (5, 0, 0, 0, 0))
    for frame, (lift, tilt, hind, fore, ears) in enumerate(poses):
        s = Sticker(f"{shrunk(0.88, 48, 52 + lift)} {turn(tilt, 48, 60)}")
        s.solid(oval(17, 57, 7.5), WHITE)
        s.limb("M30 70Q26 81 32 81H44", WHITE, 8, turn(hind * 0.8, 30, 68))
        s.limb("M59 66V81H63", WHITE, 7, turn(fore, 59, 66))
        s.solid(oval(43, 62, 24, 18), WHITE)
        s.line("M30 59Q44 57 44 73", WHITE[2], 1.2)
        for lean in (4, -22):
            at = turn(lean + ears, 65, 38)
            s.solid("M63 38C54 24 58 9 65 7C72 9 75 24 68 38Z", WHITE, at)
            s.flat("M65 34C60 24 62 15 65 13C68 15 70 24 65 34Z", PINK[1], at, opacity=0.75)
        s.solid("M52 46C52 30 76 27 83 45C87 56 76 61 67 61C58 61 52 55 52 46Z", WHITE)
        s.eye(72, 44, 3.1)
        s.cheek(68, 52, 4.2)
        s.flat(oval(83, 48, 2.4, 2), PINK[2])
        s.line("M82 52Q80 55.5 77 53.5", INK, 1)
        s.save(f"bunny_{frame}", rim=1.8)


def ghost():
    for frame in FRAMES:
        s = Sticker(f"translate(0 {number(1.5 * swing(frame))})")
        hem = ((76 - 2 * i, 79 + 4 * swing(i / 2.5, frame) - i / 6) for i in range(34))
        s.limb(f"M72 53L85 {number(48 + 4 * swing(frame, 1))}", WHITE, 9)
        s.solid(f"M23 42C23 0 80 0 80 42Q80 62{polyline(hem).replace('M', ' ')}Q23 62 23 42Z", WHITE)
        s.line(f"M32 52q2 {number(10 + 2 * swing(frame, 1))} 8 9q4 -2 1 -9", WHITE[2], 1.3)
        for x, cheek in ((49, 42), (67, 73)):
            s.eye(x, 34, 5.2)
            s.cheek(cheek, 43, 4)
        s.flat(oval(58.5, 48, 4, 5 + swing(frame)), INK)
        s.save(f"ghost_{frame}")


def pumpkin():
    s = Sticker()
    s.solid("M42 28Q42 13 51 8L58 13Q52 18 54 28Z", GREEN)
    for x, rx, ry in ((28, 21, 29), (68, 21, 29), (38, 17, 31), (58, 17, 31), (48, 13, 32)):
        s.solid(oval(x, 55, rx, ry), ORANGE)
    face = ("M25 51L34 37L42 51ZM54 51L62 37L71 51ZM44 59L48 53L52 59Z"
            "M22 61Q29 65 36 65.5V70H43V66H60Q68 65 74 61Q70 75 60 78V73H53V79.5Q29 81 22 61Z")
    s.line(face, "#7A2A08", 3)
    s.flat(face, "#FFE873")
    s.save("pumpkin_0")


def witch():
    for frame in FRAMES:
        s = Sticker(f"{shrunk(0.96, 48, 48)} {turn(-7 + 2 * swing(frame, 1))}")
        s.limb("M24 69H84Q88 69 90 66", BROWN, 3)
        s.solid(f"M29 66Q18 58 6 60l3 5l-4 {number(4 + swing(frame))}l4 4l-2 6Q19 80 29 72Z", GOLD)
        s.line("M26 68L13 64M26 69.5H12M26 71L13 75", GOLD[2], 0.9)
        s.line("M28 65.5V72.5", RED[1], 2.6)
        s.solid(f"M53 44Q36 49 19 {number(43 + 4 * swing(frame))}q6 5 3 10q8 1 8 8Q44 62 53 44Z", BLACK)
        s.limb("M57 68L54 81", ORANGE, 4)
        s.solid("M51 79H57V83L64 82Q63 88 51 87Z", BLACK)
        s.solid("M51 44H59Q60 56 60 61Q67 66 61 74Q48 77 37 70Q42 54 51 44Z", PURPLE)
        s.solid(f"M50 29Q44 38 34 {number(37 + 3 * swing(frame, 1))}Q42 50 55 44Z", ORANGE)
        s.solid("M48 35C48 23 66 23 66 35L71 38L66 40C62 49 48 47 48 35Z", ("#DDF7B8", "#A9DE7F", "#5FA34A"))
        s.eye(61, 36, 2)
        s.cheek(56, 40, 2.4)
        s.line("M60 42Q62 43 64 41.5", INK, 0.9)
        s.limb("M54 51Q60 60 69 63", PURPLE, 5)
        s.solid(oval(72, 66, 3), GREEN)
        s.solid(f"M46 29Q48 20 46 15L38 {number(14 + 1.5 * swing(frame))}Q46 5 53 9Q61 17 65 28Z", BLACK)
        s.line("M48 25Q56 26 62.5 24", ORANGE[1], 3)
        s.solid("M37 31Q56 25 75 28Q58 36 37 31Z", BLACK)
        s.save(f"witch_{frame}", rim=1.6)


def clover_leaves(s, colour, at=""):
    for angle in range(45, 405, 90):
        leaf = f"{at} {turn(angle)} {shrunk(0.52, 48, 28)}".strip()
        s.solid(HEART, colour, leaf, edge=2.0)
        s.line("M48 78V38", colour[0], 2.6, leaf, opacity=0.7)


def clover():
    s = Sticker()
    s.limb("M48 46Q46 76 54 89", GREEN, 4)
    clover_leaves(s, GREEN, shrunk(0.92, 48, 43))
    s.save("clover_0")


def coins():
    frames, radius, thickness = 6, 40, 9
    for frame in range(frames):
        # Both sides are alike, so half a turn closes the loop; the offset keeps a face in sight in every frame.
        angle = math.pi * (frame + 0.3) / frames
        width = abs(math.cos(angle))
        shift = math.copysign(thickness / 2 * math.sin(angle), math.cos(angle))
        s = Sticker()
        milled = ("#EDB040", "#CF8A1C", "#9A5E10")
        arc = f"A{number(radius * width)} {radius} 0 0 {int(shift < 0)} {number(48 - shift)} 88"
        s.solid(f"M{number(48 + shift)} 8H{number(48 - shift)}{arc}H{number(48 + shift)}Z", milled)
        s.solid(oval(48 + shift, 48, radius * width, radius), GOLD)
        face = f"translate({number(48 + shift)} 0) scale({number(width)} 1) translate(-48 0)"
        s.line(oval(48.8, 49, 32), GOLD[0], 2, face)
        s.line(oval(48, 48, 32), GOLD[2], 2, face)
        clover_leaves(s, milled, f"{face} {shrunk(0.56, 48, 48)}")
        s.flat(star(*polar(34 * width, -60, 48 + shift, 32), 8, 1.8, 4), "#FFFFFF")
        s.save(f"coin_{frame}", rim=0)


if __name__ == "__main__":
    for draw in (pudding, canes, santa, love, teddy, eggs, sweets, bunny, ghost, pumpkin, witch, clover, coins):
        draw()
