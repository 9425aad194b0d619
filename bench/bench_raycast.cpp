// Ray casts at a vessel that is edited in place every frame, as the wheel does while throwing:
// push a band of the wall, bring the collision tree up to date, cast 31 rays at the wall. The
// baseline does the same edit and tests every triangle for the same 31 rays. Ratios against the
// baseline are printed after the table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

#include "engine/mesh/MeshGenerators.h"
#include "engine/physics/MeshCollisionTree.h"
#include "engine/physics/RaycastBruteForce.h"

namespace {

using namespace engine;

constexpr int kSegments = 40;  // 41 columns with the seam
constexpr int kWallRings = 21;
constexpr int kRays = 31;
constexpr float kInf = std::numeric_limits<float>::infinity();

// A thrown cylinder: 21 rings up the outside, 21 down the inside: 41 x 42 = 1,722 vertices.
std::shared_ptr<Mesh> MakeVessel() {
    std::vector<Vec2> profile;
    for (int i = 0; i < kWallRings; ++i) profile.push_back({1.0f, 2.0f * static_cast<float>(i) / (kWallRings - 1)});
    for (int i = 0; i < kWallRings; ++i)
        profile.push_back({0.85f, 2.0f - 1.8f * static_cast<float>(i) / (kWallRings - 1)});
    return MeshGen::Lathe(profile, kSegments);
}

// Rays from just outside the wall inwards and from the hollow outwards, spread over height and a
// quarter turn, like the probes of a hand on the clay.
std::vector<Ray> MakeRays() {
    std::vector<Ray> rays;
    for (int i = 0; i < kRays; ++i) {
        const float angle = 0.5f * kPi * static_cast<float>(i) / kRays + 0.1f;
        const Vec3 radial(std::cos(angle), 0.0f, std::sin(angle));
        const float y = 0.3f + 1.4f * static_cast<float>(i) / (kRays - 1);
        if (i % 3 == 2)
            rays.push_back({Vec3(0.0f, y, 0.0f) + radial * 0.4f, radial});
        else
            rays.push_back({Vec3(0.0f, y, 0.0f) + radial * 1.3f, -radial});
    }
    return rays;
}

struct Scene {
    std::shared_ptr<Mesh> vessel = MakeVessel();
    std::vector<Vec3> rest = vessel->Vertices();
    std::vector<Vec3> work = rest;
    std::vector<Ray> rays = MakeRays();
    int frame = 0;

    // Pushes the rings around mid-height outwards by an amount that changes every frame.
    void Edit() {
        const float push = 1.0f + 0.08f * std::sin(0.3f * static_cast<float>(frame++));
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const Vec3& p = rest[i];
            const float band = std::max(0.0f, 1.0f - std::fabs(p.y - 1.0f) / 0.4f);
            const float scale = 1.0f + (push - 1.0f) * band;
            work[i] = Vec3(p.x * scale, p.y, p.z * scale);
        }
        vessel->SetVertices(work);
    }
};

// Refuses to measure anything if the tree and the baseline disagree or the rays miss.
void CheckAgreement() {
    Scene scene;
    MeshCollisionTree tree(*scene.vessel);
    for (int f = 0; f < 8; ++f) {
        scene.Edit();
        tree.Sync(*scene.vessel);
        for (const Ray& ray : scene.rays) {
            ShapeHit a, b;
            const bool ha = tree.Raycast(ray, kInf, a), hb = RaycastBruteForce(*scene.vessel, ray, kInf, b);
            if (!ha || !hb || std::fabs(a.t - b.t) > 1e-5f) {
                std::fprintf(stderr, "bench_raycast: tree and brute force disagree\n");
                std::exit(1);
            }
        }
    }
}

void BM_EditSyncCast_Tree(benchmark::State& state) {
    Scene scene;
    MeshCollisionTree tree(*scene.vessel);
    for (auto _ : state) {
        scene.Edit();
        tree.Sync(*scene.vessel);
        for (const Ray& ray : scene.rays) {
            ShapeHit hit;
            benchmark::DoNotOptimize(tree.Raycast(ray, kInf, hit));
        }
    }
}
BENCHMARK(BM_EditSyncCast_Tree);

void BM_EditCast_BruteForce(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Edit();
        for (const Ray& ray : scene.rays) {
            ShapeHit hit;
            benchmark::DoNotOptimize(RaycastBruteForce(*scene.vessel, ray, kInf, hit));
        }
    }
}
BENCHMARK(BM_EditCast_BruteForce);

void BM_EditOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Edit();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EditOnly);

void BM_Casts_Tree(benchmark::State& state) {
    Scene scene;
    MeshCollisionTree tree(*scene.vessel);
    for (auto _ : state) {
        for (const Ray& ray : scene.rays) {
            ShapeHit hit;
            benchmark::DoNotOptimize(tree.Raycast(ray, kInf, hit));
        }
    }
}
BENCHMARK(BM_Casts_Tree);

void BM_Casts_BruteForce(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        for (const Ray& ray : scene.rays) {
            ShapeHit hit;
            benchmark::DoNotOptimize(RaycastBruteForce(*scene.vessel, ray, kInf, hit));
        }
    }
}
BENCHMARK(BM_Casts_BruteForce);

void BM_Refit(benchmark::State& state) {
    Scene scene;
    MeshCollisionTree tree(*scene.vessel);
    for (auto _ : state) {
        tree.Refit(*scene.vessel);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Refit);

void BM_Rebuild(benchmark::State& state) {
    Scene scene;
    MeshCollisionTree tree;
    for (auto _ : state) {
        tree.Rebuild(*scene.vessel);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Rebuild);

// Keeps each benchmark's time per iteration to print ratios once the table is done.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds_[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
    }

    void PrintRatios() const {
        std::printf("\nRatios (same run):\n");
        Ratio("frame, brute force / tree (edit + 31 casts)", "BM_EditCast_BruteForce", "BM_EditSyncCast_Tree");
        Ratio("31 casts, brute force / tree", "BM_Casts_BruteForce", "BM_Casts_Tree");
        Ratio("refit / 31 brute-force casts", "BM_Refit", "BM_Casts_BruteForce");
        Ratio("refit / 31 tree casts", "BM_Refit", "BM_Casts_Tree");
        Ratio("rebuild / refit", "BM_Rebuild", "BM_Refit");
        Ratio("rebuild / 31 brute-force casts", "BM_Rebuild", "BM_Casts_BruteForce");
        Ratio("mesh edit / tree frame", "BM_EditOnly", "BM_EditSyncCast_Tree");
    }

private:
    void Ratio(const char* label, const std::string& numerator, const std::string& denominator) const {
        const auto n = seconds_.find(numerator), d = seconds_.find(denominator);
        if (n == seconds_.end() || d == seconds_.end() || d->second <= 0.0) return;
        std::printf("  %-48s %8.2f\n", label, n->second / d->second);
    }

    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    CheckAgreement();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
