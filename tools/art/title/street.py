"""The car park before the shop, and what watches it from the dark."""
import random

from . import goods
from gradients import glow, wash
from shapes import (AMBER, CREAM, INK, LAMP, MOSS, RED, STEEL, TEAL, WOOD, dark, disc, faint, group, light, oval, path,
                    rect, rod, stroke)
from .shopfront import sandbags

SHADE = "#0D0F1E"


def ground():
    dice = random.Random(6)
    grit = [oval(dice.randrange(1080), dice.randrange(1660, 2000), dice.randint(3, 9), 2.5, "#4A4A63", 0)
            for _ in range(50)]
    bays = "".join(f"M{540 + 190 * i} 1680L{540 + 330 * i} 1900" for i in (-2, -1, 1, 2))
    return "\n".join([
        wash("M0 1520h1080v680H0z", (0, "#3D3553", 1), (.35, "#262C42", 1), (1, "#151B30", 1)),
        stroke("M0 1520H1080", width=5), faint(.22, stroke(bays, CREAM, 10)), *grit,
        stroke("M250 1660l30 26-18 20 44 30M280 1686l44-4M850 1690l-36 24 14 22-50 26M814 1714l-40-8", "#171A2C", 4),
        path("M76 1596h928l36 34H40z", "#8C7378"), rect(40, 1630, 1000, 18, "#4F4259"),
        stroke("".join(f"M{540 + 116 * i} 1599L{540 + 125 * i} 1630v16" for i in range(-3, 4) if i), "#3A3048", 3),
        wash("M456 1599h168l290 440H166z", (0, LAMP, .85), (.35, AMBER, .3), (1, AMBER, 0)),
        wash("M140 1599h274l-90 230H-60z", (0, LAMP, .4), (1, AMBER, 0)),
        wash("M666 1599h274l200 230H756z", (0, LAMP, .26), (1, AMBER, 0)),
        faint(.3, path("M496 1600h66l22 70q34 44-56 50q-86-6-50-50z", "#3A2B4F", 0)),
    ])


def trolley(*load):
    mesh = "".join(f"M{x} -150L{round(x * .8)} -62" for x in range(-66, 90, 26)) + "M-84-120H92M-78-91H82"
    return group(*load, stroke(mesh, INK, 8), stroke(mesh, STEEL, 3), rod("M-92-150H102L74-62H-72z", light(STEEL), 6),
                 rod("M-118-184l18 4 28 118-12 32H76", STEEL, 6), rod("M-134-188l24 6", RED, 11),
                 disc(-62, -14, 15, "#3A3442"), disc(56, -14, 15, "#3A3442"), disc(-62, -14, 4, STEEL, 0),
                 disc(56, -14, 4, STEEL, 0))


def groceries():
    return [group(goods.bottle(TEAL), at=(-46, -112), turn=-14, scale=1.1), group(goods.carton(AMBER), at=(8, -128), turn=4),
            group(goods.packet(MOSS), at=(54, -120), turn=20), group(goods.tin(RED), at=(-40, -66)),
            group(goods.jar(AMBER), at=(8, -66)), group(goods.tin(TEAL), at=(50, -66), scale=.9)]


def loaded_trolley():
    return group(trolley(*groceries()), at=(232, 400), scale=1.55)


def crate(x, y, size, colour):
    return group(rect(0, -80, 90, 80, colour, 3), stroke("M12-68h66v56h-66zl66 56", dark(colour, .45), 5),
                 stroke("M8-74h60", light(colour), 3), at=(x, y), scale=size)


def cat(x, y):
    fur = "#E8913F"
    return group(rod("M18-8q34 4 26-30", fur, 8), path("M-22 0q-6-40 14-50h16q22 14 16 50z", fur),
                 path("M-24-58l-2-30 17 11h16l17-11-2 30q-4 16-23 16t-23-16z", fur), path("M-9-36h16l-3 32h-10z", CREAM, 0),
                 stroke("M-15-62q4 4 8 0M5-62q4 4 8 0M-2-54h2", width=3), at=(x, y), scale=.85)


def chalkboard(x, y):
    words = ('<text x="0" y="{}" font-family="Smiley Sans" font-size="35" text-anchor="middle" stroke="none" '
             'fill="{}">{}</text>')
    return group(rod("M-46 0l10-140M46 0l-10-140", WOOD, 7), path("M-46-140h92l8 112h-108z", WOOD),
                 path("M-37-131h74l7 94h-88z", "#27383C", 3), words.format(-92, CREAM, "照常"), words.format(-52, LAMP, "营业"),
                 at=(x, y))


def barrel(x, y):
    return group(glow(0, -110, 170, 170, "#FF8F3B", .5),
                 path("M-36-92q-14-30 8-52q0 16 10 16q-6-32 20-54q-2 26 18 40q6-6 6-16q24 34 10 66z", "#F0733A", 4),
                 path("M-20-92q-6-22 10-28q4-16 12-22q2 20 14 28q8 10 4 22z", LAMP, 0), rect(-42, -96, 84, 96, "#8A3F3C", 7),
                 path("M20-93h19v90h-19z", dark("#8A3F3C"), 0), stroke("M-44-66h88M-44-32h88", width=6),
                 disc(-20, -49, 5, LAMP, 0), disc(0, -49, 5, LAMP, 0), disc(20, -49, 5, AMBER, 0), at=(x, y))


def shadow(x, y, width):
    return faint(.45, oval(x, y, width, 14, SHADE, 0))


def props():
    return "\n".join([
        crate(648, 1622, 1, WOOD), cat(690, 1542), shadow(376, 1660, 70), chalkboard(376, 1660),
        shadow(850, 1668, 150), sandbags(790, 1652, (4, 3, 1), "#B59A78", .92), shadow(968, 1736, 70), barrel(968, 1734),
        shadow(160, 1722, 120), group(trolley(*groceries()), at=(164, 1722), scale=.92),
    ])


def prowler(x, y, scale, flip):
    body = ("M-150 200V-30l22-34 10 26 26-40 8 32 30-30 2 30 22-8q-34-34-22-78q10 36 46 48q24-10 48 0q36-10 46-46"
            "q14 46-16 76q18 34 6 66l-10 30-10-14-8 20-10-16-6 22q40 8 62 40l34 0-24 14 26 18-32-2 10 28-34-26"
            "q-26-22-58-20l14 94z")
    return group(group(path(body, "#4B4470", 0), at=(4, -4)), path(body, SHADE, 0), at=(x, y), scale=scale, flip=flip)


def weeds(dice, x, y):
    blades = "".join(f"M{x + 9 * i} {y}q{2 * i} -40 {dice.randint(8, 18) * i} {-dice.randint(60, 120)}"
                     f"q{-4 * i} 50 {12 - 8 * i} 120z" for i in range(-3, 4))
    return path(blades, SHADE, 0)


def foreground():
    dice = random.Random(9)
    return "\n".join([
        wash("M0 1800h1080v400H0z", (0, SHADE, 0), (.55, SHADE, .7), (1, SHADE, .95)),
        prowler(50, 1870, .9, False), prowler(1040, 1900, .76, True), weeds(dice, 190, 2040), weeds(dice, 900, 2050),
        path("M0 2010l90-14 70 16 110 6 60 16 210-6 220 6 90-18 100 2 60-20 70 8v194H0z", SHADE, 0),
    ])


def eyes():
    return glow(45, 25, 45, 25, "#B6E35F", .45) + path("M12 16l25 11q-20 12-25-11zM78 16l-25 11q20 12 25-11z", "#DDF78A", 0)


def ember():
    return glow(12, 12, 12, 12, "#FFFFFF", 1) + disc(12, 12, 3.5, "#FFFFFF", 0)
