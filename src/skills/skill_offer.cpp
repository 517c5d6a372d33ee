#include "skills/skill_offer.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>

#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "skills/random_sort.h"
#include "skills/skill_texts.h"

namespace qb {

namespace {

constexpr int kGongId = static_cast<int>(SkillId::Gong);
// The offer opens mid-fight with the thumb still on the joystick: its first taps are not choices.
constexpr double kMisTapGuardSeconds = 0.4;

// Packs level and id into one number: skill 1 at level 2 gives 201, and 201 % 100 and 201 / 100
// give both back. Ids have to stay below 100.
SkillOffer::Entry entryOf(SkillOffer::Entry level, int id) {
    return level * 100 + id;
}

// The skill of an offer entry; nothing for an entry of a negative level (one a script set),
// whose remainder names no skill.
std::optional<int> skillOf(SkillOffer::Entry entry) {
    const auto id = static_cast<int>(entry % 100);
    if (id < 0 || id > kGongId) return std::nullopt;
    return id;
}

bool mastered(const Profile& profile, int id) {
    return profile.skill_advance_lv[static_cast<std::size_t>(id)] == 1;
}

}  // namespace

std::vector<SkillOffer::Entry> SkillOffer::candidates(const RunSkills& skills) {
    std::vector<Entry> list;
    for (std::size_t id = 0; id < kMaxRunLevel.size(); ++id)
        if (skills.level[id] < kMaxRunLevel[id])
            list.push_back(entryOf(skills.level[id], static_cast<int>(id)));
    // Skill 8 has no highest level and is added without a test, so the list is never empty.
    list.push_back(entryOf(skills[SkillId::Gong], kGongId));
    return list;
}

void SkillOffer::dealGetSkill() {
    n_.ui_get_skill.setActive(true);
    engine::UiInput::holdOff(n_.ui_get_skill, kMisTapGuardSeconds);
    list_ = RandomSortList(candidates(skills_));
    // Only skill 8 left: the second card offers it one level further.
    if (list_.size() <= 1) list_.push_back(entryOf(Entry{skills_[SkillId::Gong]} + 1, kGongId));
    // At least two entries exist here. Card k shows list_[k], the index getSkillLevel expects for
    // that card.
    for (std::size_t k = 0; k < n_.cards.size(); ++k) showCard(n_.cards[k], list_[k]);
}

void SkillOffer::showCard(const Card& card, Entry entry) const {
    const std::optional<int> known = skillOf(entry);
    if (!known) return;
    const int id = *known;
    const int level = static_cast<int>(std::min<Entry>(entry / 100, INT_MAX));
    const std::string icon = "g_skill" + std::to_string(id);
    card.btn_sel.sprite = icon;
    card.btn_sel_zj.setActive(mastered(profile_, id));
    card.info_img.sprite = icon;
    card.info_zj.setActive(mastered(profile_, id));
    card.txt_n.text = skillTitle(id, level);
    card.txt.text = getSkillInfo(profile_, id, level);
}

std::optional<SkillId> SkillOffer::getSkillLevel(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list_.size()) return std::nullopt;
    const std::optional<int> id = skillOf(list_[static_cast<std::size_t>(index)]);
    if (!id) return std::nullopt;
    int& level = skills_.level[static_cast<std::size_t>(*id)];
    if (level < INT_MAX) level += 1;
    return static_cast<SkillId>(*id);
}

bool SkillOffer::isOpen() const {
    return n_.ui_get_skill.activeSelf();
}

void SkillOffer::close() {
    n_.ui_get_skill.setActive(false);
}

}  // namespace qb
