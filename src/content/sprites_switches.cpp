// The settings switches: a track that is jade and lit when on, dark when off, with the knob at
// the right when on and at the left when off; the knob carries the switch's icon, struck through
// in red when off.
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

constexpr float kAspect = 2.2f;
constexpr float kKnobX = 0.56f;
constexpr float kKnobRadius = 0.37f;
constexpr Color kOffTrack{78, 72, 80, 255};
constexpr Color kOffTrackDark{44, 40, 46, 255};
constexpr Color kOffIcon{120, 112, 118, 255};

void vibrationIcon(Pen& p, Vec2 c, Color color) {
    p.roundRect({c.x, c.y}, {0.2f, 0.36f}, 0.04f, color, color);
    p.rect({c.x, c.y + 0.02f}, {0.13f, 0.24f}, palette::paper);
    for (float side : {-1.0f, 1.0f}) {
        const float from = side < 0 ? 150.0f : -30.0f;
        p.arc(c, 0.2f, 0.035f, from, from + 60, color);
        p.arc(c, 0.28f, 0.035f, from + 8, from + 52, color);
    }
}

void soundIcon(Pen& p, Vec2 c, Color color) {
    p.rect({c.x - 0.13f, c.y}, {0.08f, 0.14f}, color);
    p.poly({{c.x - 0.1f, c.y - 0.07f},
            {c.x, c.y - 0.17f},
            {c.x, c.y + 0.17f},
            {c.x - 0.1f, c.y + 0.07f}},
           color);
    p.arc({c.x + 0.01f, c.y}, 0.11f, 0.035f, -50, 50, color);
    p.arc({c.x + 0.01f, c.y}, 0.2f, 0.035f, -45, 45, color);
}

using IconFn = void (*)(Pen&, Vec2, Color);

engine::Sprite switchSprite(bool on, IconFn icon) {
    Pen p(kAspect);
    const float w = kAspect;
    p.roundRect({0, 0}, {w, 1}, 0.5f, on ? palette::goldLight : palette::paperDark,
                on ? palette::gold : Color{120, 104, 80, 255});
    p.roundRect({0, 0}, {w - 0.1f, 0.9f}, 0.45f, on ? Color{120, 206, 166, 255} : kOffTrack,
                on ? Color{40, 120, 92, 255} : kOffTrackDark);
    const Vec2 knob{on ? kKnobX : -kKnobX, 0};
    // Tick marks on the free side of the track say "on" and "off" without words.
    if (on) {
        p.line({-0.62f, -0.02f}, {-0.52f, -0.13f}, 0.07f, palette::white);
        p.line({-0.52f, -0.13f}, {-0.32f, 0.14f}, 0.07f, palette::white);
    } else {
        p.arc({0.5f, 0}, 0.14f, 0.06f, 0, 360, kOffIcon);
    }
    p.disc({knob.x, knob.y - 0.03f}, kKnobRadius, palette::shadow);
    p.glow(knob, {kKnobRadius, kKnobRadius}, palette::white,
           on ? palette::paper : Color{170, 160, 150, 255});
    icon(p, knob, on ? palette::ink : kOffIcon);
    if (!on)
        p.line({knob.x - 0.24f, knob.y - 0.24f}, {knob.x + 0.24f, knob.y + 0.24f}, 0.07f,
               palette::cinnabar);
    return p.take();
}
}  // namespace

void registerSwitchSprites() {
    engine::Resources::addSprite(n::kSwitchVibrationOff, switchSprite(false, vibrationIcon));
    engine::Resources::addSprite(n::kSwitchVibrationOn, switchSprite(true, vibrationIcon));
    engine::Resources::addSprite(n::kSwitchSoundOff, switchSprite(false, soundIcon));
    engine::Resources::addSprite(n::kSwitchSoundOn, switchSprite(true, soundIcon));
}

}  // namespace qb::sprites
