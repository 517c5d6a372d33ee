#pragma once

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace qb {

// The first run's live lesson at the hero, after the lesson panel: 「按住蓄氣」 until a charge
// starts, the gauge lit while it fills, 「放開！」 once it is full, a word of praise on the first
// kill. It leaves after the first level or the hero's third wave. Drawing only: it reads the run
// and changes nothing of it.
class TutorialPrompts {
public:
    struct Nodes {
        engine::Image& gauge;   // the charge gauge over the hero's head
        engine::Label& prompt;  // the words, under the hero
        engine::Image& glow;    // the gauge's highlight
    };

    // What the run shows this step.
    struct Now {
        int level;      // counted from 0
        bool charging;  // the player holds a charge
        bool full;      // the charge is full
        bool frozen;    // nothing of the fight moves (the revive offer)
    };

    explicit TutorialPrompts(Nodes nodes) : n_(nodes) {}

    // The lesson panel has closed on the first run.
    void begin();
    // One fixed step of the run: what the player does now decides the prompt.
    void step(Now now);
    void kill();
    void waveThrown();
    // The run is over; nothing shows again.
    void end();

    bool active() const { return active_; }

    static constexpr int kWaves = 3;
    static constexpr int kPraiseSteps = 75;  // 1.5 s

private:
    void show(const char* text, bool glow);

    Nodes n_;
    bool active_ = false;
    bool praised_ = false;
    int praiseLeft_ = 0;
    int waves_ = 0;
};

}  // namespace qb
