"""Groceries, each standing on its own origin."""
from shapes import AMBER, CREAM, MOSS, RED, STEEL, TEAL, WOOD, dark, disc, group, light, oval, path, rect, stroke

COLOURS = (RED, TEAL, AMBER, MOSS, "#5E86C4", "#8A5BB5", CREAM)


def tin(colour):
    return group(rect(-26, -62, 52, 62, STEEL, 6), rect(-26, -52, 52, 42, colour), disc(0, -31, 10, CREAM, 0),
                 stroke("M-17-45v26", light(colour), 4))


def bottle(colour):
    return group(path("M-8-92v14q-13 8-13 24v48q0 6 6 6h30q6 0 6-6v-48q0-16-13-24v-14z", "#A8DCE0"),
                 rect(-10, -102, 20, 13, colour, 3), rect(-21, -48, 42, 26, colour), stroke("M-10-64l-2 8", CREAM, 4))


def carton(colour):
    return group(rect(-32, -86, 64, 86, colour, 3), path("M18-83h11v80h-11z", dark(colour), 0),
                 oval(-5, -36, 16, 18, CREAM, 0), stroke("M-20-70h30", CREAM, 7), disc(-5, -34, 7, dark(colour), 0))


def jar(colour):
    return group(rect(-25, -54, 50, 54, colour, 13), rect(-21, -66, 42, 14, WOOD, 4), rect(-14, -38, 28, 22, CREAM, 4, 0))


def packet(colour):
    return group(path("M-30-74h60q-7 10 0 36q-7 28 0 38h-60q7-10 0-38q7-26 0-36z", colour),
                 path("M-22-44l44-10v20l-44 10z", CREAM, 0), stroke("M-22-65h44", dark(colour), 3))


KINDS = (tin, bottle, carton, jar, packet)


def shelf_row(dice, left, right, y, scale):
    """Runs of like goods, with a gap here and there."""
    parts, x = [], left + 36 * scale
    while x < right:
        good = dice.choice(KINDS)(dice.choice(COLOURS))
        for _ in range(dice.randint(2, 3)):
            parts.append(group(good, at=(round(x), y), scale=scale))
            x += 62 * scale
        x += dice.choice((4, 8, 40)) * scale
    return "\n".join(parts)
