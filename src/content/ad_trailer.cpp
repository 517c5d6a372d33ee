/*
 * Draws a looping scene for an ad from the title's own sprites. One function builds the nodes
 * once, and the other places them for a given time, finding them again by the names they were
 * built with. The picture follows from the time alone, with nothing carried from one call to the
 * next.
 */
#include "content/ad_trailer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/palette.h"
#include "content/sprite_names.h"
#include "content/ui_kit.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace qb {

namespace {

namespace sn = sprite_names;
using engine::Node;

// In seconds: the approach takes 1.8 and leaves 1.4 for the flight outwards.
constexpr float kLoop = 3.2f, kBurstAt = 1.8f;
constexpr float kGroundY = -150;
// Where each fighter starts, as a side (-1 left, 1 right) and a lane.
constexpr std::array<engine::Vec2, 4> kFighters{{{-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};

void build(Node& stage) {
    kit::image(stage, "sky", {0, 0}, {568, 608}, sn::kTitleSky);
    kit::image(stage, "sun", {190, 95}, {110, 110}, sn::kTitleSun);
    kit::image(stage, "hills", {0, -40}, {568, 228}, sn::kTitleMountainsFar);
    kit::image(stage, "ground", {0, -230}, {568, 150}, sn::kTitleGround);
    kit::image(stage, "ring", {0, kGroundY + 20}, {0, 0}, sn::kTitleSun, palette::qi);
    for (std::size_t i = 0; i < kFighters.size(); ++i) {
        auto& f = kit::image(stage, "fighter" + std::to_string(i), {0, 0}, {96, 120},
                             sn::kTitleHero, {150, 40, 44, 255});
        // The left fighter (-1) keeps the picture as drawn, and the right one is mirrored.
        f.node().scale.x = -kFighters[i].x;  // facing the hero
    }
    kit::image(stage, "hero", {0, kGroundY + 10}, {128, 160}, sn::kTitleHero);
    kit::label(stage, "gain", {0, 0}, "+修為", 34, palette::goldLight).outline = true;
    auto& title = kit::label(stage, "title", {0, 236}, "真氣爆發", 64, palette::goldLight);
    title.outline = true;
    kit::label(stage, "tagline", {0, 176}, "蓄滿真氣，一擊震退群雄！", 26, palette::paper).outline =
        true;
}

// The fighters close in until the burst, then fly out and fade.
void placeFighter(Node& f, engine::Vec2 start, float t) {
    const float side = start.x, lane = start.y;
    // Lane 0 runs from 250 to 90 units off the centre, lane 1 from 210 to 110; halfway through the
    // approach, at t = 0.9, lane 0 stands at 170.
    const float far = 250 - 40 * lane, near = 90 + 20 * lane;
    const float y = kGroundY - 8 + 46 * lane;
    float x = far - (far - near) * std::min(t / kBurstAt, 1.0f);
    float alpha = 1, lift = 0;
    if (t > kBurstAt) {
        const float k = (t - kBurstAt) / (kLoop - kBurstAt);
        x = near + 420 * k;
        // An arc that is 0 at both ends and highest, 90 units, at k = 0.5.
        lift = 180 * k * (1 - k) * 2;
        // Reaches 0 at k = 0.71, about a second after the burst; the clamp keeps a negative value
        // out of the cast to an unsigned byte.
        alpha = std::max(0.0f, 1 - k * 1.4f);
    }
    f.position = {side * x, y + lift, 0};
    f.rotation = t > kBurstAt ? side * -200 * (t - kBurstAt) : 0;
    auto& img = *f.get<engine::Image>();
    img.color.a = static_cast<std::uint8_t>(alpha * 255);
}

void play(Node& stage, float seconds) {
    const float t = std::fmod(seconds, kLoop);
    for (std::size_t i = 0; i < kFighters.size(); ++i)
        placeFighter(*stage.child("fighter" + std::to_string(i)), kFighters[i], t);

    auto& ring = *stage.child("ring")->get<engine::Image>();
    const float burst = std::clamp((t - kBurstAt) / 0.6f, 0.0f, 1.0f);
    // The ring grows slowly to 40 units during the approach, then to 560 within 0.6 seconds while
    // its alpha falls from 200 to 0. Both branches give 40 at the burst, so the size doesn't jump.
    const float d = t < kBurstAt ? 40 * t / kBurstAt : 40 + 520 * burst;
    ring.size = {d, d};
    ring.color.a = static_cast<std::uint8_t>(200 * (1 - burst));

    Node& hero = *stage.child("hero");
    hero.scale.y = t < kBurstAt ? 1 - 0.06f * std::sin(t * 12) : 1;  // gathering qi

    Node& gain = *stage.child("gain");
    gain.setActive(t > kBurstAt);
    gain.position = {0, kGroundY + 120 + 90 * burst, 0};
}

}  // namespace

engine::HouseAdArt adTrailer() {
    return {build, play};
}

}  // namespace qb
