/*
 * Counts kills and fixed steps from begin on, and at the end of a run fills the results panel from
 * them and from the figures passed to show. Each label gets its final text first and is then
 * handed to CountUps for the animation. Both begin and close finish any running count-up and hide
 * the panel.
 */
#include "battle/run_record.h"

#include <algorithm>
#include <string>

#include "battle/saturating.h"
#include "feedback/count_ups.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/label.h"
#include "session/profile_store.h"

namespace qb {

namespace {

// Rounds to the nearest second and pads the seconds to two digits: 65 seconds give "1:05". Minutes
// are not folded into hours.
std::string minutesAndSeconds(int steps) {
    const auto seconds = static_cast<long long>(steps * engine::Time::fixedDeltaTime + 0.5f);
    const std::string s = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + ":" + (s.size() < 2 ? "0" + s : s);
}

std::string plus(std::int64_t value) {
    return "+" + std::to_string(value);
}

}  // namespace

void RunRecord::begin() {
    kills_ = 0;
    steps_ = 0;
    close();
}

void RunRecord::kill() {
    kills_ = saturatingAdd(kills_, 1);
}

void RunRecord::step() {
    steps_ = saturatingAdd(steps_, 1);
}

void RunRecord::show(int levels, int nei, int books) {
    levels = std::max(levels, 0);
    // A missing entry reads as 0, so a first run that clears no level sets no record and writes
    // nothing.
    const int before = engine::Prefs::store().getInt(profile::kBestLevel, 0);
    // Only beating the best is a record; a tie is not.
    const bool record = levels > before;
    const int best = record ? levels : before;
    if (record) profile::store(profile::kBestLevel, best);
    n_.txt_levels.text = std::to_string(levels);
    n_.txt_kills.text = std::to_string(kills_);
    n_.txt_nei.text = plus(std::max(nei, 0));
    n_.txt_books.text = plus(std::max(books, 0));
    n_.txt_time.text = minutesAndSeconds(steps_);
    n_.txt_best.text = std::to_string(best) + (record ? "  新紀錄！" : "");
    n_.ui_result.setActive(true);
    countUp(levels, nei, books);
}

void RunRecord::countUp(int levels, int nei, int books) {
    engine::Scene* scene = n_.ui_result.scene();
    // Without a scene there is no animation, and the texts written by show stand as they are.
    if (!scene) return;
    CountUps& counts = CountUps::of(*scene);
    // Ends the count-ups of an earlier showing before the same labels are given new ones.
    counts.finish();
    const auto plain = [](std::int64_t v) { return std::to_string(v); };
    counts.count(n_.txt_levels, levels, plain);
    counts.count(n_.txt_kills, kills_, plain);
    counts.count(n_.txt_nei, std::max(nei, 0), plus);
    counts.count(n_.txt_books, std::max(books, 0), plus);
    counts.count(n_.txt_time, steps_,
                 [](std::int64_t steps) { return minutesAndSeconds(static_cast<int>(steps)); });
}

void RunRecord::close() {
    if (engine::Scene* scene = n_.ui_result.scene()) CountUps::of(*scene).finish();
    n_.ui_result.setActive(false);
}

// Not rounded, unlike the time on the panel, and worked out in double.
double RunRecord::seconds() const {
    return steps_ * static_cast<double>(engine::Time::fixedDeltaTime);
}

}  // namespace qb
