#pragma once
// Small meshes built here, so the backend tests do not depend on the engine's generators.
#include <memory>
#include <vector>

#include "engine/mesh/Mesh.h"

namespace backends::testing {

// A closed surface of revolution about the y axis; profile points are (radius, height), bottom first.
std::shared_ptr<engine::Mesh> LatheMesh(const std::vector<engine::Vec2>& profile, int segments);
// A teapot-like body: round belly, narrow neck, a lid with a knob. About 1.1 high, 0.62 in radius.
std::shared_ptr<engine::Mesh> PotMesh(int segments = 48);
// A sphere of radius 0.5 about the origin.
std::shared_ptr<engine::Mesh> SphereMesh(int segments = 32);
// A square in the xz plane facing +y, `half` from the centre to each edge.
std::shared_ptr<engine::Mesh> GroundMesh(float half);
// A square in the xy plane facing -z (towards a camera looking along +z).
std::shared_ptr<engine::Mesh> QuadMesh(float half);

}  // namespace backends::testing
