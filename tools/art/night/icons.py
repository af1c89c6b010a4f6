"""The icons of the four skills, of the buffs, and of whom a buff is for."""

from .effects import CROSS, UP, snowflake
from .figures import arrow, bomb, bow, shield
from .pen import *

EVERYONE, SHOP, THROWER, GUARD, ARCHER = "#8C6A2E", "#276E66", "#9A4A2C", "#3A5590", "#3F7544"


def heart():
    return path("M0 34C-52 0-36-36-14-32Q-4-30 0-20Q4-30 14-32C36-36 52 0 0 34Z", RED) + stroke(
        "M-25-14q2-9 10-9", "#FFB3A3", 5
    )


def sword():
    return at(
        0,
        0,
        path("M0-50L11-36V18H-11V-36Z", STEEL),
        stroke("M0-34V12", DARK_STEEL, 3),
        limb("M0 24V42", WOOD, 7, 4),
        box(-22, 16, 44, 10, AMBER, 4, 4),
        turn=40,
    )


def shopfront():
    awning = "".join(
        path(f"M{x}-26h20v18q-10 11-20 0Z", CREAM if i % 2 else RED, 4) for i, x in enumerate(range(-40, 40, 20))
    )
    return (
        box(-34, -14, 68, 50, "#C9A27A")
        + box(-26, 6, 26, 18, LAMP, 2, 3)
        + box(7, 6, 19, 30, TEAL, 2, 3)
        + box(-30, -40, 60, 16, TEAL, 4, 4)
        + awning
    )


def person(coat):
    return (
        path("M-26 38Q-26 4 0 4Q26 4 26 38Z", coat)
        + disc(0, -14, 18, SKIN)
        + path("M-19-16Q-18-36 0-35Q18-36 19-16Q4-26-19-16Z", "#4A3528", 4)
    )


def fist():
    fingers = "".join(box(x, -28, 15, 30, SKIN, 7, 4) for x in (-30, -15, 0, 15))
    return (
        box(-18, 18, 38, 22, "#4F74B8", 3)
        + box(-30, -16, 60, 40, SKIN, 13)
        + fingers
        + box(-34, -2, 38, 15, SKIN, 7, 4)
    )


def blast(size=1):
    return at(0, 0, star(9, 50, 28, "#F0732E"), star(9, 31, 17, LAMP, 0), disc(0, 0, 10, "#FFFFFF", 0), scale=size)


def bolt():
    return path("M8-28L-17 4H-2L-8 28L17-6H2Z", "#FFE66B", 4)


def fan(turns, head=STEEL, feather=RED):
    return "".join(at(0, 52, at(0, -52, arrow(head, feather, 3.5), scale=1.05), turn=turn) for turn in turns)


def pair(part):
    return at(-17, -4, part) + at(17, 6, part)


def pierced():
    return disc(0, 2, 27, CREAM) + disc(0, 2, 15, RED, 0) + at(0, 0, arrow("#FFFFFF", "#5FD0FF"), turn=45, scale=1.4)


def marked(main, mark):
    return at(-6, -5, main) + at(31, 30, mark, scale=0.85)


def buffs():
    plus, up, big_bomb = path(CROSS, LEAF, 4), path(UP, AMBER, 4), at(0, 4, bomb(), scale=1.55, turn=-12)
    again = limb("M16-8A18 18 0 1 0 14 12", LEAF, 6, 4) + path("M24-22L26 2L3-4Z", LEAF, 4)
    shaft, store = at(0, 0, arrow(edge=3.5), turn=30, scale=1.15), at(0, 0, shopfront(), scale=0.6)
    outwards = "".join(at(0, 0, at(0, -46, path(UP, CREAM, 6), scale=0.45), turn=turn) for turn in range(45, 360, 90))
    dizzy = "".join(at(x, y, star(5, 15, 7, "#FFE66B", 3.5)) for x, y in ((-34, -22), (0, -40), (34, -22)))
    aid = box(-16, -38, 32, 20, "none", 6, 6) + box(-42, -26, 84, 62, CREAM, 10) + at(0, 5, path(CROSS, TEAL, 0))
    return {
        EVERYONE: {1: marked(heart(), again), 3: marked(person(TEAL), plus), 29: aid},
        SHOP: {
            4: marked(fan((-36, -18, 0, 18, 36), LAMP, AMBER), store),
            5: marked(fan((-24, 0, 24), LAMP, AMBER), store),
            6: marked(pair(at(0, 0, arrow(LAMP, AMBER), turn=20)), store),
            7: marked(pierced(), store),
        },
        THROWER: {
            2: marked(sword(), up),
            8: blast(0.75) + outwards,
            9: at(0, 16, bomb(), scale=1.25) + dizzy,
            10: marked(big_bomb, up),
            11: marked(big_bomb, bolt()),
            12: marked(big_bomb, again),
            13: at(-19, 0, bomb(), scale=1.2, turn=-16) + at(19, 10, bomb("#8A5BB5"), scale=1.2, turn=14),
            14: blast(1.08) + at(0, 3, bomb(), scale=0.8),
        },
        GUARD: {
            15: marked(shield(), up),
            16: marked(shield(), plus),
            17: pair(at(0, 0, shield(), scale=0.82)),
            18: at(0, 16, shield(), scale=0.75) + limb("M-36-20Q0-46 36-20M-24-40Q0-54 24-40", ICE, 4, 3),
            19: blast(1.08) + at(0, 0, fist(), scale=0.8),
            20: marked(shield(), at(0, 0, heart(), scale=0.65)),
            21: marked(heart(), up),
            22: at(0, -2, fist(), scale=0.85) + outwards,
        },
        ARCHER: {
            23: marked(at(0, 6, bow(True), turn=35, scale=1.15), bolt()),
            24: marked(shaft, up),
            25: pierced(),
            26: pair(shaft),
            27: fan((-36, -18, 0, 18, 36), "#D6FFC9", LEAF),
            28: at(16, 14, flame(), scale=0.95) + at(-8, 10, arrow(LAMP, AMBER, 3.5), turn=45, scale=1.15),
        },
    }


def plaque(colour):
    rays = "".join(at(0, 0, path("M0 0L-13-68H13Z", "#FFFFFF", 0, 0.08), turn=turn) for turn in range(0, 360, 45))
    return (
        disc(0, 0, 84, "#CAB294", 6)
        + disc(0, 0, 73, colour, 4)
        + rays
        + stroke("M-56-56a79 79 0 0 1 44-22", "#FFF6E2", 4)
    )


def pictures():
    for colour, family in buffs().items():
        for buff, picture in family.items():
            yield centred(f"Icons/Buffs/{buff}", 180, 180, plaque(colour), at(0, 0, picture, scale=1.15))

    snail = (
        path("M-46 36Q-10 22 22 22L26-6Q38-16 46-2L44 26Q40 38 24 38Z", "#E4C590")
        + stroke("M31-10l-4-16M41-10l6-15", INK, 4)
        + disc(38, 2, 2.5, INK, 0)
        + disc(-10, 0, 31, "#C98A2E")
        + stroke("M-10 2a5 5 0 1 1 8-4a13 13 0 1 1-14-14a21 21 0 0 1 21 12", INK, 4)
    )
    pictures = {
        "Skills/Heal": marked(heart(), path(CROSS, LEAF, 4)),
        "Skills/Blast": blast(),
        "Skills/Slow": snail,
        "Skills/Freeze": at(0, 0, snowflake(INK, 10), snowflake(ICE, 5), scale=1.7),
        "战场图标一": shield(),
        "战场图标二": shopfront(),
        "战场图标三": at(-2, 8, bomb(), scale=1.45),
        "战场图标四": at(-2, 4, bow(True), turn=40, scale=1.15),
    }
    for name, picture in pictures.items():
        yield centred(f"Icons/{name}", 128, 128, at(0, 0, picture, scale=1.15))
