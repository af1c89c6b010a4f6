"""The sky and the ruined city behind the shop."""
import random

from gradients import glow, wash
from shapes import CREAM, LAMP, disc, faint, group, path, rect, stroke


def stars(seed, count, depth):
    dice = random.Random(seed)
    dots = []
    for _ in range(count):
        x, y = dice.randrange(1080), dice.randrange(depth)
        star = disc(x, y, dice.choice((1.5, 2, 2, 3)), CREAM, 0)
        if dice.random() < .1:
            star = path(f"M{x} {y - 11}q1 10 11 11q-10 1-11 11q-1-10-11-11q10-1 11-11", CREAM, 0)
        dots.append(faint(round(.85 - .75 * y / depth, 2), star))
    return "\n".join(dots)


def moon(x, y):
    return glow(x, y, 150, 150, "#BFC4F2", .25) + path(f"M{x} {y - 48}a50 50 0 1 0 46 68a42 42 0 0 1-46-68", CREAM, 0)


def cloud(x, y, scale, colour, rim, flip=False):
    d = ("M0 0q30-14 84-14q10-26 56-22q22-34 72-22q36-22 74 10q46-6 56 24q70 0 118 24"
         "q-60 12-150 8q-40 14-130 6q-110 2-180-14z")
    return group(group(path(d, rim, 0), at=(0, 8)), path(d, colour, 0), at=(x, y), scale=scale, flip=flip)


def bird(x, y, scale, turn):
    return group(path("M0 0q-12-18-34-12q18 2 34 20q14-20 36-26q-24-4-36 18", "#2B2140", 0), at=(x, y), scale=scale,
                 turn=turn)


def sky():
    return "\n".join([
        wash("M0 0h1080v1500H0z", (0, "#11152A", 1), (.2, "#232650", 1), (.38, "#56386B", 1), (.5, "#A64F68", 1),
             (.6, "#E8794F", 1), (.7, "#F7B355", 1), (1, "#FFD98A", 1)),
        stars(3, 90, 620), moon(940, 120),
        glow(640, 930, 620, 420, "#FFC877", .75), disc(640, 925, 168, "#FFD98A", 0), disc(640, 925, 146, "#FFEDBD", 0),
        cloud(-90, 740, 1, "#8D476B", "#EE8A5C"), cloud(1190, 700, 1.05, "#7B426C", "#E27A5E", flip=True),
        cloud(560, 838, .62, "#DC7259", "#FFC877"),
        bird(470, 748, 1, -8), bird(536, 716, .7, 10), bird(420, 790, .55, 4), bird(590, 752, .5, -14),
    ])


def high_clouds():
    return faint(.75, cloud(20, 110, 1.1, "#2C2B57", "#4A3970"), cloud(1260, 290, 1.2, "#3E3162", "#74467A", flip=True))


def tower(dice, x, top, width, base, colour, pane, lean=0, lit=0.0):
    """A block whose top floors have come down, with its bare steel showing."""
    corners = [(0, dice.randrange(0, 16))]
    while corners[-1][0] < width:
        left, drop = corners[-1]
        right = min(width, left + dice.randrange(14, 38))
        corners += [(right - 4, drop + dice.randrange(-3, 7)), (right, dice.randrange(0, 70))]
    if dice.random() < .5:
        corners = [(width - a, b) for a, b in reversed(corners)]
    height = base - top
    parts = [stroke(f"M{a} 60V{b - dice.randrange(14, 40)}l{dice.randrange(-9, 9)}-10", colour, 4)
             for a, b in corners[1:-1:2]]
    parts.append(stroke(f"M10 22H{width - 14}", colour, 4))
    parts.append(path(f"M0 {height}L" + "L".join(f"{a} {b}" for a, b in corners) + f"L{width} {height}z", colour, 0))
    for y in range(84, min(height, 520), 34):
        for left in range(12, width - 20, 24):
            roll = dice.random()
            if roll < .62:
                parts.append(rect(left, y, 12, 18, LAMP if roll < lit else pane, line=0))
    return group(group(*parts, at=(0, -height)), at=(x, base), turn=lean)


def crane(x, y, colour):
    lattice = "".join(f"l22 22l-22 22" for _ in range(9))
    jib = "".join("l16-16l16 16" for _ in range(7))
    return group(stroke(f"M0 0V400M22 0V400M0 0{lattice}M-60 0H230M0 0{jib}M16-16H208M-60 0L11-64L176-16M11-64V0"
                        "M196 0l8 96q14 12-2 18", colour, 4), rect(-66, 0, 40, 26, colour, line=0), at=(x, y), turn=-5)


def row(seed, blocks, base, colour, pane, lit=0.0):
    dice = random.Random(seed)
    return "\n".join(tower(dice, x, top, width, base, colour, pane, lean, lit) for x, top, width, lean in blocks)


FAR = [(60, 830, 80, 0), (210, 850, 70, 0), (330, 880, 84, 0), (430, 905, 64, 0), (700, 915, 70, 0),
       (790, 850, 76, 0), (900, 800, 84, 0), (1010, 860, 80, 0)]
MIDDLE = [(-20, 790, 104, 0), (60, 740, 112, 7), (290, 900, 96, 0), (810, 905, 90, 0), (985, 720, 118, -6)]
NEAR = [(-50, 950, 130, 0), (70, 1090, 110, 0), (890, 1080, 110, 0), (1000, 960, 120, 0)]


def skyline():
    return "\n".join([
        row(1, FAR, 1520, "#C4666A", "#DE8569"),
        wash("M0 900h1080v620H0z", (0, "#F7B355", 0), (.45, "#F29A5B", .7), (1, "#F29A5B", .7)),
        row(5, MIDDLE, 1540, "#6F3F67", "#975068"),
        wash("M0 980h1080v560H0z", (0, "#D9705A", 0), (.7, "#D9705A", .55), (1, "#D9705A", .6)),
        row(8, NEAR, 1560, "#3A2B4F", "#553659", lit=.03),
    ])


def night_sky():
    return wash("M0 0h1080v2200H0z", (0, "#11152A", 1), (.4, "#232650", 1), (.66, "#56386B", 1),
                (1, "#A64F68", 1)) + stars(4, 150, 1200) + moon(900, 190)


def night_skyline():
    return "\n".join([
        group(row(1, FAR, 1520, "#3D3160", "#4B3868"), crane(560, 830, "#3D3160"), rect(0, 1130, 1080, 400, "#3D3160", line=0),
              row(5, MIDDLE, 1540, "#282548", "#362E58", lit=.02), at=(0, 150)),
        wash("M0 1250h1080v310H0z", (0, "#1C2038", 0), (1, "#1C2038", .9)),
        wash("M0 1540h1080v660H0z", (0, "#262C42", 1), (1, "#11152A", 1)), stroke("M0 1540H1080", width=6),
        glow(540, 1400, 480, 380, LAMP, .2), glow(540, 1570, 420, 60, LAMP, .3),
    ])
