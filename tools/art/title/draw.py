#!/usr/bin/env python3
"""Rewrites assets/Art/Title. Run it by hand after changing a picture; the build uses the committed SVGs."""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True
sys.path.append(str(HERE.parent / "staff"))  # for its shapes

from . import dusk
from . import lettering
from . import shopfront
from . import street

FOLDER = HERE.parents[2] / "assets/Art/Title"


def picture(width, height, *parts, origin=(0, 0)):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{origin[0]} {origin[1]} {width} {height}" stroke="#1B1A22" stroke-linejoin="round" '
            f'stroke-linecap="round">\n' + "\n".join(parts) + "\n</svg>\n")


def pictures():
    yield "Shopfront", picture(1080, 2200, dusk.sky(), dusk.skyline(), street.ground(), shopfront.shop(),
                               shopfront.keeper(), street.props(), street.foreground())
    yield "Night", picture(1080, 2200, dusk.night_sky(), dusk.night_skyline())
    yield "Clouds", picture(1280, 330, dusk.high_clouds())
    yield "FailingLetter", picture(200, 200, shopfront.letter(2, lit=True), origin=(520, 975))
    yield "Flag", picture(240, 150, shopfront.flag(), origin=(-120, -75))
    yield "Eyes", picture(90, 50, street.eyes())
    yield "Ember", picture(24, 24, street.ember())
    yield "Trolley", picture(420, 420, street.loaded_trolley())
    yield "Logo", picture(1000, 520, lettering.logo())
    yield "AgeBadge", picture(150, 180, lettering.age_badge())


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, svg in pictures():
        (FOLDER / f"{name}.svg").write_text(svg)
