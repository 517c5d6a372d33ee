#include "content/ui_kit.h"

#include "content/palette.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace qb::kit {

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

engine::Button& button(engine::Node& parent, const std::string& name, engine::Vec2 pos,
                       engine::Vec2 size, const std::string& sprite, const std::string& caption,
                       std::function<void()> onClick) {
    auto& img = image(parent, name, pos, size, sprite);
    auto& b = img.node().add<engine::Button>();
    b.size = size;
    b.onClick = std::move(onClick);
    if (!caption.empty()) {
        auto& l = label(img.node(), "txt", {0, 0}, caption, size.y * 0.42f, palette::ink);
        l.width = size.x;
    }
    return b;
}

}  // namespace qb::kit
