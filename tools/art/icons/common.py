"""The icons that every screen shares, 128 pixels square."""

from .pen import *

SKIN = "#F3C79E"
HEART = "M64 114C30 90 10 70 10 45C10 14 52 8 64 38C76 8 118 14 118 45C118 70 98 90 64 114Z"
SHIELD = "M64 8Q84 22 110 22C114 72 100 102 64 120C28 102 14 72 18 22Q44 22 64 8Z"


def trolley(colour, width=6):
    return (stroke("M-27-19h9l8 29h27l7-21H-15", colour, width) + dot(-6, 21, width * 0.8, colour)
            + dot(14, 21, width * 0.8, colour))


def bust(shirt, hair, *extras):
    return (solid("M-38 52C-38 20-22 12 0 12S38 20 38 52Z", shirt, *extras)
            + ball(0, -14, 29, SKIN, flat("M-32-12Q-12-16-4-28Q10-16 32-14V-50H-32Z", hair, 4))
            + paired(0, dot(-10, -7, 3.6)) + stroke("M-6 3Q0 8 6 3", width=3.5))


def sword():
    return (solid("M0-68L12-52V24H-12V-52Z", "#E3EAF0", flat("M0-70H20V30H0Z", STEEL), depth=4)
            + box(-6, 30, 12, 24, BROWN, r=2) + box(-25, 21, 50, 12, AMBER) + ball(0, 57, 8, AMBER))


def carton(x, y, w, h):
    return box(x, y, w, h, PINE, flat(rect(x + w / 2 - 7, y, 14, h * 0.42, 0), CREAM),
               stroke(f"M{x + 10} {y + h - 11}h12", BROWN), r=3)


def coin():
    return [ball(64, 64, 54, YELLOW), dot(64, 64, 39, AMBER), stroke(ellipse(64, 64, 39), "#B8701F", 4),
            at(65, 66, trolley("#B8701F", 7)), at(64, 63, trolley("#FFF3C4", 7)), gleam("M22 50A45 45 0 0 1 44 24", 5)]


def material():
    plank = box(-52, -13, 104, 26, PINE, stroke("M-30-3H4M-8 5H28", WOOD, 3), dot(-41, 0, 3), dot(41, 0, 3), r=3)
    return [at(66, 48, box(-38, -32, 76, 64, STEEL, stroke("M-22-32V32M-6-32V32M10-32V32M26-32V32", IRON, 5)), turn=10),
            at(62, 68, plank, turn=-16), at(64, 99, plank, turn=3),
            solid(polygon(ring(96, 90, 6, (25,))), STEEL, depth=6), dot(96, 90, 9, COAL, 4)]


def backpack():
    return [rod("M50 26C50 6 78 6 78 26", BROWN, 5), paired(64, box(11, 66, 22, 42, WOOD, r=8)),
            box(25, 24, 78, 94, YELLOW, r=18), solid("M25 44Q25 24 45 24H83Q103 24 103 44V52Q103 66 88 66H40Q25 66 25 52Z", TEAL),
            box(42, 83, 44, 25, AMBER, edge=4), paired(64, rod("M46 52V72", CREAM, 5, 3))]


def loudspeaker():
    return solid("M10 46H32L66 16V112L32 82H10Z", CREAM, flat(rect(0, 30, 32, 70), AMBER, 4))


ICONS = {
    "Coin": coin(),
    "Material": material(),
    "Prestige": [paired(64, solid("M40 66L22 110L42 107L53 121L68 78Z", RED, depth=5)), solid(cloud(64, 52, 39, 39, 12), PURPLE),
                 dot(64, 52, 30, "#B78BDD", 4), flat(star(64, 53, 23), LAMP, 3.5)],
    "Video": [rod("M44 11L62 30L84 10", STEEL, 4, 4), paired(64, box(26, 104, 16, 14, IRON, r=3)), box(8, 30, 112, 80, CREAM, r=16),
              flat(rect(20, 42, 88, 56, 10), TEAL, 4), flat("M53 53L83 70L53 87Z", WHITE, 4)],
    "Lock": [rod("M40 60V40C40 6 88 6 88 40V60", STEEL, 12, 5), box(20, 54, 88, 64, AMBER, r=12), dot(64, 79, 10), stroke("M64 82V99", width=9)],
    "Settings": [solid(polygon(ring(64, 64, 32, (55, 55, 41, 41))), STEEL), dot(64, 64, 26, IRON, 4), dot(64, 64, 13, COAL, 5)],
    "Warehouse": [carton(8, 64, 56, 52), carton(64, 64, 56, 52), at(64, 39, carton(-30, -25, 60, 50), turn=-4)],
    "Recruit": [at(60, 64, box(-32, 10, 20, 40, WOOD), box(-50, -18, 30, 36, RED, r=10),
                   solid("M-24-18Q6-20 28-42V42Q6 20-24 18Z", CREAM), box(24, -45, 14, 90, RED, r=7), turn=-16),
                rod("M107 34L116 27M112 53L119 52M112 72L118 76", LAMP, 5, 3)],
    "Staff": [at(64, 60, bust(CREAM, BROWN, flat("M-22 10h8V28H14V10h8V60H-22Z", TEAL, 3.5), flat(rect(-9, 35, 18, 9, 2), AMBER)), scale=1.12)],
    "Build": [at(64, 64, box(-8, -30, 16, 92, STEEL, dot(0, 52, 3.5), r=8),
                 solid("M-9-62C-34-52-28-20 0-20S34-52 9-62V-42H-9Z", STEEL, depth=6), turn=-43),
              at(62, 66, box(-8, -34, 16, 96, PINE, band(26, 40, RED, 4), r=7), box(-30, -54, 60, 28, AMBER, stroke("M-17-54v28M17-54v28")), turn=43)],
    "Fight": [at(64, 62, sword(), turn=-43), at(64, 62, sword(), turn=43)],
    "Team": [at(34, 50, bust(AMBER, COAL), scale=0.74), at(94, 50, bust(RED, STEEL), scale=0.74), at(64, 73, bust(TEAL, BROWN), scale=0.88)],
    "Clock": [paired(64, rod("M38 104L28 116", STEEL, 6), at(32, 29, solid("M-20 6C-20-22 20-22 20 6Z", AMBER, depth=5), turn=-38)),
              ball(64, 68, 47, RED), dot(64, 68, 35, CREAM, 4), stroke("M64 45V68L80 78", width=7)],
    "Paper": [box(8, 36, 30, 76, TAN, r=11), solid("M26 16H118V100Q118 112 106 112H18Q26 110 26 100Z", CREAM),
              flat(rect(37, 27, 69, 15, 2), RED), flat(rect(37, 51, 32, 32, 2), TEAL, 3), stroke("M79 54h25M79 67h25M79 80h25M39 97h65", COAL, 5)],
    "Rank": [box(8, 74, 38, 44, STEEL), box(82, 86, 38, 32, ORANGE), box(44, 56, 40, 62, YELLOW), stroke("M58 78l8-6V102", width=7),
             solid(star(64, 29, 24), LAMP, depth=4, edge=4.5)],
    "Commission": [solid("M22 14H102V118L89 109L75 118L62 109L49 118L35 109L22 118Z", CREAM), box(44, 6, 36, 17, IRON),
                   stroke("M37 42h50M37 58h50M37 74h22", COAL, 6), ball(94, 90, 25, RED), stroke("M83 90l8 9l14-17", CREAM, 7)],
    "Purchase": [box(48, 14, 28, 40, AMBER), at(92, 38, box(-13, -20, 26, 40, RED), turn=14),
                 rod("M10 24H24L42 94H102", STEEL, 6), solid("M29 42H119L108 80H39Z", MINT, stroke("M54 42l4 38M74 42v38M95 42l-4 38M30 61h90", TEAL)),
                 ball(50, 110, 10, CREAM), ball(94, 110, 10, CREAM)],
    "Merchant": [solid("M16 120C16 90 36 82 64 82S112 90 112 120Z", PURPLE), ball(64, 62, 32, SKIN), paired(64, dot(51, 62, 10, COAL, 3), dot(48, 59, 2.5, WHITE)),
                 stroke("M58 61h12"), paired(64, flat("M64 76Q52 72 40 82Q54 92 64 82Z", BROWN, 3)),
                 solid("M36 42L42 10Q64 18 86 10L92 42Z", WOOD, band(29, 14, RED)), solid("M10 38Q64 34 118 38Q110 52 64 50Q18 52 10 38Z", WOOD, depth=4),
                 ball(103, 103, 17, YELLOW), stroke("M103 96v14", "#B8701F", 5)],
    "Heart": [solid(HEART, "#E8564B", depth=12), gleam("M24 46Q24 31 38 31", 6)],
    "Attack": [at(64, 64, sword(), turn=45, scale=1.08)],
    "Speed": [solid("M58 8H100L78 48H106L42 121L56 70H24Z", YELLOW)],
    "Range": [ball(64, 64, 48, RED), dot(64, 64, 33, CREAM, 4), dot(64, 64, 14, RED, 4), rod("M64 10V34M64 94v24M10 64H34M94 64h24", CREAM, 6, 4)],
    "Collect": [solid("M50 40L36 12Q52 20 64 10Q76 20 92 12L78 40Z", PINE, depth=6),
                solid("M48 38C10 62 0 118 44 118H84C128 118 118 62 80 38Z", PINE), box(42, 33, 44, 12, RED), flat(star(62, 83, 22), CREAM, 4)],
    "Shield": [solid(SHIELD, STEEL), at(19.2, 18, solid(SHIELD, BLUE, flat("M64 0H130V130H64Z", NAVY, 0, 0.45)), scale=0.7)],
    "Kill": [solid("M64 10C122 10 126 78 96 90V108Q96 118 86 118H42Q32 118 32 108V90C2 78 6 10 64 10Z", CREAM),
             paired(64, flat("M28 52L56 62C56 84 24 84 28 52Z", INK, 2), stroke("M53 103v14", width=5)), flat("M64 78l8 14H56Z", INK, 2), stroke("M76 12l-6 13l9 8", width=3.5)],
    "Morale": [solid("M64 120C14 120 8 74 32 42Q34 56 44 58C38 32 52 14 70 7C66 34 86 38 88 56Q98 50 98 40C124 76 110 120 64 120Z", ORANGE),
               flat("M64 112C38 112 38 88 48 78Q52 86 56 86Q54 66 66 56C68 74 86 80 86 94Q84 112 64 112Z", LAMP)],
    "Book": [solid("M6 32H122V108H76Q64 118 52 108H6Z", TEAL), paired(64, solid("M64 30Q42 14 16 22V96Q42 90 64 104Z", CREAM, depth=5),
             stroke("M27 41q14-2 26 5M27 58q14-2 26 5M27 75q14-2 26 5", WOOD, 4.5))],
    "Gift": [paired(64, solid("M64 40C52 0 20 8 30 30Q36 42 64 40Z", YELLOW, depth=5)), box(20, 58, 88, 60, RED), box(12, 38, 104, 26, RED), box(53, 38, 22, 80, YELLOW, r=2)],
    "Star": [solid(star(64, 69, 59, 31), YELLOW), gleam("M56 46L63 31")],
    "Plus": [solid(cross(64, 64, 50), GREEN, edge=6)],
    "Share": [rod("M96 28L32 64L96 100", CREAM, 9), ball(31, 64, 22, AMBER), ball(96, 29, 20, MINT), ball(96, 99, 20, MINT)],
    "Save": [solid("M22 14H94L114 34V106Q114 114 106 114H22Q14 114 14 106V22Q14 14 22 14Z", BLUE), box(36, 14, 50, 34, STEEL, r=2), flat(rect(68, 22, 9, 18, 1), INK),
             box(30, 64, 68, 50, CREAM, r=3), stroke("M43 81h42M43 97h28", WOOD, 5)],
    "Music": [solid("M42 24L112 10V88C112 114 70 114 70 94C70 80 88 74 99 80V40L55 49V98C55 124 12 124 12 104C12 90 30 84 42 90Z", AMBER, depth=7)],
    "Sound": [loudspeaker(), rod("M82 46Q94 64 82 82M98 28Q128 64 98 100", MINT, 8)],
    "Trophy": [paired(64, rod("M34 26H14C12 52 24 62 42 64", AMBER, 6)), box(55, 72, 18, 28, AMBER), solid("M30 12H98C100 60 86 80 64 80S28 60 30 12Z", YELLOW),
               flat(star(63, 42, 18), WHITE, 3), box(34, 97, 60, 22, WOOD, flat(rect(50, 105, 28, 7, 1), LAMP))],
    "Stats": [box(12, 76, 30, 42, MINT), box(49, 60, 30, 58, AMBER), box(86, 42, 30, 76, RED), rod("M16 54L42 32L56 40L84 18", CREAM, 6, 4), flat("M74 9L100 7L91 31Z", CREAM, 4)],
    "Thanks": [box(8, 26, 112, 80, CREAM, stroke("M8 106L50 62M120 106L78 62", WOOD), r=8), solid("M12 27H116L64 76Z", PAPER, depth=5), at(35, 42, solid(HEART, RED, edge=10), scale=0.46)],
    "Info": [ball(64, 64, 53, BLUE), dot(64, 36, 10, CREAM, 4), flat("M48 54H73V88H81V100H48V88H56V66H48Z", CREAM, 4)],
    "Injured": [at(64, 64, box(-62, -20, 124, 40, "#E8B587", r=19), turn=45),
                at(64, 64, box(-62, -20, 124, 40, "#F6D2A8", flat(rect(-22, -22, 44, 44, 0), RED, 4), paired(0, *(dot(x, y, 2.5, WOOD) for x in (-46, -35) for y in (-6, 6))), r=19), turn=-45),
                flat(cross(64, 64, 15), WHITE)],
    "Shop": [box(16, 48, 96, 68, CREAM), box(26, 74, 40, 26, LAMP, edge=4, r=2), box(76, 72, 26, 44, TEAL, edge=4, r=2), box(30, 10, 68, 20, TEAL),
             solid("M18 28H110L121 54" + "a11.4 11 0 0 1-22.8 0" * 5 + "Z", RED, paired(64, flat("M36 26H55L52.6 54V70H30V54Z", WHITE)), depth=5)],
    "Sun": [solid(star(64, 64, 58, 39, 10), AMBER, depth=5), ball(64, 64, 32, YELLOW), gleam("M44 60Q46 46 58 43")],
    "Moon": [solid("M60 12A53 53 0 1 0 116 76A42 42 0 0 1 60 12Z", LAMP, dot(32, 68, 7, AMBER), dot(56, 96, 9, AMBER)), flat(star(94, 34, 22, 8, 4), CREAM, 4)],
    "Archer": [at(62, 66, rod("M-8-54L-26 0L-8 54", CREAM, 2.5, 3), rod("M-12-58C2-46 26-36 26 0S2 46-12 58", GREEN, 10), rod("M-44 0H44", PINE, 5, 4),
                  solid("M40-14L68 0L40 14Z", "#E3EAF0", depth=3), solid("M-30 0L-42-13H-60L-51 0L-60 13H-42Z", RED, depth=3, edge=4), turn=-45)],
    "Gunner": [at(54, 74, solid("M-9-48H9V-26Q24-20 24-4V36Q24 46 14 46H-14Q-24 46-24 36V-4Q-24-20-9-26Z", ORANGE, band(2, 26, CREAM, 4), flat(star(0, 15, 10), RED)),
                  box(-12, -54, 24, 12, CREAM, edge=4), turn=32),
               solid("M88 44C66 36 76 16 86 7Q88 17 94 19Q104 10 118 11Q110 20 116 28C118 44 100 50 88 44Z", YELLOW, dot(94, 33, 8, WHITE), depth=5, edge=4.5)],
    "Defense": [solid(SHIELD, STEEL), at(14, 13.5, solid(SHIELD, TEAL), scale=0.78), at(64, 60, trolley(CREAM, 7), scale=0.85)],
    "Collecter": backpack(),
}


def pictures():
    for name, parts in ICONS.items():
        yield f"Icons/{name}", svg(128, 128, *parts)
