"""The game's icon: a red seal inside the gold ring of a released energy wave.

The icon is a handful of shapes on a 256-unit square. Each shape writes itself as SVG and gives
its distance to a point, from which the raster sizes are drawn with smooth edges, so the scalable
icon and the PNGs are one drawing.
"""
import math
import struct
import zlib

SIZE = 256

INK, SKY, GOLD, SEAL, PALE, PAPER = "#18141c", "#78d2ff", "#e0b048", "#be3028", "#fade8c", "#ece0c4"


class RoundRect:
    def __init__(self, x, y, w, h, r, fill, stroke=None, width=0.0):
        self.x, self.y, self.w, self.h, self.r = x, y, w, h, r
        self.fill, self.stroke, self.width = fill, stroke, width

    def svg(self):
        out = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"' % (
            self.x, self.y, self.w, self.h, self.r, self.fill)
        if self.stroke:
            out += ' stroke="%s" stroke-width="%g"' % (self.stroke, self.width)
        return out + "/>"

    def bounds(self):
        m = self.width / 2
        return self.x - m, self.y - m, self.x + self.w + m, self.y + self.h + m

    def distance(self, px, py):
        hw, hh = self.w / 2, self.h / 2
        qx = abs(px - (self.x + hw)) - hw + self.r
        qy = abs(py - (self.y + hh)) - hh + self.r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - self.r

    def layers(self):
        out = [(self.fill, 1.0, self.distance)]
        if self.stroke:
            out.append((self.stroke, 1.0, lambda x, y: abs(self.distance(x, y)) - self.width / 2))
        return out


class Ring:
    def __init__(self, cx, cy, r, stroke, width, opacity=1.0):
        self.cx, self.cy, self.r = cx, cy, r
        self.stroke, self.width, self.opacity = stroke, width, opacity

    def svg(self):
        out = '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"' % (
            self.cx, self.cy, self.r, self.stroke, self.width)
        if self.opacity < 1:
            out += ' opacity="%g"' % self.opacity
        return out + "/>"

    def bounds(self):
        m = self.r + self.width / 2
        return self.cx - m, self.cy - m, self.cx + m, self.cy + m

    def layers(self):
        def distance(x, y):
            return abs(math.hypot(x - self.cx, y - self.cy) - self.r) - self.width / 2
        return [(self.stroke, self.opacity, distance)]


class Dot:
    def __init__(self, cx, cy, r, fill):
        self.cx, self.cy, self.r, self.fill = cx, cy, r, fill

    def svg(self):
        return '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (self.cx, self.cy, self.r, self.fill)

    def bounds(self):
        return self.cx - self.r, self.cy - self.r, self.cx + self.r, self.cy + self.r

    def layers(self):
        return [(self.fill, 1.0, lambda x, y: math.hypot(x - self.cx, y - self.cy) - self.r)]


class Stroke:
    """A round-capped stroke along cubic Bezier segments: a start point, then (c1, c2, end)s."""

    def __init__(self, start, segments, stroke, width):
        self.start, self.segments, self.stroke, self.width = start, segments, stroke, width
        self.points = [start]
        for c1, c2, end in segments:
            p0 = self.points[-1]
            self.points += [_cubic(p0, c1, c2, end, k / 24) for k in range(1, 25)]

    def svg(self):
        path = "M%g %g" % self.start + "".join(
            " C%g %g %g %g %g %g" % (*c1, *c2, *end) for c1, c2, end in self.segments)
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
                % (path, self.stroke, self.width))

    def bounds(self):
        m = self.width / 2
        xs, ys = [p[0] for p in self.points], [p[1] for p in self.points]
        return min(xs) - m, min(ys) - m, max(xs) + m, max(ys) + m

    def layers(self):
        def distance(x, y):
            return min(_to_segment(x, y, a, b) for a, b in zip(self.points, self.points[1:]))
        return [(self.stroke, 1.0, lambda x, y: distance(x, y) - self.width / 2)]


def _cubic(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


def _to_segment(x, y, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - a[0] - t * dx, y - a[1] - t * dy)


SHAPES = [
    RoundRect(8, 8, 240, 240, 44, INK),
    Ring(128, 128, 98, SKY, 10, opacity=0.55),
    Ring(128, 128, 84, GOLD, 8),
    RoundRect(74, 74, 108, 108, 14, SEAL, PALE, 5),
    # The seal's character: one brush stroke coiling from its dotted start.
    Stroke((96, 104), [((112, 88), (146, 88), (158, 104)), ((168, 118), (150, 132), (132, 128)),
                       ((114, 124), (104, 140), (116, 152)), ((128, 164), (152, 160), (164, 148))],
           PAPER, 11),
    Dot(96, 104, 7, PAPER),
]


def svg():
    body = "\n".join("  " + s.svg() for s in SHAPES)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '%s\n</svg>\n' % (SIZE, SIZE, SIZE, SIZE, body))


def raster(px, zoom=1.0, backdrop=None):
    """RGBA rows of the icon at px by px: each layer's coverage from its distance, painted over.
    `zoom` scales the drawing about its centre; `backdrop` (a colour) fills the whole square
    first, for the icons a platform crops to its own shape or shows without transparency."""
    scale = SIZE / px
    base = (0.0, 0.0, 0.0, 0.0)
    if backdrop:
        base = (*_rgb(backdrop), 1.0)
    image = [[base] * px for _ in range(px)]
    centre = SIZE / 2

    def unit(i):  # a pixel's centre in the drawing's units
        return ((i + 0.5) * scale - centre) / zoom + centre

    def pixel(u):  # a drawing unit in pixels
        return ((u - centre) * zoom + centre) / scale
    for shape in SHAPES:
        x0, y0, x1, y1 = shape.bounds()
        cols = range(max(0, int(pixel(x0)) - 1), min(px, int(pixel(x1)) + 2))
        for colour, opacity, distance in shape.layers():
            rgb = _rgb(colour)
            for j in range(max(0, int(pixel(y0)) - 1), min(px, int(pixel(y1)) + 2)):
                row = image[j]
                for i in cols:
                    # Distance in pixels from the pixel's centre; half a pixel either way blends.
                    d = distance(unit(i), unit(j)) * zoom / scale
                    cover = max(0.0, min(1.0, 0.5 - d)) * opacity
                    if cover > 0:
                        row[i] = _over(rgb, cover, row[i])
    return image


def _rgb(colour):
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def _over(rgb, a, under):
    r, g, b, ua = under
    out = a + ua * (1 - a)
    mix = [(c * a + u * ua * (1 - a)) / out for c, u in zip(rgb, (r, g, b))]
    return (*mix, out)


def png(px, zoom=1.0, backdrop=None):
    rows = b"".join(b"\x00" + bytes(round(c * 255) for pixel in row for c in pixel)
                    for row in raster(px, zoom, backdrop))

    def chunk(tag, body):
        return (struct.pack(">I", len(body)) + tag + body +
                struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", px, px, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
