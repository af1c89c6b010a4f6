#!/usr/bin/env python3
"""Rewrites assets/Art/Staff. Run it by hand after changing a picture; the build uses the committed SVGs."""
from pathlib import Path

from . import destinations
from . import office

FOLDER = Path(__file__).resolve().parents[3] / "assets/Art/Staff"

if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, picture in [*destinations.pictures(), *office.pictures()]:
        (FOLDER / f"{name}.svg").write_text(picture)
