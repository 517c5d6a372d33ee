#pragma once
#include <string>

#include "platform/core/math.h"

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

    explicit Feedback(Nodes nodes) : n_(nodes) {}

    void addNum(int t_num, engine::Vec3 pos, int num_type);
    void addNum2(engine::Node& target, int t_num, engine::Vec3 pos, bool is_zhong_ji);
    void addEfx(const std::string& t_str, engine::Vec3 pos, int index);
    void addEfx2(engine::Node& target, const std::string& t_str, engine::Vec3 pos, int index);

private:
    Nodes n_;
};

}  // namespace qb
