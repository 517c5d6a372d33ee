/*
 * Keeps the hero's hit points in the session profile and redraws the row of hearts from them after
 * a blow, a heal or a new slot. refrushHp reads the profile afresh on every call, so a change
 * shows once it has run. A blow also turns on the tint and zeroes a timer in the visit state;
 * stepHitFlash adds one fixed step to that timer per call until the tint goes.
 */
#include "battle/hero_health.h"

#include <algorithm>
#include <cstdint>

#include "battle/saturating.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "session/player_options.h"
#include "session/profile_store.h"
#include "session/session.h"

namespace qb {

namespace {

constexpr float kHitFlashSeconds = 0.1f;
// Where the add-heart button stands, by the current hearts: just after the last full heart.
constexpr std::array<float, HeroHealth::kHeartSlots> kAddButtonX{-270, -215, -160, -105, -50};
constexpr float kAddButtonY = 525;

}  // namespace

HeroHealth::HeroHealth(Nodes nodes, VisitState& visit, Session& session)
    : n_(nodes), visit_(visit), session_(session) {}

void HeroHealth::refrushHp(bool is_ui) {
    const Profile& p = session_.profile;
    for (int i = 0; i < kHeartSlots; ++i) {
        engine::Image& heart = n_.hearts[static_cast<std::size_t>(i)];
        const bool slot_open = i < p.role_max_hp;
        heart.node().setActive(slot_open);
        if (slot_open) heart.sprite = i < p.role_hp ? "img_hp" : "img_hp0";
    }
    n_.btn_add.setActive(false);
    // At full five hearts there is no slot left, and the index would run past the five positions.
    // With role_hp 3 the button stands at -105; a negative role_hp uses the first position.
    if (is_ui && p.role_hp <= kHeartSlots - 1) {
        n_.btn_add.setActive(true);
        const auto slot = static_cast<std::size_t>(std::max(p.role_hp, 0));
        n_.btn_add.position = {kAddButtonX[slot], kAddButtonY, 0};
    }
}

void HeroHealth::roleBeHit(int /*atk_value*/) {
    n_.img_be_hit.setActive(true);
    if (auto* tint = n_.img_be_hit.get<engine::Image>())
        tint->color.a = static_cast<std::uint8_t>(options::hitTintAlpha(session_.options));
    // A blow landing during a flash restarts it at full length.
    visit_.role_be_hit_time = 0;
    Profile& p = session_.profile;
    p.role_hp = p.role_hp > 0 ? p.role_hp - 1 : 0;
    refrushHp(false);
}

void HeroHealth::roleAddHp(int t_value) {
    Profile& p = session_.profile;
    // The sum is taken in 64 bits so that a huge heal cannot wrap before the comparison. At 3 of 5
    // hearts, a heal of 4 gives 7 and is held to 5.
    const std::int64_t healed = static_cast<std::int64_t>(p.role_hp) + t_value;
    p.role_hp = healed >= p.role_max_hp ? p.role_max_hp : clampToInt(healed);
    refrushHp(false);
}

void HeroHealth::stepHitFlash() {
    if (!n_.img_be_hit.activeSelf()) return;
    visit_.role_be_hit_time += engine::Time::fixedDeltaTime;
    if (visit_.role_be_hit_time < kHitFlashSeconds) return;
    visit_.role_be_hit_time = 0;
    n_.img_be_hit.setActive(false);
}

void HeroHealth::btnAdd_MaxHp() {
    n_.ui_add_hp.setActive(true);
}

void HeroHealth::btnAddHp_close() {
    n_.ui_add_hp.setActive(false);
}

void HeroHealth::addMaxHp() {
    Profile& p = session_.profile;
    p.role_max_hp = saturatingAdd(p.role_max_hp, 1);
    // Copied after the raise, so the new slot is filled too. Only the maximum is written to the
    // store here.
    p.role_hp = p.role_max_hp;
    profile::store(profile::kRoleMaxHp, p.role_max_hp);
    n_.ui_add_hp.setActive(false);
    refrushHp(true);
}

}  // namespace qb
