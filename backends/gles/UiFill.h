#pragma once
// The part of an image that a fill amount shows, as triangles in the unit square of the image
// (0,0 bottom-left, 1,1 top-right). The caller maps them onto the image's corners and uv rect.
#include <vector>

#include "engine/render/RenderFrame.h"

namespace backends {

// Three points per triangle; empty when nothing is shown.
std::vector<engine::Vec2> FillTriangles(engine::FillMethod method, float amount, int origin, bool clockwise);

}  // namespace backends
