#pragma once
#include <string_view>

#include "platform/device/device.h"

namespace engine::sdl {

// Tells engine::Device the platform and the system language that SDL reports.
void describeSystem();

// The engine's language for a locale such as "zh" + "TW" (country may be empty).
SystemLanguage languageOf(std::string_view language, std::string_view country);

}  // namespace engine::sdl
