"""What the night's pictures add to the shared shapes: colder steel, a heavier outline on limbs, and frame strips."""

import math

from gradients import linear, radial
from shapes import AMBER, CREAM, INK, LAMP, RED, TEAL, WOOD, at, disc, oval, path, rect, rod, stroke, svg

STEEL, DARK_STEEL, SKIN, ICE, LEAF = "#B9C2CE", "#77839A", "#F0C49A", "#A9E4F5", "#7BD66B"


def box(x, y, w, h, fill, r=4, edge=5, opacity=1):
    return rect(x, y, w, h, fill, r, edge, opacity)


def limb(d, colour, width, edge=5):
    return rod(d, colour, width, edge)


def shade(d, opacity=0.22):
    return path(d, INK, 0, opacity)


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def around(count, radius, start=0.0):
    """Points evenly spaced on a circle; `radius` may be a function of the point's number."""
    for i in range(count):
        angle = 2 * math.pi * (i + start) / count
        r = radius(i) if callable(radius) else radius
        yield r * math.sin(angle), -r * math.cos(angle)


def star(points, outer, inner, fill, edge=5):
    return path(polygon(around(2 * points, lambda i: inner if i % 2 else outer)), fill, edge)


def flame(edge=5):
    """About 50 wide and 70 high, standing on the origin."""
    return path(
        "M0 0C-26 0-30-26-16-42C-14-34-10-32-8-32C-12-48-4-62 6-70C4-52 26-46 25-22C24-8 14 0 0 0Z", "#F0732E", edge
    ) + path("M0-4C-14-4-16-18-8-27C-4-20 0-24 2-40C8-30 15-26 14-16C13-8 8-4 0-4Z", LAMP, 0)


def glow(name, colour, strength=1.0):
    return radial(name, (0, colour, strength), (0.5, colour, f"{strength * .45:.2f}"), (1, colour, 0))


def fade(name, colour, top, bottom):
    return linear(name, (0, colour, top), (1, colour, bottom))


def picture(name, width, height, *parts):
    return name, svg(width, height, *parts)


def strip(name, width, height, frames):
    """Frames side by side, each drawn around its own centre."""
    return picture(name, width * len(frames), height, *(at(width * (i + 0.5), height / 2, f) for i, f in enumerate(frames)))


def centred(name, width, height, *parts):
    return strip(name, width, height, ["".join(parts)])
