/*
 * Builds UI pieces in layers: node places a child, image and label put one component on such a
 * node, and button stacks a sound source, a press area and an optional caption on an image. Each
 * of these returns a reference into the tree, so callers can adjust the piece afterwards. The
 * press handler keeps a reference to the session's profile, which must outlive the button.
 */
#include "content/ui_kit.h"

#include "content/palette.h"
#include "content/sound_names.h"
#include "content/sprite_names.h"
#include "feedback/screen_fade.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/session.h"

namespace qb::kit {

namespace {
// Ink reads best on gold and paper; on red, jade and ink buttons a light caption with an ink
// outline does.
bool wantsDarkCaption(const std::string& sprite) {
    // A sprite not named here gets the light caption, so a new pale button picture has to be added
    // to this test.
    return sprite == sprite_names::kButtonGold || sprite == sprite_names::kButtonGoldSquare ||
           sprite.empty();
}
}  // namespace

engine::Node& node(engine::Node& parent, const std::string& name, engine::Vec2 pos) {
    engine::Node& n = parent.addChild(name);
    n.position = {pos.x, pos.y, 0};
    return n;
}

engine::Image& image(engine::Node& parent, const std::string& name, engine::Vec2 pos,
                     engine::Vec2 size, const std::string& sprite, engine::Color color) {
    auto& img = node(parent, name, pos).add<engine::Image>();
    img.size = size;
    img.sprite = sprite;
    img.color = color;
    return img;
}

engine::Label& label(engine::Node& parent, const std::string& name, engine::Vec2 pos,
                     const std::string& text, float fontSize, engine::Color color,
                     engine::TextAlign align, float width) {
    auto& l = node(parent, name, pos).add<engine::Label>();
    l.text = text;
    l.fontSize = fontSize;
    l.color = color;
    l.align = align;
    l.width = width;
    return l;
}

void fadeIn(engine::Node& canvas) {
    constexpr engine::Vec2 kCover{1400, 2200};  // past every aspect class's canvas
    auto& veil = image(canvas, "fade_in", {0, 0}, kCover, "", palette::ink);
    veil.node().add<ScreenFade>(veil);
}

engine::Button& button(const Session& session, engine::Node& parent, const std::string& name,
                       engine::Vec2 pos, engine::Vec2 size, const std::string& sprite,
                       const std::string& caption, std::function<void()> onClick) {
    auto& img = image(parent, name, pos, size, sprite);
    auto& click = img.node().add<engine::SoundSource>();
    click.clip = sound_names::kClick;
    click.volume = 0.7f;
    auto& b = img.node().add<engine::Button>();
    // The button has its own size, apart from the picture's; equal sizes let the whole picture
    // take presses.
    b.size = size;
    // Every press clicks (when the sound is on) before the handler runs, so a handler that
    // leaves the scene still gives its feedback.
    b.onClick = [&click, &profile = session.profile, handler = std::move(onClick)] {
        // Read at the press, through the reference, so switching the sound on or off takes effect
        // on buttons already built.
        if (profile.is_sound == 1) click.play();
        if (handler) handler();
    };
    if (!caption.empty()) {
        const bool dark = wantsDarkCaption(sprite);
        // The type scales with the button: 42 for a height of 100.
        auto& l = label(img.node(), "txt", {0, 0}, caption, size.y * 0.42f,
                        dark ? palette::ink : palette::paper);
        l.width = size.x;
        l.outline = !dark;
        l.outlineColor = palette::ink;
    }
    return b;
}

}  // namespace qb::kit
