"""The introduction and the tutorial."""
from . import districts, guide, plates


def pictures():
    for family in (plates, districts, guide):
        for name, picture in family.pictures():
            yield f"Art/Opening/{name}", picture
