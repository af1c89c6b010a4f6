"""The props that several kits share."""
import random

from shapes import *


def shadow(x, y, rx):
    return faint(0.28, oval(x, y, rx, rx * 0.16, INK, 0))


def tape(x, y, turn, length=70):
    half = length / 2
    return group(path(f"M{-half} -12h{length}l-5 6 5 6-5 6 5 6h{-length}l5-6-5-6 5-6Z", "#EBD9A4", 3),
                 at=(x, y), turn=turn, opacity=0.92)


def pin(x, y, colour=RED):
    return faint(0.3, disc(x + 4, y + 6, 11, INK, 0)) + disc(x, y, 11, colour, 4) + disc(x - 3, y - 3, 3, CREAM, 0)


def crate(x, y, w, h, colour=WOOD):
    slats = "".join(f"M{x} {y + h * i / 3:.0f}h{w}" for i in (1, 2))
    return (block(x, y, w, h, colour) + stroke(slats, dark(colour, 0.5), 3) +
            rect(x, y, 12, h, light(colour, 0.15), 0, 4) + rect(x + w - 12, y, 12, h, dark(colour, 0.15), 0, 4))


def carton(x, y, w, h):
    return (block(x, y, w, h, "#CFA46B", 3) + rect(x + w / 2 - 9, y, 18, h * 0.45, "#EBD9A4", 0, 3) +
            rect(x + 9, y + h - 21, w * 0.26, 11, CREAM, 0, 0))


def sack(x, y, scale=1, colour=SAND, mark=RED):
    return group(path("M-14-78l-10-16q24-8 48 0l-10 16Q50-50 42-8Q0 6-42-8Q-50-50-14-78Z", colour),
                 path("M16-72Q46-46 39-10Q26-5 14-4Q30-40 16-72Z", dark(colour, 0.2), 0),
                 rod("M-14-77h28", WOOD, 3), group(rect(-13, -13, 26, 26, mark, 2, 0), at=(-4, -36), turn=45),
                 at=(x, y), scale=scale)


def barrel(x, y, colour):
    return (block(x, y, 62, 86, colour, 7) + rect(x - 3, y + 22, 68, 8, dark(colour), 4, 4) +
            rect(x - 3, y + 56, 68, 8, dark(colour), 4, 4))


def can(x, y, colour, turn=0, scale=1):
    return group(block(-17, -22, 34, 44, "#C9CFD4", 5), rect(-17, -12, 34, 24, colour, 0, 4),
                 disc(0, 0, 6, CREAM, 0), at=(x, y), turn=turn, scale=scale)


def wheel(x, y, r):
    return disc(x, y, r, BODY) + disc(x, y, r * 0.48, STEEL, 4) + disc(x, y, r * 0.14, INK, 0)


def weeds(x, y, scale=1):
    return group(path("M-20 0l-8-24 16 12 2-28 12 24 12-22 1 24 15-10-8 24Z", MOSS, 4), at=(x, y), scale=scale)


def ivy(x, y, length):
    leaves = "".join(group(oval(0, 0, 12, 7, MOSS if i % 2 else dark(MOSS), 3),
                           at=(x + (9 if i % 2 else -9), y + i * 15), turn=35 if i % 2 else -35)
                     for i in range(length // 15))
    return stroke(f"M{x} {y}v{length - 12}", dark(MOSS, 0.5), 4) + leaves


def plank(x, y, length, turn):
    return group(rect(-length / 2, -9, length, 18, WOOD, 2, 4), disc(9 - length / 2, 0, 2.5, INK, 0),
                 disc(length / 2 - 9, 0, 2.5, INK, 0), at=(x, y), turn=turn)


def window(x, y, w, h, state="dark"):
    parts = rect(x, y, w, h, LAMP if state == "lit" else "#33405A", 2, 4)
    if state == "broken":
        parts += path(f"M{x} {y}h{w * 0.7:g}l{-w * 0.3:g} {h * 0.3:g} {-w * 0.05:g} {h * 0.35:g}L{x} {y + h * 0.45:g}Z",
                      "#9CC3CC", 3)
    elif state == "boarded":
        parts += plank(x + w / 2, y + h * 0.32, w + 16, -9) + plank(x + w / 2, y + h * 0.72, w + 16, 7)
    else:
        parts += stroke(f"M{x + w / 2:g} {y}v{h}", INK, 3) + faint(0.4, stroke(f"M{x + 8} {y + 20}l11-11", CREAM, 4))
    return parts + rect(x - 4, y + h, w + 8, 7, QUIET, 2, 3)


def crow(x, y, flip=False):
    return group(path("M-24-2l14-12q4-12 16-12q2-10 11-8q5 1 6 6l9 3-9 4Q22-4 4-4Z", BODY, 3),
                 stroke("M2-4v6M9-5v7", INK, 3), disc(17, -28, 2, LAMP, 0), at=(x, y), flip=flip)


def cloud(x, y, scale, colour):
    return group(path("M-80 0q-4-22 26-22q8-28 44-20q22-14 44 8q40-4 46 34Z", colour, 0), at=(x, y), scale=scale)


def skyline(seed, base, tallest, colour, width=904):
    rng, x, parts = random.Random(seed), -20, ""
    while x < width:
        w, h = rng.randint(46, 92), rng.randint(tallest // 3, tallest)
        roof = rng.choice([f"h{w}", f"h{w // 3}l{w // 5} 24 {w // 6}-12L{x + w} {base - h + 34}",
                           f"h{w // 2}v-22h4v22H{x + w}"])
        parts += path(f"M{x} {base}v{-h}{roof}V{base}Z", colour, 0)
        holes = "".join(f"M{x + 10 + 17 * column} {base - h + 42 + 22 * row}h8v11h-8Z"
                        for row in range(max(h - 50, 0) // 22) for column in range((w - 10) // 17)
                        if rng.random() < 0.45)
        parts += path(holes, dark(colour, 0.16), 0) if holes else ""
        x += w + rng.randint(-6, 14)
    return parts


def person(x, y, coat, hair, hat=None, scale=1, pack=None, reach=False, wave=False):
    """A chunky walker facing right, standing on (x, y)."""
    hats = {
        None: "",
        "cap": path("M-42-166q2-42 44-42q36 0 40 36l26 6q2 9-8 9Z", RED) + stroke("M-24-184q8-14 24-15", light(RED)),
        "hard": (path("M-44-166q0-46 45-46t45 46Z", AMBER) + rect(-52, -170, 108, 13, dark(AMBER, 0.15), 6) +
                 rect(-6, -216, 15, 46, light(AMBER), 5, 4)),
        "band": path("M-43-176q44-14 86 0v14q-44-12-86 0Z", RED, 4) + path("M-43-170l-26-10 6 16-8 14Z", RED, 4),
    }
    arm = "M4-98l30 14 26-6" if reach else "M16-100l34-12 14-34" if wave else "M2-98l-8 24 8 18"
    hand = (62, -90) if reach else (66, -152) if wave else (4, -52)
    return group(
        shadow(0, 0, 52), rod("M-8-48l-16 36", "#39405C", 17), rod("M10-48l12 36", "#4A5478", 17),
        path("M-38-16h24l8 14h-34Z", BODY), path("M10-16h24l12 15H10Z", BODY),
        block(-66, -128, 46, 72, pack, 13) + rect(-72, -146, 54, 22, TEAL, 11) if pack else "",
        path("M-28-114q28-12 56 0l6 68q-34 10-68 0Z", coat), path("M-25-110l12-3-3 69-15-4Z", dark(coat), 0),
        stroke("M14-112l3 66", dark(coat, 0.5), 3), oval(1, -154, 43, 41, SKIN),
        path("M-42-142q-12-56 42-58q44 0 46 36q-26 2-40-14q-8 16-24 16l-4 26Z", hair), disc(-20, -146, 8, SKIN, 4),
        oval(8, -151, 4, 6, INK, 0), oval(30, -151, 4, 6, INK, 0), faint(0.4, oval(-1, -136, 8, 5, RED, 0)),
        path("M11-135q9 13 18-1Z", CREAM, 3), hats[hat], rod(arm, light(coat, 0.15), 14), disc(*hand, 10, SKIN, 4),
        at=(x, y), scale=scale)
