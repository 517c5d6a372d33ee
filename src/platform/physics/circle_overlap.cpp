#include "platform/physics/circle_overlap.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {

namespace {

// Far beyond the float rounding of Box2D's distance (a few ulps of coordinates in the tens) and
// the ten epsilons it forgives, yet thin enough that pairs inside it are rare.
constexpr double kWhisker = 1e-3;

struct Point {
    double x, y;
};

double squaredDistanceToSegment(Point p, Point a, Point b) {
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double length2 = ex * ex + ey * ey;
    double t = length2 > 0 ? ((p.x - a.x) * ex + (p.y - a.y) * ey) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = p.x - (a.x + t * ex), dy = p.y - (a.y + t * ey);
    return dx * dx + dy * dy;
}

// How far `p` (in the polygon's frame) lies beyond the polygon's farthest side: never more than
// its distance to the polygon, and not above zero inside it.
double separation(const b2PolygonShape& polygon, Point p) {
    double most = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2& v = polygon.m_vertices[i];
        const b2Vec2& n = polygon.m_normals[i];
        most = std::max(most, n.x * (p.x - v.x) + n.y * (p.y - v.y));
    }
    return most;
}

// The distance from `p`, outside the polygon, to its nearest side.
double distanceOutside(const b2PolygonShape& polygon, Point p) {
    double nearest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2& a = polygon.m_vertices[i];
        const b2Vec2& b = polygon.m_vertices[(i + 1) % polygon.m_count];
        nearest = std::min(nearest, squaredDistanceToSegment(p, {a.x, a.y}, {b.x, b.y}));
    }
    return std::sqrt(nearest);
}

}  // namespace

// Step for step what b2Distance does with two one-point proxies: its search stops on the first
// vertex, so the distance is the one between the centres as the transforms place them, and the
// radii come off as it takes them off.
bool circlesOverlap(const b2Vec2& centreA, float radiusA, const b2Vec2& centreB, float radiusB) {
    const float distance = b2Distance(centreA, centreB);
    const float radii = radiusA + radiusB;
    if (!(distance > radii && distance > b2_epsilon)) return true;
    return distance - radii < 10.0f * b2_epsilon;
}

bool circlesOverlap(const b2CircleShape& a, const b2Transform& xfA, const b2CircleShape& b,
                    const b2Transform& xfB) {
    return circlesOverlap(b2Mul(xfA, a.m_p), a.m_radius, b2Mul(xfB, b.m_p), b.m_radius);
}

bool polygonCircleOverlap(const b2PolygonShape& polygon, const b2Transform& xfPolygon,
                          const b2CircleShape& circle, const b2Transform& xfCircle) {
    const b2Rot& qc = xfCircle.q;
    const double wx = qc.c * double{circle.m_p.x} - qc.s * double{circle.m_p.y} + xfCircle.p.x;
    const double wy = qc.s * double{circle.m_p.x} + qc.c * double{circle.m_p.y} + xfCircle.p.y;
    const b2Rot& qp = xfPolygon.q;
    const double dx = wx - xfPolygon.p.x, dy = wy - xfPolygon.p.y;
    const Point local{qp.c * dx + qp.s * dy, -qp.s * dx + qp.c * dy};
    const double reach = double{polygon.m_radius} + circle.m_radius;
    const double beyond = separation(polygon, local);
    if (beyond - reach > kWhisker) return false;
    const double gap = (beyond > 0 ? distanceOutside(polygon, local) : 0) - reach;
    if (gap > kWhisker) return false;
    if (gap < -kWhisker) return true;
    return b2TestOverlap(&polygon, 0, &circle, 0, xfPolygon, xfCircle);
}

PolygonDiscs discsOf(const b2PolygonShape& polygon, const b2Transform& xf) {
    const b2Vec2 c = polygon.m_centroid;
    double inner = std::numeric_limits<double>::infinity(), outer = 0;
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2& v = polygon.m_vertices[i];
        const b2Vec2& n = polygon.m_normals[i];
        inner = std::min(inner, double{n.x} * (v.x - c.x) + double{n.y} * (v.y - c.y));
        const double dx = double{v.x} - c.x, dy = double{v.y} - c.y;
        outer = std::max(outer, dx * dx + dy * dy);
    }
    outer = std::sqrt(outer);
    const b2Vec2 at = b2Mul(xf, c);
    return {at.x, at.y, static_cast<float>(inner + polygon.m_radius),
            static_cast<float>(outer + polygon.m_radius)};
}

Reach reachOf(const PolygonDiscs& discs, const b2Vec2& centre, float radius) {
    const double dx = double{centre.x} - discs.x, dy = double{centre.y} - discs.y;
    const double apart = std::sqrt(dx * dx + dy * dy);
    if (apart > double{radius} + discs.outer + kWhisker) return Reach::Apart;
    if (apart < double{radius} + discs.inner - kWhisker) return Reach::Overlap;
    return Reach::Unsure;
}

}  // namespace engine::physics
