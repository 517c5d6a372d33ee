"""The effects: charge aura, healing, shield, the two energy waves, hit sparks, the death cloud,
flames and the enemies' projectiles. Sizes are in the units of the node that shows them (see each function)."""
import math

from skel import Skeleton, circle, hexc, line, poly, rect, ring


def _flame(h, w, color, color2):
    return poly([(0, h * 0.32), (0, 0), (w * 0.9, h * 0.12), (w, h * 0.35), (w * 0.45, h * 0.7),
                 (0, h), (-w * 0.45, h * 0.7), (-w, h * 0.35), (-w * 0.9, h * 0.12)], color, color2)


def _show_only(parts_by_anim, duration_by_anim, fades=None):
    """Alpha keys that show each animation's own parts (optionally faded) and hide the rest."""
    every = [i for parts in parts_by_anim.values() for i in parts]
    out = {}
    for anim, own in parts_by_anim.items():
        d = duration_by_anim[anim]
        keys = {i: [(0, 0.0), (d, 0.0)] for i in every}
        for i in own:
            keys[i] = (fades or {}).get(anim, {}).get(i, [(0, 1.0), (d, 1.0)])
        out[anim] = keys
    return out


def nei():
    """Charge aura around the hero (unit scale, centred on the body)."""
    s = Skeleton("nei")
    s.bone("swirl")
    s.bone("pulse")
    s.bone("blaze")
    calm = [s.part("pulse", 0, circle((0, 0), 0.5, hexc("#60c8ff", 0.0), hexc("#60c8ff", 0.28))),
            s.part("pulse", 1, ring((0, 0), 0.5, 0.025, hexc("#a8e4ff", 0.55)))]
    for i in range(3):
        a = math.radians(120 * i)
        c = (0.42 * math.cos(a), 0.42 * math.sin(a))
        calm.append(s.part("swirl", 2, circle(c, 0.07, hexc("#f0fbff", 0.9), hexc("#60c8ff", 0.0))))
        tail = [(0.42 * math.cos(a - math.radians(k * 12)), 0.42 * math.sin(a - math.radians(k * 12)))
                for k in range(5)]
        calm.append(s.part("swirl", 2, line(tail, 0.03, hexc("#a8e4ff", 0.6))))
    hot = [s.part("pulse", 0, circle((0, 0), 0.58, hexc("#fff4c0", 0.05), hexc("#ffb040", 0.42))),
           s.part("pulse", 1, ring((0, 0), 0.58, 0.04, hexc("#ffe890", 0.8)))]
    for i in range(8):
        a = 360 / 8 * i
        s.bone("tongue%d" % i, "blaze", 0.46 * -math.sin(math.radians(a)),
               0.46 * math.cos(math.radians(a)), a)
        hot.append(s.part("tongue%d" % i, 2, _flame(0.26, 0.08, hexc("#fffbe0", 0.9),
                                                      hexc("#ff9020", 0.55))))
    hot.append(s.part("blaze", 3, circle((0, 0), 0.16, hexc("#ffffff", 0.35), hexc("#ffe080", 0.0))))
    shown = _show_only({"act_nei0": calm, "act_nei1": hot}, {"act_nei0": 0.8, "act_nei1": 0.3})
    s.anim("act_nei0", 0.8, 0, {
        "swirl": [{"t": 0, "rotation": 0}, {"t": 0.8, "rotation": 360}],
        "pulse": [{"t": 0, "sx": 0.92, "sy": 0.92}, {"t": 0.4, "sx": 1.04, "sy": 1.04},
                  {"t": 0.8, "sx": 0.92, "sy": 0.92}]}, shown["act_nei0"])
    flicker = {"tongue%d" % i: [{"t": 0, "sy": 0.8 + 0.3 * (i % 2)}, {"t": 0.15, "sy": 1.25 - 0.3 * (i % 2)},
                                {"t": 0.3, "sy": 0.8 + 0.3 * (i % 2)}] for i in range(8)}
    flicker["blaze"] = [{"t": 0, "rotation": 0}, {"t": 0.3, "rotation": -45}]
    flicker["pulse"] = [{"t": 0, "sx": 1.0, "sy": 1.0}, {"t": 0.15, "sx": 1.06, "sy": 1.06},
                        {"t": 0.3, "sx": 1.0, "sy": 1.0}]
    s.anim("act_nei1", 0.3, 0, flicker, shown["act_nei1"])
    return s


def add_hp():
    """Healing: green light and crosses rising over the hero (unit scale, body centre)."""
    s = Skeleton("add_hp")
    s.bone("glow")
    s.bone("rise")
    parts = [s.part("glow", 0, circle((0, 0), 0.5, hexc("#b0ffb8", 0.05), hexc("#40d060", 0.35)))]
    for i, (x, y, k) in enumerate([(-0.22, -0.1, 1.0), (0.2, 0.05, 0.8), (0.0, 0.25, 1.2),
                                   (-0.1, 0.4, 0.7), (0.25, 0.35, 0.6)]):
        w, h = 0.05 * k, 0.17 * k
        parts.append(s.part("rise", 1, poly([(x, y), (x - w / 2, y - h / 2), (x + w / 2, y - h / 2),
                                             (x + w / 2, y + h / 2), (x - w / 2, y + h / 2)],
                                            "#e8ffe8", "#40d060")))
        parts.append(s.part("rise", 1, poly([(x, y), (x - h / 2, y - w / 2), (x + h / 2, y - w / 2),
                                             (x + h / 2, y + w / 2), (x - h / 2, y + w / 2)],
                                            "#e8ffe8", "#40d060")))
    for i in range(6):
        parts.append(s.part("rise", 2, circle((-0.3 + 0.12 * i, -0.3 + 0.1 * (i % 3)), 0.025,
                                              hexc("#f0fff0", 0.9))))
    d = 0.8
    s.anim("add_hp", d, 1, {
        "rise": [{"t": 0, "y": -0.2}, {"t": d, "y": 0.35}],
        "glow": [{"t": 0, "sx": 0.6, "sy": 0.6}, {"t": 0.3, "sx": 1.1, "sy": 1.1},
                 {"t": d, "sx": 1.2, "sy": 1.2}]},
        {i: [(0, 0.0), (0.15, 1.0), (0.55, 1.0), (d, 0.0)] for i in parts})
    return s


def wudi():
    """The golden shield bubble (unit scale, body centre)."""
    s = Skeleton("wudi")
    s.bone("bubble")
    s.bone("glint", "bubble")
    s.part("bubble", 0, circle((0, 0), 0.56, hexc("#fff6c8", 0.04), hexc("#f0b830", 0.3)))
    s.part("bubble", 1, ring((0, 0), 0.56, 0.035, hexc("#ffe070", 0.85), hexc("#c88a18", 0.85)))
    s.part("bubble", 1, ring((0, 0), 0.49, 0.012, hexc("#fff4c0", 0.45)))
    for a in (40, 160, 280):
        r = math.radians(a)
        s.part("glint", 2, circle((0.52 * math.cos(r), 0.52 * math.sin(r)), 0.04,
                                  hexc("#ffffff", 0.95), hexc("#ffe070", 0.0)))
    s.part("bubble", 2, poly([(-0.25, 0.3), (-0.34, 0.2), (-0.3, 0.34), (-0.16, 0.44), (-0.12, 0.4)],
                             hexc("#ffffff", 0.45)))
    s.anim("wudi", 1.2, 0, {
        "bubble": [{"t": 0, "sx": 1.0, "sy": 1.0}, {"t": 0.6, "sx": 1.04, "sy": 0.97},
                   {"t": 1.2, "sx": 1.0, "sy": 1.0}],
        "glint": [{"t": 0, "rotation": 0}, {"t": 1.2, "rotation": 120}]})
    return s


def wave(name, reach, duration, core, core2, edge, edge2, rim):
    """An energy wave: a ring at `reach` (the reach of its trigger area, which strikes from the
    first step on) that fades, an echo running out past it, a bright core and rays. A thin dark
    `rim` on the ring's outer edge keeps where it strikes readable on the pale ground at any
    drawn size."""
    s = Skeleton(name)
    s.bone("ring")
    s.bone("echo")
    s.bone("core")
    s.bone("rays")
    ring_parts = [s.part("ring", 1, circle((0, 0), reach, hexc(edge, 0.0), hexc(edge, 0.35))),
                  s.part("ring", 2, ring((0, 0), reach, reach * 0.14, hexc(edge2, 0.95), hexc(edge, 0.95))),
                  s.part("ring", 2, ring((0, 0), reach * 1.075, reach * 0.03, hexc(rim, 0.9)))]
    echo = s.part("echo", 0, ring((0, 0), reach, reach * 0.05, hexc(edge2, 0.7)))
    core_part = s.part("core", 3, circle((0, 0), reach * 0.45, hexc(core, 1.0), hexc(core2, 0.0)))
    rays = []
    for i in range(10):
        a = math.radians(36 * i + 8)
        r0, r1 = reach * 0.35, reach * 0.95
        rays.append(s.part("rays", 2, line([(r0 * math.cos(a), r0 * math.sin(a)),
                                            (r1 * math.cos(a), r1 * math.sin(a))], reach * 0.035,
                                           hexc(core, 0.85))))
    d = duration
    grow = d * 0.35
    # The ring stands at the reach within two steps, so the first blows land on it, not past it.
    snap = 0.04
    bones = {
        "ring": [{"t": 0, "sx": 0.8, "sy": 0.8}, {"t": snap, "sx": 1.0, "sy": 1.0},
                 {"t": d, "sx": 1.04, "sy": 1.04}],
        "echo": [{"t": 0, "sx": 0.9, "sy": 0.9}, {"t": d * 0.6, "sx": 1.15, "sy": 1.15},
                 {"t": d, "sx": 1.2, "sy": 1.2}],
        "core": [{"t": 0, "sx": 0.5, "sy": 0.5}, {"t": grow, "sx": 1.3, "sy": 1.3},
                 {"t": d, "sx": 1.5, "sy": 1.5}],
        "rays": [{"t": 0, "rotation": 0, "sx": 0.6, "sy": 0.6},
                 {"t": grow, "rotation": 20, "sx": 1.0, "sy": 1.0},
                 {"t": d, "rotation": 30, "sx": 1.1, "sy": 1.1}],
    }
    parts = {i: [(0, 1.0), (grow, 1.0), (d, 0.0)] for i in ring_parts}
    parts[echo] = [(0, 0.0), (snap, 0.8), (d, 0.0)]
    parts[core_part] = [(0, 1.0), (d * 0.6, 0.0), (d, 0.0)]
    for i in rays:
        parts[i] = [(0, 0.0), (grow * 0.5, 1.0), (d * 0.7, 0.0), (d, 0.0)]
    s.anim(name, d, 1, bones, parts)
    return s


def hit_efx():
    """Hit sparks (node units: unit scale on the hero, the enemy's scale on an enemy)."""
    s = Skeleton("hit_efx")
    s.bone("burst")
    s.bone("flash")
    flash = s.part("flash", 0, circle((0, 0), 0.22, hexc("#ffffff", 1.0), hexc("#ffd040", 0.0)))
    sparks = []
    for i in range(8):
        a = math.radians(45 * i + (12 if i % 2 else 0))
        r0, r1 = 0.08, 0.3 if i % 2 else 0.42
        sparks.append(s.part("burst", 1, line([(r0 * math.cos(a), r0 * math.sin(a)),
                                               (r1 * math.cos(a), r1 * math.sin(a))], 0.035,
                                              hexc("#fff4b0", 1.0))))
    star = s.part("flash", 2, poly([(0, 0)] + [((0.16 if k % 2 == 0 else 0.05) * math.cos(math.radians(45 * k)),
                                                (0.16 if k % 2 == 0 else 0.05) * math.sin(math.radians(45 * k)))
                                               for k in range(9)], "#ffffff", "#ffe070"))
    d = 0.25
    s.anim("hit_efx", d, 1, {
        "burst": [{"t": 0, "sx": 0.3, "sy": 0.3}, {"t": d, "sx": 1.2, "sy": 1.2}],
        "flash": [{"t": 0, "sx": 0.6, "sy": 0.6, "rotation": 0},
                  {"t": 0.08, "sx": 1.2, "sy": 1.2, "rotation": 20},
                  {"t": d, "sx": 0.4, "sy": 0.4, "rotation": 40}]},
        {**{i: [(0, 1.0), (0.12, 1.0), (d, 0.0)] for i in sparks},
         flash: [(0, 1.0), (0.1, 0.8), (d, 0.0)], star: [(0, 1.0), (0.15, 0.6), (d, 0.0)]})
    return s


def dead_efx():
    """The ink cloud of a death (unit scale; placed 1 above the enemy, so drawn below its
    origin over the fallen body)."""
    s = Skeleton("dead_efx")
    s.bone("cloud", "root", 0, -0.8)
    puffs = []
    spots = [(0, 0, 0.24), (-0.2, 0.08, 0.17), (0.2, 0.1, 0.18), (-0.12, -0.16, 0.16),
             (0.14, -0.14, 0.15), (0.02, 0.24, 0.15), (-0.26, -0.04, 0.12), (0.28, -0.02, 0.12)]
    for i, (x, y, r) in enumerate(spots):
        b = s.bone("puff%d" % i, "cloud", x * 0.3, y * 0.3)
        # Wide, soft puffs that merge into one cloud rather than a cluster of dots.
        puffs.append((b, x, y, s.part(b, i % 3, circle((0, 0), r * 1.25, hexc("#3a3342", 0.85),
                                                       hexc("#9a90a6", 0.0)))))
    # Wisps rise off the top like smoke; straight spokes read as a splat.
    wisps = []
    for x0, phase in ((-0.14, 0.0), (0.02, 0.5), (0.16, 0.25)):
        pts = [(x0 + 0.05 * math.sin(2 * math.pi * (t + phase)), 0.12 + 0.3 * t)
               for t in (k / 6 for k in range(7))]
        wisps.append(s.part("cloud", 3, line(pts, 0.024, hexc("#c8c0d4", 0.65))))
    flash, shock, streaks = _kill_burst(s)
    d = 0.5
    bones = {b: [{"t": 0, "x": x * 0.3, "y": y * 0.3, "sx": 0.4, "sy": 0.4},
                 {"t": 0.2, "x": x, "y": y, "sx": 1.0, "sy": 1.0},
                 {"t": d, "x": x * 1.3, "y": y * 1.3 + 0.12, "sx": 1.25, "sy": 1.25}]
             for b, x, y, _ in puffs}
    parts = {p: [(0, 0.6), (0.1, 1.0), (0.3, 0.8), (d, 0.0)] for _, _, _, p in puffs}
    parts.update({w: [(0, 0.0), (0.15, 1.0), (d, 0.0)] for w in wisps})
    # The burst is over in the first third, before the cloud has spread.
    bones["flash"] = [{"t": 0, "sx": 0.5, "sy": 0.5}, {"t": 0.06, "sx": 1.2, "sy": 1.2},
                      {"t": 0.18, "sx": 0.7, "sy": 0.7}]
    bones["shock"] = [{"t": 0, "sx": 0.3, "sy": 0.3}, {"t": 0.22, "sx": 1.5, "sy": 1.5}]
    bones["streaks"] = [{"t": 0, "sx": 0.35, "sy": 0.35, "rotation": 0},
                        {"t": 0.1, "sx": 1.0, "sy": 1.0, "rotation": 6},
                        {"t": 0.2, "sx": 1.3, "sy": 1.3, "rotation": 9}]
    parts[flash] = [(0, 1.0), (0.06, 1.0), (0.18, 0.0), (d, 0.0)]
    parts[shock] = [(0, 0.9), (0.12, 0.7), (0.22, 0.0), (d, 0.0)]
    parts.update({p: [(0, 1.0), (0.1, 1.0), (0.2, 0.0), (d, 0.0)] for p in streaks})
    s.anim("dead_efx", d, 1, bones, parts)
    return s


def _kill_burst(s):
    """A fighter's fall lands: a white-gold flash, a shock ring and streaks flying out of the
    body (the cloud's centre), drawn over the cloud."""
    for name in ("flash", "shock", "streaks"):
        s.bone(name, "cloud")
    flash = s.part("flash", 5, circle((0, 0), 0.34, hexc("#fffbe8", 1.0), hexc("#ffc53a", 0.0)))
    shock = s.part("shock", 4, ring((0, 0), 0.42, 0.05, hexc("#ffe9a0", 0.95), hexc("#ff9a2a", 0.6)))
    streaks = []
    for i in range(12):
        a = math.radians(30 * i + (10 if i % 2 else 0))
        r0, r1 = 0.16, 0.5 if i % 2 else 0.68
        streaks.append(s.part("streaks", 6, line([(r0 * math.cos(a), r0 * math.sin(a)),
                                                   (r1 * math.cos(a), r1 * math.sin(a))],
                                                  0.045 if i % 2 else 0.06, hexc("#ffe27a", 1.0))))
    return flash, shock, streaks


def fire():
    """Flames on a burning enemy (the enemy's skeleton units, centred on its body)."""
    s = Skeleton("fire")
    s.part("root", 0, circle((0, -0.1), 0.5, hexc("#ffb040", 0.3), hexc("#ff5010", 0.0)))
    bones = {}
    for i, (x, h, w) in enumerate([(-0.28, 0.7, 0.16), (0.26, 0.8, 0.17), (0.0, 1.1, 0.22),
                                   (-0.12, 0.6, 0.12), (0.14, 0.65, 0.12)]):
        b = s.bone("flame%d" % i, "root", x, -0.55)
        s.part(b, 1 + (i > 2), _flame(h, w, hexc("#fff0a0", 0.95), hexc("#ff4a10", 0.85)))
        p = 0.12 + 0.04 * (i % 3)
        bones[b] = [{"t": 0, "sy": 0.85, "rotation": -4}, {"t": p, "sy": 1.15, "rotation": 5},
                    {"t": 2 * p, "sy": 0.9, "rotation": -3}, {"t": 0.48, "sy": 0.85, "rotation": -4}]
    s.anim("fire", 0.48, 0, bones)
    return s


def dart():
    """The thrown dart (world units, pointing up along its flight): a steel blade on a gold
    collar, a cinnabar tassel streaming behind and a faint trail."""
    s = Skeleton("bullet_e0")
    s.bone("blade")
    s.bone("tassel", "root", 0, -0.08)
    trail = s.part("root", 0, poly([(0, 0.02), (0.035, -0.05), (0, -0.34), (-0.035, -0.05)],
                                   hexc("#fff4c8", 0.5), hexc("#e0b048", 0.0)))
    s.part("tassel", 1, poly([(0, 0), (0.05, -0.1), (0.02, -0.2), (0, -0.14), (-0.02, -0.2),
                              (-0.05, -0.1)], "#d8342c", "#6e1a1a"))
    s.part("blade", 2, poly([(0, 0.2), (0.045, 0.02), (0.02, -0.06), (-0.02, -0.06),
                             (-0.045, 0.02)], "#f4f6fa", "#6a7080"))
    s.part("blade", 3, line([(0, 0.17), (0, -0.04)], 0.012, hexc("#ffffff", 0.8)))
    s.part("blade", 3, rect((0, -0.07), 0.07, 0.025, "#f0c848", "#8a5a10"))
    d = 0.2
    s.anim("bullet_e0", d, 0, {
        "tassel": [{"t": 0, "rotation": -8, "sy": 1.0}, {"t": d / 2, "rotation": 8, "sy": 1.15},
                   {"t": d, "rotation": -8, "sy": 1.0}]},
        {trail: [(0, 0.6), (d / 2, 1.0), (d, 0.6)]})
    return s


def homing_orb():
    """The homing orb (world units): a gold core in an ink halo, with sparks circling it."""
    s = Skeleton("bullet_e1")
    s.bone("halo")
    s.bone("sparks")
    s.part("halo", 0, circle((0, 0), 0.2, hexc("#2a1a3a", 0.0), hexc("#2a1a3a", 0.55)))
    s.part("halo", 1, ring((0, 0), 0.14, 0.022, hexc("#f0c848", 0.9), hexc("#8a5a10", 0.9)))
    s.part("root", 2, circle((0, 0), 0.11, "#fffbe0", "#e09020"))
    s.part("root", 3, circle((-0.03, 0.03), 0.035, hexc("#ffffff", 0.9), hexc("#ffffff", 0.0)))
    for i in range(3):
        a = math.radians(120 * i)
        s.part("sparks", 3, circle((0.17 * math.cos(a), 0.17 * math.sin(a)), 0.022,
                                   hexc("#fff4c0", 1.0), hexc("#f0b830", 0.0)))
    d = 0.6
    s.anim("bullet_e1", d, 0, {
        "halo": [{"t": 0, "sx": 0.9, "sy": 0.9}, {"t": d / 2, "sx": 1.1, "sy": 1.1},
                 {"t": d, "sx": 0.9, "sy": 0.9}],
        "sparks": [{"t": 0, "rotation": 0}, {"t": d, "rotation": -360}]})
    return s


def flame_petal():
    """A petal of the flame ring (world units, pointing up along its flight)."""
    s = Skeleton("bullet_e2")
    s.bone("petal", "root", 0, -0.1)
    s.part("root", 0, circle((0, 0), 0.13, hexc("#ffb040", 0.35), hexc("#ff5010", 0.0)))
    s.part("petal", 1, _flame(0.26, 0.09, hexc("#fff0a0", 0.95), hexc("#e83a10", 0.9)))
    s.part("petal", 2, _flame(0.14, 0.04, hexc("#ffffff", 0.9), hexc("#ffd060", 0.6)))
    d = 0.24
    s.anim("bullet_e2", d, 0, {
        "petal": [{"t": 0, "sy": 0.9, "rotation": -5}, {"t": d / 2, "sy": 1.15, "rotation": 5},
                  {"t": d, "sy": 0.9, "rotation": -5}]})
    return s


def all_effects():
    return [nei(), add_hp(), wudi(),
            wave("gong", 0.65, 0.4, "#ffffff", "#80e0ff", "#60c8ff", "#e8fbff", "#1f6fb8"),
            wave("gong_e", 1.8, 0.5, "#ffd0c0", "#a01010", "#8a1010", "#ff5a40", "#4a0808"),
            hit_efx(), dead_efx(), fire(), dart(), homing_orb(), flame_petal()]
