/*
 * Throws coins along a bowed path to a counter label and makes the drawn number climb as they
 * arrive. burst() fills slots in a ring of flights; each fixed step then moves them, lets landings
 * raise shown_, and brings shownText into line. The target is parsed from the label's text each
 * time, so a change of value needs no call here.
 */
#include "feedback/coin_sparks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/core/camera.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace qb {

namespace {

constexpr float kArcHeight = 160;  // canvas units the path bows upward
constexpr float kPunchSeconds = 0.15f;
constexpr float kPunchScale = 0.3f;

engine::Vec2 lerp(engine::Vec2 a, engine::Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

void CoinSparks::burst(engine::Vec3 from, int count) {
    const engine::Canvas* canvas = engine::Canvas::of(node());
    if (!canvas || count <= 0) return;
    const engine::Vec2 start = canvas->screenToCanvas(camera.worldToScreen(from));
    // A count above kSparks is cut to it, and a slot still in flight is taken over, losing that
    // coin's landing; later landings or roll() make up the difference.
    for (int i = 0; i < std::min(count, kSparks); ++i) {
        Flight& f = flights_[static_cast<std::size_t>(next_)];
        next_ = (next_ + 1) % kSparks;
        // Spread a little round the fighter, each coin a moment after the last.
        const float spread = static_cast<float>(i % 5) - 2;
        // Coin 3, for example, starts 14 units right of the point and waits 0.15 seconds at a
        // negative age.
        f = {{start.x + spread * 14, start.y + static_cast<float>(i % 3) * 10},
             -kStaggerSeconds * static_cast<float>(i),
             true};
    }
}

void CoinSparks::fixedUpdate() {
    for (std::size_t i = 0; i < flights_.size(); ++i) fly(flights_[i], coins[i]);
    roll();
    punch_ = std::max(punch_ - engine::Time::fixedDeltaTime, 0.0f);
    const float bump = 1 + kPunchScale * punch_ / kPunchSeconds;
    counter.node().scale = {bump, bump, 1};
}

void CoinSparks::fly(Flight& f, engine::Image& coin) {
    if (!f.flying) return;
    f.age += engine::Time::fixedDeltaTime;
    if (f.age < 0) return;
    const float t = std::min(f.age / kFlightSeconds, 1.0f);
    if (t >= 1) {
        f.flying = false;
        coin.node().setActive(false);
        land();
        return;
    }
    const engine::Vec2 to = engine::Canvas::placementOf(counter.node()).position;
    // Out and up first, then pulled in fast: an ease-in along a bowed path.
    const float pull = t * t;
    const engine::Vec2 top{f.from.x, std::max(f.from.y, to.y) + kArcHeight};
    // Two nested blends make a quadratic curve with top as its control point, so the coin bends
    // toward top without reaching it.
    const engine::Vec2 p = lerp(lerp(f.from, top, pull), lerp(top, to, pull), pull);
    coin.node().position = {p.x, p.y, 0};
    const float size = 1 - 0.35f * pull;
    coin.node().scale = {size, size, 1};
    coin.node().setActive(true);
}

void CoinSparks::land() {
    punch_ = kPunchSeconds;
    const std::int64_t value = counterValue();
    if (shown_ >= value) return;
    // Each coin brings its share of what is still to show.
    const int flying = inFlight();
    // This coin has already left the count, hence the + 1: with 30 to show and two still flying it
    // adds 10, and the last coin adds all the rest.
    shown_ += std::max<std::int64_t>(1, (value - shown_) / (flying + 1));
}

void CoinSparks::roll() {
    const std::int64_t value = counterValue();
    // A new run starts the counter afresh; a rise with no coin on its way rolls up by itself.
    if (value < shown_) shown_ = value;
    if (inFlight() == 0 && shown_ < value) {
        // The step is a share of the remaining gap, so the roll slows as it closes; rounding up
        // and the minimum of 1 make sure it ends.
        const auto perStep = static_cast<std::int64_t>(std::ceil(
            static_cast<double>(value - shown_) * engine::Time::fixedDeltaTime / kRollSeconds));
        shown_ = std::min(value, shown_ + std::max<std::int64_t>(perStep, 1));
    }
    if (shown_ == value) {
        counter.shownText.clear();
        return;
    }
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, shown_);
    const std::string_view text(digits, static_cast<std::size_t>(written.ptr - digits));
    if (counter.shownText != text) counter.shownText.assign(text);
}

std::int64_t CoinSparks::counterValue() const {
    std::int64_t value = 0;
    const std::string& text = counter.text;
    // Text that doesn't start with a number leaves value at 0, and roll() then drops shown_ to 0
    // as well.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int CoinSparks::inFlight() const {
    return static_cast<int>(
        std::count_if(flights_.begin(), flights_.end(), [](const Flight& f) { return f.flying; }));
}

}  // namespace qb
