#!/usr/bin/env python3
"""Rewrites the window illustrations. Run it by hand after changing one; the build uses the committed SVGs."""
from pathlib import Path

from . import buildings
from . import endings
from . import night
from . import services

ART = Path(__file__).resolve().parents[3] / "assets/Art"

if __name__ == "__main__":
    for name, picture in [*night.pictures(), *buildings.pictures(), *endings.pictures(), *services.pictures()]:
        file = ART / f"{name}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(picture)
