"""The shared humanoid rig: one body plan dressed per figure, and its keyframed poses."""
from skel import Skeleton, capsule, circle, ellipse, hexc, line, poly, rect, ring

# Bone names of the rig, for poses.
HIPS, TORSO, HEAD, SKIRT = "hips", "torso", "head", "skirt"
ARM_B, FORE_B, ARM_F, FORE_F, WEAPON = "arm_b", "fore_b", "arm_f", "fore_f", "weapon"
LEG_B, SHIN_B, LEG_F, SHIN_F = "leg_b", "shin_b", "leg_f", "shin_f"
SASH, RIBBON, CAPE = "sash", "ribbon", "cape"

INK = "#1c1820"


def build(name, look):
    """A dressed figure facing right, feet at 0, about 1 tall. Returns (skeleton, glow parts)."""
    s = Skeleton(name)
    bk = look.get("bulk", 1.0)
    s.bone(HIPS, "root", 0, 0.44)
    s.bone(TORSO, HIPS, 0, 0)
    s.bone(SKIRT, HIPS, 0, 0.01)
    s.bone(HEAD, TORSO, 0.0, 0.31)
    s.bone(ARM_B, TORSO, -0.02 * bk, 0.27, -6)
    s.bone(FORE_B, ARM_B, 0, -0.14, 8)
    s.bone(ARM_F, TORSO, 0.02 * bk, 0.27, 6)
    s.bone(FORE_F, ARM_F, 0, -0.14, 10)
    s.bone(WEAPON, FORE_F, 0, -0.145)
    s.bone(LEG_B, HIPS, -0.04 * bk, 0, -4)
    s.bone(SHIN_B, LEG_B, 0, -0.21, 2)
    s.bone(LEG_F, HIPS, 0.045 * bk, 0, 5)
    s.bone(SHIN_F, LEG_F, 0, -0.21, -2)
    s.bone(SASH, HIPS, -0.08 * bk, 0.03, 0)
    s.bone(RIBBON, HEAD, -0.03, 0.16, 0)
    s.bone(CAPE, TORSO, -0.04 * bk, 0.28, 0)

    z = _Layers()
    if look.get("cape"):
        c, c2 = look["cape"]
        s.part(CAPE, z.back - 3, poly([(0.0, -0.25), (0.05, 0.0), (-0.05, 0.01), (-0.22 * bk, -0.52),
                                       (-0.02, -0.56), (0.12 * bk, -0.5)], c, c2))
    _leg(s, LEG_B, SHIN_B, look, bk, z.back, shade=True)
    _arm(s, ARM_B, FORE_B, look, bk, z.back + 1, shade=True)
    _sash_tail(s, look, bk, z.back + 2)
    _leg(s, LEG_F, SHIN_F, look, bk, z.mid)
    _skirt(s, look, bk, z.mid + 1)
    _torso(s, look, bk, z.mid + 2)
    _head(s, look, z.mid + 4)
    glow = []
    _weapon(s, look, z.front, glow)
    _arm(s, ARM_F, FORE_F, look, bk, z.front + 1)
    if look.get("pads"):
        pc, pc2 = look["pads"]
        s.part(ARM_F, z.front + 2, ellipse((0.0, -0.01), 0.1 * bk, 0.07, pc, pc2))
    # The glow around the striking hand; only casts and charges show it.
    glow.append(s.part(FORE_F, z.front + 3, circle((0, -0.15), 0.09, hexc(look.get("glow", "#fff2b0"), 0.9),
                                                   hexc(look.get("glow2", "#ffb040"), 0.0))))
    return s, glow


class _Layers:
    back, mid, front = 0, 10, 20


def _leg(s, thigh, shin, look, bk, z, shade=False):
    pants = look["pants"] if not shade else look.get("pants_shade", look["pants"])
    s.part(thigh, z, capsule((0, 0), (0, -0.2), 0.078 * bk, pants, look.get("pants2")))
    s.part(shin, z, capsule((0, 0), (0, -0.19), 0.066 * bk, pants, look.get("pants2")))
    if look.get("wraps"):
        s.part(shin, z + 0.1, rect((0, -0.12), 0.07 * bk, 0.1, look["wraps"], corner=0.01))
    s.part(shin, z + 0.2, ellipse((0.03, -0.21), 0.1, 0.045, look["boots"], INK))


def _arm(s, upper, fore, look, bk, z, shade=False):
    sleeve = look["sleeve"] if not shade else look.get("sleeve_shade", look["sleeve"])
    s.part(upper, z, capsule((0, 0.01), (0, -0.13), 0.075 * bk, sleeve, look.get("sleeve2")))
    if look.get("wide_sleeves"):
        s.part(fore, z, poly([(0, -0.06), (-0.036, 0.01), (0.036, 0.01), (0.06, -0.13),
                             (0.0, -0.145), (-0.065, -0.125)], sleeve, look.get("sleeve2")))
        s.part(fore, z + 0.1, line([(-0.064, -0.125), (0.0, -0.143), (0.06, -0.128)], 0.016,
                                   look["trim"]))
    else:
        s.part(fore, z, capsule((0, 0), (0, -0.12), 0.064 * bk, sleeve, look.get("sleeve2")))
        s.part(fore, z + 0.1, rect((0, -0.115), 0.07 * bk, 0.02, look["trim"]))
    s.part(fore, z + 0.2, circle((0, -0.15), 0.032, look["skin"], look.get("skin2")))


def _sash_tail(s, look, bk, z):
    s.part(SASH, z, poly([(0.0, -0.02), (0.02, 0.015), (-0.01, 0.02), (-0.1 * bk, -0.16),
                          (-0.06 * bk, -0.2)], look["sash"], look.get("sash2")))


def _skirt(s, look, bk, z):
    s.part(SKIRT, z, poly([(0.0, -0.1), (-0.095 * bk, 0.0), (0.095 * bk, 0.0), (0.145 * bk, -0.2),
                           (0.0, -0.215), (-0.14 * bk, -0.2)], look["robe"], look["robe2"]))
    s.part(SKIRT, z + 0.1, line([(-0.14 * bk, -0.2), (0.0, -0.215), (0.145 * bk, -0.2)], 0.02,
                                look["trim"]))
    s.part(SKIRT, z + 0.2, line([(0.03, -0.005), (0.06 * bk, -0.205)], 0.014, look["trim"]))


def _torso(s, look, bk, z):
    s.part(TORSO, z, poly([(0.0, 0.14), (-0.085 * bk, 0.0), (0.085 * bk, 0.0), (0.105 * bk, 0.26),
                           (0.07, 0.305), (-0.07, 0.305), (-0.105 * bk, 0.26)],
                          look["robe"], look["robe2"]))
    # The crossed collar of the robe.
    s.part(TORSO, z + 0.1, line([(-0.06, 0.3), (0.05 * bk, 0.1)], 0.022, look["trim"]))
    s.part(TORSO, z + 0.11, line([(0.065, 0.3), (0.02, 0.2)], 0.018, look["trim"]))
    if look.get("kasaya"):
        k, k2 = look["kasaya"]
        s.part(TORSO, z + 0.2, poly([(0.0, 0.15), (-0.09 * bk, 0.27), (-0.05, 0.3), (0.09 * bk, 0.03),
                                     (0.06 * bk, 0.0)], k, k2))
    if look.get("emblem"):
        _taiji(s, TORSO, z + 0.3, (-0.01, 0.17), 0.04)
    s.part(TORSO, z + 0.4, rect((0, 0.02), 0.2 * bk, 0.05, look["sash"], look.get("sash2"),
                                corner=0.01))
    if look.get("buckle"):
        s.part(TORSO, z + 0.5, circle((0.02, 0.02), 0.022, look["buckle"], INK))
    if look.get("beads"):
        b, r = look["beads"]
        for i in range(7):
            t = i / 6.0
            s.part(TORSO, z + 0.6, circle((-0.07 + 0.13 * t, 0.29 - 0.13 * (1 - (2 * t - 1) ** 2)), r,
                                          b, INK))


def _taiji(s, bone, z, c, r):
    s.part(bone, z, circle(c, r, "#f4f1ea"))
    s.part(bone, z + 0.01, poly([(c[0], c[1]), (c[0], c[1] + r)] +
                                [(c[0] - r * _sin(a), c[1] + r * _cos(a)) for a in range(0, 181, 20)],
                                INK))
    s.part(bone, z + 0.02, circle((c[0], c[1] + r / 2), r / 2, INK))
    s.part(bone, z + 0.03, circle((c[0], c[1] - r / 2), r / 2, "#f4f1ea"))


def _sin(deg):
    import math
    return math.sin(math.radians(deg))


def _cos(deg):
    import math
    return math.cos(math.radians(deg))


def _head(s, look, z):
    skin, skin2 = look["skin"], look.get("skin2")
    s.part(HEAD, z, rect((0.0, 0.01), 0.045, 0.04, skin2 or skin))
    s.part(HEAD, z + 0.1, circle((0.01, 0.085), 0.078, skin, skin2))
    s.part(HEAD, z + 0.2, ellipse((0.05, 0.09), 0.014, 0.022, INK))
    s.part(HEAD, z + 0.21, line([(0.035, 0.118), (0.068, 0.112)], 0.01, look.get("brow", INK)))
    s.part(HEAD, z + 0.22, ellipse((-0.005, 0.075), 0.022, 0.03, skin2 or skin))  # ear
    style = look["head"]
    hair = look.get("hair", INK)
    if style == "knot":
        s.part(HEAD, z + 0.3, poly([(-0.01, 0.11), (-0.075, 0.06), (-0.06, 0.14), (-0.02, 0.168),
                                    (0.04, 0.165), (0.085, 0.125)], hair))
        s.part(HEAD, z + 0.35, poly([(-0.05, 0.06), (-0.078, 0.08), (-0.07, -0.03), (-0.05, -0.02)],
                                    hair))
        s.part(HEAD, z + 0.4, circle((-0.015, 0.185), 0.034, hair))
        s.part(HEAD, z + 0.45, rect((-0.015, 0.163), 0.05, 0.014, look["trim"]))
    elif style == "bald":
        s.part(HEAD, z + 0.3, circle((0.0, 0.13), 0.03, hexc("#ffffff", 0.25)))
        for i in range(3):
            s.part(HEAD, z + 0.31, circle((-0.02 + 0.02 * i, 0.15), 0.006, "#b07050"))
    elif style == "scholar":
        s.part(HEAD, z + 0.3, poly([(0.0, 0.14), (-0.07, 0.1), (-0.06, 0.18), (0.0, 0.2), (0.07, 0.17),
                                    (0.085, 0.11)], hair))
        s.part(HEAD, z + 0.32, rect((-0.01, 0.2), 0.1, 0.05, look["hat"], INK, corner=0.01))
        s.part(RIBBON, z + 0.33, poly([(0.0, 0.03), (0.0, 0.05), (-0.12, 0.02), (-0.13, 0.0)], look["hat"]))
    elif style == "band":
        s.part(HEAD, z + 0.3, poly([(0.0, 0.12), (-0.075, 0.07), (-0.065, 0.15), (0.0, 0.172),
                                    (0.06, 0.16), (0.087, 0.115)], hair))
        s.part(HEAD, z + 0.35, rect((0.005, 0.125), 0.165, 0.026, look["band"], rot=-6))
        s.part(RIBBON, z - 1, line([(0.0, -0.04), (-0.09, -0.06), (-0.14, -0.1)], 0.02, look["band"]))
    elif style == "taoist":
        s.part(HEAD, z + 0.3, poly([(0.0, 0.12), (-0.075, 0.06), (-0.066, 0.15), (0.0, 0.172),
                                    (0.06, 0.16), (0.087, 0.115)], hair))
        s.part(HEAD, z + 0.35, rect((-0.005, 0.2), 0.07, 0.06, look["hat"], INK, corner=0.012))
        s.part(HEAD, z + 0.36, line([(-0.065, 0.19), (0.055, 0.21)], 0.012, look["trim"]))
        s.part(HEAD, z + 0.37, poly([(0.06, 0.0), (0.03, 0.03), (0.09, 0.04), (0.1, -0.1),
                                     (0.07, -0.16)], look["beard"], "#c8c4bc"))
    elif style == "crown":
        s.part(HEAD, z + 0.3, poly([(0.0, 0.12), (-0.078, 0.05), (-0.068, 0.15), (0.0, 0.172),
                                    (0.06, 0.16), (0.087, 0.115)], hair))
        s.part(HEAD, z + 0.32, poly([(-0.01, 0.18), (-0.055, 0.16), (-0.05, 0.24), (-0.025, 0.2),
                                     (0.0, 0.26), (0.025, 0.2), (0.05, 0.24), (0.055, 0.16)],
                                    look["crown"], "#8a5a10"))
        s.part(HEAD, z + 0.33, circle((0.0, 0.19), 0.015, "#e03030"))
        s.part(HEAD, z + 0.34, poly([(-0.07, 0.06), (-0.078, 0.09), (-0.1, -0.06), (-0.07, -0.08)],
                                    hair))


def _weapon(s, look, z, glow):
    w = look.get("weapon")
    metal, metal2 = "#e8ecf2", "#8a94a6"
    if w in ("staff", "khakkhara"):
        wood = look.get("wood", "#8b5a2b")
        s.part(WEAPON, z, capsule((0, -0.42), (0, 0.62), 0.034, wood, "#5a3818"))
        s.part(WEAPON, z + 0.1, rect((0, 0.6), 0.045, 0.05, look.get("caps", "#e0b048")))
        s.part(WEAPON, z + 0.1, rect((0, -0.4), 0.045, 0.05, look.get("caps", "#e0b048")))
        if w == "khakkhara":
            s.part(WEAPON, z + 0.2, ring((0, 0.72), 0.085, 0.022, "#ffd870", "#b07818"))
            for dx in (-0.06, 0.06):
                s.part(WEAPON, z + 0.3, ring((dx, 0.68), 0.03, 0.01, "#ffe090"))
    elif w == "sword":
        _sword(s, z, metal, metal2, look.get("hilt", "#4a2a18"), 0.42, 0.024)
    elif w == "great_sword":
        _sword(s, z, "#f0f4ff", "#7a86a0", look.get("hilt", "#2a1838"), 0.58, 0.04)
        s.part(WEAPON, z + 0.3, line([(0, -0.1), (0, -0.55)], 0.008, hexc("#c0d0ff", 0.8)))
    elif w == "fan":
        paper, ink = look.get("fan", ("#f4efe0", "#c8b890"))
        import math
        arc = [(0.2 * math.sin(math.radians(a)), -0.2 * math.cos(math.radians(a)))
               for a in range(-70, 71, 10)]
        s.part(WEAPON, z, poly([(0.0, 0.0)] + arc, paper, ink))
        for a in range(-70, 71, 35):
            s.part(WEAPON, z + 0.1, line([(0, 0), (0.2 * math.sin(math.radians(a)),
                                                    -0.2 * math.cos(math.radians(a)))], 0.008, "#6a4a2a"))
        s.part(WEAPON, z + 0.2, poly([(0.0, -0.13), (-0.04, -0.16), (0.05, -0.17), (0.02, -0.12)],
                                     look.get("fan_ink", "#2a6a58")))
        s.part(WEAPON, z + 0.3, line(arc, 0.012, look["trim"]))
    elif w == "whisk":
        s.part(WEAPON, z, capsule((0, 0.0), (0, 0.16), 0.024, "#6a3a1a", "#3a2010"))
        for dx in (-0.05, -0.025, 0.0, 0.025, 0.05):
            s.part(WEAPON, z + 0.1, line([(0, -0.01), (dx * 0.5, -0.12), (dx, -0.3)], 0.012,
                                         hexc("#f6f4ee", 0.95)))


def _sword(s, z, metal, metal2, hilt, length, width):
    s.part(WEAPON, z, capsule((0, 0.04), (0, -0.03), 0.028, hilt))
    s.part(WEAPON, z + 0.1, rect((0, -0.045), 0.075, 0.018, "#e0b048", "#8a6010", corner=0.005))
    s.part(WEAPON, z + 0.2, poly([(0, -0.2), (-width, -0.055), (width, -0.055), (width * 0.8, -length),
                                  (0, -length - 0.04), (-width * 0.8, -length)], metal, metal2))
    s.part(WEAPON, z + 0.3, circle((0, 0.055), 0.016, "#e03030"))
