#pragma once
#include <array>
#include <functional>

#include "battle/visit_state.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace qb {

struct Session;

// The hero's hearts: the row of hearts with its add-heart button, the hit flash, blows and
// healing, and the add-heart offer.
class HeroHealth {
public:
    static constexpr int kHeartSlots = 5;
    struct Nodes {
        std::array<std::reference_wrapper<engine::Image>, kHeartSlots>
            hearts;  // "hp0" ... "hp4" under hp_layer
        engine::Node& btn_add;
        engine::Node& img_be_hit;
        engine::Node& ui_add_hp;
    };

    HeroHealth(Nodes nodes, VisitState& visit, Session& session);

    void refrushHp(bool is_ui);
    void roleBeHit(int atk_value);
    void roleAddHp(int t_value);
    // The hit flash goes after a tenth of a second.
    void stepHitFlash();
    void btnAdd_MaxHp();
    void btnAddHp_close();
    // The extra heart slot a rewarded video pays: one more slot, all full, stored at once.
    void addMaxHp();

private:
    Nodes n_;
    VisitState& visit_;
    Session& session_;
};

}  // namespace qb
