#!/usr/bin/python3
"""Remakes the two intro films under assets/Films; their soundtracks come from tools/sound.

    make.py                        both films
    make.py --stills DIR 1.5 12    only PNGs of those seconds, for judging a change

Needs the Debian packages ffmpeg, librsvg2-bin, python3-cairo and fonts-smiley-sans.
"""
import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1] / "art"))  # the films are drawn with the game's own kits

from cast import MAN, WOMAN
from shapes import ASSETS
from shots import LENGTH, draw_frame
from stage import Stage

RATE = 24
BIT_RATE = "935k"  # keeps a film under 2.5 MB


def encode(keeper, *options):
    stage = Stage()
    size = f"{stage.surface.get_width()}x{stage.surface.get_height()}"
    command = ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "bgr0", "-s", size, "-r", str(RATE), "-i", "-",
               "-c:v", "libtheora", "-pix_fmt", "yuv420p", "-b:v", BIT_RATE, "-g", "128", "-fflags", "+bitexact", *options]
    with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
        for frame in range(LENGTH * RATE):
            draw_frame(stage, keeper, frame / RATE)
            stage.surface.flush()
            encoder.stdin.write(stage.surface.get_data())
    if encoder.returncode:
        sys.exit(f"ffmpeg could not encode {keeper.film}")


def film(keeper):
    """Two passes, so that the still moments leave their bits to the dissolves."""
    file = ASSETS / f"Films/{keeper.film}.ogv"
    with tempfile.TemporaryDirectory() as folder:
        for number in "12":
            encode(keeper, "-pass", number, "-passlogfile", f"{folder}/log", file)
    print(f"{file.name}: {file.stat().st_size / 1e6:.2f} MB")


def stills(keeper, folder, seconds):
    stage = Stage()
    for second in seconds:
        draw_frame(stage, keeper, second)
        stage.surface.write_to_png(str(folder / f"{keeper.film}-{second:05.2f}.png"))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--stills", type=Path, metavar="DIR")
    parser.add_argument("seconds", type=float, nargs="*")
    options = parser.parse_args()
    for keeper in (MAN, WOMAN):
        if options.stills:
            stills(keeper, options.stills, options.seconds)
        else:
            film(keeper)
