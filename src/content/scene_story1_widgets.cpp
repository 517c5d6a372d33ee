/*
 * Shared building blocks for the scene's UI: modal panels, tap-blocking veils, captioned buttons,
 * icon-and-text pairs and outlined labels. They put kit pieces together under a parent node and
 * return references into that tree. A panel is a veil with a framed body over it, and the captions
 * and titles made here pass through outlined for a common look.
 */
#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "content/ui_kit.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/session.h"

namespace qb::story1 {

namespace {
// Large enough to cover the canvas of every aspect class.
constexpr engine::Vec2 kVeilSize{1200, 1800};
// Sheets at least this wide for their height use the wide panel art, at most this the tall one.
constexpr float kWideAspect = 1.8f, kTallAspect = 0.9f;

const char* sheetFor(engine::Vec2 size) {
    const float aspect = size.x / size.y;
    if (aspect >= kWideAspect) return sprite::kPanelWide;
    return aspect <= kTallAspect ? sprite::kPanelTall : sprite::kPanel;
}
}  // namespace

Panel panel(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
            const std::string& title) {
    engine::Node& root = kit::node(parent, name, {0, 0});
    // The veil is made before the body, so that the sheet and its buttons lie over it and not
    // beneath.
    veil(root);
    engine::Node& body = kit::node(root, "body", pos);
    kit::image(body, "sheet", {0, 0}, size, sheetFor(size));
    const float top = size.y / 2;
    kit::image(body, "ribbon", {0, top}, {258, 56}, sprite::kRibbon);
    outlined(kit::label(body, "title", {0, top}, title, 32, palette::paper));
    return {root, body};
}

void veil(engine::Node& parent) {
    auto& img = kit::image(parent, "veil", {0, 0}, kVeilSize, sprite::kShade);
    // The image alone takes no taps; the button on its node does. Its size has to be set to match
    // the image, or taps beside it would reach what lies below. The empty handler is deliberate:
    // the tap is simply used up.
    auto& blocker = img.node().add<engine::Button>();
    blocker.size = kVeilSize;
    blocker.onClick = [] {};
}

engine::Button& textButton(const Session& session, engine::Node& parent, const std::string& name,
                           engine::Vec2 pos, engine::Vec2 size, const char* sprite,
                           const std::string& caption, std::function<void()> onClick) {
    auto& button = kit::button(session, parent, name, pos, size, sprite, "", std::move(onClick));
    // The font follows the button's height: 70 high gives 29.4, 52 high about 21.8. Width is not
    // considered, so a long caption needs a wider button.
    outlined(kit::label(button.node(), "caption", {0, 2}, caption, size.y * 0.42f, palette::paper));
    return button;
}

engine::Node& iconLabel(engine::Node& parent, const std::string& iconName,
                        const std::string& sprite, const std::string& labelName, engine::Vec2 pos,
                        const std::string& text, float fontSize, engine::Color color) {
    // Icon and gap scale with the font. At size 26 the icon is 33.8 wide and reaches 16.9 from
    // pos, and the text starts at 24.7, so pos is the icon's middle and not that of the pair.
    kit::image(parent, iconName, pos, {fontSize * 1.3f, fontSize * 1.3f}, sprite);
    return outlined(kit::label(parent, labelName, {pos.x + fontSize * 0.95f, pos.y}, text, fontSize,
                               color, engine::TextAlign::Left))
        .node();
}

// Changes the label in place and returns the same one, so it can wrap the call that makes it. A
// caller wanting another outline colour sets it afterwards.
engine::Label& outlined(engine::Label& label) {
    label.outline = true;
    label.outlineColor = palette::ink;
    return label;
}

}  // namespace qb::story1
