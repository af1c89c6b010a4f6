"""The fight in the car park."""
from . import effects, figures, icons, scenery


def pictures():
    for family in (figures, scenery, effects, icons):
        yield from family.pictures()
