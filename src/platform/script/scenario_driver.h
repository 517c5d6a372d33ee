#pragma once
#include <functional>
#include <istream>
#include <string>

namespace engine {

// What the driver needs from the application it drives.
struct DriverHooks {
    // Loads the first scene of the game (the title scene); called before the first command other
    // than seed, screen and prefs.
    std::function<void()> startGame;
    // Draws the current frame offscreen into a PNG; empty on success, else the reason.
    std::function<std::string(const std::string& pngPath)> screenshot;
};

// Runs a scenario script (one command a line, '#' starts a comment) against the live game with a
// fake clock: a frame lasts exactly one fixed step of game time. Returns the process exit status:
// 0 when every line ran and every expect held, 1 on the first failure (with a message naming the
// line on standard error).
class ScenarioDriver {
public:
    explicit ScenarioDriver(DriverHooks hooks);
    int run(std::istream& in, const std::string& sourceName);

private:
    DriverHooks hooks_;
};

}  // namespace engine
