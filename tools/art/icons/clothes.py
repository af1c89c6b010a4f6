"""What the portraits wear, in the face's own coordinates: the shoulders start at y = 68 and leave the frame at 140."""

from .pen import *

_TORSO = "M-88 150C-90 96-70 78-24 68Q0 92 24 68C70 78 90 96 88 150Z"

STRIPES = "".join(stroke(f"M-100 {y}Q0 {y + 10} 100 {y}", NAVY, 6) for y in range(84, 150, 14))
CHECKS = "".join(stroke(f"M{x} 60V150M-100 {102 + x}H100", INK, 7, 0.22) for x in range(-66, 70, 22))
BLOSSOMS = "".join(flat(cloud(x, y, 6, 6, 5), CREAM) + dot(x, y, 2.5, AMBER) for x, y in ((-62, 100), (-40, 120), (-70, 128), (-38, 90), (40, 92), (64, 104), (44, 122), (-16, 126), (18, 128)))
REFLECTORS = band(112, 14, LAMP, 3) + band(117, 4, WHITE)
PIPING = paired(0, stroke("M30 74Q74 86 78 140", WHITE, 5))


def tee(colour, *markings):
    return solid(_TORSO, colour, *markings, stroke("M-29 72Q0 100 29 72", INK, 3, 0.4), paired(0, stroke("M62 114L60 150", INK, 3.5, 0.5)), depth=13)


def shirt(colour, collar=None, *markings):
    return (tee(colour, *markings, stroke("M0 84V150", width=3), dot(7, 108, 2.8, CREAM), dot(7, 124, 2.8, CREAM))
            + paired(0, solid("M0 84L24 62L38 74L22 100Z", collar or colour, edge=4, depth=3)))


def jacket(colour, under, *markings):
    return tee(colour, *markings, flat("M-26 60H26L14 150H-14Z", under, 4)) + paired(0, solid("M25 64L44 76L38 92L44 100L14 130Z", colour, edge=4, depth=3))


def zipped(colour, *markings):
    return (tee(colour, *markings, stroke("M0 84V150", INK, 7), stroke("M0 84V150", STEEL, 3))
            + paired(0, solid("M0 82L28 56L36 76L4 98Z", colour, edge=4, depth=3)))


def hoodie(colour):
    return tee(colour) + paired(0, solid("M0 88L26 56Q54 56 54 76Q40 100 0 98Z", colour, edge=4, depth=5), rod("M14 98v22", WHITE, 3, 2.5))


def wrap(colour, trim, *markings):
    return tee(colour, *markings) + rod("M-25 68L8 100", trim, 11, 3.5) + rod("M26 68Q10 100-36 140", trim, 11, 3.5)


def singlet(colour, skin):
    return tee(skin, flat("M-50 60H-30Q-30 104 0 104T30 60H50Q46 110 62 150H-62Q-46 110-50 60Z", colour, 4))


def apron(colour):
    return paired(0, rod("M36 74L32 108", colour, 7, 3.5)) + box(-42, 104, 84, 50, colour, edge=4) + paired(0, dot(31, 114, 3.5, YELLOW, 2))


def waistcoat(colour, *markings):
    return paired(0, solid("M30 70L58 79Q52 110 64 150H8V118Z", colour, *markings, edge=4, depth=4))


def tie(colour):
    return flat("M-5 94H5L11 128L0 140L-11 128Z", colour, 3.5) + flat("M-8 84H8L5 97H-5Z", colour, 3.5)


def bow_tie(colour):
    return paired(0, solid("M0 88L26 75V103Z", colour, edge=4, depth=3)) + ball(0, 88, 6, colour, edge=3.5)


def scarf(colour):
    return box(-36, 84, 24, 56, colour, band(120, 6, CREAM), edge=4) + solid("M-34 58Q0 80 34 58Q46 70 40 82Q0 108-40 82Q-46 70-34 58Z", colour, stroke("M-30 76Q0 92 30 76", INK, 2.5, 0.3), edge=4, depth=5)


def towel(colour=WHITE):
    return paired(0, solid("M22 62Q44 60 48 80L46 128H20Q26 90 22 62Z", colour, band(112, 6, BLUE), edge=4, depth=4))


def beads(colour, r):
    return paired(0, *(ball(x, y, r, colour, edge=3) for x, y in ((34, 76), (30, 89), (22, 100), (11, 107)))) + ball(0, 110, r + 1, colour, edge=3)


def strap(colour):
    return rod("M-52 80L30 150", colour, 11, 3.5) + at(-24, 104, flat(rect(-7, -9, 14, 18, 2), YELLOW, 3), turn=40)


def lanyard(pendant):
    return paired(0, stroke("M26 74L2 112", RED, 4)) + at(0, 116, pendant)


WHISTLE = box(-2, -8, 22, 9, STEEL, r=2, edge=3) + ball(-2, 0, 9, STEEL, edge=3)
PASS = box(-13, -8, 26, 26, WHITE, band(-8, 9, BLUE), r=3, edge=3)
MEDAL = ball(0, 0, 12, "#D98B4E", flat(star(0, 0, 7), LAMP), edge=3.5)
EPAULETTES = paired(0, at(56, 83, box(-16, -6, 32, 12, YELLOW, stroke("M-4-6v12M5-6v12", width=2.5), r=3, edge=3.5), turn=24))
NAME_TAG = box(-58, 106, 28, 14, WHITE, stroke("M-51 113h14", RED, 3), r=2, edge=3)
ARMBAND = at(-73, 116, box(-15, -11, 30, 22, RED, stroke("M-7 0H7", YELLOW, 4), r=2, edge=3.5), turn=12)
TAPE_MEASURE = paired(0, rod("M27 68Q40 96 32 134", YELLOW, 8, 3), stroke("M30 76Q39 98 32 134", INK, 2, dash="1 7"))
STETHOSCOPE = rod("M-28 70Q-44 110-30 118M28 70Q40 90 30 106", COAL, 3, 2) + ball(-28, 120, 9, STEEL, edge=3.5)
RUFF = solid(cloud(0, 78, 52, 15, 12), WHITE, edge=4, depth=5)
SPACE_COLLAR = solid("M-46 58Q0 86 46 58L52 78Q0 116-52 78Z", STEEL, stroke("M-50 70Q0 102 50 70", BLUE, 5), edge=4, depth=4) + box(-62, 104, 28, 20, RED, flat(star(-48, 114, 7), YELLOW), edge=3.5)
