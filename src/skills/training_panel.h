#pragma once
#include <array>
#include <functional>

#include "skills/run_skills.h"

namespace engine {
class Node;
}

namespace qb {

// The camp's training panel: the three trainable hero values with their levels and prices, and
// the attack value they make with the run's attack bonus.
class TrainingPanel {
public:
    struct Nodes {
        std::array<std::reference_wrapper<engine::Node>, 3>
            rows;  // "btn_s0" ... "btn_s2" under skill_layer
    };

    TrainingPanel(Nodes nodes, const RunSkills& skills) : n_(nodes), skills_(skills) {}

    void getRoleGong();
    void refrushSkill();

private:
    Nodes n_;
    const RunSkills& skills_;
};

}  // namespace qb
