#pragma once
// Every triangle tested, nearest front-face hit kept: the reference the collision tree is checked
// and measured against.
#include "engine/mesh/Mesh.h"
#include "engine/physics/Ray.h"

namespace engine {

bool RaycastBruteForce(const Mesh& mesh, const Ray& ray, float maxT, ShapeHit& out);

}  // namespace engine
