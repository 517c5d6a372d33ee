// The heart slots of the battle HUD: a full red heart and an empty dark one.
#include <cmath>

#include "content/palette.h"
#include "content/sprite_names.h"
#include "content/sprites.h"
#include "content/sprites_pen.h"
#include "platform/core/resources.h"

namespace qb::sprites {

namespace {
namespace n = sprite_names;
using engine::Color;
using engine::Vec2;

// The classic heart curve, star-shaped about the middle of its lobes; `size` is its width.
std::vector<Vec2> heartPoints(Vec2 center, float size) {
    constexpr int kSamples = 48;
    // The x formula runs from -16 to 16, hence the width of 32. Subtracting the middle raises y by
    // 2.5: the lower tip at t = pi, where the cosines sum to -17, lands at -14.5, which at size
    // 0.98 is about 0.44 below the centre.
    constexpr float kCurveWidth = 32.0f, kCurveMiddle = -2.5f;
    const float s = size / kCurveWidth;
    std::vector<Vec2> pts{center};
    for (int i = 0; i <= kSamples; ++i) {
        // The modulo makes the last pass repeat angle 0 exactly, so the outline closes on its
        // first rim point with no rounding gap.
        const float t = 6.2831853f * static_cast<float>(i % kSamples) / kSamples;
        const float sx = std::sin(t);
        const float x = 16 * sx * sx * sx;
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) -
                        std::cos(4 * t) - kCurveMiddle;
        pts.push_back({center.x + x * s, center.y + y * s});
    }
    return pts;
}

engine::Sprite heart(bool full) {
    Pen p;
    // The 0.98 heart goes in first and the 0.8 one over it, so only a rim of the first stays
    // visible as the frame.
    p.polyGradient(heartPoints({0, 0}, 0.98f), full ? palette::goldLight : palette::inkSoft,
                   full ? Color{150, 106, 38, 255} : palette::ink);
    if (full) {
        p.polyGradient(heartPoints({0, 0.01f}, 0.8f), Color{240, 100, 84, 255},
                       Color{150, 24, 24, 255});
        p.glow({-0.17f, 0.17f}, {0.1f, 0.07f}, palette::white.withAlpha(220),
               palette::white.withAlpha(0));
    } else {
        p.polyGradient(heartPoints({0, 0.01f}, 0.8f), Color{64, 56, 66, 255},
                       Color{36, 30, 38, 255});
        p.polyGradient(heartPoints({0, 0.02f}, 0.5f), Color{52, 44, 54, 255},
                       Color{40, 34, 42, 255});
    }
    return p.take();
}
}  // namespace

void registerHudSprites() {
    engine::Resources::addSprite(n::kHeartFull, heart(true));
    engine::Resources::addSprite(n::kHeartEmpty, heart(false));
}

}  // namespace qb::sprites
