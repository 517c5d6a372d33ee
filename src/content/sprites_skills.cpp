// The nine skill icons "g_skill0" ... "g_skill8": a gold-framed tile whose colour and picture
// tell the skill at a glance.
#include <cmath>
#include <string>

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

constexpr Color kFireCore{255, 244, 180, 255};
constexpr Color kFireMid{250, 170, 60, 255};
constexpr Color kFireOuter{226, 84, 34, 255};
constexpr Color kGoldDeep{150, 106, 38, 255};

// Starts an icon and hands back the pen, so the picture is painted over the tile. The inner square
// of 0.86 leaves a gold border of (1 - 0.86) / 2 = 0.07 on each side.
Pen tile(Color top, Color bottom) {
    Pen p;
    p.roundRect({0, 0}, {1, 1}, 0.18f, palette::goldLight, kGoldDeep);
    p.roundRect({0, 0}, {0.86f, 0.86f}, 0.13f, top, bottom);
    return p;
}

Vec2 dir(float deg) {
    const float a = deg * 3.14159265f / 180.0f;
    return {std::cos(a), std::sin(a)};
}

// c is the middle of the head, and both tails run back from it against the heading. Lengths scale
// with r: at r = 0.1 the outer tail reaches 0.34 behind c. The glow comes last to cover the blunt
// ends of the tails.
void fireball(Pen& p, Vec2 c, float headingDeg, float r) {
    const Vec2 d = dir(headingDeg), side{-d.y * r, d.x * r};
    p.poly({c + side, c - side, c - d * (r * 3.4f)}, kFireOuter.withAlpha(170));
    p.poly({c + side * 0.55f, c - side * 0.55f, c - d * (r * 2.2f)}, kFireMid.withAlpha(220));
    p.glow(c, {r, r}, kFireCore, kFireOuter);
}

// A drop pointing up: the classic teardrop curve.
std::vector<Vec2> flamePoints(Vec2 c, float w, float h) {
    std::vector<Vec2> pts{c};
    constexpr int kSamples = 36;
    for (int i = 0; i <= kSamples; ++i) {
        const float t = 6.2831853f * static_cast<float>(i % kSamples) / kSamples;
        // The power term shrinks the width quickly near t = 0, which makes the sharp tip at c.y +
        // h, while the bottom at c.y - h stays round. The widest half-width is about 0.7 * w, a
        // little below c: w = 0.3 gives 0.21.
        const float x = std::sin(t) * std::pow(std::abs(std::sin(t / 2)), 1.5f);
        pts.push_back({c.x + x * w, c.y + std::cos(t) * h});
    }
    return pts;
}

engine::Sprite fireBullets() {
    Pen p = tile({124, 34, 28, 255}, {40, 14, 18, 255});
    fireball(p, {-0.2f, 0.2f}, 35, 0.08f);
    fireball(p, {0.2f, 0.06f}, 15, 0.1f);
    fireball(p, {-0.02f, -0.2f}, -15, 0.085f);
    return p.take();
}

engine::Sprite fireWall() {
    Pen p = tile({40, 44, 76, 255}, {16, 18, 34, 255});
    p.glow({0, 0}, {0.13f, 0.13f}, palette::white, palette::qi.withAlpha(60));
    p.arc({0, 0}, 0.27f, 0.02f, 0, 360, kFireMid.withAlpha(110));
    for (float a : {90.0f, 210.0f, 330.0f}) {
        // Each trail covers the 40 degrees before its fireball's angle, so the three seem to
        // circle counter-clockwise. The ball sits on the same 0.27 radius and is painted
        // afterwards, hiding the front end of its trail.
        p.arc({0, 0}, 0.27f, 0.05f, a - 40, a, kFireOuter.withAlpha(150));
        p.glow(dir(a) * 0.27f, {0.095f, 0.095f}, kFireCore, kFireOuter);
    }
    return p.take();
}

engine::Sprite critical() {
    Pen p = tile({76, 26, 64, 255}, {24, 10, 24, 255});
    p.star({0, 0}, 0.36f, 0.24f, 12, 0, palette::gold);
    p.glow({0, 0}, {0.21f, 0.21f}, palette::goldLight, Color{230, 130, 40, 255});
    p.star({0.2f, 0.2f}, 0.2f, 0.04f, 4, 0, palette::white);
    p.star({-0.2f, -0.18f}, 0.1f, 0.025f, 4, 45, palette::white.withAlpha(200));
    return p.take();
}

engine::Sprite burst() {
    Pen p = tile({64, 32, 22, 255}, {20, 10, 10, 255});
    p.star({0, 0}, 0.38f, 0.22f, 11, 0, kFireOuter);
    // Nine spikes turned by 17 degrees against eleven unturned ones keep the two stars from lining
    // up, which gives a ragged blast.
    p.star({0, 0}, 0.27f, 0.15f, 9, 17, kFireMid);
    p.glow({0, 0}, {0.13f, 0.13f}, palette::white, kFireCore);
    for (float a : {40.0f, 160.0f, 280.0f}) p.disc(dir(a) * 0.35f, 0.03f, kFireCore);
    return p.take();
}

engine::Sprite shield() {
    Pen p = tile({32, 96, 84, 255}, {10, 36, 34, 255});
    // A convex outline starting at its lower tip, scaled about the origin and then raised by dy.
    // At scale 0.8 the sides move from 0.3 to 0.24, so the gold shape beneath shows as a rim of
    // 0.06.
    auto shieldShape = [](float s, float dy) {
        std::vector<Vec2> pts{{0, -0.38f}, {0.2f, -0.22f}, {0.3f, 0.04f},  {0.3f, 0.27f},
                              {0, 0.36f},  {-0.3f, 0.27f}, {-0.3f, 0.04f}, {-0.2f, -0.22f}};
        for (auto& v : pts) v = {v.x * s, v.y * s + dy};
        return pts;
    };
    p.glow({0, 0}, {0.42f, 0.42f}, palette::qi.withAlpha(120), palette::qi.withAlpha(0));
    p.polyGradient(shieldShape(1.0f, 0), palette::goldLight, kGoldDeep);
    p.polyGradient(shieldShape(0.8f, 0.005f), Color{190, 236, 255, 255}, palette::azure);
    p.line({0, -0.24f}, {0, 0.26f}, 0.035f, palette::white.withAlpha(170));
    p.line({-0.19f, 0.1f}, {0.19f, 0.1f}, 0.035f, palette::white.withAlpha(170));
    return p.take();
}

engine::Sprite burn() {
    Pen p = tile({84, 28, 20, 255}, {26, 10, 10, 255});
    p.polyGradient(flamePoints({0, -0.02f}, 0.3f, 0.36f), kFireMid, kFireOuter);
    // The inner flame spans y from -0.34 to 0.14 and the outer one from -0.38 to 0.34, so the
    // bright core sits low inside the darker body.
    p.polyGradient(flamePoints({0.02f, -0.1f}, 0.19f, 0.24f), kFireCore, kFireMid);
    p.polyGradient(flamePoints({-0.2f, -0.16f}, 0.1f, 0.14f), kFireMid, kFireOuter);
    p.glow({0.02f, -0.2f}, {0.08f, 0.1f}, palette::white, kFireCore);
    return p.take();
}

engine::Sprite instantKill() {
    Pen p = tile({116, 22, 26, 255}, {30, 8, 12, 255});
    const Vec2 d = dir(45), side{-d.y, d.x};
    // The whole dagger is measured along d from the tile's middle: pommel at -0.31, guard at -0.1,
    // tip at 0.33. Changing the angle of d turns every part together, except the streak, which has
    // its own end points.
    const Vec2 base = d * -0.1f, tip = d * 0.33f;
    p.poly({base + side * 0.05f, base - side * 0.05f, tip}, Color{226, 232, 240, 255});
    p.line(base, tip - d * 0.06f, 0.018f, palette::white);
    p.line(base + side * 0.14f, base - side * 0.14f, 0.06f, palette::gold);
    p.line(base, d * -0.3f, 0.06f, Color{70, 36, 30, 255});
    p.disc(d * -0.31f, 0.045f, palette::gold);
    // The cut: a thin streak across the blade.
    const Vec2 from{-0.3f, 0.24f}, to{0.26f, -0.3f}, mid = (from + to) * 0.5f;
    // Perpendicular to the streak and 0.06 of its length: about 0.78 * 0.06 = 0.047 to either side
    // of the middle. The four-point shape thus tapers to nothing at both ends.
    const Vec2 across = Vec2{to.y - from.y, from.x - to.x} * 0.06f;
    p.poly({from, mid + across, to, mid - across}, Color{255, 120, 100, 235});
    return p.take();
}

engine::Sprite bossDouble() {
    Pen p = tile({56, 30, 78, 255}, {18, 10, 28, 255});
    // The band's top edge is at -0.17 + 0.06 = -0.11, exactly where the three points of the crown
    // have their bases, so moving one means moving the other.
    p.rect({0, -0.17f}, {0.54f, 0.12f}, palette::gold);
    p.poly({{-0.27f, -0.11f}, {-0.06f, -0.11f}, {-0.24f, 0.17f}}, palette::gold);
    p.poly({{-0.13f, -0.11f}, {0.13f, -0.11f}, {0, 0.25f}}, palette::goldLight);
    p.poly({{0.06f, -0.11f}, {0.27f, -0.11f}, {0.24f, 0.17f}}, palette::gold);
    // The gems repeat the tips of the three triangles above and must follow them.
    for (Vec2 gem : {Vec2{-0.24f, 0.17f}, Vec2{0, 0.25f}, Vec2{0.24f, 0.17f}})
        p.disc(gem, 0.035f, palette::cinnabar);
    const Vec2 crack[] = {{0.22f, 0.34f}, {0.04f, 0.06f}, {0.13f, -0.01f}, {-0.06f, -0.33f}};
    for (int i = 0; i < 3; ++i) p.line(crack[i], crack[i + 1], 0.06f, Color{236, 60, 44, 255});
    // A second pass, because the red strokes overlap at the bends: in a single loop the next red
    // segment would cover the end of the white core before it.
    for (int i = 0; i < 3; ++i) p.line(crack[i], crack[i + 1], 0.018f, palette::white);
    return p.take();
}

engine::Sprite attackUp() {
    Pen p = tile({26, 54, 96, 255}, {10, 18, 36, 255});
    p.glow({0, 0}, {0.4f, 0.4f}, palette::qi.withAlpha(130), palette::qi.withAlpha(0));
    p.polyGradient({{-0.26f, 0.02f}, {0.26f, 0.02f}, {0, 0.34f}}, palette::goldLight,
                   palette::gold);
    // The shaft reaches 0.03, slightly above the arrowhead's base at 0.02, so no gap shows between
    // them.
    p.polyGradient({{-0.09f, -0.36f}, {0.09f, -0.36f}, {0.09f, 0.03f}, {-0.09f, 0.03f}},
                   palette::gold, kGoldDeep);
    for (float x : {-0.29f, 0.29f}) {
        p.poly({{x - 0.08f, -0.08f}, {x + 0.08f, -0.08f}, {x, 0.06f}}, palette::qi);
        p.rect({x, -0.17f}, {0.05f, 0.18f}, palette::qi);
    }
    return p.take();
}
}  // namespace

void registerSkillSprites() {
    using Maker = engine::Sprite (*)();
    // The position in this list is the skill id and the number in the sprite name, so instantKill,
    // at index 6, becomes "g_skill6". The list must grow with kSkillIconCount: entries left out
    // would be null pointers, which the loop below calls.
    const Maker makers[n::kSkillIconCount] = {fireBullets, fireWall,    critical,   burst,   shield,
                                              burn,        instantKill, bossDouble, attackUp};
    for (int id = 0; id < n::kSkillIconCount; ++id)
        engine::Resources::addSprite(n::kSkillIconPrefix + std::to_string(id), makers[id]());
}

}  // namespace qb::sprites
