"""The sound effects, built from tones and noise."""

import numpy as np

RATE = 44100
chance = np.random.default_rng(7)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def decay(seconds, attack=0.003):
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.exp(-5 * t / seconds) * np.minimum((seconds - t) / 0.01, 1)


def tone(frequencies, partials=((1, 1),)):
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(level * np.sin(phase * ratio) for ratio, level in partials)


def glide(start, end, seconds, partials=((1, 1),)):
    return tone(np.geomspace(start, end, len(times(seconds))), partials) * decay(seconds)


def bell(frequency, seconds):
    return glide(frequency, frequency, seconds, ((1, 1), (2, 0.3), (2.76, 0.16), (5.4, 0.05)))


def noise(low, high, seconds, attack=0.003):
    spectrum = np.fft.rfft(chance.standard_normal(len(times(seconds))))
    frequency = np.maximum(np.fft.rfftfreq(len(times(seconds)), 1 / RATE), 1)
    band = np.fft.irfft(spectrum / (1 + (low / frequency) ** 4) / (1 + (frequency / high) ** 4), len(times(seconds)))
    return band / np.abs(band).max() * decay(seconds, attack)


def mix(*layers):
    """Each layer is (start in seconds, level, samples)."""
    mixed = np.zeros(max(int(start * RATE) + len(samples) for start, _, samples in layers))
    for start, level, samples in layers:
        mixed[int(start * RATE):int(start * RATE) + len(samples)] += level * samples
    return mixed


def crackle(count, seconds, low, high):
    return [(chance.uniform(0, seconds), chance.uniform(0.2, 0.7), noise(low, high, 0.03)) for _ in range(count)]


def siren(seconds):
    t = times(seconds)
    wail = tone(430 - 110 * np.cos(2 * np.pi * t / 1.4), ((1, 1), (1.2, 0.5), (2, 0.3), (3, 0.12)))
    return wail * np.minimum(t / 0.25, 1) * np.minimum((seconds - t) / 0.7, 1)


# Each with its loudness in dB. Those that come many times a second stay in the background.
EFFECTS = {
    "按键点击": (-24, mix((0, 1, glide(900, 520, 0.07)), (0, 0.4, noise(1800, 5000, 0.02)))),
    "获得金币": (-27, mix((0, 0.7, bell(1568, 0.12)), (0.06, 1, bell(2093, 0.34)))),
    "升级": (-20, mix(*[(0.075 * i, 1, bell(f, 0.4 + 0.12 * i)) for i, f in enumerate((523, 659, 784, 1047, 1319))])),
    "提交": (-21, mix((0, 1, glide(170, 70, 0.14)), (0, 0.6, noise(400, 2500, 0.07)), (0.12, 0.5, bell(1175, 0.5)),
                    (0.2, 0.5, bell(1760, 0.6)))),
    "战斗预警音效": (-21, siren(2.8)),
    "弓箭发射": (-26, mix((0, 0.7, glide(330, 190, 0.12, ((1, 1), (2, 0.5), (3, 0.3)))), (0.01, 1, noise(1500, 5500, 0.18, 0.03)))),
    "弓箭受击": (-26, mix((0, 1, glide(260, 110, 0.09)), (0, 0.8, noise(700, 3000, 0.05)))),
    "炮弹发射": (-24, mix((0, 1, glide(140, 340, 0.16)), (0.02, 0.8, noise(300, 1400, 0.3, 0.07)))),
    "炮弹受击": (-21, mix((0, 1, glide(120, 42, 0.45)), (0, 1, noise(90, 1100, 0.55)), *crackle(6, 0.2, 2500, 7000))),
    "技能1击退": (-19, mix((0, 0.6, noise(600, 3500, 0.5, 0.25)), (0.24, 1, glide(130, 34, 0.9)), (0.24, 1.2, noise(60, 800, 1.1)))),
    "技能2闪电麻痹": (-20, mix((0, 0.6, glide(2400, 160, 0.6, [(n, 1 / n) for n in range(1, 7)])), *crackle(34, 0.7, 2000, 9000))),
    "技能3火焰攻击": (-20, mix((0, 1.4, noise(120, 900, 1.4, 0.18)), (0, 0.5, glide(70, 110, 0.7)), *crackle(20, 1.0, 1200, 4500))),
}
