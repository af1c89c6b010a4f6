#!/usr/bin/python3
"""Remakes every Ogg sound under assets/, masters it to its loudness and prints what it measures in them.

Needs the Debian packages fluidsynth, fluid-soundfont-gm, vorbis-tools, python3-numpy and python3-mido.
"""

import subprocess
import tempfile

import mido
import numpy as np

import measure
from effects import EFFECTS, RATE
from scores import DRUMS, SCORES

ASSETS = measure.ASSETS
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480
MUSIC_LOUDNESS = -16  # LUFS integrated, for every piece of music: the beds, the defeat and the films
HIGHEST_TRUE_PEAK = -1  # dBTP, after encoding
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


PHRASE_SWELL = 3  # dB between the start of a phrase and the height of its swell


def level(score, beat):
    """How loud the music plays at that beat, in dB under its loudest: its section's level, moving from the section's
    start to its end, and a swell over each phrase of four bars that rises to its third bar and falls away again.
    Music without sections plays evenly."""
    bar, start = beat / 4, 0
    for bars, first, last in score.sections:
        if bar < start + bars:
            phrase = (bar % 4) / 4
            swell = np.sin(np.pi / 2 * phrase / 0.7) if phrase < 0.7 else np.cos(np.pi / 2 * (phrase - 0.7) / 0.3)
            return first + (last - first) * (bar - start) / bars + PHRASE_SWELL * (swell - 1)
        start += bars
    return 0


def midi(score):
    def tick(beat):
        return round((beat + (score.swing if beat % 1 == 0.5 else 0)) * TICKS)

    bars = {len(voice.bars.split("|")) for voice in score.voices}
    assert len(bars) == 1, f"the voices have different numbers of bars: {bars}"
    beats = 4 * bars.pop()
    melodic = iter(channel for channel in range(16) if channel != 9)
    events = [(0, mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(score.tempo)))]
    for voice in score.voices:
        channel = 9 if voice.instrument is DRUMS else next(melodic)
        events += [(0, mido.Message("program_change", channel=channel, program=voice.instrument or 0)),
                   (0, mido.Message("control_change", channel=channel, control=10, value=voice.pan)),
                   (0, mido.Message("control_change", channel=channel, control=91, value=60))]
        # The synthesizer hears the expression as 40 log10(value / 127) dB, as General MIDI has it.
        events += [(round(beat * TICKS), mido.Message("control_change", channel=channel, control=11,
                                                      value=round(127 * 10 ** (level(score, beat) / 40))))
                   for beat in np.arange(0, beats, 0.5)]
        for start, length, pitches in notes(voice):
            accent = 6 if start % 2 == 0 else -5 if start % 1 else 0
            # Played louder, an instrument also sounds brighter.
            velocity = voice.velocity + accent + (round(1.5 * (level(score, start) + 3)) if score.sections else 0)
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


def limited(samples, ceiling):
    """Samples whose peaks are held under the ceiling by a gain that dips smoothly around each one, over 3 ms."""
    width = 64
    needed = np.minimum(1, ceiling / np.maximum(np.abs(samples).max(axis=1), 1e-9))
    padded = np.pad(needed, width, constant_values=1)
    held = np.lib.stride_tricks.sliding_window_view(padded, 2 * width + 1).min(axis=1)
    gain = np.convolve(held, np.hanning(width + 1) / np.hanning(width + 1).sum(), "same")
    return samples * gain[:, None]


def encoded(file, samples):
    """The samples as the file holds them once encoded, and decoded again."""
    subprocess.run(["oggenc", "-Q", "-r", "-C", str(samples.shape[1]), "-R", str(RATE), "-q", "3", "-s", "1", "-o", file,
                    "-"], input=(np.clip(samples, -1, 32767 / 32768) * 32768).astype("<i2").tobytes(), check=True)
    return measure.decode(file)


def master(name, samples, wanted, level):
    """Samples (one column a channel) brought to the wanted level as measured by that function, with their true peak
    under the highest after encoding. Where the peaks stand in the way, a limiter takes them down and the whole is
    raised again."""
    file = ASSETS / f"{name}.ogg"
    ceiling = 10 ** ((HIGHEST_TRUE_PEAK - 1) / 20)
    while True:
        mastered = samples
        for _ in range(4):
            mastered = limited(mastered * 10 ** ((wanted - level(mastered)) / 20), ceiling)
        heard = encoded(file, mastered)
        if measure.true_peak(heard) <= HIGHEST_TRUE_PEAK:
            return heard
        ceiling *= 0.94


def loudest(samples):
    return measure.short_windows(samples).max()


def report(name, heard, loops=False):
    line = (f"{len(heard) / RATE:6.2f} s  {measure.integrated(heard):6.1f} LUFS  loudest 100 ms {loudest(heard):6.1f} LUFS"
            f"  true peak {measure.true_peak(heard):5.1f} dBTP")
    if loops:
        usual = np.percentile(np.abs(np.diff(heard, axis=0)), 99)
        line += f"  step at the loop {np.abs(heard[0] - heard[-1]).max():.4f} (others up to {usual:.4f})"
    else:
        centre, low, high = measure.spectral_centroid(heard)
        line += f"  centroid {centre:5.0f} Hz, 80% of the power in {low:5.0f}-{high:5.0f} Hz"
    print(line, name)


if __name__ == "__main__":
    for name, score in SCORES.items():
        report(name, master(name, render(score), MUSIC_LOUDNESS, measure.integrated), score.loops)
    for name, (wanted, samples) in EFFECTS.items():
        report(name, master(f"Music/{name}", samples[:, None], wanted, loudest))
    for name, (full, phone) in measure.night_standing().items():
        print(f"{full:+5.1f} dB, through a phone's speaker {phone:+5.1f} dB: {name} against the night's music")
