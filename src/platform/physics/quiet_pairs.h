#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/physics_slots.h"

class b2Body;
class b2Fixture;

namespace engine::physics {

// The quiet pairs of areas (see TriggerArea::quietMask), kept out of Box2D: a crowd of sensors
// that must notice anything leave would otherwise cost Box2D a contact for every neighbour of
// each one on every step. They are judged when Box2D judges its contacts (bodies placed, before
// they move) with Box2D's own overlap test, and told only when they end, after the trigger pairs'
// callbacks and skipped as theirs are, in the order the watching areas registered. A pair of two
// watching areas belongs to the earlier one. A pair of two areas placed exactly as in the step
// before keeps the answer it had: a standing crowd's pairs are not tested again.
class QuietPairs {
public:
    using Areas = std::vector<std::unique_ptr<AreaSlot>>;

    QuietPairs();

    // An area with a quiet mask, as it registers.
    void watch(AreaSlot& area);
    // Forgets the pairs of the dropped areas without callbacks, and the watchers released. Call
    // while the dropped marks are still set.
    void purge();
    // Bodies and fixtures must be in place for the coming step.
    void judge(const Areas& areas);
    // Exit for both sides of every pair that stopped overlapping; callbacks may destroy or spawn
    // nodes.
    void deliver();

private:
    // Its partners are touching_[begin, end).
    struct Watcher {
        AreaSlot* area;
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };
    // An area placed for the sweep: its bounds a little widened, as Box2D's test counts shapes a
    // hair apart as touching, and what the pair tests read of its slot.
    struct Placed {
        float minX, maxX, minY, maxY;
        AreaSlot* area;
        const b2Fixture* fixture;
        const b2Body* body;
        std::int32_t watcher;  // its index in watchers_ if it judges its pairs this step, else -1
        bool moved;            // not placed as it was the step before: its pairs are tested anew
        bool circle;
        bool sensor;
        std::uint16_t layer, mask, quietMask;
        std::uint64_t sequence;
        // A circle's centre as its body's transform places it, and its radius; a polygon's discs,
        // once made.
        bool discsMade;
        float centreX, centreY;
        float radius;  // a polygon's outer disc
        float inner;   // a polygon's inner disc
    };
    struct Bounds {
        float minX, maxX, minY, maxY;
    };
    // A placed area still open along the sweep, with its bounds at hand.
    struct Open {
        float right, bottom, top;
        std::uint32_t index;
        std::uint32_t firstStrip;  // the strip its lower edge lies in
        bool moved;
        const b2Body* body;  // a body's own areas never pair
    };
    struct Left {
        float x;
        std::uint32_t index;
    };
    struct Found {
        std::uint32_t watcher;
        AreaSlot* partner;
    };
    struct Ended {
        AreaSlot* low;
        AreaSlot* high;
    };

    void place(const Areas& areas);
    static Placed placedOf(AreaSlot& area, std::int32_t watcher);
    void markMoved(Placed& p) const;
    // The pairs of two areas placed as they were the step before stand as they stood.
    void keepStill();
    // Sweeps the placed areas along x, strip by strip; every pair whose bounds meet is considered
    // once.
    void sweep();
    void meetAll();
    void meetMoved();
    void listBounds();
    static bool apart(const Bounds& a, const Bounds& b);
    void cutStrips();
    std::size_t stripOf(float y) const;
    void sweepStrip(std::uint32_t strip, std::uint32_t begin, std::uint32_t end);
    void meetOpen(std::vector<Open>& open, const Open& area, float start, std::uint32_t strip,
                  bool openJudge);
    void consider(Placed& a, Placed& b);
    // Makes a polygon's discs the first time they are needed.
    static bool overlapping(Placed& a, Placed& b);
    // Groups the found pairs by watcher into judged_, then lists those that ended.
    void settle();
    void listEnded(Watcher& w, std::uint32_t begin, std::uint32_t end);

    std::vector<Watcher> watchers_;
    std::vector<AreaSlot*> touching_, judged_;
    std::vector<Placed> placed_, sorted_;
    std::vector<Bounds> bounds_;  // of placed_, for the pair-by-pair loops
    std::vector<Left> byLeft_;
    std::vector<Open> openWatchers_, openOthers_;
    float stripBottom_ = 0, stripHeight_ = 1;
    std::size_t lastStrip_ = 0;
    std::vector<std::uint32_t> stripStarts_, stripFill_, stripAreas_;
    std::vector<std::uint32_t> counts_;
    std::vector<Found> found_;
    std::vector<Ended> ended_;
    std::uint64_t stamp_ = 0;
    std::uint64_t judgement_ = 0;  // counts the judgements that placed areas
};

}  // namespace engine::physics
