#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"

namespace engine::test {

// Buttons of the UI tests: each press writes its button's name and ";" into `pressed`.
struct PressedButtons {
    std::string pressed;

    Button& addButton(Node& parent, const std::string& name, Vec2 pos, Vec2 size = {100, 50}) {
        Node& n = parent.addChild(name);
        n.position = {pos.x, pos.y, 0};
        auto& b = n.add<Button>();
        b.size = size;
        b.onClick = [this, name] { pressed += name + ";"; };
        return b;
    }
};

}  // namespace engine::test
