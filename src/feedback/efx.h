#pragma once
#include <string>

#include "platform/core/component.h"

namespace engine {
class AnimationPlayer;
}

namespace qb {

// A one-shot effect: plays its animation once; the hit spark and the death cloud then go.
class Efx : public engine::Component {
public:
    explicit Efx(engine::AnimationPlayer& figure) : sp_efx(figure) {}

    engine::AnimationPlayer& sp_efx;
    int efx_index = 0;

    void initEfx(const std::string& t_str, int index);
    void EventHandler(const std::string& type, const std::string& animation);
};

// Starts its node's animation (the stored repeat count) when first shown: auras and flames that
// run for as long as they are visible.
class EfxLoop : public engine::Component {
public:
    std::string animation;

    void start() override;
};

}  // namespace qb
