#pragma once

namespace engine {
class Node;
}

namespace qb {

class FightPause;

// The pause panel of a run (Escape, P, Back, a gamepad's Start, or the window losing focus):
// resume, the settings, or home. It holds the fight through the same hold as the settings
// pop-up, so at most one of them holds it and resuming gives back the clock it found.
class PauseMenu {
public:
    explicit PauseMenu(engine::Node& panel) : panel_(panel) {}

    // Opens over a run that nothing else holds; `inRun` false (the camp, a fall) does nothing.
    void open(bool inRun, FightPause& hold);
    void resume(FightPause& hold);
    bool isOpen() const;

private:
    engine::Node& panel_;
};

}  // namespace qb
