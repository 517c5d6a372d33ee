#include "platform/physics/quiet_pairs.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/circle_overlap.h"
#include "platform/physics/trigger_notify.h"

namespace engine::physics {

namespace {

// Far above the hair Box2D's test forgives (ten float epsilons) and its rounding.
constexpr float kBoundsMargin = 0.01f;

template <class Area>
bool pairedByBox2d(const Area& a, const Area& b) {
    return (a.layer & b.mask) && (b.layer & a.mask);
}

// A pair Box2D does not make but would with the quiet masks added to the masks.
template <class Area>
bool pairedQuietly(const Area& a, const Area& b) {
    return (a.sensor || b.sensor) && !pairedByBox2d(a, b) && (a.layer & (b.mask | b.quietMask)) &&
           (b.layer & (a.mask | a.quietMask));
}

}  // namespace

QuietPairs::QuietPairs() {
    // Room for a busy arena, so steady play never grows these.
    watchers_.reserve(256);
    touching_.reserve(1024);
    judged_.reserve(1024);
    placed_.reserve(1024);
    bounds_.reserve(1024);
    openWatchers_.reserve(256);
    openOthers_.reserve(256);
    stripStarts_.reserve(258);
    stripFill_.reserve(258);
    stripAreas_.reserve(2048);
    byLeft_.reserve(1024);
    sorted_.reserve(1024);
    counts_.reserve(256);
    found_.reserve(1024);
    ended_.reserve(256);
}

void QuietPairs::watch(AreaSlot& area) {
    area.quietIndex = static_cast<std::int32_t>(watchers_.size());
    watchers_.push_back(Watcher{&area});
}

void QuietPairs::purge() {
    judged_.clear();
    std::erase_if(watchers_, [](const Watcher& w) { return !w.area->area; });
    for (std::size_t i = 0; i < watchers_.size(); ++i) {
        Watcher& w = watchers_[i];
        w.area->quietIndex = static_cast<std::int32_t>(i);
        const auto begin = static_cast<std::uint32_t>(judged_.size());
        if (!w.area->dropped)
            for (std::uint32_t j = w.begin; j < w.end; ++j)
                if (!touching_[j]->dropped) judged_.push_back(touching_[j]);
        w.begin = begin;
        w.end = static_cast<std::uint32_t>(judged_.size());
    }
    touching_.swap(judged_);
}

void QuietPairs::judge(const Areas& areas) {
    ended_.clear();
    if (watchers_.empty()) return;
    place(areas);
    sweep();
    keepStill();
    settle();
}

void QuietPairs::place(const Areas& areas) {
    std::uint16_t quietLayers = 0, watcherLayers = 0;
    for (const Watcher& w : watchers_) {
        quietLayers |= w.area->quietMask;
        watcherLayers |= w.area->layer;
    }
    placed_.clear();
    ++judgement_;
    for (const auto& slot : areas) {
        AreaSlot& a = *slot;
        if (!a.area || !a.fixture || !a.fixture->GetBody()->IsEnabled()) continue;
        // A destroyed node hears nothing more (see notifyArea()) and leaves at the end of the step.
        const bool judges = a.quietMask && !a.node->destroyedInHierarchy();
        const bool partner = (a.layer & quietLayers) && ((a.mask | a.quietMask) & watcherLayers);
        if (!judges && !partner) continue;
        placed_.push_back(placedOf(a, judges ? a.quietIndex : -1));
        markMoved(placed_.back());
    }
}

void QuietPairs::markMoved(Placed& p) const {
    AreaSlot& a = *p.area;
    const b2Vec2& at = p.body->GetPosition();
    const QuietPlace now{at.x, at.y, p.body, p.fixture, a.built, p.watcher >= 0};
    p.moved = a.quietPlaced + 1 != judgement_ || !(a.quietPlace == now);
    a.quietPlace = now;
    a.quietPlaced = judgement_;
    a.quietMoved = p.moved;
}

QuietPairs::Placed QuietPairs::placedOf(AreaSlot& a, std::int32_t watcher) {
    const b2Fixture& fixture = *a.fixture;
    const b2Shape& shape = *fixture.GetShape();
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    Placed p{};
    p.area = &a;
    p.fixture = &fixture;
    p.body = fixture.GetBody();
    p.watcher = watcher;
    p.sensor = a.sensor;
    p.layer = a.layer;
    p.mask = a.mask;
    p.quietMask = a.quietMask;
    p.sequence = a.sequence;
    b2AABB box;
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        const b2Vec2 c = b2Mul(xf, circle.m_p);
        const b2Vec2 r{circle.m_radius, circle.m_radius};
        box = {c - r, c + r};
        p.circle = true;
        p.centreX = c.x;
        p.centreY = c.y;
        p.radius = circle.m_radius;
    } else {
        // Box2D's own bounds of the proxy: what this step placed it by, or swept over the last
        // step's move, never less than the shape covers now.
        box = fixture.GetAABB(0);
    }
    p.minX = box.lowerBound.x - kBoundsMargin;
    p.maxX = box.upperBound.x + kBoundsMargin;
    p.minY = box.lowerBound.y - kBoundsMargin;
    p.maxY = box.upperBound.y + kBoundsMargin;
    return p;
}

// Box2D's sensor contact test, with the shapes in the order its contact keeps them: a polygon
// before a circle. Two circles come out the same either way. Areas are circles and boxes.
bool QuietPairs::overlapping(Placed& a, Placed& b) {
    if (a.circle && b.circle)
        return circlesOverlap({a.centreX, a.centreY}, a.radius, {b.centreX, b.centreY}, b.radius);
    if (!a.circle && !b.circle)
        return b2TestOverlap(a.fixture->GetShape(), 0, b.fixture->GetShape(), 0,
                             a.body->GetTransform(), b.body->GetTransform());
    Placed& polygon = a.circle ? b : a;
    const Placed& circle = a.circle ? a : b;
    if (!polygon.discsMade) {
        const PolygonDiscs discs =
            discsOf(*static_cast<const b2PolygonShape*>(polygon.fixture->GetShape()),
                    polygon.body->GetTransform());
        polygon.centreX = discs.x;
        polygon.centreY = discs.y;
        polygon.radius = discs.outer;
        polygon.inner = discs.inner;
        polygon.discsMade = true;
    }
    const Reach reach = reachOf({polygon.centreX, polygon.centreY, polygon.inner, polygon.radius},
                                {circle.centreX, circle.centreY}, circle.radius);
    if (reach != Reach::Unsure) return reach == Reach::Overlap;
    return polygonCircleOverlap(*static_cast<const b2PolygonShape*>(polygon.fixture->GetShape()),
                                polygon.body->GetTransform(),
                                *static_cast<const b2CircleShape*>(circle.fixture->GetShape()),
                                circle.body->GetTransform());
}

void QuietPairs::sweep() {
    found_.clear();
    // A handful of watchers among a few areas (a level's fight) is done soonest pair by pair;
    // sorting and strips pay off for crowds.
    // So is a crowd where few areas moved: those are met with everything else.
    constexpr std::size_t kFewPairs = 2048;
    std::size_t watching = 0, moving = 0;
    for (const Placed& p : placed_) {
        watching += p.watcher >= 0;
        moving += p.moved;
    }
    if (std::min(watching, moving) * placed_.size() <= kFewPairs) {
        if (moving < watching)
            meetMoved();
        else
            meetAll();
        return;
    }
    // Sorted by key and moved once: a placed area is too large to shuffle in the sort itself.
    byLeft_.clear();
    for (std::uint32_t i = 0; i < placed_.size(); ++i) byLeft_.push_back({placed_[i].minX, i});
    std::sort(byLeft_.begin(), byLeft_.end(),
              [](const Left& a, const Left& b) { return a.x < b.x; });
    sorted_.clear();
    for (const Left& l : byLeft_) sorted_.push_back(placed_[l.index]);
    placed_.swap(sorted_);
    cutStrips();
    for (std::uint32_t s = 0; s + 1 < stripStarts_.size(); ++s)
        sweepStrip(s, stripStarts_[s], stripStarts_[s + 1]);
}

// Every watcher against every placed area after it and every other area before it, where one of
// the two moved.
void QuietPairs::meetAll() {
    listBounds();
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        Placed& a = placed_[i];
        if (a.watcher < 0) continue;
        const Bounds box = bounds_[i];
        for (std::size_t j = 0; j < bounds_.size(); ++j) {
            if (apart(box, bounds_[j]) || j == i) continue;
            Placed& b = placed_[j];
            if ((j < i && b.watcher >= 0) || a.body == b.body || !(a.moved || b.moved)) continue;
            consider(a, b);
        }
    }
}

// Every moved area against every placed area but the moved ones before it, where one of the two
// judges its pairs.
void QuietPairs::meetMoved() {
    listBounds();
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        Placed& a = placed_[i];
        if (!a.moved) continue;
        const Bounds box = bounds_[i];
        for (std::size_t j = 0; j < bounds_.size(); ++j) {
            if (apart(box, bounds_[j]) || j == i) continue;
            Placed& b = placed_[j];
            if ((j < i && b.moved) || (a.watcher < 0 && b.watcher < 0) || a.body == b.body)
                continue;
            if (a.watcher >= 0)
                consider(a, b);
            else
                consider(b, a);
        }
    }
}

// The placed areas' bounds side by side, so that the pair-by-pair loops run through them alone.
void QuietPairs::listBounds() {
    bounds_.clear();
    for (const Placed& p : placed_) bounds_.push_back({p.minX, p.maxX, p.minY, p.maxY});
}

bool QuietPairs::apart(const Bounds& a, const Bounds& b) {
    return a.minX > b.maxX || b.minX > a.maxX || a.minY > b.maxY || b.minY > a.maxY;
}

// Horizontal strips about twice as tall as the areas are on average, each listing the areas
// that reach into it in the order of their left edges: a crowd spread over the arena keeps few
// areas open at once in each.
void QuietPairs::cutStrips() {
    constexpr float kMostStrips = 256;
    float bottom = placed_[0].minY, top = placed_[0].maxY;
    double heights = 0;
    for (const Placed& p : placed_) {
        bottom = std::min(bottom, p.minY);
        top = std::max(top, p.maxY);
        heights += p.maxY - p.minY;
    }
    const auto average = static_cast<float>(heights / static_cast<double>(placed_.size()));
    stripBottom_ = bottom;
    // Every placed area is at least two margins tall, so the height is never zero.
    stripHeight_ = std::max(2 * average, (top - bottom) / kMostStrips);
    lastStrip_ = static_cast<std::size_t>(kMostStrips);
    const std::size_t strips = stripOf(top) + 1;
    lastStrip_ = strips - 1;
    stripStarts_.assign(strips + 1, 0);
    for (const Placed& p : placed_)
        for (std::size_t s = stripOf(p.minY); s <= stripOf(p.maxY); ++s) ++stripStarts_[s + 1];
    for (std::size_t s = 1; s <= strips; ++s) stripStarts_[s] += stripStarts_[s - 1];
    stripAreas_.resize(stripStarts_[strips]);
    stripFill_.assign(stripStarts_.begin(), stripStarts_.end() - 1);
    for (std::uint32_t i = 0; i < placed_.size(); ++i)
        for (std::size_t s = stripOf(placed_[i].minY); s <= stripOf(placed_[i].maxY); ++s)
            stripAreas_[stripFill_[s]++] = i;
}

// Never past the last strip, and the first for what cannot be placed (a NaN from a broken pose).
std::size_t QuietPairs::stripOf(float y) const {
    const float at = (y - stripBottom_) / stripHeight_;
    return at > 0 ? std::min(static_cast<std::size_t>(at), lastStrip_) : 0;
}

void QuietPairs::sweepStrip(std::uint32_t strip, std::uint32_t begin, std::uint32_t end) {
    openWatchers_.clear();
    openOthers_.clear();
    for (std::uint32_t k = begin; k < end; ++k) {
        const std::uint32_t i = stripAreas_[k];
        const Placed& p = placed_[i];
        const Open o{p.maxX,  p.minY, p.maxY, i, static_cast<std::uint32_t>(stripOf(p.minY)),
                     p.moved, p.body};
        meetOpen(openWatchers_, o, p.minX, strip, true);
        if (p.watcher < 0) {
            openOthers_.push_back(o);
            continue;
        }
        meetOpen(openOthers_, o, p.minX, strip, false);
        openWatchers_.push_back(o);
    }
}

// `area`, whose left edge is at `start`, meets the areas of the strip still open there; those
// that closed before it are dropped on the way. A pair is met once, in the strip where the lower
// edge of their overlap lies: the later of the strips where they begin.
void QuietPairs::meetOpen(std::vector<Open>& open, const Open& area, float start,
                          std::uint32_t strip, bool openJudge) {
    const Open p = area;  // a copy the writes below cannot alias
    std::size_t kept = 0;
    for (const Open& q : open) {
        if (q.right < start) continue;
        open[kept++] = q;
        if (q.bottom > p.top || p.bottom > q.top || q.body == p.body) continue;
        if (std::max(p.firstStrip, q.firstStrip) != strip || !(p.moved || q.moved)) continue;
        if (openJudge)
            consider(placed_[q.index], placed_[p.index]);
        else
            consider(placed_[p.index], placed_[q.index]);
    }
    open.resize(kept);
}

// `a` judges its pairs; `b` may too. Their bounds meet; they are on different bodies.
void QuietPairs::consider(Placed& a, Placed& b) {
    const bool bOwns = b.watcher >= 0 && b.sequence < a.sequence;
    Placed& owner = bOwns ? b : a;
    Placed& partner = bOwns ? a : b;
    if (!pairedQuietly(owner, partner)) return;
    if (!overlapping(owner, partner)) return;
    found_.push_back(Found{static_cast<std::uint32_t>(owner.watcher), partner.area});
}

void QuietPairs::keepStill() {
    for (const Placed& p : placed_) {
        if (p.watcher < 0 || p.moved) continue;
        const Watcher& w = watchers_[p.watcher];
        for (std::uint32_t i = w.begin; i < w.end; ++i) {
            AreaSlot* other = touching_[i];
            if (other->quietPlaced == judgement_ && !other->quietMoved)
                found_.push_back(Found{static_cast<std::uint32_t>(p.watcher), other});
        }
    }
}

void QuietPairs::settle() {
    // Counting sort by watcher: counts_[w] becomes where its partners begin.
    counts_.assign(watchers_.size() + 1, 0);
    for (const Found& f : found_) ++counts_[f.watcher + 1];
    for (std::size_t w = 1; w < counts_.size(); ++w) counts_[w] += counts_[w - 1];
    judged_.resize(found_.size());
    for (const Found& f : found_) judged_[counts_[f.watcher]++] = f.partner;
    // Each watcher's slots were advanced to its end, which is the next one's begin.
    std::uint32_t begin = 0;
    for (std::size_t w = 0; w < watchers_.size(); ++w) {
        listEnded(watchers_[w], begin, counts_[w]);
        begin = counts_[w];
    }
    touching_.swap(judged_);
}

void QuietPairs::listEnded(Watcher& w, std::uint32_t begin, std::uint32_t end) {
    const std::uint64_t stamp = ++stamp_;
    for (std::uint32_t i = begin; i < end; ++i) judged_[i]->quietStamp = stamp;
    for (std::uint32_t i = w.begin; i < w.end; ++i) {
        AreaSlot* other = touching_[i];
        if (other->quietStamp == stamp) continue;
        const bool first = w.area->sequence < other->sequence;
        ended_.push_back(first ? Ended{w.area, other} : Ended{other, w.area});
    }
    w.begin = begin;
    w.end = end;
}

void QuietPairs::deliver() {
    // The list is only refilled by the next judge(), never by a callback.
    for (const Ended& e : ended_) {
        notifyArea(*e.low, *e.high, &Component::onTriggerExit, Component::kTriggerExit);
        notifyArea(*e.high, *e.low, &Component::onTriggerExit, Component::kTriggerExit);
    }
}

}  // namespace engine::physics
