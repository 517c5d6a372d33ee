/*
 * Draws the battle scene's pictures with a vector pen and registers each under a sprite name,
 * which is how images elsewhere refer to them. A pen's box is 1 high and as wide as its argument,
 * centred on the origin, so Pen p(3.5f) runs from -1.75 to 1.75 across. Rectangles take a centre
 * and full size, ellipses a centre and radii. Shapes are laid down in order, later ones over
 * earlier ones, so the order of calls is part of each picture.
 */
#include <cmath>

#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "content/sprites_pen.h"
#include "platform/core/resources.h"

namespace qb::story1 {

namespace {

using engine::Color;
using engine::Vec2;
using sprites::Pen;

Color ink(std::uint8_t alpha) {
    return palette::ink.withAlpha(alpha);
}

// Rice paper washed with ink: pale in the middle, darker towards the edges, a few soft blots.
// Drawn for the arena's 12 x 16 backdrop.
engine::Sprite ground() {
    // The width is the backdrop's aspect, 12 / 16 = 0.75; another value would stretch the blots
    // when the picture is placed.
    Pen p(0.75f);
    p.rect({0, 0}, {0.75f, 1}, palette::paper, palette::paperDark);
    p.ellipse({-0.225f, 0.32f}, {0.2625f, 0.09f}, ink(22));
    p.ellipse({0.2625f, -0.1f}, {0.225f, 0.06f}, ink(18));
    p.ellipse({-0.15f, -0.38f}, {0.3f, 0.08f}, ink(26));
    p.ellipse({0.075f, 0.05f}, {0.1125f, 0.025f}, ink(14));
    return p.take();
}

// The fighting band, about as wide as it is tall; ruled across with faint lines.
engine::Sprite floor() {
    Pen p(1);
    // Both colours are translucent, so the paper of the ground shows through the floor.
    p.rect({0, 0}, {1, 1}, palette::paperDark.withAlpha(150), palette::inkSoft.withAlpha(60));
    p.rect({0, 0.495f}, {1, 0.01f}, ink(80));
    p.rect({0, -0.495f}, {1, 0.01f}, ink(80));
    // Quarter heights: on the arena's floor, 8.8 units high, the lines lie 2.2 units apart.
    for (float y : {0.25f, 0.0f, -0.25f}) p.line({-0.5f, y}, {0.5f, y}, 0.003f, ink(22));
    return p.take();
}

engine::Sprite mountains() {
    // Close to the 7.5 by 2.2 at which the arena shows it, about 3.41.
    Pen p(3.4f);
    // The tallest peak comes first, so the two lower ones wash over its slopes; the translucent
    // inks add up where they overlap.
    p.polyGradient({{-0.68f, 0.5f}, {-1.7f, -0.5f}, {0.51f, -0.5f}}, ink(90), ink(20));
    p.polyGradient({{0.85f, 0.3f}, {-0.34f, -0.5f}, {1.7f, -0.5f}}, ink(70), ink(15));
    p.polyGradient({{-1.428f, 0.1f}, {-1.7f, -0.5f}, {-0.68f, -0.5f}}, ink(60), ink(10));
    return p.take();
}

engine::Sprite pine() {
    Pen p(0.7f);
    // The trunk reaches up to -0.1 and the lower crown starts at -0.2, so the crown drawn later
    // covers the join.
    p.rect({0, -0.3f}, {0.056f, 0.4f}, palette::inkSoft);
    p.polyGradient({{0, 0.5f}, {-0.28f, 0.05f}, {0.28f, 0.05f}}, palette::jade, ink(255));
    // Its tip at 0.25 reaches into the upper crown, whose base is at 0.05, so the two tiers read
    // as one tree.
    p.polyGradient({{0, 0.25f}, {-0.35f, -0.2f}, {0.35f, -0.2f}}, palette::jade, ink(255));
    return p.take();
}

engine::Sprite rock() {
    // Matches rock0 at 0.9 by 0.6; rock1 at 0.7 by 0.5 shows it slightly narrowed.
    Pen p(1.5f);
    p.polyGradient({{0, 0.5f}, {-0.75f, -0.2f}, {-0.45f, -0.5f}, {0.6f, -0.5f}, {0.75f, 0}},
                   palette::inkSoft, ink(255));
    p.line({-0.15f, 0.3f}, {0.15f, -0.2f}, 0.055f, palette::paperDark.withAlpha(120));
    return p.take();
}

// The boss's stand, a flat dais: 3.5 : 1 under the arena's preview.
engine::Sprite stand() {
    Pen p(3.5f);
    p.ellipse({0, 0}, {1.75f, 0.5f}, ink(90));
    // Smaller and raised by 0.08, so more of the dark base shows below than above, which gives the
    // dais a front edge.
    p.ellipse({0, 0.08f}, {1.4f, 0.3f}, palette::gold.withAlpha(60));
    return p.take();
}

// A padlock of old bronze over a locked ally's card, 1 : 1.
engine::Sprite lock() {
    Pen p(1);
    p.arc({0, 0.12f}, 0.22f, 0.08f, 0, 180, palette::paperDark);
    // The legs stand at the arc's radius, 0.22, and run from its ends at 0.12 down to 0. The
    // body's top is at 0.06, so it overlaps them and closes the shackle.
    for (float x : {-0.22f, 0.22f}) p.rect({x, 0.06f}, {0.08f, 0.12f}, palette::paperDark);
    p.roundRect({0, -0.2f}, {0.66f, 0.52f}, 0.06f, palette::gold, Color{150, 100, 30, 255});
    p.disc({0, -0.14f}, 0.07f, palette::ink);
    // Its top at -0.2 just meets the disc, whose lowest point is -0.21, so the two form one
    // keyhole.
    p.rect({0, -0.28f}, {0.05f, 0.16f}, palette::ink);
    return p.take();
}

// The gold frame round the selected ally's card, 0.75 : 1 like the card.
engine::Sprite selectFrame() {
    Pen p(0.75f);
    const Color glow = palette::goldLight;
    // Half of 0.03 added to 0.485 gives 0.5, the box's edge, and the side bars end at 0.375 in the
    // same way. The middle stays undrawn, so the card shows through.
    p.rect({0, 0.485f}, {0.75f, 0.03f}, glow);
    p.rect({0, -0.485f}, {0.75f, 0.03f}, glow);
    p.rect({-0.36f, 0}, {0.03f, 1}, glow);
    p.rect({0.36f, 0}, {0.03f, 1}, glow);
    return p.take();
}

void addArena() {
    engine::Resources::addSprite(sprite::kGround, ground());
    engine::Resources::addSprite(sprite::kFloor, floor());
    engine::Resources::addSprite(sprite::kMountains, mountains());
    engine::Resources::addSprite(sprite::kPine, pine());
    engine::Resources::addSprite(sprite::kRock, rock());
    engine::Resources::addSprite(sprite::kStand, stand());
    engine::Resources::addSprite(sprite::kLock, lock());
    engine::Resources::addSprite(sprite::kSelectFrame, selectFrame());
}

// Camp banners hanging from a pole, cinnabar with a gold edge.
engine::Sprite banner() {
    Pen p(0.28f);
    p.rect({0, 0.47f}, {0.28f, 0.05f}, palette::inkSoft);
    // The cloth starts at 0.45, just inside the pole's lower edge at 0.445, and narrows from -0.38
    // to a point at -0.5.
    p.polyGradient(
        {{-0.1176f, 0.45f}, {-0.1176f, -0.38f}, {0, -0.5f}, {0.1176f, -0.38f}, {0.1176f, 0.45f}},
        palette::cinnabar, palette::cinnabar.withAlpha(200));
    // The gold lines end at -0.34, before the cloth begins to narrow, so they don't run out over
    // the slanted edge.
    for (float x : {-0.1008f, 0.1008f}) p.line({x, 0.42f}, {x, -0.34f}, 0.0056f, palette::gold);
    return p.take();
}

engine::Sprite ribbon() {
    const Color deepRed{140, 30, 28, 255};
    Pen p(4.6f);
    p.rect({0, 0}, {4.6f, 1}, Color{214, 70, 58, 255}, palette::cinnabar);
    // The darker ends reach from 2.024 to 2.3 on each side, and the gold line below is 4.048 wide,
    // so it fits exactly between them.
    p.rect({-2.162f, 0}, {0.276f, 1}, deepRed);
    p.rect({2.162f, 0}, {0.276f, 1}, deepRed);
    p.rect({0, 0.4f}, {4.048f, 0.06f}, palette::goldLight);
    return p.take();
}

engine::Sprite row() {
    Pen p(7);
    p.rect({0, 0}, {7, 1}, ink(225), palette::inkSoft.withAlpha(235));
    p.rect({0, 0.47f}, {7, 0.06f}, palette::gold);
    p.rect({0, -0.47f}, {7, 0.06f}, palette::gold);
    // The side bars come last and close the corners; 3.479 plus half of 0.042 is 3.5, the box's
    // edge.
    p.rect({-3.479f, 0}, {0.042f, 1}, palette::gold);
    p.rect({3.479f, 0}, {0.042f, 1}, palette::gold);
    return p.take();
}

// The gauge is drawn in the top band of its box, so that the box, placed by the hero's screen
// point, shows the bar just above the hero's head.
engine::Sprite gaugeBar() {
    Pen p(0.91f);
    // The fill spans 0.32 to 0.48 in height. A corner radius of half that height rounds the ends
    // fully.
    p.roundRect({0, 0.4f}, {0.855f, 0.16f}, 0.08f, palette::white, palette::qi);
    return p.take();
}

engine::Sprite gaugeFrame() {
    // Needs the same box as the fill, since the two pictures are laid over each other.
    Pen p(0.91f);
    // The two bars leave 0.32 to 0.48 free, exactly the fill's height. At the sides the opening
    // ends at 0.437 and the fill at 0.4275, a small gap. Moving the bar in one picture means
    // moving it in the other.
    p.rect({0, 0.49f}, {0.91f, 0.02f}, palette::goldLight);
    p.rect({0, 0.31f}, {0.91f, 0.02f}, palette::goldLight);
    p.rect({-0.446f, 0.4f}, {0.018f, 0.2f}, palette::goldLight);
    p.rect({0.446f, 0.4f}, {0.018f, 0.2f}, palette::goldLight);
    return p.take();
}

engine::Sprite emblem() {
    Pen p(1);
    p.glow({0, 0}, {0.5f, 0.5f}, palette::goldLight, palette::gold);
    // The red disc is 0.06 smaller in radius than the gold one under it, which leaves a gold rim.
    p.glow({0, 0}, {0.44f, 0.44f}, Color{226, 92, 70, 255}, palette::cinnabar);
    p.arc({0, 0}, 0.345f, 0.03f, 0, 360, palette::goldLight);
    return p.take();
}

engine::Sprite stick() {
    Pen p(1);
    p.glow({0, 0}, {0.5f, 0.5f}, ink(170), ink(90));
    p.arc({0, 0}, 0.48f, 0.04f, 0, 360, palette::gold);
    // The knob sits off centre, as if pushed up and to the right, and stays inside the ring: its
    // far edge is about 0.36 from the centre.
    p.glow({0.12f, 0.08f}, {0.22f, 0.22f}, palette::goldLight, palette::gold);
    return p.take();
}

// Pieces drawn for their own aspect: the title ribbon, the training row, the gauge's border (over
// its fill), the taunt's seal and the tutorial's joystick.
void addPanelPieces() {
    engine::Resources::addSprite(sprite::kBanner, banner());
    engine::Resources::addSprite(sprite::kRibbon, ribbon());
    engine::Resources::addSprite(sprite::kRow, row());
    engine::Resources::addSprite(sprite::kGaugeBar, gaugeBar());
    engine::Resources::addSprite(sprite::kGaugeFrame, gaugeFrame());
    engine::Resources::addSprite(sprite::kEmblem, emblem());
    engine::Resources::addSprite(sprite::kStick, stick());
}

engine::Sprite iconWave() {
    Pen p(1);
    p.arc({0, 0}, 0.44f, 0.08f, 0, 360, palette::qi);
    p.arc({0, 0}, 0.26f, 0.08f, 0, 360, palette::qi);
    p.glow({0, 0}, {0.12f, 0.12f}, palette::white, palette::qi);
    return p.take();
}

engine::Sprite iconFist() {
    Pen p(1);
    p.roundRect({0, 0.05f}, {0.7f, 0.6f}, 0.15f, palette::goldLight, palette::gold);
    // The wrist's top at -0.2 lies above the fist's bottom at -0.25, so no gap opens between them.
    p.rect({0, -0.35f}, {0.4f, 0.3f}, palette::gold);
    // Two dark lines split the fist into three fingers.
    for (float x : {-0.18f, 0.05f}) p.line({x, 0.32f}, {x, -0.2f}, 0.04f, palette::ink);
    return p.take();
}

engine::Sprite iconSpeed() {
    Pen p(1);
    p.polyGradient({{0, 0.5f}, {-0.42f, 0}, {0.42f, 0}}, palette::goldLight, palette::gold);
    // The lower arrowhead's tip at 0.02 laps over the upper one's base at 0, so the pair reads as
    // one sign.
    p.polyGradient({{0, 0.02f}, {-0.42f, -0.48f}, {0.42f, -0.48f}}, palette::goldLight,
                   palette::gold);
    return p.take();
}

// Eight teeth around a hub: four bars through the centre at 45 degree steps behind a disc.
engine::Sprite iconGear() {
    // Each bar runs through the centre and so makes two teeth, which is why the angles stop at
    // 135.
    constexpr float kHalfBar = 0.46f, kDegToRad = 3.14159265f / 180.0f;
    Pen p(1);
    for (float angle : {0.0f, 45.0f, 90.0f, 135.0f}) {
        // Angles count from straight up towards the left: 0 gives (0, 0.46), and 45 gives about
        // (-0.33, 0.33).
        const Vec2 end{-kHalfBar * std::sin(angle * kDegToRad),
                       kHalfBar * std::cos(angle * kDegToRad)};
        p.line(end * -1, end, 0.2f, palette::ink);
    }
    // Covers the crossing of the bars and leaves 0.12 of each end standing out as a tooth.
    p.disc({0, 0}, 0.34f, palette::ink);
    p.disc({0, 0}, 0.13f, palette::goldLight);
    return p.take();
}

engine::Sprite iconSkull() {
    Pen p(1);
    p.glow({0, 0.08f}, {0.42f, 0.42f}, palette::paper, palette::paperDark);
    p.disc({-0.15f, 0.1f}, 0.1f, palette::ink);
    p.disc({0.15f, 0.1f}, 0.1f, palette::ink);
    // The jaw begins at -0.27, above the skull's lowest point at -0.34, so it joins the head.
    p.rect({0, -0.35f}, {0.4f, 0.16f}, palette::paperDark);
    return p.take();
}

void addIcons() {
    engine::Resources::addSprite(sprite::kIconWave, iconWave());
    engine::Resources::addSprite(sprite::kIconFist, iconFist());
    engine::Resources::addSprite(sprite::kIconSpeed, iconSpeed());
    engine::Resources::addSprite(sprite::kIconGear, iconGear());
    engine::Resources::addSprite(sprite::kIconSkull, iconSkull());
}

}  // namespace

// Runs at the start of each build of the battle scene, before the nodes that name these sprites
// are made.
void registerArt() {
    addArena();
    addPanelPieces();
    addIcons();
}

}  // namespace qb::story1
