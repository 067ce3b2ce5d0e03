"""A small synthesiser. A sound is a list of samples; times are in seconds and pitches in hertz."""

import math
import random
import struct
import wave

RATE = 22050

# Timbres, as (multiple of the pitch, level, how much faster than the note it dies away).
SINE = [(1, 1, 1)]
SOFT = [(1, 1, 1), (2, 0.25, 1.5), (3, 0.1, 2)]
HOLLOW = [(1, 1, 1), (3, 0.3, 1.3), (5, 0.12, 1.8)]
BRIGHT = [(n, 1 / n, 1 + 0.2 * n) for n in range(1, 8)]
MALLET = [(1, 1, 1), (4, 0.3, 4), (9.2, 0.06, 8)]
BELL = [(1, 1, 1), (2, 0.35, 1.4), (2.76, 0.18, 2.2), (5.4, 0.08, 4)]


def note(name):
    """The pitch of a note such as "C5" or "F#4"."""
    semitone = "C C# D D# E F F# G G# A A# B".split().index(name[:-1]) + 12 * int(name[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def _progress(length):
    count = int(length * RATE)
    return (i / count for i in range(count))


def _glide(start, end, progress):
    return start * ((end or start) / start) ** progress


def _envelope(progress, length, attack, decay):
    """Starts and ends at zero, so that nothing clicks."""
    return min(1, progress * length / attack) * math.exp(-decay * progress) * min(1, (1 - progress) * 8)


def tone(pitch, length, to=None, timbre=SINE, attack=0.003, decay=4, vibrato=(0, 0)):
    """A note, gliding to the pitch `to` if given. `vibrato` is (rate, depth as a fraction of the pitch)."""
    samples, phase = [], 0
    for progress in _progress(length):
        wobble = 1 + vibrato[1] * math.sin(math.tau * vibrato[0] * progress * length)
        frequency = _glide(pitch, to, progress) * wobble
        phase += math.tau * frequency / RATE
        samples.append(sum(level * math.sin(multiple * phase) * _envelope(progress, length, attack, decay * fading)
                           for multiple, level, fading in timbre if multiple * frequency < RATE * 0.45))
    return samples


def noise(pitch, length, to=None, width=1.0, attack=0.002, decay=5):
    """Noise in a band around `pitch`, which must stay below a sixth of the rate. It peaks at 1."""
    source = random.Random(1)
    samples, low, band = [], 0, 0
    for progress in _progress(length):
        step = 2 * math.sin(math.pi * _glide(pitch, to, progress) / RATE)
        low += step * band
        band += step * (source.uniform(-1, 1) - low - width * band)
        samples.append(band * _envelope(progress, length, attack, decay))
    return normalised(samples, 1)


def gain(level, samples):
    return [level * sample for sample in samples]


def normalised(samples, peak):
    return gain(peak / max(map(abs, samples)), samples)


def after(delay, samples):
    return [0] * int(delay * RATE) + samples


def mix(*sounds):
    samples = [0] * max(map(len, sounds))
    for sound in sounds:
        for i, sample in enumerate(sound):
            samples[i] += sample
    return samples


def melody(notes, step, length, timbre):
    """Notes such as "C5 E5 G5", one every `step`, each ringing for `length`."""
    return mix(*(after(i * step, tone(note(name), length, timbre=timbre)) for i, name in enumerate(notes.split())))


def echo(samples, delay=0.09, level=0.25):
    return mix(*(after(i * delay, gain(level**i, samples)) for i in range(3)))


def write_wav(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * 32767) for sample in samples)))
