#pragma once
#include <functional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/ui/label.h"

namespace engine {
class Button;
class Image;
class Label;
class Node;
}  // namespace engine

// Small builders for the scenes' UI: every panel, label and button is made through these so the
// look stays one.
namespace qb {
struct Session;
}

namespace qb::kit {

engine::Node& node(engine::Node& parent, const std::string& name, engine::Vec2 pos);
engine::Image& image(engine::Node& parent, const std::string& name, engine::Vec2 pos,
                     engine::Vec2 size, const std::string& sprite, engine::Color color = {});
engine::Label& label(engine::Node& parent, const std::string& name, engine::Vec2 pos,
                     const std::string& text, float fontSize, engine::Color color,
                     engine::TextAlign align = engine::TextAlign::Center, float width = 0);
// The veil a scene opens out of, drawn over the whole canvas (build it last).
void fadeIn(engine::Node& canvas);
// A button node with an image (the sprite) and, when `caption` is not empty, a child label "txt";
// it clicks when the profile of `session` has the sound on.
engine::Button& button(const Session& session, engine::Node& parent, const std::string& name,
                       engine::Vec2 pos, engine::Vec2 size, const std::string& sprite,
                       const std::string& caption, std::function<void()> onClick);

}  // namespace qb::kit
