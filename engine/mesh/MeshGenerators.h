#pragma once
// Procedural meshes named by content. Every mesh has positions, normals, uvs, triangles and bounds,
// with front faces (where cross(v1 - v0, v2 - v0) points) on the outside. Bad parameters are
// clamped or give an empty mesh, with a warning in the log; they never fail. Every count has an
// upper bound as well as a lower one, so that no parameter can ask for gigabytes.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/mesh/Mesh.h"

namespace engine::MeshGen {

// Far above what our content asks for (48 segments, 14 sides, 12 rings).
inline constexpr int kMaxSegments = 1024;     // around a lathe, sphere, cylinder or disc
inline constexpr int kMaxSides = 256;         // around a tube
inline constexpr int kMaxRings = 512;         // of a sphere
inline constexpr int kMaxSubdivisions = 512;  // of a plane, per side
// A lathe profile or a tube path times its columns; above this the mesh is left empty.
inline constexpr std::size_t kMaxVertices = std::size_t{1} << 20;

// Revolves a profile of (radius, y) points, listed bottom to top, about the y axis. Columns run
// from +x towards +z, with the first column repeated at the end for the uv seam: (segments + 1)
// vertices per profile point, u = column / segments, v = arc length along the profile (0..1).
// The front is on the right of the profile's direction in the (radius, y) plane, so an outer wall
// listed upwards faces out and an inner wall listed downwards faces the hollow. Caps close the
// first or last point with a flat disc (facing -y at the bottom, +y at the top) when its radius
// is above zero; they add vertices after the revolved ones.
std::shared_ptr<Mesh> Lathe(const std::vector<Vec2>& profile, int segments, bool capBottom = false,
                            bool capTop = false);

// A circular tube swept along a polyline (handles, spouts). `radii`, when it has one entry per
// path point, replaces `radius` point by point. Rings have (sides + 1) vertices (seam repeated),
// u = side / sides, v = arc length along the path (0..1); caps close both ends.
std::shared_ptr<Mesh> Tube(const std::vector<Vec3>& path, float radius, int sides, const std::vector<float>& radii = {},
                           bool caps = true);

// Centred on the origin; each face has its own four vertices and the whole texture.
std::shared_ptr<Mesh> Box(const Vec3& size);
// Centred on the origin; `rings` bands from the bottom pole to the top, v from 0 to 1.
std::shared_ptr<Mesh> Sphere(float radius, int rings, int segments);
// Centred on the origin, along y.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, bool caps = true);
// In the xz plane, facing +y.
std::shared_ptr<Mesh> Disc(float radius, int segments);
// In the xz plane, facing +y, `subdivisions` cells along each side; u along +x, v along +z.
std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions);
// In the xy plane, facing -z (towards a camera looking along +z); u along +x, v along +y.
std::shared_ptr<Mesh> Quad(float width, float height);

}  // namespace engine::MeshGen
