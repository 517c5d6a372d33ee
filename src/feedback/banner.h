#pragma once
#include <string>

#include "platform/core/component.h"

namespace engine {
class Label;
}

namespace qb {

// A short line across the screen ("第3關", "過關！"): pops in, holds, fades, hides itself. Drawing
// only: it counts its own time and touches no state of the run.
class Banner : public engine::Component {
public:
    explicit Banner(engine::Label& text) : txt(text) {}

    engine::Label& txt;

    void show(const std::string& text);
    void fixedUpdate() override;

    static constexpr float kSeconds = 1.6f;

private:
    void look();

    float left_ = 0;
};

}  // namespace qb
