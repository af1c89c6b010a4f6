"""The shopfront, the skies and the props that the window illustrations share."""
import random
import re

from night import figures
from staff.destinations import gear, medical_kit, produce, sandbags, shield, wheat, wrench
from things import *

WIDTH = 904
NIGHT, ASPHALT, VIOLET, BLOOD = "#151B30", "#262C42", "#8A5BB5", "#B5403A"


def sky(top, horizon, height):
    step = height / 6.5
    return rect(0, 0, WIDTH, height, top, 0, 0) + "".join(
        path(f"M0 {i * step:.0f}q226 {-18 if i % 2 else 18} 452 0t452 0V{height}H0Z", mix(top, horizon, i / 4), 0)
        for i in range(1, 5))


def stars(seed, depth, count=26):
    rng = random.Random(seed)
    return "".join(sparkle(rng.randint(20, WIDTH - 20), rng.randint(14, depth), rng.choice((3, 4, 4, 7)), CREAM)
                   for _ in range(count))


def halo(x, y, r, colour=LAMP, strength=0.14):
    return "".join(faint(strength, disc(x, y, r * share, colour, 0)) for share in (1, 0.72, 0.48))


def moon(x, y, r, colour=CREAM):
    craters = "".join(disc(x + dx * r, y + dy * r, size * r, dark(colour, 0.14), 0)
                      for dx, dy, size in ((-0.35, -0.25, 0.2), (0.3, 0.3, 0.26), (0.35, -0.45, 0.1), (-0.4, 0.45, 0.09)))
    return halo(x, y, r * 2.3, colour, 0.08) + disc(x, y, r, colour, 0) + craters


def ruins(seed, base, horizon, shade="#4A4560", tallest=220):
    return (skyline(seed, base, tallest, mix(horizon, shade, 0.4)) +
            skyline(seed + 9, base, tallest * 3 // 5, mix(horizon, shade, 0.7)))


def ground(seed, top, height, colour, bays=True):
    rng = random.Random(seed)
    grit = "".join(oval(rng.randint(10, WIDTH - 10), rng.randint(top + 14, height - 6), rng.randint(4, 15), 3,
                        rng.choice([dark(colour, 0.2), light(colour, 0.1)]), 0) for _ in range(46))
    lines = "".join(f"M{452 + i * 130} {top + 34}L{452 + i * 176} {height}" for i in range(-3, 4) if i) if bays else ""
    cracks = f"M300 {height}l22-20-12-14 30-14M322 {height - 20}l34 4M650 {height}l-12-18 18-12"
    return (rect(-10, top, WIDTH + 20, height, colour) + grit + faint(0.22, stroke(lines, CREAM, 6)) +
            stroke(cracks, dark(colour, 0.55), 3))


def trolley_mark(x, y, colour):
    return group(stroke("M-24-16h8l8 26h24l7-19h-36", colour, 5), disc(-5, 19, 4, colour, 0), disc(13, 19, 4, colour, 0),
                 at=(x, y))


def shop_window(x, glass, stocked):
    colours = (RED, AMBER, MOSS, TEAL)
    shelves = "".join(rect(x + 4, y, 132, 7, WOOD, 0, 3) +
                      "".join(can(x + 24 + i * 31, y - 14, colours[(i + row) % 4], 0, 0.58) for i in range(4) if stocked)
                      for row, y in enumerate((-82, -44)))
    return rect(x, -126, 140, 92, glass, 2) + shelves + rect(x - 6, -36, 152, 10, QUIET, 2, 4)


def shop(x, y, scale=1, state="lit", shade=0):
    """The shopfront, 500 wide and 290 high, standing on (x, y). `state` is lit, breached or ruined."""
    def dim(colour):
        return mix(colour, NIGHT, shade)

    lit = state != "ruined"
    glass, wall = (LAMP if lit else "#1E2233"), dim("#DDC79C")
    top = "h480" if lit else "h310l22 30 30-8 26 44 34-14 24 30h34"
    missing = {"lit": (), "breached": (3, 8), "ruined": (2, 3, 6, 9, 10, 11)}[state]
    awning = "".join(path(f"M{-240 + i * 40} -166h40l{(i - 5) * 2} 32q-21 20-42 0Z", dim(CREAM if i % 2 else RED), 4)
                     for i in range(12) if i not in missing)
    ink = LAMP if lit else dim(QUIET)
    sign = group(block(-146, -40, 292, 80, dim(TEAL), 14), lettering(-2, 21, 58, "平安超市", ink),
                 *[disc(dx, dy, 3, dim(CREAM), 0) for dx in (-134, 134) for dy in (-28, 28)],
                 at=(0, -240) if state == "lit" else (-20, -226), turn={"lit": 0, "breached": -5, "ruined": -15}[state])
    door = (rect(-50, -128, 100, 128, glass, 2) + stroke("M0-128V0M-12-70v22M12-70v22", INK, 4) +
            faint(0.5 if lit else 0.1, stroke("M-38-84l22-26M14-92l16-18", CREAM, 5)))
    wear = plank(148, -98, 160, -8) + plank(148, -62, 160, 6)
    if state != "lit":
        wear = (plank(120, -84, 110, 38) + plank(-26, -96, 84, -24) + plank(34, -40, 76, 52) +
                path("M-216-126h70l-22 26 10 24-30-6-28 30Z", dim("#9CC3CC"), 3) +
                stroke("M-190-214l12 18-10 14 14 14M70-20l14-22-8-16", INK, 3))
    return group(
        shadow(0, 4, 290), rod("M-190-214v-58m-16 10h32m-26 16h20", dim(STEEL), 3),
        block(150, -246, 62, 34, dim(STEEL), 4) + stroke("M162-236h26m-26 11h26", INK, 3) if lit else "",
        path(f"M-240 0v-214{top}V0Z", wall), rect(-238, -26, 476, 24, dark(wall, 0.3), 0, 0),
        stroke("M-214-190h34m-16 12h34M90-184h30", dark(wall, 0.25), 4),
        rect(-250, -224, 500 if lit else 320, 18, dim(WOOD), 4),
        shop_window(-218, glass, lit), shop_window(78, glass, lit), door, wear, awning, sign,
        rect(-76, -6, 152, 14, dim(QUIET), 3, 4), at=(x, y), scale=scale)


def doorlight(x, y, depth, spread=200):
    return faint(0.2, path(f"M{x - 50} {y}h100l{spread - 50} {depth}h{-2 * spread}Z", LAMP, 0))


def street_lamp(x, y, height=250, lit=True, flip=False):
    cone = faint(0.16, path(f"M40 {16 - height}h28L140 0H-30Z", LAMP, 0)) if lit else ""
    return group(cone, rod(f"M0 0V{30 - height}q0-30 30-30h14", "#566078", 6), rect(-11, -30, 22, 32, "#566078", 3, 4),
                 oval(54, 12 - height, 15, 9, LAMP if lit else STEEL, 3),
                 path(f"M30 {10 - height}q24-34 48 0Z", "#566078", 4), at=(x, y), flip=flip)


def brute(x, y, scale=1, tint=MOSS, flip=False, shade=0.6):
    """The monster of that colour as the night draws it, standing on (x, y), dimmed all but its eyes."""
    figure, size, feet = {MOSS: (figures.shambler, 1.45, 66), VIOLET: (figures.stalker, 1.25, 78), BLOOD: (figures.brute, 0.8, 126)}[tint]

    def dimmed(colour):
        return colour[0] if colour[0] in (INK, figures.GLARE) else mix(colour[0], NIGHT, shade ** 2)

    drawing = re.sub("#[0-9A-F]{6}", dimmed, figure(1))
    return group(shadow(0, 0, 56), group(drawing, at=(0, -feet * size), scale=size), at=(x, y), scale=scale, flip=flip)


def eyes(x, y, scale=1, colour=LAMP):
    return group(path("M-18-5l14 6q-10 8-14-6ZM18-5L4 1q10 8 14-6Z", colour, 0), at=(x, y), scale=scale)


def flame(x, y, scale=1):
    return group(halo(0, -30, 80, AMBER, 0.1),
                 path("M0 0q-40-2-30-42q8 8 12 6q-6-30 18-52q0 22 16 34q4-6 3-16Q50-8 0 0Z", "#E8702F", 4),
                 path("M0-5q-18-4-12-22q8 2 12-22q24 30 0 44Z", LAMP, 0), at=(x, y), scale=scale)


def smoke(x, y, scale=1, colour="#3A3442"):
    puffs = ((0, 0, 16), (12, -28, 22), (34, -60, 30), (70, -88, 38), (120, -104, 44))
    return group(*[disc(*puff, colour, 0) for puff in puffs], at=(x, y), scale=scale, opacity=0.7)


def rubble(x, y, colour=QUIET):
    return group(path("M-50 0l12-24 26-4 10 28Z", dark(colour), 4), path("M-14 0l6-36 30-6 20 42Z", colour, 4),
                 path("M30 0l8-16 20 2 6 14Z", dark(colour, 0.4), 4), at=(x, y))


def arrow(x, y, turn, scale=1):
    """Points up, with its tip at (x, y)."""
    return group(rod("M0 14v86", WOOD, 3), path("M0-6l11 26h-22Z", STEEL, 4),
                 path("M0 78l12 12v20l-12-10-12 10v-20Z", RED, 4), at=(x, y), turn=turn, scale=scale)


def bow(x, y, scale=1, turn=0):
    return group(stroke("M-6-62v124", CREAM, 3), rod("M-8-64q62 64 0 128", WOOD, 7), rect(15, -12, 16, 24, RED, 4, 4),
                 at=(x, y), scale=scale, turn=turn)


def bunting(x0, y0, x1, y1, count):
    def point(t):
        return x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 120 * t * (1 - t)

    flags = "".join(group(path("M-12 0h24L0 28Z", (RED, AMBER, TEAL, CREAM)[i % 4], 3), at=point((i + 0.5) / count))
                    for i in range(count))
    return stroke(f"M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 60} {x1} {y1}", INK, 3) + flags


def birds(x, y, colour=INK):
    return "".join(group(stroke("M-14 0q8-10 14 0q6-10 14 0", colour, 3), at=(x + dx, y + dy), scale=size)
                   for dx, dy, size in ((0, 0, 1), (44, -22, 0.8), (74, 8, 0.65)))


def coin(x, y, r=16):
    return disc(x, y, r, AMBER, 4) + disc(x, y, r * 0.56, light(AMBER), 0)


def trolley(x, y, scale=1, turn=0, load=""):
    basket = "M-80-104H80L64-40H-64Z"
    wires = "".join(f"M{-80 + i * 32}-104L{-64 + i * 25.6:g}-40" for i in range(1, 5)) + "M-74-82H74M-69-61H69"
    return group(load, path(basket, "#4A4452"), stroke(wires, "#C9CFD4", 3), rod(basket, "#C9CFD4", 3),
                 rod("M-108-118l26 6M-62-40l-6 18H62", "#C9CFD4", 3), wheel(-48, -12, 12), wheel(46, -12, 12),
                 at=(x, y), scale=scale, turn=turn)


def lantern(x, y, scale=1):
    return group(halo(0, -34, 110), stroke("M-17-62q17-40 34 0", INK, 4), path("M-16-58h32q12 24 0 46h-32q-12-22 0-46Z", LAMP, 4),
                 path("M0-20q-12-8 0-28q12 20 0 28Z", "#E8702F", 0), rect(-20, -68, 40, 12, RED, 5, 4),
                 rect(-23, -14, 46, 14, RED, 4, 4), at=(x, y), scale=scale)
