#pragma once
#include <array>
#include <functional>

#include "session/profile.h"
#include "session/run_skills.h"

namespace engine {
class Node;
}

namespace qb {

// The camp's training panel: the three trainable hero values with their levels and prices, and
// the attack value they make with the run's attack bonus.
class TrainingPanel {
public:
    struct Nodes {
        // "btn_s0" ... "btn_s2" under skill_layer
        std::array<std::reference_wrapper<engine::Node>, 3> rows;
        engine::Node& ui_no_nei;  // the panel that says the 修為 is not enough
    };

    TrainingPanel(Nodes nodes, const RunSkills& skills, Profile& profile)
        : n_(nodes), skills_(skills), profile_(profile) {}

    void getRoleGong();
    void refrushSkill();
    // Buys the next level of value `index` (0 wave, 1 attack, 2 charge) when the 修為 suffices.
    void btnSkill(int index);

private:
    Nodes n_;
    const RunSkills& skills_;
    Profile& profile_;
};

}  // namespace qb
