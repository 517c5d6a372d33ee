/*
 * Gives each sound of the battle scene its own child node with a sound source, and hands the
 * pointers to the controller through the wires. Nothing is started here; clips are referred to by
 * name only.
 */
#include <string>

#include "battle/game.h"
#include "battle/scene_wires.h"
#include "content/scene_story1_parts.h"
#include "content/sound_names.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"

namespace qb::story1 {

namespace {

namespace sn = sound_names;

// The source lives on the new child node; the returned pointer is only a way to reach it.
engine::SoundSource* source(engine::Node& parent, const char* name, const char* clip, bool loop) {
    auto& s = parent.addChild(name).add<engine::SoundSource>();
    s.clip = clip;
    s.loop = loop;
    return &s;
}

}  // namespace

void buildSounds(engine::Node& parent, SceneWires& wires) {
    wires.as_bg = source(parent, "as_bg", "music_battle", true);
    // The clip behind as_dead is that of a falling enemy and the one behind as_hit that of a lost
    // heart; blows landing on enemies use as_enemy_hit.
    wires.as_dead = source(parent, "as_dead", "sfx_dead", false);
    wires.as_hit = source(parent, "as_hit", "sfx_hit", false);
    wires.as_clear = source(parent, "as_clear", "sfx_clear", false);
    wires.as_jq = source(parent, "as_jq", "sfx_jq", false);
    wires.as_get = source(parent, "as_get", "sfx_get", false);
    wires.as_jq_hold = source(parent, "as_jq_hold", sn::kJqHold, true);
    wires.as_jq_full = source(parent, "as_jq_full", sn::kJqFull, false);
    wires.as_gong = source(parent, "as_gong", sn::kGong, false);
    wires.as_enemy_hit = source(parent, "as_enemy_hit", sn::kEnemyHit, false);
    wires.as_boss_skill = source(parent, "as_boss_skill", sn::kBossCast, false);
}

}  // namespace qb::story1
