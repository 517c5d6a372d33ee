#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene.h"

namespace engine {
class Label;
}

namespace qb {

// Figures that count up from nothing to their value as a panel opens, one after another, on the
// wall clock (a panel may hold the game's). Drawing only: each label's text is its exact value
// from the start, for whoever reads it; what is drawn is its shownText until the count lands.
class CountUps : public engine::SceneSystem {
public:
    using Format = std::function<std::string(std::int64_t)>;

    static constexpr double kCountSeconds = 0.5;
    static constexpr double kStaggerSeconds = 0.15;  // between one figure's start and the next's

    static CountUps& of(engine::Scene& scene) { return scene.system<CountUps>(); }

    // Counts `label` up to `value`, written by `format`, after the figures started before it.
    void count(engine::Label& label, std::int64_t value, Format format);
    // Shows every figure at its value at once.
    void finish();
    void frameUpdate(engine::Scene& scene, float scaledDt) override;

    // The value shown `seconds` into a count up to `value`: fast at first, easing into it.
    static std::int64_t shownAt(std::int64_t value, double seconds);

private:
    struct Figure {
        engine::Label* label;
        std::int64_t value;
        Format format;
        double startsAt;
    };
    std::vector<Figure> figures_;
};

}  // namespace qb
