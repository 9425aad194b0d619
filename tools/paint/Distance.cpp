/*
 * Measures how far a point lies from simple shapes, so that one number per pixel decides coverage,
 * glow or cut-out. Polygon and Stroke take the smallest Segment distance over their edges. Bands
 * such as Ring, Stroke and Arc subtract half their width from the distance to a centre line.
 */
#include "tools/paint/Distance.h"

#include <algorithm>
#include <cmath>

namespace paint::sdf {

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float Ring(float x, float y, float cx, float cy, float r, float width) {
    return std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f;
}

float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float nx = (x - cx) / rx, ny = (y - cy) / ry;
    const float k = std::hypot(nx, ny);
    // At the centre the formula below would be 0/0, so the shorter radius is returned as the
    // depth.
    if (k == 0.0f) return -std::min(rx, ry);
    return (k - 1.0f) * k / std::hypot(nx / rx, ny / ry);
}

float RoundRect(float x, float y, float cx, float cy, float hw, float hh, float r) {
    // The box is shrunk by r and the distance reduced by r again, which rounds the corners. With
    // hw 10, hh 5, r 2 and a point 13 to the right, qx is 5, qy is -3 and the result is 3.
    const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Segment(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    // A segment of zero length is treated as the point a.
    const float t = len2 > 0.0f ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t);
}

float Polygon(float x, float y, const std::vector<Point>& pts) {
    if (pts.empty()) return 1e9f;
    float d = 1e9f;
    bool inside = false;
    // j trails i and starts at the last point, which closes the outline.
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        d = std::min(d, Segment(x, y, b.x, b.y, a.x, a.y));
        // The first test is true only when the ends differ in y, so the division never meets zero.
        // Counting one end as above and the other not makes a ray through a shared vertex cross
        // once.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
}

float Stroke(float x, float y, const std::vector<Point>& pts, float width) {
    float d = 1e9f;
    for (std::size_t i = 1; i < pts.size(); ++i)
        d = std::min(d, Segment(x, y, pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y));
    return d - width * 0.5f;
}

float Arc(float x, float y, float cx, float cy, float r, float width, float a0, float a1) {
    constexpr float kPi = 3.14159265358979f;
    const float a0r = a0 * kPi / 180.0f, a1r = a1 * kPi / 180.0f;
    float angle = std::atan2(y - cy, x - cx);
    // atan2 gives -180 to 180 degrees. For an arc from 90 to 270, a point at -135 becomes 225 and
    // falls inside. Only one turn is added.
    if (angle < a0r) angle += 2.0f * kPi;
    if (angle >= a0r && angle <= a1r) return std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f;
    const float e0 = std::hypot(x - (cx + r * std::cos(a0r)), y - (cy + r * std::sin(a0r)));
    const float e1 = std::hypot(x - (cx + r * std::cos(a1r)), y - (cy + r * std::sin(a1r)));
    return std::min(e0, e1) - width * 0.5f;
}

}  // namespace paint::sdf
