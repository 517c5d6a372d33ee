#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class Camera;
class Image;
class Label;
}  // namespace engine

namespace qb {

// Coins of 修為 flying from a fallen fighter into the run's counter, which rolls up to its value
// as they land. Drawing only: the counter's text stays the run's exact value for whoever reads it;
// what is drawn is its `shownText`.
class CoinSparks : public engine::Component {
public:
    static constexpr int kSparks = 16;

    using Coins = std::array<std::reference_wrapper<engine::Image>, kSparks>;
    // The counter the coins fly to, the camera the fighters are seen through, and the coins
    // themselves (hidden images on this node's canvas).
    CoinSparks(engine::Label& counter, const engine::Camera& camera, const Coins& coins)
        : counter(counter), camera(camera), coins(coins) {}

    engine::Label& counter;
    const engine::Camera& camera;
    Coins coins;

    // `count` coins fly from the world point `from` to the counter.
    void burst(engine::Vec3 from, int count);
    void fixedUpdate() override;

    static constexpr float kFlightSeconds = 0.55f;
    static constexpr float kStaggerSeconds = 0.05f;  // between one coin's start and the next's
    static constexpr float kRollSeconds = 0.3f;      // a rise with no coin on the way

private:
    struct Flight {
        engine::Vec2 from;
        float age = 0;  // negative while waiting for its start
        bool flying = false;
    };

    void fly(Flight& flight, engine::Image& coin);
    void land();
    void roll();
    std::int64_t counterValue() const;
    int inFlight() const;

    std::array<Flight, kSparks> flights_{};
    int next_ = 0;
    std::int64_t shown_ = 0;  // the value drawn on the counter
    float punch_ = 0;         // seconds left of the counter's bump as a coin lands
};

}  // namespace qb
