"""The shelves and their dust sheets. Each picture is 200 wide; the goods and the name are laid over it in the game."""
from .props import *

TALL, LOW = 300, 240


def name_plate(y, rim):
    return rect(9, y, 182, 56, rim, 9) + rect(16, y + 7, 168, 42, BODY, 6, 3)


def ground(height):
    return faint(0.25, rect(4, height - 30, 196, 28, INK, 14, 0))


def ledge(y, colour):
    return (faint(0.3, rect(20, y + 9, 160, 12, INK, 0, 0)) + rect(14, y, 172, 11, light(colour, 0.3), 2, 4) +
            "".join(rect(x, y + 3, 17, 6, tag, 1, 0) for x, tag in ((36, CREAM), (92, AMBER), (146, CREAM))))


def pegboard(y, height, colour):
    holes = "".join(f"M{x} {hy}h.1" for x in range(34, 180, 22) for hy in range(y + 14, y + height, 20))
    return rect(16, y, 168, height, colour, 4) + stroke(holes, dark(colour, 0.4), 4)


def wall_unit(colour, backing, glazed=False):
    shine = faint(0.18, path("M24 200L150 70h26L24 228Z", CREAM, 0), path("M70 256L178 146v14l-92 96Z", CREAM, 0)) if glazed else ""
    return svg(200, TALL, ground(TALL), pegboard(50, 216, backing), faint(0.3, rect(18, 64, 164, 14, INK, 0, 0)), shine,
               *(ledge(y, colour) for y in (124, 188)), rect(9, 50, 13, 236, colour, 3), rect(178, 50, 13, 236, dark(colour, .15), 3),
               block(9, 252, 182, 36, colour, 4), stroke("M24 272h44M24 280h44", dark(colour, 0.5), 3), name_plate(10, colour))


def gondola(colour):
    return svg(200, TALL, ground(TALL), pegboard(24, 200, "#B9AD98"), rect(12, 14, 176, 14, colour, 6),
               *(ledge(y, colour) for y in (88, 152, 216)), rect(9, 14, 12, 270, colour, 5), rect(179, 14, 12, 270, dark(colour, .15), 5),
               wheel(32, 285, 9), wheel(168, 285, 9), name_plate(226, colour))


def stall(cloth):
    checks = "".join(f"M{x} 34v124" for x in range(38, 176, 25)) + "".join(f"M24 {y}h152" for y in range(50, 160, 25))
    return svg(200, LOW, ground(LOW), rect(16, 190, 18, 42, dark(WOOD), 2), rect(166, 190, 18, 42, dark(WOOD), 2),
               path("M18 20h164l9 148H9Z", WOOD), path("M29 32h142l6 128H23Z", CREAM, 4), faint(0.45, stroke(checks, cloth, 10)),
               faint(0.25, path("M29 32h142l1 18H28Z", INK, 0)), path("M29 32h142l6 128H23Z", "none", 4), name_plate(160, WOOD))


def freezer(stripe):
    frost = "".join(sparkle(x, y, size, CREAM) for x, y, size in ((48, 70, 10), (150, 96, 12), (92, 128, 8)))
    return svg(200, LOW, ground(LOW), block(9, 150, 182, 78, "#E6E9E4", 9), path("M18 20h164l9 142H9Z", "#F2F3EC"),
               path("M30 32h140l6 120H24Z", "#8FBFCB", 4), path("M32 34h136l1 20H31Z", dark("#8FBFCB"), 0), frost,
               stroke("M100 34v116", dark("#8FBFCB"), 3), name_plate(160, stripe))


def pattern(kind, colour):
    if kind == "stripes":
        return stroke("".join(f"M{x} 0q-4 150 {(x - 100) // 8} 300" for x in range(22, 200, 39)), dark(colour, 0.13), 15)
    if kind == "flowers":
        return "".join(star(28 + 48 * column + 24 * (row % 2), 34 + 42 * row, 11, "#D9A0A0", 0, 6, 0.6)
                       for row in range(6) for column in range(4))
    return group(rect(-20, -17, 40, 34, dark(colour, 0.14), 3, 3), stroke("M-12-21v8M0-21v8M12-21v8M-12 13v8M0 13v8M12 13v8", INK, 2),
                 at=(54, 112), turn=-9)


def padlock(x, y):
    return (rod(f"M{x - 11} {y - 8}v-9a11 11 0 0 1 22 0v9", STEEL, 4) + block(x - 19, y - 8, 38, 32, AMBER, 7) +
            disc(x, y + 5, 4, INK, 0) + stroke(f"M{x} {y + 5}v9"))


def sheet(height, plate_y, colour, kind, rope_y):
    hem = height - 34
    outline = (f"M10 26q0-18 20-18q34 6 70 0q36 6 70 0q20 0 20 18q-2 {hem / 2:g} 7 {hem - 28}q-14 16-32 4q-18 18-40 4"
               f"q-24 16-46-2q-22 16-40-2q-18 12-36-6Q12 {hem / 2:g} 10 26Z")
    folds = "".join(path(f"M{x} {top}q{lean} {(hem - top) / 2:g} {lean * 2} {hem - top + 8}h-15q{4 - lean} -60 {15 - lean * 2} {top - hem - 8}Z", INK, 0)
                    for x, top, lean in ((36, 40, 3), (92, 90, -3), (132, 70, 2), (178, 30, 0)))
    cloth = clipped(path(outline, INK), path(outline, colour, 0), pattern(kind, colour), faint(0.13, folds),
                    faint(0.3, path("M0 0h200v30q-100 14-200 0Z", CREAM, 0)), faint(0.14, rect(172, 0, 30, height, INK, 0, 0)))
    return svg(200, height, cloth, path(outline, "none"), rod(f"M9 {rope_y - 10}q91 22 183 0", "#B8935A", 4), padlock(100, rope_y + 22),
               rect(10, plate_y + 5, 180, 46, EDGE, 8, 4))


def pictures():
    yield "Shelves/Steel", wall_unit(TEAL, "#47605F")
    yield "Shelves/Timber", wall_unit(WOOD, "#6B4A38")
    yield "Shelves/Fridge", wall_unit(RED, "#9CC3CC", glazed=True)
    yield "Shelves/GondolaAmber", gondola(AMBER)
    yield "Shelves/GondolaTeal", gondola(TEAL)
    yield "Shelves/StallRed", stall(RED)
    yield "Shelves/StallGreen", stall(MOSS)
    yield "Shelves/Freezer", freezer(BLUE)
    yield "Shelves/WallSheet1", sheet(TALL, 10, "#CFC8BA", "patch", 160)
    yield "Shelves/WallSheet2", sheet(TALL, 10, "#A3B3BA", "stripes", 160)
    yield "Shelves/GondolaSheet1", sheet(TALL, 226, "#D8CDBE", "flowers", 130)
    yield "Shelves/GondolaSheet2", sheet(TALL, 226, "#A9AE8C", "patch", 150)
    yield "Shelves/LowSheet1", sheet(LOW, 160, "#CFC8BA", "stripes", 84)
    yield "Shelves/LowSheet2", sheet(LOW, 160, "#A3B3BA", "patch", 74)
    yield "Shelves/Tag", svg(96, 50, path("M22 4h64q6 0 6 6v30q0 6-6 6H22L4 25Z", LAMP, 4), disc(19, 25, 4, INK, 0))
    yield "Shelves/Restock", svg(112, 112, disc(56, 56, 46, AMBER, 6), stroke("M26 44q8-20 28-23", light(AMBER, .5), 5), cross(56, 56, 54, CREAM, 5))
    yield "Shelves/Breath", svg(120, 120, *(faint(share, f'<rect x="16" y="16" width="88" height="88" rx="16" fill="none" stroke="{LAMP}" stroke-width="{width}"/>')
                                            for share, width in ((0.2, 30), (0.3, 18), (1, 7))))
