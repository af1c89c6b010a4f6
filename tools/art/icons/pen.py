"""A pen for small pictures: every solid gets the outline, one shadow and one highlight, lit from the upper left."""

import math

from shapes import AMBER, ASSETS, CREAM, INK, LAMP, RED, TEAL, WOOD, at, clipped, mix, path, rod, stroke, svg

WHITE, PAPER, TAN, YELLOW, ORANGE, WINE = "#FFFDF6", "#E4D3AE", "#CAB294", "#F7CE46", "#EE7F35", "#9E3540"
MINT, GREEN, OLIVE, PINK, PURPLE = "#7FD1BE", "#6DB356", "#74834A", "#F096A4", "#8A5BB5"
BLUE, NAVY, SKY, GLASS = "#4C86CF", "#3B4F82", "#8CCBEB", "#CDEBF2"
PINE, BROWN, STEEL, IRON, COAL = "#D9A566", "#734A33", "#C3CCD6", "#7F8A9E", "#4B4A5C"


def rect(x, y, w, h, r=4):
    corner = f"a{r:g} {r:g} 0 0 1"
    return (f"M{x + r:g} {y:g}h{w - 2 * r:g}{corner} {r:g} {r:g}v{h - 2 * r:g}{corner} {-r:g} {r:g}"
            f"h{2 * r - w:g}{corner} {-r:g} {-r:g}v{2 * r - h:g}{corner} {r:g} {-r:g}Z")


def ellipse(x, y, rx, ry=None):
    arc = f"a{rx:g} {ry or rx:g} 0 1 0"
    return f"M{x - rx:g} {y:g}{arc} {2 * rx:g} 0{arc} {-2 * rx:g} 0Z"


def cylinder(x, top, bottom, rx, ry):
    return f"M{x - rx} {top}a{rx} {ry} 0 0 1 {2 * rx} 0V{bottom}a{rx} {ry} 0 0 1 {-2 * rx} 0Z"


def ring(x, y, count, radii, squash=1.0):
    """Points around a centre, clockwise from the top, taking their distances from `radii` in turn."""
    for i in range(count):
        angle, r = 2 * math.pi * i / count, radii[i % len(radii)]
        yield round(x + r * math.sin(angle), 1), round(y - r * squash * math.cos(angle), 1)


def polygon(points):
    return "M" + "L".join(f"{x:g} {y:g}" for x, y in points) + "Z"


def star(x, y, outer, inner=None, points=5):
    return polygon(ring(x, y, 2 * points, (outer, inner or outer * 0.5)))


def cloud(x, y, rx, ry, puffs):
    points = list(ring(x, y, puffs, (rx,), ry / rx))
    r = round(3.5 * max(rx, ry) / puffs, 1)
    return "M{} {}".format(*points[-1]) + "".join(f"A{r} {r} 0 0 1 {px} {py}" for px, py in points) + "Z"


def cross(x, y, r):
    t = r * 0.36
    arm = r - t
    return f"M{x - t:g} {y - r:g}h{2 * t:g}v{arm:g}h{arm:g}v{2 * t:g}h{-arm:g}v{arm:g}h{-2 * t:g}v{-arm:g}h{-arm:g}v{-2 * t:g}h{arm:g}Z"


def flat(d, fill, edge=0, opacity=1):
    return path(d, fill, edge, opacity)


def dot(x, y, r, fill=INK, edge=0, opacity=1):
    return flat(ellipse(x, y, r), fill, edge, opacity)


def solid(d, fill, *markings, edge=5, depth=9, shine=0.3):
    """An outlined, shaded shape; `markings` are painted on it and cut off at its edge."""

    def crescent(shift, colour, opacity):
        return (f'<path d="M-300-300H600V600H-300Z{d}" fill-rule="evenodd" fill="{colour}" opacity="{opacity}" '
                f'stroke="none" transform="translate({shift:g} {shift * 0.7:.3g})"/>')

    light = crescent(edge / 2 + 3.5, "#FFF", shine) if shine else ""
    return flat(d, fill) + clipped(d, *markings, light, crescent(-depth, "#3A1838", 0.2)) + stroke(d, INK, edge)


def box(x, y, w, h, fill, *markings, r=5, edge=5):
    return solid(rect(x, y, w, h, r), fill, *markings, edge=edge, depth=min(10, 2.5 + min(w, h) / 8))


def ball(x, y, r, fill, *markings, edge=5):
    return solid(ellipse(x, y, r), fill, *markings, edge=edge, depth=min(10, 2.5 + r / 5))


def band(y, height, colour, edge=0):
    """A stripe right across whatever it marks."""
    return flat(f"M-200 {y}h600v{height}h-600Z", colour, edge)


def gleam(d, width=4):
    return stroke(d, "#FFF", width, 0.75)


def sparkle(x, y, r, colour=LAMP):
    return flat(star(x, y, r, r * 0.33, 4), colour)


def lettering(x, y, size, words, colour=INK):
    return (f'<text x="{x}" y="{y}" font-family="Noto Sans CJK SC" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="{colour}" stroke="none">{words}</text>')


def group(transform, *parts):
    return f'<g transform="{transform}">{"".join(parts)}</g>'


def paired(axis, *parts):
    """The parts and their mirror image about the upright line x = axis."""
    return "".join(parts) + group(f"matrix(-1 0 0 1 {2 * axis} 0)", *parts)
