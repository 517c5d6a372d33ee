"""The hero as the camp shows him: standing ready, or seated in meditation with a slow breath.

The seat was set on the finished figure, so its parts and keys are in game units. Its keys name
the parts they fade rather than counting them.
"""
from humanoid import (ARM_B, ARM_F, FORE_B, FORE_F, HEAD, HIPS, INK, LEG_B, LEG_F, RIBBON, SASH,
                      SHIN_B, SHIN_F, SKIRT, TORSO)
from skel import line, poly

BREATH = 3.0

# Where the rig puts the parts the seat hides: (bone, z, name).
HIDDEN_WHEN_SEATED = ((HEAD, 14.2, "eye"), (SHIN_B, 0.2, "foot_b"), (SHIN_F, 10.2, "foot_f"),
                      (SASH, 2, "sash"))


def seat(s, glow, look):
    """Names the rig's parts the meditation keys, adds its own, and keys 'dz'."""
    _name_rig_parts(s, glow)
    s.parts.insert(0, _hidden_part("aura", HIPS, -5, _aura()))
    s.parts.append(_hidden_part("robe_seat", HIPS, 11.05, _robe_over_lap(look)))
    s.parts.append(_hidden_part("eye_closed", HEAD, 14.2, line([(0.036, 0.0835), (0.047, 0.079),
                                                                 (0.058, 0.0835)], 0.009, INK)))
    s.anim("dz", BREATH, 0, _seated_bones(s), _seated_parts())


def _name_rig_parts(s, glow):
    for bone, z, name in HIDDEN_WHEN_SEATED:
        next(p for p in s.parts if p["bone"] == bone and p["z"] == z)["name"] = name
    hand = s.parts[glow[0]]
    hand["name"] = "glow"
    # Unlit until the meditation gathers it, so the ready stance needs no key for it.
    hand["alpha"] = 0


def _hidden_part(name, bone, z, shape):
    return {"name": name, "bone": bone, "z": z, "alpha": 0, "shape": shape}


def _aura():
    # Upright: an ellipse with no rotation of its own.
    return {"kind": "ellipse", "center": [0.03, 0.16], "size": [0.62, 0.66], "color": "#dff7ffb0",
            "color2": "#a8e0ff00", "gradient": True}


def _robe_over_lap(look):
    """The robe falling over the crossed legs, between the skirt and its hem."""
    return poly([(0.0, -0.01), (0.07, 0.03), (-0.1, 0.035), (-0.128, -0.02), (-0.11, -0.062),
                 (0.0, -0.07), (0.09, -0.06)], look["robe"], look["sleeve2"])


def _breath(rest, full):
    return [dict(t=0, **rest), dict(t=BREATH / 2, **full), dict(t=BREATH, **rest)]


def _still(pose):
    return _breath(pose, pose)


def _seated_bones(s):
    return {
        HIPS: _breath({"x": -0.02, "y": -0.158}, {"x": -0.02, "y": -0.152}),
        TORSO: _breath({"rotation": -1.0, "sy": 1.0}, {"rotation": 0.0, "sy": 1.02}),
        # The skirt folds forward over the lap.
        SKIRT: _still({"y": s.setup(SKIRT)["y"], "rotation": 88, "sx": 0.6, "sy": 1.15}),
        HEAD: _breath({"rotation": -5.0}, {"rotation": -3.5}),
        # Hands resting on the knees, lifted a little by the breath.
        ARM_F: _breath({"rotation": 20}, {"rotation": 18}),
        FORE_F: _breath({"rotation": 32}, {"rotation": 33}),
        ARM_B: _breath({"rotation": 10}, {"rotation": 8}),
        FORE_B: _breath({"rotation": 40}, {"rotation": 41}),
        # Legs crossed: thighs forward, shins folded back under them.
        LEG_F: _still({"rotation": 86}),
        SHIN_F: _still({"rotation": -178}),
        LEG_B: _still({"rotation": 80}),
        SHIN_B: _still({"rotation": -170}),
        RIBBON: _breath({"rotation": -4}, {"rotation": -14}),
        SASH: _breath({"rotation": -70}, {"rotation": -74}),
    }


def _seated_parts():
    keys = {"aura": [(0, 0.4), (BREATH / 2, 0.95), (BREATH, 0.4)],
            "glow": [(0, 0.25), (BREATH / 2, 0.55), (BREATH, 0.25)]}
    keys.update({name: [(0, 0), (BREATH, 0)] for _, _, name in HIDDEN_WHEN_SEATED})
    keys.update({name: [(0, 1), (BREATH, 1)] for name in ("robe_seat", "eye_closed")})
    return keys
