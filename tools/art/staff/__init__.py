"""Staff cards, recruitment and expeditions."""
from . import destinations, office


def pictures():
    for family in (destinations, office):
        for name, picture in family.pictures():
            yield f"Art/Staff/{name}", picture
