#pragma once

class b2CircleShape;
class b2PolygonShape;
struct b2Transform;
struct b2Vec2;

namespace engine::physics {

// b2TestOverlap for two circles, to the bit and without its GJK set-up: the sight test runs for
// every fighter on every step, against the hero's circle.
bool circlesOverlap(const b2CircleShape& a, const b2Transform& xfA, const b2CircleShape& b,
                    const b2Transform& xfB);
// The same for circles already placed: `centre` is b2Mul of the body's transform and the shape's
// centre.
bool circlesOverlap(const b2Vec2& centreA, float radiusA, const b2Vec2& centreB, float radiusB);

// b2TestOverlap(polygon, circle) as a sensor contact calls it. Measured in double first: only
// a pair within a whisker of touching is left to Box2D's own test, whose float rounding decides
// there; anywhere else the two cannot differ.
bool polygonCircleOverlap(const b2PolygonShape& polygon, const b2Transform& xfPolygon,
                          const b2CircleShape& circle, const b2Transform& xfCircle);

// A placed polygon as two discs about its centroid: what lies within `inner` is inside it (its
// skin included), nothing beyond `outer` is.
struct PolygonDiscs {
    float x, y, inner, outer;
};
PolygonDiscs discsOf(const b2PolygonShape& polygon, const b2Transform& xf);

// What the discs alone tell of a circle placed at `centre`, for polygonCircleOverlap to settle
// when unsure; sure answers keep clear of Box2D's rounding as it does.
enum class Reach { Apart, Overlap, Unsure };
Reach reachOf(const PolygonDiscs& discs, const b2Vec2& centre, float radius);

}  // namespace engine::physics
