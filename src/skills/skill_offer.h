#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "session/profile.h"
#include "session/run_skills.h"

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine

namespace qb {

// The level-up choice: the offer of two run skills and the panel that shows it.
class SkillOffer {
public:
    // One card: "btn_sel" + k and "info_skill" + k with their children.
    struct Card {
        engine::Image& btn_sel;    // the card's button, showing the skill's icon
        engine::Node& btn_sel_zj;  // its mastered badge
        engine::Image& info_img;   // the icon beside the texts
        engine::Node& info_zj;     // its mastered badge
        engine::Label& txt_n;      // the title
        engine::Label& txt;        // the description
    };
    struct Nodes {
        engine::Node& ui_get_skill;
        std::array<Card, 2> cards;
    };

    SkillOffer(Nodes nodes, RunSkills& skills, const Profile& profile)
        : n_(nodes), skills_(skills), profile_(profile) {}

    // Offer entries (level × 100 + id) of every skill that can still be raised, in id order;
    // skill 8 has no cap and is always among them. Wide, as its level has no bound.
    using Entry = std::int64_t;
    static std::vector<Entry> candidates(const RunSkills& skills);

    // Draws the offer and shows it on the open panel.
    void dealGetSkill();
    // Raises the skill of offer entry `index` (0 or 1) by one level; the id raised, if any.
    std::optional<SkillId> getSkillLevel(int index);
    bool isOpen() const;
    void close();

    const std::vector<Entry>& game_skill_list() const { return list_; }

private:
    void showCard(const Card& card, Entry entry) const;

    Nodes n_;
    RunSkills& skills_;
    const Profile& profile_;
    std::vector<Entry> list_;
};

}  // namespace qb
