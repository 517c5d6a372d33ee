#pragma once
#include <array>
#include <string>
#include <string_view>

#include "session/profile.h"

namespace qb {

// The nine skills' texts, by skill id. Card titles by skill id and level index: the cells a card
// can show hold the title, every other cell "x" (row 8 is never read: its card always says
// "真气破").
extern const std::array<std::array<std::string_view, 5>, 9> INFO_SKILL_N;
// The skills' names, as the mastery draw shows them.
extern const std::array<std::string_view, 9> CHOU_INFO0;
// What mastering each skill adds.
extern const std::array<std::string_view, 9> CHOU_INFO1;

// The card title of skill `t_id` offered at level index `t_lv`.
std::string skillTitle(int t_id, int t_lv);
// The card description of skill `t_id` at level index `t_lv`, with the green mastered line when
// the profile has mastered it; empty for an unknown id.
std::string getSkillInfo(const Profile& profile, int t_id, int t_lv);

}  // namespace qb
