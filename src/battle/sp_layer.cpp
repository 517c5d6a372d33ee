#include "battle/sp_layer.h"

#include "battle/game.h"
#include "platform/core/node.h"
#include "session/session.h"

namespace qb {

namespace {

constexpr float kDepthBelowHeight = 5;
constexpr std::size_t kAhead = 4;

bool isEnemy(const engine::Node& n) {
    return n.hasTag("enemy");
}

}  // namespace

void SpLayer::fixedUpdate() {
    if (!father_layer) return;
    if (session_.run.in_dead_state) {
        if (session_.run.in_dead_index == 0) {
            session_.run.in_dead_index = 1;
            // Removal is deferred to the end of the step, so this pass sees every child once.
            for (auto& child : father_layer->children())
                if (isEnemy(*child)) child->destroy();
        }
        return;
    }
    int count = 0;
    const auto& children = father_layer->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A crowd of thousands is far from the cache: the fighters a few places on are asked for.
        if (i + kAhead < children.size()) {
            __builtin_prefetch(children[i + kAhead].get());
            __builtin_prefetch(&children[i + kAhead]->tag);
        }
        engine::Node* child = children[i].get();
        if (child->destroyed()) continue;
        const bool enemy = isEnemy(*child);
        if (!enemy && !child->hasTag("role")) continue;
        const engine::Vec3 w = child->worldPosition();
        child->setWorldPosition({w.x, w.y, w.y - kDepthBelowHeight});
        if (enemy) ++count;
    }
    session_.run.game_enemy_num = count;
}

}  // namespace qb
