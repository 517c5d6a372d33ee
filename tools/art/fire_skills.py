"""The hero's fire skills: the fire bullet, the fire-wall orb and the explosion of a bursting
enemy. World units (the bullet and the bomb sit on the actor layer, the orbs at unit scale on the
hero)."""
import math

from skel import Skeleton, circle, hexc, poly, ring


def _tongue(h, w, color, color2):
    return poly([(0, h), (w * 0.6, h * 0.45), (w, 0), (w * 0.5, -h * 0.3), (0, -h * 0.38),
                 (-w * 0.5, -h * 0.3), (-w, 0), (-w * 0.6, h * 0.45)], color, color2)


def fire_bullet():
    """A small flame dart: a white-gold core in a cinnabar tongue that flickers."""
    s = Skeleton("bullet0")
    s.bone("flame")
    s.part("root", 0, circle((0, 0), 0.16, hexc("#ffb040", 0.35), hexc("#ff5010", 0.0)))
    s.part("flame", 1, _tongue(0.16, 0.08, hexc("#ffd060", 0.95), hexc("#c8321a", 0.9)))
    s.part("flame", 2, circle((0, 0), 0.045, "#fffbe0", hexc("#ffd060", 0.6)))
    d = 0.16
    s.anim("bullet0", d, 0, {
        "flame": [{"t": 0, "sx": 1.0, "sy": 0.9}, {"t": d / 2, "sx": 0.85, "sy": 1.15},
                  {"t": d, "sx": 1.0, "sy": 0.9}]})
    return s


def fire_orb():
    """An orb of the fire wall: a gold core ringed in ink and gold, flames licking upward."""
    s = Skeleton("fire_orb")
    s.bone("core")
    s.bone("tongues")
    s.part("root", 0, circle((0, 0), 0.3, hexc("#ff9030", 0.4), hexc("#ff4010", 0.0)))
    for i, (x, h) in enumerate([(-0.09, 0.2), (0.0, 0.28), (0.09, 0.2)]):
        s.part("tongues", 1, poly([(x, 0.05 + h), (x + 0.06, 0.06), (x, 0.0), (x - 0.06, 0.06)],
                                  hexc("#ffe080", 0.9), hexc("#e0401a", 0.8)))
    s.part("core", 2, ring((0, 0), 0.15, 0.02, hexc("#f0c848", 0.95), hexc("#3a2418", 0.9)))
    s.part("core", 3, circle((0, 0), 0.12, "#fffbe0", "#e87020"))
    d = 0.4
    s.anim("fire_orb", d, 0, {
        "core": [{"t": 0, "sx": 0.92, "sy": 0.92}, {"t": d / 2, "sx": 1.08, "sy": 1.08},
                 {"t": d, "sx": 0.92, "sy": 0.92}],
        "tongues": [{"t": 0, "sy": 0.9}, {"t": d / 2, "sy": 1.2}, {"t": d, "sy": 0.9}]})
    return s


def bomb_efx():
    """The burst of flame a bursting enemy leaves: a flash, a ring of flame tongues thrown out
    and an ink smoke ring, gone in 0.5 s. Reaches about 0.9 at its widest."""
    s = Skeleton("bomb_efx")
    s.bone("flash")
    s.bone("burst")
    s.bone("smoke")
    smoke = s.part("smoke", 0, ring((0, 0), 0.7, 0.12, hexc("#3a3342", 0.6), hexc("#9a90a6", 0.0)))
    glow = s.part("flash", 1, circle((0, 0), 0.8, hexc("#ffd060", 0.9), hexc("#e83a10", 0.0)))
    tongues = []
    for i in range(10):
        a = 36 * i + (10 if i % 2 else 0)
        b = s.bone("tongue%d" % i, "burst", 0, 0)
        r = 0.32 if i % 2 else 0.42
        t = math.radians(a)
        tongues.append(s.part(b, 2, poly([(r * 1.5 * -math.sin(t), r * 1.5 * math.cos(t)),
                                          (0.09 * math.cos(t), 0.09 * math.sin(t)),
                                          (-0.09 * math.cos(t), -0.09 * math.sin(t))],
                                         hexc("#fff0a0", 0.95), hexc("#c8321a", 0.85))))
    core = s.part("flash", 3, circle((0, 0), 0.25, "#ffffff", hexc("#ffe070", 0.0)))
    d = 0.5
    s.anim("bomb_efx", d, 1, {
        "flash": [{"t": 0, "sx": 0.3, "sy": 0.3}, {"t": 0.1, "sx": 1.0, "sy": 1.0},
                  {"t": d, "sx": 1.1, "sy": 1.1}],
        "burst": [{"t": 0, "sx": 0.2, "sy": 0.2, "rotation": 0},
                  {"t": 0.15, "sx": 1.0, "sy": 1.0, "rotation": 8},
                  {"t": d, "sx": 1.2, "sy": 1.2, "rotation": 14}],
        "smoke": [{"t": 0, "sx": 0.4, "sy": 0.4}, {"t": d, "sx": 1.3, "sy": 1.3}]},
        {glow: [(0, 1.0), (0.2, 0.7), (d, 0.0)], core: [(0, 1.0), (0.12, 0.8), (0.3, 0.0), (d, 0.0)],
         smoke: [(0, 0.0), (0.15, 0.8), (d, 0.0)],
         **{p: [(0, 1.0), (0.25, 0.9), (d, 0.0)] for p in tongues}})
    return s


def all_fire_skills():
    return [fire_bullet(), fire_orb(), bomb_efx()]
