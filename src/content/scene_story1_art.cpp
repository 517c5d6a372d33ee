#include <initializer_list>
#include <utility>
#include <vector>

#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "platform/core/resources.h"
#include "platform/core/shape.h"

namespace qb::story1 {

namespace {

using engine::Color;
using engine::Shape;
using engine::Vec2;

Shape rect(Vec2 c, Vec2 size, Color top, Color bottom, float corner = 0) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.center = c;
    s.size = size;
    s.radius = corner;
    s.color = top;
    s.color2 = bottom;
    s.gradient = !(top == bottom);
    return s;
}

Shape rect(Vec2 c, Vec2 size, Color fill, float corner = 0) {
    return rect(c, size, fill, fill, corner);
}

Shape circle(Vec2 c, float r, Color inner, Color outer) {
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.center = c;
    s.radius = r;
    s.color = inner;
    s.color2 = outer;
    s.gradient = !(inner == outer);
    return s;
}

Shape ellipse(Vec2 c, Vec2 size, Color fill, float rotation = 0) {
    Shape s;
    s.kind = Shape::Kind::Ellipse;
    s.center = c;
    s.size = size;
    s.rotation = rotation;
    s.color = fill;
    return s;
}

Shape ring(Vec2 c, float r, float thickness, Color fill) {
    Shape s;
    s.kind = Shape::Kind::Ring;
    s.center = c;
    s.radius = r;
    s.thickness = thickness;
    s.color = fill;
    return s;
}

Shape polygon(std::vector<Vec2> points, Color top, Color bottom) {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    s.points = std::move(points);
    s.color = top;
    s.color2 = bottom;
    s.gradient = !(top == bottom);
    return s;
}

Shape line(std::vector<Vec2> points, float thickness, Color fill) {
    Shape s;
    s.kind = Shape::Kind::Line;
    s.points = std::move(points);
    s.thickness = thickness;
    s.color = fill;
    return s;
}

void add(const char* name, std::initializer_list<Shape> shapes) {
    engine::Resources::addSprite(name, engine::Sprite{std::vector<Shape>(shapes)});
}

Color ink(std::uint8_t alpha) {
    return palette::ink.withAlpha(alpha);
}

// Rice paper washed with ink: pale in the middle, darker towards the edges, a few soft blots.
void addArena() {
    add(sprite::kGround, {rect({0, 0}, {1, 1}, palette::paper, palette::paperDark),
                          ellipse({-0.3f, 0.32f}, {0.7f, 0.18f}, ink(22)),
                          ellipse({0.35f, -0.1f}, {0.6f, 0.12f}, ink(18)),
                          ellipse({-0.2f, -0.38f}, {0.8f, 0.16f}, ink(26)),
                          ellipse({0.1f, 0.05f}, {0.3f, 0.05f}, ink(14))});
    add(sprite::kFloor,
        {rect({0, 0}, {1, 1}, palette::paperDark.withAlpha(150), palette::inkSoft.withAlpha(60)),
         rect({0, 0.495f}, {1, 0.01f}, ink(80)), rect({0, -0.495f}, {1, 0.01f}, ink(80)),
         line({{-0.5f, 0.25f}, {0.5f, 0.25f}}, 0.003f, ink(22)),
         line({{-0.5f, 0}, {0.5f, 0}}, 0.003f, ink(22)),
         line({{-0.5f, -0.25f}, {0.5f, -0.25f}}, 0.003f, ink(22))});
    add(sprite::kMountains,
        {polygon({{-0.2f, 0.5f}, {-0.5f, -0.5f}, {0.15f, -0.5f}}, ink(90), ink(20)),
         polygon({{0.25f, 0.3f}, {-0.1f, -0.5f}, {0.5f, -0.5f}}, ink(70), ink(15)),
         polygon({{-0.42f, 0.1f}, {-0.5f, -0.5f}, {-0.2f, -0.5f}}, ink(60), ink(10))});
    add(sprite::kPine,
        {rect({0, -0.3f}, {0.08f, 0.4f}, palette::inkSoft),
         polygon({{0, 0.5f}, {-0.4f, 0.05f}, {0.4f, 0.05f}}, palette::jade, ink(255)),
         polygon({{0, 0.25f}, {-0.5f, -0.2f}, {0.5f, -0.2f}}, palette::jade, ink(255))});
    add(sprite::kRock,
        {polygon({{0, 0.5f}, {-0.5f, -0.2f}, {-0.3f, -0.5f}, {0.4f, -0.5f}, {0.5f, 0}},
                 palette::inkSoft, ink(255)),
         line({{-0.1f, 0.3f}, {0.1f, -0.2f}}, 0.04f, palette::paperDark.withAlpha(120))});
    add(sprite::kStand, {ellipse({0, 0}, {1, 1}, ink(90)),
                         ellipse({0, 0.08f}, {0.8f, 0.6f}, palette::gold.withAlpha(60))});
    add(sprite::kAlly,
        {ellipse({0, -0.45f}, {0.8f, 0.1f}, ink(80)),
         polygon({{0, 0.2f}, {-0.35f, -0.45f}, {0.35f, -0.45f}}, palette::azure, palette::ink),
         circle({0, 0.3f}, 0.16f, palette::paper, palette::paperDark),
         rect({0, 0.43f}, {0.34f, 0.06f}, palette::ink)});
}

// Camp banners hanging from a pole, cinnabar with a gold edge.
void addBanner() {
    add(sprite::kBanner,
        {rect({0, 0.47f}, {1, 0.05f}, palette::inkSoft),
         polygon({{-0.42f, 0.45f}, {-0.42f, -0.38f}, {0, -0.5f}, {0.42f, -0.38f}, {0.42f, 0.45f}},
                 palette::cinnabar, palette::cinnabar.withAlpha(200)),
         line({{-0.36f, 0.42f}, {-0.36f, -0.34f}}, 0.02f, palette::gold),
         line({{0.36f, 0.42f}, {0.36f, -0.34f}}, 0.02f, palette::gold)});
}

// Pieces drawn for their own aspect: the title ribbon, the training row, the gauge's border (over
// its fill), the taunt's seal and the tutorial's joystick.
void addPanelPieces() {
    const Color deepRed{140, 30, 28, 255};
    add(sprite::kRibbon,
        {rect({0, 0}, {1, 1}, Color{214, 70, 58, 255}, palette::cinnabar),
         rect({-0.47f, 0}, {0.06f, 1}, deepRed), rect({0.47f, 0}, {0.06f, 1}, deepRed),
         rect({0, 0.4f}, {0.88f, 0.06f}, palette::goldLight)});
    add(sprite::kRow,
        {rect({0, 0}, {1, 1}, ink(225), palette::inkSoft.withAlpha(235)),
         rect({0, 0.47f}, {1, 0.06f}, palette::gold), rect({0, -0.47f}, {1, 0.06f}, palette::gold),
         rect({-0.497f, 0}, {0.006f, 1}, palette::gold),
         rect({0.497f, 0}, {0.006f, 1}, palette::gold)});
    // The gauge is drawn in the top band of its box, so that the box, placed by the hero's
    // screen point, shows the bar just above the hero's head.
    add(sprite::kGaugeBar, {rect({0, 0.4f}, {0.94f, 0.16f}, palette::white, palette::qi, 0.08f)});
    add(sprite::kGaugeFrame, {rect({0, 0.49f}, {1, 0.02f}, palette::goldLight),
                              rect({0, 0.31f}, {1, 0.02f}, palette::goldLight),
                              rect({-0.49f, 0.4f}, {0.02f, 0.2f}, palette::goldLight),
                              rect({0.49f, 0.4f}, {0.02f, 0.2f}, palette::goldLight)});
    add(sprite::kEmblem, {circle({0, 0}, 0.5f, palette::goldLight, palette::gold),
                          circle({0, 0}, 0.44f, Color{226, 92, 70, 255}, palette::cinnabar),
                          ring({0, 0}, 0.36f, 0.03f, palette::goldLight)});
    add(sprite::kStick,
        {circle({0, 0}, 0.5f, ink(170), ink(90)), ring({0, 0}, 0.5f, 0.04f, palette::gold),
         circle({0.12f, 0.08f}, 0.22f, palette::goldLight, palette::gold)});
}

void addIcons() {
    add(sprite::kIconWave,
        {ring({0, 0}, 0.48f, 0.08f, palette::qi), ring({0, 0}, 0.3f, 0.08f, palette::qi),
         circle({0, 0}, 0.12f, palette::white, palette::qi)});
    add(sprite::kIconFist,
        {rect({0, 0.05f}, {0.7f, 0.6f}, palette::goldLight, palette::gold, 0.15f),
         rect({0, -0.35f}, {0.4f, 0.3f}, palette::gold),
         line({{-0.18f, 0.32f}, {-0.18f, -0.2f}}, 0.04f, palette::ink),
         line({{0.05f, 0.32f}, {0.05f, -0.2f}}, 0.04f, palette::ink)});
    add(sprite::kIconSpeed,
        {polygon({{0, 0.5f}, {-0.42f, 0}, {0.42f, 0}}, palette::goldLight, palette::gold),
         polygon({{0, 0.02f}, {-0.42f, -0.48f}, {0.42f, -0.48f}}, palette::goldLight,
                 palette::gold)});
    // Eight teeth around a hub: four bars at 45 degree steps behind a ring.
    engine::Sprite gear;
    for (float angle : {0.0f, 45.0f, 90.0f, 135.0f}) {
        Shape tooth = rect({0, 0}, {0.2f, 0.92f}, palette::ink);
        tooth.rotation = angle;
        gear.shapes.push_back(tooth);
    }
    gear.shapes.push_back(circle({0, 0}, 0.34f, palette::ink, palette::ink));
    gear.shapes.push_back(circle({0, 0}, 0.13f, palette::goldLight, palette::goldLight));
    engine::Resources::addSprite(sprite::kIconGear, gear);
    add(sprite::kIconSkull, {circle({0, 0.08f}, 0.42f, palette::paper, palette::paperDark),
                             circle({-0.15f, 0.1f}, 0.1f, palette::ink, palette::ink),
                             circle({0.15f, 0.1f}, 0.1f, palette::ink, palette::ink),
                             rect({0, -0.35f}, {0.4f, 0.16f}, palette::paperDark)});
}

}  // namespace

void registerArt() {
    addArena();
    addBanner();
    addPanelPieces();
    addIcons();
}

}  // namespace qb::story1
