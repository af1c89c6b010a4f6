#!/usr/bin/env python3
"""Redraws the common icons, the goods and the staff portraits under assets/Icons/."""

from . import common
from . import goods
from . import portraits

for family in (common, goods, portraits):
    family.draw()
