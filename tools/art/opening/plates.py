"""The four questions and the three story plates, drawn 904 wide like the window illustrations and then enlarged."""
from windows.scenery import *
from staff.destinations import pill
from windows.endings import neighbour

ZOOM = 984 / WIDTH
FOG = "#B9BDC8"


def plate(height, *parts):
    return framed(984, height, group(*parts, scale=ZOOM))


def glow(name, x, y, r, colour, strength):
    return (f'<radialGradient id="{name}"><stop stop-color="{colour}" stop-opacity="{strength}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>' + disc(x, y, r, f"url(#{name})", 0))


def fog(y, strength, seed, colour=FOG):
    rng = random.Random(seed)
    return faint(strength, *[rect(rng.randint(-160, 760), y + i * 22, rng.randint(220, 460), 34, colour, 17, 0) for i in range(6)])


def tiles(top, bottom, colour):
    rows = "".join(f"M0 {top + (bottom - top) * share:.0f}h{WIDTH}" for share in (0.16, 0.4, 0.72))
    columns = "".join(f"M{452 + i * 100} {top}L{452 + i * 170} {bottom}" for i in range(-5, 6))
    return rect(-10, top, WIDTH + 20, bottom, colour) + stroke(rows + columns, dark(colour, 0.2), 3)


def bricks(top, bottom, colour):
    joints = "".join(f"M0 {y}h{WIDTH}" + "".join(f"M{x + 55 * (row % 2)} {y}v52" for x in range(0, WIDTH, 110))
                     for row, y in enumerate(range(top, bottom, 52)))
    return rect(0, top, WIDTH, bottom - top, colour, 0, 0) + stroke(joints, dark(colour, 0.16), 3)


def bottle(x, y, colour, height=62):
    return (rect(x - 7, y - height - 8, 14, 12, RED, 3, 3) + rect(x - 16, y - height, 32, height, colour, 10, 4) +
            rect(x - 16, y - height * 0.6, 32, 18, CREAM, 0, 3))


def candle(x, y, height):
    return rect(x - 10, y - height, 20, height, RED, 3, 4) + stroke(f"M{x} {y - height}v-10", INK, 3)


def tin_row(x, y, colours):
    return "".join(can(x + i * 44, y - 25, colour, 0, 1.1) for i, colour in enumerate(colours))


def shelf_unit(x, title, colour, rows):
    """`rows` are drawn standing on the origin, 216 wide."""
    boards = "".join(group(row, at=(18, 370 + i * 108)) + rect(8, 370 + i * 108, 236, 16, "#C9CFD4", 2, 4) +
                     rect(30 + 60 * i, 374 + i * 108, 40, 20, AMBER, 3, 3) for i, row in enumerate(rows))
    return group(rect(0, 262, 252, 380, "#4C5568", 6), rect(14, 276, 224, 350, "#343A4C", 0, 0), boards,
                 block(-4, 616, 260, 34, dark(STEEL), 4), block(30, 200, 192, 72, colour, 12),
                 lettering(122, 254, 52, title, CREAM), at=(x, 0))


def dead_tube(x, y, turn):
    return (stroke(f"M{x - 70} 0V{y - turn}M{x + 70} 0V{y + turn}", INK, 4) +
            group(rect(-100, -8, 200, 22, STEEL, 6), rect(-88, 14, 176, 12, "#6E7890", 6, 4), at=(x, y), turn=turn * 0.8))


def fist(x, y, turn, scale=1, holding=""):
    """Reaches up from below, in the shop's sleeve."""
    fingers = "".join(rect(-8, -50 + i * 24, 62 - i * 4, 26, SKIN, 13) for i in range(4))
    return group(rect(-62, 60, 124, 300, TEAL, 14), rect(30, 84, 29, 280, dark(TEAL), 0, 0), rect(-68, 52, 136, 38, CREAM, 12),
                 rect(-56, -44, 96, 104, SKIN, 34), holding, fingers, rod("M-38 0q-8-40 14-66", SKIN, 24),
                 at=(x, y), turn=turn, scale=scale)


def dark_aisles():
    food = (tin_row(26, 0, (RED, AMBER, RED, MOSS)), "".join(bottle(22 + i * 42, 0, "#9CC9E0") for i in range(5)),
            sack(52, 0, 0.9) + sack(130, 0, 0.8, mark=MOSS) + can(192, -24, AMBER))
    medicine = (medical_kit(56, 0, 0.9) + bottle(138, 0, "#B9783C", 50) + bottle(182, 0, "#B9783C", 58),
                "".join(block(6 + i * 52, -66, 46, 66, CREAM, 3) + cross(27 + i * 52, -34, 24, (MOSS, RED)[i % 2], 0) for i in range(4)),
                "".join(disc(30 + i * 48, -24, 23, CREAM, 4) + disc(30 + i * 48, -24, 8, QUIET, 3) for i in range(2)) + medical_kit(160, 0, 0.85))
    tools = ("".join(candle(20 + i * 27, 0, 54 + i % 2 * 12) for i in range(4)) + lantern(168, 0, 0.95),
             gear(44, -38, 32, STEEL) + wrench(110, -42, 30, 0.6) + disc(176, -32, 30, AMBER, 4) + disc(176, -32, 13, "#343A4C", 4),
             carton(6, -72, 100, 72) + block(120, -52, 90, 52, RED, 5) + rod("M148-54v-12h34v12", STEEL, 3))
    torch = rect(-22, -110, 44, 170, AMBER, 10) + path("M-22-100l-18-44h80l-18 44Z", STEEL) + oval(0, -146, 40, 10, CREAM, 4)
    siren = rect(412, 0, 80, 30, STEEL, 4) + path("M422 30v34a30 30 0 0 0 60 0V30Z", "#F0604A") + stroke("M436 44v22", CREAM, 6)
    beam = "M652 690L600 420A190 190 0 1 0 330 560L600 730Z"
    return plate(920, bricks(0, 630, "#6A6478"), tiles(620, 846, "#B5A88C"), dead_tube(170, 96, 12), dead_tube(740, 84, -4),
                 shelf_unit(34, "食品", "#C8672F", food), shelf_unit(326, "药品", TEAL, medicine), shelf_unit(618, "五金", "#5577A8", tools),
                 can(200, 716, RED, 78, 1.3), can(290, 760, MOSS, 110, 1.3), carton(30, 670, 110, 84), pill(400, 706, 20, 0.8),
                 f'<path d="M0 0H904V846H0Z{beam}" fill-rule="evenodd" fill="{NIGHT}" stroke="none" opacity="0.56"/>',
                 faint(0.16, path(beam, LAMP, 0)), glow("alarm", 452, 60, 400, "#FF4A38", 0.5),
                 faint(0.22, path("M452 60L0 10V190ZM452 60L904 10V190Z", "#FF6A50", 0)), siren, fist(716, 790, -46, 0.82, torch))


def legs(x, y, trousers, shoes, flip=False):
    return group(*[rod(f"M{dx} -190V-34", colour, 34) + path(f"M{dx - 24} -38h44q34 8 34 38h-78Z", shoes)
                   for dx, colour in ((-28, dark(trousers)), (28, trousers))], at=(x, y), flip=flip)


def shutter():
    slats = "".join(rect(130, y, 644, 38, "#6F7C90", 0, 4) + stroke(f"M138 {y + 9}h628", "#8995A8", 4) for y in range(76, 480, 38))
    knocks = "".join(group(stroke("M-58-44l-20-18M0-62v-26M58-44l20-18", LAMP, 7), lettering(0, 22, 76, "咚", LAMP),
                           at=at, turn=turn, scale=size)
                     for at, turn, size in (((290, 270), -14, 1.1), ((470, 220), 4, 0.8), ((630, 300), 14, 1.3)))
    fingers = "".join(rect(430 + i * 21, 478 + abs(i - 1.5) * 5, 21, 58, SKIN, 10, 4) for i in range(4))
    outside = (rect(130, 480, 644, 190, "#8793B5", 0, 0) + fog(520, 0.35, 3, CREAM) + legs(250, 654, "#7A6A8A", RED) +
               sack(372, 656, 1.25) + legs(510, 650, "#4A5478", AMBER) + legs(690, 656, "#2F3A55", BODY, True) +
               rod("M606 500v118q0 30-24 26", RED, 8))
    return plate(920, bricks(0, 670, "#4A3F55"), tiles(660, 846, "#5E5666"), outside,
                 faint(0.3, path("M130 664h644l150 190H-20Z", "#AEBBE0", 0)),
                 faint(0.35, path("M200 664h130l-70 190H60ZM460 664h130l40 190H440ZM630 664h120l130 190H700Z", INK, 0)),
                 slats, block(122, 490, 660, 30, STEEL, 4), fingers, tape(200, 150, -20), knocks,
                 block(96, 60, 36, 610, EDGE), block(772, 60, 36, 610, EDGE), block(80, 20, 744, 66, TEAL, 10),
                 glow("lamp", 90, 660, 330, LAMP, 0.4), crate(10, 700, 150, 120), lantern(84, 700, 1.6),
                 sandbags(770, 800, 2), disc(856, 220, 38, CREAM), stroke("M856 196v24l20 6", INK, 5))


def blackboard():
    chalk = stroke("M-110-250q18-16 36 0t36 0M-14-252h54", CREAM, 7) + faint(0.14, oval(30, -160, 90, 34, CREAM, 0))
    sun = disc(92, -312, 17, LAMP, 0) + stroke("M92-346v8M92-286v8M58-312h8M118-312h8M68-336l6 6M110-294l6 6M116-336l-6 6M74-294l-6 6", LAMP, 4)
    board = group(shadow(0, 0, 210), rod("M-110-380L-130-20M110-380L130-20", dark(WOOD), 14), rod("M-146-390L-172 0M146-390L172 0", WOOD, 16),
                  path("M-160-392h320l14 310h-348Z", WOOD), path("M-138-370h276l11 266h-298Z", "#2C4440"),
                  lettering(-40, -296, 54, "今日告示", CREAM), sun, chalk, rect(-184, -90, 368, 20, light(WOOD, 0.2), 5),
                  rect(-110, -103, 44, 13, CREAM, 4, 3), rect(70, -112, 60, 22, RED, 4, 4), at=(590, 800))
    return plate(920, sky("#5E6C9C", "#FBD9A0", 700), halo(700, 300, 220, CREAM, 0.16), disc(700, 300, 76, "#FFF0C4", 0),
                 cloud(200, 150, 1.3, "#9C93B4"), cloud(760, 130, 0.9, "#B5A2B8"), birds(480, 170), ruins(5, 560, "#FBD9A0", tallest=330),
                 fog(430, 0.4, 8, CREAM), ground(4, 556, 846, "#8A7F86"), shop(170, 590, 1.15), street_lamp(860, 600, 330, False, True),
                 crow(816, 268, True), trolley(130, 790, 1.1, -4), weeds(330, 770, 1.3), weeds(850, 800), rubble(350, 660), board)


def badge():
    card = group(rod("M-20-170C-120-330-330-250-420-420M20-170C80-300 260-280 330-460", RED, 22), block(-26, -190, 52, 60, STEEL, 8),
                 faint(0.3, rect(-238, -124, 500, 310, INK, 26, 0)), rect(-250, -140, 500, 310, CREAM, 26, 7),
                 path("M-250-50v-64q0-26 26-26h448q26 0 26 26v64Z", TEAL, 7), rect(-34, -126, 68, 16, INK, 8, 0),
                 group(trolley_mark(0, 0, CREAM), at=(-190, -94), scale=1.3), lettering(140, -76, 44, "No.001", LAMP),
                 rect(-218, -24, 150, 166, QUIET, 10), path("M-204 140q4-56 61-56t61 56Z", EDGE, 0), disc(-143, 44, 36, EDGE, 0),
                 lettering(-146, 62, 52, "?", CREAM), lettering(78, 84, 118, "店长", INK), stroke("M-36 122h240", QUIET, 6),
                 faint(0.3, path("M130 167q20-60 80-50 20-40 37-30v58q0 22-24 22Z", WOOD, 0), oval(100, 150, 12, 7, WOOD, 0)),
                 faint(0.35, path("M20-136h60L-60 166h-60Z", "#FFFFFF", 0)), at=(452, 390), turn=-7)
    hand = group(rect(-70, 110, 140, 300, TEAL, 14), rect(34, 130, 33, 280, dark(TEAL), 0, 0),
                 path("M-58 110q-44-70-10-140l130-10q26 80-4 150Z", SKIN), rect(-78, 98, 156, 42, CREAM, 12), at=(300, 610), turn=22)
    thumb = rod("M268 640q-4-50 44-98", SKIN, 46) + path("M232 650l70 20 10-50-60-20Z", SKIN, 0) + group(rect(-13, -16, 26, 30, light(SKIN), 11, 3), at=(310, 544), turn=42)
    return plate(920, bricks(0, 640, "#8A6F66"), tiles(630, 846, SAND), faint(0.5, shelf_unit(-110, "食品", "#C8672F", (tin_row(70, 0, (RED, AMBER, MOSS)),) * 3)),
                 faint(0.5, shelf_unit(760, "五金", "#5577A8", (tin_row(20, 0, (TEAL, RED, AMBER)),) * 3)),
                 faint(0.13, rays(452, 390, 800, 14, LAMP)), glow("sun", 452, 390, 470, LAMP, 0.6), hand, card, thumb,
                 sparkle(706, 218, 44, "#FFFFFF"), sparkle(760, 290, 20, CREAM), sparkle(170, 300, 26, CREAM), sparkle(690, 610, 22, CREAM))


def fog_comes():
    return plate(470, sky("#3C4258", "#A9ADB8", 440), moon(740, 90, 36, "#D5D8E0"), ruins(2, 340, "#A9ADB8", tallest=270), fog(170, 0.4, 1),
                 ground(2, 336, 440, "#4E5266"), street_lamp(110, 350, 250, False), shop(470, 350, 1.02, shade=0.25), doorlight(470, 356, 90),
                 person(470, 350, TEAL, BODY, scale=0.52), trolley(800, 392, 0.8, 6), fog(262, 0.42, 5), fog(310, 0.3, 12))


def six_arrive():
    queue = "".join(neighbour(i, 396 + i * 92, 384 + i % 2 * 8, 0.84 - (i == 3) * 0.18, True, pack=(None, WOOD, None, None, RED, MOSS)[i], wave=i == 0)
                    for i in range(6))
    sign = group(stroke("M-30-20L0-48 30-20", INK, 3), block(-56, -22, 112, 50, CREAM, 6), lettering(-4, 16, 34, "营业中", RED), at=(40, 270), turn=-6)
    return plate(470, sky("#7C86AC", "#FBD9A0", 440), halo(700, 130, 130, CREAM, 0.16), disc(700, 130, 46, "#FFF0C4", 0), birds(500, 80),
                 ruins(6, 340, "#FBD9A0"), ground(3, 336, 440, "#94888A"), shop(150, 350, 1.08), group(sign, at=(16, 0)),
                 person(230, 386, TEAL, BODY, scale=0.88, reach=True), queue)


def they_come():
    far = "".join(brute(x, 338, 0.42, flip=True, shade=0.85) for x in (470, 560, 690, 800, 870))
    return plate(470, sky(NIGHT, "#6A3448", 440), stars(4, 150), moon(650, 100, 54, "#F2B8A0"), ruins(8, 330, "#6A3448", NIGHT),
                 ground(5, 326, 440, ASPHALT), shop(120, 344, 0.98, shade=0.3), street_lamp(400, 360, 260), far, fog(270, 0.12, 2),
                 brute(850, 400, 1.25, BLOOD, True), brute(710, 384, 0.95, VIOLET, True), brute(580, 392, 0.85, flip=True, shade=0.45),
                 eyes(760, 190, 0.7), eyes(520, 220, 0.6), person(170, 388, TEAL, BODY, scale=0.84, reach=True), lantern(228, 372, 0.85), sandbags(280, 400, 2))


def empty_plate():
    return svg(984, 600, f'<rect x="4" y="4" width="976" height="592" rx="22" fill="{INK}" fill-opacity="0.45" stroke="{EDGE}" '
               'stroke-width="5" stroke-dasharray="22 20"/>', group(trolley_mark(0, 0, EDGE), at=(492, 296), scale=3))


def backdrop():
    rng = random.Random(7)
    stock = ""
    for y in range(260, 2300, 280):
        x = rng.randint(-30, 20)
        while x < 1080:
            w, h = rng.choice(((70, 96), (70, 96), (54, 150), (150, 130), (110, 180)))
            stock += rect(x, y - h, w, h, "#272538", 10, 0) + rect(x, y - h * 0.62, w, h * 0.26, "#2E2B40", 0, 0) if rng.random() < 0.7 else ""
            x += w + rng.randint(10, 30)
        stock += rect(0, y, 1080, 26, "#302C42", 0, 0) + rect(0, y + 26, 1080, 20, "#171622", 0, 0)
    return svg(1080, 2200, rect(0, 0, 1080, 2200, "#1D1C2B", 0, 0), stock, glow("lamp", 540, 300, 1000, AMBER, 0.16))


def pictures():
    for number, draw in enumerate((dark_aisles, shutter, blackboard, badge), 1):
        yield f"Question{number}", draw()
    for number, draw in enumerate((fog_comes, six_arrive, they_come), 1):
        yield f"Story{number}", draw()
    yield "EmptyPlate", empty_plate()
    yield "Backdrop", backdrop()
