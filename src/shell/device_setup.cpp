/*
 * Sorts a device into small class numbers by screen shape and system language. The functions keep
 * no state: the result of screenRatio is what aspectClass takes, and languageClass consults the
 * Chinese mask only on the iPhone.
 */
#include "shell/device_setup.h"

#include <cstdint>

#include "platform/core/log.h"

namespace qb::device_setup {

namespace {
// System-language values that count as Chinese, as bits of a mask over the values 0 ... 41.
constexpr int kLastLanguageValue = 41;
constexpr std::uint64_t kChineseMask =
    (std::uint64_t{1} << static_cast<int>(engine::SystemLanguage::Chinese)) |
    (std::uint64_t{1} << static_cast<int>(engine::SystemLanguage::ChineseSimplified)) |
    (std::uint64_t{1} << static_cast<int>(engine::SystemLanguage::ChineseTraditional));

bool isChinese(engine::SystemLanguage language) {
    const int value = static_cast<int>(language);
    // The range check must precede the shift, which is undefined for a negative count or one of 64
    // and more.
    if (value < 0 || value > kLastLanguageValue) return false;
    return (kChineseMask >> value) & 1u;
}
}  // namespace

float screenRatio(int widthPixels, int heightPixels) {
    if (widthPixels == 0) return 0;
    return static_cast<float>(heightPixels) / static_cast<float>(widthPixels);
}

int aspectClass(float ratio) {
    int index = 0;
    if (ratio < 1.5f) index = 1;
    // In single precision 9 / 5 is about 1.79999995, which is not above the double 1.8, so the
    // index stays 0.
    if (static_cast<double>(ratio) > 1.8) index = 2;
    return index;
}

int languageClass(engine::Platform platform, engine::SystemLanguage language) {
    if (platform != engine::Platform::IPhone) return 1;
    if (isChinese(language)) {
        engine::Log::line("Chinese");
        return 0;
    }
    engine::Log::line("English");
    return 1;
}

}  // namespace qb::device_setup
