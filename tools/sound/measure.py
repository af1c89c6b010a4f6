"""Loudness as ITU-R BS.1770 measures it, and what the game makes of each clip when it plays it.

Levels are in dB relative to full scale, K-weighted: integrated loudness in LUFS (400 ms blocks, gated at -70 LUFS and
10 LU under the ungated mean), short windows of 100 ms weighted the same way, and the true peak found by oversampling
eight times. A clip's loudness counts its channels as the file has them; against the music, a mono effect counts in
both channels, as the game plays it, which BS.1770 sums to 3 dB more.
"""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
ASSETS = Path(__file__).resolve().parents[2] / "assets"

# What the game sets each source's volume to, as a factor on the samples: the turrets' shots and hits, the other
# effects, the day's and the night's music, and the title at the first start (0.6 once its switch is turned on again).
BATTLE, EFFECTS, MUSIC, TITLE = 0.5, 0.7, 0.9, 0.8
BATTLE_CLIPS = ("弓箭发射", "弓箭受击", "炮弹发射", "炮弹受击")
SKILLS = ("技能1击退", "技能2闪电麻痹", "技能3火焰攻击")
BEDS = {"背景BGM": TITLE, "超市营业中背景音效": MUSIC, "战斗BGM": MUSIC}
NIGHT = "战斗BGM"
PHONE_SPEAKER = 500  # Hz: what a phone's own speaker plays little of below


def decode(file):
    """The samples of an Ogg Vorbis file, one column a channel, in [-1, 1)."""
    wave = subprocess.run(["oggdec", "-Q", "-o", "-", str(file)], capture_output=True, check=True).stdout
    channels = int.from_bytes(wave[22:24], "little")
    return np.frombuffer(wave[wave.index(b"data") + 8:], "<i2").reshape(-1, channels) / 32768


def clip(name):
    return decode(ASSETS / "Music" / f"{name}.ogg")


def filtered(samples, response):
    """Each channel through a filter given by its response at each frequency, with room for it to ring out."""
    length = 2 ** int(np.ceil(np.log2(len(samples) + RATE // 2)))
    gains = response(np.fft.rfftfreq(length, 1 / RATE))
    return np.stack([np.fft.irfft(np.fft.rfft(channel, length) * gains, length) for channel in samples.T], axis=1)


def biquad(b, a):
    def response(frequencies):
        z = np.exp(-2j * np.pi * frequencies / RATE)
        return (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)
    return response


def k_weighting(frequencies):
    """The shelf that stands for the head, then the high-pass that stands for the ear, made for any sample rate."""
    k = np.tan(np.pi * 1681.974450955533 / RATE)
    q, high, mid = 0.7071752369554196, 10 ** (3.999843853973347 / 20), 10 ** (3.999843853973347 / 20 * 0.4996667741545416)
    shelf = biquad((high + mid * k / q + k * k, 2 * (k * k - high), high - mid * k / q + k * k),
                   (1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k))
    k = np.tan(np.pi * 38.13547087602444 / RATE)
    q = 0.5003270373238773
    high_pass = biquad((1, -2, 1), (1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k))
    return shelf(frequencies) * high_pass(frequencies)


def high_pass(corner):
    """Two poles, Butterworth."""
    k = np.tan(np.pi * corner / RATE)
    q = 2 ** -0.5
    return biquad((1, -2, 1), (1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k))


def power(samples):
    """The K-weighted power of each sample, summed over the channels."""
    weighted = filtered(samples, k_weighting)
    return np.sum(weighted ** 2, axis=1)


def windows(energy, seconds, step):
    """The mean of the power over each window of that many seconds, one every step seconds."""
    width, hop = round(seconds * RATE), round(step * RATE)
    energy = np.concatenate((energy, np.zeros(max(width - len(energy), 0))))  # a shorter clip within one window
    sums = np.concatenate(([0], np.cumsum(energy)))
    starts = np.arange(0, max(len(energy) - width, 0) + 1, hop)
    return (sums[starts + width] - sums[starts]) / width


def lufs(mean_power):
    return -0.691 + 10 * np.log10(np.maximum(mean_power, 1e-20))


def integrated(samples):
    """Integrated loudness in LUFS."""
    blocks = windows(power(samples)[:len(samples)], 0.4, 0.1)
    blocks = blocks[lufs(blocks) > -70]
    return lufs(np.mean(blocks[lufs(blocks) > lufs(np.mean(blocks)) - 10]))


def short_windows(samples, corner=None):
    """The loudness of every 100 ms, 10 ms apart, through a high-pass at that corner if one is given."""
    if corner:
        samples = filtered(samples, high_pass(corner))[:len(samples)]
    return lufs(windows(power(samples)[:len(samples)], 0.1, 0.01))


def loop_steps(samples, seconds=0.4, hop=0.1):
    """How much the loudness changes from the 400 ms before each point to the 400 ms after it, in LU, at points 100 ms
    apart round a clip that loops. The first is the step at the seam, where the clip's end runs into its start."""
    width, every = round(seconds * RATE), round(hop * RATE)
    energy = power(np.concatenate((samples[-width:], samples, samples[:width])))[:len(samples) + 2 * width]
    sums = np.concatenate(([0], np.cumsum(energy)))
    points = np.arange(width, width + len(samples), every)
    return lufs((sums[points + width] - sums[points]) / width) - lufs((sums[points] - sums[points - width]) / width)


def true_peak(samples):
    """The highest level between the samples as well as at them, in dBTP: the clip oversampled eight times, each point
    between two samples found through a windowed sinc of 64 taps. The half-way point, where a peak between two samples
    of a high tone most often lies, is among them."""
    taps = np.arange(64) - 31
    highest = np.abs(samples).max()
    for phase in np.arange(1, 8) / 8:
        kernel = np.sinc(taps - phase) * np.kaiser(64, 8)
        kernel /= kernel.sum()
        for channel in samples.T:
            highest = max(highest, np.abs(np.convolve(channel, kernel)).max())
    return 20 * np.log10(max(highest, 1e-10))


def decibels(factor):
    return 20 * np.log10(factor)


def power_spectrum(samples):
    """The power at each frequency of the channels' mean, and those frequencies."""
    return np.abs(np.fft.rfft(samples.mean(axis=1))) ** 2, np.fft.rfftfreq(len(samples), 1 / RATE)


def spectral_centroid(samples):
    """The centre of the clip's power spectrum, and the band between the 10th and 90th percentiles of its power."""
    spectrum, frequencies = power_spectrum(samples)
    share = np.cumsum(spectrum) / spectrum.sum()
    return (frequencies * spectrum).sum() / spectrum.sum(), frequencies[np.searchsorted(share, 0.1)], \
        frequencies[np.searchsorted(share, 0.9)]


def share(samples, low, high):
    """The share of the clip's power between those frequencies."""
    spectrum, frequencies = power_spectrum(samples)
    return spectrum[(frequencies >= low) & (frequencies <= high)].sum() / spectrum.sum()


def as_played(samples):
    """The samples as the game sends them to the two speakers: a mono clip goes to both at its full level."""
    return np.repeat(samples, 2, axis=1) if samples.shape[1] == 1 else samples


def night_standing():
    """Each battle clip and skill's loudest 100 ms against the median 100 ms of the night's music, as the game plays
    them: the full range, and through a phone's speaker."""
    night = clip(NIGHT)
    standing = {}
    for corner in (None, PHONE_SPEAKER):
        median = np.median(short_windows(night, corner)) + decibels(MUSIC)
        for name in BATTLE_CLIPS + SKILLS:
            heard = short_windows(as_played(clip(name)), corner).max() + \
                decibels(BATTLE if name in BATTLE_CLIPS else EFFECTS)
            standing.setdefault(name, []).append(heard - median)
    return standing


if __name__ == "__main__":
    for name, (full, phone) in night_standing().items():
        print(f"{name}\t{full:+6.1f} dB\t{phone:+6.1f} dB")
    for name, volume in BEDS.items():
        samples = clip(name)
        loudness = integrated(samples)
        steps = np.abs(loop_steps(samples))
        print(f"{name}\t{len(samples) / RATE:6.1f} s\t{loudness:6.2f} LUFS, {loudness + decibels(volume):6.2f} as played"
              f"\t{true_peak(samples):6.1f} dBTP\tthe seam's step {steps[0]:.1f} LU, 95% of the others under "
              f"{np.percentile(steps, 95):.1f} LU")
