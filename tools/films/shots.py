"""The seven shots. Each lasts a bar of the score, the last until the end, and is drawn for a time `t` since its start."""
import indoors
import outdoors
from cast import figure
from things import CREAM, INK, faint, lettering, path, tape
from stage import between, ease, layer, ramp, wave

BAR = 4 * 60 / 92
LENGTH = 20
DISSOLVE = 0.3
NIGHT = "#0D0F1E"
DOORWAY = (540, 1596)


def last_evening(stage, keeper, t):
    stage.look(*between((540, 1090, 1.14), (540, 1390, 1.14), ramp(t, 0, 2.8)))
    stage.put(outdoors.night_sky(), nearness=.15)
    stage.put(outdoors.clouds(), at=(-60 - 22 * t, 400), nearness=.25)
    for row in range(3):
        for picture in (outdoors.city(row), outdoors.city_lights(row, None)):
            stage.put(picture, at=(0, -110), nearness=.35 + .2 * row)
    stage.put(outdoors.shop("whole"), scale=1.03, at=(-16, -48))
    stage.put(figure(keeper, "waving", "calm"), at=DOORWAY, scale=.48)
    stage.put(outdoors.belongings(keeper), at=(800, 1690))


def at_the_till(stage, keeper, t):
    blackout = any(start < t < end for start, end in ((1.95, 2.05), (2.2, 2.3), (2.5, 9)))
    stage.look(*between((470, 1150, 1.04), (610, 1150, 1.04), ramp(t, -.2, 2.8)))
    stage.put(indoors.back_wall(), nearness=.5)
    mood = "afraid" if t > 2.05 else "happy" if t > .9 else "calm"
    stage.put(figure(keeper, "supper", mood), at=(520, 1716 + 4 * wave(t, .8)), scale=2, nearness=.9)
    stage.put(indoors.counter(keeper))
    if not keeper.woman:
        stage.put(indoors.steam(), at=(670, 1410 - 40 * (t % 1)), opacity=abs(wave(t, .5)))
    stage.put(indoors.aside("呼噜…" if keeper.woman else "射门！"), at=(905, 1425 if keeper.woman else 1150), turn=3 * wave(t, 1.5),
              opacity=ramp(t, .5, .7) - ramp(t, 1.9, 2))
    stage.veil(NIGHT, .82 * blackout)


def loom(stage, creature, darkness, **place):
    body, eyes = creature
    stage.put(body(), shade=("#1E1830", darkness), **place)
    stage.put(eyes(), **place)


def the_fog(stage, keeper, t):
    x, y, zoom = between((540, 1200, 1.06), (540, 1020, 1.06), ramp(t, -.2, 2.8))
    tremor = 9 * (1 - ramp(t % (BAR / 2), 0, .4)) * wave(t, 9)  # on the timpani
    stage.look(x, y + tremor, zoom)
    stage.put(outdoors.sick_sky(), nearness=.1)
    stage.put(outdoors.clouds(), at=(-200 + 50 * t, 260), nearness=.2)
    loom(stage, indoors.BRUTE, .84, at=(560, 1900 - 520 * ease(t, -.4, 2.2)), scale=3.9, nearness=.3)
    for row in range(3):
        place = {"at": (0, 130 + 130 * row), "nearness": .45 + .2 * row}
        stage.put(outdoors.city(row), shade=(NIGHT, .2), **place)
        for district in range(outdoors.DISTRICTS):
            if t < .45 + .3 * district + .15 * row:
                stage.put(outdoors.city_lights(row, district), **place)
        stage.put(outdoors.fog(row, ("#8D7F8E", "#7C7A8C", "#62657A")[row]), nearness=place["nearness"],
                  at=((50 + 30 * row) * t * (-1) ** row, 1440 + 290 * row - 350 * ease(t, -.8, 2.6)), opacity=.92)
    stage.put(outdoors.siren_beam(), at=(150, 1210), turn=-200 + 150 * t, nearness=1.2)
    stage.put(outdoors.siren(), at=(150, 1250), turn=-3, nearness=1.2)


def at_the_window(stage, keeper, t):
    slam = ramp(t, 2.05, 2.3)
    x, y, zoom = between((610, 1130, 1.06), (470, 1130, 1.06), ramp(t, -.2, 2.8))
    stage.look(x, y + 14 * wave(t, 8) * (slam == 1) * (1 - ramp(t, 2.3, 2.7)), zoom)
    stage.put(outdoors.sick_sky(), at=(0, -260), nearness=.3)
    stage.put(outdoors.city(1), at=(0, -300), nearness=.4)
    stage.put(outdoors.fog(4, "#8D8A9C"), at=(40 * t, 860), nearness=.5)
    for creature, x, y, size, phase in ((indoors.SHAMBLER, 540, 1130, 2, .6), (indoors.SHAMBLER, 260, 1290, 3.3, 0),
                                        (indoors.STALKER, 760, 1350, 3.7, .3)):
        loom(stage, creature, .66, at=(x, y + 80 - 36 * t - 12 * abs(wave(t, .8, phase))), scale=size * 1.1,
             turn=4 * round(wave(t, .8, phase)), nearness=.7)
    stage.put(outdoors.fog(5, "#6F7186"), at=(-60 * t, 1250), opacity=.75, nearness=.8)
    stage.put(indoors.shutter(), at=(0, 390 + 910 * slam * slam))
    stage.put(indoors.front_wall())
    stage.put(indoors.halo(), at=(380, 1500), opacity=.5, nearness=1.2)
    stage.put(figure(keeper, "hiding", "strain" if slam == 1 else "afraid"), at=(370 + 3 * wave(t, 7), 1990), scale=1.8,
              nearness=1.2, shade=("#232650", .2))


def lights_on(stage, keeper, t):
    def darkness(bay):
        return NIGHT, .86 * (1 - ramp(t, .75 + .22 * bay, .87 + .22 * bay))

    stage.look(*between((540, 1250, 1.02), (540, 1060, 1.02), ramp(t, -.2, 2.8)))
    stage.put(indoors.aisle_floor(), nearness=.4, shade=(NIGHT, .9 * (1 - ramp(t, .75, 1.6))))
    for bay in (3, 2, 1, 0):
        size = .95 * .7 ** bay
        stage.put(indoors.aisle_bay(bay, keeper, darkness(bay)[1] < .4), at=(540, indoors.HORIZON), scale=size,
                  nearness=.3 + .6 * size, shade=darkness(bay))
    lit, dim = t > .75, (NIGHT, darkness(0)[1] * .4)
    if keeper.woman:
        pose, mood = ("reaching", "happy") if lit else ("stooping", "calm")
        stage.put(indoors.halo(), at=(660, 1400 if lit else 1620), scale=.9)
        stage.put(indoors.decorations(), at=(790, 1800), scale=1.1, shade=dim)
    else:
        pose = "reaching" if lit or wave(t, 2.5) > 0 else "stooping"
        mood = "happy" if lit else "strain"
        stage.put(indoors.generator(), at=(770, 1800 + 3 * lit * wave(t, 9)), scale=1.2, shade=dim)
        if not lit:
            stage.put(indoors.starter_cord(pose), at=(440, 1790), scale=1.45)
    stage.put(figure(keeper, pose, mood), at=(440, 1790 - 14 * lit * abs(wave(t - .75, .77))), scale=1.45, shade=dim)


# Where each survivor ends up, farthest first.
QUEUE = ((385, 1680), (716, 1686), (280, 1760), (812, 1770), (450, 1830), (630, 1820))


def visitors(stage, keeper, t):
    stage.look(*between((540, 1590, 1.42), (540, 1440, 1.42), ramp(t, -.2, 2.8)))
    stage.put(outdoors.night_sky(), nearness=.15)
    stage.put(outdoors.ruins(), shade=("#232650", .75), nearness=.6)
    stage.put(outdoors.shop("shaken"))
    stage.put(figure(keeper, "waving", "happy" if t > 1.9 else "calm"), at=DOORWAY, scale=.48)
    for number, (x, y) in enumerate(QUEUE):
        way_to_go = 1 - ramp(t, -.4, 1.3 + .14 * number)
        step = round(wave(t, 1.8, number / 3)) if way_to_go else 0
        stage.put(outdoors.survivor(number, step, True), flip=x > 540, scale=.92 + (y - 1690) / 700,
                  at=(x + (x - 540) * .7 * way_to_go, y + 300 * way_to_go - 5 * abs(step)), shade=(NIGHT, .15))
    stage.put(outdoors.question(), at=(716, 1470), scale=.72 * (.6 + .4 * ease(t, 1.1, 1.3)), opacity=ramp(t, 1.1, 1.25))
    stage.put(outdoors.fog(6, "#62657A"), at=(30 * t, 1900 + 60 * t), opacity=.5, nearness=1.15)


def open_as_usual(stage, keeper, t):
    stage.look(*between((540, 1300, 1), (540, 1100, 1), ease(t, -.6, 2.2)))
    stage.put(outdoors.dawn_sky(), nearness=.3)
    stage.put(outdoors.clouds(), at=(-60 - 14 * t, 250), nearness=.4)
    stage.put(outdoors.ruins(), nearness=.65)
    stage.put(outdoors.flag(), at=(330, 868), turn=2 * wave(t, .9))
    stage.put(outdoors.shop("fortified"))
    stage.put(figure(keeper, "waving" if wave(t, 1.4) > 0 else "hailing", "happy"), at=DOORWAY, scale=.48)
    for number, at in ((2, (255, 1770)), (0, (800, 1770)), (3, (690, 1800)), (5, (400, 1810))):
        stage.put(outdoors.survivor(number, 0, False), at=(at[0], at[1] - 3 * wave(t, .7, number / 4)), scale=.92, flip=at[0] > 540)
    stage.put(outdoors.prowlers())
    for at in ((23, 1845), (979, 1875)):
        stage.put(outdoors.prowler_eyes(), at=at, opacity=ramp(t, 2.6, 3))
    arrival = ease(t, 1.5, 2.3)
    stage.put(outdoors.title(), at=(540, 470 + 50 * arrival), scale=.92, opacity=arrival, nearness=0)


SHOTS = (last_evening, at_the_till, the_fog, at_the_window, lights_on, visitors, open_as_usual)


@layer((-520, -110, 1040, 220), detail=0.5)
def caption(words):
    """A strip of till roll, taped to the picture."""
    strip = "M-470-66H470" + "l12 11-12 11" * 6 + "H-470" + "l-12-11 12-11" * 6 + "z"
    return (f'<g transform="translate(6 12)">{faint(.4, path(strip, INK, 0))}</g>', path(strip, CREAM, 6),
            lettering(12, 24, 68, words, spacing=3), tape(-440, -62, -24, 96), tape(440, 62, -24, 96))


def draw_frame(stage, keeper, time):
    """A shot dissolves in over the one before, half ahead of its bar line and half after."""
    number = min(len(SHOTS) - 1, int((time + DISSOLVE / 2) / BAR))
    t = time - number * BAR
    if number and t < DISSOLVE / 2:
        SHOTS[number - 1](stage, keeper, t + BAR)
        with stage.faded(ease(t, -DISSOLVE / 2, DISSOLVE / 2)):
            SHOTS[number](stage, keeper, t)
    else:
        SHOTS[number](stage, keeper, t)
    leaving = ramp(t, BAR - .25, BAR - .15) if number < len(SHOTS) - 1 else 0
    stage.put(caption(keeper.captions[number]), at=(540, 2010), opacity=ramp(t, -.15, 0) - leaving, nearness=0)
    stage.veil(NIGHT, 1 - ramp(time, 0, .25) + ramp(time, LENGTH - .35, LENGTH - .05))
