"""The city before and after the fog, and the shop that stands in it."""
import random

from day import people
from gradients import glow, wash
from things import *
from stage import layer
from title import dusk, shopfront, street
from title.lettering import logo

CANVAS = (0, 0, 1080, 2200)
WIDE = (-200, -100, 1480, 2400)
SURVIVORS = [people.SHOPPERS[number] for number in (3, 1, 2, 5, 7, 4)]


@layer(WIDE, detail=0.6)
def night_sky():
    return (wash("M-200-100h1480v2400H-200z", (0, "#11152A", 1), (.3, "#232650", 1), (.58, "#56386B", 1), (.75, "#A64F68", 1)),
            dusk.stars(4, 150, 1100), dusk.moon(270, 380))


@layer(WIDE, detail=0.3)
def sick_sky():
    return (wash("M-200-100h1480v2400H-200z", (0, "#151B30", 1), (.25, "#4A2C48", 1), (.45, "#B5403A", 1), (.6, "#E8794F", 1)),
            glow(540, 800, 620, 560, "#F29A5B", .6))


@layer(CANVAS)
def dawn_sky():
    return [dusk.sky()]


@layer((0, 0, 1280, 330), detail=0.6)
def clouds():
    return [dusk.high_clouds()]


@layer((0, 600, 1080, 1000))
def ruins():
    return [dusk.skyline()]


def towers(row):
    """The (left, top, width) of every block in a row of the city; row 0 is the farthest."""
    dice, x = random.Random(row + 3), -190
    while x < 1250:
        width = dice.randrange(80, 120) + 30 * row
        yield x, 720 + 150 * row + dice.randrange(230) + round(max(0, 150 - abs(x + width / 2 - 540) / 3)), width
        x += width + dice.randrange(-8, 26)


def panes(row, left, top, width):
    step = 22 + 7 * row
    columns = (width - 16) // step
    return [(left + (width - columns * step) / 2 + step * (column + .25), y, step / 2, step * .7)
            for y in range(top + 30, 1900, round(step * 1.4)) for column in range(columns)]


@layer((-200, 600, 1480, 1500), detail=0.7)
def city(row):
    colour = ("#4B3B70", "#332D5A", "#22213F")[row]
    for left, top, width in towers(row):
        yield rect(left, top, width, 1500, colour, 0, 0)
        yield rect(left + width * .2, top - 22, width * .45, 24, colour, 0, 0) + stroke(f"M{left + 30} {top}v{-left % 70 - 70}", colour, 4)
        yield rect(left + width - 10, top, 10, 1500, dark(colour, .4), 0, 0)
        yield from (rect(*pane, light(colour, .07), 0, 0) for pane in panes(row, left, top, width))


DISTRICTS = 5


@layer((-200, 600, 1480, 1500), detail=0.7)
def city_lights(row, district):
    """The lit windows of one strip of the city, or of all of it when `district` is None."""
    for left, top, width in towers(row):
        dice = random.Random(left)
        if district in (None, min(DISTRICTS - 1, max(0, left + width // 2) * DISTRICTS // 1080)):
            yield from (rect(*pane, mix(dice.choice((LAMP, LAMP, AMBER, "#A8DCE0")), "#56386B", .4 - .2 * row), 0, 0)
                        for pane in panes(row, left, top, width) if dice.random() < .5)


@layer((-900, -220, 2900, 1100), detail=0.5)
def fog(seed, colour):
    dice, x, billows, curls = random.Random(seed), -900, "", ""
    while x < 2000:
        width, drop = dice.randrange(130, 300), dice.randrange(-45, 45)
        billows += f"A{width * .58:.0f} {width * .5:.0f} 0 0 1 {x + width} {drop}"
        curls += f"M{x} {dice.randrange(110, 330)}q{width * .2:.0f}-60 {width * .5:.0f}-30q40-16 70 22"
        x += width
    return (wash(f"M-900 880V0{billows}V880z", (0, light(colour, .15), .96), (.35, colour, .92), (1, dark(colour, .5), .95)),
            stroke(f"M-900 0{billows}", light(colour, .35), 7), faint(.35, stroke(curls, light(colour, .3), 7)))


@layer((-260, -220, 620, 1300))
def siren():
    horn = path("M20-18L130-58v116L20 18z", dark(STEEL, .45), 7) + oval(130, 0, 20, 58, BODY, 7)
    return (rod("M0 0V1080", "#2E2543", 30), stroke("M-10 60V1080", "#B0605F", 5), group(horn, at=(0, 90), turn=-8),
            group(horn, at=(0, 90), turn=8, flip=True), rect(-40, 48, 80, 86, dark(STEEL, .6), 10, 7),
            glow(0, -40, 170, 170, "#FF6B4A", .9), path("M-38 0v-44a38 38 0 0 1 76 0V0z", RED, 7), disc(0, -36, 17, LAMP, 0),
            rect(-52, -4, 104, 26, BODY, 6, 7), rod("M-90 260H90", "#2E2543", 14),
            stroke("M90 254q100 150 130 420M-90 254q-70 110-170 130", INK, 6))


@layer((0, -200, 1100, 400), detail=0.3)
def siren_beam():
    return [group(wash("M0 0L190 1100H-190z", (0, "#FF8F6B", .75), (1, RED, 0)), turn=-90)]


@layer((0, 780, 1080, 1620), detail=1)
def shop(state):
    """The shop as it was ("whole"), in the small hours after the fog ("shaken") and once it has dug in ("fortified")."""
    yield rect(0, 2190, 1080, 210, "#151B30", 0, 0) + street.ground()
    if state == "whole":
        yield from (shopfront.water_tank(), shopfront.walls(), glow(540, 1420, 560, 260, AMBER, .6), shopfront.window(140, 11),
                    shopfront.window(666, 4), shopfront.door(), shopfront.awning(), shopfront.signboard())
        yield from (shopfront.letter(index, lit=True) for index in range(4))
        yield group(rect(-84, -30, 168, 60, RED, 10), lettering(0, 14, 40, "24小时", CREAM), at=(803, 1325), turn=-3)
        yield street.shadow(160, 1722, 120) + group(street.trolley(), at=(164, 1722), scale=.92)
    elif state == "shaken":
        yield from (shopfront.water_tank(), shopfront.walls(), glow(540, 1420, 560, 260, AMBER, .6), shopfront.window(140, 11),
                    shopfront.window(666, 4), shopfront.door(), shopfront.awning(), shopfront.string_lights(), shopfront.sign())
    else:
        yield shopfront.shop() + street.props()


@layer((0, 1700, 1080, 700))
def prowlers():
    return street.foreground(), rect(0, 2190, 1080, 210, street.SHADE, 0, 0)


@layer((0, 0, 90, 50))
def prowler_eyes():
    return [street.eyes()]


@layer((-120, -75, 240, 150))
def flag():
    return [shopfront.flag()]


@layer((-200, -200, 400, 240))
def belongings(keeper):
    """What waits by the door for the shift to end: her suitcase and the shop's cat, or his bicycle."""
    yield street.shadow(0, 0, 120)
    if keeper.woman:
        yield rod("M-20-110v-44h40v44", STEEL, 4) + block(-44, -118, 88, 108, "#D97A8C", 14) + stroke("M-18-100v72M8-100v72", dark("#D97A8C"))
        yield disc(-26, -6, 8, BODY, 4) + disc(26, -6, 8, BODY, 4) + street.cat(92, 0)
    else:
        for x in (-72, 72):
            yield stroke(f"M{x - 40}-44h80M{x}-84v80M{x - 28}-72l56 56m0-56l-56 56", STEEL, 2) + disc(x, -44, 44, "none", 9)
        yield rod("M-72-44l38-62h84L-6-44zM-6-44l-34-78M72-44l-30-92h-24", RED, 5) + rod("M-56-124h30", BODY, 7)


@layer((-100, -240, 200, 260), detail=1.3)
def survivor(number, step, back):
    return shadow(0, 0, 52), people.draw(SURVIVORS[number], step, back)


@layer((-200, -170, 400, 190), detail=1.1)
def question():
    return (path("M-150-150h300q30 0 30 30v52q0 30-30 30H40L0 6l-4-44h-146q-30 0-30-30v-52q0-30 30-30z", CREAM, 6),
            lettering(10, -72, 60, "还营业吗？"))


@layer((-500, -260, 1000, 520))
def title():
    return [group(logo(), at=(-500, -260))]
