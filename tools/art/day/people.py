"""Customers, merchants and the cashier, all from one kit. A figure faces right and stands on the origin."""
from dataclasses import dataclass

from .props import *

FAIR, TAN, BROWN = "#F6CDA6", "#E3AA7A", "#B97C52"
BLACK, CHESTNUT, GREY, GINGER = "#33293A", "#6B4430", "#D5D0CB", "#C8672F"
DENIM = "#46507A"


@dataclass
class Figure:
    coat: str
    hair: str = BLACK
    cut: str = "short"
    skin: str = FAIR
    wear: str = "jacket"
    trim: str = CREAM
    legs: str = DENIM
    hat: str = ""
    face: str = ""
    bag: str = ""
    girth: int = 30
    size: float = 1


def leg(f, hip, swing, shade):
    foot, lift = hip + swing, 5 if swing > 0 else 0
    return (rod(f"M{hip} -46L{foot} {-15 - lift}", dark(f.legs, shade), 14) +
            path(f"M{foot - 12} {-16 - lift}h18q14 3 14 15h-32Z", dark("#6A4A3C", shade), 4.5))


def torso(f, back):
    w = f.girth
    hem = {"long": -24, "dress": -28}.get(f.wear, -42)
    flare = w + {"long": 6, "dress": 13}.get(f.wear, 2)
    outline = f"M{6 - w} -110Q0-120 {w - 6} -110Q{w + 4} -84 {flare} {hem}Q0 {hem + 10} {-flare} {hem}Q{-w - 4} -84 {6 - w} -110Z"
    parts = path(outline, f.coat, 0) + path(f"M{6 - w} -110l10-3Q{8 - w} -80 {13 - flare} {hem + 3}l-13-3Q{-w - 4} -84 {6 - w} -110Z", dark(f.coat), 0)
    if f.wear == "stripes":
        parts += stroke("".join(f"M{2 - w} {y}q{w} 7 {2 * w - 4} 0" for y in (-90, -74, -58)), f.trim, 6)
    elif f.wear == "vest":
        parts += stroke(f"M{-w} -64q{w} 7 {2 * w} 0M-10-112v48M16-112v48", f.trim, 7)
    elif back:
        parts += group(rect(-8, -8, 16, 16, light(f.coat, 0.25), 2, 2.5), at=(8, -66), turn=10)
    elif f.wear in ("apron", "dress"):
        parts += path(f"M-6-100h26l{w - 22} {hem + 96}q-20 7 {-w - 12} 2Z", f.trim, 3.5) + rect(1, -72, 17, 13, dark(f.trim, .15), 2, 2.5)
    else:
        parts += (path("M-2-113l12 26 10-26Z", f.trim, 3) + stroke(f"M10-88V{hem + 3}", dark(f.coat, 0.55), 3) +
                  disc(17, -76, 2.5, LAMP, 0) + disc(17, -62, 2.5, LAMP, 0))
    return parts + path(outline, "none")


def hair_behind(f):
    return {
        "long": path("M-40-168q-16 44-6 70q16 8 34-2l40-6q16-4 14-50Z", f.hair),
        "bob": path("M-42-166q-12 34-2 52q14 6 30 0h48q14-10 10-46Z", f.hair),
        "bun": disc(-26, -194, 18, f.hair),
        "tail": path("M-36-180q-34-6-30 34q2 22-6 32q34-4 32-44Z", f.hair),
        "pigtails": disc(-46, -132, 15, f.hair) + disc(46, -134, 14, f.hair),
        "curls": "".join(disc(x, y, 18, f.hair) for x, y in ((-38, -146), (-38, -174), (-18, -192), (10, -194), (32, -180))),
    }.get(f.cut, "")


def hair_over(f, back):
    if f.cut == "bald":
        return path("M-42-156q42 18 84 0q0 26-12 30q-30 8-60 0q-12-6-12-30Z" if back else "M-42-160q14-4 16 6l-4 24q-14-8-12-30Z", f.hair, 4)
    shine = stroke("M-22-182q10-8 24-8", light(f.hair, 0.25), 4)
    if back:
        return path("M-43-150q-4-46 43-46t43 46q-2 26-20 30q-23 6-46 0q-18-4-20-30Z", f.hair) + shine
    if f.cut == "spiky":
        return path("M-41-136l-9-30 8-2-4-22 18 4 6-18 16 10 14-12 8 14 20-2-2 14 12 14-22 0-12-8-12 12-14-2-6 28Z", f.hair)
    fringe = "q-10 4-22-2l-4-10-6 12q-20 4-32 0" if f.cut in ("bob", "pigtails") else "q-24 2-38-14q-8 14-26 14"
    return path(f"M-41-136q-14-58 41-60q42 0 44 34{fringe}l-4 26Z", f.hair) + shine


def features(f):
    eyes = "".join(oval(x, -148, 4.2, 6, INK, 0) + disc(x + 1.2, -150.5, 1.5, CREAM, 0) for x in (7, 29))
    cheeks = faint(0.35, oval(-3, -134, 8, 5, RED, 0), oval(35, -135, 4, 4, RED, 0))
    smile = stroke("M13-131q6 6 12 0", INK, 3.2)
    extra = {
        "beard": path("M-18-140q10 8 22 4q14-6 36 0q2 34-26 34t-32-38Z", f.hair, 4) + stroke("M14-127h11", INK, 3),
        "moustache": path("M19-139q-14-3-18 11q12 2 18-4q7 6 17 3q-4-13-17-10Z", f.hair, 3),
        "glasses": faint(0.35, disc(6, -148, 11, CREAM, 0), disc(31, -148, 11, CREAM, 0)) + disc(6, -148, 11, "none", 3) +
                   disc(31, -148, 11, "none", 3) + stroke("M-5-150l-14-2", INK, 3),
        "mask": stroke("M0-137l-20-9M0-122l-20-14", CREAM, 3) + path("M-2-139h42q0 26-21 26t-21-26Z", "#BFE0E4", 3.5),
        "gasmask": path("M-12-164h52q8 30-8 46h-28q-18-14-16-46Z", OLIVE, 4) + disc(5, -149, 10, "#BFE0E4", 4) +
                   disc(30, -149, 10, "#BFE0E4", 4) + disc(20, -122, 14, STEEL, 4) + disc(20, -122, 6, BODY, 0),
        "plaster": group(rect(-10, -4, 20, 8, CREAM, 3, 2), at=(-2, -134), turn=-25),
        "shades": path("M-6-157h46v10q-2 8-10 8t-11-10q-4 10-14 10t-11-10Z", BODY, 3) + stroke("M1-152h6", STEEL, 3),
    }.get(f.face, "")
    return disc(-22, -143, 8, f.skin, 4) + cheeks + eyes + smile + extra


def hat(f, back):
    c = f.trim
    return {
        "cap": path("M-42-166q0-36 42-36q38 0 41 36Z", c) + ("" if back else path("M12-172h34q16 2 18 12H12Z", dark(c), 4.5)),
        "beanie": disc(-4, -208, 9, CREAM, 4) + path("M-41-170q2-34 41-34t41 34Z", c) + rect(-45, -178, 90, 17, light(c, .25), 7),
        "helmet": path("M-44-168q0-38 44-38t44 38Z", AMBER) + rect(-8, -210, 16, 40, light(AMBER), 5, 4) + rect(-50, -172, 106, 11, AMBER, 5),
        "pot": rod("M-44-182h-20", BODY, 6) + block(-42, -204, 84, 38, STEEL, 9) + rect(-48, -171, 96, 9, light(STEEL), 4, 4),
        "straw": path("M-68-164L0-214l68 50q-68 16-136 0Z", "#E2BE6C") + stroke("M0-210l-30 48M0-210l4 50M0-210l36 48", dark("#E2BE6C"), 3),
        "scarf": path("M-44-140l-18 6 8 14 14-12Z", c, 4) + path("M-44-136q-12-62 44-63q40 0 44 32q-44-12-62 6l-10 28Z", c) +
                 "".join(disc(x, y, 3.5, CREAM, 0) for x, y in ((-28, -170), (-8, -186), (16, -185), (-34, -152))),
        "brim": path("M-34-176l6-32q28 8 56 0l6 32Z", CHESTNUT) + rect(-34, -186, 68, 11, c, 0, 3) +
                path("M-66-172q66-14 132 0q-66 20-132 0Z", light(CHESTNUT, 0.12)) + path("M-24-184q-26-14-22-34q20 8 22 34Z", CREAM, 3),
        "goggles": rect(-43, -181, 86, 10, CHESTNUT, 4, 3) + ("" if back else disc(4, -178, 12, LAMP, 4) + disc(29, -178, 12, LAMP, 4)),
        "bandage": path("M-42-176q42-12 82-4l3 14q-44-8-86 4Z", CREAM, 3.5),
    }.get(f.hat, "")


def load(f, x):
    """What is carried on the back, centred on x."""
    if f.bag == "pack":
        return block(x - 24, -118, 48, 64, RUST, 13) + rect(x - 16, -84, 30, 22, light(RUST, .2), 5, 3.5) + rect(x - 29, -132, 58, 20, OLIVE, 10)
    if f.bag == "sack":
        return sack(x, -56, 0.85)
    if f.bag == "wares":
        return (rod(f"M{x - 14} -170v-46", WOOD, 4) + path(f"M{x - 14} -218l-26 9 26 11Z", RED, 3.5) + carton(x - 26, -188, 50, 40) +
                block(x - 34, -152, 66, 104, PLUM, 14) + stroke(f"M{x - 34} -122h66M{x - 34} -76h66", CHESTNUT, 6) +
                rect(x - 38, -60, 70, 20, RED, 10) + disc(x - 22, -98, 15, STEEL, 4) + disc(x - 22, -98, 7, dark(STEEL), 0))
    return ""


def held(f, x, y):
    return {
        "basket": can(x - 9, y + 6, RED, -12, 0.5) + stroke(f"M{x - 20} {y + 14}q20-26 40 0", INK, 4) + basket(x, y + 40, TEAL, 0.76),
        "tote": rod(f"M{x + 8} {y + 14}l12-22", MOSS, 6) + stroke(f"M{x - 11} {y + 12}q11-22 22 0", INK, 4) +
                path(f"M{x - 18} {y + 10}h36l4 32h-44Z", CREAM, 4) + star(x, y + 27, 10, TEAL, 0),
        "case": block(x - 22, y + 7, 44, 32, CHESTNUT, 5) + rect(x - 4, y + 13, 8, 8, AMBER, 1, 2),
        "jerrycan": block(x - 16, y + 5, 34, 38, RED, 6) + stroke(f"M{x - 7} {y + 16}l14 18m0-18l-14 18", dark(RED, .4), 3),
        "cane": rod(f"M{x + 8} {y - 2}v52M{x + 8} {y - 2}q-8-12-16 0", WOOD, 4),
        "teddy": oval(x + 3, y + 22, 10, 13, WOOD, 3.5) + disc(x - 5, y, 5, WOOD, 3) + disc(x + 13, y, 5, WOOD, 3) + disc(x + 4, y + 7, 10, WOOD, 3.5),
        "wares": lantern(x + 2, y + 44, 0.6),
    }.get(f.bag, "")


def draw(f, step=0, back=False):
    swing, w = step * 13, f.girth
    near, far = (6 - w - swing * 0.7, -60), (w + 1 + swing * 0.7, -62)
    head = oval(0, -152, 42, 40, f.skin)
    face = [head, hair_behind(f), hair_over(f, True)] if back else [head, hair_over(f, False), features(f)]
    return group(
        "" if back else load(f, -w - 12) + hair_behind(f),
        rod(f"M{w - 10} -100L{far[0]:g} {far[1]}", dark(f.coat, 0.15), 12), disc(*far, 8.5, f.skin, 4),
        leg(f, 12, -swing, 0.25), leg(f, -11, swing, 0), torso(f, back),
        rod(f"M{12 - w} -100L{near[0]:g} {near[1]}", light(f.coat, 0.14), 12), held(f, *near), disc(*near, 8.5, f.skin, 4),
        *face, hat(f, back), load(f, 0) if back else "", scale=f.size)


def strip(f):
    poses = [(step, back) for back in (False, True) for step in (0, 1, -1)]
    return svg(1080, 240, *(group(draw(f, *pose), at=(90 + 180 * i, 232), scale=0.96) for i, pose in enumerate(poses)))


SHOPPERS = [
    Figure(RED, CHESTNUT, "tail", bag="basket", girth=26),
    Figure(OLIVE, BLACK, skin=TAN, wear="long", trim=RED, hat="beanie", face="beard", bag="pack", girth=33),
    Figure(PLUM, GREY, "bun", wear="dress", face="glasses", bag="tote", legs=EDGE, size=0.9),
    Figure("#E8772E", skin=BROWN, wear="vest", hat="helmet", face="moustache", bag="jerrycan", girth=38),
    Figure("#F2C94B", BLACK, "pigtails", wear="long", bag="teddy", legs=RED, girth=25, size=0.76),
    Figure(BLUE, BLACK, "spiky", face="plaster", hat="goggles", bag="pack", legs=BODY, girth=25),
    Figure("#8C8577", GREY, "bald", skin=TAN, wear="long", face="moustache", bag="cane", legs=EDGE, size=0.92),
    Figure("#EDE7DA", BLACK, "bob", wear="long", trim=TEAL, face="mask", bag="case", legs=TEAL, girth=26),
    Figure("#C9A93E", wear="long", trim=BODY, hat="beanie", face="gasmask", bag="sack", legs=BODY, girth=32),
    Figure(MOSS, CHESTNUT, skin=TAN, wear="apron", trim="#D97A8C", hat="scarf", bag="basket", girth=39, size=0.95),
    Figure(CREAM, GINGER, wear="stripes", trim=BLUE, hat="pot", face="plaster", girth=25, size=0.78),
    Figure("#3F4766", BLACK, face="glasses", hat="bandage", bag="case", legs=BODY, girth=26, size=1.04),
    Figure("#D97A8C", GINGER, "long", wear="dress", bag="tote", legs=BODY, girth=25),
    Figure("#5E8FA0", GREY, skin=BROWN, hat="straw", face="beard", bag="sack", legs=CHESTNUT),
    Figure(AMBER, BLACK, "curls", skin=BROWN, wear="stripes", trim=RED, bag="basket", girth=29),
    Figure(BODY, CHESTNUT, skin=TAN, trim=RED, hat="cap", face="shades", bag="jerrycan", legs=OLIVE, girth=36, size=1.04),
]
MERCHANTS = [
    Figure("#8C3F4A", GREY, skin=TAN, wear="long", trim=AMBER, hat="brim", face="moustache", bag="wares", legs=BODY, girth=33),
    Figure("#3E6F73", GINGER, "bob", wear="long", trim=AMBER, hat="brim", bag="wares", legs=BODY, girth=28),
    Figure(RUST, BLACK, skin=BROWN, wear="long", trim=AMBER, hat="straw", face="beard", bag="wares", legs=BODY, girth=34),
]
CASHIER = Figure(CREAM, CHESTNUT, "tail", wear="apron", trim=TEAL, hat="cap", girth=28)


def pictures():
    for kind, figures in (("Shopper", SHOPPERS), ("Merchant", MERCHANTS)):
        for number, figure in enumerate(figures, 1):
            yield f"People/{kind}{number}", strip(figure)
    yield "People/Cashier", svg(180, 240, group(draw(CASHIER), at=(90, 232), scale=0.96))
    yield "People/Shadow", svg(110, 36, faint(0.25, oval(55, 18, 50, 14, INK, 0)))
