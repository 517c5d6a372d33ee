/*
 * Names the shared colours as compile-time constants, with the components in the order red, green,
 * blue, alpha. They are opaque except shadow, whose alpha of 140 is about 55 percent; code that
 * needs a translucent ink or paper derives it with withAlpha, so the hue stays defined in one
 * place.
 */
#pragma once
#include "platform/core/color.h"

// The ink-and-gold palette every panel, figure and effect draws from.
namespace qb::palette {

inline constexpr engine::Color ink{24, 20, 28, 255};
inline constexpr engine::Color inkSoft{52, 44, 56, 255};
inline constexpr engine::Color paper{236, 224, 196, 255};
inline constexpr engine::Color paperDark{196, 176, 138, 255};
inline constexpr engine::Color gold{224, 176, 72, 255};
inline constexpr engine::Color goldLight{250, 222, 140, 255};
inline constexpr engine::Color cinnabar{190, 48, 40, 255};
inline constexpr engine::Color jade{74, 160, 128, 255};
inline constexpr engine::Color azure{70, 130, 200, 255};
inline constexpr engine::Color qi{120, 210, 255, 255};
inline constexpr engine::Color white{255, 255, 255, 255};
inline constexpr engine::Color shadow{0, 0, 0, 140};

}  // namespace qb::palette
