"""The tools of people's old trades. Each is drawn around the hand that holds it, and reaches upwards."""

from .common import carton
from .goods import GOODS
from .pen import *


def _item(item_id, scale=0.52, turn=0):
    picture = at(-80, -80, *GOODS[item_id])
    return at(0, -26, picture, scale=scale, turn=turn)


def _handle(top, colour=PINE, width=7):
    return rod(f"M0 30V{top}", colour, width, 4)


def _volume(colour, *markings):
    return box(-26, -58, 50, 64, colour, stroke("M-17-58V6", width=3), *markings, edge=4)


def _fan(colour):
    return solid("M0 0L-40-42Q0-82 40-42Z", colour, stroke("M0 0L-22-62M0 0V-66M0 0L22-62", INK, 2.5, 0.4), stroke("M-40-42Q0-82 40-42", LAMP, 12), edge=4, depth=4)


def _bird(colour):
    return (solid("M34-22L16-34Q2-40-2-50C-8-70-32-62-28-44C-36-6 6-6 34-22Z", colour, stroke("M-12-34Q-2-18 14-28", width=3), edge=4, depth=6)
            + flat("M-28-54L-39-48L-28-44Z", AMBER, 3) + dot(-19, -51, 2.6))


PROPS = {
    "carton": carton(-30, -52, 58, 52),
    "broom": _handle(-50) + solid("M-9-48L-24-96Q0-106 24-96L9-48Z", YELLOW, stroke("M-4-54L-11-98M4-54L11-98", WOOD, 2.5), edge=4, depth=5) + box(-11, -56, 22, 11, RED, edge=3.5),
    "takeaway": rod("M-12-44C-12-68 12-68 12-44", WHITE, 3, 3) + box(-26, -46, 52, 50, WHITE, dot(0, -26, 12, RED), stroke("M-6-26q6 7 12 0", WHITE, 3), edge=4),
    "tin": _item(1126),
    "scallions": "".join(at(0, 10, rod("M0 0V-40", WHITE, 7, 3), rod("M0-42V-92", GREEN, 7, 3), turn=turn) for turn in (-13, 13, 0)),
    "ladle": _handle(-56, STEEL, 5) + ball(0, -70, 20, STEEL, dot(2, -68, 12, IRON), edge=4),
    "rocket": _handle(-30, PINE, 3) + box(-12, -70, 24, 48, RED, stroke("M-14-32l28-10M-14-50l28-10", YELLOW, 6), edge=4, r=2) + solid("M-18-68L0-96L18-68Z", YELLOW, edge=4, depth=4),
    "flask": solid("M-8-62H8V-42L26-8Q28 2 18 2H-18Q-28 2-26-8L-8-42Z", GLASS, band(-28, 40, "#79E26A"), edge=4, depth=4) + dot(3, -74, 6, "#79E26A", 3) + dot(-6, -90, 4, "#79E26A", 3),
    "hoops": "".join(rod(ellipse(x, y, 22), colour, 5, 3) for x, y, colour in ((-10, -24, YELLOW), (8, -30, SKY), (-2, -42, RED))),
    "tape": _item(1134, 0.45),
    "tea": box(-17, -58, 34, 62, GLASS, band(-38, 44, "#C98A25"), stroke("M-6-16l6-6M6-24l3-5", OLIVE), edge=4, r=7) + box(-19, -66, 38, 14, RED, edge=4),
    "wheel": rod(ellipse(0, -26, 31), IRON, 8, 3.5) + rod("M-28-26H28M0-26V4", IRON, 6, 3) + ball(0, -26, 10, RED, edge=3.5),
    "dumbbell": at(0, 14, _item(1206, 0.6, -30)),
    "blowtorch": rod("M0 20V-40Q0-54-10-60", AMBER, 7, 4) + flat("M-12-62Q-32-66-28-96Q-2-82-12-62Z", SKY, 3) + sparkle(8, -86, 10),
    "pinwheel": _handle(-60, WHITE, 3) + "".join(at(0, -62, flat("M0 0V-30Q24-20 0 0Z", colour, 3.5), flat("M0 0L22-22L0-30Z", colour, 3.5), turn=90 * i) for i, colour in enumerate((RED, YELLOW, SKY, GREEN))) + dot(0, -62, 4, WHITE, 3),
    "arrow": _handle(-74, PINE, 4) + solid("M-11-72L0-100L11-72Z", STEEL, edge=4, depth=3),
    "bow": at(8, -24, stroke("M-14-66V66", CREAM, 2.5), rod("M-14-68C-14-44 12-44 4 0S-14 44-14 68", RED, 7, 4)),
    "sparrow": _bird(AMBER),
    "pigeon": _bird(STEEL),
    "scissors": paired(0, solid("M-8-16L22-78Q22-52 2-16Z", WHITE, edge=3.5, depth=2), rod(ellipse(12, -8, 10), RED, 4, 3)) + dot(0, -28, 2.5),
    "catapult": rod("M0 20V-26Q-20-34-20-62M0-26Q20-34 20-62", PINE, 7, 4) + rod("M-20-58Q0-38 20-58", RED, 2.5, 2),
    "camera": box(-24, -54, 22, 14, STEEL, edge=4) + box(-34, -46, 66, 46, COAL, band(-48, 14, STEEL), edge=4, r=8) + ball(0, -24, 17, STEEL, edge=4) + dot(0, -24, 9, BLUE, 3),
    "keys": "".join(at(0, -8, rod("M0-12V-56M0-54h9M0-43h7", colour, 5, 3), turn=turn) for colour, turn in ((STEEL, -32), (ORANGE, 26), (YELLOW, -3))) + rod(ellipse(0, -10, 14), STEEL, 3, 3),
    "skewers": "".join(at(0, 10, rod("M0 0V-98", PINE, 2, 2.5), *(box(-9, y, 18, 15, "#B5562F", edge=3.5) for y in (-88, -72, -56)), turn=turn) for turn in (-11, 11)),
    "cleaver": _handle(-24, BROWN, 9) + box(-32, -84, 40, 62, STEEL, flat(rect(-34, -90, 11, 80), WHITE), dot(-2, -73, 4), edge=4),
    "syringe": _item(1130, 0.6, 135),
    "letter": box(-32, -48, 62, 44, CREAM, stroke("M-32-46L0-22L30-46", width=3), dot(0, -23, 6, RED), edge=4),
    "milk tea": rod("M2-52L8-80", PURPLE, 5, 3) + solid("M-22-54H22L17 4H-17Z", "#E6BE92", *(dot(x, y, 4, BROWN) for x, y in ((-10, -18), (0, -24), (10, -18))), edge=4, depth=5) + box(-25, -60, 50, 10, WHITE, edge=4),
    "brick": box(-32, -38, 62, 32, "#C4603F", *(dot(x, -24, 4.5, BROWN) for x in (-17, -1, 15)), edge=4, r=3),
    "set square": solid("M-22 2V-82L32 2Z", YELLOW, flat("M-9-12V-42L10-12Z", WOOD, 3), stroke("M-18-64V0", INK, 2.5, dash="1 8"), edge=4, depth=3),
    "book": _volume(RED, flat(rect(-8, -46, 24, 14, 2), CREAM)),
    "spanner": _handle(-44, STEEL, 10) + solid("M-7-82C-32-72-24-40 0-40S32-72 7-82V-62H-7Z", STEEL, edge=4, depth=4),
    "fan": _fan(RED),
    "palm fan": _handle(-30, WOOD, 4) + solid("M0-16C-50-24-34-84 0-84S50-24 0-16Z", "#E9C675", stroke("M0-16L-26-66M0-16L-9-82M0-16L9-82M0-16L26-66", WOOD, 2.5), edge=4, depth=5),
    "fish": flat("M0-16L-16 6H16Z", BLUE, 4) + solid("M0-12C-28-36-22-70 0-86C22-70 28-36 0-12Z", SKY, stroke("M-18-56Q0-48 18-56M-8-40q4 5 8 0q4 5 8 0", BLUE, 3), edge=4, depth=6) + dot(-3, -68, 3.2),
    "coffee": rod("M16-36c22-2 22 24 0 24", WHITE, 4, 3) + box(-22, -46, 42, 46, WHITE, stroke("M-7-34l-7 7l7 7M5-34l7 7l-7 7", TEAL, 3.5), edge=4) + stroke("M0-58q-8-8 0-14t0-14", WHITE, 4, 0.8),
    "baguette": box(-14, -98, 28, 124, "#E0A050", stroke("M-6-74l12-8M-6-54l12-8M-6-34l12-8", CREAM, 5), r=14, edge=4),
    "stop sign": _handle(-40, WHITE, 5) + ball(0, -58, 26, RED, flat(rect(-16, -63, 32, 10, 2), WHITE), edge=4),
    "comb": _handle(-30, PINK, 7) + rod("".join(f"M0 {y}h-16" for y in range(-82, -30, 10)) + "M0-82V-30", PINK, 4, 3),
    "bottles": at(-10, 0, _item(1113, 0.55, -12)) + at(12, 4, _item(1113, 0.5, 14)),
    "oranges": ball(0, -22, 16, ORANGE, edge=4) + ball(12, -70, 13, ORANGE, edge=4) + ball(2, -120, 11, ORANGE, edge=4),
    "mitt": box(-20, -58, 40, 60, GREEN, stroke("M-20-44h40M-20-36h40", INK, 3), r=8, edge=4) + "".join(dot(x, y, r, GLASS, 2.5) for x, y, r in ((-6, -70, 9), (12, -84, 6), (-2, -98, 4))),
    "guitar": _handle(-70, BROWN, 11) + box(-11, -98, 22, 32, PINE, edge=4) + paired(0, *(dot(15, y, 3.5, WHITE, 2.5) for y in (-90, -77))) + stroke("M-2-80V20M3-80V20", CREAM, 1.5),
    "phone": box(-19, -64, 38, 66, WHITE, flat(rect(-13, -56, 26, 46, 3), PINK), flat("M0-24C-20-36-6-48 0-39C6-48 20-36 0-24Z", RED), edge=4, r=8),
    "basketball": ball(0, -30, 30, ORANGE, stroke("M0-60V0M-30-30H30M-22-52Q-6-30-22-8M22-52Q6-30 22-8", width=2.8), edge=4),
    "buns": "".join(solid(f"M{x - 17}-26C{x - 22}-58 {x + 22}-58 {x + 17}-26Z", WHITE, stroke(f"M{x}-49l-6 8M{x}-49l6 8", TAN, 2.5), edge=3.5, depth=4) for x in (-15, 15)) + box(-35, -30, 70, 26, PINE, stroke("M-35-17h70", WOOD, 3), edge=4),
    "abacus": box(-32, -54, 62, 50, WOOD, flat(rect(-25, -47, 48, 36, 2), CREAM), stroke("M-25-35h48", WOOD, 3), *(flat(ellipse(x, y, 5.5, 3.2), WINE) for x in (-16, -1, 14) for y in (-42, -27, -20)), edge=4),
    "crystal": solid("M-18-2L-24-40L-12-52L-6-44L2-72L16-58L14-38L28-40L20-2Z", "#B78BDD", stroke("M2-70L0-4M-12-50L-6-4", WHITE, 2.5, 0.6), edge=4, depth=5) + sparkle(24, -72, 9, WHITE),
    "dynamite": rod("M0-60q0-14 12-20", CREAM, 2, 2.5) + "".join(box(x, -62, 16, 70, RED, band(-42, 10, COAL), edge=3.5) for x in (-22, 6, -8)) + flat(star(14, -84, 12, 5, 7), YELLOW, 2.5),
    "axe": at(4, -10, _item(1147, 0.72, -34)),
    "herbs": _item(1210, 0.62),
    "baseball": ball(0, -24, 21, WHITE, stroke("M-13-42Q0-24-13-6M13-42Q0-24 13-6", RED, 2.5, dash="3 4"), edge=4),
    "spear": _handle(-64, WOOD, 5) + solid("M0-66L-17-36Q0-44 17-36Z", RED, edge=3.5, depth=3) + solid("M0-62L-10-78L0-110L10-78Z", WHITE, edge=4, depth=3),
    "parrot": _bird(GREEN) + flat("M-18-62Q-16-82-2-78Q-10-72-8-60Z", RED, 3),
    "rope": "".join(rod(ellipse(x, -28, 18, 30), ORANGE, 5, 3) for x in (-8, 0, 8)) + rod(rect(-7, -68, 15, 26, 7), STEEL, 3, 3),
    "pipe": rod("M-36-50Q-20-44-14-24Q-8-10 6-16", COAL, 5, 3) + box(-4, -44, 26, 34, WOOD, band(-46, 9, YELLOW), r=9, edge=4) + stroke("M10-56q-9-9 0-17t0-15", WHITE, 5, 0.8),
    "model rocket": paired(0, flat("M10-36L26-6L8-14Z", RED, 4)) + solid("M0-94Q24-62 12-12H-12Q-24-62 0-94Z", WHITE, band(-100, 28, RED), dot(0, -52, 6, SKY, 3), edge=4, depth=5),
    "staff": _handle(-130, WOOD, 8) + box(-7, -138, 14, 18, YELLOW, edge=3.5, r=3),
    "seedling": rod("M0-30V-56", GREEN, 3, 3) + paired(0, solid("M0-54Q4-78 26-72Q24-50 0-54Z", GREEN, edge=3.5, depth=3)) + box(-19, -34, 38, 38, STEEL, band(-26, 12, BLUE), edge=4),
}


def held(prop, skin):
    fist = solid(rect(-15, -10, 30, 30, 12), skin, stroke("M-15 0h13M-15 9h13", width=2.5), edge=4, depth=5)
    return rod("M2 16L6 50", skin, 18, 4) + PROPS[prop] + fist
