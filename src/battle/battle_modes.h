#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class ClockHolds;
}

namespace qb {

// Where the battle scene stands. The base modes follow each other (the camp, leaving it, the
// fight, a level cleared, the revive offer, the fall, the results over the returned camp); the
// panels open over a base and close again, several at once (a pause over a taunt).
enum class BattleMode : std::uint8_t {
    Camp,
    Leaving,
    Fighting,
    Cleared,
    Reviving,
    Fallen,
    Results,
    // The panels:
    Teach,
    Taunt,
    Offer,
    Paused,
    Settings,
};

// The battle's one mode at a time, and the clock it holds: entering a panel that stops the fight
// holds the scene's clock under the panel's name, leaving it lets go of that hold alone. A move
// the table does not list changes nothing and says false, so a second press of a button whose
// move already happened (a double start) does nothing.
class BattleModes {
public:
    explicit BattleModes(engine::ClockHolds& clock) : clock_(clock) {}

    BattleMode base() const { return base_; }
    // The panel opened last, else the base.
    BattleMode current() const { return panels_.empty() ? base_ : panels_.back(); }
    bool isOpen(BattleMode panel) const;

    // Moves the base mode.
    bool move(BattleMode to);
    bool open(BattleMode panel);
    bool close(BattleMode panel);

    static bool canMove(BattleMode from, BattleMode to);
    static bool isPanel(BattleMode mode) { return mode >= BattleMode::Teach; }
    // The panels that stop the fight while they are open; the reason their hold carries.
    static bool holdsClock(BattleMode panel);
    static std::string_view name(BattleMode mode);

private:
    engine::ClockHolds& clock_;
    BattleMode base_ = BattleMode::Camp;
    std::vector<BattleMode> panels_;
};

}  // namespace qb
