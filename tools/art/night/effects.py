"""Projectiles, bursts, marks on monsters, and the grains that particles are made of."""

import random

from .figures import BONE, arrow, bomb
from .pen import *

WHITE = "#FFFFFF"
CROSS = "M-8-22h16v14h14v16h-14v14h-16v-14h-14v-16h14Z"
UP = "M0-24L22 0H10V22H-10V0H-22Z"


def trail(colour, width=7):
    return (
        fade("trail", colour, 0.75, 0)
        + path(f"M{-width} -30H{width}L2 78H-2Z", "url(#trail)", 0)
    )


def snowflake(colour, width):
    return "".join(at(0, 0, stroke("M0 0V-24M-7-20L0-13L7-20", colour, width), turn=turn) for turn in range(0, 360, 60))


def burst(seed, outer, core):
    """Six frames: a flash, a fireball, and smoke that breaks up."""
    rng = random.Random(seed)
    puffs = [(x, y, rng.uniform(0.8, 1.2)) for x, y in around(8, 1, rng.random())]

    def cloud(distance, size, colour, edge):
        outline = (
            "".join(disc(x * distance, y * distance, size * k + edge, INK, 0) for x, y, k in puffs) if edge else ""
        )
        return outline + "".join(disc(x * distance, y * distance, size * k, colour, 0) for x, y, k in puffs)

    def ring(radius, opacity):
        return f'<circle r="{radius}" fill="none" stroke="{core}" stroke-width="6" opacity="{opacity}"/>'

    return [
        star(9, 62, 30, core, 4) + star(9, 36, 20, WHITE, 0),
        star(10, 112, 60, outer, 4) + cloud(34, 26, core, 0) + disc(0, 0, 36, WHITE, 0),
        ring(108, 0.8) + cloud(58, 34, outer, 4) + cloud(36, 26, core, 0) + disc(0, 0, 26, "#FFF6D8", 0),
        ring(118, 0.4) + cloud(74, 28, "#6B5A62", 4) + cloud(62, 19, outer, 0),
        at(0, 0, cloud(88, 19, "#6B6472", 3), opacity=0.75),
        at(0, -6, cloud(98, 10, "#6B6472", 0), opacity=0.45),
    ]


def burning_ground(frame):
    spots = ((-66, 14), (64, 10), (-40, 48), (42, 46), (0, 62))
    flames = "".join(
        at(x, y, flame(3.5), scale=0.45 + 0.11 * ((i + frame) % 3), flip=(i + frame) % 2 == 0)
        for i, (x, y) in enumerate(spots)
    )
    return oval(0, 16, 98, 62, "url(#heat)", 0) + flames


def pictures():
    def effect(name, width, height, *parts):
        return centred(f"Art/Night/Fx/{name}", width, height, *parts)

    yield effect("Arrow", 36, 160, trail(CREAM), at(0, -8, arrow()))
    yield effect(
        "FireArrow",
        48,
        160,
        trail("#FF9A3D", 11),
        at(0, -8, arrow(LAMP, AMBER)),
        at(0, -52, flame(3), turn=180, scale=0.62),
    )
    yield effect("ScatterArrow", 36, 160, trail(LEAF), at(0, -8, arrow("#D6FFC9", LEAF), scale=0.8))
    yield effect("PiercingArrow", 44, 160, trail("#5FD0FF", 13), at(0, -12, arrow(WHITE, "#5FD0FF"), scale=1.25))
    yield effect("Shell", 80, 80, at(0, 2, bomb()))
    yield effect("ExtraShell", 80, 80, at(0, 2, bomb("#8A5BB5")))
    yield effect(
        "Punch",
        220,
        220,
        path("M-100-6Q-80-96 0-100Q80-96 100-6Q60-62 0-62Q-60-62-100-6Z", "#DFF6FF", 4, 0.92),
        path("M-70 4Q-46-46 0-48Q46-46 70 4Q36-28 0-28Q-36-28-70 4Z", "#7FD3E8", 0, 0.7),
    )
    for number, colours in enumerate((("#F0732E", LAMP), (RED, AMBER), ("#F2A93B", "#FFF0B0")), 1):
        yield strip(f"Art/Night/Fx/Splash{number}", 250, 250, burst(number, *colours))
    heat = glow("heat", "#FF7A2E", 0.6)
    yield strip("Art/Night/Fx/BurningGround", 200, 170, [heat + burning_ground(0), *map(burning_ground, range(1, 6))])

    yield effect("Glow", 128, 128, glow("g", WHITE), disc(0, 0, 64, "url(#g)", 0))
    yield effect("Spark", 48, 48, star(4, 23, 7, WHITE, 0))
    yield effect("Impact", 84, 84, star(7, 38, 16, WHITE, 3))
    yield effect("Puff", 64, 64, disc(-9, 5, 20, WHITE, 0), disc(11, 7, 17, WHITE, 0), disc(2, -10, 18, WHITE, 0))
    yield effect("Flame", 64, 80, at(0, 36, flame(3)))
    yield effect("Cross", 56, 56, path(CROSS, LEAF, 4))
    yield effect("Up", 56, 56, path(UP, AMBER, 4))
    yield effect("Snow", 56, 56, snowflake(WHITE, 4))
    yield effect(
        "Drop",
        48,
        64,
        path("M0-28Q20 2 19 12A19 17 0 0 1-19 12Q-20 2 0-28Z", "#C98A2E", 4),
        stroke("M-9 8q0 8 6 10", LAMP, 3),
    )
    yield effect("Shadow", 120, 40, oval(0, 0, 58, 18, "#080A14", 0, 0.45))
    yield effect(
        "Ice",
        140,
        160,
        path("M-58 72L-64-10L-40-58L-14-46L8-76L36-50L58-44L65 20L56 72Z", ICE, 4, 0.6),
        stroke("M-46 0L-32-38M-44 24l4-10M12-56L34-32L40 40", WHITE, 5, 0.85),
    )
    yield effect(
        "Stars",
        110,
        50,
        stroke("M-44 0a44 13 0 1 0 88 0a44 13 0 1 0-88 0", LAMP, 3, 0.7),
        *(at(x, y, star(5, 14, 6.5, "#FFE66B", 3)) for x, y in ((-38, 0), (8, 9), (36, -8))),
    )
    yield effect(
        "Tar",
        140,
        56,
        path("M-64 2q-4-18 26-17q20-13 48-4q52-6 54 17q0 18-36 17q-26 14-52 2q-38 2-40-15Z", "#C98A2E", 4),
        stroke("M-42-3h20M22 6h18", LAMP, 4),
    )
    yield effect(
        "Skull",
        36,
        36,
        path("M-13 3Q-16-14 0-14Q16-14 13 3L8 6V13H-8V6Z", BONE, 3.5),
        disc(-5.5, -2, 3.6, INK, 0),
        disc(5.5, -2, 3.6, INK, 0),
        stroke("M-2.5 9v4M2.5 9v4", INK, 2),
    )
    yield effect(
        "Morale",
        84,
        84,
        glow("g", "#FFD24A", 0.8),
        disc(0, 0, 42, "url(#g)", 0),
        at(0, 1, star(5, 25, 13, "#FFD24A", 4), star(5, 12, 6, "#FFF6D8", 0)),
    )
