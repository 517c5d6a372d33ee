// The level-up skill choice: the offer stops the battle until a card is taken.
#include "battle/game.h"
#include "battle/game_parts.h"
#include "platform/core/node.h"
#include "session/session.h"
#include "skills/skill_texts.h"

namespace qb {

void Game::dealGetSkill() {
    modes_.open(BattleMode::Offer);
    parts().offer.dealGetSkill();
}

std::string Game::getSkillInfo(int t_id, int t_lv) const {
    return qb::getSkillInfo(session.profile, t_id, t_lv);
}

void Game::getSkillLevel(int index) {
    const std::optional<SkillId> raised = parts().offer.getSkillLevel(index);
    if (raised == SkillId::FireWall) {
        refrushFireWall();
    } else if (raised == SkillId::Gong) {
        getRoleGong();
    }
}

void Game::btnGet_select(int index) {
    // A tap that reaches the panel after it closed, or a second tap while it closes, takes nothing.
    if (!parts().offer.isOpen()) return;
    // A watched video whose "closed" never came still grants both.
    if ((index == 0 || index == 1) && visit.video_success1 &&
        visit.video_index.kind() == RewardKind::BothSkills)
        return getAllSkill();
    if (index == 0 || index == 1) {
        skills.game_get_all_level += 1;
        getSkillLevel(index);
        modes_.close(BattleMode::Offer);
        parts().offer.close();
    } else if (index == 2) {
        visit.video_index = PendingReward::bothSkills();
        visit.video_success1 = false;
        ShowRewardBasedVideo();
    }
}

void Game::getAllSkill() {
    if (!parts().offer.isOpen()) return;
    skills.game_get_all_level += 1;
    getSkillLevel(0);
    getSkillLevel(1);
    modes_.close(BattleMode::Offer);
    parts().offer.close();
}

}  // namespace qb
