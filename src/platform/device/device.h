#pragma once
#include <functional>
#include <string>

namespace engine {

enum class Platform { Linux, Windows, MacOS, Android, IPhone, Web, Other };

// System languages as the engine numbers them; the game tests Chinese values as a bit mask.
enum class SystemLanguage {
    Unknown = 0,
    English = 10,
    Chinese = 6,
    ChineseSimplified = 40,
    ChineseTraditional = 41
};

// Device services: vibration, platform and language. The backend installs the vibrator; without
// one a vibration is a log line.
class Device {
public:
    static void vibrate();
    static void setVibrator(std::function<bool()> vibrator);  // returns false when it cannot
    static int vibrationCount();
    static Platform platform();
    static void setPlatform(Platform p);
    static SystemLanguage systemLanguage();
    static void setSystemLanguage(SystemLanguage l);
    static void reset();
};

}  // namespace engine
