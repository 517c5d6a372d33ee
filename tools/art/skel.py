"""Skeleton building blocks: shapes, bones, parts, keyframed animations, and the JSON writer.

Figures are designed facing right in a unit space (feet at y = 0, about 1 tall); `finish` scales,
shifts and, for art that must face left, mirrors them into the units of the game.
"""
import json
import math


def hexc(c, a=None):
    """'#rrggbb' plus an optional alpha 0..1."""
    if a is None:
        return c
    return c + "%02x" % max(0, min(255, round(a * 255)))


def circle(c, r, color, color2=None):
    return _grad({"kind": "circle", "center": list(c), "radius": r, "color": color}, color2)


def ellipse(c, w, h, color, color2=None, rot=0):
    return _grad({"kind": "ellipse", "center": list(c), "size": [w, h], "rotation": rot,
                  "color": color}, color2)


def rect(c, w, h, color, color2=None, rot=0, corner=0):
    return _grad({"kind": "rect", "center": list(c), "size": [w, h], "rotation": rot,
                  "radius": corner, "color": color}, color2)


def capsule(a, b, width, color, color2=None):
    """A capsule from point a to point b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy) + width
    rot = math.degrees(math.atan2(dy, dx))
    return _grad({"kind": "capsule", "center": [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2],
                  "size": [length, width], "rotation": rot, "color": color}, color2)


def poly(points, color, color2=None):
    return _grad({"kind": "polygon", "points": [list(p) for p in points], "color": color}, color2)


def ring(c, r, thickness, color, color2=None):
    return _grad({"kind": "ring", "center": list(c), "radius": r, "thickness": thickness,
                  "color": color}, color2)


def line(points, thickness, color):
    return {"kind": "line", "points": [list(p) for p in points], "thickness": thickness,
            "color": color}


def _grad(shape, color2):
    if color2:
        shape["color2"] = color2
        shape["gradient"] = True
    return shape


class Skeleton:
    def __init__(self, name):
        self.name = name
        self.bones = [{"name": "root"}]
        self.parts = []
        self.animations = {}

    def bone(self, name, parent="root", x=0.0, y=0.0, rotation=0.0, sx=1.0, sy=1.0):
        self.bones.append({"name": name, "parent": parent, "x": x, "y": y, "rotation": rotation,
                           "sx": sx, "sy": sy})
        return name

    def setup(self, name):
        return next(b for b in self.bones if b["name"] == name)

    def part(self, bone, z, shape):
        """Adds a part and returns its index (for alpha keys)."""
        self.parts.append({"bone": bone, "z": z, "shape": shape})
        return len(self.parts) - 1

    def anim(self, name, duration, repeat, bones=None, parts=None):
        """bones: {bone: [(t, {channel: value})] or [{"t": t, channel: value}]};
        parts: {index: [(t, alpha)]}."""
        entry = {"duration": duration, "repeat": repeat}
        if bones:
            entry["bones"] = {b: [k if isinstance(k, dict) else dict(t=k[0], **k[1]) for k in keys]
                              for b, keys in bones.items()}
        if parts:
            entry["parts"] = {str(i): [{"t": t, "alpha": a} for t, a in keys]
                              for i, keys in parts.items()}
        self.animations[name] = entry

    def finish(self, scale=1.0, shift_y=0.0, face_left=False):
        """Scales, shifts and optionally mirrors the design into game units."""
        fx = -1.0 if face_left else 1.0

        def pt(p):
            return [round(p[0] * scale * fx, 4), round(p[1] * scale, 4)]

        for b in self.bones[1:]:
            b["x"] = round(b["x"] * scale * fx, 4)
            b["y"] = round(b["y"] * scale + (shift_y if b["parent"] == "root" else 0), 4)
            b["rotation"] = round(b["rotation"] * fx, 3)
        for p in self.parts:
            s = p["shape"]
            for key in ("center",):
                if key in s:
                    s[key] = pt(s[key])
            if "points" in s:
                s["points"] = [pt(q) for q in s["points"]]
            for key in ("radius", "thickness"):
                if key in s:
                    s[key] = round(s[key] * scale, 4)
            if "size" in s:
                s["size"] = [round(v * scale, 4) for v in s["size"]]
            if "rotation" in s:
                s["rotation"] = round(s["rotation"] * fx, 3)
        roots = {b["name"] for b in self.bones[1:] if b["parent"] == "root"}
        for a in self.animations.values():
            for bname, keys in a.get("bones", {}).items():
                for k in keys:
                    if "x" in k:
                        k["x"] = round(k["x"] * scale * fx, 4)
                    if "y" in k:
                        k["y"] = round(k["y"] * scale + (shift_y if bname in roots else 0), 4)
                    if "rotation" in k:
                        k["rotation"] = round(k["rotation"] * fx, 3)
        return self

    def to_json(self):
        return {"name": self.name, "bones": self.bones, "parts": self.parts,
                "animations": self.animations}

    def to_lines(self):
        """The JSON with a line per bone, per part and per key list, for figures read in diffs."""
        animations = ",\n".join("  %s: %s" % (json.dumps(n), _animation_lines(a))
                                 for n, a in self.animations.items())
        return ('{"name": %s,\n "bones": [\n%s\n ],\n "parts": [\n%s\n ],\n'
                ' "animations": {\n%s\n }\n}'
                % (json.dumps(self.name), _rows(self.bones), _rows(self.parts), animations))

    def write(self, directory, by_lines=False):
        path = "%s/%s.json" % (directory, self.name)
        with open(path, "w", encoding="utf-8") as f:
            if by_lines:
                f.write(self.to_lines())
            else:
                json.dump(self.to_json(), f, ensure_ascii=False, separators=(",", ":"))
            f.write("\n")
        return path


def _rows(items):
    return ",\n".join("  " + json.dumps(i) for i in items)


def _named_rows(mapping):
    return ",\n".join("    %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in mapping.items())


def _animation_lines(a):
    head = '{"duration": %s, "repeat": %s' % (json.dumps(a["duration"]), json.dumps(a["repeat"]))
    blocks = ['   %s: {\n%s\n   }' % (json.dumps(k), _named_rows(a[k])) for k in ("bones", "parts")
              if k in a]
    return head + ",\n" + ",\n".join(blocks) + "\n  }"
