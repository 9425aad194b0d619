/*
 * Builds the vessel's vertices, texture coordinates and triangles from a few dimensions. One list
 * of column angles feeds every ring, so columns line up between walls, layers and rim. For each
 * layer the outer ring is appended, then the inner ring, then the triangles that index both; the
 * rim comes last. Indices are computed from this order, so changing it breaks the mesh.
 */
#include "game/shaping/VesselMesh.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace Kilnvale {

namespace {

// The column angles as the running single-precision sum produces them; the count depends on it.
std::vector<float> ColumnAngles(int details, float fullAngle) {
    std::vector<float> angles;
    if (details < 1) return angles;
    const float step = fullAngle / static_cast<float>(details);
    const float limit = fullAngle + step;
    // The limit lies one step past the full angle, so rounding decides whether a further column
    // fits. For details 2 the sums 0, a, 2a and 3a all pass, giving four columns. The step must be
    // positive for the loop to end.
    for (float a = 0.0f; a <= limit; a += step) angles.push_back(a);
    return angles;
}

// Appends a lower and an upper vertex per column, which is why indices advance by 2 along a ring.
// A column past the full angle gets a u above 1.
void AppendRing(VesselMeshData& m, const std::vector<float>& angles, float radius, float y0, float y1, float v0,
                float v1, float fullAngle) {
    for (float a : angles) {
        const float s = std::sin(a), c = std::cos(a);
        const float u = a / fullAngle;
        m.vertices.push_back({radius * s, y0, radius * c});
        m.uvs.push_back({u, v0});
        m.vertices.push_back({radius * s, y1, radius * c});
        m.uvs.push_back({u, v1});
    }
}

// Joins each column to the next, on the outer wall from c and on the inner wall from d, one ring
// later. With 3 columns (s = 6), layer 1 and k = 1 give c = 14 and d = 20. The inner triangles
// wind the other way, so the two walls face away from each other.
void AppendLayerTriangles(VesselMeshData& m, int layerIndex) {
    const int s = m.sideCount;
    for (int k = 0; k + 1 < m.columns; ++k) {
        const int c = 2 * s * layerIndex + 2 * k;
        const int d = c + s;
        m.triangles.insert(m.triangles.end(), {c, c + 2, c + 1, c + 2, c + 3, c + 1});
        m.triangles.insert(m.triangles.end(), {d, d + 1, d + 2, d + 2, d + 1, d + 3});
    }
}

void AppendRim(VesselMeshData& m, const std::vector<float>& angles, const VesselShape& shape) {
    // The same product as the last layer's upper height, so rim and wall tops coincide exactly and
    // their normals can be merged.
    const float top = shape.height * static_cast<float>(shape.layer);
    const int a = static_cast<int>(m.vertices.size());
    for (float angle : angles) {
        const float s = std::sin(angle), c = std::cos(angle);
        const float u = angle / shape.fullAngle;
        m.vertices.push_back({shape.outerRadius * s, top, shape.outerRadius * c});
        m.uvs.push_back({u, 0.0f});
        m.vertices.push_back({shape.innerRadius * s, top, shape.innerRadius * c});
        m.uvs.push_back({u, 1.0f});
    }
    // One past the last rim vertex, so v - 2 and v - 1 are the last column's outer and inner
    // vertices.
    const int v = static_cast<int>(m.vertices.size());
    for (int i = a; i < v - 2; i += 2) m.triangles.insert(m.triangles.end(), {i, i + 3, i + 1, i, i + 2, i + 3});
    // Joins the last column back to the first; zero area when they coincide.
    m.triangles.insert(m.triangles.end(), {v - 2, a + 1, v - 1, v - 2, a, a + 1});
}

}  // namespace

int VesselColumnCount(int details, float fullAngle) {
    return static_cast<int>(ColumnAngles(details, fullAngle).size());
}

VesselMeshData BuildVesselMesh(const VesselShape& shape) {
    VesselMeshData m;
    // Zero layers pass: the loop below is skipped, so nothing is divided by zero, and only the rim
    // at y = 0 is built.
    if (shape.details < 1 || shape.layer < 0) {
        engine::Log::Error("Pottery: cannot build a vessel with details " + std::to_string(shape.details) +
                           " and layer " + std::to_string(shape.layer));
        return m;
    }
    const std::vector<float> angles = ColumnAngles(shape.details, shape.fullAngle);
    m.columns = static_cast<int>(angles.size());
    // Must be set before the layer loop, because AppendLayerTriangles reads both counts.
    m.sideCount = 2 * m.columns;
    const float layers = static_cast<float>(shape.layer);
    for (int L = 0; L < shape.layer; ++L) {
        const float y0 = shape.height * static_cast<float>(L), y1 = shape.height * static_cast<float>(L + 1);
        const float v0 = static_cast<float>(L) / layers, v1 = static_cast<float>(L + 1) / layers;
        AppendRing(m, angles, shape.outerRadius, y0, y1, v0, v1, shape.fullAngle);
        AppendRing(m, angles, shape.innerRadius, y0, y1, v0, v1, shape.fullAngle);
        AppendLayerTriangles(m, L);
    }
    AppendRim(m, angles, shape);
    return m;
}

}  // namespace Kilnvale
