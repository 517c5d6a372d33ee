#pragma once

namespace engine {
class AnimationPlayer;
class Image;
}  // namespace engine

namespace qb {

// The hero's fall on the screen: while the hero lies at no hearts the figure is drawn falling and
// the screen dims; once the camp is back the dimness lifts off it. Drawing only: the fall's rules
// and its timing are the run's own, and the curtain changes nothing they read.
class FallCurtain {
public:
    struct Nodes {
        engine::Image& veil;              // a full-screen veil over everything, taking no taps
        engine::AnimationPlayer& figure;  // the hero's figure
    };

    explicit FallCurtain(Nodes nodes) : n_(nodes) {}

    // One fixed step; `falling` while the hero of a run lies at no hearts.
    void step(bool falling);

    static constexpr float kFallSeconds = 0.5f;  // the dimming, as long as the fall lasts
    static constexpr float kDim = 0.7f;          // the veil's opacity at its darkest
    static constexpr float kHoldSeconds = 0.2f;  // the camp stays dim that long, then clears
    static constexpr float kLiftSeconds = 0.5f;

private:
    void showVeil(float opacity);

    Nodes n_;
    float fallen_ = 0;  // seconds of the fall so far
    float lifted_ = 0;  // seconds since the camp came back
    bool lifting_ = false;
};

}  // namespace qb
