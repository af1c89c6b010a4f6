"""The illustrations in windows."""
from . import buildings, endings, night, services


def pictures():
    for family in (night, buildings, endings, services):
        for name, picture in family.pictures():
            yield f"Art/{name}", picture
