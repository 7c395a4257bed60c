"""Makes the four looping tunes of the holiday celebrations: jingle, harp, spooky and irish."""

import math

from synth import CELESTA, HARP, MARIMBA, PIZZICATO, TAU, Track, notes

RATE = 22050
PEAK = 0.32


def blow(track, score, step, harmonics, vibrato, attack, gain):
    """Plays a score in held notes, with a vibrato that grows as each goes on."""
    for first, frequency, steps in notes(score):
        def wavering(t, frequency=frequency):
            return frequency * (1 + vibrato * min(t / 0.3, 1) * math.sin(TAU * 5.5 * t))

        track.add(first * step, track.sung(steps * step + attack / 2, wavering, harmonics, attack, 2 * attack), gain)


def jingle():
    """A sleigh ride in F, eight bars of two."""
    step, steps = 0.15, 64
    track = Track(step * steps, RATE, loops=True)
    track.play("C5 F5 A5:2 G5 A5 C6:2 | D6:2 Bb5 D6 C6:2 A5:2 | Bb5 A5 G5:2 D5 G5 Bb5:2 | A5:2 G5 E5 C5:4 |"
               "C5 F5 A5:2 G5 A5 C6:2 | D6:2 F6 D6 Bb5:2 D6:2 | C6 A5 F5:2 G5 Bb5 E5:2 | F5:2 A5:2 F5:4",
               step, CELESTA)
    track.play("F3:4 C3:4 | Bb2:4 F3:4 | G3:4 D3:4 | C3:4 E3:4 | F3:4 A2:4 | Bb2:4 D3:4 | C3:4 C3:4 | F3:4 C3:4", step,
               PIZZICATO, 0.7)
    for offbeats in ("A4 A4 Bb4 A4 Bb4 Bb4 G4 G4 A4 A4 Bb4 Bb4 A4 G4 A4 A4",
                     "F4 F4 F4 F4 G4 G4 E4 E4 F4 F4 F4 F4 F4 E4 F4 F4"):
        track.play("-:2 " + " ".join(f"{note}:4" for note in offbeats.split()), step, MARIMBA, 0.25)
    for shake in range(0, steps, 2):
        for _ in range(7):
            bell = track.struck(track.random.uniform(3300, 5200), ((1, 1, 0.04), (1.47, 0.6, 0.025)))
            track.add(shake * step + track.random.uniform(0, 0.04), bell, 0.03 if shake % 4 else 0.05)
    track.room(0.14)
    track.save("jingle", PEAK)


def harp():
    """A slow waltz in D over broken chords."""
    step = 0.275
    track = Track(step * 36, RATE, loops=True)
    track.play("D3 A3 D4 F#4 A4 F#4 | B2 F#3 B3 D4 F#4 D4 | G2 D3 B3 D4 G4 D4 | F#3 A3 D4 F#4 A4 F#4 |"
               "E3 B3 E4 G4 B4 G4 | A2 E3 A3 C#4 G4 E4", step, HARP, 0.45)
    track.play("F#5:3 E5 F#5 A5 | D5:4 C#5 D5 | B5:3 A5 G5 B5 | A5:4 F#5 D5 | G5:3 F#5 E5 D5 | E5:2 C#5:2 A4 E5",
               step, HARP)
    track.room(0.22)
    track.save("harp", PEAK)


def spooky():
    """Something on tiptoe in D minor, and a ghost humming along."""
    step = 0.3
    track = Track(step * 32, RATE, loops=True)
    track.play("D3 A3 F3 A3 D3 A3 G#3 A3 | Bb2 F3 D3 F3 A2 E3 C#3 E3 | D3 A3 F3 A3 G2 D3 Bb3 G3 |"
               "A2 F3 D3 F3 A2 G3 E3 C#3", step, PIZZICATO)
    blow(track, "A4:2 D5:2 F5:3 E5 | D5:2 G#4:2 A4:4 | F5:2 A5:2 Bb5:3 G5 | F5:2 D5:2 C#5:3", step, (1, 0.14, 0.05),
         0.014, 0.11, 0.38)
    track.play("-:27 A5 E5 A5 C#6 E6 | D6:19 -:7 A5 G#5 A5", step / 2, MARIMBA, 0.3)
    track.room(0.24)
    track.save("spooky", PEAK)


def irish():
    """A jig in G for whistle, harp and frame drum."""
    step, bars = 0.18, 8
    track = Track(step * 6 * bars, RATE, loops=True)
    blow(track, "G5:2 D5 B4 D5 G5 | A5 B5 G5 E5:2 G5 | D5 G5 B5 A5 G5 B5 | A5 F#5 E5 D5 E5 F#5 |"
                "G5:2 B5 D6 B5 G5 | C6 A5 G5 E5 G5 A5 | B5 G5 E5 D5 A5 F#5 | G5:4 - D5", step, (1, 0.16, 0.12, 0.02),
         0.005, 0.025, 0.42)
    g, c, d = "G3:2 D4 B3:2 D4 ", "C3:2 G3 E4:2 C4 ", "D3:2 A3 F#4:2 D4 "
    track.play(g + c + g + d + g + c + "E3:2 B3 D3:2 A3 " + g, step, HARP, 0.36)
    for beat in range(2 * bars):
        for offset, gain in ((0, 0.55), (2, 0.25)):
            start = (3 * beat + offset) * step
            track.add(start, track.struck(98, ((1, 1, 0.06), (1.6, 0.5, 0.04))), gain)
            track.add(start, track.rustle(600, 0.012), 0.4 * gain)
    track.room(0.12)
    track.save("irish", PEAK)


if __name__ == "__main__":
    for make in (jingle, harp, spooky, irish):
        make()
