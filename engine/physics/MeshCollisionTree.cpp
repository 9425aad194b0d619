/*
 * Builds a binary tree of boxes over a mesh's triangles, keeps it in step with vertex edits and
 * finds the nearest front-face hit of a ray. A build sorts the usable triangles into ranges, one
 * per leaf, and a bottom-up pass then computes the boxes from the stored vertices. The same pass
 * serves later refits, and the cost it returns tells Sync when the tree's shape no longer suits
 * the mesh. Casts read only the stored copies, so a changed mesh has no effect on them until Sync,
 * Refit or Rebuild has run.
 */
#include "engine/physics/MeshCollisionTree.h"

#include "engine/physics/RayTriangle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int kLeafSize = 4;
constexpr int kBinCount = 12;
// Past this depth splits are plain medians, which keeps the depth (and the cast stack) bounded
// whatever the triangles look like.
constexpr int kMaxSahDepth = 48;
// A cast holds at most one pending sibling per level. Below depth 48 the ranges halve, and 32-bit
// item numbers allow about 29 halvings down to a leaf, so the depth stays under 80.
constexpr int kStackSize = 128;
// Rebuild once refits have made the tree this much more expensive to walk than when it was built.
constexpr float kRebuildCostRatio = 2.0f;
// Widens the far end of a slab interval so that rounding never culls a box the ray grazes.
constexpr float kSlabSlack = 1.0f + 8.0f * std::numeric_limits<float>::epsilon();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Only ever asked of boxes that hold something, so max >= min.
float HalfArea(const Vec3& min, const Vec3& max) {
    const Vec3 d = max - min;
    return d.x * d.y + d.y * d.z + d.z * d.x;
}

// Starts inside out, so the first point grown into it becomes both corners and growing by an empty
// box changes nothing. The half area of an empty box comes out infinite, so check that something
// is inside before using it.
struct Box {
    Vec3 min{kInf};
    Vec3 max{-kInf};
    void Grow(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Grow(const Box& b) {
        min = glm::min(min, b.min);
        max = glm::max(max, b.max);
    }
    float HalfArea() const { return engine::HalfArea(min, max); }
};

// Boxes cover the edge slack the triangle test allows.
Box Padded(Box b) {
    const Vec3 size = b.max - b.min;
    // The longest side sets the pad for all three axes, so a flat box is widened across its thin
    // axis too. The added smallest normal float keeps the pad above zero when all corners
    // coincide.
    const float pad =
        4.0f * kTriangleEdgeSlack * std::max({size.x, size.y, size.z}) + std::numeric_limits<float>::min();
    b.min -= Vec3(pad);
    b.max += Vec3(pad);
    return b;
}

// Bin of a centroid coordinate; written so that NaN or infinite positions still land in a bin.
int BinOf(float coordinate, float base, float scale) {
    // With centroids from 2 to 8 the scale is 12 / 6 = 2: coordinate 5 lands in bin 6, and 8 would
    // give 12, one past the last bin, but for the clamp to 11.
    const float f = std::min((coordinate - base) * scale, static_cast<float>(kBinCount - 1));
    return f > 0.0f ? static_cast<int>(f) : 0;
}

struct SlabRay {
    Vec3 origin;
    Vec3 invDir;
};

SlabRay MakeSlabRay(const Ray& ray) {
    SlabRay r{ray.origin, Vec3(0.0f)};
    for (int a = 0; a < 3; ++a) {
        const float d = ray.direction[a];
        // A huge finite stand-in for 1/0 keeps 0 * inf (a NaN) out of the slab test.
        r.invDir[a] = std::fabs(d) > 1e-30f ? 1.0f / d : (d < 0.0f ? -1e30f : 1e30f);
    }
    return r;
}

// Parameter where the ray enters the box, or infinity when it misses it within [0, tMax].
float EnterBox(const Vec3& min, const Vec3& max, const SlabRay& ray, float tMax) {
    const Vec3 t0 = (min - ray.origin) * ray.invDir;
    const Vec3 t1 = (max - ray.origin) * ray.invDir;
    const Vec3 tNear = glm::min(t0, t1);
    const Vec3 tFar = glm::max(t0, t1);
    // Clamping to 0 makes a ray that starts inside the box enter at 0, and a box wholly behind the
    // origin fails the test because its exit is negative.
    const float enter = std::max(std::max(tNear.x, tNear.y), std::max(tNear.z, 0.0f));
    const float exit = std::min(std::min(tFar.x, tFar.y), std::min(tFar.z, tMax)) * kSlabSlack;
    return enter <= exit ? enter : kInf;
}

}  // namespace

// Splitting works on a list of item numbers, where every node owns a range that its children
// divide between them. Once the order is final, the triangles are copied into slots in that order,
// so a leaf needs just a first slot and a count.
void MeshCollisionTree::Rebuild(const Mesh& mesh) {
    nodes_.clear();
    corners_.clear();
    triangleIds_.clear();
    leaves_.clear();
    leafVertexIds_.clear();
    innerNodes_.clear();
    vertices_ = mesh.Vertices();
    indices_ = mesh.Triangles();
    revision_ = mesh.Revision();
    builtCost_ = 0.0f;

    // Triangles with indices outside the vertex list can never be hit; they stay out of the tree.
    // Degenerate ones stay in, since a later vertex edit may give them an area.
    std::vector<Box> boxes;
    // These arrays run in parallel, one entry per kept triangle, and ids leads back to the mesh's
    // numbering: if triangle 1 of 0, 1, 2 has a bad index, ids holds 0 and 2.
    std::vector<Vec3> centroids;
    std::vector<Corners> corners;
    std::vector<std::int32_t> ids;
    const std::size_t count = mesh.TriangleCount();
    boxes.reserve(count);
    centroids.reserve(count);
    corners.reserve(count);
    ids.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::int32_t c[3];
        if (!MeshTriangleCorners(vertices_, indices_, i, c)) continue;
        Box box;
        for (const std::int32_t index : c) box.Grow(vertices_[static_cast<std::size_t>(index)]);
        boxes.push_back(box);
        centroids.push_back((box.min + box.max) * 0.5f);
        corners.push_back({c[0], c[1], c[2]});
        ids.push_back(static_cast<std::int32_t>(i));
    }
    // Leaves before RefitBounds, which reads nodes_[0]. The revision is already stored, so Sync
    // does not try again until the mesh changes.
    if (ids.empty()) return;

    std::vector<std::int32_t> items(ids.size());
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = static_cast<std::int32_t>(i);

    // A node still to be filled, with its half-open range [begin, end) of items.
    struct Task {
        std::int32_t node, begin, end, depth;
    };
    std::vector<Task> tasks{{0, 0, static_cast<std::int32_t>(items.size()), 0}};
    nodes_.reserve(2 * items.size() / kLeafSize + 1);
    nodes_.push_back({});
    while (!tasks.empty()) {
        const Task task = tasks.back();
        tasks.pop_back();
        const std::int32_t itemCount = task.end - task.begin;
        // The range is never empty here, since both kinds of split leave at least one item on each
        // side. That matters because a count of 0 marks an inner node.
        if (itemCount <= kLeafSize) {
            nodes_[static_cast<std::size_t>(task.node)].first = task.begin;
            nodes_[static_cast<std::size_t>(task.node)].count = itemCount;
            continue;
        }
        const auto itemAt = [&](std::int32_t i) {
            return static_cast<std::size_t>(items[static_cast<std::size_t>(i)]);
        };
        // Bins span the centroids rather than the triangle boxes, so a few large triangles do not
        // squeeze the rest into a few bins.
        Box centroidBox;
        for (std::int32_t i = task.begin; i < task.end; ++i) centroidBox.Grow(centroids[itemAt(i)]);
        const Vec3 extent = centroidBox.max - centroidBox.min;

        // Binned surface-area split: the cut between bins with the least area-weighted cost.
        int bestAxis = -1, bestCut = 0;
        float bestCost = kInf;
        if (task.depth < kMaxSahDepth) {
            for (int axis = 0; axis < 3; ++axis) {
                // Skips an axis on which the centroids coincide, which would divide by zero below;
                // written this way it rejects NaN too.
                if (!(extent[axis] > 0.0f)) continue;
                std::array<Box, kBinCount> bins{};
                std::array<int, kBinCount> binCounts{};
                const float scale = kBinCount / extent[axis];
                for (std::int32_t i = task.begin; i < task.end; ++i) {
                    const std::size_t item = itemAt(i);
                    const int bin = BinOf(centroids[item][axis], centroidBox.min[axis], scale);
                    bins[static_cast<std::size_t>(bin)].Grow(boxes[item]);
                    ++binCounts[static_cast<std::size_t>(bin)];
                }
                // Sweeping from the right first stores the cost of bins b to 11 for each b, so the
                // left sweep can price each cut without going over the items again.
                std::array<float, kBinCount> rightCost{};
                Box right;
                // The count guards the area: an empty side would give infinity times 0, a NaN.
                int rightCount = 0;
                for (int b = kBinCount - 1; b > 0; --b) {
                    right.Grow(bins[static_cast<std::size_t>(b)]);
                    rightCount += binCounts[static_cast<std::size_t>(b)];
                    rightCost[static_cast<std::size_t>(b)] =
                        rightCount > 0 ? right.HalfArea() * static_cast<float>(rightCount) : kInf;
                }
                Box left;
                int leftCount = 0;
                for (int cut = 1; cut < kBinCount; ++cut) {
                    left.Grow(bins[static_cast<std::size_t>(cut - 1)]);
                    leftCount += binCounts[static_cast<std::size_t>(cut - 1)];
                    // A cut with all items on one side would make an empty child and another as
                    // large as its parent.
                    if (leftCount == 0 || leftCount == itemCount) continue;
                    const float cost =
                        left.HalfArea() * static_cast<float>(leftCount) + rightCost[static_cast<std::size_t>(cut)];
                    // With 4 items in bins 0 to 2 and 6 in bins 9 to 11, cuts 3 to 9 all cost the
                    // same, and the strict comparison keeps the first of them, 3.
                    if (cost < bestCost) {
                        bestCost = cost;
                        bestAxis = axis;
                        bestCut = cut;
                    }
                }
            }
        }

        std::int32_t mid;
        if (bestAxis >= 0) {
            const float scale = kBinCount / extent[bestAxis];
            const float base = centroidBox.min[bestAxis];
            // Must use the same bin function, base and scale as the counting above; otherwise an
            // item could change sides and leave one of them empty.
            const auto split =
                std::partition(items.begin() + task.begin, items.begin() + task.end, [&](std::int32_t item) {
                    return BinOf(centroids[static_cast<std::size_t>(item)][bestAxis], base, scale) < bestCut;
                });
            mid = static_cast<std::int32_t>(split - items.begin());
        } else {
            // Too deep, or every centroid in one spot: halve by the widest axis.
            const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
            // Halves by position, so it makes progress even when all centroids are equal: 9 items
            // from 20 on give mid = 24, with 4 on the left and 5 on the right.
            mid = task.begin + itemCount / 2;
            std::nth_element(items.begin() + task.begin, items.begin() + mid, items.begin() + task.end,
                             [&](std::int32_t a, std::int32_t b) {
                                 return centroids[static_cast<std::size_t>(a)][axis] <
                                        centroids[static_cast<std::size_t>(b)][axis];
                             });
        }

        // Both children are appended together, so the parent stores the left index alone, and a
        // child's index is always above its parent's. The nodes are reached by index because
        // push_back may move them.
        const auto left = static_cast<std::int32_t>(nodes_.size());
        nodes_[static_cast<std::size_t>(task.node)].first = left;
        nodes_[static_cast<std::size_t>(task.node)].count = 0;
        nodes_.push_back({});
        nodes_.push_back({});
        tasks.push_back({left + 1, mid, task.end, task.depth + 1});
        tasks.push_back({left, task.begin, mid, task.depth + 1});
    }

    triangleIds_.resize(items.size());
    corners_.resize(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        triangleIds_[k] = ids[static_cast<std::size_t>(items[k])];
        corners_[k] = corners[static_cast<std::size_t>(items[k])];
    }
    std::vector<std::int32_t> used;
    // Walking backwards meets children before their parents, the order in which RefitBounds has to
    // merge boxes.
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        const Node& node = nodes_[i];
        if (node.count == 0) {
            innerNodes_.push_back(static_cast<std::int32_t>(i));  // children come after parents
            continue;
        }
        used.clear();
        for (std::int32_t s = node.first; s < node.first + node.count; ++s) {
            const Corners& c = corners_[static_cast<std::size_t>(s)];
            used.insert(used.end(), {c.a, c.b, c.c});
        }
        // Two triangles that share an edge list 6 corners but only 4 distinct vertices, so each
        // refit reads 4 positions for that leaf.
        std::sort(used.begin(), used.end());
        used.erase(std::unique(used.begin(), used.end()), used.end());
        leaves_.push_back({static_cast<std::int32_t>(i), static_cast<std::int32_t>(leafVertexIds_.size()),
                           static_cast<std::int32_t>(used.size())});
        leafVertexIds_.insert(leafVertexIds_.end(), used.begin(), used.end());
    }
    // The nodes have no boxes until this call; its result is the baseline for Sync.
    builtCost_ = RefitBounds();
}

// Compares sizes only and ignores the cost, so the caller answers for the index list being the
// same and for a tree that has become slow to walk. Sync checks both.
void MeshCollisionTree::Refit(const Mesh& mesh) {
    if (nodes_.empty() || mesh.VertexCount() != vertices_.size() || mesh.Triangles().size() != indices_.size()) {
        Rebuild(mesh);
        return;
    }
    vertices_ = mesh.Vertices();  // same size: no allocation
    RefitBounds();
    revision_ = mesh.Revision();
}

MeshCollisionTree::SyncResult MeshCollisionTree::Sync(const Mesh& mesh) {
    if (revision_ == mesh.Revision()) return SyncResult::Unchanged;
    // Compares the indices themselves, as an edit may rewire triangles without changing their
    // number. The revision test above spares unchanged meshes this pass over the list.
    if (nodes_.empty() || mesh.VertexCount() != vertices_.size() || mesh.Triangles() != indices_) {
        Rebuild(mesh);
        return SyncResult::Rebuilt;
    }
    vertices_ = mesh.Vertices();
    revision_ = mesh.Revision();
    // A tree built at cost 6 is kept up to 12 and rebuilt at 13. The rebuild also sets a new
    // baseline, so later edits are measured against the new shape.
    if (RefitBounds() > kRebuildCostRatio * builtCost_) {
        Rebuild(mesh);
        return SyncResult::Rebuilt;
    }
    return SyncResult::Refitted;
}

// Needs at least one node, and as many vertices as at the build, since the stored vertex numbers
// are not checked again.
float MeshCollisionTree::RefitBounds() {
    // Alongside the boxes, the surface-area cost: each box's area times what a ray that enters it
    // has to test.
    float cost = 0.0f;
    for (const Leaf& leaf : leaves_) {
        Box box;
        for (std::int32_t k = leaf.firstVertex; k < leaf.firstVertex + leaf.vertexCount; ++k)
            box.Grow(vertices_[static_cast<std::size_t>(leafVertexIds_[static_cast<std::size_t>(k)])]);
        // Only leaves are padded; inner boxes merge their children's boxes and so take over the
        // padding.
        box = Padded(box);
        Node& node = nodes_[static_cast<std::size_t>(leaf.node)];
        node.min = box.min;
        node.max = box.max;
        cost += HalfArea(box.min, box.max) * static_cast<float>(node.count);
    }
    for (const std::int32_t i : innerNodes_) {
        Node& node = nodes_[static_cast<std::size_t>(i)];
        const Node& l = nodes_[static_cast<std::size_t>(node.first)];
        const Node& r = nodes_[static_cast<std::size_t>(node.first) + 1];
        node.min = glm::min(l.min, r.min);
        node.max = glm::max(l.max, r.max);
        cost += HalfArea(node.min, node.max);
    }
    // Dividing by the root's area stops mere growth of the mesh from looking like a worse tree.
    // With a root of area 10 and two leaves of areas 4 and 6 holding 3 triangles each, the cost is
    // (12 + 18 + 10) / 10 = 4.
    const float rootArea = HalfArea(nodes_[0].min, nodes_[0].max);
    return rootArea > 0.0f ? cost / rootArea : 0.0f;
}

Bounds MeshCollisionTree::GetBounds() const {
    if (nodes_.empty()) return {};
    // The root box includes the leaf padding, so it is slightly larger than the triangles
    // themselves.
    return {nodes_[0].min, nodes_[0].max};
}

// Walks the tree depth first, nearer child first, and shrinks the search range to the best hit so
// far. On a miss the out parameter is left untouched.
bool MeshCollisionTree::Raycast(const Ray& ray, float maxT, ShapeHit& out) const {
    // The negated comparison turns away a NaN limit as well as a negative one.
    if (nodes_.empty() || !(maxT >= 0.0f)) return false;
    const SlabRay slab = MakeSlabRay(ray);
    if (EnterBox(nodes_[0].min, nodes_[0].max, slab, maxT) == kInf) return false;

    // Keeps the entry distance, so a sibling can be dropped later without testing its box again.
    struct Pending {
        std::int32_t node;
        float enter;
    };
    std::array<Pending, kStackSize> stack;
    int top = 0;
    float best = maxT;
    int bestSlot = -1;
    float bestU = 0.0f, bestV = 0.0f;
    std::int32_t current = 0;
    while (true) {
        const Node& node = nodes_[static_cast<std::size_t>(current)];
        bool descended = false;
        if (node.count > 0) {
            for (std::int32_t s = node.first; s < node.first + node.count; ++s) {
                const Corners& c = corners_[static_cast<std::size_t>(s)];
                float t, u, v;
                // The first hit is accepted even at exactly maxT; later ones must be strictly
                // nearer, so of two triangles hit at the same t the one visited first stays.
                if (IntersectFrontTriangle(ray, vertices_[static_cast<std::size_t>(c.a)],
                                           vertices_[static_cast<std::size_t>(c.b)],
                                           vertices_[static_cast<std::size_t>(c.c)], best, t, u, v) &&
                    (bestSlot < 0 || t < best)) {
                    best = t;
                    bestSlot = s;
                    bestU = u;
                    bestV = v;
                }
            }
        } else {
            std::int32_t nearChild = node.first, farChild = node.first + 1;
            const Node& a = nodes_[static_cast<std::size_t>(nearChild)];
            const Node& b = nodes_[static_cast<std::size_t>(farChild)];
            float nearEnter = EnterBox(a.min, a.max, slab, best);
            float farEnter = EnterBox(b.min, b.max, slab, best);
            // A missed box has an infinite entry, so it ends up as the far child; if the near one
            // is infinite too, neither is visited.
            if (farEnter < nearEnter) {
                std::swap(nearChild, farChild);
                std::swap(nearEnter, farEnter);
            }
            if (nearEnter != kInf) {
                if (farEnter != kInf) stack[static_cast<std::size_t>(top++)] = {farChild, farEnter};
                current = nearChild;
                descended = true;
            }
        }
        if (descended) continue;
        // Next pending box that could still hold something nearer than the best hit so far.
        bool next = false;
        while (top > 0) {
            const Pending p = stack[static_cast<std::size_t>(--top)];
            // With a best hit at 5, a box entered at 7 is dropped and one entered at 3 is walked.
            // The slack matches EnterBox, so rounding cannot drop a box that just touches the best
            // hit.
            if (p.enter <= best * kSlabSlack) {
                current = p.node;
                next = true;
                break;
            }
        }
        if (!next) break;
    }
    if (bestSlot < 0) return false;
    // The full hit is worked out once, for the winner only, with the slot turned back into the
    // mesh's own triangle number.
    const auto slot = static_cast<std::size_t>(bestSlot);
    const Corners& c = corners_[slot];
    FillTriangleHit(ray, vertices_[static_cast<std::size_t>(c.a)], vertices_[static_cast<std::size_t>(c.b)],
                    vertices_[static_cast<std::size_t>(c.c)], triangleIds_[slot], best, bestU, bestV, out);
    return true;
}

}  // namespace engine
