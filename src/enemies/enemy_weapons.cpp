// An enemy's projectiles: the thrown dart, the homing orb and the ring of flames.
#include "battle/blow_angle.h"
#include "battle/game.h"
#include "enemies/bullet_enemy.h"
#include "enemies/enemy.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"

namespace qb {

using engine::Vec3;

namespace {
struct BulletKind {
    int type;
    const char* path;
    Vec3 offset;  // from the enemy's origin: about its hands
    float lifetime;
    int count;  // more than one: a ring, evenly spread from a random start
    float force;
};

constexpr BulletKind kKinds[] = {
    {0, "Pre/bullet_e0", {0, 0.3f, -0.1f}, 0.5f, 1, 300},
    {11, "Pre/bullet_e1", {0, 0.5f, -0.1f}, 3, 1, 5},
    {12, "Pre/bullet_e2", {0, 0.5f, -0.1f}, 1, 6, 200},
};

const BulletKind* kindOf(int type) {
    for (const BulletKind& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}
}  // namespace

void Enemy::addBulletEnemy(int type) {
    const BulletKind* kind = kindOf(type);
    Game* game = Game::share();
    if (!kind || !game) return;
    const bool ring = kind->count > 1;
    const int start = ring ? engine::Random::range(0, 360) : 0;
    const float step = ring ? 360.0f / static_cast<float>(kind->count) : 0;
    for (int i = 0; i < kind->count; ++i) {
        engine::Node* shot = engine::Resources::spawn(kind->path, game->sp_layer(),
                                                      node().worldPosition() + kind->offset);
        auto* bullet = shot ? shot->get<BulletEnemy>() : nullptr;
        if (!bullet) continue;
        bullet->bullet_index = type;
        bullet->delay_bullet = kind->lifetime;
        const float heading =
            ring ? static_cast<float>(start) + step * static_cast<float>(i)
                 : blowAngle(shot->worldPosition(), game->sp_role().worldPosition());
        bullet->head(heading, kind->force);
    }
}

}  // namespace qb
