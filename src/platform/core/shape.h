#pragma once
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace engine {

// A flat vector shape: the building block of sprites and skeleton parts. Coordinates are in the
// owner's space (a sprite's unit box, or a bone's local space).
struct Shape {
    enum class Kind { Circle, Ellipse, Rect, Capsule, Polygon, Ring, Line };
    Kind kind = Kind::Circle;
    Vec2 center;               // Circle, Ellipse, Rect, Ring
    Vec2 size{1, 1};           // Ellipse and Rect: full width and height; Capsule: length, width
    float radius = 0.5f;       // Circle, Ring (outer); Rect corner radius
    float thickness = 0.1f;    // Ring and Line width
    float rotation = 0;        // degrees, about `center`
    std::vector<Vec2> points;  // Polygon (convex or star-shaped about its first point), Line
    Color color;               // fill (inner colour for gradients)
    Color color2;              // outer or lower colour of the gradient
    bool gradient = false;  // blend color -> color2 (radial for round shapes, vertical otherwise)
};

// A named picture made of shapes in a box from (-0.5, -0.5) to (0.5, 0.5), y up; the drawing
// stretches it to the rectangle of the image that shows it.
struct Sprite {
    std::vector<Shape> shapes;
};

}  // namespace engine
