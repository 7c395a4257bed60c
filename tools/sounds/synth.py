"""A small synthesiser. A voice is a list of samples that starts and ends in silence; a Track mixes voices."""

import math
import random
import struct
import wave
from pathlib import Path

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# The partials of struck and plucked instruments: (multiple of the pitch, strength, seconds to fade to 1/e).
CELESTA = ((1, 1, 0.42), (2, 0.22, 0.2), (3, 0.06, 0.1), (4.02, 0.07, 0.06))
MARIMBA = ((1, 1, 0.17), (3.93, 0.22, 0.04), (9.2, 0.03, 0.015))
HARP = ((1, 1, 0.6), (2, 0.42, 0.34), (3, 0.2, 0.2), (4, 0.08, 0.12), (5, 0.04, 0.07))
PIZZICATO = ((1, 1, 0.2), (2, 0.6, 0.13), (3, 0.3, 0.08), (4, 0.12, 0.05))


def pitch(note):
    """The frequency of a note such as "A4" or "F#5"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b")
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - 9) / 12)


def notes(score):
    """Reads "C5:2 -:1 E5" (note or rest, and its steps) as (first step, frequency, steps), skipping bar lines."""
    step = 0
    for word in score.replace("|", " ").split():
        note, _, length = word.partition(":")
        steps = int(length or 1)
        if note != "-":
            yield step, pitch(note), steps
        step += steps


def ease(share):
    return 0.5 - 0.5 * math.cos(math.pi * min(max(share, 0), 1))


class Track:
    """In a looping track whatever rings past the end comes back in at the start, so the join cannot be heard."""

    def __init__(self, seconds, rate, loops=False):
        self.rate = rate
        self.loops = loops
        self.samples = [0.0] * round(seconds * rate)
        self.random = random.Random(1)

    def voice(self, seconds, sample_at, attack, release):
        times = (i / self.rate for i in range(int(seconds * self.rate)))
        return [sample_at(t) * ease(t / attack) * ease((seconds - t) / release) for t in times]

    def struck(self, frequency, partials):
        audible = [(TAU * frequency * multiple, strength, fade) for multiple, strength, fade in partials
                   if frequency * multiple < self.rate * 0.45]
        fade = partials[0][2]
        return self.voice(5 * fade, lambda t: sum(a * math.exp(-t / d) * math.sin(w * t) for w, a, d in audible),
                          0.003, fade)

    def sung(self, seconds, frequency_at, harmonics, attack, release):
        """A held tone whose pitch may move."""
        phase = 0

        def sample_at(t):
            nonlocal phase
            phase += TAU * frequency_at(t) / self.rate
            return sum(strength * math.sin(phase * n) for n, strength in enumerate(harmonics, 1))

        return self.voice(seconds, sample_at, attack, release)

    def rustle(self, centre, fade, attack=0.002):
        """Dying noise in a band round `centre`."""
        tuning = 2 * math.sin(math.pi * centre / self.rate)
        low = band = soft = 0

        def sample_at(t):
            nonlocal low, band, soft
            low += tuning * band
            band += tuning * (self.random.uniform(-1, 1) - low - band)
            soft += tuning * (band - soft)
            return soft * math.exp(-t / fade) / math.sqrt(tuning)

        return self.voice(attack + 5 * fade, sample_at, attack, fade)

    def add(self, start, voice, gain=1.0):
        size = len(self.samples)
        for i, sample in enumerate(voice, round(start * self.rate)):
            if self.loops or i < size:
                self.samples[i % size] += sample * gain

    def play(self, score, step, partials, gain=1.0):
        for first, frequency, _ in notes(score):
            self.add(first * step, self.struck(frequency, partials), gain)

    def room(self, wet):
        """Adds a scatter of ever fainter, duller reflections."""
        echo = self.samples
        for n, delay in enumerate((0.023, 0.041, 0.067, 0.097, 0.139, 0.191, 0.251, 0.331, 0.421)):
            echo = [(echo[i - 1] + echo[i]) / 2 for i in range(len(echo))]
            self.add(delay, echo, wet * (-0.8) ** n)

    def save(self, name, peak):
        """Writes `assets/sounds/<name>.wav` with its loudest sample at `peak` of full scale."""
        size = len(self.samples)
        window = [1 if self.loops else ease(i / 32) * ease((size - 1 - i) / (size / 6)) for i in range(size)]
        offset = sum(s * w for s, w in zip(self.samples, window)) / sum(window)
        samples = [(s - offset) * w for s, w in zip(self.samples, window)]
        if self.loops:
            # Begin where the wave crosses zero, just before the first beat, so that starting does not click.
            start = min(range(size - self.rate // 50, size), key=lambda i: abs(samples[i]))
            samples = samples[start:] + samples[:start]
        gain = peak * 32767 / max(map(abs, samples))
        SOUNDS.mkdir(parents=True, exist_ok=True)
        with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, self.rate, size, "NONE", ""))
            file.writeframes(struct.pack(f"<{size}h", *(round(s * gain) for s in samples)))
