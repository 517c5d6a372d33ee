#include "platform/physics/trigger_pairs.h"

#include <algorithm>
#include <utility>

#include "platform/physics/rigid_body.h"

namespace engine::physics {

namespace {

bool before(const AreaSlot& a, const AreaSlot& b) {
    return a.sequence < b.sequence;
}

// Live means not destroyed; a recipient must also be active.
bool reachable(const Node& node, bool mustBeActive) {
    for (const Node* n = &node; n; n = n->parent()) {
        if (n->destroyed()) return false;
        if (mustBeActive && !n->activeSelf()) return false;
    }
    return true;
}

}  // namespace

TriggerPairs::TriggerPairs() {
    // Room for a busy arena, so steady play never grows these.
    pairs_.reserve(256);
    enters_.reserve(256);
    stays_.reserve(256);
    exits_.reserve(256);
}

std::vector<TriggerPairs::Pair>::iterator TriggerPairs::find(const AreaSlot& low,
                                                             const AreaSlot& high) {
    const std::pair key{low.sequence, high.sequence};
    return std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, const auto& k) {
        return std::pair{p.low->sequence, p.high->sequence} < k;
    });
}

void TriggerPairs::begin(AreaSlot& x, AreaSlot& y) {
    AreaSlot& low = before(x, y) ? x : y;
    AreaSlot& high = before(x, y) ? y : x;
    auto it = find(low, high);
    if (it == pairs_.end() || it->low != &low || it->high != &high)
        it = pairs_.insert(it, Pair{&low, &high});
    ++it->contacts;
}

void TriggerPairs::end(AreaSlot& x, AreaSlot& y) {
    const AreaSlot& low = before(x, y) ? x : y;
    const AreaSlot& high = before(x, y) ? y : x;
    auto it = find(low, high);
    if (it != pairs_.end() && it->low == &low && it->high == &high) --it->contacts;
}

void TriggerPairs::drop(const AreaSlot& area) {
    std::erase_if(pairs_, [&](const Pair& p) { return p.low == &area || p.high == &area; });
}

void TriggerPairs::settle() {
    enters_.clear();
    stays_.clear();
    exits_.clear();
    for (Pair& p : pairs_) {
        const bool touching = p.contacts > 0;
        if (touching && !p.wasTouching) enters_.push_back({p.low, p.high});
        if (touching) stays_.push_back({p.low, p.high});
        if (!touching && p.wasTouching) exits_.push_back({p.low, p.high});
        p.wasTouching = touching;
    }
    std::erase_if(pairs_, [](const Pair& p) { return p.contacts <= 0; });
}

void TriggerPairs::deliver() {
    settle();
    notifyBoth(enters_, &Component::onTriggerEnter);
    notifyBoth(stays_, &Component::onTriggerStay);
    notifyBoth(exits_, &Component::onTriggerExit);
}

void TriggerPairs::notifyBoth(const std::vector<Side>& sides, Hook hook) {
    // The lists are only refilled by the next settle(), never by a callback.
    for (const Side& side : sides) {
        notify(*side.low, *side.high, hook);
        notify(*side.high, *side.low, hook);
    }
}

void TriggerPairs::notify(const AreaSlot& to, const AreaSlot& other, Hook hook) {
    // By index and re-checked before every call: a callback may add components or destroy nodes.
    for (std::size_t i = 0;; ++i) {
        if (!to.area || !other.area) return;
        const Node& node = *to.node;
        if (i >= node.components().size()) return;
        if (!reachable(node, true) || !reachable(*other.node, false)) return;
        (node.components()[i].get()->*hook)(*other.area);
    }
}

}  // namespace engine::physics
