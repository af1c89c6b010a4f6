#!/usr/bin/python3
"""Remakes every Ogg sound under assets/ and prints what it measures in them.

Needs the Debian packages fluidsynth, fluid-soundfont-gm, vorbis-tools, python3-numpy and python3-mido.
"""

import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from effects import EFFECTS, RATE
from scores import DRUMS, SCORES

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480
MUSIC_LOUDNESS = -22
HIGHEST_PEAK = 0.8
RING_OUT_SECONDS = 1.7


def pitch(name):
    return 12 * (int(name[-1]) + 1) + "C.D.EF.G.A.B".index(name[0]) + ("#" in name)


def notes(voice):
    """(start, length, pitches), in beats."""
    for number, bar in enumerate(voice.bars.split("|")):
        beat = 4 * number
        for names, length in (token.split(":") for token in bar.split()):
            yield beat, float(length), [pitch(name) for name in names.split("+") if name != "r"]
            beat += float(length)
        assert beat == 4 * number + 4, f"this bar does not have four beats: {bar}"


def midi(score):
    def tick(beat):
        return round((beat + (score.swing if beat % 1 == 0.5 else 0)) * TICKS)

    events = [(0, mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(score.tempo)))]
    for index, voice in enumerate(score.voices):
        channel = 9 if voice.instrument is DRUMS else index
        events += [(0, mido.Message("program_change", channel=channel, program=voice.instrument or 0)),
                   (0, mido.Message("control_change", channel=channel, control=10, value=voice.pan)),
                   (0, mido.Message("control_change", channel=channel, control=91, value=60))]
        for start, length, pitches in notes(voice):
            velocity = voice.velocity + (6 if start % 2 == 0 else -5 if start % 1 else 0)
            for note in pitches:
                events += [(tick(start), mido.Message("note_on", channel=channel, note=note, velocity=velocity)),
                           (tick(start + length) - 12, mido.Message("note_off", channel=channel, note=note))]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + 8 * TICKS, mido.MetaMessage("end_of_track")))
    track = mido.MidiTrack(message.copy(time=at - before) for (before, _), (at, message) in zip([(0, 0)] + events, events))
    return mido.MidiFile(ticks_per_beat=TICKS, tracks=[track])


def render(score):
    with tempfile.TemporaryDirectory() as folder:
        midi(score).save(f"{folder}/score.mid")
        subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", f"{folder}/score.raw",
                        SOUNDFONT, f"{folder}/score.mid"], check=True)
        samples = np.fromfile(f"{folder}/score.raw", np.float32).reshape(-1, 2)
    end = round(len(score.voices[0].bars.split("|")) * 4 * 60 / score.tempo * RATE)
    tail = samples[end:end + int(RING_OUT_SECONDS * RATE)]
    tail *= np.linspace(1, 0, len(tail))[:, None]
    if not score.loops:
        return samples[:end + len(tail)]
    # What rings on after the last bar sounds under the first, so the loop has no seam.
    samples[:len(tail)] += tail
    return samples[:end]


def decibels(level):
    return 20 * np.log10(level)


def loudness(samples):
    return decibels(np.sqrt(np.mean(samples ** 2)))


def write(name, samples, wanted, loops=False):
    samples = samples * min(10 ** ((wanted - loudness(samples)) / 20), HIGHEST_PEAK / np.abs(samples).max())
    file = ASSETS / f"{name}.ogg"
    subprocess.run(["oggenc", "-Q", "-r", "-C", str(samples.ndim), "-R", str(RATE), "-q", "3", "-s", "1", "-o", file, "-"],
                   input=(samples * 32767).astype("<i2").tobytes(), check=True)

    decoded = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", file], capture_output=True, check=True).stdout
    heard = np.frombuffer(decoded, "<i2").reshape(-1, samples.ndim) / 32768
    report = f"{len(heard) / RATE:5.1f} s  loudness {loudness(heard):5.1f} dB  peak {decibels(np.abs(heard).max()):5.1f} dB"
    if loops:
        usual = np.percentile(np.abs(np.diff(heard, axis=0)), 99)
        report += f"  step at the loop {np.abs(heard[0] - heard[-1]).max():.4f} (others up to {usual:.4f})"
    print(report, name)


if __name__ == "__main__":
    for name, score in SCORES.items():
        write(name, render(score), MUSIC_LOUDNESS, score.loops)
    for name, (wanted, samples) in EFFECTS.items():
        write(f"Music/{name}", samples, wanted)
