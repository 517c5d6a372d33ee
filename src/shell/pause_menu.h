#pragma once

namespace engine {
class Node;
}

namespace qb {

class FightPause;

// The pause panel of a run (Escape, P, Back, a gamepad's Start, or the window losing focus):
// resume, the settings, or home. While it is open the fight's sounds wait; the battle's mode
// holds its clock.
class PauseMenu {
public:
    explicit PauseMenu(engine::Node& panel) : panel_(panel) {}

    void open(FightPause& hold);
    void resume(FightPause& hold);
    bool isOpen() const;

private:
    engine::Node& panel_;
};

}  // namespace qb
