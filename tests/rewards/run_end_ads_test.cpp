// The interstitial at a run's end through the house network: the game reports each run's length,
// and the network's caps decide whether the fall shows an ad.
#include <memory>
#include <vector>

#include "battle/story1_fixture.h"
#include "platform/ads/house_ads.h"
#include "platform/core/time.h"

namespace qb::test {
namespace {

// Caps short enough for runs of a few seconds: three free runs, 20 s of play between two ads,
// none after a run under 3 s.
struct RunEndAds : Story1Fixture {
    engine::HouseAdProvider* ads = nullptr;

    void SetUp() override {
        Story1Fixture::SetUp();
        engine::HouseAdSettings s;
        s.answerSeconds = 0;
        s.closableSeconds = 1;
        s.caps = {3, 20, 3};
        s.art = {[](engine::Node&) {}, [](engine::Node&, float) {}};
        auto provider = std::make_unique<engine::HouseAdProvider>(std::move(s));
        ads = provider.get();
        engine::Ads::install(std::move(provider));
        session.profile.first_info = session.profile.first_game = 1;
        load();
        frames(1);
    }
    void TearDown() override {
        Story1Fixture::TearDown();
        engine::Ads::reset();
    }
    void answer() {
        ads->waitForAnswers();
        ads->pump();
    }
    // A run of about `seconds` of play ended by a fall; whether the fall put an ad on the screen.
    bool runShowsAnAd(double seconds) {
        answer();
        game->btnStart();
        frames(30);
        EXPECT_TRUE(game->visit.in_game_state);
        game->parts().levels.btnTalkClose();
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::fixedDeltaTime); ++i) {
            session.profile.role_hp =
                session.profile.role_max_hp;  // the run lasts as long as asked
            frames(1);
        }
        session.profile.role_hp = 0;
        for (int i = 0; i < 200 && !session.run.frozen(); ++i) frames(1);
        game->btnRelive_close();  // the revive offer declined, if the fall brought one
        EXPECT_FALSE(game->visit.in_game_state);
        const bool shown = ads->overlay() != nullptr;
        if (shown) {
            engine::Time::realTime += 2;
            ads->pump();
            ads->overlay()->close();
            ads->pump();
        }
        frames(30);  // the camp slides back
        return shown;
    }
};

TEST_F(RunEndAds, NoneInTheFirstThreeRunsNorAfterAShortOneAndThenOnePerSpacing) {
    std::vector<bool> shown;
    for (double seconds : {5.0, 5.0, 5.0, 5.0, 0.0, 5.0, 15.0})
        shown.push_back(runShowsAnAd(seconds));
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, false, false, true}));
}

}  // namespace
}  // namespace qb::test
