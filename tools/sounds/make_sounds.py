#!/usr/bin/env python3
"""Writes the game's sounds to assets/sounds/. Every run gives the same files.

The tuned ones are all in C major, so that any that meet sound well together.
"""

from pathlib import Path

from synth import (BELL, BRIGHT, HOLLOW, MALLET, RATE, SOFT, after, echo, gain, melody, mix, noise, normalised, note,
                   tone, write_wav)

# Peak levels. What repeats many times a second stays in the background, and the music under everything.
MUSIC, CONSTANT, FREQUENT, EVENT, FANFARE = 0.3, 0.2, 0.32, 0.5, 0.65


def thump(pitch, length):
    return tone(pitch, length, to=pitch / 3, timbre=SOFT)


def looped(length, *sounds):
    """Sounds mixed into exactly `length` seconds, with what rings on past the end folded back onto the start."""
    count = int(length * RATE)
    samples = [0] * count
    for i, sample in enumerate(mix(*sounds)):
        samples[i % count] += sample
    return samples


def tune():
    """Four bars at 120 beats a minute over C, G, A minor and F: a bouncing bass, soft chords and a mallet line."""
    beat = 0.5
    chords = [("C3", "C4 E4 G4"), ("G2", "B3 D4 G4"), ("A2", "C4 E4 A4"), ("F2", "C4 F4 A4")]
    line = ["E5 G5 C6 G5 E5 G5 D5 E5", "D5 G5 B5 G5 D5 B4 D5 G5", "E5 A5 C6 A5 E5 C5 E5 A5", "F5 A5 C6 A5 G5 F5 E5 D5"]
    parts = []
    for bar, ((root, chord), notes) in enumerate(zip(chords, line)):
        start = 4 * beat * bar
        for step in range(4):
            bass = note(root) * (2 if step % 2 else 1)
            parts.append(after(start + step * beat, gain(0.8, tone(bass, 0.42, timbre=SOFT, decay=3))))
        for pitch in chord.split():
            parts.append(after(start, gain(0.16, tone(note(pitch), 4 * beat, timbre=SOFT, attack=0.08, decay=0.8))))
        parts.append(after(start, gain(0.45, melody(notes, beat / 2, 0.3, MALLET))))
    return looped(16 * beat, *parts)


def sparkle():
    return melody("C7 G7 E7 A7 G7 C8", 0.055, 0.2, SOFT)


SOUNDS = {
    "shot_pistol": (CONSTANT, mix(thump(720, 0.09), gain(0.35, noise(2400, 0.04, to=1200)))),
    "shot_smg": (CONSTANT, mix(thump(1000, 0.06), gain(0.45, noise(3000, 0.03, to=1800)))),
    "shot_shotgun": (FREQUENT, mix(thump(260, 0.17), gain(0.9, noise(1900, 0.18, to=400)))),
    "shot_blaster": (CONSTANT, mix(tone(1700, 0.14, to=330, timbre=HOLLOW), gain(0.5, thump(300, 0.08)))),
    "hit": (CONSTANT, mix(thump(380, 0.07), gain(0.5, noise(1300, 0.035)))),
    "gate_tick": (CONSTANT, tone(note("G5"), 0.07, to=note("A5"), timbre=MALLET)),
    "gate_good": (EVENT, echo(melody("C5 E5 G5 C6", 0.05, 0.26, MALLET))),
    "gate_bad": (EVENT, mix(tone(note("E4"), 0.15, timbre=HOLLOW, decay=2),
                            after(0.12, tone(note("C4"), 0.3, to=note("A3"), timbre=HOLLOW, decay=3)))),
    "gate_unlock": (EVENT, mix(gain(0.7, noise(2800, 0.025)), after(0.06, noise(1700, 0.035)),
                               after(0.1, gain(0.7, melody("G5 D6", 0.07, 0.35, BELL))))),
    "coin": (FREQUENT, mix(tone(note("B5"), 0.08, timbre=SOFT, decay=1.5),
                           after(0.06, tone(note("E6"), 0.28, timbre=BELL)))),
    "battery_charge": (CONSTANT, tone(note("C5"), 0.08, to=note("G5"), timbre=SOFT, decay=2.5)),
    "battery_level_up": (EVENT, mix(gain(0.6, tone(note("G4"), 0.14, to=note("G5"), timbre=HOLLOW, decay=1)),
                                    after(0.1, melody("G5 C6", 0.06, 0.28, BELL)))),
    "battery_collect": (EVENT, mix(tone(note("E4"), 0.12, to=note("E6"), timbre=SOFT, decay=1.5),
                                   after(0.09, gain(0.7, tone(note("G6"), 0.2, timbre=MALLET))))),
    "battery_merge": (EVENT, mix(thump(240, 0.16), after(0.04, gain(0.6, melody("C5 G5 E6", 0.04, 0.32, BELL))))),
    "hurt": (EVENT, mix(tone(330, 0.26, to=110, timbre=HOLLOW, vibrato=(28, 0.08)), gain(0.6, noise(700, 0.1)))),
    "crate_break": (EVENT, mix(thump(190, 0.16), gain(0.8, noise(1500, 0.2, to=500)),
                               *(after(0.04 + 0.045 * i, gain(0.55 - 0.1 * i, noise(pitch, 0.05, width=0.15)))
                                 for i, pitch in enumerate((900, 1400, 700, 1150))))),
    "lamp": (FREQUENT, mix(gain(0.4, noise(2600, 0.015)), after(0.01, tone(note("A5"), 0.35, timbre=BELL)))),
    "cable_zap": (FREQUENT, mix(tone(180, 0.26, to=520, timbre=BRIGHT, decay=2, vibrato=(55, 0.3)),
                                gain(0.5, noise(3200, 0.2, width=0.4, decay=3)))),
    "laser": (FREQUENT, mix(tone(1400, 0.4, to=350, timbre=HOLLOW, decay=2, vibrato=(32, 0.05)),
                            gain(0.5, tone(700, 0.4, to=175, decay=2)))),
    "purchase": (EVENT, mix(gain(0.6, noise(2500, 0.04)), after(0.03, echo(melody("G5 C6 E6", 0.06, 0.36, BELL))))),
    "click": (FREQUENT, tone(520, 0.05, to=880, timbre=SOFT)),
    "whoosh": (FREQUENT, noise(350, 0.4, to=2400, width=0.5, attack=0.18, decay=2)),
    "win": (FANFARE, echo(mix(melody("C5 E5 G5 C6 G5", 0.11, 0.25, MALLET),
                              after(0.58, gain(0.55, melody("C4 G4 E5 C6", 0.012, 0.9, BRIGHT)))))),
    "treasure": (FANFARE, echo(mix(thump(200, 0.2), gain(0.7, melody("C5 D5 E5 G5 A5 C6 D6 E6", 0.05, 0.4, BELL)),
                                   after(0.42, gain(0.6, melody("C5 G5 E6 G6", 0.015, 1.0, BELL))),
                                   after(0.55, gain(0.25, sparkle()))))),
    "music": (MUSIC, tune()),
}

if __name__ == "__main__":
    folder = Path(__file__).resolve().parents[2] / "assets" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, (peak, samples) in SOUNDS.items():
        write_wav(folder / f"{name}.wav", normalised(samples, peak))
