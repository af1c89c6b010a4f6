"""The common icons, the goods and the portraits."""
from . import common, goods, portraits


def pictures():
    for family in (common, goods, portraits):
        yield from family.pictures()
