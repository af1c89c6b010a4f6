"""The staff, 256 pixels square, by their id in the name table, which also gives their ages."""

import csv

from .clothes import *
from .faces import *
from .hair import *
from .pen import *
from .props import held

FRAME = rect(4, 4, 248, 248, 30)
SAND, SAGE, DUSK, CLAY, LILAC, SEA, ROSE, SLATE = "#E8BE72", "#9DBB84", "#7FA6CF", "#DE9070", "#AE98CC", "#72B8AC", "#E3A0A6", "#98A4B8"


def person(ground, face, skin, hair, outfit, prop, hat="", trinket="", marks="", over="", build=1.0):
    """`face` names the head, eyes, brows, nose and mouth. `marks` are on the skin; `over` covers the features."""

    def picture(age, side):
        head_shape, eyes, brow, nose, mouth = face.split()
        style, colour = hair
        crease = mix(skin, "#7A3524", 0.5)
        behind, in_front = (locks(shapes, colour) for shapes in STYLES[style])
        if hat:
            behind, in_front = (clipped(rect(-120, -34, 240, 200, 0), part) for part in (behind, in_front))
        slight = build < 1
        cheeks = paired(0, flat(ellipse(36, 27, 11, 7), RED, 0, 0.28 if slight else 0.14))
        features = (cheeks + wrinkles(age, crease) + EYES[eyes] + brows(brow, mix(colour, INK, 0.35), 4 if slight else 6.5)
                    + stroke(NOSES[nose], crease, 3.5) + MOUTHS[mouth])
        brow_shadow = at(0, 6, *(flat(d, crease, 0, 0.3) for d in STYLES[style][1]))
        head = (paired(0, ball(55, 12, 12, skin, stroke("M58 7q5 4 0 10", crease, 2.5), edge=4.5))
                + solid(HEADS[head_shape], skin, marks, brow_shadow, shine=0.2))
        neck = solid(rect(-23, 36, 46, 64, 8), skin, flat(ellipse(0, 56, 34, 20), crease, 0, 0.45), shine=0)
        tilt = f"rotate({side * (age % 3 * 2.5 - 1):g} 0 50)"
        figure = at(128 - side * 7, 116, group(tilt, behind), group(f"scale({build} 1)", neck, outfit),
                    group(tilt, head, at(side * 3, 0, features), at(side * 2, 0, over), in_front, hat, trinket))
        backdrop = dot(128 - side * 7, 122, 104, WHITE, 0, 0.2) + flat("M0 196L256 160V256H0Z", INK, 0, 0.12)
        hand = at(128 + side * 84, 228, held(prop, skin), turn=side * 5)
        return [flat(FRAME, ground), clipped(FRAME, backdrop, figure, hand), stroke(FRAME, INK, 7)]

    return picture


CAST = {
    7001: person(SAND, "square plain soft broad grin", SUNNED, ("crop", BLACK), tee(BLUE) + towel(), "carton", marks=STUBBLE, build=1.1),
    7002: person(SEA, "round smiling soft button smile", WARM, ("low bun", GREY), shirt(ORANGE, CREAM, REFLECTORS), "broom", hat=kerchief(BLUE), build=0.94),
    7003: person(DUSK, "oval bright worried small smile", WARM, ("pixie", BLACK), zipped(GREEN, PIPING), "takeaway", hat=crash_helmet(GREEN), marks=PLASTER),
    7004: person(CLAY, "oval lashes soft small smile", WARM, ("ponytail", DARK), shirt(CREAM) + apron(TEAL), "tin", trinket=hair_clip(YELLOW), build=0.9),
    7005: person(SAGE, "long smiling worried broad gap", DEEP, ("crop", SNOW), jacket(NAVY, CREAM), "scallions", hat=STRAW_HAT, over=goatee(SNOW)),
    7006: person(CLAY, "jowly smiling raised broad laugh", WARM, ("crop", BLACK), wrap(WHITE, RED), "ladle", hat=TOQUE, build=1.14),
    7007: person(SAND, "heart wink raised small grin", FAIR, ("buns", BLACK), wrap(RED, YELLOW), "rocket", marks=SOOT, build=0.88),
    7008: person(LILAC, "oval wide worried button oh", FAIR, ("spiky", DARK), jacket(WHITE, TEAL), "flask", trinket=goggles(ORANGE), marks=SOOT),
    7009: person(SEA, "round narrow cocked button smirk", WARM, ("perm", WINE), shirt(PURPLE, None, BLOSSOMS), "hoops", trinket=EARRINGS, marks=MOLE, build=0.98),
    7010: person(SAGE, "long weary level long smirk", WARM, ("crop", DARK), tee(IRON) + waistcoat(RED, REFLECTORS), "tape", hat=backward_cap(RED)),
    7011: person(SAND, "square narrow stern broad firm", SUNNED, ("crop", GREY), shirt(NAVY) + tie(COAL) + EPAULETTES, "tea", hat=peaked_cap(NAVY, COAL, STEEL), over=moustache(GREY), build=1.06),
    7012: person(ROSE, "square keen level button smile", WARM, ("bob", DARK), shirt(SKY, WHITE) + tie(NAVY) + NAME_TAG, "wheel", build=0.99),
    7013: person(DUSK, "square bright stern broad grin", DEEP, ("flat", BLACK), singlet(RED, DEEP), "dumbbell", trinket=headband(YELLOW, RED), build=1.22),
    7014: person(CLAY, "long weary level long flat", SUNNED, ("crop", BLACK), shirt(NAVY) + apron(WOOD), "blowtorch", hat=WELDING_MASK, marks=STUBBLE + SOOT, build=1.06),
    7015: person(SAGE, "round lashes raised small laugh", FAIR, ("bunches", CHESTNUT), shirt(YELLOW, WHITE) + apron(PINK), "pinwheel", trinket=flower(WHITE), build=0.92),
    7016: person(SAND, "heart lashes stern small smirk", FAIR, ("ponytail", BLACK), zipped(GREEN, PIPING) + strap(BROWN), "arrow", trinket=headband(WHITE, GREEN), build=0.88),
    7017: person(SEA, "square narrow soft broad small", DEEP, ("crop", GREY), jacket(OLIVE, PAPER) + ARMBAND, "sparrow", hat=brimmed_hat(OLIVE, BROWN), over=beard(GREY)),
    7018: person(LILAC, "long keen cocked long lips", FAIR, ("bun", BLACK), wrap(TEAL, CREAM) + TAPE_MEASURE, "scissors", over=glasses("#B8701F"), trinket=PEARLS, build=0.88),
    7019: person(SLATE, "heart weary worried small small", FAIR, ("side", BLOND), hoodie(PURPLE), "catapult", trinket=headphones(RED), marks=FRECKLES),
    7020: person(DUSK, "oval wink soft small lips", FAIR, ("long", CHESTNUT), tee(WHITE, STRIPES), "camera", hat=beret(RED), build=0.88),
    7021: person(SEA, "oval smiling raised long grin", FAIR, ("slick", BLACK), jacket(NAVY, WHITE) + tie(GREEN) + NAME_TAG, "keys", marks=MOLE),
    7022: person(SAND, "jowly narrow cocked broad smirk", SUNNED, ("flat", DARK), singlet(WHITE, SUNNED) + beads(YELLOW, 6), "skewers", over=moustache(DARK), marks=SOOT, build=1.12),
    7023: person(ROSE, "jowly plain stern broad firm", SUNNED, ("bald", BLACK), tee(IRON) + apron(WINE), "cleaver", marks=SCAR, over=beard(BLACK), build=1.2),
    7024: person(SEA, "heart weary soft small small", FAIR, ("low bun", DARK), shirt(PINK, WHITE) + NAME_TAG, "syringe", trinket=NURSE_CAP, build=0.88),
    7025: person(SAND, "long plain worried long smile", SUNNED, ("crop", GREY), shirt("#3F8A55") + strap(WOOD), "letter", hat=peaked_cap("#3F8A55", YELLOW)),
    7026: person(LILAC, "round lashes soft small oh", FAIR, ("bob", PINK), tee(CREAM) + apron(BROWN), "milk tea", trinket=visor(MINT), build=0.86),
    7027: person(DUSK, "square plain level broad gap", DEEP, ("crop", BLACK), tee(OLIVE) + waistcoat(ORANGE, REFLECTORS), "brick", hat=hard_hat(YELLOW), marks=STUBBLE, build=1.12),
    7028: person(SAGE, "long plain cocked long flat", WARM, ("horseshoe", BLACK), shirt(WHITE) + waistcoat(WINE, CHECKS), "set square", over=glasses(square=True), trinket=stroke("M-46-42Q-10-76 44-50M-44-36Q0-64 46-42", BLACK, 3.5)),
    7029: person(SAND, "oval lashes worried small small", FAIR, ("braids", DARK), jacket(OLIVE, CREAM), "book", over=glasses(BROWN), build=0.88),
    7030: person(CLAY, "oval plain cocked button grin", SUNNED, ("spiky", BLACK), tee(CREAM) + apron(BLUE), "spanner", trinket=headband(RED, RED), marks=SOOT + STUBBLE, build=1.06),
    7031: person(SAGE, "round keen raised button lips", WARM, ("perm", BLACK), zipped(PINK, PIPING) + scarf(YELLOW), "fan", trinket=flower(RED) + EARRINGS, build=0.99),
    7032: person(DUSK, "round shut soft broad small", DEEP, ("crop", GREY), tee(CREAM) + waistcoat(OLIVE, flat(rect(24, 110, 26, 22), PINE, 3)), "fish", hat=brimmed_hat(TAN, TEAL, 74), over=moustache(GREY), marks=STUBBLE),
    7033: person(LILAC, "oval weary level button flat", FAIR, ("side", BLACK), shirt(RED, None, CHECKS) + lanyard(PASS), "coffee", over=glasses(square=True), marks=STUBBLE),
    7034: person(SEA, "round smiling soft small laugh", FAIR, ("waves", GINGER), tee(WHITE) + apron(WOOD), "baguette", hat=kerchief(CREAM, RED), marks=FLOUR + FRECKLES, build=0.95),
    7035: person(SLATE, "square keen stern long flat", SUNNED, ("crop", BLACK), shirt(SKY) + tie(NAVY) + waistcoat("#C5E04A", REFLECTORS), "stop sign", hat=peaked_cap(WHITE, NAVY, STEEL), build=1.06),
    7036: person(ROSE, "heart wink cocked long smirk", FAIR, ("quiff", PURPLE), shirt(WHITE) + waistcoat(COAL), "comb", over=goatee(DARK, 12), trinket=ball(-58, 26, 4.5, STEEL, edge=3)),
    7037: person(SAND, "round wink raised button grin", SUNNED, ("bob", GREY), zipped(WINE, BLOSSOMS) + strap(COAL), "bottles", hat=beanie(TEAL, CREAM), build=0.99),
    7038: person(DUSK, "round smiling raised small laugh", "#FFF1E4", ("wild", ORANGE), tee(YELLOW, BLOSSOMS) + RUFF + bow_tie(RED), "oranges", trinket=PARTY_HAT, over=RED_NOSE, marks=paired(0, flat(star(23, 7, 24, 9, 4), SKY)) + flat(ellipse(0, 44, 26, 16), PINK)),
    7039: person(SEA, "jowly smiling stern button grin", WARM, ("bun", DARK), tee(RED) + towel(), "mitt", trinket=headband(PINK), build=0.99),
    7040: person(CLAY, "heart shut raised small oh", WARM, ("pixie", "#3E8FA8"), jacket(NAVY, CREAM) + strap(RED), "guitar", trinket=EARRINGS, marks=FRECKLES, build=0.88),
    7041: person(ROSE, "heart lashes raised small laugh", FAIR, ("long", BLOND), hoodie(MINT), "phone", trinket=CAT_EARS, build=0.86),
    7042: person(SAND, "long bright level broad laugh", SUNNED, ("side", BLACK), zipped(BLUE, PIPING) + lanyard(WHISTLE), "basketball", build=1.1),
    7043: person(SLATE, "jowly smiling worried broad smile", FAIR, ("horseshoe", SNOW), wrap(BLUE, WHITE) + apron(WHITE), "buns", marks=FLOUR, build=1.16),
    7044: person(SAGE, "heart keen level small flat", FAIR, ("sleek", BLACK), jacket(IRON, WHITE) + bow_tie(WINE), "abacus", over=glasses(RED, square=True), trinket=EAR_PENCIL, build=0.88),
    7045: person(CLAY, "long bright raised long grin", DEEP, ("mop", DARK), shirt(TAN) + scarf(TEAL), "crystal", hat=brimmed_hat(WOOD, BROWN), marks=STUBBLE),
    7046: person(SLATE, "square narrow cocked broad small", SUNNED, ("crop", GREY), zipped(ORANGE, REFLECTORS), "dynamite", hat=hard_hat(RED, HEADLAMP), over=moustache(SNOW), marks=SOOT + STUBBLE, build=1.1),
    7047: person(SAND, "square bright stern long smile", WARM, ("crop", BLACK), zipped(NAVY, REFLECTORS), "axe", hat=paired(0, solid("M50-34H66L76 30L56 36Z", AMBER, depth=4)) + hard_hat(RED, emblem(-58)), marks=PLASTER, build=1.14),
    7048: person(DUSK, "heart keen stern small flat", FAIR, ("pixie", BLACK), zipped(WHITE, paired(0, stroke("M30 74Q74 86 78 140", RED, 12))) + lanyard(MEDAL), "bow", trinket=visor(RED), build=0.9),
    7049: person(SAGE, "oval lashes soft long smile", FAIR, ("sleek", GREY), jacket(WHITE, PURPLE) + NAME_TAG, "herbs", over=glasses("#B8701F"), trinket=PEARLS, build=0.9),
    7050: person(SEA, "oval keen stern button grin", SUNNED, ("mop", DARK), shirt(WHITE, NAVY, *(stroke(f"M{x} 60V150", NAVY, 2) for x in range(-75, 80, 15))), "baseball", hat=cap(NAVY, RED, emblem(-58, WHITE)), marks=paired(0, stroke("M16 23h16", COAL, 6))),
    7051: person(CLAY, "long keen stern long firm", "#FFF1E4", ("crop", BLACK), wrap(RED, YELLOW, CHECKS) + EPAULETTES, "spear", hat=OPERA_HELMET, marks=ROUGE, build=1.12),
    7052: person(SAND, "oval lashes level button smile", SUNNED, ("braids", CHESTNUT), shirt(TEAL) + STETHOSCOPE, "parrot", hat=brimmed_hat(PAPER, GREEN, 76), marks=FRECKLES, build=0.92),
    7053: person(LILAC, "oval bright stern small grin", SUNNED, ("bunches", DARK), zipped(RED) + strap(TEAL), "rope", hat=beanie(BLUE, WHITE), trinket=at(0, -6, goggles(COAL, ORANGE)), marks=FRECKLES, build=0.94),
    7054: person(SEA, "jowly narrow stern broad small", SUNNED, ("crop", SNOW), jacket(NAVY, WHITE) + EPAULETTES, "pipe", hat=peaked_cap(WHITE, NAVY), over=beard(SNOW), build=1.14),
    7055: person("#5A68A8", "long bright raised long smile", FAIR, ("wild", SNOW), shirt(IRON) + NAME_TAG, "model rocket", over=glasses() + moustache(SNOW)),
    7056: person(SAGE, "round keen level small smile", SUNNED, ("braids", BLACK), wrap(BLUE, YELLOW), "bow", hat=FUR_HAT, build=0.95),
    7057: person(ROSE, "round smiling raised button smile", WARM, ("bun", SNOW), wrap(WINE, CREAM, BLOSSOMS) + ARMBAND, "palm fan", over=glasses(BROWN), trinket=PEARLS, build=0.9),
    7058: person(SEA, "round shut soft broad small", WARM, ("bald", BLACK), wrap(AMBER, ORANGE) + beads(BROWN, 8), "staff", marks=MONK_DOTS, build=1.14),
    7059: person("#5A68A8", "oval lashes level small smile", WARM, ("pixie", DARK), tee(WHITE, paired(0, stroke("M40 76Q74 86 78 140", BLUE, 7))) + SPACE_COLLAR, "seedling", trinket=headphones(WHITE) + rod("M-62 22Q-56 46-26 46", COAL, 2, 2) + dot(-26, 46, 5, COAL, 3), build=0.99),
    7060: person(SLATE, "long narrow level long smirk", SUNNED, ("crop", SNOW), jacket(BROWN, COAL) + scarf(IRON), "pigeon", hat=FLAT_CAP, over=glasses(tint=COAL), marks=STUBBLE + SCAR),
}


def pictures():
    with open(ASSETS / "tables/StaffName.csv", encoding="utf-8-sig") as table:
        for row in csv.DictReader(table):
            name_id = int(row["ID"])
            yield row["ArtPath"], svg(256, 256, *CAST[name_id](int(row["age"]), side=-1 if name_id % 3 == 0 else 1))
