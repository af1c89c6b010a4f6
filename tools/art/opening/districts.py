"""A postcard for each of the six districts."""
from windows.scenery import *

W, H, BASE = 452, 376, 316


def postcard(seed, top, horizon, floor, behind, *parts):
    return framed(W, H, sky(top, horizon, H), behind, ground(seed, BASE, H, floor, False), *parts)


def panes(x, y, columns, rows, states, step=(44, 52), size=(26, 30)):
    return "".join(window(x + column * step[0], y + row * step[1], *size, states[(row * columns + column) % len(states)])
                   for row in range(rows) for column in range(columns))


def tiled_roof(x, y, w):
    ribs = "".join(f"M{x + 14 + i} {y - 40}v34" for i in range(0, w - 20, 18))
    return path(f"M{x - 26} {y - 16}q26-2 36-30h{w - 20}q10 28 36 30l-8 16h{-w - 36}Z", "#4C5568") + stroke(ribs, "#39405C", 3)


def red_lantern(x, y):
    return stroke(f"M{x} {y - 30}v62", INK, 3) + oval(x, y, 19, 16, RED, 4) + oval(x, y, 8, 16, "none", 2) + rect(x - 8, y - 20, 16, 6, AMBER, 2, 3)


def old_town():
    washing = stroke("M190 130q50 24 100 0", INK, 3) + rect(208, 138, 26, 36, TEAL, 3, 3) + rect(246, 139, 24, 28, CREAM, 3, 3)
    return postcard(1, "#C9788A", "#FBD9A0", "#A08C7C", disc(240, 90, 40, "#FFF0C4", 0) + skyline(1, BASE, 170, "#C79A94", W),
                    washing, block(14, 120, 180, 198, SAND), tiled_roof(14, 120, 180), panes(40, 144, 3, 1, ("lit", "dark", "lit")),
                    rect(72, 236, 62, 82, RED, 3), stroke("M103 236v82", INK, 3), tiled_roof(50, 238, 106), red_lantern(36, 256), red_lantern(170, 256),
                    block(284, 110, 160, 208, "#B9785C"), tiled_roof(284, 110, 160), panes(304, 134, 3, 3, ("dark", "lit", "boarded", "lit")),
                    ivy(430, 112, 120), person(240, 350, MOSS, "#D5D0CB", scale=0.52, wave=True), weeds(400, 356))


def docklands():
    def container(x, y, colour):
        return block(x, y, 112, 54, colour, 2) + stroke("".join(f"M{x + i} {y + 14}v30" for i in range(16, 100, 16)), dark(colour), 3)

    crane = (rod("M70 316L96 70h24l26 246M80 230h56L90 150h38M20 70H330M108 26L30 70M108 26L300 70M108 26v44", AMBER, 7) +
             stroke("M270 76v50l-40 24m40-24l40 24", INK, 3) + group(container(-56, 0, RED), at=(270, 148), turn=7))
    waves = "".join(path(f"M{x} {y}" + "q22 2 34-22q6 22 34 22" * 5 + f"V{H}H{x}Z", colour, 4)
                    for x, y, colour in ((200, 300, "#2F6F86"), (176, 334, "#3F8CA0"), (196, 368, "#6FB4C4")))
    boat = group(block(-26, -52, 56, 44, CREAM, 4), rect(-6, -76, 18, 26, RED, 2, 4), path("M-70-14h146l-28 46h-98Z", "#39405C"), at=(366, 276), turn=-10)
    return postcard(2, "#3F5470", "#A9C4C8", "#6E7684", cloud(350, 70, 1.2, "#5E7088") + cloud(170, 130, 0.8, "#8A9CB0"), crane, boat, waves,
                    block(-10, 316, 226, 70, "#8A8A92"), container(8, 262, TEAL), container(40, 208, "#5577A8"), barrel(140, 232, RED), birds(350, 120, CREAM))


def tree(x, y, scale, colour):
    return group(rod("M0 0v-60", WOOD, 10), path("M-40-50q-30-30 4-52q2-42 40-36q40 0 38 40q28 26-4 48Z", colour),
                 stroke("M-22-104q6-18 24-18", light(colour), 5), at=(x, y), scale=scale)


def campus():
    brick = "#B9604C"
    return postcard(3, "#6FB4C4", "#E8F0D0", "#8FA868", cloud(80, 80, 0.8, CREAM) + cloud(390, 110, 0.6, CREAM),
                    block(50, 190, 352, 128, brick), path("M38 190l26-34h324l26 34Z", TEAL), panes(70, 206, 2, 2, ("dark", "lit", "broken")),
                    panes(304, 206, 2, 2, ("lit", "dark", "dark")), block(178, 92, 96, 226, light(brick, 0.12)), path("M164 92l62-68 62 68Z", TEAL),
                    disc(224, 140, 30, CREAM), stroke("M224 122v18l14 8", INK, 4), path("M198 318v-56a27 27 0 0 1 54 0v56Z", LAMP),
                    block(184, 196, 84, 26, CREAM, 3), stroke("M198 209h52", QUIET, 5), path("M196 320h58l30 60H166Z", SAND, 4),
                    tree(34, 346, 0.95, AMBER), tree(420, 350, 1, AMBER), ivy(286, 192, 90))


def works():
    def stack(x, top):
        return block(x, top, 40, 220, "#B9785C") + rect(x, top + 18, 40, 18, CREAM, 0, 4) + smoke(x + 22, top - 14, 0.7, "#6A6070")

    ribs = "".join(f"M{x} 204v106" for x in range(30, 310, 20))
    return postcard(4, "#8A6A6A", "#F0C080", "#7A7076", skyline(4, BASE, 200, "#B08C7C", W), stack(50, 80), stack(150, 104),
                    path("M12 318V196l100-46v46l100-46v46l100-46V318Z", STEEL), stroke(ribs, dark(STEEL), 3), rect(170, 236, 110, 82, "#4C5568", 2),
                    stroke("M176 256h98m-98 20h98m-98 20h98", INK, 3), gear(84, 256, 36, AMBER), block(336, 150, 100, 168, TEAL, 26),
                    rod("M312 220h26M386 150v-30h70", AMBER, 9), stroke("M338 200h96m-96 70h96", INK, 4), group(barrel(0, 0, RED), barrel(66, 6, AMBER), at=(310, 296), scale=0.7))


def new_town():
    def tower(x, top, w, colour, lit):
        glass = "".join(rect(x + 12 + column * 26, y, 18, 20, LAMP if (column, row) == lit else "#2E3852", 0, 0)
                        for column in range((w - 22) // 26) for row, y in enumerate(range(top + 22, 300, 30)))
        return block(x, top, w, BASE + 2 - top, colour) + glass

    return postcard(5, "#4A5590", "#D8A8B8", "#6A6A80", skyline(9, BASE, 250, "#8C80A8", W), tower(18, 110, 110, "#8FA6C4", None),
                    rod("M210 50V14", STEEL, 3), tower(146, 46, 134, "#A9C0D8", (2, 3)), tower(326, 150, 110, "#9C9CB8", None),
                    rod("M340 148v-34h82v34m-41 0v-34M302 316V66m-14 12h150", AMBER, 4), stroke("M420 80v18", INK, 3),
                    stroke("M20 350h60m40 0h60m40 0h60m40 0h60", CREAM, 6), crow(70, 106), weeds(300, 326), weeds(136, 324, 0.8))


def north_hills():
    def pine(x, y, scale):
        return group(rod("M0 0v-20", WOOD, 6), path("M-36-16l20-34h-12l18-30h-8L0-116l18 36h-8l18 30h-12l20 34Z", "#2C6058"), at=(x, y), scale=scale)

    peaks = (path("M-20 320L110 130l70 90 110-120 180 220Z", "#46507A") + path("M110 130l-30 44 24-8 14 14 18-16ZM290 100l-42 46 30-6 18 18 12-16 20 4Z", CREAM, 4))
    cabin = block(176, 258, 110, 70, WOOD) + path("M160 260l70-50 72 50Z", RED) + window(196, 276, 34, 30, "lit") + rect(244, 278, 24, 50, dark(WOOD, 0.5), 2, 4)
    return postcard(6, NIGHT, "#3F5480", "#3C5A50", stars(3, 200, 110) + moon(386, 62, 28) + stroke("M60 40l70 30", CREAM, 3) + sparkle(134, 72, 13, CREAM) + peaks,
                    halo(214, 292, 100), cabin, pine(40, 350, 1.2), pine(110, 334, 0.85), pine(350, 336, 0.9), pine(416, 356, 1.3))


def pictures():
    for number, draw in enumerate((old_town, docklands, campus, works, new_town, north_hills), 1):
        yield f"District{number}", draw()
