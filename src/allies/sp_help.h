#pragma once
#include <functional>
#include <string>

#include "platform/core/component.h"

namespace engine {
class StateHasher;
class AnimationPlayer;
}  // namespace engine

namespace qb {

struct Session;

// What an ally on the map acts on: the battle's counters and the hero. The battle controller
// hands these in, so the allies never reach into the battle's own headers.
struct AllyHooks {
    int& game_help_level;
    bool& role_wudi_state;
    float& role_wudi_time;
    float& role_delay_wudi_time;
    // The hero heals one heart, with its healing effect.
    std::function<void()> addRoleHp;
};

// An ally standing on the battle map: the healer (0) heals a heart every third cleared level,
// the shield-bearer (1) raises five seconds of shield every fifteen.
class SpHelp : public engine::Component {
public:
    static constexpr int kHealLevels = 3;
    static constexpr float kShieldEvery = 15, kShieldSeconds = 5;

    SpHelp(Session& session, int index, engine::AnimationPlayer& figure)
        : sp_help_index(index), sp_efx(figure), session_(session) {}

    int sp_help_index = 0;
    float counter_help1 = 0;
    engine::AnimationPlayer& sp_efx;
    // Set by the battle controller while it lives; an ally without them only stands idle.
    const AllyHooks* hooks = nullptr;

    void start() override;
    void fixedUpdate() override;
    void addState(engine::StateHasher& h) const override;
    void OnAnimationEvent(const std::string& type, const std::string& animation);

private:
    void heal(const AllyHooks& h);
    void shield(const AllyHooks& h);
    void cast();

    Session& session_;
};

}  // namespace qb
