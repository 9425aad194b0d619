// The clay-shaping hot paths against plain baselines measured in the same run:
//  - one wall-deformation frame of the wheel (push the walls, refit the collision tree, rescore the
//    31 built-in probes) against the same wall edit with every probe ray tested against every
//    triangle;
//  - the parts on their own, and the normal rebuild, at the default vessel (details 40, layer 10:
//    1,722 vertices), about 10x (details 400: 16,842) and about 100x (details 400, layer 100:
//    161,202), the vessel kept 0.2 high so the probes keep meeting it;
//  - one flattening strike, against the plain cost of any mesh edit (copy the vertices, recompute
//    bounds and normals).
// Ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/support/BenchMain.h"
#include "engine/core/Engine.h"
#include "engine/mesh/MeshGenerators.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RaycastBruteForce.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Scene.h"
#include "game/shaping/Clod.h"
#include "game/shaping/Pottery.h"
#include "game/shaping/ProbesMatcher.h"
#include "game/shaping/StepAccess.h"
#include "game/shaping/WheelLayout.h"

namespace {

using namespace engine;
using Kilnvale::Pottery;
namespace L = Kilnvale::WheelLayout;

struct Size {
    int details, layer;
};
constexpr Size kSizes[] = {{40, 10}, {400, 10}, {400, 100}};

// The wheel step's vessel at the layout's place, touched at the target height, with its scorer.
struct Wheel {
    Engine engine;
    Scene* scene = engine.Scenes().CreateScene("Bench");
    GameObject* holder = nullptr;
    Pottery* pottery = nullptr;
    Kilnvale::ProbesMatcher* matcher = nullptr;
    MeshCollider* collider = nullptr;
    int frame = 0;

    explicit Wheel(Size size) {
        GameObject* cameraObject = scene->AddRoot(std::make_unique<GameObject>("Main Camera"));
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetPosition({L::kAxisX, 0.15f, -0.6f});
        Camera* camera = cameraObject->AddComponent<Camera>();
        GameObject* wheel = scene->AddRoot(std::make_unique<GameObject>("zhuanpan"));
        wheel->transform()->SetPosition({L::kAxisX, L::kBaseY, L::kAxisZ});
        holder = wheel->AddChild(std::make_unique<GameObject>("GameObject"));
        GameObject* vessel = holder->AddChild(std::make_unique<GameObject>("Pottery"));
        vessel->AddComponent<MeshFilter>();
        collider = vessel->AddComponent<MeshCollider>();
        matcher = vessel->AddComponent<Kilnvale::ProbesMatcher>();
        pottery = vessel->AddComponent<Pottery>();
        pottery->details = size.details;
        pottery->layer = size.layer;
        pottery->Height = L::kHeight * static_cast<float>(L::kLayer) / static_cast<float>(size.layer);
        pottery->OuterRadius = L::kOuterRadius;
        pottery->InnerRadius = L::kInnerRadius;
        pottery->DropRatio = L::kDropRatio;
        pottery->Create();
        holder->transform()->Rotate(kUp, 17.0f);  // not at a special angle

        // One real press at the target height, so the deformation has its band.
        const Vec3 onWall{L::kAxisX + 0.05f, L::kTargetTouchY, -0.0866f};
        const Vec3 screen = camera->WorldToScreenPoint(onWall);
        Kilnvale::SetStepOperableOverride(true);
        engine.Feed().PointerDown({screen.x, screen.y});
        engine.Tick(1.0f / 60.0f);
        Kilnvale::SetStepOperableOverride(std::nullopt);
        if (std::fabs(pottery->SlipStartHitPos().y - L::kTargetTouchY) > 0.01f) {
            std::fprintf(stderr, "bench_shaping: the press missed the vessel\n");
            std::exit(1);
        }
    }
    // Widening and narrowing in turn keeps the walls inside their limits.
    bool NextBigger() { return (frame++ / 20) % 2 == 0; }
    Mesh& VesselMesh() { return *pottery->GetMesh(); }
};

// The 31 probe rays tested against every triangle.
int BruteForceRescore(Wheel& w) {
    const Mat4 toLocal = glm::inverse(w.pottery->transform()->localToWorldMatrix());
    int matched = 0;
    auto cast = [&](const Vec3& p, const Vec3& dir) {
        const Vec3 d = glm::normalize(dir);
        Ray local{TransformPoint(toLocal, p), TransformDirection(toLocal, d)};
        ShapeHit hit;
        if (RaycastBruteForce(w.VesselMesh(), local, Physics::kInfinity, hit)) {
            const Vec3 world = TransformPoint(w.pottery->transform()->localToWorldMatrix(), hit.point);
            if (std::fabs(world.x - p.x) <= w.matcher->diff) ++matched;
        }
    };
    for (const Vec3& p : w.matcher->data.leftProbes) cast(p, {p.x - w.matcher->rayDist, p.y, p.z});
    for (const Vec3& p : w.matcher->data.rightProbes) cast(p, {p.x + w.matcher->rayDist, p.y, p.z});
    return matched;
}

void BM_DeformFrame(benchmark::State& state) {
    Wheel w(kSizes[state.range(0)]);
    for (auto _ : state) {
        w.pottery->handleSlip(w.NextBigger() ? Kilnvale::Constant::Direct::Right : Kilnvale::Constant::Direct::Left);
        benchmark::DoNotOptimize(w.matcher->LastPercent());
    }
    state.counters["vertices"] = static_cast<double>(w.VesselMesh().VertexCount());
}
BENCHMARK(BM_DeformFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same frame without the collision tree: the same wall edit, then every probe ray against
// every triangle.
void BM_DeformFrame_Baseline(benchmark::State& state) {
    Wheel w(kSizes[state.range(0)]);
    for (auto _ : state) {
        w.pottery->handleHorSlide(w.NextBigger());
        benchmark::DoNotOptimize(BruteForceRescore(w));
    }
}
BENCHMARK(BM_DeformFrame_Baseline)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_WallEdit(benchmark::State& state) {
    Wheel w(kSizes[state.range(0)]);
    for (auto _ : state) {
        w.pottery->handleHorSlide(w.NextBigger());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WallEdit)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Refit after an edit plus the 31 rays, as the first rescoring after a deformation pays it.
void BM_RefitAndRescore(benchmark::State& state) {
    Wheel w(kSizes[state.range(0)]);
    for (auto _ : state) {
        state.PauseTiming();
        w.pottery->handleHorSlide(w.NextBigger());
        state.ResumeTiming();
        w.matcher->UpdatePercent();
    }
}
BENCHMARK(BM_RefitAndRescore)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_Rescore_BruteForce(benchmark::State& state) {
    Wheel w(kSizes[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(BruteForceRescore(w));
}
BENCHMARK(BM_Rescore_BruteForce)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_ColliderRebuild(benchmark::State& state) {
    Wheel w(kSizes[state.range(0)]);
    for (auto _ : state) {
        w.collider->SetSharedMesh(w.pottery->GetMesh());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ColliderRebuild)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// What the 0.25 s refresh runs: the platform's normals, then the seam merge.
void BM_NormalRebuild(benchmark::State& state) {
    Wheel w(kSizes[state.range(0)]);
    for (auto _ : state) {
        w.VesselMesh().RecalculateNormals();
        w.pottery->NormalsReBuild();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NormalRebuild)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_PlatformNormals(benchmark::State& state) {
    Wheel w(kSizes[state.range(0)]);
    for (auto _ : state) {
        w.VesselMesh().RecalculateNormals();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlatformNormals)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A lump of about 3,000 vertices, struck at positions that walk along it.
struct Lump {
    Engine engine;
    Scene* scene = engine.Scenes().CreateScene("Bench");
    Kilnvale::Clod* clod = nullptr;
    int strike = 0;
    Lump() {
        auto object = std::make_unique<GameObject>("clod");
        object->transform()->SetLocalScale({3.0f, 0.6f, 1.0f});
        object->AddComponent<MeshFilter>()->sharedMesh = MeshGen::Sphere(0.12f, 48, 64);
        auto* c = object->AddComponent<Kilnvale::Clod>();
        c->flatDistZList = {0.004f, 0.003f, 0.002f};
        clod = scene->AddRoot(std::move(object))->GetComponent<Kilnvale::Clod>();
    }
    Mesh& LumpMesh() { return *clod->GetComponent<MeshFilter>()->sharedMesh; }
};

void BM_FlatStrike(benchmark::State& state) {
    Lump lump;
    for (auto _ : state) {
        const float x = -0.36f + 0.72f * static_cast<float>(lump.strike++ % 97) / 96.0f;
        lump.clod->Flat({x, 0.0f, 0.0f});
        benchmark::DoNotOptimize(lump.clod->percent);
    }
    state.counters["vertices"] = static_cast<double>(lump.LumpMesh().VertexCount());
}
BENCHMARK(BM_FlatStrike)->Unit(benchmark::kMicrosecond);

void BM_MeshEdit_Baseline(benchmark::State& state) {
    Lump lump;
    for (auto _ : state) {
        std::vector<Vec3> v = lump.LumpMesh().Vertices();
        lump.LumpMesh().SetVertices(std::move(v));
        lump.LumpMesh().RecalculateBounds();
        lump.LumpMesh().RecalculateNormals();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MeshEdit_Baseline)->Unit(benchmark::kMicrosecond);

std::string Sized(const char* name, int size) { return std::string(name) + "/" + std::to_string(size); }

const bench::StartHook ratios([](int&, char**) {
    static const char* sizes[] = {"defaults", "10x", "100x"};
    for (int s = 0; s < 3; ++s) {
        bench::AddHeading(sizes[s]);
        bench::AddRatio("frame: edit + brute-force rays / ours", Sized("BM_DeformFrame_Baseline", s),
                        Sized("BM_DeformFrame", s));
        bench::AddRatio("31 probes: brute force / refit + tree", Sized("BM_Rescore_BruteForce", s),
                        Sized("BM_RefitAndRescore", s));
        bench::AddRatio("collider: full rebuild / refit + 31 rays", Sized("BM_ColliderRebuild", s),
                        Sized("BM_RefitAndRescore", s));
        bench::AddRatio("wall edit / frame", Sized("BM_WallEdit", s), Sized("BM_DeformFrame", s));
        bench::AddRatio("normal rebuild / platform normals", Sized("BM_NormalRebuild", s),
                        Sized("BM_PlatformNormals", s));
        bench::AddRatio("normal rebuild / frame", Sized("BM_NormalRebuild", s), Sized("BM_DeformFrame", s));
    }
    bench::AddHeading("growth with the vertex count (x9.8 and x93.6)");
    bench::AddRatio("frame 10x / defaults", "BM_DeformFrame/1", "BM_DeformFrame/0");
    bench::AddRatio("frame 100x / defaults", "BM_DeformFrame/2", "BM_DeformFrame/0");
    bench::AddRatio("normal rebuild 100x / defaults", "BM_NormalRebuild/2", "BM_NormalRebuild/0");
    bench::AddRatio("baseline frame 100x / defaults", "BM_DeformFrame_Baseline/2", "BM_DeformFrame_Baseline/0");
    bench::AddHeading("flattening");
    bench::AddRatio("strike / plain mesh edit", "BM_FlatStrike", "BM_MeshEdit_Baseline");
    bench::AddRatio("strike / default wheel frame", "BM_FlatStrike", "BM_DeformFrame/0");
    return bench::kContinue;
});

}  // namespace
