#pragma once
// Shapes as values: a signed distance of (x, y) in pixels (negative inside), built from the
// distances in Distance.h and combined. Canvas fills take these or any lambda of the same form.
#include <functional>
#include <vector>

#include "tools/paint/Distance.h"

namespace paint {

using Shape = std::function<float(float, float)>;

Shape Circle(float cx, float cy, float r);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape Ring(float cx, float cy, float r, float width);
Shape RoundBox(float cx, float cy, float hw, float hh, float r);
// A segment with round ends, `radius` pixels either side.
Shape Capsule(float ax, float ay, float bx, float by, float radius);
Shape Polygon(std::vector<sdf::Point> pts);
Shape Arc(float cx, float cy, float r, float width, float a0, float a1);
// Everything above (y less than) a line.
Shape Above(float lineY);
// Everything left of (x less than) a line.
Shape LeftOf(float lineX);
// Everywhere: for paints that cover the whole picture.
Shape Everywhere();

Shape Union(std::vector<Shape> shapes);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Grow(Shape f, float by);
Shape Moved(Shape f, float dx, float dy);
// The shape's edge as a band of `width` centred on it.
Shape Outline(Shape f, float width);
// Roughens the edge by up to `amount` pixels of value noise (stone seals, chipped glaze).
Shape Chipped(Shape f, float amount, float frequency = 0.09f);

}  // namespace paint
