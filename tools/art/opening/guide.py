"""The cashier who leads the tutorial, her pointing hand, the spotlight, and the introduction's small pieces."""
from windows.scenery import *

HAIR, FAIR = "#6B4430", "#F6CDA6"


def cashier(mood):
    eye = lambda x: oval(x, 190, 11, 15, INK, 0) + disc(x + 4, 184, 4.5, "#FFFFFF", 0)
    fist = rect(270, 252, 52, 46, FAIR, 18) + stroke("M300 267h20m-20 14h20", INK, 3)
    if mood == "fierce":
        face = eye(150) + eye(216) + stroke("M134 164l28 7M232 164l-28 7", HAIR, 6) + path("M168 236q16-20 32 0q-16 8-32 0Z", "#8A3038", 4)
        arm = (rod("M232 330l46 6 16-44", CREAM, 30) + rod("M294 304V222", WOOD, 9) + disc(294, 196, 40, CARD) +
               disc(294, 196, 28, EDGE, 3) + stroke("M276 190q4-12 16-14", STEEL, 4) + fist)
    elif mood == "asking":
        face = eye(150) + eye(216) + stroke("M136 166q13-4 26-2M204 158q13-10 26-2", HAIR, 5) + stroke("M172 230q12 9 24 0", INK, 5)
        arm = (rod("M232 330l46 6 16-44", CREAM, 30) +
               group(rect(-36, -48, 72, 96, WOOD, 6), rect(-27, -36, 54, 74, CREAM, 2, 3), rect(-15, -55, 30, 17, STEEL, 4, 4),
                     stroke("M-17-20h34M-17-6h34M-17 8h20", QUIET, 4), at=(296, 224), turn=8) + fist)
    else:
        face = (eye(150) + stroke("M203 192q13-16 26 0", INK, 6) + stroke("M136 164q13-8 26-2M204 162q13-6 26 2", HAIR, 5) +
                path("M162 220h44q-2 28-22 28t-22-28Z", "#8A3038", 4) + path("M172 241q12-12 24 0q-12 9-24 0Z", "#E8837A", 0))
        arm = (rod("M232 330l46 6 16-44", CREAM, 30) + rod("M282 264l-2-28", FAIR, 15) + fist + sparkle(316, 216, 16))
    return svg(344, 400,
               path("M84 130Q14 120 22 210q4 50-12 76q66-6 70-84Z", HAIR), stroke("M52 160q-14 40-8 84", dark(HAIR), 4), rect(62, 122, 26, 34, RED, 9),
               path("M72 396q-6-110 70-122h64q64 12 62 122Z", CREAM), path("M75 393q-4-80 34-104l-4 104Z", dark(CREAM, 0.14), 0),
               path("M154 250v28q20 22 42 0v-28Z", dark(FAIR, 0.12)), rod("M132 282l4 44M214 282l-4 44", TEAL, 11),
               path("M122 318h102l10 78H112Z", TEAL), disc(136, 330, 5, AMBER, 3), disc(210, 330, 5, AMBER, 3),
               group(trolley_mark(0, 0, CREAM), at=(174, 362), scale=0.85),
               oval(168, 160, 98, 92, HAIR), path("M88 160q0-70 86-70t86 74q2 98-84 100q-86-2-88-104Z", FAIR),
               path("M80 190q-12-90 92-96q92 0 92 78q-26-8-36-36q-14 18-40 18l6-20q-30 26-72 22q-4 30-22 46Z", HAIR), disc(92, 200, 17, FAIR),
               faint(0.35, oval(128, 218, 16, 9, RED, 0), oval(236, 216, 13, 9, RED, 0)), face,
               group(rect(-14, -6, 28, 12, "#EBD9A4", 4, 2.5), at=(130, 236), turn=24),
               path("M72 132Q70 36 170 34q88 0 94 88q-96-22-192 10Z", TEAL), stroke("M100 86q16-30 52-36", light(TEAL), 6),
               path("M140 116q110-26 170 14q4 14-14 14q-70-22-156-28Z", dark(TEAL)), oval(168, 33, 12, 7, AMBER, 4),
               disc(200, 76, 22, CREAM, 4), group(trolley_mark(0, 0, TEAL), at=(202, 75), scale=0.55), arm)


def hand():
    """A work glove, pointing down."""
    outline = ("M44 52q-26 26-26 58q0 18 16 16l10-8v76q0 18 18 18t18-18v-46q16 12 28-4q16 10 26-8q20 2 20-22q0-36-18-62Z")
    return svg(168, 224, group(path(outline, INK, 0), at=(7, 8), opacity=0.35), path(outline, "#FFFDF6", 7),
               path("M128 56q22 30 22 60q-2 16-14 14q6-40-8-74Z", "#D9CDB8", 0), stroke("M80 148v-26M108 144v-22M134 136v-18M44 118V96", INK, 5),
               stroke("M74 72l-2 22M94 72v22M114 72l2 20", QUIET, 4), rect(34, 14, 112, 42, AMBER, 13, 7), stroke("M48 28h60", light(AMBER), 5))


def manager(madam):
    behind = path("M22 104Q4 20 60 18q56 2 38 86Z", HAIR) if madam else ""
    fringe = "M26 60q0-40 36-38q34 0 32 38q-24-4-34-22q-10 18-34 22Z" if madam else "M25 58q-8-40 36-42q42 0 34 42l-10-18q-24 6-48-2Z"
    return svg(128, 128, group(clipped(disc(60, 60, 58, INK), disc(60, 60, 58, AMBER if madam else "#6FB4C4", 0), behind,
                                       path("M16 124q2-34 44-34t44 34Z", TEAL), oval(60, 62, 33, 33, FAIR, 4), path(fringe, HAIR if madam else BODY, 4),
                                       oval(48, 66, 3.5, 5, INK, 0), oval(72, 66, 3.5, 5, INK, 0), stroke("M52 79q8 7 16 0", INK, 3)),
                               disc(60, 60, 58, "none"), at=(4, 4)))


def progress(steps=5):
    frames = [group(stroke(f"M40 30h{(steps - 1) * 70}", EDGE, 6),
                    *[disc(40 + i * 70, 30, 20 if i == now else 13, AMBER if i <= now else CARD) for i in range(steps)], at=(now * 360, 0))
              for now in range(steps)]
    return svg(360 * steps, 60, *frames)


def pictures():
    yield "CashierDay", cashier("cheerful")
    yield "CashierNight", cashier("fierce")
    yield "CashierAsking", cashier("asking")
    yield "Hand", hand()
    yield "Mister", manager(False)
    yield "Madam", manager(True)
    yield "Progress", progress()
    yield "Tag", svg(72, 72, group(path("M-28-19h36l22 19-22 19h-36Z", AMBER), disc(10, 0, 5, INK, 0), stroke("M-19-7h14m-14 13h10", dark(AMBER), 4), at=(36, 36)))
    # White, so that the layout tints it like the rest of the veil.
    yield "Hole", svg(160, 160, '<path fill="#FFF" stroke="none" fill-rule="evenodd" d="M0 0h160v160H0Z'
                      'M58 28h44a30 30 0 0 1 30 30v44a30 30 0 0 1-30 30H58a30 30 0 0 1-30-30V58a30 30 0 0 1 30-30Z"/>')
    yield "Ring", svg(160, 160, *[f'<rect x="28" y="28" width="104" height="104" rx="30" fill="none" stroke="{LAMP}" '
                                  f'stroke-width="{width}" opacity="{opacity}"/>' for width, opacity in ((34, 0.12), (20, 0.22), (8, 1))])
