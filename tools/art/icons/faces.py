"""Heads and features for the portraits. The origin is the middle of the face; the chin is at about y = 62."""

from .pen import *

FAIR, WARM, SUNNED, DEEP = "#FBDCC0", "#F3C79E", "#E2A878", "#C68A5C"
LIPS = "#C8434B"

HEADS = {
    "oval": "M-54-14C-54-80 54-80 54-14C56 36 32 62 0 62S-56 36-54-14Z",
    "heart": "M-54-14C-54-80 54-80 54-14C58 32 24 58 0 61C-24 58-58 32-54-14Z",
    "round": "M-54-14C-54-80 54-80 54-14C66 40 40 62 0 62S-66 40-54-14Z",
    "square": "M-54-14C-54-80 54-80 54-14L53 32Q50 48 26 62Q0 67-26 62Q-50 48-53 32Z",
    "long": "M-53-14C-53-80 53-80 53-14C52 30 38 70 0 70S-52 30-53-14Z",
    "jowly": "M-53-14C-53-80 53-80 53-14Q56 6 61 24C68 58 30 68 0 68S-68 58-61 24Q-56 6-53-14Z",
}


def _both(*parts):
    """One eye drawn around the origin, put in both sockets with the light on the same side."""
    return at(-23, 7, *parts) + at(23, 7, *parts)


_PUPIL = flat(ellipse(0, 0, 6, 8), INK) + dot(-2, -3, 2.3, WHITE)
_BRIGHT = flat(ellipse(0, 0, 8, 10), INK) + flat("M-5 3Q0 6 5 3Q4 8 0 8T-5 3Z", "#9A6440") + dot(-2.5, -3.5, 3.2, WHITE)
_SMILING = stroke("M-9 3Q0-9 9 3", width=4.5)
_LASH = stroke("M14 1Q23-7 32 1l5-3", width=3.5)

EYES = {
    "plain": _both(_PUPIL),
    "bright": _both(_BRIGHT),
    "lashes": _both(_BRIGHT) + paired(0, _LASH),
    "smiling": _both(_SMILING),
    "shut": _both(stroke("M-10 0Q0 7 10 0", width=4.5)),
    "wink": at(-23, 7, _BRIGHT) + stroke("M32 2L16 8L32 12", width=4.5),
    "wide": _both(flat(ellipse(0, 0, 11, 12), WHITE, 3), dot(1, 0, 4.8)),
    "weary": _both(flat("M-11-2H11C10 11-10 11-11-2Z", WHITE, 2.5), flat("M-4-2H7C7 9-4 9-4-2Z", INK), stroke("M-12-2H12", width=4.5), stroke("M-8 13q8 4 16 0", WINE, 3, 0.3)),
    "keen": paired(0, flat("M12 9Q18-1 35 1Q33 16 20 14Z", WHITE, 2.5), dot(22, 7, 6), stroke("M11 8Q18-1 37 0", width=4.5)) + _both(dot(-2, -2, 1.8, WHITE)),
    "narrow": _both(stroke("M-10-1Q0-4 10-1", width=4.5), flat("M-5-2H5C6 8-6 8-5-2Z", INK)),
}

# The right brow; the left is its mirror image, except when one is cocked.
BROWS = {"soft": "M14-13Q23-19 33-13", "level": "M13-12H34", "stern": "M12-8L35-16", "worried": "M13-17Q22-12 34-10", "raised": "M14-17Q24-26 34-17"}

NOSES = {
    "small": "M-3 24Q1 27 5 23",
    "button": "M-6 22Q0 30 7 22",
    "long": "M3 10L9 24Q5 28-2 27",
    "broad": "M-8 19C-16 27-5 28-4 27Q0 31 4 27C5 28 16 27 8 19",
}

MOUTHS = {
    "smile": stroke("M-13 38Q0 49 13 38"),
    "small": stroke("M-7 40Q0 45 7 40"),
    "flat": stroke("M-10 43H10"),
    "firm": stroke("M-12 45Q0 39 12 45"),
    "smirk": stroke("M-10 42Q5 46 15 36"),
    "grin": flat("M-19 36Q0 40 19 36C16 56-16 56-19 36Z", WHITE, 3.5),
    "gap": flat("M-19 36Q0 40 19 36C16 56-16 56-19 36Z", WHITE, 3.5) + flat(rect(2, 38, 7, 8, 1), INK),
    "laugh": flat("M-16 35H16C16 60-16 60-16 35Z", "#7A2630", 3.5) + flat("M-8 50Q0 43 8 50Q0 54-8 50Z", PINK) + flat("M-13 37H13L12 41H-12Z", WHITE),
    "oh": flat(ellipse(1, 44, 6, 7), "#7A2630", 3.5),
    "lips": flat("M-12 39Q-5 34 0 37Q5 34 12 39Q0 54-12 39Z", LIPS) + stroke("M-13 39Q0 45 13 39", width=3),
}


def brows(kind, colour, width):
    left, right = (BROWS["level"], BROWS["raised"]) if kind == "cocked" else (BROWS[kind],) * 2
    return group("scale(-1 1)", stroke(left, colour, width)) + stroke(right, colour, width)


def wrinkles(age, colour):
    lines = [(42, "M16 27Q24 33 24 42"), (50, "M38 8l6-2M38 13l6 2"), (57, "M0-29q10 0 19 2M17 20q7 3 14-1"), (65, "M0-37q8 0 14 2M0 55h6")]
    return paired(0, *(stroke(d, colour, 2.6) for since, d in lines if age >= since))


STUBBLE = flat("M-70 14Q-40 40-20 32Q0 26 20 32Q40 40 70 14V90H-70Z", COAL, 0, 0.24)
FRECKLES = paired(0, *(dot(x, y, 1.8, WOOD) for x, y in ((28, 24), (36, 22), (34, 29))))
MOLE = dot(24, 44, 2.6, BROWN)
SOOT = stroke("M26 28l14-5M28 35l12-4", COAL, 5, 0.45)
FLOUR = stroke("M-42 26l14-3M-40 33l9-2", WHITE, 6, 0.9)
SCAR = stroke("M34-4L27 32M25 22l9 3M28 14l8 2", WINE, 2.8, 0.75)
PLASTER = at(33, 28, flat(rect(-13, -5, 26, 11, 4), CREAM, 2.5), flat(rect(-4, -4, 8, 9, 0), TAN), turn=-24)
ROUGE = paired(0, flat("M8 16Q6-6 14-14L56-30Q56 30 30 34Q14 32 8 16Z", RED, 0, 0.5)) + flat("M0-12L-6-34H6Z", RED)
RED_NOSE = ball(0, 22, 12, RED, edge=3.5)
EARRINGS = paired(0, ball(58, 29, 6, YELLOW, edge=3))
PEARLS = paired(0, ball(57, 26, 5.5, MINT, edge=3))


def moustache(colour):
    return paired(0, flat("M0 30Q16 24 26 41Q10 44 0 36Z", colour, 3))


def goatee(colour, length=22):
    return flat(f"M-11 54Q0 50 11 54Q12 {54 + length * 0.6:g} 0 {54 + length}Q-12 {54 + length * 0.6:g}-11 54Z", colour, 3.5)


def beard(colour):
    return solid("M-55 8Q-46 32-22 32Q-22 54 0 54T22 32Q46 32 55 8Q64 44 44 62Q40 76 24 76Q0 92-24 76Q-40 76-44 62Q-64 44-55 8Z",
                 colour, edge=4, depth=6, shine=0.12) + moustache(colour)


def glasses(rim=INK, square=False, tint=None):
    lens = rect(7, -6, 35, 27, 7) if square else ellipse(24, 7, 17)
    glass = flat(lens, tint, 0, 0.95) if tint else flat(lens, WHITE, 0, 0.22)
    return paired(0, glass, stroke(lens + "M0 3L7 4M42 3L53 0", rim, 3.8)) + _both(stroke("M5-7l6 5", WHITE, 2.5, 0.8))
