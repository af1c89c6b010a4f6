"""The three buildings of the upgrade window, and the pictures of the records and thanks windows."""
from .scenery import *


def yard(seed, top, horizon, floor):
    return (sky(top, horizon, 420) + cloud(140, 70, 1, light(top, 0.5)) + cloud(790, 54, 0.8, light(top, 0.5)) +
            ruins(seed, 336, horizon, "#5B5675") + ground(seed, 334, 420, floor))


def scaffold(x, base, height):
    levels = range(base - 80, base - height, -80)
    braces = "".join(f"M{x} {y + 80}L{x + 90} {y}" for y in levels)
    return (stroke(braces, "#566078", 5) + rod(f"M{x} {base}v{-height}M{x + 90} {base}v{-height}", STEEL, 4) +
            "".join(rect(x - 14, y - 6, 118, 13, WOOD, 2, 4) for y in levels))


def supermarket():
    load = sack(-30, -86, 0.66) + can(24, -114, RED, 8, 0.9) + wheat(60, -112)
    return framed(
        WIDTH, 420, yard(21, "#6FB4C4", "#F4EBC4", "#A0948A"), shop(420, 342, 1.06), scaffold(700, 344, 280),
        person(742, 178, AMBER, BODY, "hard", 0.62, wave=True), wrench(790, 70, 20, 0.5), can(730, 244, TEAL, 0, 0.7),
        street_lamp(36, 350, 250, False), ivy(176, 130, 100), produce(190, 346, RED), produce(290, 352, MOSS),
        trolley(640, 408, 0.85, load=load), person(520, 410, RED, "#5A3A2E", None, 0.8, reach=True),
        crate(812, 346, 76, 56), carton(822, 304, 54, 42), person(100, 408, TEAL, "#8A8A92", None, 0.76, WOOD), weeds(420, 414))


def watchtower(x, base):
    legs = f"M{x - 62} {base}l16-150M{x + 62} {base}l-16-150"
    return (rod(f"M{x - 58} {base - 14}l106-120M{x + 58} {base - 14}l-106-120", dark(WOOD), 5) + rod(legs, WOOD, 10) +
            rod(f"M{x - 60} {base - 190}v-90M{x + 60} {base - 190}v-90", WOOD, 5) +
            person(x - 8, base - 146, MOSS, "#5A3A2E", "band", 0.58, reach=True) + crate(x - 72, base - 190, 144, 50) +
            bow(x + 26, base - 206, 0.5) + path(f"M{x - 88} {base - 274}L{x} {base - 322}l88 48Z", TEAL))


def defence():
    sheets = "".join(block(x, top, 84, 346 - top, colour) + stroke("".join(f"M{x + dx} {top + 16}V338" for dx in (22, 42, 60)), dark(colour), 3)
                     for x, top, colour in ((250, 206, STEEL), (332, 190, "#B5604A"), (414, 200, TEAL), (496, 186, STEEL),
                                            (578, 204, "#C9A45C"), (660, 194, "#B5604A"), (742, 208, STEEL), (824, 196, TEAL)))
    wire = "".join(f'<ellipse cx="{x}" cy="176" rx="19" ry="24" fill="none" stroke-width="3"/>' for x in range(270, 920, 26))
    stakes = "".join(group(path("M-8 0v-84l8-22 8 22V0Z", WOOD, 4), at=(x, 412), turn=turn)
                     for x in (730, 820) for turn in (-32, 32))
    return framed(
        WIDTH, 420, yard(14, "#5A5488", "#F2B070", "#857672"), faint(0.25, path("M790 120L380 0H620Z", CREAM, 0)), wire, sheets,
        rod("M800 196v-60", STEEL, 6), group(block(-26, -22, 56, 44, "#566078", 8), oval(-26, 0, 9, 24, LAMP, 4), at=(800, 122), turn=24),
        plank(540, 260, 190, -7), watchtower(140, 350), person(420, 400, TEAL, BODY, "hard", 0.86, reach=True),
        shield(482, 340, 0.95, RED), sandbags(130, 384, 4), barrel(590, 318, RED), flame(621, 320, 0.62), stakes,
        rod("M690 372h180", dark(WOOD), 8), weeds(50, 410))


def arrow_tower():
    volley = "".join(arrow(x, y, 100 + i * 5, 0.8) for i, (x, y) in enumerate(((590, 150), (660, 186), (720, 232))))
    return framed(WIDTH, 420, yard(8, "#4F7F9C", "#F4D9A0", "#8F8378"), street_lamp(50, 350, 250, False), watchtower(470, 372),
                  sandbags(400, 398, 4), crate(270, 296, 84, 56), volley, brute(820, 400, 0.8, flip=True), weeds(690, 412))


def cannon_tower():
    gun = group(block(-70, -34, 190, 68, "#566078", 32), rect(104, -42, 30, 84, STEEL, 8), disc(-84, 0, 18, CREAM, 4),
                stroke("M-84 0l8-9", RED, 4), at=(480, 190), turn=-20)
    popcorn = "".join(star(x, y, r, CREAM, 4, 6, 0.75) for x, y, r in ((660, 120, 22), (712, 84, 15), (730, 140, 18), (790, 108, 13)))
    return framed(WIDTH, 420, yard(17, "#7A4F78", "#F2A05B", "#857672"), halo(640, 130, 90), crate(400, 300, 180, 80),
                  crate(420, 236, 140, 66), gun, wheel(474, 222, 30), popcorn, person(330, 372, RED, BODY, "hard", 0.86, reach=True),
                  sack(640, 390, 0.7), sandbags(740, 388, 3), barrel(70, 250, TEAL), weeds(860, 412))


def wall():
    trolleys = "".join(trolley(x, y, 0.95) for y, start in ((300, 160), (384, 90)) for x in range(start, 880, 146))
    return framed(WIDTH, 420, yard(26, "#3F4A7A", "#D99A78", "#776C6C"), brute(330, 250, 0.7), brute(620, 246, 0.8, VIOLET, True),
                  trolleys, plank(300, 290, 260, -6), plank(640, 286, 240, 8), sandbags(700, 404, 3), sparkle(470, 296, 26), weeds(460, 414))


def van(x, y):
    return group(
        shadow(150, 26, 170), carton(40, -166, 70, 46), rect(116, -148, 84, 28, MOSS, 14), rod("M20-118h200", STEEL, 4),
        path("M0 0v-100q0-12 12-12h214l36 52 38 12V0Z", AMBER), rect(3, -40, 294, 13, CREAM, 0, 0),
        path("M186-98h32l26 38h-58Z", "#BFE0DC", 4), stroke("M174-108V-4M186-50h16", INK, 3), disc(84, -72, 26, TEAL, 4),
        star(84, -72, 17, CREAM, 0, 4, 0.36), rect(-8, -10, 318, 15, STEEL, 6), disc(288, -36, 7, LAMP, 3),
        wheel(62, 4, 28), wheel(236, 4, 28), at=(x, y))


def dispatch_office():
    mast = rod("M130 170L156 34l26 136M138 128h36M146 84h20", STEEL, 4) + stroke("M138 128l28-44M174 128l-44 42", "#566078", 3)
    waves = stroke("M124 16q-14 20 0 40M104 8q-20 28 0 56M188 16q14 20 0 40M208 8q20 28 0 56", CREAM, 5)
    ribs = stroke("".join(f"M{x} 190V334" for x in range(84, 440, 26)), dark(TEAL), 3)
    chart = (rect(228, 204, 176, 104, SAND, 3) + path("M242 290q20-60 60-44t40-26l50 6v70Z", light(MOSS), 0) +
             f'<path d="M254 284l40-44 44 34 42-44" fill="none" stroke="{RED}" stroke-width="4" stroke-dasharray="8 9"/>' +
             pin(254, 284, TEAL) + pin(380, 230) + tape(236, 208, -35, 46))
    post = rod("M846 340V130", WOOD, 8) + "".join(
        group(path("M-48-17h76l20 17-20 17h-76Z", colour, 4), stroke("M-32 0h48", dark(colour, 0.5), 5), at=(846, y), turn=turn, flip=flip)
        for y, turn, colour, flip in ((150, -8, RED, False), (194, 5, CREAM, True)))
    return framed(
        WIDTH, 420, yard(33, "#7FB0A8", "#FBE2A0", "#B39A6E"), mast, waves, disc(156, 34, 9, RED, 4), block(60, 172, 390, 170, TEAL, 4),
        ribs, rect(46, 158, 418, 20, STEEL, 5), rect(98, 208, 86, 134, LAMP, 3), stroke("M170 268v20", INK, 5), chart,
        rod("M410 158V60", STEEL, 3), path("M414 62l76 20-76 24Z", RED, 4), post, van(520, 366),
        person(440, 410, MOSS, "#5A3A2E", "band", 0.8, WOOD, wave=True), barrel(20, 316, "#566078"), crate(220, 350, 84, 52),
        sack(334, 404, 0.6), weeds(872, 412))


def blank_ledger():
    lines = stroke("".join(f"M{x} {y}q60-12 130 4" for x in (112, 280) for y in range(130, 250, 30)), QUIET, 3)
    pencil = group(rect(-9, -70, 18, 120, AMBER, 0, 4), path("M-9 50L0 76l9-26Z", SAND, 4), rect(-9, -86, 18, 18, RED, 4, 4),
                   at=(450, 230), turn=28)
    return svg(520, 340, halo(260, 170, 165, LAMP, 0.05), shadow(260, 306, 220), path("M74 96h372v196H74Z", TEAL),
               path("M90 84q96-26 170 10v190q-74-30-170-8Z", CREAM), path("M430 84q-96-26-170 10v190q74-30 170-8Z", SAND),
               lines, path("M250 286h20v40l-10-10-10 10Z", RED, 4), pencil, stroke("M384 0v44", QUIET, 2),
               stroke("M364 42l40 20M364 62l40-20M362 52h44", QUIET, 3), disc(384, 52, 11, BODY, 3), eyes(384, 53, 0.4))


def farewell():
    crew = "".join(group(person(0, 0, coat, hair, hat, 0.86, wave=True), at=(x, 288), flip=x > 452) for x, coat, hair, hat in (
        (110, MOSS, "#5A3A2E", "band"), (250, RED, BODY, None), (654, TEAL, "#8A8A92", "hard"), (794, AMBER, BODY, "cap")))
    heart = path("M452 150q-74-48-52-88q26-30 52 4q26-34 52-4q22 40-52 88Z", RED) + stroke("M412 76q8-14 20-8", light(RED), 5)
    return framed(WIDTH, 300, sky("#4A3A68", "#F2A05B", 300), stars(4, 80), ruins(5, 250, "#D9855B", tallest=160),
                  ground(7, 248, 300, "#6E5A58", False), bunting(-10, 6, 400, 0, 11), bunting(504, 0, 914, 6, 11),
                  halo(452, 100, 130), trolley(456, 288, 1.05), group(heart, at=(0, 24)), crew)


def pictures():
    yield from {"Buildings/Supermarket": supermarket(), "Buildings/Defence": defence(), "Buildings/Dispatch": dispatch_office(),
                "Buildings/ArrowTower": arrow_tower(), "Buildings/CannonTower": cannon_tower(), "Buildings/Wall": wall(),
                "Buildings/Arrow": svg(44, 40, path("M4 13h16V4l20 16-20 16v-9H4Z", AMBER, 4)),
                "Menus/Ledger": blank_ledger(), "Menus/Farewell": farewell()}.items()
