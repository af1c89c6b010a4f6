"""Hair and hats for the portraits. A hair style is a pair: what hangs behind the body, and what lies over the head."""

from .pen import *

BLACK, DARK, CHESTNUT, GINGER, BLOND, GREY, SNOW = "#353242", "#54392F", "#86513A", "#C8672F", "#EBC25E", "#9A98A6", "#EDEAE6"

_BOB = "M-58-30C-76 0-76 40-62 58Q0 72 62 58C76 40 76 0 58-30Z"
_LONG = "M-58-30C-78 10-68 50-80 96Q0 120 80 96C68 50 78 10 58-30Z"
_FRINGE = "M-58 18C-80-50-40-78 0-78S80-50 58 18Q48 4 46-22Q34-20 24-21L19-34L14-21Q-20-19-46-22Q-48 4-58 18Z"
_SWEPT = "M-57 16C-80-48-44-78 0-78S80-48 57 16Q50-22 24-42Q2-18-46-16Q-48 2-57 16Z"
_PARTED = "M-56 6C-74-50-38-76 0-73C38-76 74-50 56 6Q46-28 18-33Q6-36 0-46Q-6-36-18-33Q-46-28-56 6Z"
_BRAID = [ellipse(60 + i * 2, 34 + i * 17, 14 - i, 13) for i in range(4)][::-1]

STYLES = {
    "bald": ([], []),
    "crop": ([], ["M-55 2C-66-50-44-72 0-72S66-50 55 2L47-4L44-32Q0-44-44-32L-47-4Z"]),
    "flat": ([], ["M-55 2L-58-60Q-56-76-40-77H40Q56-76 58-60L55 2L47-6L43-36H-43L-47-6Z"]),
    "side": ([], ["M-55 4C-74-40-56-66-34-68C-10-92 76-78 56 4L47-6L44-28Q0-22-26-46Q-32-32-44-28L-47-6Z"]),
    "spiky": ([], ["M-55 4L-68-28L-60-34L-70-58L-48-60L-44-82L-22-74L-4-94L12-76L38-88L42-66L66-64L60-42L70-30L55 4L44-26L32-20L22-36L8-22L-4-38L-20-24L-28-36L-44-24Z"]),
    "mop": ([], ["M-56 10Q-74-14-66-36L-74-44Q-58-46-54-58Q-34-82-4-76L8-90L14-76Q72-72 66-22L72-10L56 10L45-22L36-16L26-30L12-18L2-30L-16-18L-22-30L-38-17L-45-24Z"]),
    "quiff": ([], ["M-55 2C-66-30-62-52-48-60C-50-96 20-100 70-82Q60-76 58-66Q70-40 55 2L47-6L43-36Q10-28-10-42Q-28-32-43-36L-47-6Z"]),
    "slick": ([], ["M-55 2C-72-56-40-78 0-78S72-56 55 2L47-8L42-42Q20-50 0-40Q-20-50-42-42L-47-8Z"]),
    "horseshoe": ([], ["M-54 4Q-72-20-50-48Q-38-30-47-4Z", "M54 4Q72-20 50-48Q38-30 47-4Z"]),
    "wild": ([cloud(-58, -28, 22, 28, 7), cloud(58, -28, 22, 28, 7)], [cloud(0, -66, 16, 8, 6)]),
    "perm": ([cloud(0, -20, 72, 60, 15)], [cloud(0, -52, 50, 19, 11)]),
    "bob": ([_BOB], [_FRINGE]),
    "sleek": ([_BOB], [_SWEPT]),
    "long": ([_LONG], [_SWEPT]),
    "waves": ([cloud(0, 30, 74, 76, 12)], [_PARTED]),
    "pixie": ([], ["M-56 12C-82-50-40-82 4-78C60-84 76-36 56 12L44-30Q32-20 18-20L24-36Q0-14-24-18L-18-28Q-32-18-46-16Z"]),
    "bun": ([ellipse(0, -78, 26, 22)], [_PARTED]),
    "low bun": ([ellipse(-54, 36, 22)], [_PARTED]),
    "buns": ([ellipse(-52, -62, 24), ellipse(52, -62, 24)], [_FRINGE]),
    "ponytail": (["M30-66C70-112 104-60 88-10Q80 24 94 48C54 40 56-10 50-30Z"], [_SWEPT]),
    "bunches": (["M-52-4C-96-8-90 50-96 66Q-56 66-50 20Z", "M52-4C96-8 90 50 96 66Q56 66 50 20Z"], [_FRINGE]),
    "braids": ([], [*_BRAID, *(ellipse(-60 - i * 2, 34 + i * 17, 14 - i, 13) for i in (3, 2, 1, 0)), _PARTED]),
}


def locks(shapes, colour):
    strands = stroke("M-40-50Q-30-63-14-65M-4-66h7", mix(colour, WHITE, 0.35), 4.5) + stroke("M30-62Q44-54 50-40M-66 14q-2 16 2 30M66 14q2 16-2 30", mix(colour, INK, 0.4), 3)
    return "".join(solid(d, colour, strands, depth=7, shine=0.1) for d in shapes)


# Hats hide all hair above the brow; the trinkets after them sit on top of it.

_DOME = "M-61-28C-66-98 66-98 61-28Q0-42-61-28Z"


def emblem(y, colour=YELLOW):
    return flat(star(0, y, 11), colour, 2.5)


def cap(colour, peak=None, *markings):
    return (ball(0, -81, 6, peak or colour, edge=4) + solid(_DOME, colour, stroke("M-20-80Q-36-60-36-34M20-80Q36-60 36-34", INK, 2.5, 0.3), *markings)
            + solid("M-61-30Q0-50 61-30Q80-22 78-15Q10-34-61-22Z", peak or colour, depth=4))


def backward_cap(colour):
    return solid("M40-50L92-58Q94-38 56-28Z", mix(colour, INK, 0.25), depth=4) + solid(_DOME, colour, flat("M-17-34C-17-62 17-62 17-34Z", BLACK, 3.5), stroke("M-17-39H17", CREAM, 5))


def peaked_cap(colour, ribbon, badge=YELLOW):
    return (solid("M-56-42L-74-64Q0-110 74-64L56-42Z", colour) + box(-58, -52, 116, 20, ribbon) + solid("M-58-33H58Q46-18 0-18T-58-33Z", COAL, depth=3)
            + ball(0, -63, 12, badge, flat(star(0, -63, 7), RED), edge=3.5))


def hard_hat(colour, *fittings):
    return solid("M-60-32C-64-102 64-102 60-32Z", colour) + box(-11, -90, 22, 52, colour, edge=4, r=7) + box(-72, -38, 144, 14, colour, r=7) + "".join(fittings)


HEADLAMP = ball(0, -58, 17, STEEL, edge=4) + dot(0, -58, 10, "#FFF3C4", 3)


def crash_helmet(colour):
    return (solid("M-66 14C-88-112 88-112 66 14L52 18L48-28H-48L-52 18Z", colour, stroke("M0-90V-40", WHITE, 14))
            + solid("M-58-52Q0-68 58-52L54-26Q0-38-54-26Z", GLASS, gleam("M-30-38l12-14M-14-40l8-10"), edge=4, depth=5) + paired(0, ball(60, -30, 7, STEEL, edge=3.5)))


def brimmed_hat(colour, ribbon, reach=88):
    return (solid(f"M{-reach}-26Q{-reach + 10}-52 0-52T{reach}-26Q{reach - 10}-16 56-24Q0-38-56-24Q{10 - reach}-16 {-reach}-26Z", colour, depth=4)
            + solid("M-52-42L-44-82Q0-98 44-82L52-42Q0-52-52-42Z", colour, stroke("M-56-50Q0-60 56-50", ribbon, 13)))


STRAW_HAT = solid("M0-100L100-28Q90-16 56-24Q0-36-56-24Q-90-16-100-28Z", "#E9C675", stroke("M0-100L-60-20M0-100L-20-20M0-100L20-20M0-100L60-20M-70-44Q0-58 70-44M-40-68Q0-76 40-68", WOOD, 2.5))
TOQUE = solid(cloud(0, -74, 60, 22, 9), WHITE) + solid("M-54-62Q0-72 54-62L57-28Q0-40-57-28Z", WHITE, stroke("M-28-64v26M0-66v26M28-64v26", TAN, 3))
FLAT_CAP = solid("M-62-26C-84-70-20-88 20-82C70-78 78-46 60-26Z", "#8D7F72", stroke("M-40-90v70M-16-90v70M8-90v70M32-90v70M-80-62H80M-80-46H80", BROWN, 2.5, 0.5)) + solid("M-58-30Q0-50 60-30Q58-18 44-20Q0-30-58-22Z", "#6E6259", depth=3)
WELDING_MASK = box(-64, -44, 128, 14, BROWN) + solid("M-58-36L-54-88Q0-106 54-88L58-36Q0-24-58-36Z", IRON, paired(0, dot(44, -46, 3))) + box(-32, -80, 64, 26, TEAL, gleam("M-16-60l10-14"), edge=4)
FUR_HAT = (solid("M-52-50Q-30-86 0-104Q30-86 52-50Z", BLUE, stroke("M0-104V-50", YELLOW, 5)) + ball(0, -99, 7, RED, edge=4) + solid(cloud(0, -46, 64, 17, 14), CREAM, depth=6)
           + paired(0, *(dot(52, y, 4.5, colour, 2.5) for y, colour in ((-16, RED), (-6, MINT), (4, RED)))))
OPERA_HELMET = (paired(0, rod("M20-70C40-120 100-110 104-50", PINE, 4, 3), solid("M50-36Q78-30 70 26L54 10Z", BLUE, depth=4)) + solid("M-60-24C-70-100 70-100 60-24Q30-44 0-32Q-30-44-60-24Z", BLUE, stroke("M-60-34Q-30-54 0-42Q30-54 60-34", YELLOW, 7))
                + paired(0, ball(56, -58, 11, RED, edge=4), ball(32, -78, 11, WHITE, edge=4)) + ball(0, -88, 14, RED, edge=4) + ball(0, -58, 10, YELLOW, edge=3.5))


def beanie(colour, cuff):
    return solid(cloud(0, -90, 12, 11, 7), cuff, edge=4, depth=4) + solid(_DOME, colour) + solid("M-62-48Q0-64 62-48L63-24Q0-40-63-24Z", cuff, *(stroke(f"M{x}-60v40", INK, 2.5, 0.25) for x in range(-48, 49, 12)), depth=5)


def kerchief(colour, spots=CREAM):
    return (solid("M54-34Q84-56 90-32Q76-26 62-28Q88-16 78 2Q58-6 54-34Z", colour, edge=4, depth=4)
            + solid("M-61-20C-72-100 72-100 61-20Q0-58-61-20Z", colour, *(dot(x, y, 4, spots) for x, y in ((-42, -46), (-24, -66), (-12, -50), (8, -68), (22, -50), (40, -60), (48, -40)))))


def beret(colour):
    return rod("M6-84l4-10", colour, 4, 3.5) + solid("M-56-30C-100-50-50-92 10-86C70-84 78-50 56-34Q0-50-56-30Z", colour)


def headband(colour, stripe=WHITE):
    return solid("M-59-42Q0-58 59-42L59-25Q0-41-59-25Z", colour, stroke("M-60-33Q0-49 60-33", stripe, 4), edge=4, depth=4)


def goggles(strap, lens=SKY):
    return stroke("M-60-42Q0-60 60-42", INK, 16) + stroke("M-60-42Q0-60 60-42", strap, 9) + paired(0, ball(21, -52, 18, STEEL, edge=4), dot(21, -52, 11, lens, 3)) + gleam("M-26-53l5-5M16-53l5-5", 3)


def headphones(colour):
    return rod("M-62-6C-78-104 78-104 62-6", colour, 8, 4) + paired(0, box(52, -16, 22, 42, colour, r=10))


def visor(colour):
    return headband(colour, colour) + solid("M-58-30Q0-52 58-30Q70-22 68-14Q0-34-68-14Q-70-22-58-30Z", WHITE, edge=4, depth=3)


def flower(colour):
    return solid(cloud(-46, -44, 13, 13, 5), colour, edge=3.5, depth=4) + dot(-46, -44, 5, YELLOW, 2.5)


def hair_clip(colour):
    return rod("M-48-32l18-12M-46-22l18-12", colour, 3.5, 2.5)


NURSE_CAP = solid("M-36-56L-44-86Q0-102 44-86L36-56Q0-66-36-56Z", WHITE, flat(cross(0, -78, 10), TEAL), depth=6)
CAT_EARS = paired(0, solid("M20-72L50-98L58-52Z", WHITE, flat("M34-70L47-83L51-62Z", PINK), depth=3))
PARTY_HAT = at(12, -62, solid("M-24 0L0-38L24 0Q0 8-24 0Z", TEAL, stroke("M-20-6L14-20", YELLOW, 6), depth=4), ball(0, -38, 6, YELLOW, edge=3.5), turn=16)
EAR_PENCIL = at(56, -12, box(-4, -24, 9, 40, YELLOW, band(-26, 9, PINK), r=2, edge=3), turn=38)
MONK_DOTS = "".join(dot(x, y, 2.6, BROWN) for x in (-11, 0, 11) for y in (-50, -41))
