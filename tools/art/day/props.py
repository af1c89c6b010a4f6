"""Things that turn up in more than one of the day's pictures."""
from gradients import spot, wash
from things import *

BLUE, PLUM, OLIVE, RUST, CARDBOARD, PAPER = "#4F7FB0", "#8A5BB5", "#77804A", "#B5643C", "#CFA46B", "#F3E7CB"


def halo(x, y, radius, colour=LAMP, strength=0.6, squash=1):
    return spot(x, y, radius, radius * squash, (0, colour, strength), (1, colour, 0))


def fade(x, y, w, h, colour, top, bottom):
    return wash(f"M{x} {y}h{w}v{h}h{-w}Z", (0, colour, top), (1, colour, bottom))


def rivets(*places, colour=QUIET):
    return "".join(disc(x, y, 4.5, colour, 2.5) for x, y in places)


def board(x, y, length, turn, colour=WOOD, depth=26):
    half = length / 2
    return group(path(f"M{-half} {-depth / 2}h{length}l-6 {depth * .4:g} 5 {depth * .6:g}H{3 - half}l4 {-depth / 2}Z", colour, 4),
                 stroke(f"M{30 - half} -3h{length * .3:g}m14 7h{length * .25:g}", dark(colour, 0.3), 2.5),
                 disc(16 - half, 0, 3, INK, 0), disc(half - 18, 0, 3, INK, 0), at=(x, y), turn=turn)


def boarded_window(x, y, w, h):
    view = group(skyline(x, h, int(h * 0.7), "#86A9B4", w), at=(x, y))
    return (rect(x - 9, y - 9, w + 18, h + 18, CREAM, 4) +
            clipped(rect(x, y, w, h, INK), rect(x, y, w, h, "#CDE9E6", 0, 0), view) + rect(x, y, w, h, "none", 0, 4) +
            board(x + w / 2, y + h * 0.3, w + 44, -7 + x % 5) + board(x + w / 2, y + h * 0.72, w + 40, 5 - x % 7, light(WOOD, 0.2)))


def poster(x, y, turn, colour, *content, w=76, h=96):
    return group(rect(-w / 2, -h / 2, w, h, colour, 2, 4), *content, tape(0, -h / 2, 4, 36), at=(x, y), turn=turn)


def bulbs(x0, x1, y, sag, count):
    parts = stroke(f"M{x0} {y}Q{(x0 + x1) / 2} {y + sag * 2} {x1} {y}", INK, 4)
    for i in range(count):
        t = (i + 0.5) / count
        bx, by = x0 + (x1 - x0) * t, y + 4 * sag * t * (1 - t)
        parts += faint(0.25, disc(bx, by + 15, 21, LAMP, 0)) + rect(bx - 4, by - 1, 8, 9, BODY, 1, 3) + disc(bx, by + 15, 9, LAMP, 3)
    return parts


def lantern(x, y, scale=1):
    return group(stroke("M-15-58q15-34 30 0", INK, 4), path("M-15-50q-10 20 0 38h30q10-18 0-38Z", LAMP, 4),
                 path("M0-42q10 14 0 22q-10-8 0-22Z", AMBER, 0), path("M-19-50l8-12h22l8 12Z", RED, 4),
                 rect(-20, -14, 40, 14, RED, 3, 4), at=(x, y), scale=scale)


def radio(x, y, scale=1):
    grille = "".join(f"M-38 {-42 + 8 * i}h34" for i in range(4))
    return group(stroke("M30-56l26-52", INK, 4), disc(56, -108, 4, STEEL, 3), block(-48, -56, 96, 56, RED, 9),
                 rect(-42, -48, 42, 38, BODY, 5, 3), stroke(grille, EDGE, 3), rect(6, -47, 32, 15, LAMP, 3, 3),
                 stroke("M25-46v13", RED, 2), disc(13, -17, 7, CREAM, 3), disc(32, -17, 6, CREAM, 3), at=(x, y), scale=scale)


def kettle(x, y, scale=1):
    return group(stroke("M-18-36q18-34 36 0", INK, 5), path("M22-22l18-16 5 5-17 26Z", STEEL, 4),
                 path("M-28 0q-4-40 28-40t28 40Z", "#C9CFD4", 4), stroke("M-16-14q0-12 8-17", CREAM, 4),
                 disc(0, -42, 5, RED, 3), at=(x, y), scale=scale)


def plant(x, y, scale=1):
    leaves = "".join(group(path("M0 0q-20-36 0-70q20 34 0 70Z", MOSS if i % 2 else dark(MOSS), 4), at=(0, -36), turn=turn)
                     for i, turn in enumerate((-52, 50, -24, 26, 0)))
    return group(leaves, disc(-16, -72, 7, RED, 3), disc(20, -62, 7, RED, 3), path("M-24-36h48l-7 36h-34Z", RUST),
                 rect(-28, -44, 56, 13, light(RUST, 0.2), 3, 4), at=(x, y), scale=scale)


def cat(x, y, scale=1):
    fur = "#E8963F"
    return group(path("M-34 0q-14-44 30-44q44 0 42 44Z", fur), stroke("M0-42v13M14-39l-3 13M26-31l-6 10", dark(fur), 5),
                 rod("M36-6q-6 12-36 8", light(fur), 8), path("M-54-18l-2-30 17 10q8-3 15 0l16-10-1 30q-4 20-24 20t-21-20Z", fur),
                 stroke("M-46-19q5 5 10 0M-26-19q5 5 10 0", INK, 3), disc(-31, -11, 2.5, RED, 0), at=(x, y), scale=scale)


def till(x, y, scale=1):
    keys = "".join(rect(-40 + 17 * column + 2 * row, -52 + 13 * row, 12, 9, RED if column == 3 else CREAM, 2, 2)
                   for row in range(2) for column in range(4))
    return group(path("M22-60v-34q14-10 24 0l-4 34Z", CREAM, 4), rect(-24, -78, 12, 22, STEEL, 0, 4),
                 rect(-48, -108, 62, 34, BODY, 6), lettering(-17, -82, 24, "8.80", "#9BE06A"),
                 path("M-46-60h88l12 40h-108Z", "#D8CDB4"), keys, block(-58, -22, 116, 24, "#B9AD98", 4),
                 disc(-4, -10, 4, AMBER, 2.5), at=(x, y), scale=scale)


def basket(x, y, colour, scale=1):
    return group(path("M-32-34h64l-7 34h-50Z", colour, 4), stroke("M-16-24l2 16M0-24v16M16-24l-2 16", dark(colour, 0.5), 4),
                 rect(-36, -39, 72, 9, light(colour, 0.2), 4, 4), at=(x, y), scale=scale)


def sandbag(x, y, turn=0):
    return group(path("M-42-14q42-12 84 0l6-4-2 16 3 14-7-2q-42 12-84 0l-7 2 3-14-2-16Z", "#C2AE7E", 4),
                 stroke("M-30 7q30 7 60 0", dark("#C2AE7E", 0.25), 4), at=(x, y), turn=turn)


def coin(x, y, r):
    return disc(x, y, r, AMBER, 4) + disc(x, y, r * 0.62, light(AMBER), 0) + rect(x - r * .22, y - r * .22, r * .44, r * .44, dark(AMBER), 1, 0)
