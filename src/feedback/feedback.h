#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/math.h"
#include "session/player_options.h"

namespace engine {
class Node;
}

namespace qb {

// Floating numbers and one-shot effects, cloned under the actor layer or onto a target.
class Feedback {
public:
    struct Nodes {
        engine::Node& sp_layer;
    };

    Feedback(Nodes nodes, const PlayerOptions& options) : n_(nodes), options_(options) {}

    void addNum(int t_num, engine::Vec3 pos, int num_type);
    void addNum2(engine::Node& target, int t_num, engine::Vec3 pos, bool is_zhong_ji);
    // A green "+n" rising from `target` (the hero): a child of it, so the actor layer's own
    // list is untouched.
    void addHeal(engine::Node& target, int amount);
    // Holds the drawn picture a few frames as a fighter falls (longer for a master's fall).
    static void killStop(bool is_boss);
    void addEfx(const std::string& t_str, engine::Vec3 pos, int index);
    void addEfx2(engine::Node& target, const std::string& t_str, engine::Vec3 pos, int index);

private:
    // Numbers shown together near one spot fan out instead of covering each other. Drawing only:
    // the number's node stays where the rules put it.
    engine::Vec2 fanOffset(engine::Vec3 at);

    struct Recent {
        engine::Vec2 at;
        std::int64_t step = -1000;
    };
    Nodes n_;
    const PlayerOptions& options_;
    std::array<Recent, 16> recent_{};
    std::size_t next_ = 0;
};

}  // namespace qb
