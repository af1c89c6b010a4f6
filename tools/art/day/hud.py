"""The day screen's plates and badges, and the small parts of its windows."""
from .props import *


def hazard(y, height):
    bars = "".join(f"M{x} {y + height}l{height} {-height}h26l{-height} {height}Z" for x in range(-20, 1100, 52))
    return rect(-5, y, 1090, height, AMBER, 0, 0) + path(bars, BODY, 0) + rect(-5, y, 1090, height, "none")


def awning():
    flaps = "".join(path(f"M{x} 120v28q45 34 90 0v-28Z", CREAM if i % 2 else TEAL) for i, x in enumerate(range(0, 1080, 90)))
    return svg(1080, 190, fade(0, 140, 1080, 50, INK, 0.5, 0), flaps, rect(-5, -5, 1090, 143, BODY), stroke("M0 128H1080", CARD, 6))


def console():
    slats = "".join(f"M0 {y}H1080" for y in range(60, 490, 44))
    return svg(1080, 490, rect(0, 8, 1080, 482, BODY, 0, 0), stroke(slats, dark(BODY, 0.6), 4), rect(-5, 300, 1090, 200, dark(CARD, .1)),
               stroke("M0 308H1080", EDGE, 4), hazard(4, 18))


def day_sign():
    return svg(330, 170, stroke("M60 0v34M270 0v34", INK, 9), stroke("M60 0v34M270 0v34", STEEL, 3), rect(6, 26, 318, 136, CREAM, 20, 6),
               rect(16, 36, 298, 116, dark(TEAL, 0.12), 13, 3), path("M18 110h294v30q0 10-10 10H28q-10 0-10-10Z", dark(TEAL, 0.55), 0),
               path("M290 38h14q8 0 8 10v16l-10-6-2-12Z", BODY, 0), stroke("M32 47h70", light(TEAL), 4), rivets((60, 31), (270, 31)))


def fight_button():
    return svg(400, 190, rect(4, 16, 392, 170, dark(RED, 0.5), 36, 6), rect(4, 4, 392, 166, RED, 36, 6), stroke("M40 19h230", light(RED, 0.4), 6),
               rect(60, 106, 280, 54, dark(RED, 0.68), 27, 4), rivets((30, 136), (370, 136), colour=LAMP))


def bubble():
    return svg(330, 130, path("M30 4h270q26 0 26 26v48q0 26-26 26H184l-19 22-15-22H30Q4 104 4 78V30Q4 4 30 4Z", CREAM))


def merchant_badge():
    return svg(126, 126, faint(0.35, disc(63, 56, 56, LAMP, 0)), path("M48 98l15 24 15-24Z", AMBER), disc(63, 56, 46, AMBER), disc(63, 56, 36, CREAM, 3),
               sack(63, 86, 0.62, WOOD, AMBER), coin(84, 74, 13), sparkle(108, 16, 14, CREAM))


def grade_glows():
    frames = (group(halo(90, 75, 75, colour, 0.55), faint(0.16 * i, rays(90, 75, 72, 10, colour)),
                    *(star(17, 18 + 21 * pip, 10, colour, 3) for pip in range(i + 1)), at=(180 * i, 0))
              for i, colour in enumerate((QUIET, "#6BD04A", AMBER)))
    return svg(540, 150, *frames)


def stamp(words, colour):
    ring = f'<rect x="-78" y="-34" width="156" height="68" rx="10" fill="{CREAM}" stroke="{colour}" stroke-width="6"/>'
    return svg(180, 110, group(ring, lettering(0, 16, 46, words, colour, 4), at=(90, 55), turn=-10))


def ruler():
    ticks = "".join(f"M{x} 6v{24 if i % 4 == 0 else 13}" for i, x in enumerate(range(24, 800, 24)))
    return svg(816, 90, rect(4, 4, 808, 82, light(WOOD, 0.3), 14), rect(7, 66, 802, 17, WOOD, 8, 0), stroke(ticks, INK, 3))


def pictures():
    yield "Awning", awning()
    yield "Console", console()
    yield "DaySign", day_sign()
    yield "FightButton", fight_button()
    yield "Bubble", bubble()
    yield "MerchantBadge", merchant_badge()
    yield "EventPlate", svg(126, 126, disc(63, 66, 56, INK, 0), disc(63, 61, 56, CREAM), disc(63, 61, 46, dark(TEAL, 0.3), 3))
    yield "Highlight", svg(96, 96, '<rect x="6" y="6" width="84" height="84" rx="24" fill="#FFFFFF30" stroke="#FFFFFF" stroke-width="10"/>')
    yield "GradeGlow", grade_glows()
    yield "StampDelivered", stamp("已交货", RED)
    yield "StampPaid", stamp("已领取", TEAL)
    yield "StampDiscount", stamp("九折", RED)
    yield "Ruler", ruler()
    yield "RulerZone", svg(160, 90, rect(3, 4, 154, 82, "#6BB84A", 8), star(80, 46, 26, CREAM, 4))
    yield "RulerMarker", svg(70, 150, rod("M35 50v90", RED, 5), path("M8 8h54v26L35 64 8 34Z", RED), stroke("M18 18h24", light(RED), 4))
