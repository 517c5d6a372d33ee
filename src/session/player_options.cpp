/*
 * Loads, checks, stores and applies the player's options. One table, generated from the option
 * list, ties each key to its field and limits, so load, valueOf and store work without naming an
 * option. loadCurrent and store both end in apply, which passes the values to the drawing settings
 * and the current scene's joystick.
 */
#include "session/player_options.h"

#include <array>
#include <string_view>

#include "platform/core/draw_settings.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/input/joystick.h"
#include "platform/prefs/pref_store.h"

namespace qb::options {

namespace {

// The joystick's usual reach (canvas units) and the tint's alpha with fewer flashes.
constexpr float kJoyskRadius = 110;
constexpr int kSoftHitTintAlpha = 90;

struct Range {
    const char* key;
    int PlayerOptions::*field;
    int low, high;  // both included
};
#define QB_OPTION_RANGE(name, key, stored, initial, low, high) \
    Range{key, &PlayerOptions::name, low, high},
constexpr std::array kRanges{QB_PLAYER_OPTIONS(QB_OPTION_RANGE)};
#undef QB_OPTION_RANGE

const Range* rangeOf(std::string_view key) {
    for (const Range& r : kRanges)
        if (key == r.key) return &r;
    return nullptr;
}

void applyToJoystick(engine::Joystick& stick, const PlayerOptions& o) {
    // A joysk_size of 150 gives 110 * 150 / 100 = 165 units.
    stick.radius = kJoyskRadius * static_cast<float>(o.joysk_size) / 100;
    // The cast comes before the division, since 8 / 100 in integers would be 0 instead of 0.08.
    stick.deadZone = static_cast<float>(o.joysk_dead_zone) / 100;
}

}  // namespace

PlayerOptions load(const engine::PrefStore& prefs) {
    PlayerOptions o;
    // A new PlayerOptions already holds the defaults, so skipping a key is enough to keep its
    // default: a stored joysk_size of 300 leaves 100.
    for (const Range& r : kRanges) {
        const auto stored = prefs.get(r.key);
        if (!stored) continue;
        if (*stored < r.low || *stored > r.high) {
            engine::Log::line("options: a stored " + std::string(r.key) + " of " +
                              std::to_string(*stored) + " is out of range; it reads as " +
                              std::to_string(o.*r.field));
            continue;
        }
        o.*r.field = *stored;
    }
    return o;
}

void loadCurrent(PlayerOptions& current) {
    current = load(engine::Prefs::store());
    apply(current);
}

int valueOf(const PlayerOptions& current, const std::string& key) {
    const Range* r = rangeOf(key);
    return r ? current.*r->field : 0;
}

void store(PlayerOptions& current, const std::string& key, int value) {
    const Range* r = rangeOf(key);
    // Rejecting the value before the first write keeps the field, the preference store and the
    // applied settings in step.
    if (!r || value < r->low || value > r->high) return;
    current.*r->field = value;
    engine::Prefs::store().set(key, value);
    apply(current);
}

void apply(const PlayerOptions& o) {
    engine::DrawSettings::shake = o.is_shake == 1 ? 1.0f : 0.0f;
    engine::DrawSettings::whiten = o.is_less_flash == 1 ? 0.0f : 1.0f;
    // The joystick is off in the camp, so look for it whether it is active or not.
    engine::Scene* scene = engine::SceneManager::current();
    // With no current scene the drawing settings above still take effect.
    if (!scene) return;
    if (auto* stick = scene->root().getInChildren<engine::Joystick>()) applyToJoystick(*stick, o);
}

int hitTintAlpha(const PlayerOptions& current) {
    return current.is_less_flash == 1 ? kSoftHitTintAlpha : 255;
}

}  // namespace qb::options
