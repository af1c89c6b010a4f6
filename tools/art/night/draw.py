#!/usr/bin/env python3
"""Redraws the night's pictures under assets/."""

from . import effects
from . import figures
from . import icons
from . import scenery

for family in (figures, scenery, effects, icons):
    family.draw()
