// Ray casts at a vessel that is edited in place every frame, as the wheel does while throwing:
// push a band of the wall, bring the collision tree up to date, cast 31 rays at the wall. The
// baseline does the same edit and tests every triangle for the same 31 rays. The headline is the
// game's own vessel (details 40, 10 layers: 1,722 vertices, 1,682 triangles); "/1" is one with
// ten times the columns. Ratios against the baseline are printed after the table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "bench/support/BenchMain.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/MeshCollisionTree.h"
#include "engine/physics/RaycastBruteForce.h"
#include "game/shaping/VesselMesh.h"
#include "game/shaping/WheelLayout.h"

namespace {

using namespace engine;
namespace L = Kilnvale::WheelLayout;

constexpr int kDetails[] = {40, 400};
constexpr int kRays = 31;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kVesselHeight = L::kHeight * L::kLayer;

std::shared_ptr<Mesh> MakeVessel(int details) {
    Kilnvale::VesselShape shape;
    shape.details = details;
    shape.height = L::kHeight;
    shape.layer = L::kLayer;
    shape.outerRadius = L::kOuterRadius;
    shape.innerRadius = L::kInnerRadius;
    Kilnvale::VesselMeshData data = Kilnvale::BuildVesselMesh(shape);
    auto mesh = std::make_shared<Mesh>("vessel");
    mesh->SetVertices(data.vertices);
    mesh->SetTriangles(data.triangles);
    mesh->RecalculateBounds();
    return mesh;
}

// Rays from just outside the wall inwards and from the hollow outwards, spread over height and a
// quarter turn, like the probes of a hand on the clay.
std::vector<Ray> MakeRays() {
    std::vector<Ray> rays;
    for (int i = 0; i < kRays; ++i) {
        const float angle = 0.5f * kPi * static_cast<float>(i) / kRays + 0.1f;
        const Vec3 radial(std::cos(angle), 0.0f, std::sin(angle));
        const float y = kVesselHeight * (0.15f + 0.7f * static_cast<float>(i) / (kRays - 1));
        if (i % 3 == 2)
            rays.push_back({Vec3(0.0f, y, 0.0f) + radial * (0.4f * L::kInnerRadius), radial});
        else
            rays.push_back({Vec3(0.0f, y, 0.0f) + radial * (1.3f * L::kOuterRadius), -radial});
    }
    return rays;
}

struct Scene {
    std::shared_ptr<Mesh> vessel;
    std::vector<Vec3> rest;
    std::vector<Vec3> work;
    std::vector<Ray> rays = MakeRays();
    int frame = 0;

    explicit Scene(int details = kDetails[0]) : vessel(MakeVessel(details)), rest(vessel->Vertices()), work(rest) {}

    // Pushes the rings around mid-height outwards by an amount that changes every frame.
    void Edit() {
        const float push = 1.0f + 0.08f * std::sin(0.3f * static_cast<float>(frame++));
        const float middle = 0.5f * kVesselHeight, band = 0.2f * kVesselHeight;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const Vec3& p = rest[i];
            const float weight = std::max(0.0f, 1.0f - std::fabs(p.y - middle) / band);
            const float scale = 1.0f + (push - 1.0f) * weight;
            work[i] = Vec3(p.x * scale, p.y, p.z * scale);
        }
        vessel->SetVertices(work);
    }
};

// Refuses to measure anything if the tree and the baseline disagree or the rays miss.
bool CheckAgreement(int details) {
    Scene scene(details);
    MeshCollisionTree tree(*scene.vessel);
    for (int f = 0; f < 8; ++f) {
        scene.Edit();
        tree.Sync(*scene.vessel);
        for (const Ray& ray : scene.rays) {
            ShapeHit a, b;
            const bool ha = tree.Raycast(ray, kInf, a), hb = RaycastBruteForce(*scene.vessel, ray, kInf, b);
            if (!ha || !hb || std::fabs(a.t - b.t) > 1e-5f) {
                std::fprintf(stderr, "bench_raycast: tree and brute force disagree (details %d)\n", details);
                return false;
            }
        }
    }
    return true;
}

void BM_EditSyncCast_Tree(benchmark::State& state) {
    Scene scene(kDetails[state.range(0)]);
    MeshCollisionTree tree(*scene.vessel);
    for (auto _ : state) {
        scene.Edit();
        tree.Sync(*scene.vessel);
        for (const Ray& ray : scene.rays) {
            ShapeHit hit;
            benchmark::DoNotOptimize(tree.Raycast(ray, kInf, hit));
        }
    }
    state.counters["triangles"] = static_cast<double>(scene.vessel->TriangleCount());
}
BENCHMARK(BM_EditSyncCast_Tree)->DenseRange(0, 1);

void BM_EditCast_BruteForce(benchmark::State& state) {
    Scene scene(kDetails[state.range(0)]);
    for (auto _ : state) {
        scene.Edit();
        for (const Ray& ray : scene.rays) {
            ShapeHit hit;
            benchmark::DoNotOptimize(RaycastBruteForce(*scene.vessel, ray, kInf, hit));
        }
    }
}
BENCHMARK(BM_EditCast_BruteForce)->DenseRange(0, 1);

void BM_EditOnly(benchmark::State& state) {
    Scene scene(kDetails[state.range(0)]);
    for (auto _ : state) {
        scene.Edit();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EditOnly)->DenseRange(0, 1);

void BM_Casts_Tree(benchmark::State& state) {
    Scene scene(kDetails[state.range(0)]);
    MeshCollisionTree tree(*scene.vessel);
    for (auto _ : state) {
        for (const Ray& ray : scene.rays) {
            ShapeHit hit;
            benchmark::DoNotOptimize(tree.Raycast(ray, kInf, hit));
        }
    }
}
BENCHMARK(BM_Casts_Tree)->DenseRange(0, 1);

void BM_Casts_BruteForce(benchmark::State& state) {
    Scene scene(kDetails[state.range(0)]);
    for (auto _ : state) {
        for (const Ray& ray : scene.rays) {
            ShapeHit hit;
            benchmark::DoNotOptimize(RaycastBruteForce(*scene.vessel, ray, kInf, hit));
        }
    }
}
BENCHMARK(BM_Casts_BruteForce)->DenseRange(0, 1);

void BM_Refit(benchmark::State& state) {
    Scene scene(kDetails[state.range(0)]);
    MeshCollisionTree tree(*scene.vessel);
    for (auto _ : state) {
        tree.Refit(*scene.vessel);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Refit)->DenseRange(0, 1);

void BM_Rebuild(benchmark::State& state) {
    Scene scene(kDetails[state.range(0)]);
    MeshCollisionTree tree;
    for (auto _ : state) {
        tree.Rebuild(*scene.vessel);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Rebuild)->DenseRange(0, 1);

const bench::StartHook checks([](int&, char**) {
    for (int details : kDetails)
        if (!CheckAgreement(details)) return 1;
    for (int size = 0; size < 2; ++size) {
        auto at = [size](const char* name) { return std::string(name) + "/" + std::to_string(size); };
        bench::AddHeading(size == 0 ? "the game's vessel" : "ten times the columns");
        bench::AddRatio("frame, brute force / tree (edit + 31 casts)", at("BM_EditCast_BruteForce"),
                        at("BM_EditSyncCast_Tree"));
        bench::AddRatio("31 casts, brute force / tree", at("BM_Casts_BruteForce"), at("BM_Casts_Tree"));
        bench::AddRatio("refit / 31 brute-force casts", at("BM_Refit"), at("BM_Casts_BruteForce"));
        bench::AddRatio("refit / 31 tree casts", at("BM_Refit"), at("BM_Casts_Tree"));
        bench::AddRatio("rebuild / refit", at("BM_Rebuild"), at("BM_Refit"));
        bench::AddRatio("rebuild / 31 brute-force casts", at("BM_Rebuild"), at("BM_Casts_BruteForce"));
        bench::AddRatio("mesh edit / tree frame", at("BM_EditOnly"), at("BM_EditSyncCast_Tree"));
    }
    return bench::kContinue;
});

}  // namespace
