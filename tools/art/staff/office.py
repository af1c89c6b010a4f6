"""Staff cards, the notice board and its three notices, and the awakening and gift pictures."""
import random

from things import *

TIERS = ("#B9AE9C", "#7FB343", "#A67BD6", "#F2B93B")


def backdrop(tier, x, y, w, h):
    """What stands behind a portrait: plainer for a beginner, brighter with each awakening."""
    colour = TIERS[tier]
    ground = dark(colour, 0.45)
    glow = mix(ground, colour, 0.45)
    pattern = (rays(x + w / 2, y + h * 0.6, w, 6 + 3 * tier, glow) if tier >= 2 else
               stroke("".join(f"M{x + i} {y + h}l{h} {-h}" for i in range(-h, w, 34)), mix(ground, colour, 0.2), 12))
    return clipped(rect(x, y, w, h, INK, 10), rect(x, y, w, h, ground, 0, 0), pattern,
                   disc(x + w / 2, y + h * 0.56, w * 0.38, glow, 0)) + rect(x, y, w, h, "none", 10, 4)


def holder(tier, w, h):
    colour = TIERS[tier]
    return (rect(3, 3, w - 6, h - 6, dark(colour, 0.3), 18, 0) + rect(3, 3, w - 6, h - 13, colour, 18, 0) +
            stroke(f"M9 40V22q0-13 13-13h{w // 3}", light(colour, 0.6), 3) + rect(3, 3, w - 6, h - 6, "none", 18))


def card(tier):
    return svg(172, 224, holder(tier, 172, 224), backdrop(tier, 12, 12, 148, 136),
               rect(12, 140, 148, 72, mix(INK, TIERS[tier], 0.1 + 0.06 * tier), 10, 4),
               *[star(x, 194, 8, TIERS[tier], 0, 4, 0.4) for x in (27, 145) if tier])


def portrait_frame(tier):
    stars = "".join(star(130 + (i - tier / 2) * 34, 264, 15, LAMP, 3) for i in range(tier + 1))
    return svg(260, 290, holder(tier, 260, 290), backdrop(tier, 14, 14, 232, 230), stars)


def empty_slot():
    outline = (f'<rect x="5" y="5" width="162" height="214" rx="18" fill="#221F2A" stroke="{QUIET}" stroke-width="4" '
               'stroke-dasharray="14 12"/>')
    return svg(172, 224, outline, disc(86, 84, 34, EDGE, 0), path("M30 178q0-54 56-54t56 54Z", EDGE, 0),
               disc(126, 166, 27, AMBER, 4), stroke("M126 153v26M113 166h26", INK, 7))


def board():
    rng = random.Random(5)
    cork = "".join(oval(rng.randint(30, 874), rng.randint(30, 730), rng.randint(3, 8), rng.randint(2, 4),
                        rng.choice(["#8A5C3B", "#B9875A"]), 0) for _ in range(260))
    scraps = "".join(group(rect(-46, -34, 92, 68, colour, 2, 3), stroke("M-32-10h60M-32 4h48M-32 18h54", QUIET, 4),
                           pin(0, -26, tack), at=at, turn=turn)
                     for at, turn, colour, tack in (((110, 88), -8, CREAM, TEAL), ((812, 680), 7, LAMP, RED),
                                                    ((318, 686), -5, "#BFE0DC", AMBER), ((700, 84), 6, CREAM, RED)))
    screws = "".join(disc(x, y, 6, STEEL, 3) for x in (17, 887) for y in (17, 743))
    return svg(904, 760, rect(3, 3, 898, 754, "#7A5036", 16, 6), stroke("M36 14h560", WOOD, 4),
               rect(26, 26, 852, 708, "#A06E47", 6), cork, faint(0.25, rect(28, 28, 848, 16, INK, 0, 0)), scraps,
               stroke("M110 62Q400 140 700 58", RED, 3), screws)


def notice(sheet, sky, scene, trim):
    return svg(272, 440, faint(0.3, rect(16, 26, 252, 408, INK, 8, 0)), sheet,
               clipped(rect(28, 44, 212, 226, INK, 6), rect(28, 44, 212, 226, sky, 0, 0), scene),
               rect(28, 44, 212, 226, "none", 6, 4), trim)


def normal_notice():
    sheet = path("M10 20l122-4 126 6-2 402-34 2-4-42-4 42h-36l-4-42-4 4h-38l-4-4-4 42H86l-4-42-4 42H48l-4-42-4 42H12Z",
                 "#D9B57F")
    crowd = (skyline(3, 250, 170, "#B9A388", 272) + rect(0, 232, 272, 60, "#9A8468", 0, 0) +
             person(74, 252, "#8A7F94", "#B9B4AE", None, 0.66, WOOD) +
             person(196, 254, "#B5604A", BODY, None, 0.62) + person(130, 276, MOSS, "#5A3A2E", "cap", 0.8, wave=True))
    return notice(sheet, SAND, crowd, tape(44, 26, -28) + tape(228, 26, 26))


def advanced_notice():
    sheet = rect(10, 18, 248, 408, CREAM, 6) + rect(13, 388, 242, 35, TEAL, 0, 0) + rect(10, 18, 248, 408, "none", 6)
    crew = (rays(134, 270, 300, 14, "#63B3A5") + person(82, 268, CREAM, "#5A3A2E", None, 0.82) +
            cross(92, 202, 18, TEAL, 0) + person(168, 290, "#3F5A96", BODY, "hard", 0.96, wave=True))
    return notice(sheet, TEAL, crew, star(114, 405, 13, LAMP, 3) + star(154, 405, 13, LAMP, 3) + pin(134, 24))


def special_notice():
    sheet = (rect(10, 18, 248, 408, "#F7DC9B", 6) + rect(13, 388, 242, 35, "#6B4596", 0, 0) +
             rect(10, 18, 248, 408, "none", 6) + stroke("M20 378V30h228v348", "#C98A2B", 3))
    hero = (rays(134, 170, 220, 12, "#8A5BB5") + disc(134, 150, 78, LAMP, 0) +
            path("M112 164Q60 180 34 250l30-6 8 24 60-16Z", RED) + rod("M176 104q56 74 0 150", WOOD, 5) +
            stroke("M176 104v150", CREAM, 2) + person(136, 282, "#39405C", "#E8E4DC", "band", 1.04, reach=True) +
            sparkle(58, 78, 16, CREAM) + sparkle(214, 70, 12, CREAM))
    seal = path("M120 30l-8 34 14-6 8 10 8-10 14 6-8-34Z", RED, 3) + star(134, 26, 23, AMBER, 4, 10, 0.8)
    return notice(sheet, "#5A3A85", hero, "".join(star(x, 405, 13, LAMP, 3) for x in (98, 134, 170)) + seal)


def bookcase(x, seed):
    rng, parts = random.Random(seed), rect(x, -10, 190, 360, "#4A3440")
    for shelf in (92, 186, 280):
        left = x + 12
        while left < x + 158:
            w, h = rng.randint(16, 27), rng.randint(50, 72)
            colour = dark(rng.choice([RED, TEAL, AMBER, "#8A5BB5", SAND]), 0.4)
            parts += rect(left, shelf - h, w, h, colour, 2, 3) + stroke(f"M{left + 5} {shelf - h + 13}h{w - 10}", QUIET, 3)
            left += w
        parts += rect(x, shelf, 190, 13, "#7A5036", 0, 4)
    return parts


def candle(x, y):
    return (faint(0.2, disc(x, y - 70, 38, LAMP, 0)) + block(x - 13, y - 52, 26, 50, CREAM, 4) +
            path(f"M{x} {y - 88}q18 26 0 32q-18-6 0-32Z", AMBER, 3) + rect(x - 26, y - 6, 52, 11, STEEL, 5, 4))


def awakening():
    lines = "".join(f"M{452 + side * 22} {y}q{side * 50}-22 {side * 108}-8" for side in (-1, 1) for y in (226, 244, 262))
    return framed(
        904, 340, rect(0, 0, 904, 340, "#33264D", 0, 0), rays(452, 230, 700, 18, "#43305F"), bookcase(-14, 1),
        bookcase(728, 2), faint(0.16, disc(452, 150, 200, LAMP, 0), disc(452, 150, 140, LAMP, 0)),
        faint(0.35, path("M330 210L250-10h404l-80 220Z", LAMP, 0)), rect(-10, 292, 924, 60, WOOD),
        stroke("M20 312h220M560 322h300M300 326h140", dark(WOOD), 3), path("M452 308l-166-8 20-92h292l20 92Z", "#9C3B3B"),
        path("M452 296q-66-26-150-10l20-96q76-16 130 16Z", CREAM), path("M452 296q66-26 150-10l-20-96q-76-16-130 16Z", SAND),
        stroke(lines, QUIET, 4), path("M444 298v32l9-8 9 8v-32Z", AMBER, 3), candle(226, 296), candle(680, 296),
        *[path(f"M{452 + side * 44} 112q{side * 40}-58 {side * 118}-58q{-side * 4} 26 {-side * 26} 34q{side * 2} 22 "
               f"{-side * 26} 28q{-side * 6} 26 {-side * 66} 18Z", CREAM) for side in (-1, 1)],
        star(452, 106, 74, AMBER, 6), star(452, 106, 42, LAMP, 0),
        *[sparkle(*spot) for spot in ((300, 150, 18), (610, 156, 22), (376, 30, 12), (540, 26, 14), (250, 60, 10))])


def pictures():
    for tier in range(len(TIERS)):
        yield f"Card{tier + 1}", card(tier)
        yield f"Portrait{tier + 1}", portrait_frame(tier)
    yield "CardRim", svg(188, 240, f'<rect x="6" y="6" width="176" height="228" rx="23" fill="none" stroke="{CREAM}" '
                                   'stroke-width="8"/>')
    yield "Medal", svg(60, 60, disc(30, 30, 27, CREAM, 4))
    yield "Slot", empty_slot()
    yield "Ribbon", svg(172, 42, path("M3 3h166l-9 18 9 18H3l9-18Z", CREAM, 4))
    yield "Arrow", svg(110, 90, path("M6 28h50V6l48 39-48 39V62H6Z", AMBER), stroke("M15 37h48", light(AMBER, 0.6)))
    yield "Board", board()
    yield "Notice1", normal_notice()
    yield "Notice2", advanced_notice()
    yield "Notice3", special_notice()
    yield "NoticeRim", svg(296, 464, rod("M30 14h232q16 0 16 16v406q0 16-16 16H30q-16 0-16-16V30q0-16 16-16Z", LAMP, 9))
    yield "Tick", svg(84, 84, disc(42, 42, 37, AMBER), stroke("M24 43l13 13 24-27", INK, 9))
    yield "Awakening", awakening()
    yield "Photo", svg(320, 340, rect(14, 22, 292, 310, CREAM, 5), tape(160, 22, -4, 120))
