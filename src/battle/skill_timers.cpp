/*
 * Moves two skill clocks on by one fixed step per call: one for volleys of bullets, one for a
 * shield that comes and goes. step returns how many bullets are due and leaves the firing to its
 * caller. The clocks live in the visit state.
 */
#include "battle/skill_timers.h"

#include <algorithm>

#include "platform/core/time.h"

namespace qb {

namespace {
constexpr float kVolleySeconds = 1.0f;
constexpr float kShieldSeconds = 5.0f;
}  // namespace

SkillTimers::SkillTimers(VisitState& visit, const RunSkills& skills, const Profile& profile)
    : visit_(visit), skills_(skills), profile_(profile) {}

int SkillTimers::step() {
    const int bullets = stepVolley();
    stepShield();
    return bullets;
}

int SkillTimers::stepVolley() {
    // The catalogue's highest level: a larger run value (only a script can set one) shoots no more.
    const int per_volley = std::min(skills_[SkillId::FireBullet], maxRunLevel(SkillId::FireBullet));
    // Losing the state or the skill drops the part of a second already counted, so the next volley
    // waits a full one.
    if (!visit_.role_in_jq || per_volley < 1) {
        visit_.counter_in_jq = 0;
        return 0;
    }
    visit_.counter_in_jq += engine::Time::fixedDeltaTime;
    if (visit_.counter_in_jq < kVolleySeconds) return 0;
    visit_.counter_in_jq = 0;
    return per_volley;
}

void SkillTimers::stepShield() {
    const float dt = engine::Time::fixedDeltaTime;
    // The wait runs only while the shield is down: 10 seconds, or 5 once mastered.
    if (skills_[SkillId::Wudi] >= 1 && !visit_.role_wudi_state) {
        visit_.role_delay_wudi_time += dt;
        const bool mastered =
            profile_.skill_advance_lv[static_cast<std::size_t>(SkillId::Wudi)] == 1;
        if (visit_.role_delay_wudi_time >= (mastered ? 5.0f : 10.0f)) {
            visit_.role_delay_wudi_time = 0;
            visit_.role_wudi_state = true;
            // Added to the time already there, not set. This same step then takes off its first dt
            // below.
            visit_.role_wudi_time += kShieldSeconds;
        }
    }
    // A raised shield runs down even when the skill level is 0.
    if (!visit_.role_wudi_state) return;
    visit_.role_wudi_time -= dt;
    if (visit_.role_wudi_time > 0) return;
    visit_.role_wudi_time = 0;
    visit_.role_delay_wudi_time = 0;
    visit_.role_wudi_state = false;
}

}  // namespace qb
