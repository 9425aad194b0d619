/*
 * Walks the mesh's triangles in index order and keeps the nearest front hit. The loop stores only
 * the winner's index, corners and weights; `out` is filled once at the end, so a miss leaves it
 * untouched.
 */
#include "engine/physics/RaycastBruteForce.h"

#include "engine/physics/RayTriangle.h"

namespace engine {

bool RaycastBruteForce(const Mesh& mesh, const Ray& ray, float maxT, ShapeHit& out) {
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Triangles();
    float best = maxT;
    int bestTriangle = -1;
    std::int32_t bestCorners[3] = {0, 0, 0};
    float bestU = 0.0f, bestV = 0.0f;
    for (std::size_t i = 0; i < mesh.TriangleCount(); ++i) {
        std::int32_t c[3];
        if (!MeshTriangleCorners(vertices, indices, i, c)) continue;
        float t, u, v;
        // Passing `best` as the limit discards farther triangles early. The test accepts t equal
        // to the limit, so the strict comparison keeps the lower index on ties, while bestTriangle
        // < 0 admits a first hit at exactly maxT.
        if (IntersectFrontTriangle(ray, vertices[static_cast<std::size_t>(c[0])],
                                   vertices[static_cast<std::size_t>(c[1])], vertices[static_cast<std::size_t>(c[2])],
                                   best, t, u, v) &&
            (bestTriangle < 0 || t < best)) {
            best = t;
            bestTriangle = static_cast<int>(i);
            bestCorners[0] = c[0], bestCorners[1] = c[1], bestCorners[2] = c[2];
            bestU = u;
            bestV = v;
        }
    }
    if (bestTriangle < 0) return false;
    FillTriangleHit(ray, vertices[static_cast<std::size_t>(bestCorners[0])],
                    vertices[static_cast<std::size_t>(bestCorners[1])],
                    vertices[static_cast<std::size_t>(bestCorners[2])], bestTriangle, best, bestU, bestV, out);
    return true;
}

}  // namespace engine
