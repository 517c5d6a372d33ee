/*
 * Turns contact begins and ends into ordered trigger callbacks. Each event adjusts a contact
 * count, in pairs_ for a known pair or as a new entry in fresh_. deliver() folds fresh_ in,
 * compares each count with wasTouching to fill three lists, and only then calls out. drop() marks
 * areas and purge() removes their pairs and clears the marks.
 */
#include "platform/physics/trigger_pairs.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/physics/rigid_body.h"
#include "platform/physics/trigger_notify.h"

namespace engine::physics {

namespace {

bool before(const AreaSlot& a, const AreaSlot& b) {
    return a.sequence < b.sequence;
}

bool heardSide(const AreaSlot& side) {
    return side.area && !side.node->destroyedInHierarchy();
}

}  // namespace

bool TriggerPairs::heard(const Pair& p) {
    return heardSide(*p.low) && heardSide(*p.high);
}

bool TriggerPairs::byKey(const Pair& a, const Pair& b) {
    return std::pair{a.lowSequence, a.highSequence} < std::pair{b.lowSequence, b.highSequence};
}

TriggerPairs::TriggerPairs() {
    // Room for a busy arena, so steady play never grows these.
    for (auto* list : {&pairs_, &fresh_, &merged_}) list->reserve(256);
    dropped_.reserve(256);
    enters_.reserve(256);
    stays_.reserve(256);
    exits_.reserve(256);
}

std::vector<TriggerPairs::Pair>::iterator TriggerPairs::find(const AreaSlot& low,
                                                             const AreaSlot& high) {
    const std::pair key{low.sequence, high.sequence};
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, const auto& k) {
        return std::pair{p.lowSequence, p.highSequence} < k;
    });
    // lower_bound may stop at the next larger key, so the slots themselves are compared.
    return it != pairs_.end() && it->low == &low && it->high == &high ? it : pairs_.end();
}

void TriggerPairs::count(AreaSlot& x, AreaSlot& y, int delta) {
    if (x.dropped || y.dropped) return;
    // The earlier registered area is always low, so (x, y) and (y, x) reach the same pair.
    AreaSlot& low = before(x, y) ? x : y;
    AreaSlot& high = before(x, y) ? y : x;
    if (auto it = find(low, high); it != pairs_.end())
        it->contacts += delta;
    else
        fresh_.push_back(Pair{&low, &high, delta, false, low.sequence, high.sequence});
}

void TriggerPairs::begin(AreaSlot& x, AreaSlot& y) {
    count(x, y, 1);
}

void TriggerPairs::end(AreaSlot& x, AreaSlot& y) {
    count(x, y, -1);
}

void TriggerPairs::drop(AreaSlot& area) {
    if (area.dropped) return;
    area.dropped = true;
    dropped_.push_back(&area);
}

void TriggerPairs::purge() {
    if (dropped_.empty()) return;
    // Must run before the marks are cleared, since they alone tell which pairs go.
    std::erase_if(pairs_, [](const Pair& p) { return p.low->dropped || p.high->dropped; });
    for (AreaSlot* s : dropped_) s->dropped = false;
    dropped_.clear();
}

void TriggerPairs::mergeFresh() {
    if (fresh_.empty()) return;
    // Sum the contacts of each new pair; one that began and ended within the step is no pair.
    std::sort(fresh_.begin(), fresh_.end(), byKey);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < fresh_.size(); ++i) {
        // After sorting, a key not greater than the last kept one equals it, so its delta is added
        // there: +1, -1, +1 for one pair becomes a single entry with 1 contact.
        if (kept > 0 && !byKey(fresh_[kept - 1], fresh_[i]))
            fresh_[kept - 1].contacts += fresh_[i].contacts;
        else
            fresh_[kept++] = fresh_[i];
    }
    fresh_.resize(kept);
    std::erase_if(fresh_, [](const Pair& p) { return p.contacts <= 0; });
    merged_.clear();
    // Both inputs are sorted by key, so the result stays sorted as find() needs.
    std::merge(pairs_.begin(), pairs_.end(), fresh_.begin(), fresh_.end(),
               std::back_inserter(merged_), byKey);
    pairs_.swap(merged_);
    fresh_.clear();
}

void TriggerPairs::settle() {
    mergeFresh();
    enters_.clear();
    stays_.clear();
    exits_.clear();
    for (Pair& p : pairs_) {
        // Only the final count matters: a known pair going 1, 0, 1 within a step gets a stay, with
        // no exit or second enter.
        const bool touching = p.contacts > 0;
        // A pair with a side gone or destroyed calls nobody (see notifyArea()), and callbacks only
        // destroy more: a crowd that falls at once is not walked twice per pair for nothing.
        if ((touching || p.wasTouching) && heard(p)) {
            if (touching && !p.wasTouching) enters_.push_back({p.low, p.high});
            // A new pair is in both lists, so it hears enter and stay in the same step.
            if (touching) stays_.push_back({p.low, p.high});
            if (!touching) exits_.push_back({p.low, p.high});
        }
        p.wasTouching = touching;
    }
    // Ended pairs can go now because the lists hold slot pointers, not references into pairs_.
    std::erase_if(pairs_, [](const Pair& p) { return p.contacts <= 0; });
}

void TriggerPairs::deliver() {
    // All three lists are fixed before the first callback; contacts that callbacks begin or end
    // are counted for the next deliver().
    settle();
    notifyBoth(enters_, &Component::onTriggerEnter, Component::kTriggerEnter);
    notifyBoth(stays_, &Component::onTriggerStay, Component::kTriggerStay);
    notifyBoth(exits_, &Component::onTriggerExit, Component::kTriggerExit);
}

void TriggerPairs::notifyBoth(const std::vector<Side>& sides, TriggerHook hook,
                              std::uint8_t listens) {
    // The lists are only refilled by the next settle(), never by a callback.
    for (const Side& side : sides) {
        notifyArea(*side.low, *side.high, hook, listens);
        notifyArea(*side.high, *side.low, hook, listens);
    }
}

}  // namespace engine::physics
