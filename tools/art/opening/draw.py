#!/usr/bin/env python3
"""Rewrites the pictures of the introduction and the tutorial. Run it by hand; the build uses the committed SVGs."""
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1] / "windows"))

import districts
import guide
import plates

ART = Path(__file__).resolve().parents[3] / "assets/Art/Opening"

if __name__ == "__main__":
    ART.mkdir(parents=True, exist_ok=True)
    for name, picture in [*plates.pictures(), *districts.pictures(), *guide.pictures()]:
        (ART / f"{name}.svg").write_text(picture)
