"""The shop around the shelves, in screen pixels from the top left. The aisles must stay clear for the customers' path."""
import random

from .props import *

WIDTH, HEIGHT, FLOOR_TOP = 1080, 1730, 660
PLASTER = "#D9B98A"


def tiles():
    rng, parts = random.Random(4), [rect(0, FLOOR_TOP, WIDTH, HEIGHT - FLOOR_TOP, SAND, 0, 0)]
    for row in range(15):
        for column in range(12):
            x, y, luck = column * 90, FLOOR_TOP + row * 72, rng.random()
            if (row + column) % 2:
                parts.append(rect(x, y, 90, 72, mix("#D3BC90", "#C4A97C", luck * 0.7), 0, 0))
            if luck < 0.1:
                parts.append(stroke(f"M{x + 14} {y}l14 22-8 14 22 16m-14-30l24 4", "#9C8562", 2.5))
            elif luck < 0.14:
                parts.append(path(f"M{x} {y}h44l-12 16 4 12-20 6-16 14Z", "#A8926F", 0))
            elif luck < 0.3:
                parts.append(faint(0.5, stroke(f"M{x + 16} {y + 28}l18-16m-8 24l26-24", CREAM, 3)))
    grout = "".join(f"M{90 * i} {FLOOR_TOP}V{HEIGHT}" for i in range(13)) + "".join(f"M0 {FLOOR_TOP + 72 * i}H{WIDTH}" for i in range(15))
    return "\n".join(parts) + faint(0.55, stroke(grout, "#A8926F", 2.5))


def aisle_marks():
    arrows = ((965, 1170, -90), (965, 950, -90), (760, 782, 180), (420, 782, 180), (105, 950, 90), (105, 1200, 90),
              (260, 1404, 0), (480, 1404, 0))
    return faint(0.42, *(group(path("M-30-10h28v-15l32 25-32 25v-15h-28Z", TEAL, 0), at=(x, y), turn=turn) for x, y, turn in arrows))


def bricks(x, y):
    courses = ((0, 0), (40, 0), (-18, 19), (22, 19), (62, 19), (4, 38), (44, 38))
    return "".join(rect(x + dx, y + dy, 36, 15, RUST, 2, 0) for dx, dy in courses)


def stockroom():
    slats = "".join(f"M826 {y}h170" for y in range(464, 560, 16))
    return (rect(812, 436, 198, 232, EDGE, 4) + rect(826, 450, 170, 218, "#2E2530", 0, 4) + halo(910, 610, 80, strength=0.4) +
            carton(836, 606, 62, 56) + carton(846, 570, 46, 36) + sack(952, 664, 0.8) + rect(826, 450, 170, 112, STEEL, 0, 4) +
            stroke(slats, dark(STEEL, 0.35), 3) + rect(822, 556, 178, 13, AMBER, 2, 4) +
            group(rect(-58, -26, 116, 52, CREAM, 5, 4), lettering(0, 14, 38, "仓库", RED, 6), at=(910, 502), turn=-4))


def wall_clock(x, y):
    return at(x, y, disc(0, 0, 42, RED), disc(0, 0, 32, CREAM, 3), stroke("M0-22V0l15 10"),
              stroke("M0-29v2M29 0h-2M0 29v-2M-29 0h2", INK, 3), scale=0.8)


def fascia():
    """Dark boarding above the wall: a calm ground for the event buttons and the day's sign."""
    timber, rng = "#4A3436", random.Random(2)
    boards = (rect(x, 130, 90, 206, mix(timber, "#5C4038", rng.random()), 0, 0) for x in range(0, WIDTH, 90))
    joints = "".join(f"M{x} 130v206" for x in range(0, WIDTH, 90))
    grain = "".join(f"M{rng.randrange(WIDTH)} {rng.randrange(170, 280)}v{rng.randrange(16, 44)}" for _ in range(40))
    return "\n".join([*boards, stroke(joints, dark(timber, 0.7), 4), stroke(grain, dark(timber, 0.4), 2.5),
                      fade(0, 130, WIDTH, 150, INK, 0.6, 0), rect(-5, 330, 1090, 18, WOOD, 0, 4), stroke("M0 336H1080", light(WOOD), 3)])


def lighting():
    """Lamplight pools in the aisles, the corners fall away, and the island of shelves sits on its shadow."""
    room = rect(0, FLOOR_TOP, WIDTH, HEIGHT - FLOOR_TOP, INK)
    pools = (halo(x, y, 250, "#FFF3C8", 0.55) for x, y in ((300, 790), (720, 790), (380, 1410), (760, 1400)))
    corners = spot(540, 1090, 860, 860, (0.45, "#5A2E2A", 0), (1, "#5A2E2A", 0.62))
    island = (rect(164 - reach, 900 - reach, 752 + 2 * reach, 446 + 2 * reach, "#4A2A22", 20 + reach, 0, 0.1) for reach in (0, 9, 18))
    return clipped(room, corners, *pools, *island)


def back_wall():
    wainscot = "".join(f"M{x} 560v86" for x in range(0, WIDTH, 45)) + "M0 603H1080"
    return "\n".join([
        rect(0, 0, WIDTH, FLOOR_TOP, PLASTER, 0, 0), faint(0.55, bricks(290, 382), bricks(980, 372)),
        rect(0, 556, WIDTH, 104, TEAL, 0, 4), stroke(wainscot, dark(TEAL), 2.5), rect(0, 644, WIDTH, 18, dark(TEAL, 0.5), 0, 4),
        fade(0, 340, WIDTH, 90, "#2A1F3A", 0.5, 0),
        boarded_window(70, 372, 200, 62), boarded_window(420, 372, 200, 62), boarded_window(812, 372, 190, 52),
        poster(346, 398, -5, RED, star(0, 0, 33, LAMP, 3, 10, 0.72), lettering(0, 10, 28, "特价", RED)),
        wall_clock(716, 398),
        stockroom(), ivy(48, 350, 100), ivy(650, 350, 70), ivy(1024, 380, 150), fascia(),
        bulbs(-10, 360, 344, 8, 5), bulbs(360, 730, 344, 8, 5), bulbs(730, 1090, 344, 8, 5),
        fade(0, FLOOR_TOP + 2, WIDTH, 70, INK, 0.3, 0)])


def side_wall(x, top, bottom):
    return (faint(0.16, rect(x - 16, top, 72, bottom - top, INK, 0, 0)) + rect(x, top, 40, bottom - top, EDGE, 0, 5) +
            stroke("".join(f"M{x} {y}h40" for y in range(top + 60, bottom, 60)), dark(EDGE, 0.4), 3) +
            stroke(f"M{x + 9} {top + 8}V{bottom - 8}", light(EDGE, 0.2), 4))


def entrance():
    return "\n".join([
        rect(1036, 1230, 50, 250, "#F7EBC8", 0, 0), faint(0.6, path("M1080 1232L900 1310v200l180-34Z", "#FFF6D8", 0)),
        rect(800, 1382, 170, 70, dark(RED, 0.15), 10, 4), lettering(880, 1430, 34, "欢迎光临", LAMP, 2),
        block(1028, 1040, 60, 220, TEAL, 4), rect(1036, 1066, 44, 56, "#9BE06A", 5, 4), path("M1044 1089h14v-10l16 15-16 15v-10h-14Z", INK, 0)])


def shelter_corner():
    stripes = "".join(f"M{x} 1522v150" for x in (74, 92, 392, 410))
    bed = (rect(70, 1540, 200, 86, OLIVE, 12) + rect(80, 1548, 54, 62, CREAM, 16, 4) + path("M140 1540h118q12 0 12 12v62q0 12-12 12H140q10-43 0-86Z", BLUE) +
           stroke("M176 1544v78M210 1544v78M244 1544v78M148 1568h118M148 1598h118", light(BLUE, 0.25), 4) + rod("M84 1630v14M256 1630v14", STEEL, 6))
    return "\n".join([
        rect(52, 1520, 380, 154, "#A5524A", 10, 4), stroke(stripes, AMBER, 6), bed, cat(214, 1596, 0.9),
        shadow(356, 1640, 58), barrel(324, 1552, BODY), rect(338, 1586, 34, 24, AMBER, 5, 3), kettle(355, 1552, 0.95),
        crate(440, 1590, 74, 70), radio(477, 1590, 0.62)])


def litter():
    papers = "".join(group(rect(-13, -17, 26, 34, CREAM, 1, 2.5), stroke("M-7-8h14M-7 0h14M-7 8h8", QUIET, 2.5), at=(x, y), turn=turn)
                     for x, y, turn in ((84, 1090, 30), (380, 1462, -62), (880, 764, 70)))
    prints = faint(0.16, *(oval(770 - 42 * i, 1400 + 16 * (i % 2), 13, 6, "#5A3A22", 0) for i in range(6)))
    return (papers + prints + can(160, 1470, TEAL, 76, 0.6) + weeds(60, 1376, 0.8) + weeds(1022, 900, 0.7) +
            shadow(850, 716, 44) + basket(850, 716, RED) + basket(850, 702, RED) + basket(850, 688, TEAL) + plant(1000, 724, 0.9))


def front_wall():
    bags = "".join(sandbag(x, y, (x % 7) - 3) for y, start in ((1706, 0), (1682, 44)) for x in range(start, 1120, 88)
                   if y > 1700 or x < 260 or x > 900)
    return rect(0, 1694, WIDTH, 40, EDGE) + bags


def floor():
    beams = faint(0.16, *(path(f"M{x} 662h170l-90 150h-190Z", "#FFF6D8", 0) for x in (130, 480)))
    return svg(WIDTH, HEIGHT, tiles(), lighting(), aisle_marks(), beams, back_wall(), halo(540, 1100, 620, "#FFE9B0", 0.25),
               side_wall(-6, 130, HEIGHT), side_wall(1046, 130, 1230), side_wall(1046, 1480, HEIGHT), entrance(), litter(),
               shelter_corner(), shadow(984, 1664, 60), carton(936, 1590, 96, 74), carton(950, 1540, 68, 50), front_wall())


def counter():
    rollers = "".join(f"M{x} 118v38" for x in range(190, 350, 24))
    return svg(390, 260, faint(0.25, rect(4, 226, 386, 32, INK, 16, 0)), block(12, 160, 364, 86, TEAL, 6), rect(12, 226, 364, 20, dark(TEAL, 0.5), 4),
               path("M16 108h356l12 58H4Z", light(WOOD, 0.25)), rect(4, 162, 380, 13, WOOD, 3), rect(170, 117, 192, 40, BODY, 12, 4),
               stroke(rollers, EDGE, 3), till(84, 152), can(300, 122, RED, 0, 0.8), can(334, 126, AMBER, 0, 0.7),
               rect(110, 183, 168, 40, CREAM, 6, 4), lettering(194, 215, 32, "收银台", TEAL, 8), rivets((30, 196), (346, 196)),
               path("M300 190l18 4-4 14-16-2Z", dark(TEAL, 0.5), 0))


def door():
    return svg(150, 270, faint(0.25, rect(0, 248, 150, 20, INK, 10, 0)), faint(0.4, rect(14, 22, 100, 180, "#CDE9E6", 0, 0)),
               faint(0.6, stroke("M26 78l36-40M26 104l60-66", CREAM, 6)), stroke("M108 150l-22 12-6 22m6-22l-18-6", CREAM, 2.5),
               f'<path d="M6 14h114v244H6ZM20 28v168h86V28Z" fill="{TEAL}" fill-rule="evenodd" stroke-width="5"/>', board(63, 226, 118, -6),
               rod("M14 128v44", AMBER, 5), stroke("M34 84l29-26 29 26", INK, 3),
               group(rect(-46, -22, 92, 44, RED, 6, 4), lettering(0, 11, 30, "营业中", CREAM), at=(64, 102), turn=-5), block(116, 4, 40, 258, dark(TEAL, 0.15), 4))


def dusk():
    lights = ((90, 182, 70), (270, 182, 70), (450, 182, 70), (178, 795, 80), (350, 770, 90))
    return svg(540, 865, rect(0, 0, 540, 865, "#120E3C", 0, 0, 0.56), *(halo(x, y, radius, "#FF9A3C", 0.3) for x, y, radius in lights))


def pictures():
    yield "Floor", floor()
    yield "Counter", counter()
    yield "Door", door()
    yield "Dusk", dusk()
    yield "Glow", svg(128, 128, halo(64, 64, 64, "#FFFFFF", 1))
    yield "Sparkle", svg(48, 48, sparkle(24, 24, 23, "#FFFFFF"))
