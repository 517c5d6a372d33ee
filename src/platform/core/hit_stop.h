#pragma once

namespace engine {

// A short hold of the drawn picture on a heavy blow. The window's frame clock, not the game:
// while a hold lasts the wall time it passes on to the loop is withheld, so no fixed step runs,
// the interpolation stays put and the picture stands still; the steps then run exactly as they
// would have, only a few frames later. Headless drivers never ask it, so they step as before.
class HitStop {
public:
    // Past this a hold reads as a stall, not a blow landing.
    static constexpr double kLongestHold = 0.15;
    // After a hold this much wall time runs free, so a stream of kills does not stutter.
    static constexpr double kRest = 0.25;

    // The hold lasts at least `seconds` of wall time from now (a longer one on is kept); asked
    // during the rest after a hold, nothing.
    static void request(double seconds);
    // Of `realSeconds` of wall time just passed, the part left once the hold took its share.
    static double absorb(double realSeconds);
    static bool holding() { return left_ > 0; }
    static void reset() { left_ = rest_ = 0; }

private:
    static inline double left_ = 0;
    static inline double rest_ = 0;
};

}  // namespace engine
