"""The night's pen: outlined flat shapes as SVG text."""

import math
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[3] / "assets"

INK, CREAM, AMBER, TEAL, RED, LAMP = "#1B1A22", "#F6ECD9", "#F2A93B", "#2F8F83", "#D9503F", "#FFD98A"
WOOD, STEEL, DARK_STEEL, SKIN, ICE, LEAF = "#A9744A", "#B9C2CE", "#77839A", "#F0C49A", "#A9E4F5", "#7BD66B"


def _paint(fill, edge, opacity):
    stroke = f' stroke="{INK}" stroke-width="{edge}"' if edge else ""
    return f'fill="{fill}"{stroke}' + (f' opacity="{opacity}"' if opacity < 1 else "")


def path(d, fill, edge=5, opacity=1):
    return f'<path d="{d}" {_paint(fill, edge, opacity)}/>'


def box(x, y, w, h, fill, r=4, edge=5, opacity=1):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r}" {_paint(fill, edge, opacity)}/>'


def oval(x, y, rx, ry, fill, edge=5, opacity=1):
    return f'<ellipse cx="{x:.4g}" cy="{y:.5g}" rx="{rx:.4g}" ry="{ry:.4g}" {_paint(fill, edge, opacity)}/>'


def disc(x, y, r, fill, edge=5, opacity=1):
    return oval(x, y, r, r, fill, edge, opacity)


def line(d, colour=INK, width=4, opacity=1):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}" opacity="{opacity}"/>'


def limb(d, colour, width, edge=5):
    """A thick outlined stroke."""
    return line(d, INK, width + 2 * edge) + line(d, colour, width)


def shade(d, opacity=0.22):
    return path(d, INK, 0, opacity)


def at(x, y, *parts, turn=0, scale=1, flip=False, opacity=1):
    transform = f"translate({x:g} {y:g}) rotate({turn:g}) scale({-scale if flip else scale:g} {scale:g})"
    return f'<g transform="{transform}" opacity="{opacity}">' + "".join(parts) + "</g>"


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
    return (
        f'<radialGradient id="{name}"><stop stop-color="{colour}" stop-opacity="{strength}"/>'
        f'<stop offset=".5" stop-color="{colour}" stop-opacity="{strength * .45:.2f}"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
    )


def fade(name, colour, top, bottom):
    return (
        f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{colour}" stop-opacity="{top}"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="{bottom}"/></linearGradient>'
    )


def save(name, width, height, *parts):
    file = ASSETS / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    head = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}" '
        'stroke-linejoin="round" stroke-linecap="round">'
    )
    file.write_text("\n".join([head, *parts, "</svg>\n"]), encoding="utf-8")


def save_strip(name, width, height, frames):
    """Frames side by side, each drawn around its own centre."""
    save(name, width * len(frames), height, *(at(width * (i + 0.5), height / 2, f) for i, f in enumerate(frames)))


def save_centred(name, width, height, *parts):
    save_strip(name, width, height, ["".join(parts)])
