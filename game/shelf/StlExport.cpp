/*
 * Turns a piece's separate, partly open meshes into one closed solid and writes it as a binary STL
 * file. The triangles are first brought to millimetres and printer axes, then a grid of samples is
 * marked solid where it lies near a surface or inside the shape. The marks are blurred into a
 * smooth field, TetraMesher draws the surface where that field crosses one half, and the result is
 * set down on the print bed. All grid steps share one Grid and its index order. EncodeStl works
 * from the finished solid alone.
 */
#include "game/shelf/StlExport.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace Kilnvale {

namespace {

using engine::Vec3;

// Corners in millimetres and printer axes; the order of the corners carries no meaning, as the
// steps that read them use distance and crossings only.
struct Triangle {
    Vec3 a, b, c;
};

// The grid: samples at origin + (i, j, k) * cell.
struct Grid {
    Vec3 origin{0.0f};
    float cell = 1.0f;
    // Samples per axis, not cells: n samples span n - 1 cells.
    int n[3] = {0, 0, 0};
    // The first axis runs fastest. With n = {4, 3, 2}, sample (1, 2, 1) is (1 * 3 + 2) * 4 + 1 =
    // 21. The strides in Smooth depend on this order.
    std::size_t Index(int i, int j, int k) const {
        return (static_cast<std::size_t>(k) * static_cast<std::size_t>(n[1]) + static_cast<std::size_t>(j)) *
                   static_cast<std::size_t>(n[0]) +
               static_cast<std::size_t>(i);
    }
    std::size_t Count() const { return static_cast<std::size_t>(n[0]) * n[1] * n[2]; }
    Vec3 Point(int i, int j, int k) const { return origin + Vec3(i, j, k) * cell; }
};

// Engine axes (left-handed, y up) to printer axes (right-handed, z up): the same shape, unmirrored.
Vec3 ToPrinter(const Vec3& p) { return {p.x, p.z, p.y}; }

std::vector<Triangle> PrinterTriangles(const PieceModel& model) {
    std::vector<Triangle> out;
    for (const PieceModelPart& part : model.parts) {
        // The scale is applied after the part's own matrix, so offsets between parts grow along
        // with the parts.
        const engine::Mat4 place = glm::scale(engine::Mat4(1.0f), Vec3(kMillimetresPerUnit)) * part.local;
        const auto& v = part.mesh->Vertices();
        const auto& t = part.mesh->Triangles();
        // Written as i + 2 < size so that an empty list or an incomplete last triple is passed
        // over.
        for (std::size_t i = 0; i + 2 < t.size(); i += 3)
            out.push_back({ToPrinter(engine::TransformPoint(place, v[static_cast<std::size_t>(t[i])])),
                           ToPrinter(engine::TransformPoint(place, v[static_cast<std::size_t>(t[i + 1])])),
                           ToPrinter(engine::TransformPoint(place, v[static_cast<std::size_t>(t[i + 2])]))});
    }
    return out;
}

// Closest point on a triangle (after Ericson, Real-Time Collision Detection 5.1.5).
Vec3 ClosestOnTriangle(const Vec3& p, const Triangle& t) {
    const Vec3 ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    // The tests go corner, corner, edge, and so on; the first region that holds p decides, so
    // their order matters.
    if (d1 <= 0.0f && d2 <= 0.0f) return t.a;
    const Vec3 bp = p - t.b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return t.b;
    const float vc = d1 * d4 - d3 * d2;
    // The quotient is the share of the way from a to b. For a = (0,0,0), b = (4,0,0), c = (0,4,0)
    // and p = (1,-1,0), d1 is 4 and d3 is -12, so 4 / 16 = 0.25 gives (1,0,0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return t.a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - t.c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return t.c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return t.a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Past all corners and edges, p lies over the face, and va, vb and vc are the unscaled weights
    // of the three corners.
    const float denom = 1.0f / (va + vb + vc);
    return t.a + ab * (vb * denom) + ac * (vc * denom);
}

// Marks samples within `radius` of any triangle: open sheets become solid plates.
void MarkNearSurface(const Grid& g, const std::vector<Triangle>& triangles, float radius,
                     std::vector<std::uint8_t>& solid) {
    for (const Triangle& t : triangles) {
        // The triangle's box, grown by the radius and measured in cells, limits the distance test
        // to samples that could pass it.
        const Vec3 lo = (glm::min(t.a, glm::min(t.b, t.c)) - radius - g.origin) / g.cell;
        const Vec3 hi = (glm::max(t.a, glm::max(t.b, t.c)) + radius - g.origin) / g.cell;
        int from[3], to[3];
        for (int a = 0; a < 3; ++a) {
            // Rounding up here and down below keeps to samples within the box; when none lie in
            // it, the loops don't run.
            from[a] = std::max(0, static_cast<int>(std::ceil(lo[a])));
            to[a] = std::min(g.n[a] - 1, static_cast<int>(std::floor(hi[a])));
        }
        for (int k = from[2]; k <= to[2]; ++k)
            for (int j = from[1]; j <= to[1]; ++j)
                for (int i = from[0]; i <= to[0]; ++i) {
                    const Vec3 p = g.Point(i, j, k);
                    const Vec3 d = p - ClosestOnTriangle(p, t);
                    if (glm::dot(d, d) <= radius * radius) solid[g.Index(i, j, k)] = 1;
                }
    }
}

// Inside by crossing parity along grid lines of one axis; each sample gets one vote per axis that
// finds it inside. An open shape (the body has no floor) fools one axis but rarely two.
void VoteInside(const Grid& g, const std::vector<Triangle>& triangles, int axis, std::vector<std::uint8_t>& votes) {
    // The other two axes in turn: 0 gives 1 and 2, 1 gives 2 and 0, 2 gives 0 and 1. The grid line
    // is fixed by its u and v and runs along axis.
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    // Triangles by the grid lines their shadow covers.
    std::vector<std::vector<std::uint32_t>> lines(static_cast<std::size_t>(g.n[u]) * g.n[v]);
    for (std::uint32_t i = 0; i < triangles.size(); ++i) {
        const Triangle& t = triangles[i];
        const float lu = (std::min({t.a[u], t.b[u], t.c[u]}) - g.origin[u]) / g.cell;
        const float hu = (std::max({t.a[u], t.b[u], t.c[u]}) - g.origin[u]) / g.cell;
        const float lv = (std::min({t.a[v], t.b[v], t.c[v]}) - g.origin[v]) / g.cell;
        const float hv = (std::max({t.a[v], t.b[v], t.c[v]}) - g.origin[v]) / g.cell;
        // The plain cast rounds down because these coordinates are positive: the margin puts the
        // shape more than three cells inside the grid.
        for (int b = std::max(0, static_cast<int>(std::ceil(lv))); b <= std::min(g.n[v] - 1, static_cast<int>(hv)); ++b)
            for (int a = std::max(0, static_cast<int>(std::ceil(lu))); a <= std::min(g.n[u] - 1, static_cast<int>(hu));
                 ++a)
                lines[static_cast<std::size_t>(b) * g.n[u] + a].push_back(i);
    }
    std::vector<float> hits;
    for (int b = 0; b < g.n[v]; ++b)
        for (int a = 0; a < g.n[u]; ++a) {
            const float pu = g.origin[u] + a * g.cell, pv = g.origin[v] + b * g.cell;
            hits.clear();
            for (std::uint32_t index : lines[static_cast<std::size_t>(b) * g.n[u] + a]) {
                const Triangle& t = triangles[index];
                // Barycentric coordinates of the line's foot in the triangle's shadow.
                const float x0 = t.a[u], y0 = t.a[v], x1 = t.b[u], y1 = t.b[v], x2 = t.c[u], y2 = t.c[v];
                // Twice the signed area of the shadow. Near zero the triangle is seen edge-on and
                // has no single crossing, so it is skipped.
                const float det = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
                if (std::fabs(det) < 1e-12f) continue;
                const float s = ((pu - x0) * (y2 - y0) - (x2 - x0) * (pv - y0)) / det;
                const float r = ((x1 - x0) * (pv - y0) - (pu - x0) * (y1 - y0)) / det;
                // Edges count as inside, so a line exactly through a seam would hit both
                // neighbours and flip twice. The grid's odd offset is there to avoid this.
                if (s < 0.0f || r < 0.0f || s + r > 1.0f) continue;
                hits.push_back(t.a[axis] + s * (t.b[axis] - t.a[axis]) + r * (t.c[axis] - t.a[axis]));
            }
            // With a single crossing, the samples beyond it would count as inside right up to the
            // grid's edge.
            if (hits.size() < 2) continue;
            std::sort(hits.begin(), hits.end());
            int cell[3];
            cell[u] = a;
            cell[v] = b;
            std::size_t h = 0;
            bool inside = false;
            for (int c = 0; c < g.n[axis]; ++c) {
                const float p = g.origin[axis] + c * g.cell;
                // Crossings at 1.5 and 3.5 make samples 2 and 3 inside: the first flips the state
                // before 2, the second before 4.
                while (h < hits.size() && hits[h] < p) {
                    inside = !inside;
                    ++h;
                }
                if (!inside) continue;
                cell[axis] = c;
                // One axis adds at most one vote to a sample, so the total runs from 0 to 3.
                ++votes[g.Index(cell[0], cell[1], cell[2])];
            }
        }
}

// One pass of a [1 2 1] / 4 filter along each axis.
std::vector<float> Smooth(const Grid& g, const std::vector<std::uint8_t>& solid) {
    std::vector<float> field(solid.begin(), solid.end()), next(field.size());
    for (int axis = 0; axis < 3; ++axis) {
        // Distance in the flat array between neighbours along this axis.
        const std::size_t stride = axis == 0   ? 1
                                   : axis == 1 ? static_cast<std::size_t>(g.n[0])
                                               : static_cast<std::size_t>(g.n[0]) * g.n[1];
        for (int k = 0; k < g.n[2]; ++k)
            for (int j = 0; j < g.n[1]; ++j)
                for (int i = 0; i < g.n[0]; ++i) {
                    const int at[3] = {i, j, k};
                    const std::size_t c = g.Index(i, j, k);
                    // Samples outside the grid count as empty.
                    const float before = at[axis] > 0 ? field[c - stride] : 0.0f;
                    const float after = at[axis] + 1 < g.n[axis] ? field[c + stride] : 0.0f;
                    // A step 0, 0, 1, 1 becomes 0, 0.25, 0.75, 1, so the surface falls halfway
                    // between the samples. Results go to a second buffer because the neighbours
                    // still need the old values.
                    next[c] = 0.25f * before + 0.5f * field[c] + 0.25f * after;
                }
        field.swap(next);
    }
    return field;
}

// Marching tetrahedra over the six tetrahedra of each cube that share its main diagonal: the
// diagonals on shared faces agree between neighbours, so the surface closes everywhere.
class TetraMesher {
public:
    // Grid and field are held by reference and must outlive the mesher; vertices and triangles are
    // appended to out.
    TetraMesher(const Grid& g, const std::vector<float>& field, StlSolid& out) : g_(g), field_(field), out_(out) {}

    void Run() {
        // Each row is an order of stepping along the axes from a cube's low corner to its far one:
        // {0, 1, 2} visits 000, 100, 110, 111. The six orders fill the cube without overlap.
        static constexpr int kPaths[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (int k = 0; k + 1 < g_.n[2]; ++k)
            for (int j = 0; j + 1 < g_.n[1]; ++j)
                for (int i = 0; i + 1 < g_.n[0]; ++i) {
                    int insideCorners = 0;
                    // The bits of c pick the corner: 5 is one step along x and z.
                    for (int c = 0; c < 8; ++c)
                        insideCorners += Inside({i + (c & 1), j + ((c >> 1) & 1), k + ((c >> 2) & 1)});
                    // A cube wholly in or out holds no surface, which spares the tetrahedra for
                    // nearly all of the grid's empty space.
                    if (insideCorners == 0 || insideCorners == 8) continue;
                    for (const auto& path : kPaths) {
                        std::array<std::array<int, 3>, 4> tet;
                        tet[0] = {i, j, k};
                        tet[1] = tet[0];
                        tet[1][static_cast<std::size_t>(path[0])] += 1;
                        tet[2] = tet[1];
                        tet[2][static_cast<std::size_t>(path[1])] += 1;
                        tet[3] = {i + 1, j + 1, k + 1};
                        Tetra(tet);
                    }
                }
    }

private:
    using Corner = std::array<int, 3>;
    // A sample of exactly one half counts as outside.
    static constexpr float kIso = 0.5f;

    float Value(const Corner& c) const { return field_[g_.Index(c[0], c[1], c[2])]; }
    bool Inside(const Corner& c) const { return Value(c) > kIso; }

    // The surface's vertex on the edge between two corners, one per edge of the grid.
    std::uint32_t EdgeVertex(Corner a, Corner b) {
        // Edges always join a corner to one that is no lower on any axis.
        if (a[0] > b[0] || a[1] > b[1] || a[2] > b[2]) std::swap(a, b);
        // One bit per axis that the edge moves along, so 1 to 7: a diagonal in x and y is 3.
        const int direction = (b[0] - a[0]) | ((b[1] - a[1]) << 1) | ((b[2] - a[2]) << 2);
        // Eight keys per low corner leave room for the seven directions, so no two edges share
        // one. Tetrahedra that meet at an edge thus get the same vertex, which is what closes the
        // surface.
        const std::uint64_t key = g_.Index(a[0], a[1], a[2]) * 8 + static_cast<std::uint64_t>(direction);
        if (auto it = vertices_.find(key); it != vertices_.end()) return it->second;
        // Tetra asks only for edges between an inside and an outside corner, so the two values
        // differ and the division below is defined.
        const float fa = Value(a), fb = Value(b);
        // Kept off the corners so that two edges never put a vertex on the same point.
        const float t = std::clamp((kIso - fa) / (fb - fa), 0.02f, 0.98f);
        const Vec3 pa = g_.Point(a[0], a[1], a[2]), pb = g_.Point(b[0], b[1], b[2]);
        out_.vertices.push_back(pa + (pb - pa) * t);
        const auto index = static_cast<std::uint32_t>(out_.vertices.size() - 1);
        vertices_.emplace(key, index);
        return index;
    }

    void Emit(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        out_.triangles.insert(out_.triangles.end(), {a, b, c});
    }

    void Tetra(const std::array<Corner, 4>& tet) {
        std::array<int, 4> in{}, out{};
        int nIn = 0, nOut = 0;
        for (int c = 0; c < 4; ++c) {
            if (Inside(tet[static_cast<std::size_t>(c)]))
                in[static_cast<std::size_t>(nIn++)] = c;
            else
                out[static_cast<std::size_t>(nOut++)] = c;
        }
        if (nIn == 0 || nOut == 0) return;
        auto P = [&](int c) {
            return g_.Point(tet[static_cast<std::size_t>(c)][0], tet[static_cast<std::size_t>(c)][1],
                            tet[static_cast<std::size_t>(c)][2]);
        };
        // Outward: from the inside corners towards the outside ones.
        Vec3 outward(0.0f);
        // Uses the grid corners rather than the new vertices, so the direction is clear even when
        // the patch is tiny.
        for (int c = 0; c < nOut; ++c) outward += P(out[static_cast<std::size_t>(c)]) / static_cast<float>(nOut);
        for (int c = 0; c < nIn; ++c) outward -= P(in[static_cast<std::size_t>(c)]) / static_cast<float>(nIn);
        auto edge = [&](int a, int b) {
            return EdgeVertex(tet[static_cast<std::size_t>(a)], tet[static_cast<std::size_t>(b)]);
        };
        // One corner cut off gives a triangle, a two-two split a quad. The quad's neighbours share
        // a corner of the tetrahedron, which keeps its outline from crossing itself.
        std::vector<std::uint32_t> ring;
        if (nIn == 1)
            ring = {edge(in[0], out[0]), edge(in[0], out[1]), edge(in[0], out[2])};
        else if (nOut == 1)
            ring = {edge(in[0], out[0]), edge(in[1], out[0]), edge(in[2], out[0])};
        else
            ring = {edge(in[0], out[0]), edge(in[0], out[1]), edge(in[1], out[1]), edge(in[1], out[0])};
        // Newell's normal of the ring decides its turn once for the whole ring.
        Vec3 normal(0.0f);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vec3& p = out_.vertices[ring[i]];
            const Vec3& q = out_.vertices[ring[(i + 1) % ring.size()]];
            normal += glm::cross(p, q);
        }
        // Makes the ring run anticlockwise seen from outside, which EncodeStl relies on for its
        // normals.
        if (glm::dot(normal, outward) < 0.0f) std::reverse(ring.begin(), ring.end());
        Emit(ring[0], ring[1], ring[2]);
        if (ring.size() == 4) Emit(ring[0], ring[2], ring[3]);
    }

    const Grid& g_;
    const std::vector<float>& field_;
    StlSolid& out_;
    std::unordered_map<std::uint64_t, std::uint32_t> vertices_;
};

}  // namespace

StlSolid MakePrintableSolid(const PieceModel& model, const StlOptions& options) {
    StlSolid solid;
    const std::vector<Triangle> triangles = PrinterTriangles(model);
    if (triangles.empty()) return solid;
    Vec3 lo(1e30f), hi(-1e30f);
    for (const Triangle& t : triangles)
        for (const Vec3& p : {t.a, t.b, t.c}) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    const Vec3 extent = hi - lo;
    Grid g;
    // A 120 mm longest side with maxCells at 200 gives 0.6 mm, unless minCellMm is larger. The
    // margins add cells on top of maxCells, and memory grows with the cube of the count.
    g.cell = std::max(options.minCellMm,
                      std::max({extent.x, extent.y, extent.z}) / static_cast<float>(std::max(8, options.maxCells)));
    // A flat sheet square to an axis then marks at least two layers. A single layer would blur to
    // 0.25, 0.5, 0.25, never exceed one half and vanish from the solid.
    const float radius = g.cell;
    // A margin of empty samples all round keeps the surface closed at the grid's edge; the odd
    // offset keeps grid lines off the vertices and seams of the shapes.
    const Vec3 margin(radius + 2.5f * g.cell);
    // Marks reach one cell past the shape and the blur one more, so a margin above three cells
    // leaves the outermost samples at zero.
    g.origin = lo - margin + Vec3(0.1234567f, 0.2345678f, 0.3456789f) * g.cell;
    for (int a = 0; a < 3; ++a) g.n[a] = static_cast<int>(std::ceil((extent[a] + 2.0f * margin[a]) / g.cell)) + 1;

    std::vector<std::uint8_t> votes(g.Count(), 0), near(g.Count(), 0);
    for (int axis = 0; axis < 3; ++axis) VoteInside(g, triangles, axis, votes);
    MarkNearSurface(g, triangles, radius, near);
    // Near the skin, or inside by two axes of three. The result is 0 or 1, which the one-half
    // level of the mesher counts on.
    for (std::size_t i = 0; i < votes.size(); ++i) near[i] = near[i] || votes[i] >= 2;
    const std::vector<float> field = Smooth(g, near);
    TetraMesher(g, field, solid).Run();

    // Measured afresh, because marking and blurring have moved the surface away from the original
    // box.
    Vec3 slo(1e30f), shi(-1e30f);
    for (const Vec3& p : solid.vertices) {
        slo = glm::min(slo, p);
        shi = glm::max(shi, p);
    }
    // Standing on the bed at z = 0, centred on the origin.
    const Vec3 shift(-(slo.x + shi.x) * 0.5f, -(slo.y + shi.y) * 0.5f, -slo.z);
    for (Vec3& p : solid.vertices) p += shift;
    // Without vertices the box is still inside out, so the size is set to zero instead.
    solid.size = solid.vertices.empty() ? Vec3(0.0f) : shi - slo;
    return solid;
}

// The layout is an 80-byte header, a 4-byte count and 50 bytes per triangle, so two triangles make
// 184 bytes.
std::vector<std::uint8_t> EncodeStl(const StlSolid& solid, const std::string& title) {
    std::vector<std::uint8_t> out(80, 0);
    // Not starting with "solid", which would mark an ASCII file.
    const std::string header = fmt::format("Kilnvale piece {} | units: millimetres | {:.1f} x {:.1f} x {:.1f} mm",
                                           title, solid.size.x, solid.size.y, solid.size.z);
    // A longer header is cut at 80 bytes, so a long title pushes the dimensions out; a shorter one
    // stays padded with zeros.
    std::memcpy(out.data(), header.data(), std::min<std::size_t>(header.size(), 80));
    // Copies bytes as they lie in memory, so it needs a little-endian machine, the byte order of
    // STL, and a Vec3 of three packed floats.
    auto put = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    const auto count = static_cast<std::uint32_t>(solid.triangles.size() / 3);
    put(&count, 4);
    for (std::size_t i = 0; i + 2 < solid.triangles.size(); i += 3) {
        const Vec3& a = solid.vertices[solid.triangles[i]];
        const Vec3& b = solid.vertices[solid.triangles[i + 1]];
        const Vec3& c = solid.vertices[solid.triangles[i + 2]];
        Vec3 n = glm::cross(b - a, c - a);
        const float length = glm::length(n);
        // A triangle without area gets a zero normal rather than a division by zero.
        n = length > 0.0f ? n / length : Vec3(0.0f);
        for (const Vec3& v : {n, a, b, c}) put(&v, 12);
        const std::uint16_t attributes = 0;
        put(&attributes, 2);
    }
    return out;
}

}  // namespace Kilnvale
