"""The pictures before and after a night: the horde, the start buffs, the warning, victory, the breach and defeat."""
from gradients import spot

from .scenery import *

TICK = disc(36, 36, 32, AMBER) + stroke("M21 37l11 12 20-25", INK, 8)


def horde():
    far = "".join(brute(x, 252, 0.5, shade=0.86, flip=x > 452) for x in range(30, 900, 66))
    return framed(
        WIDTH, 300, sky(NIGHT, "#7A3550", 300), stars(3, 110), moon(770, 84, 52, "#F0B9A0"), cloud(724, 122, 0.8, "#3A2842"),
        ruins(4, 240, "#6B3050", NIGHT, 170), ground(2, 238, 300, ASPHALT, False), far, street_lamp(36, 290, 200),
        brute(150, 306, 0.8), brute(268, 318, 0.9, VIOLET), brute(760, 308, 0.8, flip=True),
        brute(640, 318, 0.86, flip=True), brute(858, 330, 0.92, VIOLET, True), brute(452, 346, 1.5, BLOOD, shade=0.3))


def alarm():
    ticks = "".join(group(stroke("M0-50v8", INK, 4), turn=hour * 30) for hour in range(12))
    bells = "".join(group(path("M-32 0a32 32 0 0 1 64 0Z", AMBER), at=(side * 44, -60), turn=side * 36) for side in (-1, 1))
    return svg(220, 180, group(
        rod("M-40 56l-16 22M40 56l16 22M0-68v-18", STEEL, 6), bells, disc(0, 0, 72, RED), disc(0, 0, 57, CREAM, 4), ticks,
        stroke("M0-36V0l22 16", INK, 7), disc(0, 0, 6, RED, 3),
        stroke("M-94-46q-12 20-8 42M-112-56q-16 30-10 60M94-46q12 20 8 42M112-56q16 30 10 60", LAMP, 5), at=(110, 96), scale=0.86))


def first_aid():
    cot = (rod("M250 200l60 76M310 200l-60 76M590 200l60 76M650 200l-60 76", STEEL, 6) + rect(220, 184, 460, 26, "#5E7048", 12) +
           rect(236, 146, 110, 42, CREAM, 20) + path("M380 188v-34q60-36 130-10t150 10v34Z", TEAL) + rect(366, 142, 44, 48, CREAM, 14))
    return framed(
        WIDTH, 290, rect(0, 0, WIDTH, 290, "#46586A", 0, 0), stroke("".join(f"M{x} 0v230" for x in range(60, 900, 112)), "#3C4C5E", 4),
        rect(-10, 228, 930, 80, dark(WOOD)), group(rect(-54, -44, 108, 88, CREAM, 4), cross(0, 0, 60, TEAL), tape(0, -44, 4), at=(520, 70), turn=3),
        shadow(450, 276, 250), cot, rod("M150 274V40h44M122 276h56", STEEL, 4), rect(176, 50, 38, 60, "#BFE0DC", 12, 4),
        stroke("M195 110q0 70 40 76", CREAM, 3), crate(720, 180, 130, 96), lantern(820, 180, 0.9), medical_kit(752, 152, 0.72),
        carton(30, 220, 70, 56))


def buff_card(tint, *emblem):
    return framed(256, 170, rect(0, 0, 256, 170, dark(tint, 0.5), 0, 0), faint(0.3, rays(128, 92, 240, 12, tint)),
                  halo(128, 88, 92, light(tint), 0.14), *emblem, sparkle(36, 40, 11), sparkle(222, 128, 9))


def start_buffs():
    bolt = path("M14-62L-34 10h28l-12 52L36-14H6Z", LAMP) + stroke("M2-34L-18 0", CREAM, 4)
    yield "BuffDefence", buff_card(TEAL, group(
        path("M0-66q26 16 56 14q4 84-56 118q-60-34-56-118q30 2 56-14Z", STEEL),
        path("M0-50q20 11 42 11q0 62-42 90q-42-28-42-90q22 0 42-11Z", TEAL, 4), path("M0-48q20 11 40 11Q40 22 0 49Z", dark(TEAL, 0.18), 0),
        path("M0 24q-34-22-24-40q12-14 24 2q12-16 24-2q10 18-24 40Z", CREAM, 4), at=(128, 86)))
    cleaver = (rod("M0 30v40", WOOD, 9) + path("M-12-66h46v92h-46Z", "#C9CFD4") + rect(23, -63, 8, 86, CREAM, 0, 0) +
               disc(2, -52, 4, INK, 0))
    yield "BuffAttack", buff_card(RED, star(128, 84, 74, AMBER, 4, 9, 0.66), arrow(78, 32, -42, 1.28), group(cleaver, at=(124, 86), turn=40))
    yield "BuffSpeed", buff_card(AMBER, stroke("M34 70h44M22 92h48M40 114h36", CREAM, 6), rect(128, 14, 26, 18, RED, 4),
                                 disc(141, 92, 62, STEEL), disc(141, 92, 50, "#33405A", 4), group(bolt, at=(141, 92), scale=0.9))


def chosen():
    return svg(314, 342, f'<rect x="12" y="12" width="290" height="318" rx="26" fill="none" stroke="{AMBER}" stroke-width="10"/>',
               group(TICK, at=(240, 2)))


def warning_glow():
    return svg(1080, 2200, spot(540, 1100, 800, 1600, (0, "#3A0A14", 0.25), (0.5, "#8A1410", 0.35), (0.75, "#E0200F", 0.8), (1, "#FF2A1A", 1)))


def warning_tape():
    stripes = "".join(f"M{x} {y}h44l-26 34h-44Z" for x in range(0, 1300, 88) for y in (4, 202))
    sign = path("M0-50L56 46H-56Z", AMBER, 6) + stroke("M0-16v28", INK, 11) + disc(0, 31, 6, INK, 0)
    return svg(1200, 240, rect(-10, 4, 1220, 232, AMBER), path(stripes, INK, 0), rect(-10, 38, 1220, 164, "#7A1F1C"),
               group(sign, at=(220, 120)), group(sign, at=(980, 120)))


def victory():
    return framed(
        WIDTH, 440, sky("#6FA9B8", "#FFE3A0", 440), faint(0.3, rays(740, 230, 900, 14, CREAM)), halo(740, 210, 170, CREAM, 0.2),
        disc(740, 210, 70, "#FFF3C8", 0), cloud(120, 80, 1, CREAM), cloud(560, 50, 0.7, CREAM), birds(790, 70),
        ruins(11, 340, "#F0C890", "#7A6A80", 170), ground(3, 338, 440, "#8C7F7C"), shop(400, 346, 1.02),
        bunting(-10, 90, 206, 84, 6), bunting(648, 126, 914, 110, 7), arrow(560, 428, 158, 0.7),
        person(150, 424, MOSS, "#5A3A2E", "band", 0.92, wave=True), bow(84, 384, 0.72, 170),
        group(person(0, 0, AMBER, BODY, "cap", 0.95, wave=True), at=(690, 428), flip=True),
        group(person(0, 0, TEAL, "#8A8A92", "hard", 0.9, reach=True), at=(834, 424), flip=True), shield(778, 364, 0.8, RED),
        sack(290, 428, 0.7), crate(332, 380, 70, 48), coin(424, 418, 13), coin(448, 424, 11),
        sparkle(86, 200, 14, CREAM), sparkle(664, 180, 12, CREAM))


def breach():
    return framed(
        WIDTH, 480, sky(NIGHT, "#8A3A40", 480), stars(5, 130), moon(110, 84, 40, "#F0B9A0"), ruins(6, 372, "#70303F", NIGHT),
        ground(4, 370, 480, ASPHALT), smoke(640, 120, 1.1), shop(452, 378, 1.1, "breached", 0.35), flame(660, 138, 0.9),
        flame(222, 380, 0.8), doorlight(452, 386, 100), person(432, 446, AMBER, BODY, "cap", 0.92, reach=True),
        shield(500, 380, 1, TEAL), brute(60, 420, 0.85, shade=0.72), brute(846, 420, 0.85, flip=True, shade=0.72),
        brute(160, 500, 1.2, VIOLET), brute(730, 520, 1.45, BLOOD, True, 0.5), rubble(310, 466), can(580, 458, RED, 70, 0.8))


def defeat():
    rng = random.Random(8)
    rain = "".join(f"M{rng.randint(0, 940)} {rng.randint(-10, 330)}l-9 28" for _ in range(70))
    return framed(
        WIDTH, 340, sky("#1C2136", "#59607A", 340), cloud(150, 70, 1.5, "#2C3148"), cloud(760, 56, 1.3, "#2C3148"),
        ruins(9, 280, "#4E5570", NIGHT, 190), ground(6, 278, 340, "#30364C"), smoke(590, 140, 0.9, "#232638"),
        shop(452, 286, 0.92, "ruined", 0.5), rubble(640, 300, "#77788A"), rubble(250, 306, "#77788A"), crow(290, 78),
        eyes(330, 222), eyes(456, 220, 0.8, "#F08070"), street_lamp(850, 300, 220, False, True), trolley(130, 312, 0.8, -24),
        faint(0.3, oval(430, 320, 80, 8, "#9CC3CC", 0)), can(540, 320, RED, 80, 0.7), lantern(740, 326, 0.9),
        faint(0.25, stroke(rain, "#9CC3CC", 3)))


def daybreak():
    dome = "M50 500a400 400 0 0 1 800 0v60H50Z"
    return svg(900, 580, clipped(
        path(dome, INK), group(sky("#2E3560", "#FFC878", 480), at=(0, 80)), stars(2, 210), faint(0.16, rays(452, 420, 700, 16, CREAM)),
        halo(452, 330, 260, CREAM, 0.12), disc(452, 330, 140, "#FFE9B0", 0), ruins(3, 500, "#C98A6A", "#2E2A48", 240),
        ground(1, 498, 580, "#4A4658", False), shop(452, 506, 0.8, shade=0.25), doorlight(452, 512, 60, 120), birds(610, 230)),
        stroke(dome, LAMP, 6))


def next_run_place():
    return svg(184, 224, rect(3, 3, 178, 218, INK, 20, 0),
               f'<rect x="9" y="9" width="166" height="206" rx="16" fill="none" stroke="{QUIET}" stroke-width="4" stroke-dasharray="14 12"/>',
               disc(92, 88, 32, EDGE, 0), path("M40 176q0-50 52-50t52 50Z", EDGE, 0), cross(134, 160, 44, AMBER))


def locked_place():
    stripes = "".join(f"M{x} 224l224-224" for x in range(-200, 200, 44))
    return svg(184, 224, clipped(rect(3, 3, 178, 218, INK, 20), rect(0, 0, 184, 224, dark(TEAL, 0.3), 0, 0),
                                 stroke(stripes, dark(TEAL, 0.42), 14)), rect(3, 3, 178, 218, "none", 20))


def pictures():
    for name, picture in [("Horde", horde()), ("Alarm", alarm()), ("FirstAid", first_aid()), *start_buffs(),
                          ("Tick", svg(72, 72, TICK)), ("Chosen", chosen()),
                          ("WarningGlow", warning_glow()), ("WarningTape", warning_tape())]:
        yield f"PreBattle/{name}", picture
    for name, picture in [("Victory", victory()), ("Breach", breach()), ("Defeat", defeat()), ("Daybreak", daybreak()),
                          ("Place", next_run_place()), ("LockedPlace", locked_place()),
                          ("Confetti", svg(40, 40, star(20, 21, 18, LAMP, 3)))]:
        yield f"NightEnd/{name}", picture
