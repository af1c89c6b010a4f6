"""A multiplane camera: pictures are rasterised once, then moved and blended. Places are in canvas pixels, y down."""
import functools
import io
import math
import subprocess
from contextlib import contextmanager

import cairo

from shapes import svg

WIDTH, HEIGHT = 1080, 2200
FILM_SCALE = 0.5


def ramp(t, start, end):
    """0 until `start`, 1 from `end`, a straight line between."""
    return min(1, max(0, (t - start) / (end - start)))


def ease(t, start, end):
    share = ramp(t, start, end)
    return share * share * (3 - 2 * share)


def between(a, b, share):
    return [x + (y - x) * share for x, y in zip(a, b)]


def wave(t, per_second, phase=0):
    return math.sin(2 * math.pi * (t * per_second + phase))


def whole_pixels(length):
    """Theora stores a picture that moves by whole pixels almost for free, and smears one that creeps or zooms."""
    return round(length * FILM_SCALE) / FILM_SCALE


def rgb(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


class Layer:
    """The part of a drawing inside `box` (left, top, width, height), with `detail` pixels to each canvas pixel."""

    def __init__(self, box, *parts, detail=0.8):
        left, top, width, height = box
        document = svg(width, height, *parts, origin=(left, top))
        png = subprocess.run(["rsvg-convert", "--zoom", str(detail)], input=document.encode(), stdout=subprocess.PIPE,
                             check=True).stdout
        self.surface = cairo.ImageSurface.create_from_png(io.BytesIO(png))
        self.pattern = cairo.SurfacePattern(self.surface)
        self.pattern.set_filter(cairo.FILTER_BILINEAR)
        self.pattern.set_matrix(cairo.Matrix(detail, 0, 0, detail, -left * detail, -top * detail))
        self.box = box


def layer(box, detail=0.8):
    """Turns a function that returns SVG parts into one that returns their Layer, made once for each set of arguments."""
    return lambda draw: functools.cache(lambda *arguments: Layer(box, *draw(*arguments), detail=detail))


class Stage:
    def __init__(self):
        self.surface = cairo.ImageSurface(cairo.FORMAT_RGB24, int(WIDTH * FILM_SCALE), int(HEIGHT * FILM_SCALE))
        self.pen = cairo.Context(self.surface)
        self.pen.scale(FILM_SCALE, FILM_SCALE)
        self.look(WIDTH / 2, HEIGHT / 2, 1)

    def look(self, x, y, zoom):
        self.camera = (x, y, zoom)

    def put(self, picture, at=(0, 0), scale=1, turn=0, flip=False, opacity=1, nearness=1, shade=None):
        """`nearness` is how much of the camera's move the picture follows: 0 for a caption, above 1 for the foreground.
        `shade` is a (colour, strength) laid over the picture."""
        if opacity <= 0:
            return
        pen = self.pen
        x, y, zoom = between((WIDTH / 2, HEIGHT / 2, 1), self.camera, nearness)
        pen.save()
        pen.translate(whole_pixels(WIDTH / 2 + (at[0] - x) * zoom), whole_pixels(HEIGHT / 2 + (at[1] - y) * zoom))
        pen.rotate(math.radians(turn))
        pen.scale(zoom * scale * (-1 if flip else 1), zoom * scale)
        pen.set_source(picture.pattern)
        pen.paint_with_alpha(opacity)
        if shade and shade[1] > 0:
            pen.set_source_rgba(*rgb(shade[0]), shade[1] * opacity)
            pen.mask(picture.pattern)
        pen.restore()

    def veil(self, colour, strength):
        if strength > 0:
            self.pen.set_source_rgba(*rgb(colour), strength)
            self.pen.paint()

    @contextmanager
    def faded(self, opacity):
        self.pen.push_group()
        yield
        self.pen.pop_group_to_source()
        self.pen.paint_with_alpha(opacity)
