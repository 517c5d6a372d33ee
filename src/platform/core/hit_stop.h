#pragma once

namespace engine {

// A short hold of the drawn picture on a heavy blow. The window's frame clock, not the game:
// while a hold lasts the wall time it passes on to the loop is withheld, so no fixed step runs,
// the interpolation stays put and the picture stands still; the steps then run exactly as they
// would have, only a few frames later. Headless drivers never ask it, so they step as before.
class HitStop {
public:
    // The hold lasts at least `seconds` of wall time from now (a longer one on is kept).
    static void request(double seconds);
    // Of `realSeconds` of wall time just passed, the part left once the hold took its share.
    static double absorb(double realSeconds);
    static bool holding() { return left_ > 0; }
    static void reset() { left_ = 0; }

private:
    static inline double left_ = 0;
};

}  // namespace engine
