"""One plate for each row of the achievement table. The list shows only the middle 380 pixels, so the subject is there."""
from .buildings import van
from .scenery import *

HEIGHT = 440
CREW = ((MOSS, "#5A3A2E", "band"), (RED, BODY, None), (TEAL, "#8A8A92", None), (AMBER, BODY, "cap"), (VIOLET, WOOD, None),
        (STEEL, BODY, "hard"))


def plate(*parts):
    return framed(WIDTH, HEIGHT, *parts)


def outdoors(seed, top, horizon, floor, *in_the_sky, shade="#4A4560"):
    return sky(top, horizon, HEIGHT) + "".join(in_the_sky) + ruins(seed, 350, horizon, shade) + ground(seed, 348, HEIGHT, floor, False)


def indoors(wall, floor, horizon=350):
    joints = "".join(f"M0 {y}h{WIDTH}" for y in range(50, horizon, 60)) + "".join(
        f"M{x + (60 if y % 120 == 50 else 0)} {y}v60" for y in range(-10, horizon, 60) for x in range(20, WIDTH, 120))
    return (rect(0, 0, WIDTH, HEIGHT, wall, 0, 0) + stroke(joints, dark(wall, 0.14), 3) + rect(-10, horizon, 930, 120, floor) +
            stroke(f"M40 {horizon + 30}h200M600 {horizon + 56}h240M300 {horizon + 70}h120", dark(floor), 4))


def neighbour(who, x, y, scale=0.9, flip=False, holding="", **pose):
    coat, hair, hat = CREW[who % len(CREW)]
    return group(person(0, 0, coat, hair, hat, **pose), holding, at=(x, y), scale=scale, flip=flip)


def receipt(x, y, turn, *marks):
    teeth = "l-11 14-11-14" * 8
    lines = stroke("".join(f"M-64 {y}h{70 - y % 36}M36 {y}h28" for y in range(-50, 70, 28)), QUIET, 6)
    return group(path(f"M-88-130h176v250{teeth}Z", CREAM), trolley_mark(0, -94, TEAL), lines, *marks, at=(x, y), turn=turn)


def seal(x, y, character, r=46):
    return group(disc(0, 0, r, RED, 4), f'<circle r="{r - 8}" fill="none" stroke="{CREAM}" stroke-width="3"/>',
                 lettering(-2, r * 0.42, r * 1.2, character, CREAM), at=(x, y), turn=-12)


def lit_house(x, w, h, colour):
    panes = "".join(window(x + 18 + 50 * column, 372 - h + 62 * row, 32, 36, "lit")
                    for row in range((h - 40) // 62) for column in range((w - 16) // 50))
    return halo(x + w / 2, 350 - h / 2, 130, LAMP, 0.06) + block(x, 350 - h, w, h, colour) + rect(x - 6, 340 - h, w + 12, 14, EDGE, 3, 4) + panes


def ten_thousand_lamps():
    street = "".join(lit_house(x, w, h, mix(colour, NIGHT, 0.5)) for x, w, h, colour in (
        (0, 120, 290, WOOD), (122, 120, 230, TEAL), (244, 120, 180, RED), (540, 120, 180, VIOLET), (662, 120, 290, TEAL), (784, 120, 230, WOOD)))
    lamps = "".join(neighbour(i, x, y, scale, x > 452, lantern(66, -14, 0.85), reach=True) for i, (x, y, scale) in enumerate((
        (70, 420, 0.8), (830, 420, 0.8), (680, 428, 0.86), (216, 428, 0.86))))
    return plate(outdoors(1, NIGHT, "#6A4A6A", "#4A4050", stars(1, 200, 50)), street, bunting(120, 70, 664, 64, 14), halo(452, 270, 200),
                 neighbour(5, 452, 424, 1, wave=True), lantern(518, 350, 0.95), lamps)


def century_shop():
    coins = "".join(coin(x, y) for x, y in ((330, 416), (356, 424), (570, 418), (596, 408), (546, 426)))
    return plate(outdoors(2, "#6FB4C4", "#FBE2A0", "#B39A6E", faint(0.3, rays(452, 220, 700, 16, CREAM))), shop(170, 354, 0.62),
                 shop(734, 354, 0.62), bunting(-10, 50, 914, 50, 22), shadow(452, 404, 130),
                 group(receipt(0, 0, -4, seal(44, 80, "法")), at=(452, 232), scale=1.24), coins,
                 neighbour(3, 240, 426, 0.78, wave=True), neighbour(2, 670, 426, 0.78, True, wave=True))


def beyond_the_fog():
    waves = "".join(f"M{x} {y}q14-12 28 0t28 0" for x, y in ((420, 262), (560, 240), (700, 270), (800, 236), (640, 316), (780, 350), (700, 400)))
    return plate(sky("#6FB4D8", "#FFF0C8", 330), halo(640, 150, 150, CREAM, 0.2), disc(640, 150, 56, "#FFF3C8", 0),
                 rect(-10, 206, 930, 250, "#3F8FC8"), rect(0, 300, WIDTH, 140, "#3580BA", 0, 0), stroke(waves, CREAM, 4), birds(730, 90), birds(480, 70),
                 path("M-10 326q300-30 610 6l40 50-20 70H-10Z", "#B39A6E"), path("M-10 322q300-30 614 6l10 20q-300-24-624 0Z", MOSS, 4),
                 group(van(0, 0), at=(200, 350), scale=0.9), neighbour(1, 540, 376, 0.66, wave=True), weeds(590, 410), weeds(120, 420),
                 faint(0.85, *[cloud(x, y, 2, "#C5C2D0") for x, y in ((10, 110), (90, 190), (0, 270), (50, 350), (0, 440))]))


def flower_stand(x, y, scale, turn=0):
    blooms = "".join(disc(dx, dy, 21, colour, 4) + disc(dx, dy, 7, LAMP, 0) for dx, dy, colour in (
        (-30, -226, AMBER), (26, -230, RED), (-56, -190, RED), (56, -192, CREAM), (-18, -186, CREAM), (20, -190, AMBER)))
    ribbons = "".join(path(f"M{side * 36} -160l{side * 30} 110 {side * 14}-18 {side * 20} 8 {-side * 36}-106Z", RED, 4) for side in (-1, 1))
    return group(shadow(0, 0, 60), rod("M-36 0L0-130 36 0M-22-50h44", WOOD, 6), weeds(-50, -200, 1.3), weeds(50, -204, 1.3), blooms,
                 path("M-54-170h108l-22 58h-64Z", "#CFA46B"), stroke("M-46-150h92M-38-130h76", WOOD, 3), ribbons, at=(x, y), scale=scale, turn=turn)


def trial_opening():
    return plate(outdoors(4, "#3A4468", "#C89A88", "#5E5866"), shop(452, 356, 1.1, "ruined", 0.3), flower_stand(452, 428, 1.05),
                 flower_stand(120, 410, 0.85, -8), flower_stand(740, 404, 0.8, 76), crow(270, 110))


def short_shelf_life():
    milk = group(block(-62, -170, 124, 170, CREAM), path("M-62-170l22-46h80l22 46Z", "#9CC3CC"), rect(-40, -234, 80, 20, CREAM, 2),
                 rect(-62, -120, 124, 76, TEAL, 0, 4), path("M-4-110q30 38 0 54q-30-16 0-54Z", CREAM, 3), tape(10, -22, -6, 80), at=(400, 410))
    bread = group(path("M-84 0v-50q-16-50 40-50h88q56 0 40 50V0Z", "#D89A52"), stroke("M-46-84l14 28M-8-86l14 28M30-84l14 28", CREAM, 7),
                  disc(56, -24, 9, MOSS, 0), disc(40, -16, 5, MOSS, 0), at=(540, 418))
    return plate(outdoors(5, "#7C8CA0", "#D8D0BC", "#857C7C"), shop(190, 354, 0.7, "ruined", 0.2), street_lamp(850, 380, 270, False, True),
                 neighbour(2, 730, 400, 0.85, True, pack=WOOD), shadow(470, 414, 180), milk, bread)


def no_returns():
    return plate(outdoors(6, "#1E1428", "#7A2A34", "#33283A", stars(6, 200), moon(452, 170, 130, "#E0604C"), shade=NIGHT),
                 group(receipt(0, 0, 18), at=(490, 280), scale=0.8), stroke("M300 300q40-30 80-10M270 340q50-30 100-6", QUIET, 4),
                 brute(110, 430, 0.95), brute(230, 400, 0.65, shade=0.8), brute(790, 436, 1.05, VIOLET, True))


def regulars():
    box = carton(34, -128, 74, 62)
    return plate(outdoors(7, "#5A5488", "#F2B070", "#857672", disc(760, 250, 80, "#FFE9B0", 0)), shop(90, 354, 0.6, "ruined", 0.3),
                 *[neighbour(i, 150 + i * 148, 416 + i % 2 * 10, 0.92 + i % 2 * 0.1, holding=box, reach=True) for i in range(5)])


def landmark():
    board = group(path("M-150 0l44-50h240v100h-240Z", TEAL), trolley_mark(-76, -2, LAMP), lettering(40, 22, 62, "往左拐", CREAM), at=(452, 130), turn=-4)
    return plate(outdoors(8, "#7FB0A8", "#FBE2A0", dark(MOSS, 0.1), cloud(160, 80, 1, CREAM)), shop(130, 354, 0.6, "ruined"), ivy(40, 220, 120),
                 ivy(230, 250, 90), rod("M452 410V70", WOOD, 14), board, ivy(452, 260, 150), crow(540, 78, True),
                 neighbour(2, 580, 420, 0.9, True, reach=True), neighbour(0, 740, 424, 0.95, True, pack=WOOD), weeds(320, 420, 1.3), weeds(860, 410))


def back_soon():
    slats = stroke("".join(f"M170 {y}h564" for y in range(56, 390, 30)), dark(STEEL), 4)
    sign = group(stroke("M-110-50L0-130l110 80", INK, 4), pin(0, -130), block(-150, -56, 300, 124, "#CFA46B", 6),
                 lettering(-6, 32, 74, "暂停营业", INK), tape(-134, -48, -40, 56), at=(452, 220), turn=-4)
    return plate(indoors("#A8745C", "#6E6468", 390), block(170, 20, 564, 372, STEEL), slats, rect(150, 0, 604, 34, TEAL, 4),
                 stroke("M610 90l-36 90M640 96l-36 90M670 104l-32 80", INK, 5), sign, stroke("M438 366v-14a14 14 0 0 1 28 0v14", INK, 6),
                 rect(428, 362, 48, 40, AMBER, 6, 4), ivy(120, 0, 260), weeds(90, 352, 1.5), path("M56 350h68l-10 66H66Z", "#B5604A"),
                 lantern(810, 414, 1.1))


def stocktake():
    rows = stroke("".join(f"M-96 {y}h110" for y in (-76, -36, 4)), QUIET, 7)
    marks = stroke("M58-88l24 24m0-24l-24 24M58-48l24 24m0-24l-24 24", RED, 6) + stroke("M56 4l12 12 22-26", TEAL, 7)
    clipboard = group(rect(-136, -160, 272, 330, WOOD, 14), rect(-116, -130, 232, 280, CREAM, 2, 4), rect(-50, -176, 100, 52, STEEL, 10),
                      rows, marks, seal(30, 86, "盈", 54), at=(452, 236), turn=-3)
    return plate(indoors("#5E6A74", dark(WOOD, 0.1)), halo(452, 220, 300, LAMP, 0.08), bunting(-10, 20, 330, 10, 8), bunting(574, 10, 914, 20, 8),
                 neighbour(0, 70, 416, wave=True), neighbour(1, 210, 424, wave=True), neighbour(5, 700, 424, flip=True, wave=True),
                 neighbour(2, 836, 416, flip=True), clipboard)


def last_aisle():
    colours = (RED, AMBER, MOSS, TEAL)
    goods = "".join(rect(-122, y, 244, 12, STEEL, 2, 4) + "".join(can(-92 + i * 46, y - 24, colours[(i + row) % 4]) for i in range(5) if (i + row) % 4)
                    for row, y in enumerate((-200, -116, -32)))
    shelf = group(block(-134, -290, 268, 290, dark(TEAL, 0.3), 4), goods, rect(-144, -316, 288, 44, TEAL, 6), trolley_mark(0, -296, LAMP),
                  at=(440, 410), turn=4)
    return plate(indoors("#39405C", "#5A5060"), faint(0.6, path("M0 0h360l-60 440H0Z", NIGHT, 0)), eyes(60, 110), eyes(200, 70, 0.8),
                 brute(90, 400, 0.9), brute(220, 430, 1.2, BLOOD), halo(790, 240, 220), rect(710, 110, 160, 242, LAMP, 4),
                 rect(744, 56, 92, 40, MOSS, 5, 4), stroke("M768 76h44m-14-12l14 12-14 12", CREAM, 5), doorlight(790, 354, 90, 160),
                 neighbour(1, 790, 366, 0.75, pack=WOOD), neighbour(3, 660, 416, 0.9, pack=TEAL), shelf, can(290, 414, RED, 70))


def before_dawn():
    grille = stroke("".join(f"M{x} -124v92" for x in range(-104, -4, 16)), WOOD, 5)
    radio = group(rod("M80-160l60-130", STEEL, 3), rod("M-60-160v-24H40v24", BODY, 6), block(-140, -160, 280, 160, RED, 20),
                  rect(-118, -136, 124, 116, SAND, 12, 4), grille, rect(22, -134, 92, 44, LAMP, 6, 4), stroke("M78-128v32", RED, 4),
                  disc(42, -50, 17, CREAM, 4), disc(92, -50, 17, CREAM, 4),
                  stroke("M166-312q18 20 0 46M188-326q30 34 0 74", CREAM, 5), at=(452, 384))
    frame = "".join(rect(x, -10, 34, 400, dark(WOOD), 0) for x in (-6, 876))
    return plate(sky("#1E2548", "#F0A070", 400), stars(12, 130, 30), sparkle(250, 110, 20, CREAM), halo(452, 360, 330, LAMP, 0.1),
                 ruins(12, 370, "#B87868", "#262C42", 190), frame, plank(120, 70, 300, -24), rect(-10, 366, 930, 90, WOOD), radio,
                 lantern(720, 396, 1.2), can(200, 372, TEAL, 0, 1.3))


def open_all_year():
    ticks = stroke("".join(f"M{-112 + column * 36} {-20 + row * 40}l8 10 14-20" for row in range(4) for column in range(7)), TEAL, 5)
    calendar = group(rect(-140, -140, 280, 280, CREAM, 10), rect(-140, -140, 280, 86, RED, 10), lettering(0, -72, 56, "照常营业", CREAM),
                     rod("M-100-156v26M100-156v26", STEEL, 5), ticks, at=(452, 200), turn=2)
    panes = ((60, "#9CD0DC", faint(0.5, rays(160, 180, 90, 10, CREAM)) + disc(160, 180, 42, LAMP, 4)), (644, NIGHT, moon(744, 180, 38)))
    windows = "".join(rect(x - 12, 68, 224, 224, WOOD, 6) + rect(x, 80, 200, 200, colour, 2, 4) + view for x, colour, view in panes)
    mug = (rod("M664 352q40 16 0 44", CREAM, 7) + block(596, 336, 72, 76, CREAM, 10) + rect(596, 360, 72, 20, TEAL, 0, 4) +
           stroke("M620 322q-12-14 0-28M644 322q-12-14 0-28", CREAM, 4))
    keys = rod("M250 396h80m-12 0v14m-18-14v10", AMBER, 6) + disc(236, 396, 22, AMBER) + disc(232, 396, 7, INK, 0)
    return plate(indoors("#D8BE90", WOOD), windows, calendar, mug, keys, coin(770, 400), coin(800, 392, 13))


def never_closing():
    meadow = "".join(weeds(x, y, 1.1) + disc(x + 22, y - 30, 9, colour, 3) for x, y, colour in (
        (50, 420, RED), (150, 404, CREAM), (250, 430, AMBER), (680, 430, CREAM), (770, 406, RED), (860, 424, AMBER)))
    return plate(outdoors(14, "#F0A860", "#FFF0B8", dark(MOSS, 0.05), faint(0.4, rays(452, 170, 800, 18, CREAM)), halo(452, 150, 220, CREAM, 0.2),
                          disc(452, 150, 118, "#FFF6D0", 0), shade="#7A9A6A"), shop(452, 358, 0.86), ivy(252, 180, 150), ivy(654, 180, 120),
                 birds(130, 110), birds(720, 90), meadow, neighbour(2, 350, 430, 0.8, reach=True), neighbour(1, 540, 430, 0.54, True, wave=True))


PLATES = (ten_thousand_lamps, century_shop, beyond_the_fog, trial_opening, short_shelf_life, no_returns, regulars, landmark,
          back_soon, stocktake, last_aisle, before_dawn, open_all_year, never_closing)


def pictures():
    for ending, draw in enumerate(PLATES, 1):
        yield f"Endings/{ending}", draw()
    yield "Menus/PlateRim", svg(250, 290, rect(5, 5, 240, 280, "none", 10, 10))
    yield "Menus/Stamp", svg(170, 64, path("M28 4h138v56H28L4 32Z", AMBER), disc(24, 32, 5, INK, 0))
