#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// A sprite stretched over a width x height rectangle centred on its node (canvas units in a
// canvas, world units outside one). `fill` (0..1) shows only part of it, along `fillMethod`.
class Image : public Component {
public:
    enum class FillMethod { Horizontal, Vertical, Radial };
    std::string sprite;  // Resources sprite name; empty draws a plain rectangle of `color`
    Vec2 size{100, 100};
    Color color;  // multiplies the sprite's colours
    float fill = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
};

}  // namespace engine
