"""Keyframed poses of the humanoid rig. A pose is {bone: {channel: offset from the setup}}."""
from humanoid import (ARM_B, ARM_F, CAPE, FORE_B, FORE_F, HEAD, HIPS, LEG_B, LEG_F, RIBBON, SASH,
                      SHIN_B, SHIN_F, SKIRT, TORSO, WEAPON)


def merge(*poses):
    """Later poses replace the channels of earlier ones."""
    out = {}
    for p in poses:
        for bone, ch in p.items():
            out.setdefault(bone, {}).update(ch)
    return out


def add(*poses):
    """Offsets summed channel by channel: a motion laid over a stance."""
    out = {}
    for p in poses:
        for bone, ch in p.items():
            target = out.setdefault(bone, {})
            for c, v in ch.items():
                target[c] = target.get(c, 0.0) + v
    return out


def keyed(skel, name, duration, repeat, frames, parts=None):
    """frames: [(t, pose)]; every bone and channel used anywhere is keyed at every frame."""
    used = {}
    for _, pose in frames:
        for bone, ch in pose.items():
            used.setdefault(bone, set()).update(ch)
    bones = {}
    for bone, channels in used.items():
        setup = skel.setup(bone)
        keys = []
        for t, pose in frames:
            delta = pose.get(bone, {})
            keys.append((round(t, 4), {c: round(setup[c] + delta.get(c, 0.0), 4) for c in
                                       sorted(channels)}))
        bones[bone] = keys
    skel.anim(name, duration, repeat, bones, parts)


def hidden(glow, duration):
    return {i: [(0, 0.0), (duration, 0.0)] for i in glow}


# --- the hero -------------------------------------------------------------------------------

HERO_STAND = {
    ARM_F: {"rotation": 38}, FORE_F: {"rotation": 88},      # sword-fingers before the chest
    ARM_B: {"rotation": -14}, FORE_B: {"rotation": 64},     # the other hand behind the back
    LEG_F: {"rotation": 8}, SHIN_F: {"rotation": -4},
    LEG_B: {"rotation": -8}, SHIN_B: {"rotation": 4},
}

HERO_CHARGE = {
    HIPS: {"y": -0.045},
    TORSO: {"rotation": -4},
    ARM_F: {"rotation": 72}, FORE_F: {"rotation": 58},
    ARM_B: {"rotation": 60}, FORE_B: {"rotation": 66},
    LEG_F: {"rotation": 30}, SHIN_F: {"rotation": -34},
    LEG_B: {"rotation": -30}, SHIN_B: {"rotation": 30},
    SKIRT: {"sx": 0.12},
}


def hero_ready(s, hide=()):
    """'zhl': the ready stance with its breath; `hide` lists parts kept out of sight."""
    d = 1.2
    breathe = [(0, {}), (d / 2, {HIPS: {"y": -0.008}, TORSO: {"rotation": 1.5},
                                 ARM_F: {"rotation": 3}, RIBBON: {"rotation": -14},
                                 SASH: {"rotation": -10}, SKIRT: {"rotation": 1.5}}), (d, {})]
    keyed(s, "zhl", d, 0, [(t, add(HERO_STAND, p)) for t, p in breathe], hidden(hide, d))


def hero_animations(s, glow):
    hero_ready(s, glow)

    d = 0.48
    tremble = [(0, {RIBBON: {"rotation": -40}, SASH: {"rotation": -25}}),
               (d / 4, {TORSO: {"rotation": 1.5}, HIPS: {"y": 0.006}, RIBBON: {"rotation": -70},
                        SASH: {"rotation": -50}, FORE_F: {"rotation": 4}}),
               (d / 2, {RIBBON: {"rotation": -45}, SASH: {"rotation": -30}}),
               (3 * d / 4, {TORSO: {"rotation": -1.5}, HIPS: {"y": 0.006}, RIBBON: {"rotation": -75},
                            SASH: {"rotation": -55}, FORE_B: {"rotation": 4}}),
               (d, {RIBBON: {"rotation": -40}, SASH: {"rotation": -25}})]
    glow_keys = {i: [(0, 0.55), (d / 2, 0.95), (d, 0.55)] for i in glow}
    keyed(s, "jq", d, 0, [(t, add(HERO_CHARGE, p)) for t, p in tremble], glow_keys)

    d = 0.45
    gather = merge(HERO_STAND, {TORSO: {"rotation": 8}, ARM_F: {"rotation": -20}, FORE_F: {"rotation": 100},
                                ARM_B: {"rotation": -30}, FORE_B: {"rotation": 90}, HIPS: {"x": -0.02},
                                LEG_F: {"rotation": 14}, LEG_B: {"rotation": -14}})
    thrust = {TORSO: {"rotation": -12}, HIPS: {"x": 0.05, "y": -0.03},
              ARM_F: {"rotation": 96}, FORE_F: {"rotation": 4},
              ARM_B: {"rotation": 84}, FORE_B: {"rotation": 10},
              LEG_F: {"rotation": 36}, SHIN_F: {"rotation": -30},
              LEG_B: {"rotation": -34}, SHIN_B: {"rotation": 8},
              RIBBON: {"rotation": 40}, SASH: {"rotation": 35}, SKIRT: {"rotation": 6, "sx": 0.15}}
    keyed(s, "gj", d, 1, [(0, HERO_STAND), (0.08, gather), (0.17, thrust), (0.3, thrust),
                          (d, HERO_STAND)],
          {i: [(0, 0), (0.12, 1), (0.3, 0.6), (0.4, 0)] for i in glow})

    d = 0.6
    fallen = {HIPS: {"y": -0.36, "rotation": 84}, TORSO: {"rotation": 4}, HEAD: {"rotation": 10},
              ARM_F: {"rotation": 150}, FORE_F: {"rotation": 20}, ARM_B: {"rotation": 120},
              FORE_B: {"rotation": 10}, LEG_F: {"rotation": -8}, SHIN_F: {"rotation": 0},
              LEG_B: {"rotation": 4}, SHIN_B: {"rotation": -6}, SASH: {"rotation": -80},
              RIBBON: {"rotation": -90}}
    stagger = {HIPS: {"x": -0.04, "y": -0.06, "rotation": 20}, TORSO: {"rotation": 18},
               HEAD: {"rotation": 20}, ARM_F: {"rotation": 70}, ARM_B: {"rotation": 90},
               LEG_F: {"rotation": 25}, SHIN_F: {"rotation": -20}}
    keyed(s, "dz", d, 1, [(0, HERO_STAND), (0.2, stagger), (0.5, fallen), (d, fallen)],
          hidden(glow, d))


# --- enemies and bosses ---------------------------------------------------------------------

def enemy_animations(s, glow, style):
    """style: 'staff', 'fan', 'sword' and the boss variants; sets the strike and the guard."""
    guard = GUARDS[style]

    d = 1.0
    idle = [(0, {}), (d / 2, {HIPS: {"y": -0.01}, TORSO: {"rotation": 2}, HEAD: {"rotation": 3},
                              ARM_F: {"rotation": 4}, SASH: {"rotation": -8}, CAPE: {"rotation": -4},
                              RIBBON: {"rotation": -10}}), (d, {})]
    keyed(s, "dj", d, 0, [(t, add(guard, p)) for t, p in idle], hidden(glow, d))

    d = 0.64
    step = {LEG_F: {"rotation": 28}, SHIN_F: {"rotation": -6}, LEG_B: {"rotation": -26},
            SHIN_B: {"rotation": 28}, ARM_B: {"rotation": 22}, HIPS: {"y": 0.0}}
    swap = {LEG_F: {"rotation": -26}, SHIN_F: {"rotation": 28}, LEG_B: {"rotation": 28},
            SHIN_B: {"rotation": -6}, ARM_B: {"rotation": -22}, HIPS: {"y": 0.0}}
    passing = {HIPS: {"y": 0.018}, LEG_F: {"rotation": 0}, LEG_B: {"rotation": 0},
               SHIN_F: {"rotation": 10}, SHIN_B: {"rotation": 10}}
    lean = {TORSO: {"rotation": -6}, SASH: {"rotation": 20}, CAPE: {"rotation": 12},
            RIBBON: {"rotation": 18}, SKIRT: {"rotation": -3}}
    walk = [(0, step), (d / 4, passing), (d / 2, swap), (3 * d / 4, passing), (d, step)]
    keyed(s, "xz", d, 0, [(t, add(guard, lean, p)) for t, p in walk], hidden(glow, d))

    d = 0.5
    windup, strike = STRIKES[style]
    keyed(s, "gj", d, 1, [(0, guard), (0.16, merge(guard, windup)), (0.27, merge(guard, strike)),
                          (0.36, merge(guard, strike)), (d, guard)],
          {i: [(0, 0), (0.22, 0.9), (0.36, 0.3), (0.42, 0)] for i in glow})

    d = 0.3
    recoil = {HIPS: {"x": -0.05, "y": -0.015}, TORSO: {"rotation": 18}, HEAD: {"rotation": 16},
              ARM_F: {"rotation": -35}, ARM_B: {"rotation": -50}, FORE_F: {"rotation": 30},
              LEG_F: {"rotation": 18}, SHIN_F: {"rotation": -12}, LEG_B: {"rotation": -6},
              SASH: {"rotation": 30}, CAPE: {"rotation": 20}, RIBBON: {"rotation": 30}}
    keyed(s, "aid", d, 1, [(0, guard), (0.06, add(guard, recoil)), (0.16, add(guard, recoil)),
                           (d, guard)], hidden(glow, d))

    d = 0.6
    raise_up = {ARM_F: {"rotation": 165}, FORE_F: {"rotation": 12}, ARM_B: {"rotation": 150},
                FORE_B: {"rotation": 20}, TORSO: {"rotation": 6}, HEAD: {"rotation": 10},
                HIPS: {"y": 0.01}, CAPE: {"rotation": -14}, SASH: {"rotation": -20}}
    release = {ARM_F: {"rotation": 95}, FORE_F: {"rotation": 0}, ARM_B: {"rotation": 80},
               FORE_B: {"rotation": 0}, TORSO: {"rotation": -10}, HIPS: {"x": 0.03, "y": -0.03},
               LEG_F: {"rotation": 26}, SHIN_F: {"rotation": -20}, LEG_B: {"rotation": -22},
               CAPE: {"rotation": 20}, SASH: {"rotation": 26}}
    keyed(s, "shf", d, 1, [(0, guard), (0.22, merge(guard, raise_up)), (0.32, merge(guard, raise_up)),
                           (0.42, merge(guard, release)), (d, guard)],
          {i: [(0, 0), (0.2, 1), (0.42, 1), (d, 0)] for i in glow})


GUARDS = {
    # Staff held upright before the body.
    "staff": {ARM_F: {"rotation": 44}, FORE_F: {"rotation": 56}, WEAPON: {"rotation": -92},
              ARM_B: {"rotation": 30}, FORE_B: {"rotation": 60}, LEG_F: {"rotation": 12},
              LEG_B: {"rotation": -12}},
    # Fan opened before the chest, the other hand behind the back.
    "fan": {ARM_F: {"rotation": 30}, FORE_F: {"rotation": 100}, WEAPON: {"rotation": 30},
            ARM_B: {"rotation": -24}, FORE_B: {"rotation": -46}, LEG_F: {"rotation": 6},
            LEG_B: {"rotation": -6}},
    # Sword held low and forward, point towards the foe.
    "sword": {ARM_F: {"rotation": 40}, FORE_F: {"rotation": 30}, WEAPON: {"rotation": 20},
              ARM_B: {"rotation": -10}, FORE_B: {"rotation": 70}, LEG_F: {"rotation": 16},
              SHIN_F: {"rotation": -10}, LEG_B: {"rotation": -16}, SHIN_B: {"rotation": 8}},
    "whisk": {ARM_F: {"rotation": 26}, FORE_F: {"rotation": 96}, WEAPON: {"rotation": -160},
              ARM_B: {"rotation": -26}, FORE_B: {"rotation": -40}, LEG_F: {"rotation": 6},
              LEG_B: {"rotation": -6}},
}
GUARDS["khakkhara"] = GUARDS["staff"]
GUARDS["great_sword"] = GUARDS["sword"]

STRIKES = {
    "staff": ({ARM_F: {"rotation": 150}, FORE_F: {"rotation": 10}, WEAPON: {"rotation": -140},
               TORSO: {"rotation": 10}, HIPS: {"x": -0.02}},
              {ARM_F: {"rotation": 70}, FORE_F: {"rotation": 0}, WEAPON: {"rotation": 0},
               TORSO: {"rotation": -16}, HIPS: {"x": 0.06, "y": -0.03}, LEG_F: {"rotation": 34},
               SHIN_F: {"rotation": -28}, LEG_B: {"rotation": -30}}),
    "fan": ({ARM_F: {"rotation": -40}, FORE_F: {"rotation": 60}, WEAPON: {"rotation": 60},
             TORSO: {"rotation": 8}},
            {ARM_F: {"rotation": 100}, FORE_F: {"rotation": -10}, WEAPON: {"rotation": -60},
             TORSO: {"rotation": -12}, HIPS: {"x": 0.04}, LEG_F: {"rotation": 26}}),
    "sword": ({ARM_F: {"rotation": 160}, FORE_F: {"rotation": 20}, WEAPON: {"rotation": 40},
               TORSO: {"rotation": 10}, HIPS: {"x": -0.02}},
              {ARM_F: {"rotation": 60}, FORE_F: {"rotation": 10}, WEAPON: {"rotation": 60},
               TORSO: {"rotation": -18}, HIPS: {"x": 0.07, "y": -0.04}, LEG_F: {"rotation": 40},
               SHIN_F: {"rotation": -36}, LEG_B: {"rotation": -34}}),
    "whisk": ({ARM_F: {"rotation": 140}, FORE_F: {"rotation": 30}, WEAPON: {"rotation": -120},
               TORSO: {"rotation": 8}},
              {ARM_F: {"rotation": 70}, FORE_F: {"rotation": -10}, WEAPON: {"rotation": -200},
               TORSO: {"rotation": -12}, HIPS: {"x": 0.04}, LEG_F: {"rotation": 26}}),
}
STRIKES["khakkhara"] = STRIKES["staff"]
STRIKES["great_sword"] = STRIKES["sword"]
