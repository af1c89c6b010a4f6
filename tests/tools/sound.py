#!/usr/bin/python3
"""Measures the shipped sound as the game plays it, so that a clip made again cannot fall back: the fight heard over
the night's music, the beds' loudness and length, the night's loop seam, every clip's true peak, and what each effect
is made of."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "sound"))
import measure  # noqa: E402


class Sound(unittest.TestCase):
    def test_the_fight_stands_against_the_night_music_and_the_skills_do_not_tower_over_it(self):
        for name, (full, phone) in measure.night_standing().items():
            with self.subTest(name):
                if name in measure.BATTLE_CLIPS:
                    self.assertGreaterEqual(full, -2)
                    self.assertGreaterEqual(phone, -4, "through a phone's speaker")
                else:
                    self.assertLessEqual(full, 8)
                    self.assertGreaterEqual(phone, 3, "a skill through a phone's speaker")

    def test_the_beds_are_as_loud_as_one_another_and_play_long_before_they_repeat(self):
        beds = {name: measure.clip(name) for name in measure.BEDS}
        loudness = {name: measure.integrated(samples) for name, samples in beds.items()}
        for name, samples in beds.items():
            with self.subTest(name):
                self.assertTrue(-18 <= loudness[name] <= -14, f"{loudness[name]:.1f} LUFS")
                self.assertGreaterEqual(len(samples) / measure.RATE, 90)
        self.assertLessEqual(max(loudness.values()) - min(loudness.values()), 2.5, loudness)

    def test_the_night_music_comes_round_its_loop_with_no_larger_step_than_it_takes_within_itself(self):
        # A larger step at the seam is heard as the music starting again.
        steps = np.abs(measure.loop_steps(measure.clip(measure.NIGHT)))
        self.assertLessEqual(steps[0], np.percentile(steps, 95), f"{steps[0]:.1f} LU at the seam")

    def test_no_clip_peaks_over_one_decibel_under_full_scale(self):
        for file in sorted((measure.ASSETS / "Music").glob("*.ogg")) + sorted((measure.ASSETS / "Films").glob("*.ogg")):
            with self.subTest(file.name):
                self.assertLessEqual(measure.true_peak(measure.decode(file)), -1)

    def test_each_effect_is_made_of_what_it_sounds_like(self):
        # name: longest in seconds, lowest and highest spectral centroid in Hz, least share of the power in 150-2000 Hz
        effects = {
            "按键点击": (0.04, 1500, 5000, 0),  # short and dry, a tick rather than a tone
            "获得金币": (0.6, 3000, 8000, 0),  # bright
            "弓箭发射": (0.3, 1000, 8000, 0),  # the string's twang and the whoosh of air
            "炮弹发射": (0.5, 150, 2000, 0.6),  # low, with its body where a phone's speaker plays it
        }
        for name, (longest, lowest, highest, body) in effects.items():
            with self.subTest(name):
                samples = measure.clip(name)
                centroid, _, _ = measure.spectral_centroid(samples)
                self.assertLessEqual(len(samples) / measure.RATE, longest)
                self.assertTrue(lowest <= centroid <= highest, f"centroid {centroid:.0f} Hz")
                self.assertGreaterEqual(measure.share(samples, 150, 2000), body)


if __name__ == "__main__":
    unittest.main(verbosity=2)
