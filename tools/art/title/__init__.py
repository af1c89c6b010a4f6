"""The title screen."""
from shapes import svg

from . import dusk, lettering, shopfront, street


def pictures():
    yield "Art/Title/Shopfront", svg(1080, 2200, dusk.sky(), dusk.skyline(), street.ground(), shopfront.shop(),
                                     shopfront.keeper(), street.props(), street.foreground())
    yield "Art/Title/Night", svg(1080, 2200, dusk.night_sky(), dusk.night_skyline())
    yield "Art/Title/Clouds", svg(1280, 330, dusk.high_clouds())
    yield "Art/Title/FailingLetter", svg(200, 200, shopfront.letter(2, lit=True), origin=(520, 975))
    yield "Art/Title/Flag", svg(240, 150, shopfront.flag(), origin=(-120, -75))
    yield "Art/Title/Eyes", svg(90, 50, street.eyes())
    yield "Art/Title/Ember", svg(24, 24, street.ember())
    yield "Art/Title/Trolley", svg(420, 420, street.loaded_trolley())
    yield "Art/Title/Logo", svg(1000, 520, lettering.logo())
    yield "Art/Title/AgeBadge", svg(150, 180, lettering.age_badge())
