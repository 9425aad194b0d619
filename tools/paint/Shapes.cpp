/*
 * Wraps signed distance formulas in closures that hold their parameters by value, so a shape can
 * outlive the call that built it. Combinators take over their inputs and call them again for every
 * point asked about. Negative means inside throughout, which makes min a union and max an
 * intersection.
 */
#include "tools/paint/Shapes.h"

#include <algorithm>
#include <cmath>

#include "tools/paint/Noise.h"

namespace paint {

Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return sdf::Circle(x, y, cx, cy, r); };
}
Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) { return sdf::Ellipse(x, y, cx, cy, rx, ry); };
}
Shape Ring(float cx, float cy, float r, float width) {
    return [=](float x, float y) { return sdf::Ring(x, y, cx, cy, r, width); };
}
Shape RoundBox(float cx, float cy, float hw, float hh, float r) {
    return [=](float x, float y) { return sdf::RoundRect(x, y, cx, cy, hw, hh, r); };
}
Shape Capsule(float ax, float ay, float bx, float by, float radius) {
    return [=](float x, float y) { return sdf::Segment(x, y, ax, ay, bx, by) - radius; };
}
Shape Polygon(std::vector<sdf::Point> pts) {
    return [pts = std::move(pts)](float x, float y) { return sdf::Polygon(x, y, pts); };
}
Shape Arc(float cx, float cy, float r, float width, float a0, float a1) {
    return [=](float x, float y) { return sdf::Arc(x, y, cx, cy, r, width, a0, a1); };
}
Shape Above(float lineY) {
    return [lineY](float, float y) { return y - lineY; };
}
Shape LeftOf(float lineX) {
    return [lineX](float x, float) { return x - lineX; };
}
Shape Everywhere() {
    return [](float, float) { return -1.0f; };
}

Shape Union(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](float x, float y) {
        // An empty list leaves 1e9, which reads as far outside everywhere.
        float d = 1e9f;
        for (const Shape& f : shapes) d = std::min(d, f(x, y));
        return d;
    };
}
Shape Subtract(Shape a, Shape b) {
    // Negating b turns it inside out: where a is -5 and b is -2, the result is max(-5, 2) = 2,
    // outside.
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Shape Grow(Shape f, float by) {
    return [f = std::move(f), by](float x, float y) { return f(x, y) - by; };
}
Shape Moved(Shape f, float dx, float dy) {
    // The query point shifts back so that the shape shifts forward: with dx 5, x = 15 asks f about
    // 10.
    return [f = std::move(f), dx, dy](float x, float y) { return f(x - dx, y - dy); };
}
Shape Outline(Shape f, float width) {
    // Half the width falls on each side of the edge: with width 4, distances -1 and 1 both give
    // -1.
    return [f = std::move(f), width](float x, float y) { return std::fabs(f(x, y)) - width * 0.5f; };
}
Shape Chipped(Shape f, float amount, float frequency) {
    return [f = std::move(f), amount, frequency](float x, float y) {
        // Recentres the noise around 0.5: with amount 4, a value of 0.75 adds 2 pixels and pulls
        // the edge inward.
        return f(x, y) + amount * (Noise(x * frequency, y * frequency, 0) - 0.5f) * 2.0f;
    };
}

}  // namespace paint
