#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "rewards/pending_reward.h"
#include "session/profile.h"

namespace engine {
class Node;
}

namespace qb {

// The buy panel's offers of inner energy (修為) for a watched video, and the one entry that
// grants it.
class CurrencyOffer {
public:
    // Inner energy granted by ui_buy_message for the indices 0, 1 and 2.
    static constexpr std::array<std::int32_t, 3> kGrant{800, 5000, 28000};
    struct Nodes {
        engine::Node& ui_buy;
        engine::Node& ui_no_nei;
        engine::Node& ui_hud;
        engine::Node& other2_layer;
    };
    // Asks for a rewarded video that pays `reward`, or whatever is pending.
    struct Video {
        std::function<void(PendingReward reward)> forReward;
        std::function<void()> forPending;
    };

    CurrencyOffer(Nodes nodes, Video video, Profile& profile)
        : n_(nodes), video_(std::move(video)), profile_(profile) {}

    // 0 closes the buy panel, 1 opens it, 2 opens it in place of the not-enough panel.
    void buyMoney(int index);
    void buyPress(int index);
    void btnShop_buy(int index);
    // Grants kGrant[index] (0..2), or reports a failed purchase (111); anything else does nothing.
    void ui_buy_message(int index);

    // The index of the last offer pressed, and of the last shop button; read by nothing yet.
    int buy_money_index = 0;
    int buy_free_index = 0;

private:
    Nodes n_;
    Video video_;
    Profile& profile_;
};

}  // namespace qb
