"""The shop, in the title picture's pixels."""
import random

from . import goods
from gradients import glow, wash
from shapes import (AMBER, CREAM, INK, LAMP, RED, SKIN, STEEL, TEAL, WOOD, clipped, dark, disc, faint, group, light, oval,
                    path, rect, rod, stroke)

WALL, ROOFTOP, RIM = "#7C6470", "#2E2543", "#F29A5B"


def letter(index, lit):
    x = 300 + 160 * index
    text = (f'<text x="{x - 4}" y="1122" font-family="Smiley Sans" font-size="120" text-anchor="middle" '
            f'{{}}>{"平安超市"[index]}</text>')
    outline = text.format(f'fill="{INK}" stroke-width="13"')
    if not lit:
        return outline + text.format('fill="#4F7472" stroke="none"')
    return glow(x, 1075, 100, 100, LAMP, .7) + outline + text.format(f'fill="#FFF6D6" stroke="{LAMP}" stroke-width="3"')


def signboard():
    bulbs = [disc(x, y, 6, LAMP if x < 560 or (x + y) % 7 < 3 else "#1E4F52", 3)
             for x in range(222, 870, 53) for y in (1003, 1149)]
    return "\n".join([
        rect(186, 984, 708, 184, dark(TEAL, .5), 26, 6), rect(204, 1014, 672, 124, dark(TEAL, .18), 14, 4),
        path("M834 1016h26q14 0 14 14v30l-14-6-4-16-16-4zM206 1104l16 6 4 14 22 12h-28q-14 0-14-14z", "#6B4636", 0),
        stroke("M214 991h420", light(TEAL, .2), 4), *bulbs,
    ])


def sign():
    return "\n".join([signboard(), letter(0, True), letter(1, True), letter(2, False),
                      f'<g transform="rotate(13 740 1020)">{letter(3, False)}</g>'])


def flag():
    return path("M0-52q30-12 56 0t54-4l-18 26 20 24q-28 14-56 2t-56 0z", TEAL) + stroke(
        "M16-42h8l7 20h24l6-15h-34M34-13h1M52-13h1", CREAM, 5)


def sandbags(x, y, rows, colour, scale=1):
    bag = group(path("M-38-14q38-12 76 0q8 14 0 28q-38 10-76 0q-8-14 0-28z", colour),
                path("M-36 5q36 10 72 0l-1 7q-35 9-70 0z", dark(colour), 0), stroke("M-24-10q20-5 38-3", light(colour), 4))
    return group(*[group(bag, at=(72 * i + 36 * level, -29 * level)) for level, count in enumerate(rows)
                   for i in range(count)], at=(x, y), scale=scale)


def lookout():
    coat, hood = "#3F5A55", "#4E6E62"
    return group(
        group(stroke("M-6-22v-26M4-22v-32", CREAM, 5), rect(-13, -26, 26, 66, "#6B4636", 5), at=(-36, -62), turn=-24),
        path("M-30-66q30-14 58 0l10 76h-78z", coat), stroke("M-24-60L28-8", "#6B4636", 7),
        stroke("M50-126V2", INK, 2), rod("M50-126q46 62 0 128", WOOD, 5), rod("M14-54l54-6", coat, 14), disc(72, -61, 10, SKIN),
        path("M-52-128q24-2 32-10q56-16 60 36q2 36-38 36q-42 0-40-38z", hood), stroke("M-38-125q14-2 22-8q16-5 28-1", RIM, 4),
        oval(12, -98, 23, 23, SKIN), oval(9, -101, 3, 4.5, INK, 0), oval(25, -101, 3, 4.5, INK, 0),
        stroke("M3-110l10 2M21-108l9-2", width=3), path("M-22-74q-24-2-44-18q2 18 12 24l-12 12q26 2 46-8z", RED, 4),
        path("M-26-82q30 8 62-6l-2 16q-28 20-60 6z", RED, 4), at=(800, 986))


def water_tank():
    return group(stroke("M-40 0l8-60M40 0l-8-60M-38-6l70-48M38-6l-70-48", ROOFTOP, 6),
                 path("M-50-58v-84l50-30 50 30v84z", "#4A3556"), path("M30-152l18 11v81h-18z", "#B0605F", 0),
                 stroke("M-50-142h100M-50-114h100M-50-84h100"), at=(190, 1000))


def roof():
    return "\n".join([water_tank(), rod("M330 990V806", STEEL, 4), disc(330, 802, 7, AMBER, 4), lookout(),
                      sandbags(868, 1026, (2, 1), "#A3866F", .8)])


def walls():
    dice = random.Random(2)
    bricks = [rect(dice.choice((dice.randrange(108, 150), dice.randrange(890, 930))), y, 36, 15, dark(WALL, .3), 3, 0)
              for y in range(1084, 1540, 23)]
    return "\n".join([
        rect(100, 1060, 880, 540, WALL, 0, 6), wash("M103 1063h874v190H103z", (0, "#2A1F3A", .6), (1, "#2A1F3A", .1)),
        *bricks, rect(84, 1036, 912, 34, "#54435C", 6, 6), stroke("M96 1045H984", RIM, 5),
        stroke("M950 1072l-14 30 12 18-18 34M936 1102l-18 4", width=3),
        rect(100, 1540, 880, 60, dark(TEAL, .4), 0, 6),
        stroke("".join(f"M{x} 1543v54" for x in range(140, 980, 40)) + "M103 1570H977", dark(TEAL, .7), 3),
    ])


def window(x, seed):
    dice = random.Random(seed)
    d = f"M{x} 1270h274v250h-274z"
    shelves = [goods.shelf_row(dice, x, x + 274, y, .5) + rect(x, y, 274, 10, WOOD, 0, 3) +
               "".join(rect(x + tag, y + 2, 18, 11, CREAM, 2, 2) for tag in range(26, 274, 70)) for y in (1370, 1438, 1506)]
    inside = clipped(d, wash(d, (0, "#FFF0C2", 1), (1, "#F7BC5C", 1)), *shelves, faint(.2, path(d, LAMP, 0)),
                     faint(.22, path(f"M{x + 110} 1270h54l-130 250h-54zM{x + 180} 1270h16l-130 250h-16z", "#FFFFFF", 0)))
    return "\n".join([rect(x - 12, 1258, 298, 274, "#4A3556", 4, 6), inside, stroke(d, width=5),
                      rect(x - 20, 1520, 314, 18, "#B99A82", 4)])


def plank(x, y, length, turn):
    half = length // 2
    return group(path(f"M{-half} -19h{length}l-8 14 8 10-4 14h{4 - length}l5-18z", "#8A5C3A"),
                 stroke(f"M{14 - half}-12h{length - 40}", "#C88F58", 4), stroke(f"M{50 - half} 3h70m30 6h80", "#5E3D28", 3),
                 disc(22 - half, 2, 4, STEEL, 2), disc(half - 26, 2, 4, STEEL, 2), at=(x, y), turn=turn)


def keeper():
    hair = "#4A2F2C"
    return group(
        oval(0, 0, 54, 10, "#B9793A", 0),
        rect(-27, -52, 24, 46, "#3A3F5E", 5), rect(4, -52, 24, 46, "#3A3F5E", 5),
        path("M-36 0q0-16 14-16h20v16zM37 0q0-16-14-16h-20v16z", "#5E3D28"),
        rod("M30-108l26 8 14-24", CREAM, 15), rod("M-30-108l-18 24 16 14", CREAM, 15),
        path("M-32-118q32-14 64 0l6 72h-76z", CREAM), path("M-20-106h40v22l18 6 3 42h-82l3-42 18-6z", TEAL),
        stroke("M-18-106l-4-16M18-106l4-16", dark(TEAL), 6), rect(-15, -72, 30, 20, dark(TEAL), 5, 3),
        disc(72, -130, 11, SKIN), disc(-30, -70, 10, SKIN),
        path("M30-186q36-8 30 34q-4 16-18 22q6-26-14-36z", hair), oval(0, -158, 43, 40, SKIN),
        path("M-44-152q-8-54 44-54t44 54q-16-6-22-26q-22 20-52 14z", hair),
        path("M-42-180q8-32 42-32t42 32q-42-22-84 0z", RED), path("M30-204l16-18 6 18 18 4-22 12z", RED),
        oval(-15, -150, 4.5, 6.5, INK, 0), oval(15, -150, 4.5, 6.5, INK, 0), disc(-13, -153, 1.7, CREAM, 0),
        disc(17, -153, 1.7, CREAM, 0), oval(-27, -139, 7, 4, "#EE9478", 0), oval(27, -139, 7, 4, "#EE9478", 0),
        stroke("M-8-136q8 8 16 0", width=3.5), at=(528, 1596), scale=1.04)


def door():
    d = "M456 1270h168v330h-168z"
    aisle = [path("M456 1320l54 40v130l-54 80zM624 1320l-54 40v130l54 80z", "#EDAE58", 0),
             stroke("M456 1390l54 8M456 1450l54-18M456 1510l54-48M624 1390l-54 8M624 1450l-54-18M624 1510l-54-48",
                    "#CF8A44", 6), path("M456 1570l54-80h60l54 80v30h-168z", "#FFE9B0", 0)]
    return "\n".join([rect(444, 1258, 192, 342, "#4A3556", 4, 6), wash(d, (0, "#FFFBE6", 1), (1, LAMP, 1)), *aisle,
                      stroke(d, width=5)])


def awning():
    stripes = []
    for i in range(14):
        top, low = 120 + 60 * i, 71 + 67 * i
        colour = RED if i % 2 else CREAM
        hem = "v18l-14 26-12-22-16 34-10-30-15 6z" if i == 11 else "v16a33.5 26 0 0 1-67 0z"
        stripes += [path(f"M{top} 1176h60L{low + 67} 1246h-67z", dark(colour, .36), 4),
                    path(f"M{low} 1246h67{hem}", dark(colour, .08), 4)]
    patch = group(rect(-26, -17, 52, 34, "#5E86C4", 2, 3), stroke("M-30-6h9m-9 13h9M21-6h9m-9 13h9", CREAM, 3),
                  at=(268, 1212), turn=-7)
    return "\n".join([*stripes, patch, rod("M116 1176H964", "#54435C", 6)])


def string_lights():
    parts = []
    for left in (110, 397, 684):
        parts.append(stroke(f"M{left} 1272q143 84 287 0", width=3))
        for share in (.14, .32, .5, .68, .86):
            x, y = round(left + 287 * share), round(1283 + 168 * share * (1 - share))
            parts += [glow(x, y, 34, 34, "#FFFFFF", .7), oval(x, y, 7, 9, ("#FFFBE6", AMBER, "#FF8F6B")[x % 3], 3)]
    return "\n".join(parts)


def shop():
    return "\n".join([roof(), walls(), glow(540, 1420, 560, 260, AMBER, .6), window(140, 11), window(666, 4), door(),
                      plank(804, 1372, 316, -9), plank(800, 1462, 320, 7), awning(), string_lights(), sign()])
