#pragma once
// Signed distances in pixels from a point to a shape (negative inside), image coordinates with y
// down. Fills, outlines, glows and cut-outs all come from the same description.
#include <vector>

namespace paint::sdf {

struct Point {
    float x, y;
};

float Circle(float x, float y, float cx, float cy, float r);
// The band of `width` pixels centred on the circle of radius r.
float Ring(float x, float y, float cx, float cy, float r, float width);
// First-order distance: exact on the edge, which is all soft edges need.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry);
// A rectangle of half sizes (hw, hh) with corners rounded by r.
float RoundRect(float x, float y, float cx, float cy, float hw, float hh, float r);
// Unsigned distance to the segment a-b.
float Segment(float x, float y, float ax, float ay, float bx, float by);
// A closed polygon, by the even-odd rule.
float Polygon(float x, float y, const std::vector<Point>& pts);
// An open polyline as a stroke of the given width.
float Stroke(float x, float y, const std::vector<Point>& pts, float width);
// A band of `width` along the circle from angle a0 to a1 (degrees, 0 = right, y down), round caps.
float Arc(float x, float y, float cx, float cy, float r, float width, float a0, float a1);

}  // namespace paint::sdf
