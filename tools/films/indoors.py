"""Inside the shop: the till, the front window and the aisle."""
import random
import re

from day.props import BLUE, bulbs, cat, plant, poster, radio, till
from things import *
from gradients import glow, wash
from stage import layer
from title import goods

WIDE = (-200, -100, 1480, 2400)
HORIZON = 1020


def shelving(seed, left, top, width, boards, step=170):
    dice, height = random.Random(seed), boards * step
    yield rect(left, top, width, height + 50, dark(TEAL, .1), 10, 6) + rect(left + 20, top + 20, width - 40, height - 10, "#C9B48F")
    for y in range(top + step, top + height + 1, step):
        yield faint(.18, rect(left + 22, y - step + 20, width - 44, 34, INK, 0, 0))
        yield clipped(f"M{left + 22} {top}h{width - 44}v{height + 9}h{44 - width}z",
                      goods.shelf_row(dice, left + 24, left + width - 40, y, 1.15))
        yield rect(left + 10, y, width - 20, 24, light(TEAL, .2), 3)
        yield from (rect(x, y + 4, 44, 26, dice.choice((CREAM, CREAM, AMBER)), 3, 3) for x in range(left + 60, left + width - 60, 140))


def hanging_lamp(x, y, lit=True):
    return (stroke(f"M{x} {y - 700}v640", INK, 7) + glow(x, y + 20, 300, 240, "#FFF6D6", .8 * lit) + disc(x, y + 4, 30, "#FFFBE6") +
            path(f"M{x - 100} {y}q10-76 100-76t100 76z", TEAL, 6) + stroke(f"M{x - 66} {y - 22}q16-30 50-36", light(TEAL), 6))


def clock(x, y):
    marks = "".join(group(stroke("M0-58v9", INK, 4), turn=30 * hour) for hour in range(12))
    return group(disc(0, 0, 84, RED, 6), disc(0, 0, 68, CREAM, 4), marks, stroke("M0 0l-3-34", INK, 8), stroke("M0 0l-17-47", INK, 5),
                 disc(0, 0, 7, RED, 3), at=(x, y))


@layer(WIDE)
def back_wall():
    yield wash("M-200-100h1480v2400H-200z", (0, "#8A6A58", 1), (.22, "#E0BE8C", 1), (.4, SAND, 1))
    yield rect(-200, 250, 1480, 40, WOOD, 0, 6)
    yield from shelving(3, -120, 700, 640, 5)
    yield from shelving(8, 560, 700, 640, 5)
    yield group(rect(-190, -56, 380, 112, TEAL, 16, 6), lettering(0, 28, 80, "平安超市", CREAM, 8), at=(540, 596))
    yield clock(200, 570) + group(poster(0, 0, 5, RED, lettering(0, -6, 30, "今日", CREAM), lettering(0, 28, 30, "特价", LAMP)), at=(880, 574), scale=1.7)
    yield hanging_lamp(300, 400) + hanging_lamp(780, 400)


def noodles():
    return (path("M-70-120h140l-20 120h-100z", CREAM, 6) + path("M-65-92h130l-10 62h-110z", RED, 4) + oval(0, -120, 74, 16, AMBER, 6) +
            stroke("M-44-120q10-10 20 0t20 0t20 0t20 0", LAMP, 5) + lettering(0, -46, 42, "红烧", CREAM))


def photograph():
    def relative(x, hair, coat):
        return path(f"M{x - 24}-14q0-36 24-36t24 36z", coat, 3) + disc(x, -64, 19, SKIN, 3) + path(
            f"M{x - 20}-64q-2-24 20-24t20 24q-20-18-40 0z", hair, 3) + stroke(f"M{x - 7}-62v1M{x + 7}-62v1M{x - 4}-55q4 4 8 0", INK, 3)

    return (rect(-70, -124, 140, 124, WOOD, 6, 6) + rect(-56, -110, 112, 96, "#CDE9E6", 0, 4) + relative(-25, "#D5D0CB", RED) +
            relative(25, STEEL, BLUE))


@layer((-200, 1100, 1480, 1200), detail=0.9)
def counter(keeper):
    yield rect(-200, 1560, 1480, 760, dark(TEAL, .1), 0, 7) + stroke("".join(f"M{x} 1600v700" for x in range(-90, 1280, 180)), dark(TEAL, .35), 6)
    yield wash("M-200 1590h1480v710H-200z", (0, INK, .35), (.12, INK, .05), (1, INK, .7))
    yield rect(-200, 1470, 1480, 90, light(WOOD, .3), 0, 7) + rect(-200, 1556, 1480, 40, WOOD, 0, 7)
    yield stroke("M20 1530h190m420 6h160m90-30h120", WOOD, 4)
    yield group(rect(-170, -52, 340, 104, CREAM, 14, 6), lettering(0, 25, 68, "收银台", TEAL, 12), at=(540, 1700))
    yield till(140, 1520, 2.1)
    if keeper.woman:
        yield group(photograph(), at=(380, 1540), turn=-4, scale=1.1) + cat(850, 1536, 2.7)
    else:
        yield group(noodles(), at=(606, 1546), scale=1.15) + radio(890, 1530, 2.1)


@layer((-60, -170, 120, 190))
def steam():
    return [faint(.8, stroke("M-24 0q-22-30 0-60t0-60M22-20q-22-30 0-60t0-60", "#FFFDF6", 10))]


@layer((-140, -150, 280, 170))
def aside(words):
    """What the radio shouts, or the cat breathes."""
    return path("M-96-134h192q24 0 24 24v46q0 24-24 24H24L0 0l-6-40h-90q-24 0-24-24v-46q0-24 24-24z", CREAM, 6), lettering(4, -68, 52, words)


@layer(WIDE)
def front_wall():
    yield path("M-200-100h1480v2400H-200zM90 400v900h900V400z", "#2A2C4A", 0).replace("<path", '<path fill-rule="evenodd"')
    yield faint(.1, path("M330 400h150L90 1100V830zM520 400h40L90 1250v-70zM990 700v200l-220 400H660z", "#FFFFFF", 0))
    yield rod("M90 400h900v900H90z", "#4A4468", 26) + rect(40, 1300, 1000, 44, "#5C5478", 6, 6) + rect(50, 300, 980, 100, "#3A3858", 14, 6)
    yield rect(-200, 1480, 1480, 320, dark(TEAL, .7), 0, 6) + stroke(
        "".join(f"M{x} 1484v312" for x in range(-160, 1280, 106)) + "M-200 1586h1480M-200 1692h1480", dark(TEAL, .9), 4)
    yield wash("M-200 1800h1480v500H-200z", (0, "#3D3553", 1), (1, "#11152A", 1)) + stroke("M-200 1800h1480", INK, 6)
    yield plant(880, 1300, 1.9) + carton(760, 1640, 250, 190) + carton(800, 1500, 170, 140) + can(690, 1830, RED, 80, 1.8)
    yield faint(.4, rect(-200, 1346, 1480, 960, "#151B30", 0, 0))


@layer((80, -900, 920, 920))
def shutter():
    yield from (rect(90, y, 900, 60, "#5F6883", 8) + stroke(f"M104 {y + 14}h872", "#7F8AA6", 6) for y in range(-900, 0, 60))
    yield rect(470, -44, 140, 24, BODY, 10)


def creature_layer(name, width, height, eyes):
    """One of the night's monsters and, apart from it, the glow of its eyes; both stand on the origin."""
    drawing = re.sub(r"</?svg[^>]*>", "", (ASSETS / f"Art/Night/{name}.svg").read_text(encoding="utf-8"))
    box, corner = (-width, -height, 2 * width, height), (-width / 2, -height)
    shine = "".join(glow(x, y, 20, 15, "#B6E35F", .8) + group(path("M-8-4l16 7q-13 8-16-7z", "#EEFFA8", 0), at=(x, y), flip=x > width / 2)
                    for x, y in eyes)
    return (layer(box, detail=2.6)(lambda: [group(drawing, at=corner)]),
            layer(box, detail=2.6)(lambda: [group(shine, at=corner)]))


SHAMBLER = creature_layer("Monster", 124, 150, ((48, 48), (76, 48)))
STALKER = creature_layer("Monster1", 156, 176, ((64, 64), (92, 64)))
BRUTE = creature_layer("Monster2", 264, 280, ((116, 76), (148, 76)))


@layer(WIDE, detail=0.7)
def aisle_floor():
    def spot(column, row):
        spread = 1.9 * .8 ** row
        return f"{540 + column * 190 * spread:.0f} {HORIZON + 760 * spread:.0f}"

    yield wash("M-200-100h1480v2400H-200z", (0, "#6B4A48", 1), (.3, "#D9A566", 1), (.5, "#FFE9B0", 1))
    yield rect(-200, HORIZON + 190, 1480, 1200, SAND, 0, 5)
    yield path("".join(f"M{spot(c, r)}L{spot(c + 1, r)}L{spot(c + 1, r + 1)}L{spot(c, r + 1)}z"
                       for r in range(9) for c in range(-6, 6) if (r + c) % 2), "#CDB488", 0)
    yield rect(470, 990, 140, 220, TEAL, 4, 4) + rect(494, 1020, 92, 50, CREAM, 4, 3) + lettering(540, 1057, 34, "仓库")


def paper_lantern(x, y, lit):
    return group(glow(0, 70, 170, 170, "#FFB057", .8 * lit), stroke("M0-10v30", INK, 5), rod("M0 126v44", AMBER, 8), oval(0, 72, 66, 52, RED, 6),
                 oval(0, 72, 40, 50, "#F0733A", 3), oval(0, 72, 22, 36, LAMP, 0), lettering(0, 86, 40, "福", dark(RED)),
                 rect(-24, 14, 48, 14, AMBER, 3, 4), rect(-24, 118, 48, 14, AMBER, 3, 4), at=(x, y))


@layer((-900, -1300, 1800, 2100), detail=0.6)
def aisle_bay(number, keeper, lit):
    """A shelf on either side and the lights between them, around the vanishing point."""
    yield shadow(-620, 764, 330) + shadow(620, 764, 330)
    yield from shelving(20 + number, -890, -310, 540, 6)
    yield from shelving(40 + number, 350, -310, 540, 6)
    for x, words in zip((-520, 520), (("食品", "药品"), ("五金", "日用"))[number % 2]):
        yield rect(x - 110, -400, 220, 92, RED if number % 2 else AMBER, 12, 6) + lettering(x, -332, 62, words, CREAM if number % 2 else INK)
    if keeper.woman:
        yield stroke("M-900-900Q0-500 900-900", INK, 6)
        yield from (paper_lantern(x, -700 - x * x / 4050, lit) for x in (-520, -260, 0, 260, 520))
    else:
        yield rect(-900, -800, 1800, 44, WOOD, 0, 6) + clipped("M-900-760H900V0H-900z", *[hanging_lamp(x, -600, lit) for x in (-250, 250)])


@layer((-170, -260, 340, 290), detail=1)
def generator():
    return (shadow(0, 4, 160), block(-110, -150, 220, 124, dark(STEEL, .4), 10), block(-120, -204, 240, 70, RED, 22),
            rect(-24, -224, 48, 22, BODY, 5), lettering(-8, -154, 38, "老伙计", CREAM), wheel(-52, -82, 44), rect(20, -120, 72, 70, BODY, 6, 4),
            disc(56, -94, 17, CREAM, 3), stroke("M56-94l9-9", RED, 4), disc(38, -62, 5, MOSS, 0), disc(56, -62, 5, AMBER, 0),
            rod("M-140-14v-170q0-14 14-14M140-14v-170q0-14-14-14M-140-20h280", STEEL, 9), tape(84, -180, 60, 56))


@layer((-170, -260, 340, 290), detail=1)
def decorations():
    return (shadow(0, 4, 160), group(paper_lantern(0, 0, False), at=(50, -226), turn=14, scale=.8), carton(-130, -140, 260, 140),
            lettering(0, -24, 50, "过年用", RED), bulbs(-126, 126, -138, 14, 4), cat(-56, -140, 1.4))


@layer((-500, -500, 1000, 1000), detail=0.25)
def halo():
    return [glow(0, 0, 500, 500, LAMP, .55)]


@layer((100, -340, 120, 300))
def starter_cord(pose):
    return [rod("M150-310L186-64" if pose == "reaching" else "M140-150L186-64", CREAM, 2)]
