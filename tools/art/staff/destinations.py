"""The four expedition destinations, their emblems and the team that comes home."""
import random

from things import *


def landscape(seed, top, horizon, ground, sun):
    rng = random.Random(seed)
    bands = "".join(path(f"M0 {i * 62}q226 {-18 if i % 2 else 18} 452 0t452 0V400H0Z", mix(top, horizon, i / 4), 0)
                    for i in range(5))
    grit = "".join(oval(rng.randint(10, 894), rng.randint(328, 394), rng.randint(4, 15), 3,
                        rng.choice([dark(ground, 0.18), light(ground, 0.16)]), 0) for _ in range(44))
    return (rect(0, 0, 904, 400, top, 0, 0) + bands + faint(0.3, disc(*sun, 64, CREAM, 0)) + disc(*sun, 42, CREAM, 0) +
            cloud(130, 76, 1, light(top, 0.3)) + cloud(770, 56, 0.8, light(top, 0.3)) +
            skyline(seed, 312, 220, mix(horizon, "#5B5675", 0.3)) +
            skyline(seed + 9, 312, 130, mix(horizon, "#4A4560", 0.55)) + rect(-10, 310, 924, 100, ground) + grit +
            stroke("M330 396l22-20-12-14 30-14M352 376l34 4M640 398l-12-18 18-12", dark(ground, 0.45), 3))


def awning(x, y, count, colour):
    return "".join(path(f"M{x + i * 40 + 6} {y}h40l-6 44q-20 22-40 0Z", CREAM if i % 2 else colour, 4)
                   for i in range(count) if i != count - 3)


def wheat(x, y, scale=1):
    grains = "".join(group(oval(0, 0, 6, 11, AMBER, 3), at=(side * 9, -8 - row * 13), turn=side * 35)
                     for row in range(3) for side in (-1, 1))
    return group(stroke("M0 20V-40"), grains, oval(0, -47, 6, 11, AMBER, 3), at=(x, y), scale=scale)


def produce(x, y, colour):
    heap = "".join(disc(x + dx, y + dy, 14, colour, 4) + disc(x + dx - 4, y + dy - 5, 3, light(colour, 0.7), 0)
                   for dx, dy in ((34, -17), (58, -17), (20, -3), (46, -3), (72, -3)))
    return heap + crate(x, y, 92, 44)


def silo(x, top, w):
    rings = "".join(f"M{x} {y}q{w / 2} 12 {w} 0" for y in range(top + 40, 300, 42))
    return (block(x, top, w, 322 - top, "#B9BDB8") + stroke(rings, "#7C7F86", 3) +
            path(f"M{x - 6} {top}Q{x + w / 2} {top - 76} {x + w + 6} {top}Z", "#B5604A") +
            path(f"M{x + 14} {top + 4}h22v44l-7-10-7 26-8-20Z", "#B98462", 0))


def farm_market():
    ladder = stroke("M196 112v208M216 112v208" + "".join(f"M196 {y}h20" for y in range(124, 320, 18)), INK, 4)
    return framed(
        904, 400, landscape(1, "#E79B5C", "#FBE2A0", "#B9955F", (706, 118)), silo(48, 140, 92), silo(134, 100, 108),
        ladder, block(262, 150, 410, 178, "#DDB783"), path("M240 156L467 52 694 156Z", "#B5604A"),
        stroke("M330 152L440 70M400 152l52-78M534 152L482 74M604 152L494 70", dark("#B5604A"), 4),
        path("M560 112l34 10 16 20-44 2-14-14Z", BODY, 4), disc(467, 116, 44, TEAL), disc(467, 116, 35, CREAM, 0),
        wheat(467, 130, 0.85), rect(290, 196, 230, 132, "#3A2C33"), rect(300, 262, 210, 9, WOOD, 0, 3),
        *[can(322 + i * 33, 245, colour, 0, 0.72) for i, colour in enumerate((RED, AMBER, MOSS, RED))],
        carton(452, 222, 50, 40), sack(340, 328, 0.55), sack(386, 328, 0.55), awning(272, 168, 7, RED),
        window(568, 204, 70, 66, "boarded"), ivy(652, 160, 120), crow(560, 92),
        shadow(740, 366, 150), block(748, 268, 150, 62, TEAL, 6), sack(800, 272, 0.62), sack(852, 272, 0.62, CREAM, TEAL),
        path("M650 336v-42l26-8 22-50h54v100Z", TEAL), path("M690 286l16-36h34v36Z", "#BFE0DC", 4),
        rect(640, 326, 262, 16, STEEL, 6), disc(662, 306, 7, LAMP, 3), wheel(700, 344, 27), wheel(842, 344, 27),
        shadow(230, 376, 150), produce(96, 330, RED), produce(196, 334, MOSS), sack(330, 380, 0.85),
        can(420, 366, RED, 70, 0.8), can(560, 358, AMBER, 0, 0.8), wheat(30, 376, 1.2), wheat(60, 386), weeds(612, 392))


def ambulance(x, y):
    return group(shadow(130, 26, 150), rect(66, -118, 36, 16, RED, 5, 4),
                 path("M0 0v-48l30-10 26-46h196q10 0 10 10V0Z", CREAM), rect(3, -34, 256, 13, RED, 0, 0),
                 rect(232, -100, 27, 64, dark(CREAM, 0.15), 0, 0), path("M46-58l20-34h40v34Z", "#9CC3CC", 4),
                 stroke("M78-90l8 14-10 8M116-100V-4", INK, 3), cross(176, -68, 48, TEAL), rect(-8, -10, 278, 15, STEEL, 6),
                 disc(12, -44, 6, LAMP, 3), wheel(58, 4, 26), wheel(208, 4, 26), at=(x, y), turn=-2)


def medical_kit(x, y, scale=1):
    return group(rod("M-16-30v-12h32v12", QUIET, 4), block(-44, -30, 88, 62, CREAM, 9), cross(-3, 2, 36, TEAL, 3),
                 at=(x, y), scale=scale)


def pill(x, y, turn, scale=1):
    return group(rect(-26, -12, 52, 24, CREAM, 12, 4), path("M0-12h14a12 12 0 0 1 0 24H0Z", TEAL, 4), at=(x, y),
                 turn=turn, scale=scale)


def hospital():
    states = ["dark", "broken", "dark", "lit", "boarded", "dark", "broken"]
    wings = "".join(window(x, y, 44, 42, states[(i * 3 + j) % 7])
                    for i, x in enumerate((176, 240, 304, 572, 636, 690)) for j, y in enumerate((156, 232)))
    return framed(
        904, 400, landscape(2, "#5F9FA3", "#D7E6C8", "#7D8582", (96, 130)),
        path("M152 326V128h530l20 16 16-8 14 22h26v168Z", "#CBD3C8"), rect(155, 296, 600, 28, "#7FA9A0", 0, 0),
        stroke("M152 326h606"), wings, block(366, 84, 184, 244, "#EDE8D8"), rect(354, 72, 208, 18, TEAL, 4),
        disc(456, 84, 54, CREAM), cross(456, 84, 70, TEAL), window(388, 156, 54, 42, "broken"),
        window(464, 156, 54, 42), rect(400, 244, 112, 84, "#263044"), path("M400 244h46v84h-46Z", "#9CC3CC", 4),
        path("M512 244l-30 10v82l30-8Z", "#9CC3CC", 4), stroke("M412 276l20-20M414 298l24-24", CREAM, 3),
        path("M372 244l14-26h140l14 26Z", TEAL), rect(380, 326, 152, 14, QUIET, 2), ivy(164, 132, 150),
        ivy(540, 94, 105), crow(260, 126, True), stroke("M650 130l-12 16 8 8M352 206l-12 14 8 12", INK, 3),
        rod("M830 330V190l-26-44M830 240l34-40 4-36M830 206l18-60", "#5C4A44", 8), ambulance(40, 352),
        shadow(700, 382, 130), rod("M810 376V246h-28M792 380h36", STEEL, 3), rect(768, 252, 28, 42, "#BFE0DC", 9, 4),
        stroke("M782 296q-24 40 4 54", CREAM, 3), carton(676, 314, 84, 66), cross(738, 358, 20, TEAL, 0),
        medical_kit(620, 354, 0.9), pill(534, 374, -20, 0.8), pill(480, 382, 30, 0.6), weeds(872, 388, 1.2),
        weeds(352, 336, 0.8))


def shield(x, y, scale, colour):
    return group(path("M0-50q22 12 42 10q6 66-42 94q-48-28-42-94q20 2 42-10Z", colour),
                 path("M0-46q20 11 39 9q4 60-39 87Z", dark(colour, 0.2), 0), star(0, -2, 24, LAMP, 3), at=(x, y),
                 scale=scale)


def helmet(x, y, scale=1):
    return group(path("M-34 0q-4-48 34-48t34 48Z", "#4C5F8A"), path("M-38-18h52v22q-30 8-52-4Z", "#9CC3CC", 4),
                 stroke("M-18-32q8-9 20-9", light("#4C5F8A")), at=(x, y), scale=scale)


def vest(x, y, scale=1):
    return group(path("M-30-48h16q14 20 28 0h16q0 26 14 32v62h-88v-62q14-6 14-32Z", "#5E7048"),
                 rect(-32, -12, 64, 14, LAMP, 2, 3), *[rect(-35 + i * 24, 12, 22, 26, "#485838", 3, 3) for i in range(3)],
                 at=(x, y), scale=scale)


def sandbags(x, y, count):
    return "".join(rect(x + i * 58 + row * 29, y - row * 25, 62, 29, mix(QUIET, WOOD, 0.12 * ((i + row) % 3)), 14, 4)
                   for row in range(3) for i in range(count - row))


def hard_hat(x, y):
    return group(path("M-74-12q0-64 74-64t74 64Z", AMBER), path("M40-66q32 16 31 52H48q4-30-8-52Z", dark(AMBER, 0.18), 0),
                 rect(-12, -82, 24, 66, light(AMBER), 8), rect(-92, -18, 184, 18, dark(AMBER, 0.1), 9), at=(x, y))


def workwear_arcade():
    upstairs = "".join(window(x, 122, 52, 36, state)
                       for x, state in ((256, "broken"), (328, "dark"), (530, "dark"), (600, "broken")))
    bars = "".join(window(x, 214, 60, 62, state) + stroke(f"M{x + 15} 214v62M{x + 45} 214v62", INK, 4)
                   for x, state in ((250, "dark"), (590, "lit")))
    coils = "".join(f'<circle cx="{x}" cy="226" r="15" fill="none" stroke-width="3"/>' for x in range(690, 920, 22))
    mesh = "".join(f"M{x} 242l80 80M{x + 80} 242l-80 80" for x in range(640, 920, 24))
    stripes = "".join(path(f"M{x} 326h22l-14 28h-22Z", RED, 0) for x in range(664, 830, 44))
    return framed(
        904, 400, landscape(3, "#6C6FA6", "#EBB99A", "#6B6874", (760, 136)),
        faint(0.3, path("M132 118L520-40H250Z", LAMP, 0)), stroke(mesh, "#3F3C50", 2), coils,
        rod("M690 242h220M770 322v-96M870 322v-96", STEEL, 3), rod("M70 326l16-170M160 326l-16-170", WOOD, 7),
        stroke("M84 180l68 64-76 62M146 180l-68 64 78 62", INK, 5), rod("M76 130V84M154 130V84", WOOD, 3),
        disc(124, 114, 15, LAMP), crate(62, 128, 106, 42), path("M50 88l65-36 65 36Z", "#5E7048"),
        block(216, 104, 476, 224, "#C9C0B2"), rect(204, 92, 500, 18, STEEL, 3), upstairs, bars,
        rect(216, 176, 476, 16, AMBER, 0, 4), rect(376, 214, 156, 114, "#2C2838"), vest(424, 294, 0.62),
        helmet(492, 322, 0.7), rect(376, 214, 156, 40, STEEL), stroke("M376 227h156M376 240h156", dark(STEEL, 0.4), 3),
        block(350, 192, 26, 136, "#3F5A96"), block(532, 192, 26, 136, "#3F5A96"), disc(454, 142, 50, "#3F5A96"),
        vest(454, 143, 0.7), hard_hat(454, 92), ivy(228, 112, 120), crow(640, 90, True),
        shadow(180, 386, 150), sandbags(56, 356, 4), helmet(172, 306, 0.8), shadow(560, 386, 80),
        crate(500, 338, 110, 46, "#5E7048"), group(shield(0, 0, 0.75, STEEL), at=(478, 350), turn=12),
        rod("M672 350l-14 36M812 350l14 36", STEEL, 5), rect(644, 326, 196, 28, CREAM, 3, 0), stripes,
        rect(644, 326, 196, 28, "none", 3), disc(672, 312, 11, AMBER, 4), weeds(872, 392), weeds(340, 340, 0.7))


def gear(x, y, r, colour):
    teeth = "".join(group(rect(-r * 0.2, -r * 1.25, r * 0.4, r * 2.5, colour, 3, 4), at=(x, y), turn=turn)
                    for turn in (0, 45, 90, 135))
    return teeth + disc(x, y, r, colour, 4) + disc(x, y, r * 0.66, dark(colour, 0.2), 0) + disc(x, y, r * 0.34, BODY, 4)


def wrench(x, y, turn, scale=1):
    return group(path("M-8 50V-14q-20-10-16-30q2-10 12-14v22l12 6 12-6v-22q10 4 12 14q4 20-16 30v64q-8 10-16 0Z",
                      "#C9CFD4"), at=(x, y), turn=turn, scale=scale)


def chimney(x, top):
    return (path(f"M{x} 200l8 {top - 200}h34l8 {200 - top}Z", "#A85A48") +
            path(f"M{x + 7} {top + 22}h36l2 22h-40Z", CREAM, 4) + rect(x + 2, top - 8, 46, 13, BODY, 3, 4))


def factory():
    bricks = "".join(f"M{x} {y}h22" for x, y in ((140, 290), (164, 302), (250, 284), (530, 296), (560, 282), (300, 186)))
    teeth = "".join(path(f"M{120 + i * 124} 172v-66l124 66Z", "#66707E") +
                    path(f"M{130 + i * 124} 164v-40l36 20v20Z", "#9CC3CC", 3) for i in range(4))
    lattice = "".join(f"M760 {y}l34 28-34 28" for y in range(90, 300, 56))
    jib = "".join(f"M{x} 84l18-24 18 24" for x in range(620, 880, 36))
    return framed(
        904, 400, landscape(4, "#A85C5C", "#F2BC78", "#7A6A62", (70, 190)), cloud(290, 34, 0.6, "#C99A8C"),
        chimney(196, 44), chimney(290, 72), teeth, block(112, 168, 510, 160, "#B9704F"),
        stroke(bricks, dark("#B9704F", 0.4), 4), window(140, 204, 66, 54, "broken"), window(226, 204, 66, 54, "boarded"),
        window(524, 204, 60, 54), rect(326, 214, 166, 114, "#2E2630"), faint(0.35, path("M409 232l-62 94h124Z", LAMP, 0)),
        path("M394 238q15-20 30 0Z", LAMP, 3), rect(356, 292, 106, 11, WOOD, 2, 4), rod("M368 306v18M450 306v18", WOOD, 3),
        gear(392, 274, 13, STEEL), rect(318, 202, 182, 16, AMBER, 0, 4),
        stroke("".join(f"M{x} 215l9-10" for x in range(330, 490, 24)), INK, 6), gear(409, 160, 32, AMBER),
        rod("M624 240h44v86", STEEL, 14), disc(668, 276, 13, RED, 4), rod(lattice + jib, AMBER, 2),
        rod("M760 326V84M794 326V84M612 84h284M630 60h250", AMBER, 4), block(742, 86, 66, 48, AMBER, 5),
        rect(750, 96, 26, 22, "#9CC3CC", 2, 3), stroke("M690 88v56l-30 26M690 144l30 26"), crate(654, 168, 72, 48),
        crow(850, 56, True), shadow(130, 386, 110), barrel(50, 296, TEAL), barrel(116, 302, RED),
        gear(230, 360, 25, STEEL), shadow(760, 386, 130), crate(760, 312, 110, 72), wrench(668, 326, -24, 0.62),
        rod("M690 338v-14h34v14", STEEL, 3), block(650, 338, 110, 46, RED, 6), stroke("M650 354h110"),
        rect(696, 348, 18, 14, LAMP, 2, 3), wrench(520, 372, 78, 0.6), weeds(600, 340, 0.8), weeds(306, 392))


def returning_team():
    load = (sack(500, 190, 0.9) + carton(540, 104, 92, 80) + medical_kit(588, 78, 0.72) + can(452, 150, RED, -14) +
            wheat(650, 130, 1.1) + can(664, 160, MOSS, 16))
    basket = "M420 166h266l-26 92H444Z"
    wires = "".join(f"M{420 + i * 38} 166L{444 + i * 31} 258" for i in range(1, 7)) + "M428 196h249M436 228h232"
    return svg(
        720, 320, shadow(550, 306, 140), person(130, 304, MOSS, "#5A3A2E", "band", 1.2, WOOD, wave=True), load,
        path(basket, "#4A4452"), carton(456, 196, 80, 58), can(566, 226, AMBER), can(610, 226, TEAL, 10),
        stroke(wires, "#C9CFD4", 4), rod(basket, "#C9CFD4", 4), rod("M384 192l40-6M446 258l-8 24h222", "#C9CFD4", 4),
        rect(514, 178, 76, 30, TEAL, 5, 4), star(552, 193, 11, LAMP, 0), wheel(462, 294, 17), wheel(640, 294, 17),
        person(308, 306, AMBER, BODY, "cap", 1.25, "#5E7048", reach=True), sparkle(688, 70, 20), sparkle(452, 76, 14))


def pictures():
    emblems = (sack(44, 92, 0.85) + can(74, 72, RED, 8, 0.9), medical_kit(48, 50, 0.92) + pill(72, 82, -25, 0.75),
               vest(50, 52, 0.92), gear(60, 56, 28, AMBER) + wrench(36, 54, -25, 0.75))
    yield "ReturningTeam", returning_team()
    for number, scene in enumerate((farm_market, hospital, workwear_arcade, factory), 1):
        yield f"Destination{number}", scene()
        yield f"Emblem{number}", svg(100, 100, emblems[number - 1])
