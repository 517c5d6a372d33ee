"""Rough software preview of the generated skeletons (a look at the art without the game).

    python3 tools/art/preview.py NAME ANIMATION [frames] [out.png]

Poses are evaluated as the engine does (linear keys, parents first); shapes are filled flat or
with their gradient, anti-aliasing aside. Writes a strip of frames over the animation's length.
"""
import json
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets", "skeletons")


def parse_color(text):
    text = text.lstrip("#")
    r, g, b = int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16)
    a = int(text[6:8], 16) if len(text) >= 8 else 255
    return (r, g, b, a)


def sample(keys, t, channel, default):
    pts = [(k["t"], k[channel]) for k in keys if channel in k]
    if not pts:
        return default
    if t <= pts[0][0]:
        return pts[0][1]
    for (t0, v0), (t1, v1) in zip(pts, pts[1:]):
        if t <= t1:
            u = 0 if t1 == t0 else (t - t0) / (t1 - t0)
            return v0 + (v1 - v0) * u
    return pts[-1][1]


def evaluate(data, anim, t):
    index = {b["name"]: i for i, b in enumerate(data["bones"])}
    world = []
    for b in data["bones"]:
        keys = (anim or {}).get("bones", {}).get(b["name"], [])
        local = {ch: sample(keys, t, ch, b.get(ch, 1.0 if ch in ("sx", "sy") else 0.0))
                 for ch in ("x", "y", "rotation", "sx", "sy")}
        if "parent" not in b:
            world.append((local["x"], local["y"], local["rotation"], local["sx"], local["sy"]))
            continue
        px, py, pr, psx, psy = world[index[b["parent"]]]
        c, s = math.cos(math.radians(pr)), math.sin(math.radians(pr))
        lx, ly = local["x"] * psx, local["y"] * psy
        world.append((px + lx * c - ly * s, py + lx * s + ly * c, pr + local["rotation"],
                      psx * local["sx"], psy * local["sy"]))
    alphas = []
    for i, part in enumerate(data["parts"]):
        keyed = (anim or {}).get("parts", {})
        # Animations key a part by its name when it has one, else by its index.
        keys = keyed.get(part.get("name"), keyed.get(str(i), []))
        alphas.append(sample(keys, t, "alpha", part.get("alpha", 1.0)))
    return world, alphas


def outline(shape, n=28):
    """Contours in shape space; several contours fill even-odd."""
    k = shape["kind"]
    cx, cy = shape.get("center", [0, 0])
    rot = math.radians(shape.get("rotation", 0))

    def turn(px, py):
        c, s = math.cos(rot), math.sin(rot)
        return (cx + px * c - py * s, cy + px * s + py * c)

    if k == "circle":
        r = shape["radius"]
        return [[(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
                 for i in range(n)]]
    if k == "ellipse":
        w, h = shape["size"]
        return [[turn(w / 2 * math.cos(2 * math.pi * i / n), h / 2 * math.sin(2 * math.pi * i / n))
                 for i in range(n)]]
    if k == "rect":
        w, h = shape["size"]
        return [[turn(-w / 2, -h / 2), turn(w / 2, -h / 2), turn(w / 2, h / 2), turn(-w / 2, h / 2)]]
    if k == "capsule":
        length, width = shape["size"]
        r = width / 2
        half = max(0.0, length / 2 - r)
        pts = [turn(half + r * math.cos(a), r * math.sin(a))
               for a in [math.pi * (-0.5 + i / 12) for i in range(13)]]
        pts += [turn(-half + r * math.cos(a), r * math.sin(a))
                for a in [math.pi * (0.5 + i / 12) for i in range(13)]]
        return [pts]
    if k == "ring":
        r, th = shape["radius"], shape["thickness"]
        outer = [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
                 for i in range(n)]
        ri = max(0.0, r - th)
        inner = [(cx + ri * math.cos(2 * math.pi * i / n), cy + ri * math.sin(2 * math.pi * i / n))
                 for i in range(n)]
        return [outer, inner]
    if k == "polygon":
        return [[tuple(p) for p in shape["points"]]]
    if k == "line":
        th = shape["thickness"] / 2
        quads = []
        pts = shape["points"]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            dx, dy = x1 - x0, y1 - y0
            ln = math.hypot(dx, dy) or 1
            nx, ny = -dy / ln * th, dx / ln * th
            quads.append([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                          (x0 - nx, y0 - ny)])
        return quads
    return []


class Canvas:
    def __init__(self, w, h, bg=(40, 38, 46)):
        self.w, self.h = w, h
        self.px = [list(bg) for _ in range(w * h)]

    def fill(self, contours, colour_at, separate=False):
        groups = [[c] for c in contours] if separate else [contours]
        for group in groups:
            ys = [p[1] for c in group for p in c]
            if not ys:
                continue
            y0, y1 = max(0, int(min(ys))), min(self.h - 1, int(max(ys)) + 1)
            for y in range(y0, y1 + 1):
                sy = y + 0.5
                xs = []
                for c in group:
                    for (ax, ay), (bx, by) in zip(c, c[1:] + c[:1]):
                        if (ay <= sy) != (by <= sy):
                            xs.append(ax + (sy - ay) / (by - ay) * (bx - ax))
                xs.sort()
                for a, b in zip(xs[0::2], xs[1::2]):
                    for x in range(max(0, int(a + 0.5)), min(self.w, int(b + 0.5))):
                        self.blend(x, y, colour_at(x + 0.5, sy))

    def blend(self, x, y, c):
        p = self.px[y * self.w + x]
        a = c[3] / 255.0
        for i in range(3):
            p[i] = int(p[i] * (1 - a) + c[i] * a)

    def png(self, path):
        raw = b"".join(b"\0" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p)
                       for y in range(self.h))

        def chunk(tag, body):
            return (struct.pack(">I", len(body)) + tag + body +
                    struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h,
                                                                       8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def draw(canvas, data, anim, t, ox, oy, ppu, mirrored=False):
    world, alphas = evaluate(data, anim, t)
    names = [b["name"] for b in data["bones"]]
    order = sorted(range(len(data["parts"])), key=lambda i: (data["parts"][i]["z"], i))
    for i in order:
        part = data["parts"][i]
        shape = part["shape"]
        bx, by, br, bsx, bsy = world[names.index(part["bone"])]
        c, s = math.cos(math.radians(br)), math.sin(math.radians(br))

        def to_px(p):
            lx, ly = p[0] * bsx, p[1] * bsy
            wx, wy = bx + lx * c - ly * s, by + lx * s + ly * c
            if mirrored:
                wx = -wx
            return (ox + wx * ppu, oy - wy * ppu)

        contours = [[to_px(p) for p in cont] for cont in outline(shape)]
        col = parse_color(shape["color"])
        col2 = parse_color(shape["color2"]) if shape.get("gradient") else col
        alpha = alphas[i]
        centre = to_px(shape.get("center", [0, 0]))
        ys = [p[1] for cnt in contours for p in cnt] or [0]
        top, bottom = min(ys), max(ys)
        rad = max(1e-6, max(math.hypot(p[0] - centre[0], p[1] - centre[1])
                            for cnt in contours for p in cnt) if contours else 1)
        radial = shape["kind"] in ("circle", "ellipse", "ring")

        def colour_at(x, y, col=col, col2=col2):
            u = (math.hypot(x - centre[0], y - centre[1]) / rad if radial
                 else (y - top) / max(1e-6, bottom - top))
            u = max(0.0, min(1.0, u))
            return tuple(int(col[j] + (col2[j] - col[j]) * u) for j in range(3)) + \
                (int((col[3] + (col2[3] - col[3]) * u) * alpha),)

        canvas.fill(contours, colour_at, separate=shape["kind"] == "line")


def main():
    name, anim_name = sys.argv[1], sys.argv[2]
    frames = int(sys.argv[3]) if len(sys.argv) > 3 else 6
    out = sys.argv[4] if len(sys.argv) > 4 else "/tmp/%s_%s.png" % (name, anim_name)
    ppu = float(os.environ.get("PPU", "90"))
    cell = int(os.environ.get("CELL", "200"))
    with open(os.path.join(ASSETS, name + ".json"), encoding="utf-8") as f:
        data = json.load(f)
    anim = data["animations"].get(anim_name)
    duration = anim["duration"] if anim else 1
    canvas = Canvas(cell * frames, cell)
    for i in range(frames):
        t = duration * i / max(1, frames - 1)
        draw(canvas, data, anim, t, cell * i + cell / 2, cell * float(os.environ.get("OY", "0.7")),
             ppu, os.environ.get("MIRROR") == "1")
    canvas.png(out)
    print(out)


if __name__ == "__main__":
    main()
