"""Gradients: skies, glows and the light that falls from lamps and doors."""
from itertools import count

_names = (f"g{number}" for number in count())


def _stops(stops):
    return "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{opacity}"/>'
                   for at, colour, opacity in stops)


def wash(d, *stops):
    """Fills a path from top to bottom with (offset, colour, opacity) stops."""
    name = next(_names)
    return (f'<linearGradient id="{name}" x2="0" y2="1">{_stops(stops)}</linearGradient>'
            f'<path d="{d}" fill="url(#{name})" stroke="none"/>')


def glow(x, y, rx, ry, colour, opacity):
    name = next(_names)
    stops = _stops([(0, colour, opacity), (.45, colour, round(opacity * .42, 3)), (1, colour, 0)])
    return (f'<radialGradient id="{name}">{stops}</radialGradient>'
            f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx}" ry="{ry}" fill="url(#{name})" stroke="none"/>')


def clipped(d, *parts):
    name = next(_names)
    return f'<clipPath id="{name}"><path d="{d}"/></clipPath><g clip-path="url(#{name})">{"".join(parts)}</g>'
