#pragma once

namespace qb {

class Banner;

// The beats of a run on the screen: the level's number as it opens (with the master's title on a
// boss level) and a mark as a level is cleared.
class RunBanners {
public:
    explicit RunBanners(Banner& banner) : banner_(banner) {}

    void levelBegins(int game_level, bool is_boss);
    void levelCleared();

private:
    Banner& banner_;
};

}  // namespace qb
