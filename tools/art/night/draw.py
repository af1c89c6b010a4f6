#!/usr/bin/env python3
"""Redraws the night's pictures under assets/."""

import effects
import figures
import icons
import scenery

for family in (figures, scenery, effects, icons):
    family.draw()
