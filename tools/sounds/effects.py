"""Makes the short sounds: deal, move, win, explode and boing."""

import math

from synth import CELESTA, HARP, TAU, Track

RATE = 44100


def lay_card(track, start, gain, tone=1.0):
    """A card brushes the cloth and lands with a soft pat."""
    track.add(start, track.rustle(2300 * tone, 0.011, attack=0.008), 0.6 * gain)
    track.add(start + 0.01, track.rustle(750 * tone, 0.012), 0.8 * gain)
    track.add(start + 0.01, track.struck(190 * tone, ((1, 1, 0.016), (2.3, 0.4, 0.009))), 0.35 * gain)


def move():
    track = Track(0.12, RATE)
    lay_card(track, 0, 1)
    track.save("move", 0.3)


def deal():
    track = Track(0.72, RATE)
    cards = 11
    for card in range(cards):
        share = card / cards
        lay_card(track, 0.5 * share + 0.06 * share ** 3, 0.4 + 0.5 * math.sin(math.pi * share),
                 track.random.uniform(1.1, 1.4))
    lay_card(track, 0.58, 1)
    track.save("deal", 0.3)


def win():
    track = Track(2.6, RATE)
    step = 0.095
    track.play("G4 C5 E5 G5:2 E5 A5:2 B5:2 C6", step, CELESTA)
    for voice in ("C4:6 F4:2 G4:2 C4", "E4:6 C5:2 D5:2 G4", "-:10 E5", "-:10 C3"):
        track.play(voice, step, HARP, 0.4)
    track.play("-:12 E6 G6 C7", step, CELESTA, 0.16)
    track.room(0.16)
    track.save("win", 0.42)


def explode():
    """A firework far away: a thud, then a little crackle."""
    track = Track(1.1, RATE)
    track.add(0, track.rustle(240, 0.11, attack=0.006))
    track.add(0, track.rustle(900, 0.04, attack=0.004), 0.45)
    track.add(0, track.struck(82, ((1, 1, 0.09), (1.7, 0.5, 0.05))), 0.5)
    for _ in range(30):
        start = track.random.uniform(0.18, 0.9)
        track.add(start, track.rustle(track.random.uniform(2000, 4200), 0.004), 0.2 * (1 - start))
    track.room(0.18)
    track.save("explode", 0.3)


def boing():
    track = Track(0.34, RATE)

    def spring(t):
        return (390 - 220 * math.exp(-t / 0.07)) * (1 + 0.13 * math.sin(TAU * 21 * t) * math.exp(-t / 0.2))

    track.add(0, track.sung(0.34, spring, (1, 0.3, 0.1), 0.008, 0.33))
    track.save("boing", 0.13)


if __name__ == "__main__":
    for make in (move, deal, win, explode, boing):
        make()
