"""The car park, the shopfront and the pieces of the night screen."""

import random

from .figures import bow
from .pen import *

WIDTH, HEIGHT = 1080, 1720
# The defence grid, as the layout has it.
GRID_LEFT, GRID_TOP, CELL_WIDTH, CELL_HEIGHT = 50, 926, 196, 186
PAINT, NIGHT = "#8E96B4", "#0B0F1F"


def car(colour, burnt=False):
    glass = "#141828" if burnt else "#33476B"
    wheels = "".join(box(x, y, 16, 40, "#14151D", 5) for x in (-60, 44) for y in (-78, 38))
    return (
        box(-50, -98, 124, 222, NIGHT, 30, 0, 0.45)
        + wheels
        + path("M-40-108Q0-116 40-108Q54-100 54-70V84Q54 108 34 110H-34Q-54 108-54 84V-70Q-54-100-40-108Z", colour)
        + shade("M34-106Q52-100 52-70V84Q52 106 32 108Z")
        + path("M-42-46Q0-60 42-46L34-16H-34Z", glass, 4)
        + path("M-34 52H34L40 78Q0 86-40 78Z", glass, 4)
        + box(-34, -16, 68, 68, colour, 6, 4)
        + box(-27, -9, 22, 52, "#FFFFFF", 6, 0, 0.08)
        + path("M-47-30L-40-8V46L-47 62ZM47-30L40-8V46L47 62Z", glass, 0)
        + stroke("M8-36l-16-10M8-36l14-12M8-36l-6 16M8-36l18 10", "#8FA6C9", 2, 0.7)
        + stroke("M-24-100l-4 42M24-100l4 42", INK, 3, 0.5)
        + path(
            "M-46-72q14-14 26 0q8 14-8 16q-16 2-18-16ZM14 88q14-8 28 2q-2 14-18 13ZM10 12q12-8 18 6q0 16-14 12Z",
            "#5B3A30",
            0,
            0.8,
        )
        + box(-44, -108, 20, 10, "#9A9473", 4, 3)
        + box(24, -108, 20, 10, "#141828", 4, 3)
        + (
            path("M-34-100L26-110L44-62L-20-52Z", "#1E1E28", 4) + stroke("M-14-90l30-4M-8-74l30-4", "#4A4652", 5)
            if burnt
            else ""
        )
    )


def trolley():
    return (
        oval(4, 30, 44, 12, NIGHT, 0, 0.4)
        + disc(-18, 28, 6, "#14151D", 3)
        + disc(22, 28, 6, "#14151D", 3)
        + limb("M-44-30h10l12 48h48M-32-20H36L28 8H-25", "#69738F", 3, 3)
        + stroke("M-16-20l3 28M0-20v28M18-20l-3 28M-28-6H32", "#69738F", 2.5)
        + limb("M-50-30h10", "#9A4540", 5, 3)
    )


def cone():
    return (
        oval(4, 18, 26, 8, NIGHT, 0, 0.4)
        + box(-20, 10, 40, 9, "#8F4E2C", 3, 4)
        + path("M-14 11L-4-28H4L14 11Z", "#B5622F", 4)
        + path("M-10-3L-7-14H7L10-3Z", "#B9B4B0", 0)
    )


def barrel(colour):
    return (
        oval(6, 30, 34, 12, NIGHT, 0, 0.4)
        + path("M-25-24V26Q0 40 25 26V-24Z", colour)
        + shade("M10-20V32L24 25V-22Z")
        + stroke("M-25-4Q0 9 25-4M-25 12Q0 25 25 12", INK, 3)
        + oval(0, -24, 25, 10, "#1E1E28")
    )


def tyre():
    return oval(4, 8, 30, 18, NIGHT, 0, 0.4) + oval(0, 0, 27, 19, "#23242F") + oval(0, -3, 12, 7, "#12131B", 3)


def weed():
    return stroke("M0 0q-4-14-14-18M0 0q0-16 3-26M2 0q6-12 16-14", "#3F6152", 4)


def lamp():
    """Stands at the left edge and lights the ground to its right; the origin is the middle of its pool."""
    return (
        oval(0, 0, 300, 190, "url(#lamp)", 0)
        + oval(0, 0, 170, 92, LAMP, 0, 0.07)
        + path("M-92-246L-168-10Q0 80 168-14L-48-250Z", "url(#beam)", 0)
        + oval(-196, 14, 34, 12, NIGHT, 0, 0.5)
        + box(-218, -22, 32, 38, "#4A516B", 5)
        + limb("M-202-20V-230Q-202-276-150-274L-96-268", "#59627F", 9)
        + box(-216, -130, 28, 36, "#A79F86", 2, 3)
        + stroke("M-209-120h14M-209-110h10", INK, 2.5)
        + disc(-70, -250, 80, "url(#bulb)", 0)
        + oval(-70, -252, 24, 11, "#FFF3CF", 4)
        + path("M-108-256Q-100-282-68-280Q-38-278-32-256Z", "#59627F")
    )


def asphalt(rng):
    parts = [box(0, 0, WIDTH, HEIGHT, "#262C42", 0, 0)]
    for _ in range(34):
        patch = polygon(around(9, lambda _: rng.uniform(40, 110)))
        parts.append(
            at(rng.randrange(WIDTH), rng.randrange(HEIGHT), path(patch, rng.choice(("#2B324A", "#22273B")), 0, 0.6))
        )
    grit = "".join(f"M{rng.randrange(WIDTH)} {rng.randrange(HEIGHT)}h{rng.randrange(1, 5)}" for _ in range(520))
    parts.append(stroke(grit, "#454E6E", 3, 0.55))
    for _ in range(17):
        x, y = rng.randrange(WIDTH), rng.randrange(HEIGHT)
        crack = "".join(f"l{rng.randint(8, 34)} {rng.randint(-22, 22)}" for _ in range(5))
        parts.append(
            at(x, y, stroke(f"M0 0{crack}M20 0l10 26l22 8", "#161A2B", 3.5), turn=rng.randrange(180)) + at(x, y, weed())
        )
    return parts


def markings():
    bays = "".join(f"M0 {y}H230M850 {y}H1080" for y in range(170, 860, 136)) + "M230 170V850M850 170V850"
    arrows = "".join(at(540, y, path("M-13-60H13V10H36L0 62L-36 10H-13Z", PAINT, 0, 0.2)) for y in (330, 700))
    parts = [
        stroke(bays, PAINT, 7, 0.26),
        arrows,
        stroke("M380 120q30 260-30 470q-24 110 10 220M440 110q30 260-30 480q-24 110 10 220", "#141827", 15, 0.35),
    ]
    for row in range(3):
        for column in range(5):
            x, y = GRID_LEFT + column * CELL_WIDTH + 8, GRID_TOP + row * CELL_HEIGHT + 8
            w, h = CELL_WIDTH - 16, CELL_HEIGHT - 16
            corners = (
                f"M{x} {y + 34}V{y}h34M{x + w - 34} {y}h34v34M{x + w} {y + h - 34}v34h-34M{x + 34} {y + h}h-34v-34"
            )
            parts += [
                box(x, y, w, h, NIGHT, 12, 0, 0.3),
                box(x + 3, y + 6, w - 6, h - 9, "#8A6F5E", 10, 0, 0.2),
                stroke(corners, "#F2C14E", 6, 0.8),
                stroke(f"M{x + w / 2 - 22} {y + h / 2 + 10}l22-20l22 20", "#F2C14E", 8, 0.16),
            ]
    hazard = "".join(f"M{x} 914l20-18h24l-20 18Z" for x in range(-20, 1090, 52))
    return parts + [box(-5, 894, WIDTH + 10, 22, "#171826", 0, 3), path(hazard, "#D9A63A", 0, 0.85)]


def litter(rng):
    puddle = path("M-70 0q-6-26 34-26q30-14 66 2q46 4 38 28q-14 22-62 16q-66 12-76-20Z", "#1B2340", 0) + stroke(
        "M-36-6h38M14 6h26", "#5A6C9E", 3, 0.7
    )
    drain = (
        oval(0, 0, 42, 32, "#323A55", 4)
        + oval(0, 0, 31, 22, "#2A3149", 3)
        + stroke("M-18-9h36M-23 0h46M-18 9h36", INK, 3)
    )
    parts = [at(690, 520, puddle), at(350, 830, puddle, scale=0.7), at(560, 520, drain)]
    for _ in range(22):
        sheet = box(-9, -12, 18, 24, rng.choice(("#6C7088", "#6F6455", "#56687A")), 1, 2.5) + stroke(
            "M-4-5h8M-4 2h6", INK, 1.5
        )
        parts.append(at(rng.randrange(40, 1040), rng.randrange(200, 880), sheet, turn=rng.randrange(180)))
    return parts


def stains(rng):
    """What earlier nights left behind: slime, and arrows that missed."""
    for x, y in ((430, 610), (640, 790), (720, 380), (250, 850), (520, 250)):
        blot = polygon((px * 1.5, py) for px, py in around(14, lambda i: rng.uniform(8, 14) if i % 2 else rng.uniform(18, 28)))
        yield at(x, y, path(blot, "#4F7048", 0), disc(46, 10, 5, "#4F7048", 0), disc(-44, -14, 4, "#4F7048", 0), opacity=0.5)
    for x, y, turn in ((470, 640, -18), (664, 770, 14), (610, 420, 24), (318, 720, -26)):
        yield oval(x, y, 12, 4, NIGHT, 0, 0.5)
        yield at(x, y, limb("M0 0V-40", "#7A6450", 3, 2), path("M0-30l-7-8v-12l7 6l7-6v12Z", "#8F4540", 2), turn=turn)


def watchers():
    for x, y, size in ((70, 128, 0.9), (228, 116, 0.7), (842, 122, 0.8), (1010, 132, 1)):
        yield at(x, y, path("M-18-5l14 6q-10 8-14-6ZM18-5L4 1q10 8 14-6Z", "#C8F07A", 0), scale=size, opacity=0.8)


def mist():
    banks = ((260, 210, 260, 110), (620, 150, 340, 130), (1000, 220, 280, 110), (520, 300, 300, 70), (880, 330, 240, 60))
    return picture("Art/Night/Mist", 1280, 400, glow("g", "#7FA68A", 0.2), *(oval(*bank, "url(#g)", 0) for bank in banks))


def top_bar():
    return picture(
        "Art/Night/TopBar",
        WIDTH,
        130,
        fade("g", NIGHT, 0.7, 0),
        box(0, 92, WIDTH, 38, "url(#g)", 0, 0),
        box(-8, -8, WIDTH + 16, 100, "#2B2733", 0),
        stroke("M0 85H1080", TEAL, 6),
    )


def wrecks():
    fence = "".join(
        stroke(f"M{x} 150l44-70M{x} 80l44 70", "#48506C", 2.5) for x in (*range(-20, 280, 22), *range(770, 1080, 22))
    )
    posts = "".join(limb(f"M{x} 156V72", "#48506C", 6, 4) for x in (20, 170, 320, 770, 920, 1060))
    return [
        fence,
        limb("M0 80H320M770 80H1080", "#48506C", 4, 3),
        posts,
        at(116, 240, car("#4A5F7D"), turn=96),
        at(974, 374, car("#7A4A48"), turn=-78),
        at(104, 786, car("#3A3843", True), turn=74),
        at(968, 236, car("#44605A"), turn=-93),
        at(770, 210, trolley(), turn=64),
        at(905, 836, trolley(), flip=True),
        at(290, 420, cone()),
        at(330, 452, cone(), turn=76),
        at(790, 850, cone()),
        at(60, 372, tyre()),
        at(92, 392, tyre()),
        at(880, 500, tyre()),
        at(1034, 500, barrel("#41607A")),
        at(1002, 772, barrel("#7A4030")),
        at(270, 232, barrel("#6B4A3A")),
    ]


def car_park():
    rng = random.Random(7)
    defs = (
        glow("lamp", "#FFC860", 0.5)
        + glow("bulb", LAMP, 0.8)
        + glow("spill", "#FF9F45", 0.5)
        + fade("beam", LAMP, 0.3, 0)
        + fade("dark", NIGHT, 0.8, 0)
        + glow("miasma", "#6E9B55", 0.2)
        + radial("corners", (0.5, NIGHT, 0), (1, NIGHT, 0.7))
    )
    return picture(
        "Art/Night/CarPark",
        WIDTH,
        HEIGHT,
        defs,
        *asphalt(rng),
        *markings(),
        *litter(rng),
        *stains(rng),
        *wrecks(),
        box(0, 0, WIDTH, 640, "url(#dark)", 0, 0),
        oval(540, 110, 520, 170, "url(#miasma)", 0),
        oval(540, 860, 800, 1250, "url(#corners)", 0),
        oval(540, 1560, 860, 560, "url(#spill)", 0),
        *watchers(),
        at(236, 610, lamp()),
        at(844, 700, lamp(), flip=True),
    )


def shop_window(x, width, rng):
    goods = "".join(
        box(x + 10 + i, y - h, 13, h, rng.choice((RED, TEAL, "#C9762E", "#7FA650", CREAM)), 2, 2)
        for y in (158, 190)
        for i in range(0, width - 26, 18)
        if (h := rng.randint(8, 22)) > 10
    )
    return (
        box(x, 128, width, 72, LAMP, 3)
        + goods
        + stroke(f"M{x + 3} 160h{width - 6}M{x + 3} 192h{width - 6}", "#9A6A3A", 4)
        + box(x, 128, width, 72, "none", 3)
    )


def shop():
    rng = random.Random(3)
    plank = box(-62, -8, 124, 16, WOOD, 2, 4) + disc(-52, 0, 2, INK, 0) + disc(52, 0, 2, INK, 0)
    sandbags = "".join(
        at(
            x,
            y + rng.randint(-2, 2),
            box(-30, -12, 60, 25, rng.choice(("#B59C6E", "#A48B60")), 12, 4),
            stroke("M-18-4h22", "#DCC799", 3),
            turn=rng.randint(-5, 5),
        )
        for y, start in ((22, 0), (38, 28))
        for x in range(start, 1110, 56)
    )
    awning = "".join(
        path(f"M{x} 100h45v24q-22 18-45 0Z", CREAM if i % 2 else RED, 4) for i, x in enumerate(range(0, 1080, 45))
    )
    vent = (
        box(-44, -22, 88, 44, "#8790A6", 5)
        + disc(-18, 0, 15, "#444B63", 3)
        + stroke("M-28 0h20M-18-10v20M10-10h24M10 0h24M10 10h24", INK, 3)
    )
    bulbs = "".join(disc(x, 141, 13, "url(#bulb)", 0) + disc(x, 140, 4.5, "#FFF6D8", 2) for x in range(45, 1080, 90))
    sign = (
        box(-200, -34, 400, 70, TEAL, 12, 6)
        + box(-190, -25, 380, 52, "none", 7, 3).replace("/>", f' stroke="{CREAM}"/>')
        + '<text y="18" text-anchor="middle" font-family="Smiley Sans" font-size="48" letter-spacing="12" fill="#FFF3CF" stroke="none">平安超市</text>'
        + path("M168 22l22-14v20Z", "#5B3A30", 0)
        + disc(-174, 0, 5, AMBER, 2.5)
        + disc(174, 0, 5, AMBER, 2.5)
    )
    return picture(
        "Art/Night/Shop",
        WIDTH,
        220,
        glow("bulb", "#FFF3CF"),
        box(-10, 30, 1100, 78, "#4C5068", 0),
        stroke("M0 62H1080M0 84H1080", "#3E4259", 3),
        box(-10, 104, 1100, 120, "#8C6B55", 0),
        *(shop_window(x, w, rng) for x, w in ((20, 190), (228, 190), (662, 190), (870, 190))),
        shop_window(436, 208, rng),
        at(100, 168, plank, turn=-14),
        at(120, 184, plank, turn=8),
        at(980, 172, plank, turn=16),
        box(-10, 202, 1100, 24, "#5A4E55", 0),
        sandbags,
        at(130, 76, vent),
        at(950, 76, vent),
        at(246, 78, box(-24, -18, 48, 38, WOOD, 3, 4), stroke("M-22-16L22 18M22-16L-22 18", INK, 3)),
        at(836, 74, barrel(RED), scale=0.7),
        awning,
        bulbs,
        oval(540, 52, 46, 28, "#3A3442"),
        at(540, 116, sign),
    )


def buff_card():
    """A price tag: an enamel head with its hole, a red band for the name, and paper for the small print."""
    outline = "M64 4H272L332 64V734Q332 756 310 756H26Q4 756 4 734V64Z"
    teeth = "".join("l8.2 9l8.2-9" for _ in range(20))
    return picture(
        "Art/Night/BuffCard",
        336,
        760,
        glow("g", LAMP, 0.5),
        path(outline, "#3A3442", 0),
        path("M64 4H272L332 64V310H4V64Z", "#33405F", 0),
        disc(168, 168, 150, "url(#g)", 0),
        path("M4 370H332V652H4Z", "#EFE2C6", 0),
        path(f"M4 651{teeth}Z", "#EFE2C6", 0),
        shade("M4 372H332V382H4Z", 0.15),
        box(4, 298, 328, 76, "#B8433A", 0),
        stroke("M12 307H324", "#E87A68", 3),
        stroke(outline, INK, 7),
        stroke("M68 13H200M13 70V150", "#6A7BA6", 3),
        disc(168, 32, 14, "#CAB294", 4),
        disc(168, 32, 6, INK, 0),
    )


def pictures():
    yield car_park()
    yield mist()
    yield top_bar()
    yield shop()
    yield centred(
        "Art/Night/Gun",
        130,
        130,
        disc(0, 0, 24, DARK_STEEL),
        limb("M0 30V-38", WOOD, 14),
        at(0, -18, bow(True), scale=1.3),
        disc(0, 12, 7, AMBER, 4),
    )
    yield centred(
        "Art/Night/Slot",
        196,
        186,
        box(-90, -85, 180, 170, LAMP, 18, 0, 0.2),
        '<rect x="-88" y="-83" width="176" height="166" rx="18" fill="none" stroke="#FFE9B3" stroke-width="5" stroke-dasharray="22 14"/>',
        stroke("M-20 0h40M0-20v40", "#FFE9B3", 10, 0.85),
    )
    yield centred(
        "Art/Night/HealFrame",
        196,
        186,
        box(-92, -87, 184, 174, LEAF, 20, 0, 0.25),
        stroke("M-70-87H70q22 0 22 22V65q0 22-22 22H-70q-22 0-22-22V-65q0-22 22-22Z", LEAF, 8),
        at(0, -20, path("M-10-28h20v18h18v20h-18v18h-20v-18h-18v-20h18Z", "#D6FFC9")),
    )
    yield centred("Art/Night/Badge", 64, 64, disc(0, 0, 29, "#CAB294"), disc(0, 0, 23, CREAM, 0))
    yield centred("Art/Night/Bar", 32, 24, box(-16, -12, 32, 24, "#FFFFFF", 7, 0))
    yield centred(
        "Art/Night/Rim",
        96,
        96,
        stroke("M-22-44H22q22 0 22 22V22q0 22-22 22H-22q-22 0-22-22V-22q0-22 22-22Z", "#FFFFFF", 7),
    )
    yield centred("Art/Night/Pip", 44, 44, at(0, 2, star(5, 20, 10, "#FFFFFF", 4)))
    rivets = "".join(disc(x, 12, 3.5, "#CAB294", 2) for x in range(30, 1080, 60))
    yield picture(
        "Art/Night/Counter",
        WIDTH,
        510,
        box(0, 0, WIDTH, 510, "#2B2733", 0, 0),
        box(-8, 2, WIDTH + 16, 20, TEAL, 0),
        stroke("M0 7H1080", "#63C2B4", 2.5),
        rivets,
    )
    yield picture(
        "Art/Night/RosterCard",
        160,
        200,
        box(3, 3, 154, 194, "#3A3442", 16),
        path("M7 18Q7 7 18 7H142Q153 7 153 18V120H7Z", "#55617F", 0),
        disc(80, 72, 47, "#FFFFFF", 0, 0.1),
        stroke("M6 121H154", INK, 3),
    )
    yield buff_card()
    yield centred(
        "Art/Night/Rays",
        640,
        640,
        glow("g", LAMP, 0.5).replace(
            "<radialGradient", '<radialGradient gradientUnits="userSpaceOnUse" cx="0" cy="0" r="320"'
        ),
        *(at(0, 0, path("M0 0L-44-320H44Z", "url(#g)", 0), turn=turn) for turn in range(0, 360, 30)),
    )
