#!/usr/bin/env python3
"""Rewrites assets/Art/Day. Run it by hand after changing a picture; the build uses the committed SVGs."""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.append(str(HERE.parent / "staff"))  # for the shared shapes

from . import fixtures
from . import hud
from . import papers
from . import people
from . import shop

if __name__ == "__main__":
    for module in (shop, fixtures, people, hud, papers):
        for name, picture in module.pictures():
            file = HERE.parents[2] / f"assets/Art/Day/{name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(picture)
