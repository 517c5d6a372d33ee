// The UI kit's sprites: panels, buttons, icons, bars and the full-screen flashes.
#include "content/palette.h"
#include "content/sprite_names.h"
#include "content/sprites.h"
#include "content/sprites_pen.h"
#include "platform/core/resources.h"

namespace qb::sprites {

namespace {
namespace n = sprite_names;
using engine::Color;
using engine::Resources;

constexpr Color kGoldDeep{150, 106, 38, 255};
constexpr Color kInkBlue{30, 36, 52, 255};

// Shapes are painted in call order around the centre, in units of the sprite's height, so each
// smaller rectangle leaves a rim of the one beneath. The gold shows for (1 - 0.95) / 2 = 0.025 and
// the ink for (0.95 - 0.93) / 2 = 0.01, the same on all four sides at either aspect.
engine::Sprite paperPanel(float aspect) {
    Pen p(aspect);
    const float w = aspect;
    p.roundRect({0, 0}, {w, 1}, 0.07f, palette::goldLight, kGoldDeep);
    p.roundRect({0, 0}, {w - 0.05f, 0.95f}, 0.05f, palette::ink, palette::ink);
    p.roundRect({0, 0}, {w - 0.07f, 0.93f}, 0.045f, palette::paper, palette::paperDark);
    const Color rule = palette::gold.withAlpha(150);
    const float x = p.halfWidth() - 0.1f;
    p.line({-x, 0.4f}, {x, 0.4f}, 0.012f, rule).line({-x, -0.4f}, {x, -0.4f}, 0.012f, rule);
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) p.star({sx * x, sy * 0.4f}, 0.03f, 0.012f, 4, 0, kGoldDeep);
    return p.take();
}

engine::Sprite inkPanel(float aspect) {
    Pen p(aspect);
    const float w = aspect;
    p.roundRect({0, 0}, {w, 1}, 0.07f, palette::goldLight, kGoldDeep);
    p.roundRect({0, 0}, {w - 0.05f, 0.95f}, 0.05f, palette::inkSoft, palette::ink);
    const float x = p.halfWidth() - 0.06f;
    p.roundRect({0, 0}, {2 * x, 0.88f}, 0.04f, palette::gold.withAlpha(90),
                palette::gold.withAlpha(90));
    p.roundRect({0, 0}, {2 * x - 0.02f, 0.86f}, 0.035f, palette::inkSoft, palette::ink);
    return p.take();
}

engine::Sprite plate() {
    Pen p(3);
    // Each corner radius is half its rectangle's height, 0.5 of 1 and 0.43 of 0.86, which turns
    // the ends into half circles.
    p.roundRect({0, 0}, {3, 1}, 0.5f, palette::goldLight, kGoldDeep);
    p.roundRect({0, 0}, {2.9f, 0.86f}, 0.43f, palette::inkSoft, palette::ink);
    return p.take();
}

struct ButtonColors {
    Color light, mid, edge;
};

engine::Sprite button(float aspect, ButtonColors c) {
    Pen p(aspect);
    // An aspect of 3 takes the rounder 0.34 and an aspect of 1 takes 0.2, so a square button keeps
    // straight sides.
    const float w = aspect, r = aspect > 1.5f ? 0.34f : 0.2f;
    p.roundRect({0, 0}, {w, 1}, r + 0.03f, palette::ink, palette::ink);
    // The edge colour spans -0.47 to 0.41 in height and the face drawn over it -0.375 to 0.445, so
    // a lip of 0.095 stays visible below the face and gives the button its thickness.
    p.roundRect({0, -0.03f}, {w - 0.06f, 0.88f}, r, c.edge, c.edge);
    p.roundRect({0, 0.035f}, {w - 0.06f, 0.82f}, r, c.light, c.mid);
    p.roundRect({0, 0.25f}, {w - 0.36f, 0.16f}, 0.08f, palette::white.withAlpha(80),
                palette::white.withAlpha(20));
    return p.take();
}

constexpr ButtonColors kGoldButton{palette::goldLight, palette::gold, kGoldDeep};
constexpr ButtonColors kRedButton{{232, 96, 76, 255}, palette::cinnabar, {112, 26, 22, 255}};
constexpr ButtonColors kJadeButton{{132, 206, 172, 255}, palette::jade, {34, 92, 72, 255}};

engine::Sprite closeButton() {
    Pen p;
    p.disc({0, 0}, 0.5f, palette::ink);
    p.disc({0, 0}, 0.46f, palette::gold);
    p.glow({0, 0.02f}, {0.4f, 0.4f}, Color{236, 104, 84, 255}, Color{140, 30, 26, 255});
    p.line({-0.19f, -0.19f}, {0.19f, 0.19f}, 0.12f, palette::paper);
    p.line({-0.19f, 0.19f}, {0.19f, -0.19f}, 0.12f, palette::paper);
    return p.take();
}

engine::Sprite neiIcon() {
    Pen p;
    // The outer colour has alpha 0, so the halo fades out just at the box's edge instead of being
    // cut off there.
    p.glow({0, 0}, {0.5f, 0.5f}, palette::qi.withAlpha(150), palette::qi.withAlpha(0));
    p.glow({0, 0}, {0.33f, 0.33f}, palette::white, palette::azure);
    p.arc({0, 0}, 0.35f, 0.05f, 0, 360, palette::gold);
    p.arc({0, 0}, 0.2f, 0.05f, 30, 150, palette::white.withAlpha(200));
    p.arc({0, 0}, 0.2f, 0.05f, 210, 330, palette::white.withAlpha(200));
    p.disc({-0.1f, 0.12f}, 0.06f, palette::white.withAlpha(220));
    return p.take();
}

engine::Sprite bookIcon() {
    Pen p;
    // The pages go in before the cover and sit a little low and to the right, so 0.05 of them
    // shows at the right and 0.03 at the bottom.
    p.roundRect({0.06f, -0.05f}, {0.7f, 0.86f}, 0.03f, palette::paper, palette::paperDark);
    p.roundRect({0, 0}, {0.72f, 0.9f}, 0.04f, Color{52, 74, 112, 255}, kInkBlue);
    p.line({-0.26f, -0.44f}, {-0.26f, 0.44f}, 0.02f, palette::gold);
    for (float y : {-0.3f, -0.1f, 0.1f, 0.3f})
        p.line({-0.35f, y}, {-0.2f, y}, 0.025f, palette::goldLight);
    p.rect({0.1f, 0.12f}, {0.22f, 0.52f}, palette::cinnabar);
    p.rect({0.1f, 0.12f}, {0.18f, 0.48f}, palette::paper);
    for (float y : {0.3f, 0.16f, 0.02f, -0.08f})
        p.line({0.05f, y}, {0.15f, y}, 0.035f, palette::ink);
    return p.take();
}

engine::Sprite videoIcon() {
    Pen p;
    p.disc({0, 0}, 0.48f, palette::goldLight);
    p.glow({0, 0}, {0.42f, 0.42f}, palette::inkSoft, palette::ink);
    p.poly({{-0.12f, -0.2f}, {0.22f, 0}, {-0.12f, 0.2f}}, palette::goldLight);
    return p.take();
}

engine::Sprite barFrame(float aspect) {
    Pen p(aspect);
    p.roundRect({0, 0}, {aspect, 1}, 0.5f, palette::goldLight, kGoldDeep);
    p.roundRect({0, 0}, {aspect - 0.16f, 0.76f}, 0.38f, palette::ink, palette::inkSoft);
    return p.take();
}

// Sized to lie inside barFrame of the same aspect when both are drawn at one size: at 4 the dark
// opening is 3.84 by 0.76 and the fill 3.8 by 0.64, a gap of 0.02 at the ends and 0.06 above and
// below. Change the two together.
engine::Sprite barFill(float aspect, Color top, Color bottom) {
    Pen p(aspect);
    p.roundRect({0, 0}, {aspect - 0.2f, 0.64f}, 0.32f, top, bottom);
    p.roundRect({0, 0.14f}, {aspect - 0.5f, 0.14f}, 0.07f, palette::white.withAlpha(110),
                palette::white.withAlpha(40));
    return p.take();
}

// Clear in the middle and reddest at the rim. The corners of the unit box lie about 0.707 from its
// centre, just within the radius of 0.72, so they get nearly the full red.
engine::Sprite hitFlash() {
    Pen p;
    // Larger than the box so that the red reaches the corners of the screen.
    p.glow({0, 0}, {0.72f, 0.72f}, palette::cinnabar.withAlpha(0), Color{220, 20, 20, 235});
    return p.take();
}

engine::Sprite shade() {
    Pen p;
    p.rect({0, 0}, {1, 1}, palette::ink.withAlpha(170));
    return p.take();
}
}  // namespace

// Draws each picture once and stores it under the name the templates ask for. The number is width
// over height, and a picture shown at another ratio is stretched: 2.4 suits the tip panel's 540 by
// 225. A frame and its fills share one aspect, 4 for the gauge and 8 for the bars.
void registerUiSprites() {
    Resources::addSprite(n::kPanel, paperPanel(1.2f));
    Resources::addSprite(n::kPanelWide, paperPanel(2.4f));
    Resources::addSprite(n::kPanelTall, paperPanel(0.75f));
    Resources::addSprite(n::kPanelInk, inkPanel(1.2f));
    Resources::addSprite(n::kPanelInkWide, inkPanel(2.4f));
    Resources::addSprite(n::kPlate, plate());
    Resources::addSprite(n::kButtonGold, button(3, kGoldButton));
    Resources::addSprite(n::kButtonRed, button(3, kRedButton));
    Resources::addSprite(n::kButtonJade, button(3, kJadeButton));
    Resources::addSprite(n::kButtonGoldSquare, button(1, kGoldButton));
    Resources::addSprite(n::kButtonJadeSquare, button(1, kJadeButton));
    Resources::addSprite(n::kButtonClose, closeButton());
    Resources::addSprite(n::kIconNei, neiIcon());
    Resources::addSprite(n::kIconBook, bookIcon());
    Resources::addSprite(n::kIconVideo, videoIcon());
    Resources::addSprite(n::kGaugeFrame, barFrame(4));
    Resources::addSprite(n::kGaugeFill, barFill(4, Color{200, 240, 255, 255}, palette::azure));
    Resources::addSprite(n::kBarFrame, barFrame(8));
    Resources::addSprite(n::kBarFill, barFill(8, Color{140, 220, 180, 255}, palette::jade));
    Resources::addSprite(n::kBarFillRed, barFill(8, Color{240, 110, 90, 255}, palette::cinnabar));
    Resources::addSprite(n::kHitFlash, hitFlash());
    Resources::addSprite(n::kShade, shade());
}

}  // namespace qb::sprites
