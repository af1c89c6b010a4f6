"""The pictures of the agreement, the real-name form, the rank lists, the gift codes and the stand-in's banner."""
from .scenery import *

CHALK = "#DCE8DC"
METALS = ("#F7C544", "#C5CEDA", "#D08A55")


def dusk(seed, height, top="#4A3A68", horizon="#F2A05B"):
    floor = height - 46
    return (sky(top, horizon, height) + stars(seed, height // 3) + ruins(seed, floor + 2, horizon, tallest=height // 2) +
            ground(seed, floor, height, "#6E5A58", False))


def scribbles(x, y, widths, colour=QUIET, gap=20):
    return stroke("".join(f"M{x} {y + i * gap}h{width}" for i, width in enumerate(widths)), colour, 6)


def doorstep():
    notices = "".join(group(rect(-34, -46, 68, 92, colour, 3, 4), scribbles(-20, -18, (40, 30, 40, 22), gap=16), pin(0, -40, tack),
                            at=(x, 150), turn=turn)
                      for x, turn, colour, tack in ((648, -5, CREAM, RED), (728, 3, SAND, TEAL), (808, -2, CREAM, AMBER)))
    board = (rod("M630 280V220M826 280V220", dark(WOOD), 10) + block(594, 80, 268, 146, WOOD, 6) +
             rect(580, 66, 296, 20, TEAL, 6) + notices)
    return framed(904, 300, dusk(3, 300), shop(236, 262, 0.84), halo(728, 140, 190, strength=0.08), board,
                  person(510, 290, TEAL, "#5A3A2E", None, 0.8, WOOD, reach=True), crow(838, 66, True), weeds(884, 292), weeds(34, 294))


def id_card():
    photo = clipped(rect(62, -62, 116, 138, INK, 8), rect(62, -62, 116, 138, "#9DC4C4", 0, 0),
                    person(120, 160, TEAL, "#5A3A2E", None, 1))
    card = group(faint(0.3, rect(-196, -96, 410, 216, INK, 20, 0)), rect(-205, -108, 410, 216, CREAM, 20),
                 path("M-202-76v-12q0-17 17-17h370q17 0 17 17v12Z", TEAL, 0), trolley_mark(-156, -30, TEAL),
                 scribbles(-112, -38, (120, 80), gap=24), scribbles(-172, 24, (190, 150), gap=24),
                 stroke("".join(f"M{x} 70v20" for x in (-172, -164, -148, -138, -130, -112, -102, -86, -78, -62, -48, -40)), EDGE, 5),
                 photo, rect(62, -62, 116, 138, "none", 8, 4), at=(440, 150), turn=-4)
    grain = stroke("M0 74H904M0 150H904M0 226H904M250 0v74M700 74v76M120 150v76M610 226v74", dark(WOOD, 0.5), 4)
    stamp = group(faint(0.3, oval(6, 50, 66, 14, INK, 0)), rect(-54, 26, 108, 22, RED, 4), block(-60, 0, 120, 30, SAND, 6),
                  path("M-14 0l-6-44h40l-6 44Z", dark(WOOD)), disc(0, -64, 30, RED), stroke("M-16-72q4-10 14-11", light(RED), 5),
                  at=(770, 180), turn=8)
    return framed(904, 300, rect(0, 0, 904, 300, dark(WOOD, 0.22), 0, 0), grain, halo(120, 170, 260, strength=0.1),
                  lantern(112, 230, 1.5), card, stamp, coin(690, 256, 15), group(pencil(), at=(790, 58), turn=58, scale=0.9))


def pencil():
    return (path("M-14-44h28V30L0 58-14 30Z", AMBER) + path("M4-42h8V30H4Z", dark(AMBER, 0.18), 0) +
            path("M-14 30h28L0 58Z", SAND, 4) + path("M-5 48h10L0 58Z", INK, 3) + rect(-14, -62, 28, 22, RED, 7) +
            rect(-15, -46, 30, 10, STEEL, 2, 4))


def gift_box(x, y, size, colour, ribbon):
    loop = path("M0-76C-10-116-52-108-38-84Q-30-74 0-76Z", ribbon, 4)
    return group(loop, group(loop, flip=True), block(-42, -60, 84, 60, colour, 4), block(-50, -78, 100, 22, colour, 4),
                 rect(-9, -78, 18, 78, ribbon, 0, 4), at=(x, y), scale=size)


def parachute(x, y, scale, turn, load):
    edges = (-110, -55, 0, 55, 110)
    gores = "".join(path(f"M0-196Q{a * 1.05} -190 {a} -116q27-20 55 0Q{b * 1.05} -190 0-196Z", RED if i % 2 else CREAM, 4)
                    for i, (a, b) in enumerate(zip(edges, edges[1:])))
    return group(stroke("".join(f"M{edge} -116L{edge * 0.3} -20" for edge in edges), INK, 3), gores, load,
                 at=(x, y), scale=scale, turn=turn)


def airdrop():
    return framed(904, 300, sky("#5FA8BE", "#FBE2A0", 300), faint(0.16, rays(452, 200, 620, 22, CREAM)),
                  cloud(130, 60, 1, "#D5E8E4"), cloud(800, 96, 0.8, "#D5E8E4"), ruins(12, 262, "#FBE2A0", "#5B5675", 130),
                  ground(12, 260, 300, "#A0948A", False), parachute(250, 110, 0.42, -10, carton(-40, -24, 80, 62)),
                  parachute(664, 92, 0.34, 12, crate(-42, -24, 84, 64)), shadow(452, 282, 60),
                  parachute(452, 196, 0.92, 4, gift_box(0, 68, 0.95, TEAL, AMBER)), sparkle(360, 200, 13), sparkle(548, 170, 17),
                  person(150, 292, MOSS, "#5A3A2E", "band", 0.7, wave=True), sack(262, 290, 0.7), gift_box(630, 290, 0.62, RED, LAMP),
                  group(person(0, 0, RED, BODY, "hard", 0.7, wave=True), at=(760, 292), flip=True), coin(566, 280), weeds(858, 294))


def tallies(x, y, count):
    return "".join(stroke("".join(f"M{x + i * 62 + n * 11} {y}l1 34" for n in range(4)) + f"M{x + i * 62 - 7} {y + 27}l49-20", CHALK, 4)
                   for i in range(count))


def podium():
    steps = "".join(person(x, top + 2, coat, hair, hat, 0.58, wave=place == 1) + crate(x - 66, top, 132, 240 - top) +
                    disc(x, top + 30, 21, METALS[place - 1], 4) + lettering(x - 1, top + 42, 34, place, INK)
                    for place, x, top, coat, hair, hat in ((2, 320, 166, TEAL, "#8A8A92", None), (3, 584, 180, MOSS, BODY, "band"),
                                                           (1, 452, 144, RED, "#5A3A2E", "hard")))
    slate = group(rod("M-70 50l-14 70M70 50l14 70", dark(WOOD), 8), rect(-106, -60, 212, 122, WOOD, 8), rect(-95, -49, 190, 100, "#27403C", 3, 3),
                  tallies(-78, -40, 3), tallies(-78, 6, 2), at=(128, 124), turn=-3)
    cup = group(rod("M-30-82q-34 0-24 22q6 12 30 14M30-82q34 0 24 22q-6 12-30 14", METALS[0], 5),
                path("M-36-94h72q0 56-28 62v16h-16v-16q-28-6-28-62Z", METALS[0]), stroke("M-22-82q1 22 10 32", light(METALS[0], 0.6), 5),
                block(-28, -18, 56, 18, BODY, 3), at=(770, 164))
    return framed(904, 240, dusk(8, 240), faint(0.14, rays(452, 130, 520, 20, LAMP)), slate, bunting(560, -6, 914, 8, 9), steps,
                  barrel(739, 164, TEAL), cup, sparkle(826, 70, 11), weeds(862, 236))


def medals():
    return svg(360, 110, *(group(path("M-30-52h22L8-22h-26Z", RED, 4), path("M30-52H8L-8-22h26Z", TEAL, 4),
                                 star(0, 7, 46, dark(metal, 0.18), 4, 14, 0.86), disc(0, 7, 33, metal, 3),
                                 stroke("M-25 0q4-14 17-18", light(metal, 0.6), 4), at=(60 + 120 * i, 55))
                           for i, metal in enumerate(METALS)))


def radio():
    grille = stroke("".join(f"M96 {y}h104" for y in range(200, 286, 17)), dark(TEAL, 0.6), 6)
    return svg(420, 340, shadow(204, 320, 170), rod("M300 160L322 62", STEEL, 5), disc(322, 58, 10, RED, 4),
               rod("M116 156v-22q0-12 12-12h110q12 0 12 12v22", BODY, 9), rect(92, 300, 40, 18, BODY, 4), rect(278, 300, 40, 18, BODY, 4),
               block(62, 152, 286, 156, TEAL, 22), rect(82, 182, 132, 108, light(TEAL, 0.2), 12, 4), grille,
               rect(228, 182, 96, 46, LAMP, 8, 4), stroke("M242 194v10M258 194v7M274 194v10M290 194v7M308 194v10", WOOD, 3),
               stroke("M282 190v30", RED, 4), *(disc(x, 264, 18, CREAM, 4) + stroke(f"M{x} 264l7-10") for x in (250, 302)),
               tape(78, 166, -36, 64))


def poster():
    price_tag = group(path("M-300-70H260l60 70-60 70H-300Z", CREAM, 6), disc(268, 0, 11, BODY, 4), lettering(-20, -20, 38, "开业兑换码", EDGE),
                      lettering(-20, 50, 76, "WELCOME", RED), tape(-290, -58, -38, 90), at=(440, 1050), turn=-3)
    return framed(870, 1190, sky("#3A3060", "#F2A05B", 900), stars(6, 360, 44), faint(0.12, rays(435, 700, 900, 24, LAMP)),
                  lettering(441, 232, 160, "今晚照常", INK), lettering(435, 224, 160, "今晚照常", CREAM),
                  lettering(441, 436, 180, "营业", INK), lettering(435, 428, 180, "营业", AMBER), bunting(-10, 20, 880, 20, 22),
                  ruins(4, 822, "#F2A05B", tallest=300), ground(5, 820, 1190, "#6E5A58", False), shop(435, 836, 1.3),
                  person(120, 950, TEAL, "#5A3A2E", "cap", 0.95, wave=True), gift_box(660, 946, 0.9, RED, LAMP),
                  gift_box(770, 956, 0.66, TEAL, AMBER), sack(270, 944, 0.9), price_tag)


def pictures():
    waves = stroke("M52 38q-16 22 0 44M32 24q-26 36 0 72M108 38q16 22 0 44M128 24q26 36 0 72", LAMP, 7)
    yield from {"Services/Doorstep": doorstep(), "Services/IdCard": id_card(), "Services/Airdrop": airdrop(),
                "Services/Podium": podium(), "Services/Medals": medals(), "Services/Radio": radio(),
                "Services/Signal": svg(160, 120, waves), "Services/Pencil": svg(128, 128, group(pencil(), at=(64, 64), turn=42, scale=1.1)),
                "../stand_ins/pages/Poster": poster()}.items()
