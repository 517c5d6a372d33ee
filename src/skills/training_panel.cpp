/*
 * Sells training levels for inner energy and keeps the hero's attack and the three rows in step
 * with the profile. Stored levels pass through effectiveLevel before use, so an out-of-range one
 * is shown, priced and raised as its clamped value. refrushSkill ends by recomputing the attack,
 * which btnSkill relies on when it shows the gain.
 */
#include "skills/training_panel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "session/profile_store.h"
#include "skills/training.h"
#include "skills/training_show.h"

namespace qb {

namespace {

void setText(engine::Node& row, const char* child, const std::string& text) {
    if (auto* n = row.child(child))
        if (auto* label = n->get<engine::Label>()) label->text = text;
}

void setShown(engine::Node& row, const char* child, bool on) {
    if (auto* n = row.child(child)) n->setActive(on);
}

}  // namespace

void TrainingPanel::getRoleGong() {
    const std::int64_t perLevel = profile_.skill_advance_lv[8] == 1 ? 6 : 3;
    // With training level 4 and three levels of skill 8 the attack is 2 + 4 + 3 × 3 = 15, or 24
    // once that skill is mastered. The sum is 64-bit because the run level has no cap, and it is
    // narrowed only after the clamp.
    const std::int64_t atk = 2 + training::effectiveLevel(1, profile_.role_skill_lv[1]) +
                             static_cast<std::int64_t>(skills_[SkillId::Gong]) * perLevel;
    profile_.role_gong_atk =
        static_cast<int>(std::clamp<std::int64_t>(atk, 1, training::kMaxAttack));
}

void TrainingPanel::btnSkill(int index) {
    if (index < 0 || index >= 3) return;
    Profile& p = profile_;
    const auto slot = static_cast<std::size_t>(index);
    const int level = training::effectiveLevel(slot, p.role_skill_lv[slot]);
    // A cap of 50 makes 49 the last level, at which buying stops.
    if (level >= training::kCaps[slot] - 1) return;  // "Max": nothing left to buy
    const std::int64_t cost = training::costOf(level);
    if (p.total_nei < cost) {
        n_.ui_no_nei.setActive(true);
        return;
    }
    p.total_nei = static_cast<int>(p.total_nei - cost);
    profile::store(profile::kTotalNei, p.total_nei);
    // Recomputed first, so that the value before the purchase is current even if the run's skills
    // have changed since.
    getRoleGong();
    const int attackBefore = p.role_gong_atk;
    // Counting goes on from the clamped level, so a stored -5 becomes 1.
    p.role_skill_lv[slot] = level + 1;
    profile::storeRoleSkillLv(profile_, index);
    refrushSkill();
    training::showGain(n_.rows[slot], index,
                       training::gainText(index, level, attackBefore, p.role_gong_atk));
}

void TrainingPanel::refrushSkill() {
    for (int i = 0; i < 3; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        engine::Node& row = n_.rows[slot];
        const int level = training::effectiveLevel(slot, profile_.role_skill_lv[slot]);
        const bool open = level < training::kCaps[slot] - 1;
        if (auto* button = row.get<engine::Button>()) button->clickable = open;
        setShown(row, "txt_need", open);
        setShown(row, "img_need", open);
        setText(row, "txt", open ? std::to_string(static_cast<std::int64_t>(level) + 1) : "Max");
        if (open) setText(row, "txt_need", std::to_string(training::costOf(level)));
    }
    getRoleGong();
}

}  // namespace qb
