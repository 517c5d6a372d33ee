/*
 * Runs a queue of label counts on real time: count() adds a figure, frameUpdate() redraws its
 * shownText, and the entry goes when its time is up or its label is hidden. Labels are held by
 * pointer, so each must outlive its entry.
 */
#include "feedback/count_ups.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/ui/label.h"

namespace qb {

void CountUps::count(engine::Label& label, std::int64_t value, Format format) {
    double startsAt = engine::Time::realTime;
    // Three figures queued together at 10.0 start at 10.0, 10.15 and 10.3.
    if (!figures_.empty())
        startsAt = std::max(startsAt, figures_.back().startsAt + kStaggerSeconds);
    label.shownText = format(0);
    figures_.push_back({&label, value, std::move(format), startsAt});
}

void CountUps::finish() {
    for (Figure& f : figures_) f.label->shownText.clear();
    figures_.clear();
}

std::int64_t CountUps::shownAt(std::int64_t value, double seconds) {
    const double t = std::clamp(seconds / kCountSeconds, 0.0, 1.0);
    // Halfway through, a count to 100 already shows 87.
    const double eased = 1 - (1 - t) * (1 - t) * (1 - t);
    return static_cast<std::int64_t>(std::floor(static_cast<double>(value) * eased));
}

void CountUps::frameUpdate(engine::Scene& /*scene*/, float /*scaledDt*/) {
    const double now = engine::Time::realTime;
    std::erase_if(figures_, [now](Figure& f) {
        const double into = now - f.startsAt;
        if (into >= kCountSeconds || !f.label->node().activeInHierarchy()) {
            f.label->shownText.clear();
            return true;
        }
        f.label->shownText = f.format(shownAt(f.value, std::max(into, 0.0)));
        return false;
    });
}

}  // namespace qb
