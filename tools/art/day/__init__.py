"""The shop by day."""
from . import fixtures, hud, papers, people, shop


def pictures():
    for family in (shop, fixtures, people, hud, papers):
        for name, picture in family.pictures():
            yield f"Art/Day/{name}", picture
