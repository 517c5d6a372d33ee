#pragma once
#include "platform/device/device.h"

// The title scene's device classes, worked out at every start of the scene.
namespace qb::device_setup {

// Height / width in single precision, as the screen reports it in pixels; 0 for a screen
// without width.
float screenRatio(int widthPixels, int heightPixels);

// 0 standard, 1 wide (ratio below 1.5), 2 tall (ratio above 1.8, compared in double precision so
// that a single-precision 9 / 5 stays standard).
int aspectClass(float ratio);

// 0 Chinese, 1 any other; only the iPhone player asks the system language (and logs
// "Chinese" or "English"), every other platform stays 1 without a word.
int languageClass(engine::Platform platform, engine::SystemLanguage language);

}  // namespace qb::device_setup
