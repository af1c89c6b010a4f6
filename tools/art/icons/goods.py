"""Everything in the item table, 160 pixels square, by item id."""

from .common import HEART, coin, material
from .pen import *


def centred(*parts, turn=0, scale=1):
    return at(80, 80, *parts, turn=turn, scale=scale)


def packet(w, h, fill, *markings):
    """A sachet with crimped ends, around the origin."""
    x, y, tooth = w / 2, h / 2, w / 12
    d = (f"M{-x} {-y}" + f"l{tooth:.3f} 5l{tooth:.3f}-5" * 6 + f"Q{x - 8} 0 {x} {y}"
         + f"l{-tooth:.3f}-5l{-tooth:.3f} 5" * 6 + f"Q{8 - x} 0 {-x} {-y}Z")
    return solid(d, fill, *markings, stroke(f"M{-x} {15 - y}h{w}M{-x} {y - 15}h{w}", INK, 3, 0.35))


def jar(fill, lid, *markings):
    return (solid("M46 38H114Q130 46 130 62V130Q130 148 112 148H48Q30 148 30 130V62Q30 46 46 38Z", fill, *markings)
            + box(40, 18, 80, 22, lid, stroke("M54 24v10M67 24v10M80 24v10M93 24v10M106 24v10", INK, 2.5, 0.3)) + gleam("M42 64V84"))


def book(cover, *emblem, spine=None):
    return [centred(box(-48, 40, 98, 26, CREAM, stroke("M-36 58H50", TAN, 3), r=10),
                    box(-50, -66, 102, 116, cover, flat(rect(-54, -70, 21, 130, 0), spine or mix(cover, INK, 0.3), 4), r=8),
                    flat("M20 52H34V73L27 67L20 73Z", RED, 3.5), flat(rect(-20, -54, 58, 15, 3), CREAM, 3), stroke("M-11-46.5h40", WOOD, 3.5, dash="6 6"),
                    at(9, 6, *emblem), turn=-7)]


def peach(x, y, turn):
    return at(x, y, flat("M-22-6A22 22 0 0 0 22-6Q0 6-22-6Z", YELLOW, 3.5), turn=turn)


def battery(colour):
    return box(-9, -62, 18, 14, STEEL, r=3) + box(-23, -52, 46, 110, colour, band(-60, 42, AMBER, 4), flat(cross(0, -35, 9), INK),
                                                 flat("M4-6L-11 22H-1L-5 44L11 14H1Z", CREAM), r=7)


def capsule(colour):
    return box(-13, -28, 26, 56, WHITE, band(-30, 30, colour, 4), r=13)


def walkie_talkie(colour):
    return (rod("M-15-30V-62", IRON, 7) + box(6, -44, 14, 14, RED, r=3, edge=4) + box(-28, -34, 56, 96, colour, r=12)
            + flat(rect(-17, -22, 34, 22, 3), MINT, 4) + stroke("M-9-7v-2M0-7v-5M9-7v-9", TEAL) + stroke("M-15 16h30M-15 29h30M-15 42h30", width=5))


def glove():
    fingers = "".join(rod(f"M{x} 0L{x * 1.25:g} {y}", WHITE, 12, 4.5) for x, y in ((-22, -42), (-7, -54), (8, -52), (22, -38)))
    return (fingers + rod("M-20 22L-44 0", WHITE, 13) + solid("M-30-10Q0-18 30-10Q32 24 22 40H-22Q-32 24-30-10Z", ORANGE,
            *(dot(x, y, 2.6, CREAM) for x in (-15, 0, 15) for y in (2, 15, 28))) + box(-24, 38, 48, 22, WHITE, band(49, 5, RED)))


def knee_pad():
    return (paired(0, box(-40, -34, 40, 17, IRON), box(-40, 17, 40, 17, IRON)) + box(-30, -50, 60, 100, PINK, r=24)
            + solid(ellipse(0, 0, 20, 30), PURPLE, stroke("M-9-11h18M-11 0h22M-9 11h18", width=3.5), depth=6, edge=4))


def coat_body(colour, *markings):
    return (paired(80, solid("M52 44Q28 48 22 70L10 116L32 122L50 80Z", colour, depth=5))
            + solid("M52 42H108Q112 90 122 146Q80 154 38 146Q48 90 52 42Z", colour, stroke("M80 46V152"), *markings))


FOOD = {
    1101: [rod("M84 60L136 14M94 62L148 26", PINE, 4, 4),
           solid("M18 62H142L124 134Q80 152 36 134Z", RED, flat(ellipse(80, 112, 34, 20), CREAM, 3.5), lettering(80, 122, 28, "面", WINE)),
           solid(ellipse(80, 62, 66, 20), WHITE, depth=3), solid(cloud(80, 58, 50, 13, 10), YELLOW, stroke("M40 58q7-10 14 0t14 0t14 0t14 0t14 0t14 0", "#C98A25", 3.5), edge=4, depth=4),
           dot(62, 50, 4, GREEN), dot(100, 64, 4, GREEN), flat(rect(78, 47, 12, 10, 2), BROWN), stroke("M48 32q-9-8 0-14t0-10M72 30q-9-8 0-14", CREAM, 5, 0.8)],
    1102: [box(16, 52, 128, 88, BLUE, band(124, 20, STEEL, 4), flat(ellipse(80, 104, 44, 12), CREAM), r=18),
           *(at(x, 96, box(-17, -13, 34, 26, PINK, dot(-6, -2, 2, WHITE), dot(5, 4, 2, WHITE), edge=3.5), turn=-14) for x in (58, 80, 102)),
           box(14, 32, 132, 40, STEEL, stroke(rect(26, 41, 108, 22, 11), IRON, 3), r=20), rod(ellipse(104, 46, 15, 8), YELLOW, 4, 3)],
    1103: [centred(rod("M0-30V-66", CREAM, 13), paired(0, ball(-9, -71, 10, CREAM)), stroke("M0-70V-50", CREAM, 13),
                   solid("M-13-44H13C20-20 50-6 50 34C50 80-50 80-50 34C-50-6-20-20-13-44Z", "#B5562F", stroke("M-40-10L40 30M-30-30L50 6M40-10L-40 30M30-30L-50 6", PINE, 3)),
                   solid(ellipse(0, 42, 45, 27), CREAM, flat(ellipse(0, 42, 37, 20), "#E8737A"), stroke("M-26 38q10-8 16-4M12 50q10 0 14-8", "#FAD1C8", 3), depth=4, edge=4),
                   dot(0, 42, 7, CREAM, 3), rod("M-14-40H14", RED, 5, 3), turn=42)],
    1113: [solid("M67 28H93Q96 38 108 48Q114 54 112 76Q106 84 112 92V138Q112 150 100 150H60Q48 150 48 138V92Q54 84 48 76Q46 54 52 48Q64 38 67 28Z", GLASS,
                 flat("M40 58q20-8 40 0t40 0V160H40Z", SKY), band(86, 38, BLUE, 4), flat("M80 92q-24 26 0 26t0-26Z", WHITE)), box(64, 11, 32, 18, RED), gleam("M59 62v12")],
    1114: [solid("M34 30L20 16Q80 28 140 16L126 30Q146 90 134 134L144 148Q80 142 16 148L26 134Q14 90 34 30Z", CREAM, band(116, 16, GREEN), stroke("M34 35Q80 42 126 35", RED, 3, dash="6 6")),
           flat("M80 46L114 80L80 114L46 80Z", RED, 4), lettering(80, 92, 33, "米", CREAM)],
    1115: [solid("M58 40H102C150 56 142 116 112 148H48C18 116 10 56 58 40Z", "#8B5334", depth=13), flat("M80 66L114 100L80 134L46 100Z", RED, 4), lettering(80, 111, 30, "酒", LAMP),
           solid("M56 36C42 4 118 4 104 36L118 56L96 52L80 60L64 52L42 56Z", RED, depth=6), rod("M56 37Q80 44 104 37", YELLOW, 4, 3), gleam("M38 84q2-12 10-18")],
    1125: [centred(at(14, -26, box(-34, -36, 68, 70, PINE, *(dot(x, y, 3, WOOD) for x in (-17, 0, 17) for y in (-21, -5))), turn=12),
                   solid("M-46-16l12 8l10-10l12 12l12-10l12 12l12-8l12 10l12-8Q50 30 54 64l-10-5l-10 5l-10-5l-10 5l-10-5l-10 5l-10-5l-10 5l-10-5l-12 5Q-44 30-46-16Z", OLIVE,
                         band(14, 30, CREAM), lettering(2, 38, 25, "干粮", OLIVE)), turn=-8)],
    1126: [jar(AMBER, RED, peach(62, 62, 30), peach(102, 70, -40), peach(56, 128, -10), peach(104, 130, 20), band(86, 34, CREAM, 4)),
           solid("M80 88C104 82 106 118 80 118S56 82 80 88Z", ORANGE, stroke("M80 90q6 12 0 26", width=2.5), edge=3.5, depth=5), flat("M80 88q8-14 22-8q-8 12-22 8Z", GREEN, 3)],
    1127: [at(5, 14, solid(HEART, WINE, edge=4.3), scale=1.16), at(5, 0, solid(HEART, RED, stroke("M0 86L100 0", INK, 18), stroke("M0 86L100 0", YELLOW, 12), edge=4.3), scale=1.16),
           at(52, 52, paired(0, solid("M0 0C-30-26-34 18 0 0Z", YELLOW, edge=4, depth=3)), ball(0, 0, 6, AMBER, edge=4), turn=-40),
           ball(124, 128, 20, BROWN, stroke("M108 124l8-8l4 16l10-16l4 16l8-8", CREAM, 3)), at(34, 130, box(-16, -16, 32, 32, BROWN, stroke(rect(-7, -7, 14, 14, 2), PINE, 3)), turn=-14)],
    1137: [centred(packet(100, 128, GREEN, band(8, 42, RED), flat(ellipse(0, 20, 34, 18), WHITE, 3.5), lettering(0, -12, 34, "榨菜", CREAM),
                          *(rod(d, "#D8C85A", 5, 2.5) for d in ("M-20 22l22-10", "M-12 12l26 14", "M0 26l20-12"))), turn=9)],
    1138: [at(52, 76, packet(56, 128, BROWN, band(-24, 48, AMBER), at(0, 0, flat(ellipse(0, 0, 12, 17), BROWN, 3), stroke("M0-16q-7 10 0 16t0 16", AMBER, 3), turn=20)), turn=-12),
           rod("M126 98c28-4 26 34-2 32", RED, 7), solid(cylinder(98, 88, 136, 32, 12), RED, band(110, 10, CREAM)), flat(ellipse(98, 88, 32, 12), CREAM, 5), flat(ellipse(98, 89, 24, 7), BROWN),
           stroke("M94 64q-9-9 0-17t0-15M114 64q-9-9 0-17", CREAM, 5, 0.8)],
    1139: [jar(AMBER, PINE, flat("M20 30H140V56q-8 18-16 0q-8 26-18 2q-14-8-22 0q-8 16-16-2H20Z", YELLOW)), flat(polygon(ring(80, 106, 6, (33,))), CREAM, 4),
           paired(80, flat(ellipse(72, 94, 7, 9), GLASS, 3)), solid(ellipse(80, 110, 18, 13), YELLOW, stroke("M78 96v30M88 96v30", width=5), edge=3.5, depth=3), dot(69, 108, 2),
           solid("M40 14H120L134 48L112 42L96 50L80 42L64 50L48 42L26 48Z", RED, stroke("M54 10v40M80 10v40M106 10v40M20 22H140", CREAM, 6, 0.55), depth=4), rod("M36 33H124", PAPER, 3, 2.5)],
}

MEDICINE = {
    1104: [centred(box(-70, -21, 140, 42, colour, flat(rect(-22, -14, 44, 28, 5), CREAM, 3), paired(0, *(dot(x, y, 2.5, WOOD) for x in (-54, -40) for y in (-7, 7))), r=20), turn=turn)
           for colour, turn in (("#DDA273", 38), ("#F3C596", -36))],
    1105: [centred(box(-42, -66, 84, 132, STEEL, stroke("M0-66V66", IRON, 2.5, dash="4 6"), r=10),
                   *(ball(x, y, 10, PINK if y < 40 or x < 0 else IRON, edge=3.5) for x in (-20, 20) for y in range(-48, 49, 24)), turn=-16),
           at(126, 96, box(-9, -52, 18, 92, WHITE, r=9, edge=4), ball(0, 40, 12, RED, edge=4), stroke("M0 36V-20", RED, 6), turn=14)],
    1106: [rod("M56 44V32Q56 24 64 24H96Q104 24 104 32V44", IRON, 8), box(12, 42, 136, 100, RED, band(64, 0.1, INK, 4), r=14), paired(80, box(28, 56, 16, 20, STEEL, r=3, edge=4)),
           dot(80, 102, 29, WHITE, 4), flat(cross(80, 102, 19), TEAL)],
    1116: [solid("M60 96Q110 100 148 84L142 98L150 108L142 118L148 130Q100 144 56 134Z", CREAM, stroke("M90 108l60-10M90 119l60-10M90 130l60-10M114 80v60M125 80v60M136 80v60", TAN, 2), depth=5),
           solid(cylinder(60, 48, 118, 46, 20), WHITE, flat("M10 72q50 30 100 0v36q-50 30-100 0Z", TEAL, 4), flat(cross(60, 105, 13), WHITE)), flat(ellipse(60, 48, 46, 20), CREAM, 5),
           stroke("M54 48c16-8 28 6 6 9s-36-12-8-19s54 10 30 22", WOOD, 3)],
    1117: [solid("M52 38H84Q108 48 108 68V136Q108 148 96 148H40Q28 148 28 136V68Q28 48 52 38Z", "#9A4E26", band(76, 52, CREAM, 4), band(78, 9, TEAL), lettering(68, 118, 26, "碘伏", BROWN)),
           box(48, 14, 40, 26, WHITE), gleam("M40 66q2-8 10-12"), rod("M122 146L134 70", PINE, 4, 3.5), at(135, 62, solid(ellipse(0, 0, 10, 18), WHITE, band(-20, 20, ORANGE), edge=4, depth=3), turn=9)],
    1118: [box(14, 22, 112, 92, WHITE, flat("M0 84Q60 96 130 54V130H0Z", BLUE), flat(cross(38, 47, 13), TEAL), stroke("M62 40h44M62 54h28", IRON, 5)),
           at(60, 122, capsule(RED), turn=-68, scale=1.2), at(120, 112, capsule(YELLOW), turn=28, scale=1.2)],
    1128: [paired(80, rod("M36 56C0 34 0 126 36 104", WHITE, 4, 3.5)),
           solid("M32 50Q80 30 128 50V108Q80 140 32 108Z", SKY, stroke("M42 68Q80 60 118 68M42 84Q80 88 118 84M42 98Q80 114 118 98", BLUE, 4), stroke("M35 48V112M125 48V112", WHITE, 11), stroke("M64 50Q80 46 96 50", WHITE))],
    1129: [box(28, 40, 88, 106, WHITE, band(64, 62, ORANGE, 4), r=16), box(38, 16, 68, 26, GREEN), dot(72, 95, 23, LAMP, 3.5),
           *(stroke(f"M72 95L{x} {y}", ORANGE, 3) for x, y in ring(72, 95, 8, (17,))), ball(132, 108, 14, YELLOW, stroke("M124 114l16-12", width=3), edge=4), ball(120, 135, 15, ORANGE, stroke("M110 132l20 6", width=3), edge=4)],
    1130: [centred(rod("M0 46V88", STEEL, 2, 3), box(-6, -76, 12, 36, STEEL, r=2), box(-20, -84, 40, 11, IRON), box(-9, 40, 18, 16, AMBER, r=3),
                   box(-22, -46, 44, 90, GLASS, band(-22, 80, "#79E26A"), band(-28, 8, COAL), dot(-6, 8, 4, WHITE), dot(-2, 26, 3, WHITE), stroke("M8-10h14M12 3h10M8 16h14M12 29h10", width=3), r=8),
                   box(-33, -52, 66, 11, STEEL), turn=45), sparkle(126, 112, 16), sparkle(36, 40, 12)],
    1140: [solid(cylinder(80, 74, 104, 60, 34), YELLOW), solid(cylinder(80, 66, 82, 64, 38), WINE, depth=4), solid(ellipse(80, 66, 64, 38), RED, stroke(ellipse(80, 66, 52, 29), LAMP, 3), depth=4),
           paired(80, flat("M80 82Q48 80 50 56Q76 56 80 82Z", MINT, 3)), flat("M80 82Q60 60 80 44Q100 60 80 82Z", GREEN, 3)],
    1141: [box(48, 14, 26, 22, RED), solid("M28 58C28 22 94 22 94 58Z", STEEL, depth=6), box(26, 54, 70, 94, WHITE, band(72, 56, BLUE, 4), flat(cross(61, 100, 18), WHITE), r=8),
           solid(cloud(126, 30, 20, 16, 7), GLASS, edge=4, depth=5), stroke("M82 22l14-3M82 30l14 4", GLASS, 4), dot(118, 62, 4, GLASS), dot(138, 60, 3, GLASS)],
    1142: [box(10, 24, 140, 114, STEEL, flat(rect(20, 34, 120, 94, 8), TEAL, 3.5), r=16),
           solid("M36 120V76H46V120Z", WHITE, edge=3.5, depth=2), solid("M36 76V40Q54 52 46 76Z", GLASS, edge=3.5, depth=2),
           paired(84, rod("M76 42L94 102", WHITE, 4, 3), rod(ellipse(96, 111, 8), YELLOW, 3.5, 3)), dot(84, 69, 2.5), rod("M118 44L125 118L132 44", WHITE, 3.5, 3), sparkle(50, 40, 12, WHITE)],
}

PROTECTION = {
    1107: [at(102, 74, glove(), turn=18, scale=0.95), at(62, 86, glove(), turn=-10)],
    1108: [solid("M18 92C12 6 138 0 144 80L146 122Q124 146 84 136L28 120Q18 112 18 92Z", RED, stroke("M20 66Q44 22 112 28", CREAM, 10), stroke("M20 116L84 132Q124 142 148 118", COAL, 12), depth=12),
           solid("M72 62L142 56Q152 78 148 98Q100 110 72 92Q60 76 72 62Z", SKY, gleam("M112 66l-12 26M126 66l-8 18", 5)), ball(68, 78, 10, STEEL, edge=4), stroke("M118 116l14-3M116 125l14-3", width=3.5)],
    1109: [solid("M42 14H62Q80 40 98 14H118Q116 56 138 66V134Q80 156 22 134V66Q44 56 42 14Z", "#56699B", band(96, 16, COAL, 3), depth=11), paired(80, box(42, 26, 19, 12, STEEL, r=2, edge=3.5)),
           box(52, 54, 56, 24, CREAM, flat(star(80, 66, 9), NAVY), edge=4), *(box(x, 92, 27, 42, IRON, stroke(f"M{x} 106h27", width=3), dot(x + 13.5, 106, 3.5, AMBER), edge=4) for x in (35, 66.5, 98))],
    1119: [coat_body(SKY, *(dot(89, y, 3.5, WHITE) for y in (78, 98, 118)), gleam("M58 92l-6 36")), solid("M80 8C108 18 122 54 80 68C38 54 52 18 80 8Z", SKY), flat(ellipse(80, 42, 15, 16), NAVY, 4),
           *(flat(f"M{x} {y}q-14 18 0 18t0-18Z", GLASS, 3) for x, y in ((24, 16), (136, 22)))],
    1120: [solid("M24 22H84Q82 66 98 76Q148 82 146 126H20Q16 96 26 74Z", "#C98A45", flat("M112 70Q96 100 104 130H160V70Z", STEEL, 4), stroke("M22 92Q52 92 54 126", BROWN, 3, dash="5 5"), gleam("M118 96q10 2 15 10")),
           box(20, 14, 68, 18, BROWN, r=8), rod("M70 46h14M72 60l14-2M78 76l12-7", CREAM, 3, 2.5), solid("M16 122H150V136Q150 144 142 144H72L66 136H56V144H16Z", IRON, stroke("M88 136v8M106 136v8M124 136v8M34 136v8"), depth=4)],
    1121: [paired(80, box(14, 48, 24, 16, IRON)), solid("M80 10C146 10 136 80 116 108L80 138L44 108C24 80 14 10 80 10Z", OLIVE), paired(80, ball(56, 60, 21, STEEL), dot(56, 60, 13, MINT, 3.5)), gleam("M49 59l6-6M97 59l6-6", 3.5),
           paired(80, at(36, 116, box(-20, -19, 40, 38, IRON, stroke("M-7-20v40", YELLOW, 8), r=8), turn=-32)), ball(80, 120, 25, STEEL), *(dot(x, y, 3.3) for x, y in (*ring(80, 120, 6, (13,)), (80, 120)))],
    1131: [solid("M24 112C18 18 142 18 136 112Z", RED, band(70, 24, CREAM), stroke("M20 88" + "l10-12l10 12" * 6, TEAL, 4), stroke("M58 54l5 6l5-6M76 54l5 6l5-6M94 54l5 6l5-6", WINE, 3)),
           box(16, 106, 128, 38, RED, *(stroke(f"M{x} 110v30", WINE) for x in range(31, 140, 14)), r=13), solid(cloud(80, 28, 17, 16, 8), CREAM, depth=6)],
    1132: [coat_body(OLIVE, band(104, 11, BROWN, 3), paired(80, *(dot(67, y, 4.5, YELLOW, 2.5) for y in (76, 92, 130)))), flat(rect(72, 102, 16, 15, 2), YELLOW, 3), box(56, 16, 48, 26, BROWN, r=10),
           paired(80, solid("M80 66Q72 36 58 20Q40 22 38 36Q30 46 40 54Q44 66 56 62Q68 72 80 66Z", WOOD, depth=5))],
    1133: [solid("M30 22Q80 2 130 22V138Q80 158 30 138Z", SKY, stroke("M39 28Q80 12 121 28V132Q80 148 39 132Z", GLASS, 3), band(66, 34, NAVY, 4), lettering(80, 92, 25, "防暴", WHITE), gleam("M52 54L76 28M68 56L86 36M88 132l18-20", 5)),
           paired(80, dot(42, 83, 4, STEEL))],
    1143: [at(108, 70, knee_pad(), turn=12), at(54, 92, knee_pad(), turn=-10)],
    1144: [rod("M18 80C0 20 160 20 142 80", ORANGE, 11), solid("M34 58H126Q150 58 150 86Q150 122 114 122Q96 122 90 108Q80 94 70 108Q64 122 46 122Q10 122 10 86Q10 58 34 58Z", YELLOW, depth=5),
           solid("M36 69H124Q139 69 139 87Q139 111 114 111Q102 111 98 101Q80 78 62 101Q58 111 46 111Q21 111 21 87Q21 69 36 69Z", SKY, gleam("M34 98l18-22M48 98l10-12M108 98l18-22"), edge=4, depth=6)],
    1145: [paired(80, rod("M50 62L24 100", YELLOW, 20, 5), ball(20, 108, 12, TEAL)), solid("M48 52H112L114 138H86L80 116L74 138H46Z", YELLOW, band(104, 7, COAL)), paired(80, box(38, 132, 38, 19, TEAL, r=8)),
           box(50, 8, 60, 58, YELLOW, r=25), box(59, 22, 42, 28, SKY, gleam("M70 42l10-13", 3), r=10, edge=4), flat("M80 72L96 99H64Z", ORANGE, 3.5), stroke("M80 82v6m0 6v.1", width=3.5)],
}

EQUIPMENT = {
    1110: [at(108, 80, battery(RED), turn=12), at(54, 84, battery(TEAL), turn=-7)],
    1111: [centred(flat("M-24-44L-42-66Q0-92 42-66L24-44Z", LAMP, 0, 0.55), box(-17, -8, 34, 84, RED, band(62, 20, STEEL, 4), stroke("M-17 40h34M-17 50h34", WINE, 3), r=8),
                   solid("M-31-44H31V-28L17-4H-17L-31-28Z", STEEL, stroke("M-31-28H31", width=3.5), depth=6), flat(ellipse(0, -44, 31, 10), "#FFF3C4", 5), box(-7, 7, 14, 22, YELLOW, edge=3.5), turn=45)],
    1112: [paired(80, box(24, 130, 22, 16, IRON)), box(62, 18, 26, 16, STEEL), box(24, 62, 112, 66, COAL), box(22, 30, 116, 38, RED, flat("M84 36L70 52H80L76 63L92 46H82Z", YELLOW), r=12),
           ball(54, 98, 24, STEEL, *(stroke(f"M54 98L{x} {y}", IRON) for x, y in ring(54, 98, 8, (17,))), dot(54, 98, 7, RED, 3), edge=4),
           box(86, 76, 44, 44, YELLOW, flat("M96 96a12 12 0 0 1 24 0Z", WHITE, 3), stroke("M108 95l5-7", RED, 3), dot(100, 108, 4.5), dot(116, 108, 4.5), edge=4), rod(rect(14, 44, 132, 86, 14), IRON, 6, 4)],
    1122: [dot(76, 38, 34, LAMP, 0, 0.22), rod(ellipse(134, 118, 12), TEAL, 5), solid(ellipse(76, 130, 56, 17), TEAL, depth=6),
           solid("M54 64Q76 72 98 62V126Q76 138 54 126Z", RED, flat("M50 56H102V82q-6 10-11-2q-5 32-13 2q-6-6-10 0q-8 16-18-4Z", PINK)), stroke("M76 66V52"),
           solid("M78 10C84 26 94 32 92 44C88 62 60 60 60 42C60 30 74 26 78 10Z", AMBER, flat(ellipse(76, 45, 7, 10), "#FFF3C4"), edge=4, depth=3)],
    1123: [centred(rod("M-8 74L4 56V-50C4-82-36-80-36-52", RED, 13, 5), stroke("M1 20V-50q0-14-12-17", "#F58A76", 3.5), solid("M-45-56H-27L-25-30L-35-38L-44-29Z", STEEL, depth=3),
                   solid("M-12 64L3 74L-10 92L-28 80Z", STEEL, depth=3), box(-7, 10, 22, 36, COAL, stroke("M-8 22l24-5M-8 32l24-5M-8 42l24-5", IRON, 3), edge=4), turn=38, scale=0.94)],
    1124: [solid(star(126, 34, 27, 18, 9), YELLOW, edge=4, depth=4), rod("M80 110V142M54 144H106", IRON, 8), solid("M32 42H128L150 120H10Z", STEEL, depth=4),
           solid("M39 50H121L139 112H21Z", "#3565B8", stroke("M59 50L50 112M80 50V112M101 50L110 112M30 69H130M24 90H136", SKY, 2.5), flat("M66 50H88L50 112H26Z", WHITE, 0, 0.25), edge=3, depth=4)],
    1134: [solid("M70 116L146 110L140 120L150 128L142 136L148 146H70Z", STEEL, depth=4), ball(86, 76, 58, IRON), ball(70, 86, 58, STEEL, stroke(ellipse(70, 86, 46), IRON, 2, dash="40 14")),
           dot(70, 86, 34, PINE, 4), clipped(ellipse(70, 86, 26), dot(70, 86, 26, WOOD), dot(84, 78, 24, COAL)), stroke(ellipse(70, 86, 26))],
    1135: [rod("M34 54L96 14", STEEL, 3, 3.5), ball(98, 13, 6, RED, edge=3.5), rod("M126 100H142V68", STEEL, 5, 4), box(134, 52, 17, 24, YELLOW, r=7, edge=4), box(10, 52, 120, 88, TEAL, r=15),
           ball(47, 96, 27, CREAM, *(stroke(f"M20 {y}h54", WOOD, 3.5) for y in range(80, 118, 11)), edge=4), flat(rect(83, 68, 36, 22, 3), LAMP, 4), stroke("M104 71v16", RED, 3.5), ball(101, 113, 13, RED, stroke("M101 113l6-7", CREAM, 3), edge=4)],
    1136: [rod("M104 108H130V118", STEEL, 8), rod("M122 106V96", RED, 6, 3.5), flat("M131 130q-15 20 0 20t0-20Z", SKY, 3.5),
           box(28, 26, 80, 116, GLASS, band(38, 24, "#A9945A"), band(62, 9, PAPER), band(71, 9, COAL), band(94, 50, SKY), flat("M68 100q-24 28 0 28t0-28Z", WHITE), r=12),
           box(22, 14, 92, 18, BLUE, r=8), box(24, 80, 88, 13, WHITE, edge=4), box(22, 134, 92, 16, BLUE)],
    1146: [centred(solid("M-10-72C-4-58 6-54 2-42C-4-30-24-34-24-46C-24-56-14-60-10-72Z", AMBER, dot(-11, -44, 6, "#FFF3C4"), edge=4, depth=3), ball(10, -28, 11, IRON, edge=4), box(8, -22, 24, 14, RED, edge=4),
                   box(-26, -30, 36, 24, STEEL, dot(-14, -18, 3), r=3), box(-27, -8, 56, 78, GREEN, band(8, 10, MINT), flat(rect(-15, 26, 32, 30, 3), CREAM), stroke("M-8 36h18M-8 46h12", RED), r=9), turn=12)],
    1147: [at(82, 84, box(-8, -68, 17, 148, PINE, band(46, 40, COAL, 4), r=8), solid("M12-58L48-44L12-32H-14Q-28-28-44-12Q-62-44-46-74Q-30-60-14-58Z", RED, flat("M-36-80Q-50-46-33-10H-70V-80Z", "#E3EAF0", 3), depth=6), dot(0, -45, 3.5, CREAM), turn=34, scale=0.96)],
    1148: [at(112, 78, walkie_talkie(ORANGE), turn=10), at(52, 86, walkie_talkie(YELLOW), turn=-9)],
}

GIFTS = {
    1201: [box(10, 112, 140, 26, WOOD), box(20, 80, 120, 36, IRON, band(100, 20, "#C9795A", 3), dot(44, 90, 2, STEEL), dot(116, 91, 2, STEEL)),
           at(84, 58, solid("M-66 2Q-30 30 24 16V-14H-20Q-50-12-66 2Z", "#E3EAF0", stroke("M-56 2Q-26 20 24 8", STEEL, 3), depth=3), box(22, -15, 46, 19, BROWN, dot(36, -6, 2.5, LAMP), dot(54, -6, 2.5, LAMP), r=8), turn=-16), sparkle(24, 40, 14)],
    1202: [box(24, 40, 112, 108, PURPLE, band(68, 60, YELLOW, 4), r=20), box(36, 16, 88, 26, IRON),
           flat("M50 118Q46 96 62 76L78 78L76 90L68 90L68 102Q78 94 86 102Q100 88 112 104V118Q80 124 50 118Z", "#E8A46E", 4)],
    1203: [rod("M62 50C62 6 112 6 112 50", RED, 5, 4), solid("M16 52H144L148 142H12Z", WHITE, *(stroke(f"M{x} 40V150", c, 13) for x, c in ((28, BLUE), (54, RED), (80, BLUE), (106, RED), (132, BLUE))),
           stroke("M0 80H160M0 104H160M0 128H160", WHITE, 7, 0.4)), solid("M28 40H132L144 54H16Z", STEEL, stroke("M34 47H126", width=3, dash="2 6"), depth=2, edge=4), rod("M52 70C50 20 104 20 104 70", RED, 5, 4)],
    1204: [rod("M36 84C10 10 110-4 110 46C110 84 56 80 60 46C66 0 156 14 124 84", MINT, 6, 4), paired(80, at(40, 112, box(-12, -34, 24, 70, ORANGE, band(-36, 16, CREAM, 3), stroke("M-12 0h24M-12 12h24", RED, 3), r=11), turn=-10))],
    1205: [box(62, 52, 36, 30, IRON), box(70, 38, 20, 18, STEEL, edge=4), paired(80, box(36, 22, 28, 24, IRON), solid("M32 42H68L76 106H12Z", OLIVE, band(62, 8, COAL)), ball(44, 108, 32, IRON), ball(44, 108, 22, SKY, edge=4)), gleam("M32 106q2-9 11-11M104 106q2-9 11-11")],
    1206: [centred(box(-72, -8, 144, 16, STEEL, stroke("M-12-8l-5 16M0-8l-5 16M12-8l-5 16", IRON, 3)), paired(0, box(-64, -27, 20, 54, IRON, r=7), box(-48, -39, 24, 78, RED, r=8)), turn=-30)],
    1207: [box(34, 40, 62, 110, TEAL, band(130, 24, STEEL, 4), band(70, 36, CREAM), flat(star(65, 89, 13), RED), r=13), box(36, 12, 58, 34, STEEL, r=10), gleam("M46 56v64"),
           solid(cylinder(122, 110, 138, 24, 10), STEEL, depth=6), flat(ellipse(122, 110, 24, 10), AMBER, 4.5), dot(114, 110, 3.5, RED), dot(128, 109, 3.5, RED), stroke("M122 90q-9-9 0-17t0-15", CREAM, 5, 0.8)],
    1208: [solid("M12 36L56 22L104 36L148 22V124L104 138L56 124L12 138Z", PAPER, flat("M14 40l34-8v30l-34 10Z", "#A9C27A"), stroke("M0 112Q50 80 84 106T160 98", SKY, 11), stroke("M34 20V140M0 76L160 66M82 20V140M126 20V140", WHITE, 5),
                 flat("M56 10H104V150H56Z", BROWN, 0, 0.18), depth=4), stroke("M34 108Q50 60 76 76T112 62", RED, 4, dash="5 8"), stroke(ellipse(122, 54, 14), RED, 5), stroke("M117 49l10 10m0-10l-10 10", RED), dot(34, 110, 6, RED)],
    1209: [solid(cylinder(80, 50, 110, 64, 26), BLUE), flat(ellipse(80, 50, 64, 26), SKY, 5), flat(ellipse(80, 50, 50, 17), NAVY, 4),
           *(box(x, y, 22, 46, STEEL, r=8, edge=4) for x, y in ((24, 74), (54, 83), (84, 83), (114, 74))), rod("M17 92Q80 126 143 92", ORANGE, 8, 3.5), box(69, 99, 22, 20, YELLOW, edge=4)],
    1210: [*(rod(d, PAPER, 3, 3) for d in ("M66 116Q54 140 30 142", "M94 118Q104 142 130 144", "M62 82Q40 86 30 108", "M100 82Q124 88 128 112", "M66 122q6 16-4 28", "M42 92q-14-4-24 4")), rod("M80 54V26", GREEN, 4, 3.5),
           paired(80, solid("M78 38Q56 8 30 26Q48 50 78 38Z", GREEN, stroke("M74 37L42 27", width=2.5), edge=4, depth=4)),
           solid("M80 48C108 48 106 80 100 96Q104 116 100 130Q84 122 80 106Q76 122 58 130Q56 112 60 96C54 80 52 48 80 48Z", "#EBCB8B", stroke("M64 66h14M86 74h12M66 96h10", WOOD, 3), depth=6), rod("M58 84Q80 92 102 84", RED, 4, 2.5),
           *(ball(x, y, 7, RED, edge=3.5) for x, y in ((73, 22), (87, 22), (80, 13)))],
    1211: [centred(*(paired(0, solid(f"M{-x} {y - 12}L{-x - 30} {y - 4}L{-x + 2} {y + 12}Z", WHITE, depth=3, edge=4)) for x, y in ((32, -38), (28, 0), (24, 36))),
                   solid("M-36-56Q0-72 36-56L25 58Q0 68-25 58Z", IRON, band(-26, 12, WOOD, 3.5), band(16, 12, WOOD, 3.5)),
                   *(solid(f"M-10 {y + 8}L0 {y - 14}L10 {y + 8}Q0 {y + 13}-10 {y + 8}Z", WHITE, depth=3, edge=3.5) for y in (-44, 0, 44)), turn=32)],
    1212: [box(24, 22, 112, 116, PAPER, r=2), box(14, 12, 132, 16, WOOD, r=8), box(14, 132, 132, 16, WOOD, r=8), rod("M56 90L42 108M92 90L106 108", "#7FA650", 7, 3), box(56, 78, 36, 46, "#7FA650", r=10, edge=3.5),
           stroke("M74 88v28M63 94h22M63 103h22M65 112h18", CREAM, 3), ball(74, 58, 22, "#7FA650", edge=3.5), dot(66, 55, 7, LAMP, 2.5), dot(66, 55, 2), stroke("M79 51l7 7m0-7l-7 7M64 70l5-3l5 3l5-3l5 3", width=2.5),
           stroke(ellipse(82, 97, 11) + "M92 92l18-14h16M96 52l12-8h18", RED, 3.5)],
}

BOOKS = {
    1301: book(TEAL, dot(0, 0, 30, CREAM, 3.5), dot(0, -9, 10, AMBER, 3.5), flat("M-17 19C-17-2 17-2 17 19Z", TEAL, 3.5)),
    1302: book(PINE, rod("M8 8L25 26", BROWN, 7, 3.5), dot(-5, -5, 22, YELLOW, 4), dot(-5, -5, 14, GLASS, 3), gleam("M-13-6l7-7", 3)),
    1303: book(ORANGE, solid("M-8-28H8V-10L26 22Q28 30 20 30H-20Q-28 30-26 22L-8-10Z", GLASS, band(6, 30, "#79E26A"), dot(-5, 18, 3.5, WHITE), edge=4, depth=4), stroke("M-12-28h24", width=5), sparkle(24, -18, 10, WHITE)),
    1304: book(BLUE, solid("M0-30Q12-22 27-22C29 6 20 22 0 32C-20 22-29 6-27-22Q-12-22 0-30Z", STEEL, stroke("M0-30V32M-30-4H30", RED, 8), edge=4, depth=6)),
    1305: book(GREEN, dot(0, 2, 28, CREAM, 4), dot(0, 2, 19, RED), dot(0, 2, 10, YELLOW), rod("M0 2L26-24", PINE, 3, 2.5), flat("M18-16V-27L27-34V-25H36L29-16Z", WHITE, 3)),
    1306: [*book(NAVY, stroke(rect(-32, -34, 66, 70), YELLOW, 2.5), flat("M-2-24A25 25 0 1 0 25 8A20 20 0 0 1-2-24Z", LAMP, 3), sparkle(16, -12, 10, WHITE), spine=AMBER), sparkle(144, 30, 12)],
}

GOODS = {1001: [at(0, 0, *coin(), scale=1.25)], 1002: [at(0, 0, *material(), scale=1.25)],
         **FOOD, **MEDICINE, **PROTECTION, **EQUIPMENT, **GIFTS, **BOOKS}


def pictures():
    for item_id, parts in GOODS.items():
        yield f"Icons/Goods/{item_id}", svg(160, 160, *parts)
