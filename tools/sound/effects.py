"""The sound effects, built from tones, plucked strings, resonances and noise."""

import numpy as np

RATE = 44100
chance = np.random.default_rng(7)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def decay(seconds, attack=0.003, rate=5):
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.exp(-rate * t / seconds) * np.minimum((seconds - t) / 0.01, 1)


def tone(frequencies, partials=((1, 1),)):
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(level * np.sin(phase * ratio) for ratio, level in partials)


def glide(start, end, seconds, partials=((1, 1),), rate=5):
    return tone(np.geomspace(start, end, len(times(seconds))), partials) * decay(seconds, rate=rate)


def bell(frequency, seconds, partials=((1, 1), (2, 0.3), (2.76, 0.16), (5.4, 0.05))):
    return glide(frequency, frequency, seconds, partials)


def band(samples, low, high):
    """Samples through a band-pass with soft shoulders: fourth order at each side."""
    spectrum = np.fft.rfft(samples)
    frequency = np.maximum(np.fft.rfftfreq(len(samples), 1 / RATE), 1)
    return np.fft.irfft(spectrum / (1 + (low / frequency) ** 4) / (1 + (frequency / high) ** 4), len(samples))


def noise(low, high, seconds, attack=0.003, rate=5):
    filtered = band(chance.standard_normal(len(times(seconds))), low, high)
    return filtered / np.abs(filtered).max() * decay(seconds, attack, rate)


def sweep(start, end, seconds, width=0.5):
    """Noise whose band glides from one centre to another: air rushing past. Overlapping frames, each through its own
    band, are added under a window that sums to one, so the glide is smooth."""
    hop = 256
    samples = np.zeros(len(times(seconds)) + 2 * hop)
    source = chance.standard_normal(len(samples))
    window = np.hanning(2 * hop + 1)[:-1]
    for at, centre in zip(range(0, len(samples) - 2 * hop + 1, hop), np.geomspace(start, end, len(samples) // hop)):
        samples[at:at + 2 * hop] += window * band(source[at:at + 2 * hop], centre * (1 - width), centre * (1 + width))
    samples = samples[hop:hop + len(times(seconds))]
    return samples / np.abs(samples).max()


def resonances(modes, seconds, strike=0.002):
    """A struck body: each mode is (frequency, level, seconds to fall by 60 dB), excited by a short tap of noise."""
    t = times(seconds)
    ringing = sum(level * np.sin(2 * np.pi * frequency * t) * np.exp(-6.9 * t / fall) for frequency, level, fall in modes)
    tap = chance.standard_normal(len(t)) * np.exp(-t / strike)
    return ringing * np.minimum(t / 0.0005, 1) + 0.3 * tap


def pluck(frequency, seconds, brightness=0.5):
    """A plucked string: a burst of noise circulating in a delay line that loses its highs a little each time round."""
    period = RATE / frequency
    length = int(period)
    line = chance.uniform(-1, 1, length)
    # The burst's mean would go round for good: an offset that nobody hears but that takes up the headroom.
    line -= line.mean()
    out = np.zeros(len(times(seconds)))
    previous = 0.0
    for index in range(len(out)):
        sample = line[index % length]
        out[index] = sample
        filtered = brightness * sample + (1 - brightness) * previous
        line[index % length] = 0.996 * filtered
        previous = sample
    return out * np.minimum((seconds - times(seconds)) / 0.02, 1)


def saturate(samples, drive):
    """A soft clip: louder for its peak, with harmonics that carry the low body up into what small speakers play."""
    return np.tanh(drive * samples) / np.tanh(drive)


def mix(*layers):
    """Each layer is (start in seconds, level, samples)."""
    mixed = np.zeros(max(int(start * RATE) + len(samples) for start, _, samples in layers))
    for start, level, samples in layers:
        mixed[int(start * RATE):int(start * RATE) + len(samples)] += level * samples
    return mixed / np.abs(mixed).max()


def crackle(count, seconds, low, high, length=0.03):
    return [(chance.uniform(0, seconds), chance.uniform(0.2, 0.7), noise(low, high, length)) for _ in range(count)]


def siren(seconds):
    t = times(seconds)
    wail = tone(430 - 110 * np.cos(2 * np.pi * t / 1.4), ((1, 1), (1.2, 0.5), (2, 0.3), (3, 0.12)))
    return wail * np.minimum(t / 0.25, 1) * np.minimum((seconds - t) / 0.7, 1)


def cannon_shot():
    """The crack of the charge, then the boom: a thump that falls in pitch, and the blast of air above it."""
    thump = glide(190, 70, 0.28, ((1, 1), (2, 0.6), (3, 0.4), (4, 0.2)), rate=6)
    blast = noise(220, 2000, 0.32, 0.001, rate=7)
    crack = noise(1500, 6000, 0.025, 0.0005)
    return saturate(mix((0, 1, thump), (0, 1.5, blast), (0, 0.5, crack)), 3)


def cannon_blast():
    """The shell bursting: a crack, a rumbling body of noise and the bits that fly."""
    body = noise(150, 2200, 0.6, 0.001, rate=6)
    rumble = glide(110, 45, 0.5, ((1, 1), (2, 0.4)), rate=6)
    crack = noise(1200, 7000, 0.04, 0.0005)
    return saturate(mix((0, 1, body), (0, 0.6, rumble), (0, 0.6, crack), *crackle(10, 0.35, 2000, 7000)), 2.5)


def arrow_shot():
    """The bowstring's twang, and the arrow's whoosh as it leaves."""
    twang = pluck(196, 0.22, 0.42) * decay(0.22, 0.001, rate=4)
    whoosh = sweep(1200, 3800, 0.16) * np.sin(np.pi * times(0.16) / 0.16) ** 2
    return saturate(mix((0, 1, twang), (0.01, 0.5, whoosh)), 1.5)


def arrow_hit():
    """The head biting into a body: a knock of wood and a short thud."""
    knock = resonances(((620, 1, 0.12), (1130, 0.7, 0.09), (1870, 0.5, 0.07), (2950, 0.25, 0.04)), 0.15)
    thud = noise(300, 1600, 0.1, 0.0005, rate=4)
    return saturate(mix((0, 1, knock), (0, 0.8, thud)), 3)


def click():
    """A key's dry tick: a few milliseconds of a small hard body, and no tail."""
    tick = resonances(((2400, 1, 0.012), (3900, 0.5, 0.008), (1300, 0.4, 0.015)), 0.025, strike=0.0008)
    return tick * np.minimum((0.025 - times(0.025)) / 0.005, 1)


def coin():
    """Two bright rings of metal, the second higher, each with the clangour of a small disc."""
    disc = ((1, 1), (2.41, 0.35), (3.93, 0.2), (5.4, 0.08))
    return mix((0, 0.8, bell(2637, 0.16, disc)), (0.07, 1, bell(3520, 0.38, disc)), (0, 0.15, noise(5000, 12000, 0.02)))


def rocket():
    """The rocket's motor roaring as it flies in, then the burst that throws them back: a low boom that falls away
    under a body of noise from 300 Hz up, soft-clipped, so that the blow is heard where a phone's speaker plays."""
    roar = noise(600, 3500, 0.5, 0.25)
    boom = glide(130, 34, 0.9, ((1, 1), (2, 0.5), (3, 0.3)))
    burst = noise(300, 3500, 1.1, 0.002, rate=6)
    return saturate(mix((0, 0.6, roar), (0.24, 0.7, boom), (0.24, 1.2, burst)), 3)


# Each with its loudest 100 ms, in LUFS, as its one channel measures. Those that come many times a second stay under
# the fight.
EFFECTS = {
    "按键点击": (-23, click()),
    "获得金币": (-17, coin()),
    "升级": (-11, mix(*[(0.075 * i, 1, bell(f, 0.4 + 0.12 * i)) for i, f in enumerate((523, 659, 784, 1047, 1319))])),
    "提交": (-11, mix((0, 1, glide(170, 70, 0.14)), (0, 0.6, noise(400, 2500, 0.07)), (0.12, 0.5, bell(1175, 0.5)),
                    (0.2, 0.5, bell(1760, 0.6)))),
    "战斗预警音效": (-17, siren(2.8)),
    "弓箭发射": (-11, arrow_shot()),
    "弓箭受击": (-11, arrow_hit()),
    "炮弹发射": (-10, cannon_shot()),
    "炮弹受击": (-10, cannon_blast()),
    "技能1击退": (-11, rocket()),
    "技能2闪电麻痹": (-11, mix((0, 0.6, glide(2400, 160, 0.6, [(n, 1 / n) for n in range(1, 7)])), *crackle(34, 0.7, 2000, 9000))),
    "技能3火焰攻击": (-11, mix((0, 1.4, noise(120, 900, 1.4, 0.18)), (0, 0.5, glide(70, 110, 0.7)), *crackle(20, 1.0, 1200, 4500))),
}
