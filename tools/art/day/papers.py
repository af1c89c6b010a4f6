"""The newspaper, the receipt, and the scenes that head the event and merchant windows."""
import random

from . import people
from .props import *

PRINT = "#3A3442"


def newspaper():
    edge = "M14 20l480-10 490 8-4 760 6 790-70 22-420-6-478 10 4-800Z"
    rules = "M56 236H944M56 246H944M56 596H944M56 1216H944M56 1226H944"
    return svg(1000, 1610, group(path(edge, dark(PAPER, 0.25), 6), at=(20, -4), turn=0.7), path(edge, PAPER, 6),
               faint(0.06, rect(20, 790, 960, 22, INK, 0, 0)),
               faint(0.14, f'<circle cx="860" cy="1120" r="70" fill="none" stroke="{WOOD}" stroke-width="12"/>'),
               lettering(500, 170, 136, "幸存者日报", INK, 14), lettering(500, 220, 32, "油印发行 · 阅后请传给下一位活着的人", PRINT, 3),
               rect(56, 70, 108, 108, RED, 6, 0), lettering(110, 144, 54, "号外", PAPER), stroke(rules, INK, 4),
               faint(0.4, stroke("M56 802H944M56 1008H944", INK, 2)), group(front_page_photo(), at=(56, 268)), tape(40, 36, -40, 110))


def front_page_photo():
    sky, far, near = "#E9CF9C", "#C2A47C", "#8F7660"
    stripes = "".join(path(f"M{x} 176h40v24q-20 16-40 0Z", CREAM if i % 2 else TEAL, 4) for i, x in enumerate(range(470, 830, 40)))
    queue = "".join(group(people.draw(people.SHOPPERS[i], step), at=(x, 300), scale=0.72) for i, x, step in
                    ((6, 70, 0), (1, 170, 1), (4, 250, -1), (9, 330, 0), (5, 430, 1)))
    scene = [rect(0, 0, 888, 310, sky, 0, 0), faint(0.4, rays(250, 170, 700, 14, CREAM)), disc(250, 150, 70, "#FFF1C4", 0),
             skyline(7, 260, 190, far), skyline(12, 270, 110, near), rect(0, 264, 888, 50, "#A8926F", 0, 4), block(480, 110, 340, 164, "#D9B98A"),
             rect(610, 200, 80, 74, LAMP, 0, 4), window(504, 214, 76, 42, "boarded"), window(720, 214, 76, 42, "boarded"), stripes,
             rect(510, 84, 280, 74, TEAL, 10), lettering(650, 138, 48, "平安超市", CREAM, 4), crow(770, 82), weeds(850, 290), queue]
    return clipped(rect(0, 0, 888, 310, INK), *scene) + rect(0, 0, 888, 310, "none")


def receipt():
    teeth = "l20-18 20 18" * 23
    rng, x, bars = random.Random(9), 250, ""
    while x < 690:
        width = rng.choice((3, 3, 6, 10))
        bars += f"M{x} 1652h{width}v56h{-width}Z"
        x += width + rng.choice((4, 7))
    dashes = f'<path d="M56 176H884M56 450H884M56 1218H884" stroke="{PRINT}" stroke-width="4" stroke-dasharray="16 14"/>'
    return svg(940, 1770, path(f"M10 30{teeth}V1742{'l-20 18-20-18' * 23}Z", PAPER, 6),
               faint(0.1, rect(22, 40, 12, 1690, RED, 0, 0), rect(906, 40, 12, 1690, RED, 0, 0)), dashes, path(bars, PRINT, 0),
               star(250, 108, 18, PRINT, 0), star(690, 108, 18, PRINT, 0))


def room(wall):
    return rect(0, 0, 904, 320, wall, 0, 0) + faint(0.5, stroke("".join(f"M{x} 0v320" for x in range(30, 904, 76)), dark(wall, 0.3), 3))


def table(y=250):
    return rect(-5, y, 914, 80, WOOD) + stroke(f"M0 {y + 10}H904", light(WOOD), 4) + stroke(f"M60 {y + 38}h200m240 12h260", dark(WOOD), 3)


def sudden_event():
    stranger = f'<filter id="shade"><feFlood flood-color="{BODY}"/><feComposite operator="in" in2="SourceAlpha"/></filter><g filter="url(#shade)">' + \
        group(people.draw(people.SHOPPERS[13]), at=(560, 296), scale=1.15) + "</g>"
    return framed(904, 320, room("#5C3F4C"), rect(0, 276, 904, 50, "#8F7660"), path("M450 278h210l130 50H300Z", "#E9CF9C", 0),
                  rect(440, 26, 230, 252, TEAL, 4), rect(456, 42, 198, 236, LAMP, 0, 4), stranger, oval(569, 126, 5, 7, CREAM, 0), oval(594, 126, 5, 7, CREAM, 0),
                  path("M670 26l74-18v298l-74-28Z", dark(TEAL, .2)), board(708, 120, 90, -14), board(708, 210, 90, 16),
                  halo(820, 70, 130, RED, 0.8), path("M794 88q0-52 26-52t26 52Z", RED), rect(786, 86, 68, 14, STEEL, 4), stroke("M810 70q0-16 8-22", CREAM, 4),
                  carton(60, 204, 110, 90), carton(150, 230, 80, 68), can(262, 286, RED, 70), can(820, 280, AMBER, -20),
                  star(340, 150, 74, AMBER, 5, 9, 0.7), path("M328 104h26l-6 60h-14Z", RED, 4), disc(341, 186, 11, RED, 4))


def daily_event():
    return framed(904, 320, room("#C9A87A"), boarded_window(660, 60, 180, 110), bulbs(-10, 460, 6, 18, 6), bulbs(460, 914, 6, 18, 6),
                  group(people.draw(people.CASHIER), at=(400, 330), scale=1.3), group(people.draw(people.SHOPPERS[2]), at=(590, 336), scale=1.35, flip=True),
                  table(), till(250, 268, 1.25), plant(80, 270, 1.1), cat(790, 278, 1.3), can(486, 250, RED), coin(530, 276, 13), coin(552, 284, 13))


def story_event():
    route = f'<path d="M-110 40q50-70 100-30t110-50" fill="none" stroke="{RED}" stroke-width="5" stroke-dasharray="10 10"/>'
    chart = group(rect(-140, -84, 280, 168, PAPER, 3), path("M-137 0q70-30 110 20t164 10v22q-120 40-170-8t-104-22Z", "#9CC3CC", 0),
                  faint(0.3, stroke("M-46-84v168M46-84v168M-140 0h280", INK, 2)), route, stroke("M88-52l24 24m0-24l-24 24", RED, 7), pin(-110, 36), tape(0, -84, 3),
                  at=(700, 130), turn=4)
    waves = faint(0.8, *(stroke(f"M{506 + gap} {46 - gap * .7:g}q{gap * .8:g} {gap * .7:g} 0 {gap * 1.4 + 10:g}", LAMP, 4) for gap in (10, 26)))
    return framed(904, 320, room("#2F3550"), chart, table(), halo(190, 200, 280, strength=0.55), lantern(190, 276, 1.8), radio(390, 272, 2), waves,
                  group(path("M-80 0l14-30h132l14 30Z", CREAM, 4), stroke("M0-30V0M-56-18h40M16-18h40M-60-9h44", QUIET, 3), at=(620, 298)), kettle(810, 290, 1.1))


def merchant_stall():
    canopy = "".join(path(f"M{x} -5h76v40q-38 30-76 0Z", CREAM if i % 2 else PLUM) for i, x in enumerate(range(-4, 904, 76)))
    return framed(904, 360, rect(0, 0, 904, 360, "#4B3A55", 0, 0), halo(220, 200, 330, strength=0.5), skyline(3, 300, 170, "#3D3049"),
                  group(people.draw(people.MERCHANTS[0]), at=(220, 400), scale=1.6), table(296), canopy,
                  sack(820, 330, 0.9), carton(690, 270, 80, 60), can(640, 306, TEAL), coin(380, 322, 16), coin(410, 330, 16), coin(396, 308, 16),
                  path("M420 86h420q28 0 28 28v92q0 28-28 28H420q-28 0-28-28v-14l-44-8 44-26v-44q0-28 28-28Z", CREAM))


def news_icon(*parts):
    return svg(130, 130, disc(65, 65, 60, "#E2CFA4", 4), *parts)


def pictures():
    yield "Newspaper", newspaper()
    yield "Receipt", receipt()
    yield "SuddenEvent", sudden_event()
    yield "DailyEvent", daily_event()
    yield "StoryEvent", story_event()
    yield "MerchantStall", merchant_stall()
    yield "NewsWeather", news_icon(star(52, 52, 36, AMBER, 3, 10, 0.72), disc(52, 52, 18, LAMP, 3),
                                   path("M42 96q-16-2-12-16q4-10 16-8q6-22 28-14q10 4 12 14q20-2 20 12q0 12-14 12Z", CREAM, 4))
    yield "NewsSurvivor", news_icon(clipped(disc(65, 65, 58, INK), group(people.draw(people.SHOPPERS[1]), at=(62, 186), scale=0.78)))
    yield "NewsLocality", news_icon(path("M24 74l26-8 30 8 26-8v32l-26 8-30-8-26 8Z", MOSS, 4), path("M65 90Q38 60 42 44q6-20 23-20t23 20q4 16-23 46Z", RED, 4),
                                    disc(65, 47, 9, CREAM, 3))
