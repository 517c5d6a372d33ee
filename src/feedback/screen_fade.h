#pragma once

#include "platform/core/component.h"

namespace engine {
class Image;
}

namespace qb {

// A scene opens out of ink: a full-screen veil over everything that clears in a moment and
// hides. Drawing only: it takes no taps and nothing waits for it.
class ScreenFade : public engine::Component {
public:
    explicit ScreenFade(engine::Image& image) : veil(image) {}

    engine::Image& veil;

    void start() override;
    void fixedUpdate() override;

    static constexpr float kSeconds = 0.3f;

private:
    float shown_ = 0;
};

}  // namespace qb
