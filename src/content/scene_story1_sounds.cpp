/*
 * Gives each battle sound its own child node with a SoundSource on it, and returns references to
 * those sources. A source only holds the name of its clip and whether it loops; the samples come
 * from the recipes registered under the same names in sounds.cpp. Nothing is started here.
 */
#include <string>

#include "content/scene_story1_parts.h"
#include "content/sound_names.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"

namespace qb::story1 {

namespace {

namespace sn = sound_names;

// The node is created, then the source on it; the returned reference points at that component, so
// it is good only while the node lives.
engine::SoundSource& source(engine::Node& parent, const char* name, const char* clip, bool loop) {
    auto& s = parent.addChild(name).add<engine::SoundSource>();
    s.clip = clip;
    s.loop = loop;
    return s;
}

}  // namespace

// Made one by one, in the order the scene has always listed them.
Sounds buildSounds(engine::Node& parent) {
    // These literals have to equal the values in sound_names.h, here kMusicBattle, since clips are
    // registered under those.
    engine::SoundSource& bg = source(parent, "as_bg", "music_battle", true);
    engine::SoundSource& dead = source(parent, "as_dead", "sfx_dead", false);
    engine::SoundSource& hit = source(parent, "as_hit", "sfx_hit", false);
    engine::SoundSource& clear = source(parent, "as_clear", "sfx_clear", false);
    engine::SoundSource& jq = source(parent, "as_jq", "sfx_jq", false);
    engine::SoundSource& get = source(parent, "as_get", "sfx_get", false);
    // Besides the music this is the one looping source, so it does not end by itself as the others
    // do.
    engine::SoundSource& hold = source(parent, "as_jq_hold", sn::kJqHold, true);
    engine::SoundSource& full = source(parent, "as_jq_full", sn::kJqFull, false);
    engine::SoundSource& gong = source(parent, "as_gong", sn::kGong, false);
    engine::SoundSource& enemyHit = source(parent, "as_enemy_hit", sn::kEnemyHit, false);
    engine::SoundSource& bossCast = source(parent, "as_boss_skill", sn::kBossCast, false);
    return {.as_bg = bg,
            .as_dead = dead,
            .as_hit = hit,
            .as_clear = clear,
            .as_jq = jq,
            .as_get = get,
            .as_jq_hold = hold,
            .as_jq_full = full,
            .cues = {.as_gong = gong, .as_enemy_hit = enemyHit, .as_boss_skill = bossCast}};
}

}  // namespace qb::story1
