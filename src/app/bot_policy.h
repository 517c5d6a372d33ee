#pragma once
#include <string>
#include <vector>

namespace qb {
struct Session;
}

namespace qb::app {

// What the bot has seen of one run so far.
struct RunTally {
    int levels = 0;  // levels cleared
    int kills = 0;
    int nei = 0;               // 修為 earned (banked at the run's end)
    int books = 0;             // manuals earned
    int steps = 0;             // fixed steps from the camp's start button to the return to the camp
    std::vector<int> skills;   // skill ids taken, in order
    std::vector<int> offered;  // skill ids on the cards of every offer, in order
    int bossStep = -1;         // the step at which the first boss level began; -1: never
    int draws = 0;             // mastery draws paid with manuals before the run
};

// Plays the game as a player would, one frame at a time: it reads what the screen shows (the
// scene's nodes and the controller's state) and answers with the commands of a scenario script
// (taps on buttons a finger can reach, the joystick). Its rules, in short: keep away from the
// crowd while charging, let go where the wave covers the most, take skills by a fixed order of
// preference, and between runs draw a mastery for every three manuals and buy the cheapest
// training it can pay for.
class BotPolicy {
public:
    BotPolicy(const Session& session, bool watchVideos)
        : session_(session), watchVideos_(watchVideos) {}

    // The commands for this frame (a "step 1" always ends them).
    std::vector<std::string> decide();
    // True once a run has started and the camp is back.
    bool runOver() const { return runOver_; }
    const RunTally& tally() const { return tally_; }

private:
    bool answerPanels(std::vector<std::string>& out);
    bool campTurn(std::vector<std::string>& out);
    void drawMastery(std::vector<std::string>& out);
    bool canDraw() const;
    void fight(std::vector<std::string>& out);
    void countProgress();

    const Session& session_;
    bool watchVideos_;
    bool runStarted_ = false, runOver_ = false;
    bool held_ = false;
    int lastExp_ = 0, lastLevel_ = 0, fullFor_ = 0;
    RunTally tally_;
};

}  // namespace qb::app
