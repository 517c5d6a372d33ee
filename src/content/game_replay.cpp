/*
 * Sets up a replay and plays it to its outcome: recorded start, answered ads, player, input hooks,
 * title scene, then the loop. The player compares states through battleStateDigest, and an
 * optional recorder hears the same steps, taps, pauses and ad answers.
 */
#include "content/game_replay.h"

#include <memory>

#include "battle/state_digest.h"
#include "platform/ads/ad_service.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/replay/answered_ads.h"
#include "platform/replay/input_hooks.h"
#include "platform/ui/button.h"

namespace qb {

namespace {
// The recorded answers of the ads, given by the player; a re-recording hears them again.
engine::AnsweredAds& installAnsweredAds(engine::Recorder* recorder) {
    // Without a recorder this stays an empty function.
    engine::AnsweredAds::Heard heard;
    if (recorder) heard = [recorder](const engine::AdAnswer& a) { recorder->answered(a); };
    auto ads = std::make_unique<engine::AnsweredAds>(nullptr, std::move(heard));
    // The reference is taken before the pointer is moved away; the object itself keeps its address
    // under its new owner.
    engine::AnsweredAds& installed = *ads;
    engine::Ads::install(std::move(ads));
    return installed;
}
}  // namespace

engine::ReplayOutcome replayGame(const Session& session, const engine::Recording& recording,
                                 bool checkHashes, engine::Recorder* recorder) {
    engine::installRecordedStart(recording.start);
    engine::ReplayPlayer player(
        recording, checkHashes, [&session] { return battleStateDigest(session); },
        &installAnsweredAds(recorder));
    // Declared after the player, so the hooks are destroyed first and never hold a reference to a
    // dead player.
    engine::InputHooks hooks(
        [&] {
            // The player goes first in each step, the recorder after it.
            player.beforeStep();
            if (recorder) recorder->beforeStep();
        },
        [&](engine::Button& b) {
            if (recorder) recorder->tapped(b);
        },
        [&](engine::PauseRequest::Ask ask) {
            if (recorder) recorder->paused(ask);
        });
    // The recorder begins before the title scene is loaded, so it is already running when that
    // scene starts.
    if (recorder) recorder->begin();
    engine::SceneManager::loadNow("Main");
    engine::Loop loop;
    return player.play(loop, 0, [] { engine::Ads::provider().pump(); });
}

}  // namespace qb
