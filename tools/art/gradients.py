"""Gradients: skies, glows and the light that falls from lamps and doors. A stop is (offset, colour, opacity)."""
from shapes import id_for, oval, path


def linear(name, *stops):
    """Defines a gradient that runs from top to bottom."""
    return f'<linearGradient id="{name}" x2="0" y2="1">{_stops(stops)}</linearGradient>'


def radial(name, *stops):
    return f'<radialGradient id="{name}">{_stops(stops)}</radialGradient>'


def wash(d, *stops):
    """Fills a path from top to bottom."""
    name = id_for("wash", stops)
    return linear(name, *stops) + path(d, f"url(#{name})", 0)


def spot(x, y, rx, ry, *stops):
    """Fills an oval from its centre outwards."""
    name = id_for("spot", stops)
    return radial(name, *stops) + oval(x, y, rx, ry, f"url(#{name})", 0)


def glow(x, y, rx, ry, colour, opacity):
    return spot(round(x), round(y), rx, ry, (0, colour, opacity), (.45, colour, round(opacity * .42, 3)), (1, colour, 0))


def _stops(stops):
    return "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{opacity}"/>' for at, colour, opacity in stops)
