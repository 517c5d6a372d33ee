#pragma once
#include <string>

namespace engine {

// How often the house network lets an ad that nobody asked for (an interstitial, or the second
// network's video) show at a run's end. All zero: no cap.
struct AdCapSettings {
    int freeRuns = 3;             // a player's first runs show none
    double spacingSeconds = 180;  // seconds of play between two such ads
    double shortRunSeconds = 30;  // none after a run shorter than this
};

// The caps, as a network keeps them: the game reports each run's end and length, the network
// counts the runs and the play since its last capped ad, in the preference store (so they hold
// over restarts), and answers whether an ad may show now. Rewarded videos are never capped.
class AdCaps {
public:
    explicit AdCaps(AdCapSettings settings) : settings_(settings) {}

    void runEnded(double seconds);
    bool allowsAd() const;
    // A capped ad went on the screen: the spacing starts again.
    void adShown();

    // Where the counts are kept.
    static constexpr const char* kRunsKey = "house_ads_runs";
    static constexpr const char* kPlayKey = "house_ads_play_seconds";

private:
    AdCapSettings settings_;
    double lastRunSeconds_ = -1;  // none reported yet
};

}  // namespace engine
