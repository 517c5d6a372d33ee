"""Writes assets/skeletons/*.json: the hero (in the arena and in the camp), the fighters and
bosses, the allies, and the effects.

    python3 tools/art/make_skeletons.py

The output is committed; run this again after changing the art.
"""
import copy
import os

import camp
import effects
import fire_skills
import humanoid
import poses

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "skeletons")

SKIN, SKIN2 = "#f2cfa6", "#d9a47a"

HERO = dict(skin=SKIN, skin2=SKIN2, robe="#f8f6f0", robe2="#cfd8e4", trim="#3f7fc6",
            sleeve="#f8f6f0", sleeve2="#d4dde8", sleeve_shade="#dfe5ee", wide_sleeves=True,
            pants="#9ab4d4", pants2="#6f8db4", pants_shade="#86a0c2", boots="#2a2f3c",
            sash="#3f7fc6", sash2="#24528c", head="knot", hair="#17141c", glow="#e8fbff",
            glow2="#60c8ff")

# Rank-and-file: the Shaolin staff monk, the scholar with the folding fan (the one who shoots),
# the Huashan swordsman.
FIGHTERS = {
    "enemy0": ("staff", dict(skin=SKIN, skin2=SKIN2, robe="#e39a3a", robe2="#b8661c", trim="#6a3a14",
                             sleeve="#e39a3a", sleeve2="#c47626", sleeve_shade="#c98430",
                             pants="#8a8074", pants2="#625a50", wraps="#ece2cc", boots="#3a2a1c",
                             sash="#6a3a14", sash2="#4a2a10", head="bald", weapon="staff",
                             beads=("#7a2a1a", 0.014), bulk=1.08)),
    "enemy1": ("fan", dict(skin=SKIN, skin2=SKIN2, robe="#3f9c86", robe2="#23695a", trim="#e8dcb4",
                           sleeve="#3f9c86", sleeve2="#2a7a68", sleeve_shade="#348572",
                           wide_sleeves=True, pants="#2b4a44", pants2="#1c302c", boots="#1a1a1e",
                           sash="#e8dcb4", sash2="#b8a878", head="scholar", hat="#1e2226",
                           weapon="fan", fan=("#f6f0e0", "#d8c898"), fan_ink="#23695a",
                           glow="#e0fff4", glow2="#40d0a0")),
    "enemy2": ("sword", dict(skin=SKIN, skin2=SKIN2, robe="#b8322c", robe2="#6e1a1a", trim="#1e1618",
                             sleeve="#2a2226", sleeve2="#181216", sleeve_shade="#241c20",
                             pants="#2a2226", pants2="#141014", boots="#141014", sash="#1e1618",
                             sash2="#0e0a0c", head="band", band="#d8342c", weapon="sword",
                             buckle="#e0b048", bulk=1.0, glow="#fff0f0", glow2="#ff5040")),
}

# Bosses: the Shaolin abbot with the ringed staff, the Wudang master with the whisk, the Huashan
# elder with the great sword; larger, armoured and caped.
BOSSES = {
    "boss0": ("khakkhara", dict(skin=SKIN, skin2=SKIN2, robe="#f0c040", robe2="#c8861c",
                                trim="#8a1a14", sleeve="#f0c040", sleeve2="#d49a28",
                                sleeve_shade="#d8a630", wide_sleeves=True, pants="#8a1a14",
                                pants2="#5a0e0c", boots="#2a1a10", sash="#8a1a14", sash2="#5a0e0c",
                                head="bald", weapon="khakkhara", kasaya=("#c8281e", "#7a1410"),
                                beads=("#3a1a0e", 0.022), bulk=1.25, pads=("#e8b030", "#8a5a10"),
                                cape=("#a82018", "#5a0c08"), glow="#fff4c0", glow2="#ffa020")),
    "boss1": ("whisk", dict(skin=SKIN, skin2=SKIN2, robe="#25304e", robe2="#101628", trim="#f0ece0",
                            sleeve="#f0ece0", sleeve2="#c8c4b8", sleeve_shade="#d8d4c8",
                            wide_sleeves=True, pants="#1a2036", pants2="#0c1020", boots="#0c0c10",
                            sash="#f0ece0", sash2="#b8b4a8", head="taoist", hat="#101014",
                            beard="#f4f2ec", weapon="whisk", emblem=True, bulk=1.15,
                            pads=("#3a4a78", "#182040"), cape=("#141a30", "#05070e"),
                            glow="#eef4ff", glow2="#6a8cff")),
    "boss2": ("great_sword", dict(skin=SKIN, skin2=SKIN2, robe="#6a3a9a", robe2="#351a52",
                                  trim="#d8dce8", sleeve="#4a2a6e", sleeve2="#2a1640",
                                  sleeve_shade="#3e2460", pants="#2a1a3a", pants2="#140c1e",
                                  boots="#101014", sash="#d8dce8", sash2="#8a90a4", head="crown",
                                  crown="#f0c848", weapon="great_sword", buckle="#f0c848",
                                  bulk=1.2, pads=("#c8ccd8", "#5a6070"),
                                  cape=("#8a1a3a", "#3a0818"), glow="#f8f0ff", glow2="#b060ff")),
}


# The allies: the staff monk and the swordsman in their own colours, with only what they do on
# the map (stand, and cast).
ALLIES = {
    "ally0": ("enemy0", {  # the healer, in celadon
        "#8a8074": "#a19990", "#625a50": "#7e7467", "#ece2cc": "#d1e4db", "#3a2a1c": "#30463c",
        "#1c1820": "#352e3d", "#c98430": "#5bae86", "#c47626": "#4fac80", "#6a3a14": "#306a4e",
        "#4a2a10": "#27523e", "#e39a3a": "#69c196", "#b8661c": "#45a376", "#7a2a1a": "#387658",
        "#8b5a2b": "#498467", "#5a3818": "#315f49", "#e0b048": "#72c19b",
        "#fff2b0e6": "#c0edd7e6", "#ffb04000": "#72d6a600"}),
    "ally1": ("enemy2", {  # the shield-bearer, in ivory, navy and gold
        "#2a2226": "#333c6a", "#141014": "#262d4f", "#1c1820": "#2d345d", "#241c20": "#2f3762",
        "#181216": "#282f53", "#1e1618": "#2b335a", "#0e0a0c": "#222847", "#b8322c": "#cda131",
        "#6e1a1a": "#83671f", "#e0b048": "#e4be5e", "#d8342c": "#dcb142", "#4a2a18": "#5d4c1e",
        "#8a6010": "#a17913", "#e03030": "#e3b746", "#fff0f0e6": "#ffffffe6",
        "#ff504000": "#ffd15a00"}),
}
ALLY_ANIMATIONS = ("dj", "shf")


def _recolour(value, colours):
    if isinstance(value, dict):
        return {k: _recolour(v, colours) for k, v in value.items()}
    if isinstance(value, list):
        return [_recolour(v, colours) for v in value]
    return colours.get(value, value) if isinstance(value, str) else value


def ally(name, fighter, colours):
    s = copy.deepcopy(fighter)
    s.name = name
    s.parts = _recolour(s.parts, colours)
    s.animations = {k: s.animations[k] for k in ALLY_ANIMATIONS}
    return s


def hero():
    s, glow = humanoid.build("hero", HERO)
    poses.hero_animations(s, glow)
    return _in_hero_units(s)


def hero_camp():
    s, glow = humanoid.build("hero_camp", HERO)
    poses.hero_ready(s)
    _in_hero_units(s)
    camp.seat(s, glow, HERO)
    return s


def _in_hero_units(s):
    # Unit scale in the arena: feet at -0.22, head at +0.72.
    return s.finish(scale=0.94, shift_y=-0.22)


def enemy(name, style, look):
    s, glow = humanoid.build(name, look)
    poses.enemy_animations(s, glow, style)
    # Shown at 0.38 (fighters) or 0.6 (bosses): from -0.7 to +1.7 in skeleton units; the
    # unmirrored art faces left.
    return s.finish(scale=2.4, shift_y=-0.7, face_left=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    skeletons = [hero()]
    fighters = {n: enemy(n, style, look) for n, (style, look) in {**FIGHTERS, **BOSSES}.items()}
    skeletons += fighters.values()
    skeletons += [ally(n, fighters[of], colours) for n, (of, colours) in ALLIES.items()]
    skeletons += effects.all_effects()
    skeletons += fire_skills.all_fire_skills()
    for s in skeletons:
        print(s.write(OUT))
    # The camp figure keeps its committed layout: a line per bone, part and key list.
    print(hero_camp().write(OUT, by_lines=True))


if __name__ == "__main__":
    main()
