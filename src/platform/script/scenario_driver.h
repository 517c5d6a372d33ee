#pragma once
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/core/loop.h"

namespace engine {

class AdProvider;
class ScriptedAdProvider;

// What the driver needs from the application it drives.
struct DriverHooks {
    // Loads the first scene of the game (the title scene); called before the first command other
    // than seed, screen and prefs.
    std::function<void()> startGame;
    // Draws the current frame offscreen into a PNG; empty on success, else the reason.
    std::function<std::string(const std::string& pngPath)> screenshot;
    // Set while the run is recorded: what a replay cannot make again is refused (`set`, `seed`
    // or `prefs clear|set` once the game runs, and `ads` unless the ads' answers are recorded).
    bool recording = false;
    // The provider the game is given around the script's scripted one: a recording one hears its
    // answers. Empty: the scripted one itself.
    std::function<std::unique_ptr<AdProvider>(std::unique_ptr<AdProvider> scripted)> wrapAds{};
};

// Runs a scenario script (one command a line, '#' starts a comment) against the live game with a
// fake clock: a frame lasts exactly one fixed step of game time, until `framerate HZ` makes it
// 1/HZ s of real time through the loop's accumulator (0 to 5 steps a frame, as in the window).
// `step N` runs N frames; `wait S` runs the frames of S seconds: round(S / 0.02), or round(S * HZ)
// under a frame rate. Returns the process exit status:
// 0 when every line ran and every expect held, 1 on the first failure (with a message naming the
// line on standard error), 2 when the script could not be read to its end or holds a line longer
// than kMaxLineBytes.
//
// The constructor installs a ScriptedAdProvider as the ad provider (the `ads` commands drive it),
// or what DriverHooks::wrapAds makes around it.
// The random seed and the preference store are left as the caller set them up; `seed` and
// `prefs` change them from the script.
class ScenarioDriver {
public:
    explicit ScenarioDriver(DriverHooks hooks);
    int run(std::istream& in, const std::string& sourceName);
    // The same, printing to `out` (print, prefs get) and `err` (failures) instead.
    int run(std::istream& in, const std::string& sourceName, std::ostream& out, std::ostream& err);

    // Runs one command line as a script would (for a program that decides its commands as it
    // goes); empty on success, else the fault. Output of print and prefs get goes to `out`.
    std::string execute(std::string_view line, std::ostream& out);

    // One headless frame: loop.frame(one frame's time) then the ad provider's pump.
    void frame();

private:
    class Session;
    // The provider installed at construction, or null once something else replaced it.
    ScriptedAdProvider* scriptedAds() const;

    DriverHooks hooks_;
    Loop loop_;
    ScriptedAdProvider* ads_ = nullptr;      // owned by Ads once installed
    const AdProvider* installed_ = nullptr;  // what was installed: ads_, or what wraps it
    bool started_ = false;
    double frameSeconds_ = 0.02;
    std::optional<double> frameRate_;  // set by `framerate`
};

}  // namespace engine
