"""The three monsters with their walks, and the four defenders at rest and attacking."""

from .pen import *

BONE, GLARE = "#EADFC4", "#FFE66B"


def claw(x, y, colour, size=1, turn=0):
    nails = "".join(path(f"M{dx - 4.5} 5L{dx * 1.4:g} 22L{dx + 4.5} 5Z", BONE, 1.8) for dx in (-7, 0, 7))
    return at(x, y, nails, disc(0, 0, 11, colour, 4.5 / size**0.7), scale=size, turn=turn)


def shambler(step):
    skin, dark = "#7FA650", "#5E833C"
    lift = 5 * step
    head = (
        path("M-33-8C-38-40-16-47 2-46C26-46 38-32 34-8C33 8 24 20 0 20C-22 20-31 8-33-8Z", skin)
        + shade("M22-39C38-28 36 18 0 18C18 8 28-14 22-39Z")
        + path("M-26-34C-24-50-6-54 6-46C2-36-12-30-26-34Z", "#D98A9A", 4)
        + stroke("M-17-41q5-5 8 0q4-5 8-2", "#9A4F66", 2.5)
        + stroke("M10-46l3-9M18-43l7-8", INK, 3.5)
        + stroke("M-27-24q2-5 6-6", "#B4D483", 3.5)
        + disc(-13, -14, 11, GLARE, 4)
        + disc(-12, -11, 3.5, INK, 0)
        + disc(15, -12, 7, GLARE, 4)
        + disc(14, -10, 2.5, INK, 0)
        + stroke("M6-24L25-20", INK, 4.5)
        + stroke("M14-35l12 7M18-29l3-6", INK, 2.5)
        + path("M-17 4Q0-2 18 4Q16 17 0 16Q-15 17-17 4Z", "#4A1F2B", 3.5)
        + path("M-11 3v6h6v-7ZM5 2v5h6v-4ZM-2 16v-5h5v5Z", CREAM, 0)
    )
    return (
        limb(f"M-12 34L-14 {53 + lift}", "#3D4666", 13)
        + limb(f"M12 34L15 {53 - lift}", "#3D4666", 13)
        + oval(-16, 58 + lift, 12, 7, "#6B4A35")
        + oval(17, 58 - lift, 11, 7, dark)
        + path("M-25-4H25L28 36L18 31L11 42L1 34L-9 42L-16 33L-27 38Z", "#B8A98C")
        + shade("M12-2H24L26 33L18 29L11 39Z")
        + path("M-12 20l9-3l5 9l-11 4Z", dark, 2.5)
        + limb(f"M-25 4Q-42 8-40 {24 - lift}", skin, 10)
        + claw(-40, 28 - lift, skin, 0.9)
        + limb(f"M25 4Q43 6 41 {20 + lift}", skin, 10)
        + claw(41, 24 + lift, skin, 0.9)
        + at(0, -12, head, turn=-6 + 4 * step)
    )


def stalker(step):
    skin, dark = "#8A5BB5", "#65408C"
    lift = 6 * step
    spikes = path("M-30-18L-62-48L-46-6Z", BONE, 4) + path("M-42-4L-72-16L-46 12Z", BONE, 4)
    horn = path("M-12-30Q-32-38-30-62Q-42-42-28-16Z", BONE, 4)
    head = (
        horn
        + at(0, 0, horn, flip=True)
        + path("M-30-16Q-26-38 0-38Q26-38 30-16Q30 8 12 26H-12Q-30 8-30-16Z", "#9D6FC9")
        + shade("M16-33Q36-20 22 12L11 24Q24-6 16-33Z")
        + path("M-24-16L-5-8Q-18 2-24-16ZM24-16L5-8Q18 2 24-16Z", "#8CFFE0", 3.5)
        + oval(0, -23, 5, 8, "#8CFFE0", 3.5)
        + path("M-18 4Q0 10 18 4L9 22H-9Z", "#30162F", 3.5)
        + path("M-15 6l4 11l4-9l4 7l3-6l3 6l4-7l4 9l4-11Z", CREAM, 0)
        + stroke("M-21-26q3-6 9-7", "#C9A6EA", 3.5)
    )
    return (
        stroke(f"M10 40Q52 62 {58 + lift} 34", INK, 15)
        + stroke(f"M10 40Q52 62 {58 + lift} 34", dark, 6)
        + limb(f"M-14 34L-26 50L-18 {66 + lift}", dark, 12)
        + limb(f"M14 34L26 50L18 {66 - lift}", dark, 12)
        + oval(-20, 71 + lift, 13, 6, dark)
        + oval(20, 71 - lift, 13, 6, dark)
        + spikes
        + at(0, 0, spikes, flip=True)
        + path("M-44-6Q-36-30 0-30Q36-30 44-6Q36 24 18 44H-18Q-36 24-44-6Z", skin)
        + shade("M26-22Q50-8 17 42H4Q32 10 26-22Z")
        + stroke("M-16 20q16 7 32 0M-13 30q13 6 26 0", "#C9A6EA", 4)
        + limb(f"M-40-2L-57 20L-50 {40 - lift}", skin, 11)
        + claw(-50, 44 - lift, dark, 1.25, -8)
        + limb(f"M40-2L57 20L50 {40 + lift}", skin, 11)
        + claw(50, 44 + lift, dark, 1.25, 8)
        + at(0, -14, head, turn=3 * step)
    )


def brute(step):
    skin, dark = "#B5403A", "#872C2E"
    lift = 6 * step
    sign = limb("M0 40V-96", DARK_STEEL, 8) + at(
        0,
        -108,
        path(polygon(around(8, 31, 0.5)), CREAM),
        path(polygon(around(8, 24, 0.5)), RED, 0),
        box(-16, -5, 32, 10, CREAM, 2, 0),
    )
    tyre = (
        oval(0, 0, 40, 27, "#33323E", 6)
        + oval(0, -4, 19, 9, dark, 4)
        + stroke("M-31 4l-3 8M-17 13l-2 9M0 15v9M17 13l2 9M31 4l3 8", "#5A596B", 4)
    )
    horn = path("M-24-26Q-62-28-58-70Q-46-46-14-44Z", BONE)
    head = (
        horn
        + at(0, 0, horn, flip=True)
        + path("M-36-10Q-38-48 0-48Q38-48 36-10L42 14Q36 38 0 38Q-36 38-42 14Z", "#C9524A", 6)
        + shade("M20-42Q38-34 34-10L39 14Q34 35 4 35Q32 10 20-42Z")
        + path("M-29-20L-6-10Q-22 4-29-20ZM29-20L6-10Q22 4 29-20Z", GLARE, 4)
        + stroke("M-33-26L-4-14M33-26L4-14", INK, 7)
        + path("M-30 10Q0 2 30 10Q26 30 0 29Q-26 30-30 10Z", "#3A1420", 4)
        + path("M-14 7l5 9l5-10l4 8l4-8l5 10l5-9Z", CREAM, 0)
        + path("M-30 24L-31-4L-17 27ZM30 24L31-4L17 27Z", BONE, 4)
        + stroke("M-22-36q6-7 14-7", "#EE8E7C", 4)
        + stroke("M8-42l8 14M8-33l9-4", INK, 3)
    )
    chain = "".join(oval(-48 + 16 * i, -12 + 10 * i, 9, 6, STEEL, 3.5) for i in range(7))
    return (
        limb(f"M-30 70L-36 {104 + lift}", "#39324A", 32, 6)
        + limb(f"M30 70L36 {104 - lift}", "#39324A", 32, 6)
        + oval(-40, 116 + lift, 27, 13, dark, 6)
        + oval(40, 116 - lift, 27, 13, dark, 6)
        + path("M-40-62L-34-94L-16-68ZM40-62L34-94L16-68Z", BONE)
        + path("M-80-24Q-70-72 0-72Q70-72 80-24Q80 40 52 78H-52Q-80 40-80-24Z", skin, 6)
        + shade("M50-58Q96-24 50 76H22Q70 20 50-58Z")
        + oval(-2, 38, 40, 32, "#D9806A", 0)
        + stroke("M-24 46l30 10M-16 42l-4 13M-4 46l-4 13", INK, 3)
        + chain
        + box(-56, 66, 112, 18, "#5C3F2C", 6)
        + box(-14, 62, 28, 26, AMBER, 5)
        + limb(f"M-74-24Q-104 4-96 {44 - lift}", skin, 30, 6)
        + claw(-96, 58 - lift, dark, 2)
        + limb(f"M74-24Q102 0 94 {36 + lift}", skin, 30, 6)
        + at(94, 44 + lift, sign, turn=2)
        + disc(94, 44 + lift, 22, dark, 6)
        + stroke(f"M80 {38 + lift}h14M80 {49 + lift}h14", INK, 3.5)
        + at(-70, -42, tyre, turn=-28)
        + at(0, -42, head, turn=2 * step)
    )


def body(coat, trousers="#3D4666"):
    return (
        limb("M-10 36L-13 54", trousers, 12)
        + limb("M10 36L14 54", trousers, 12)
        + oval(-14, 59, 11, 6, "#4A3528")
        + oval(17, 59, 11, 6, "#4A3528")
        + path("M-19 0H19Q26 20 23 42H-23Q-26 20-19 0Z", coat)
        + shade("M-19 2H-9Q-15 20-11 40H-21Q-24 20-19 2Z")
        + box(-23, 30, 46, 7, "#5C3F2C", 2, 3)
    )


def face(shouting):
    mouth = oval(8, -8, 4.5, 4, "#7A2F35", 2.5) if shouting else stroke("M4-8h9", INK, 3)
    return (
        oval(0, -22, 26, 24, SKIN)
        + oval(-11, -12, 5, 3, RED, 0, 0.35)
        + oval(-1, -20, 3, 4.5, INK, 0)
        + oval(15, -20, 3, 4.5, INK, 0)
        + stroke("M-7-29l9 3M21-29l-8 3", INK, 3)
        + mouth
    )


def arm(d, coat, x, y):
    return limb(d, coat, 9, 4.5) + disc(x, y, 6.5, SKIN, 4)


def arrow(head=STEEL, feather=RED, edge=3):
    """Points up, 76 long, around its middle."""
    return (
        limb("M0-22V34", "#E4C590", 4, edge)
        + path("M0 22L-9 30V40L0 33L9 40V30Z", feather, edge)
        + path("M0-39L10-18L0-22L-10-18Z", head, edge)
    )


def bow(drawn):
    string = stroke("M-36 6L0 28L36 6" if drawn else "M-36 6H36", CREAM, 2.5)
    return (
        string
        + limb("M-38 8Q-30-18 0-17Q30-18 38 8", "#C98B4E", 6, 4)
        + (at(0, -6, arrow(), scale=0.85) if drawn else "")
    )


def bomb(colour=RED):
    """A tin with a fuse."""
    return (
        stroke("M0-18q2-10 10-11", INK, 7)
        + stroke("M0-18q2-10 10-11", CREAM, 2.5)
        + box(-14, -18, 28, 36, STEEL, 5, 4)
        + box(-14, -9, 28, 19, colour, 0, 3)
        + disc(0, 0, 5, CREAM, 0)
        + at(12, -29, star(6, 10, 4.5, LAMP, 2))
    )


def archer(attacking):
    green = "#5FAE62"
    quiver = at(
        -22,
        4,
        *(at(dx, -16, path("M0 8L-5-2V-12L0-7L5-12V-2Z", RED, 3)) for dx in (-5, 5)),
        box(-9, -10, 18, 42, WOOD, 5),
        turn=-24,
    )
    hood = path("M-30-14Q-36-44-14-52L-30-62Q8-64 22-46Q32-36 29-24Q16-40-4-38Q-20-34-17-6Q-26-4-30-14Z", green) + stroke(
        "M-8-52q12-1 20 5", "#A5DE96", 3.5
    )
    return (
        quiver
        + body(green)
        + stroke("M-16 4L18 30", "#5C3F2C", 5)
        + face(attacking)
        + hood
        + path("M-20-2Q0 8 20-2L14 10L0 16L-16 10Z", AMBER, 4)
        + arm("M16 10L50 0", green, 54, -2)
        + at(46, 6, bow(not attacking), turn=56 if not attacking else 50, scale=0.88)
        + (arm("M-16 10L-32 18", green, -35, 17) if attacking else arm("M-14 12L16 24", green, 24, 21))
    )


def thrower(attacking):
    orange = "#E8873A"
    hair = (
        path("M-27-26Q-34-46-20-48L-18-58L-6-51L4-61L10-50L24-53Q30-40 26-30Z", "#4A3528")
        + path("M-26-30L-44-34L-38-24L-46-16L-26-22Z", RED, 4)
        + path("M-27-28Q0-38 27-31L25-40Q0-47-26-38Z", RED, 4)
        + disc(-2, -42, 8, ICE, 4)
        + disc(16, -42, 8, ICE, 4)
    )
    tins = "".join(
        at(x, y, box(-5, -7, 10, 14, STEEL, 2, 3), box(-5, -3, 10, 6, RED, 0, 0), turn=30)
        for x, y in ((10, 10), (0, 18), (-10, 25))
    )
    crate = at(
        42, 48, at(-4, -14, bomb(TEAL), scale=0.5), box(-17, -10, 34, 24, WOOD, 3, 4), stroke("M-14 2h28", INK, 2.5)
    )
    throw = (
        arm("M16 8L40-22", orange, 43, -27)
        + stroke("M30-56q20 4 28 22", CREAM, 4, 0.8)
        + arm("M-16 10L-30 26", orange, -32, 28)
    )
    wind_up = (
        arm("M16 10L34 12", orange, 38, 10)
        + at(-50, -26, bomb(), turn=-20, scale=0.95)
        + arm("M-16 10L-42 4L-46-4", orange, -46, -8)
    )
    return (
        crate
        + body(orange, "#55493F")
        + stroke("M18 2L-20 32", "#5C3F2C", 8)
        + tins
        + face(attacking)
        + hair
        + (throw if attacking else wind_up)
    )


def shield():
    return (
        path("M-30-36Q0-46 30-36V10Q28 34 0 46Q-28 34-30 10Z", STEEL)
        + path("M-22-30Q0-37 22-30V9Q20 27 0 37Q-20 27-22 9Z", TEAL, 3)
        + shade("M0-34Q12-34 22-30V9Q20 27 0 37Z", 0.18)
        + stroke("M-15-14h5l5 21h16l4-15h-22", CREAM, 4)
        + disc(-3, 15, 3, CREAM, 0)
        + disc(9, 15, 3, CREAM, 0)
    )


def guard(attacking):
    blue = "#4F74B8"
    pot = (
        limb("M-26-42H-44", "#33323E", 6, 4)
        + path("M-26-32V-52Q0-60 26-52V-32Z", STEEL)
        + shade("M-24-33V-51L-14-53V-33Z")
        + box(-32, -36, 64, 9, DARK_STEEL, 4, 4)
        + stroke("M10-50l9 2", "#FFFFFF", 3.5)
    )
    figure = (
        at(0, 0, body(blue, "#33323E"), oval(-22, 6, 13, 10, STEEL, 4.5))
        + arm("M-24 14L-34 28", blue, -35, 31)
        + face(attacking)
        + pot
    )
    return at(-10, 0, figure) + (
        at(34, -12, shield(), turn=14, scale=1.08) if attacking else at(28, 18, shield(), scale=0.98)
    )


def collector(attacking):
    yellow = "#E3C44F"
    pack = (
        box(-48, -14, 36, 52, "#8C6A45", 9)
        + box(-50, 10, 18, 20, WOOD, 4, 4)
        + box(-54, -28, 40, 17, TEAL, 8, 4.5)
        + stroke("M-42-27v15", CREAM, 3)
    )
    cap = (
        path("M-26-20Q-34-6-24 0L-18-22Z", "#4A3528", 4)
        + path("M-27-28Q-28-54 0-54Q24-54 26-32Z", TEAL)
        + path("M4-34L42-36Q42-26 24-28Z", "#246E66", 4)
        + disc(8, -43, 6, LAMP, 3)
    )
    return (
        pack
        + body(yellow)
        + stroke("M-10 2V30", "#5C3F2C", 5)
        + face(attacking)
        + cap
        + arm("M14 12L38 6", yellow, 42, 4)
        + at(
            44, 6, limb("M0 26V-14", "#5C3F2C", 7, 4), bow(not attacking), turn=42 if not attacking else 28, scale=0.68
        )
    )


def pictures():
    for name, monster, size in (
        ("Monster", shambler, (124, 150)),
        ("Monster1", stalker, (156, 176)),
        ("Monster2", brute, (264, 280)),
    ):
        yield centred(f"Art/Night/{name}", *size, monster(0))
        yield strip(f"Art/Night/{name}Walk", *size, [monster(step) for step in (0, 1, 0, -1)])
    for kind, defender in enumerate((archer, thrower, guard, collector), 1):
        yield strip(f"Art/Night/Defender{kind}", 168, 140, [defender(False), defender(True)])
