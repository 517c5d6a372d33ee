// Title art: an ink-wash landscape on warm paper under a red sun, a lone swordsman on a crag and
// the gold-framed name plaque.
#include <initializer_list>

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

constexpr Color kSkyTop{246, 238, 216, 255};
// Also the colour, at alpha 0, that the far mountains fade to, so their feet keep the tone of the
// lower sky.
constexpr Color kSkyLow{222, 206, 172, 255};
constexpr Color kFarInk{132, 136, 150, 235};
constexpr Color kNearInk{40, 38, 48, 255};
// Shared by the foot of the near mountains and the top of the ground, so the two join without a
// visible edge.
constexpr Color kNearBase{66, 62, 72, 255};
constexpr Color kGroundLow{22, 19, 26, 255};
constexpr Color kFigure{26, 22, 30, 255};
constexpr Color kGoldDeep{150, 106, 38, 255};

// top is a y coordinate, not a height above the base; halfWidth is measured at the base.
struct Peak {
    float x, top, halfWidth;
};

// A rounded peak from `baseY` up to `top`: convex, its shoulders bulging out a little.
std::vector<Vec2> peakPoints(Peak k, float baseY) {
    // For Peak{-0.62, 0.38, 0.32} on a base of -0.5, h is 0.88 and the right shoulder lies at
    // about (-0.49, 0.05). A straight side would have risen 0.58 of h there; 0.62 gives the bulge
    // and keeps the shape convex.
    const float h = k.top - baseY, w = k.halfWidth;
    return {{k.x - w, baseY},
            {k.x + w, baseY},
            {k.x + w * 0.42f, baseY + h * 0.62f},
            {k.x + w * 0.12f, k.top - h * 0.04f},
            {k.x, k.top},
            {k.x - w * 0.14f, k.top - h * 0.05f},
            {k.x - w * 0.45f, baseY + h * 0.6f}};
}

engine::Sprite sky() {
    Pen p;
    p.polyGradient({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, kSkyTop, kSkyLow);
    return p.take();
}

engine::Sprite sun() {
    Pen p;
    // The halo reaches alpha 0 at radius 0.5, the edge of the image, so no square outline shows.
    // The solid disc goes over it.
    p.glow({0, 0}, {0.5f, 0.5f}, palette::cinnabar.withAlpha(110), palette::cinnabar.withAlpha(0));
    p.glow({0, 0}, {0.3f, 0.3f}, Color{236, 104, 76, 255}, Color{196, 52, 42, 255});
    return p.take();
}

engine::Sprite mountainsFar() {
    Pen p(2.5f);
    const Color low = kSkyLow.withAlpha(0);
    // The outermost peaks end at 0.95 + 0.3 = 1.25, half the pen's width, so no foot is cut off at
    // the sides.
    for (Peak k : {Peak{-0.95f, 0.1f, 0.3f}, Peak{-0.62f, 0.38f, 0.32f}, Peak{-0.25f, 0.05f, 0.4f},
                   Peak{0.18f, 0.3f, 0.3f}, Peak{0.55f, 0.46f, 0.26f}, Peak{0.95f, 0.16f, 0.3f}})
        p.polyGradient(peakPoints(k, -0.5f), kFarInk, low);
    return p.take();
}

engine::Sprite mountainsNear() {
    Pen p(2.5f);
    for (Peak k : {Peak{-0.95f, 0.22f, 0.3f}, Peak{-0.45f, 0.02f, 0.45f}, Peak{0.05f, 0.3f, 0.42f},
                   Peak{0.42f, 0.12f, 0.42f}, Peak{0.95f, 0.34f, 0.3f}})
        p.polyGradient(peakPoints(k, -0.5f), kNearInk, kNearBase);
    return p.take();
}

engine::Sprite mist() {
    Pen p(4);
    // Radii of 2 and 0.5 are half of the 4 : 1 area, so the mist has faded out completely where
    // the image ends.
    p.glow({0, 0}, {2, 0.5f}, palette::paper.withAlpha(190), palette::paper.withAlpha(0));
    return p.take();
}

engine::Sprite ground() {
    Pen p;
    p.polyGradient({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, kNearBase,
                   kGroundLow);
    return p.take();
}

engine::Sprite hero() {
    Pen p(0.8f);
    // The crag fills the full 0.8 width at the bottom, and its top near -0.3 is where the legs
    // drawn next end.
    p.poly({{-0.4f, -0.5f},
            {0.4f, -0.5f},
            {0.31f, -0.37f},
            {0.1f, -0.3f},
            {-0.15f, -0.31f},
            {-0.33f, -0.4f}},
           kFigure);
    p.line({-0.02f, -0.04f}, {-0.1f, -0.31f}, 0.07f, kFigure);
    p.line({0.02f, -0.04f}, {0.12f, -0.31f}, 0.07f, kFigure);
    // The robe overlaps the legs, which start at -0.04, so the silhouette has no gaps. Its parts
    // share one opaque colour, so their order does not matter.
    p.poly({{-0.16f, -0.17f}, {0.15f, -0.17f}, {0.08f, 0.2f}, {-0.08f, 0.2f}}, kFigure);
    p.poly({{0.04f, 0.02f}, {0.3f, -0.06f}, {0.37f, -0.14f}, {0.12f, -0.15f}}, kFigure);
    p.disc({0, 0.27f}, 0.058f, kFigure);
    p.disc({-0.02f, 0.34f}, 0.032f, kFigure);
    p.line({0.03f, 0.21f}, {0.2f, 0.25f}, 0.025f, kFigure);
    p.line({0.2f, 0.25f}, {0.35f, 0.19f}, 0.02f, kFigure);
    p.line({-0.07f, 0.17f}, {-0.18f, 0.02f}, 0.045f, kFigure);
    p.line({-0.18f, 0.02f}, {-0.36f, -0.24f}, 0.018f, Color{206, 206, 216, 255});
    // The guard is centred on the hand at (-0.18, 0.02), where the arm ends and the blade begins,
    // and is painted last to stay visible on both.
    p.line({-0.21f, 0.05f}, {-0.15f, -0.01f}, 0.03f, palette::gold);
    return p.take();
}

engine::Sprite plaque() {
    Pen p(2.6f);
    // Each layer shrinks by the same amount in both directions, which keeps the frame even: a gold
    // edge of 0.035, an ink band of 0.055, then a gold line of 0.02 around the dark field.
    p.roundRect({0, 0}, {2.6f, 1}, 0.08f, palette::goldLight, kGoldDeep);
    p.roundRect({0, 0}, {2.53f, 0.93f}, 0.06f, palette::ink, palette::ink);
    p.roundRect({0, 0}, {2.42f, 0.82f}, 0.04f, palette::gold, kGoldDeep);
    p.roundRect({0, 0}, {2.38f, 0.78f}, 0.035f, palette::inkSoft, palette::ink);
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            p.star({sx * 1.19f, sy * 0.39f}, 0.07f, 0.025f, 4, 0, palette::goldLight);
    return p.take();
}

engine::Sprite bird() {
    Pen p(2);
    // Each wing is two strokes sharing a joint, and the wings meet at (0, -0.2), the lowest point.
    // The right wing mirrors the left, so change both together.
    p.line({-0.9f, 0.3f}, {-0.4f, 0.05f}, 0.12f, kFigure)
        .line({-0.4f, 0.05f}, {0, -0.2f}, 0.14f, kFigure);
    p.line({0, -0.2f}, {0.4f, 0.05f}, 0.14f, kFigure)
        .line({0.4f, 0.05f}, {0.9f, 0.3f}, 0.12f, kFigure);
    return p.take();
}
}  // namespace

// The aspect a painter gives its Pen must match the one noted beside the name, such as 2.6 for the
// plaque. The sky and ground suit any aspect and use the default of 1.
void registerTitleSprites() {
    engine::Resources::addSprite(n::kTitleSky, sky());
    engine::Resources::addSprite(n::kTitleSun, sun());
    engine::Resources::addSprite(n::kTitleMountainsFar, mountainsFar());
    engine::Resources::addSprite(n::kTitleMountainsNear, mountainsNear());
    engine::Resources::addSprite(n::kTitleMist, mist());
    engine::Resources::addSprite(n::kTitleGround, ground());
    engine::Resources::addSprite(n::kTitleHero, hero());
    engine::Resources::addSprite(n::kTitlePlaque, plaque());
    engine::Resources::addSprite(n::kTitleBird, bird());
}

}  // namespace qb::sprites
