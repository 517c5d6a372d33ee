/*
 * Each fixed step advances the ally's timer and, given hooks and an unlocked profile entry, tries
 * its one power. A power that is due resets its counter, plays the cast and changes the battle
 * through the hooks.
 */
#include "allies/sp_help.h"

#include "platform/anim/animation_player.h"
#include "platform/core/state_hasher.h"
#include "platform/core/time.h"
#include "session/session.h"

namespace qb {

namespace {
constexpr const char* kIdle = "dj";
constexpr const char* kCast = "shf";

bool unlocked(const Profile& profile, int index) {
    return profile.role_help_open[static_cast<std::size_t>(index)] == 1;
}
}  // namespace

void SpHelp::start() {
    counter_help1 = 0;
    sp_efx.play(kIdle, engine::AnimationPlayer::kStoredRepeat);
    sp_efx.addCompleteListener(
        [this](const std::string& animation) { OnAnimationEvent("complete", animation); });
}

void SpHelp::fixedUpdate() {
    // Time also builds up while locked, so a shield-bearer unlocked after 20 seconds casts on its
    // next step.
    counter_help1 += engine::Time::fixedDeltaTime;
    if (!hooks) return;
    if (sp_help_index == 0 && unlocked(session_.profile, 0)) heal(*hooks);
    if (sp_help_index == 1 && unlocked(session_.profile, 1)) shield(*hooks);
}

void SpHelp::heal(const AllyHooks& h) {
    if (h.game_help_level < kHealLevels) return;
    // The hooks are const but hold references, so this resets the battle's own counter; levels
    // beyond 3 are not carried over.
    h.game_help_level = 0;
    cast();
    if (h.addRoleHp) h.addRoleHp();
}

void SpHelp::shield(const AllyHooks& h) {
    if (counter_help1 < kShieldEvery) return;
    counter_help1 = 0;
    cast();
    h.role_wudi_state = true;
    h.role_delay_wudi_time = 0;
    // Adds to whatever is there: 2 becomes 7.
    h.role_wudi_time += kShieldSeconds;
}

void SpHelp::cast() {
    sp_efx.play(kCast, 1);
}

void SpHelp::OnAnimationEvent(const std::string& /*type*/, const std::string& animation) {
    if (animation == kCast) sp_efx.play(kIdle, engine::AnimationPlayer::kStoredRepeat);
}

void SpHelp::addState(engine::StateHasher& h) const {
    h.add(sp_help_index);
    h.add(counter_help1);
}

}  // namespace qb
