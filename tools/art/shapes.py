"""The palette and the outlined flat shapes that every kit draws with. `line` is the outline's width, 0 for none."""
import math
import re
import zlib
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

INK, BODY, CARD, EDGE = "#1B1A22", "#2B2733", "#3A3442", "#5A4E55"
CREAM, QUIET, AMBER, TEAL, RED = "#F6ECD9", "#CAB294", "#F2A93B", "#2F8F83", "#D9503F"
SAND, WOOD, LAMP, MOSS, STEEL = "#E4D3AE", "#A9744A", "#FFD98A", "#7FA650", "#8E9AA6"
SKIN = "#F0BE94"


def mix(colour, other, share):
    channels = [(int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def dark(colour, share=0.25):
    return mix(colour, "#2A1F3A", share)


def light(colour, share=0.35):
    return mix(colour, "#FFF6E0", share)


def id_for(kind, content):
    """An id made from what it stands for, so that redrawing one picture never renumbers another."""
    return f"{kind}{zlib.crc32(str(content).encode()):x}"


def _opacity(opacity):
    return f' opacity="{opacity}"' if opacity < 1 else ""


def _paint(fill, line, opacity):
    return f'fill="{fill}" ' + ('stroke="none"' if line == 0 else f'stroke-width="{line}"') + _opacity(opacity)


def rect(x, y, w, h, fill, r=0, line=5, opacity=1):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r}" {_paint(fill, line, opacity)}/>'


def oval(x, y, rx, ry, fill, line=5, opacity=1):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" {_paint(fill, line, opacity)}/>'


def disc(x, y, r, fill, line=5, opacity=1):
    return oval(x, y, r, r, fill, line, opacity)


def path(d, fill, line=5, opacity=1):
    return f'<path d="{d}" {_paint(fill, line, opacity)}/>'


def stroke(d, colour=INK, width=4, opacity=1, dash=None):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}"{dashes}{_opacity(opacity)}/>'


def rod(d, colour, width, line=4.5):
    """A thick outlined stroke."""
    return stroke(d, INK, width + 2 * line) + stroke(d, colour, width)


def group(*parts, at=(0, 0), scale=1, turn=0, flip=False, opacity=1):
    transform = f"translate({at[0]:g} {at[1]:g}) rotate({turn}) scale({-scale if flip else scale} {scale})"
    return f'<g transform="{transform}" opacity="{opacity}">\n' + "\n".join(parts) + "\n</g>"


def at(x, y, *parts, **placing):
    return group(*parts, at=(x, y), **placing)


def faint(opacity, *parts):
    return group(*parts, opacity=opacity)


def clipped(outline, *parts):
    """The parts, cut off at `outline`: a shape or a path's data."""
    shape = outline if outline.startswith("<") else f'<path d="{outline}"/>'
    name = id_for("clip", shape)
    return f'<clipPath id="{name}">{shape}</clipPath><g clip-path="url(#{name})">\n' + "\n".join(parts) + "\n</g>"


def block(x, y, w, h, fill, r=0):
    """A box lit from the upper left."""
    side = min(w * 0.16, 30)
    return (rect(x, y, w, h, fill, r, 0) + rect(x + w - side, y, side, h, dark(fill), r, 0) +
            stroke(f"M{x + 9:g} {y + 9:g}h{w - side - 16:g}", light(fill), 4) + rect(x, y, w, h, "none", r))


def star(x, y, outer, fill, line=4, points=5, waist=0.48):
    corners = []
    for i in range(points * 2):
        radius, angle = outer * (waist if i % 2 else 1), math.pi * i / points
        corners.append(f"{x + radius * math.sin(angle):.1f} {y - radius * math.cos(angle):.1f}")
    return path("M" + "L".join(corners) + "Z", fill, line)


def sparkle(x, y, size, fill=LAMP):
    return star(x, y, size, fill, 0, 4, 0.28)


def rays(x, y, length, count, fill):
    wedges = ""
    for i in range(count):
        ends = [(x + length * math.cos(a), y + length * math.sin(a))
                for a in (2 * math.pi * i / count, 2 * math.pi * (i + 0.5) / count)]
        wedges += f"M{x} {y}" + "".join(f"L{px:.0f} {py:.0f}" for px, py in ends) + "Z"
    return path(wedges, fill, 0)


def cross(x, y, size, fill, line=4):
    arm = size / 3
    return path(f"M{x - arm / 2:g} {y - size / 2:g}h{arm:g}v{arm:g}h{arm:g}v{arm:g}h{-arm:g}v{arm:g}h{-arm:g}"
                f"v{-arm:g}h{-arm:g}v{-arm:g}h{arm:g}Z", fill, line)


def lettering(x, y, size, words, fill=INK, spacing=0):
    return (f'<text x="{x}" y="{y}" font-family="Smiley Sans" font-size="{size}" letter-spacing="{spacing}" '
            f'text-anchor="middle" fill="{fill}" stroke="none">{words}</text>')


def svg(width, height, *parts, origin=(0, 0)):
    """A whole picture. Its clips and gradients are gathered at the top, each once."""
    definition = re.compile(r"<(clipPath|linearGradient|radialGradient) .*?</\1>", re.DOTALL)
    body = "\n".join(filter(None, parts))
    definitions = "".join(dict.fromkeys(found[0] for found in definition.finditer(body)))
    if definitions:
        body = f"<defs>{definitions}</defs>\n" + definition.sub("", body)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{origin[0]} {origin[1]} {width} {height}" stroke="{INK}" stroke-linejoin="round" '
            f'stroke-linecap="round">\n{body}\n</svg>\n')


def framed(width, height, *parts):
    """A scene cut to a rounded, outlined panel."""
    panel = (3, 3, width - 6, height - 6)
    return svg(width, height, clipped(rect(*panel, INK, 22), *parts), rect(*panel, "none", 22, 6))
