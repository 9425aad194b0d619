// Frame cost of the GLES renderer at 540 x 960 on whatever GL this machine has (llvmpipe under
// xvfb-run in CI): a reference scene of a few thousand triangles, about 40 UI items and 200 glyphs,
// against an empty frame measured in the same run. A frame is Render() and the window's swap,
// which waits for the rasteriser and presents. "submit_share" is the part of a frame spent inside
// Render() (our code plus GL command submission); "cpu_share" counts only the CPU time of the
// calling thread in Render(), so the rasteriser's own threads are left out.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "backends/gles/GlesRenderer.h"
#include "backends/glfw/GlfwWindow.h"
#include "bench/support/BenchMain.h"
#include "bench/support/Clocks.h"
#include "engine/mesh/MeshGenerators.h"

namespace {

// The projection in Frame() spells the same 540 by 960 out as literals, so a change of size has to
// be made in both places or the picture is stretched.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Owns the meshes, materials and texture that Frame() refers to by raw pointer. A frame is
// therefore valid only while the scene it came from stays alive and in place.
struct BenchScene {
    std::shared_ptr<engine::Mesh> pot, ground, ball, handle;
    engine::Material clay{"clay"}, table{"table"}, glaze{"glaze", "Transparent"}, effect{"effect", "ImageEffect"};
    std::shared_ptr<engine::Texture> icon;

    BenchScene() {
        std::vector<engine::Vec2> profile;
        // Thirty-one points, both ends included, from height 0 to 1.1. The radius starts and ends
        // at about 0.3 and bulges between: at t = 0.5 it is 0.3 + 0.32 * 0.8 = 0.556.
        for (int i = 0; i <= 30; ++i) {
            const float t = static_cast<float>(i) / 30.0f;
            profile.push_back({0.3f + 0.32f * std::sin(t * engine::kPi) * (1.0f - 0.4f * t), t * 1.1f});
        }
        pot = engine::MeshGen::Lathe(profile, 64, true, true);
        ground = engine::MeshGen::Plane(8.0f, 8.0f, 4);
        ball = engine::MeshGen::Sphere(0.15f, 16, 24);
        handle = engine::MeshGen::Tube(
            {{0.55f, 0.8f, 0.0f}, {0.85f, 0.65f, 0.0f}, {0.8f, 0.35f, 0.0f}, {0.58f, 0.25f, 0.0f}}, 0.05f, 12);
        clay.SetColor("_Color", {0.8f, 0.5f, 0.33f, 1.0f});
        clay.SetFloat("_Smoothness", 0.7f);
        table.SetColor("_Color", {0.6f, 0.45f, 0.3f, 1.0f});
        glaze.SetColor("_Color", {0.5f, 0.7f, 0.9f, 0.5f});
        effect.SetFloat("_Vignette", 0.5f);
        std::vector<std::uint8_t> pixels(64 * 64 * 4, 200);
        icon = std::make_shared<engine::Texture>("icon", 64, 64, pixels);
    }

    // Counts the ball six times because Frame() draws it six times; keep the two in step.
    // Particles, UI and the extra cost of the outline are not in the figure.
    std::size_t Triangles() const {
        return pot->TriangleCount() + ground->TriangleCount() + 6 * ball->TriangleCount() + handle->TriangleCount();
    }

    // Camera, lights and one pass are set up whatever the flags say, so a frame with all three
    // false still contains a pass, just with nothing to draw in it.
    engine::RenderFrame Frame(bool meshes, bool ui, bool imageEffect) const {
        engine::RenderFrame frame;
        frame.width = kWidth;
        frame.height = kHeight;
        engine::RenderPass pass;
        const engine::Vec3 eye{0.0f, 2.0f, -4.4f};
        pass.camera.position = eye;
        pass.camera.view = glm::lookAtLH(eye, engine::Vec3(0.0f, 0.5f, 0.0f), engine::kUp);
        // Left-handed to match lookAtLH, with depth from -1 to 1, the clip range GL uses by
        // default.
        pass.camera.projection = glm::perspectiveLH_NO(40.0f * engine::kDeg2Rad, 540.0f / 960.0f, 0.1f, 50.0f);
        if (imageEffect) pass.camera.imageEffect = &effect;
        engine::RenderLight sun;
        sun.direction = {0.6f, -0.7f, 0.4f};
        engine::RenderLight kiln;
        kiln.type = engine::LightType::Point;
        kiln.position = {-1.2f, 1.0f, -0.8f};
        kiln.intensity = 1.5f;
        pass.lights = {sun, kiln};
        if (meshes) {
            // One item is reused for all the meshes. push_back stores a copy, so each step sets
            // only what differs from the step before; reordering the steps changes what is
            // inherited.
            engine::RenderMeshItem item;
            item.mesh = ground.get();
            item.material = &table;
            item.world = engine::Trs({0.0f, -0.01f, 0.0f}, engine::Quat(1, 0, 0, 0), engine::Vec3(1.0f));
            pass.meshes.push_back(item);
            item.mesh = pot.get();
            item.material = &clay;
            item.world = engine::Mat4(1.0f);
            item.outline = true;
            pass.meshes.push_back(item);
            // Has to be cleared before the next push, or the handle and all six balls would be
            // outlined too. The handle keeps the pot's clay and identity transform.
            item.outline = false;
            item.mesh = handle.get();
            pass.meshes.push_back(item);
            for (int i = 0; i < 6; ++i) {
                item.mesh = ball.get();
                // Balls 0, 2 and 4 are clay, while 1, 3 and 5 are the transparent glaze, so the
                // two kinds alternate along x from -1 to 1.
                item.material = i % 2 ? &glaze : &clay;
                item.world = engine::Trs({-1.0f + 0.4f * static_cast<float>(i), 0.15f, -1.0f}, engine::Quat(1, 0, 0, 0),
                                         engine::Vec3(1.0f));
                pass.meshes.push_back(item);
            }
            engine::RenderParticleBatch sparks;
            sparks.additive = true;
            for (int i = 0; i < 40; ++i)
                sparks.particles.push_back(
                    {{-1.0f + 0.05f * static_cast<float>(i), 1.2f, -0.5f}, 0.08f, {1.0f, 0.7f, 0.3f, 0.8f}, 0.0f});
            pass.particles.push_back(sparks);
        }
        // The pass is copied here, so later additions to the local one would not reach the frame.
        // UI items belong to the frame itself, not to a pass.
        frame.passes.push_back(pass);
        if (ui) AddUi(frame);
        return frame;
    }

    // 30 images and 10 texts, about 200 glyphs (the run reports the exact count).
    void AddUi(engine::RenderFrame& frame) const {
        // Corners run round the rectangle from (x, y), going along y first.
        auto rect = [](float x, float y, float w, float h) {
            engine::UiDrawItem item;
            item.corners[0] = {x, y};
            item.corners[1] = {x, y + h};
            item.corners[2] = {x + w, y + h};
            item.corners[3] = {x + w, y};
            return item;
        };
        // Six columns by five rows. The last image, i = 29, spans x 445 to 515 and y 320 to 370,
        // which stays clear of the texts that begin at y = 400.
        for (int i = 0; i < 30; ++i) {
            auto item = rect(20.0f + static_cast<float>(i % 6) * 85.0f, 40.0f + static_cast<float>(i / 6) * 70.0f,
                             70.0f, 50.0f);
            item.color = {0.9f, 0.6f, 0.3f, 0.9f};
            // Ten images carry the icon and six get the radial fill; items 0 and 15 have both. The
            // others keep the defaults.
            if (i % 3 == 0) item.texture = icon.get();
            if (i % 5 == 0) {
                item.fill = engine::FillMethod::Radial360;
                item.fillAmount = 0.6f;
            }
            frame.ui.push_back(item);
        }
        const std::string texts[] = {
            "拉坯成形",
            "Kilnvale",
            "修坯施釉烧窑",
            "Level 3",
            "把泥料放在转盘中央轻轻按压",
            "Keep the wheel turning",
            "茶壶",
            "评分：优秀",
            "Spout, handle and lid",
            "The kiln glows warmer as the fire climbs; wait for the colour to turn before opening "
            "the door, then lift the teapot out and look at the glaze."};
        // The bound must match the number of entries in texts. The last box spans y 868 to 916,
        // inside the 960 high frame.
        for (int i = 0; i < 10; ++i) {
            auto item = rect(20.0f, 400.0f + static_cast<float>(i) * 52.0f, 500.0f, 48.0f);
            item.kind = engine::UiDrawItem::Kind::Text;
            item.text = texts[i];
            // Sizes cycle through 22, 28 and 34; the long last text gets 16 instead.
            item.fontSize = i == 9 ? 16.0f : 22.0f + static_cast<float>(i % 3) * 6.0f;
            item.color = {0.2f, 0.1f, 0.05f, 1.0f};
            frame.ui.push_back(item);
        }
    }
};

// The start hook fills both pointers before it registers a benchmark, which is why the benchmarks
// use them unchecked.
std::unique_ptr<backends::GlfwWindow> gWindow;
std::unique_ptr<BenchScene> gScene;

// Each call creates its own renderer, because the sample count is a creation option. The library
// may call a benchmark several times while it settles on an iteration count, so the warm-up is
// repeated in each call, outside the timed loop.
void RunFrames(benchmark::State& state, const engine::RenderFrame& frame, int msaa) {
    std::string error;
    backends::RendererOptions options;
    options.msaaSamples = msaa;
    auto renderer = backends::GlesRenderer::Create(options, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 3; ++i) renderer->Render(frame);  // uploads and glyphs happen once
    renderer->Finish();
    double submitWall = 0.0, submitCpu = 0.0, total = 0.0;
    for (auto _ : state) {
        const double wall0 = bench::WallSeconds(), cpu0 = bench::ThreadCpuSeconds();
        renderer->Render(frame);
        // This reading closes the Render() interval and opens the swap interval, so the two add up
        // to the total. With 2 ms in Render() and 6 ms in the swap, submit_share is 0.25 and fps
        // is 125.
        const double wall1 = bench::WallSeconds(), cpu1 = bench::ThreadCpuSeconds();
        gWindow->SwapBuffers();
        const double wall2 = bench::WallSeconds();
        submitWall += wall1 - wall0;
        submitCpu += cpu1 - cpu0;
        total += wall2 - wall0;
        // Needed because the benchmarks are registered with UseManualTime: the library reports
        // this value instead of its own clock.
        state.SetIterationTime(wall2 - wall0);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()) / total);
    // A ratio of sums, so long frames weigh more than they would in a mean of per-frame shares.
    state.counters["submit_share"] = submitWall / total;
    state.counters["cpu_share"] = submitCpu / total;
    state.counters["glyphs"] = static_cast<double>(renderer->Stats().glyphsDrawn);
    state.counters["ui_draws"] = static_cast<double>(renderer->Stats().uiDrawCalls);
}

void BM_EmptyFrame(benchmark::State& state) {
    RunFrames(state, gScene->Frame(false, false, false), static_cast<int>(state.range(0)));
}
void BM_EffectOnly(benchmark::State& state) {
    RunFrames(state, gScene->Frame(false, false, true), static_cast<int>(state.range(0)));
}
void BM_UiOnly(benchmark::State& state) {
    RunFrames(state, gScene->Frame(false, true, false), static_cast<int>(state.range(0)));
}
void BM_ReferenceScene(benchmark::State& state) {
    state.counters["triangles"] = static_cast<double>(gScene->Triangles());
    RunFrames(state, gScene->Frame(true, true, false), static_cast<int>(state.range(0)));
}
void BM_ReferenceSceneWithImageEffect(benchmark::State& state) {
    RunFrames(state, gScene->Frame(true, true, true), static_cast<int>(state.range(0)));
}

const bench::StartHook window([](int&, char**) {
    std::string why;
    backends::WindowOptions options;
    // With vsync on, the swap would wait for the display's refresh and hide the differences
    // between frames.
    options.vsync = false;
    if (backends::GlfwWindow::DisplayAvailable(why)) gWindow = backends::GlfwWindow::Create(options, why);
    if (!gWindow) {
        std::printf("bench_render skipped: %s (run it under xvfb-run)\n", why.c_str());
        // No window means a skip, not a failure: the hook returns before anything is registered.
        return 0;
    }
    gScene = std::make_unique<BenchScene>();
    bench::AtEnd([] {
        // The scene goes first, so nothing it holds outlives the window.
        gScene.reset();
        gWindow.reset();
    });
    for (int msaa : {0, 4}) {
        using Fn = void (*)(benchmark::State&);
        const std::pair<const char*, Fn> programs[] = {
            {"BM_EmptyFrame", BM_EmptyFrame},
            {"BM_EffectOnly", BM_EffectOnly},
            {"BM_UiOnly", BM_UiOnly},
            {"BM_ReferenceScene", BM_ReferenceScene},
            {"BM_ReferenceSceneWithImageEffect", BM_ReferenceSceneWithImageEffect}};
        for (const auto& [name, fn] : programs)
            benchmark::RegisterBenchmark(name, fn)->Arg(msaa)->ArgName("msaa")->UseManualTime()->Unit(
                benchmark::kMillisecond);
        // Repeats the argument name and value given at registration, because ratios refer to
        // benchmarks by name; change them together.
        const std::string at = "/msaa:" + std::to_string(msaa);
        bench::AddHeading(msaa ? "4x multisampling" : "no multisampling");
        for (const char* name : {"BM_EffectOnly", "BM_UiOnly", "BM_ReferenceScene", "BM_ReferenceSceneWithImageEffect"})
            bench::AddRatio(std::string(name + 3) + " / empty frame", name + at, "BM_EmptyFrame" + at);
    }
    // Outside the loop because it compares the two sample counts with each other.
    bench::AddRatio("reference scene, 4x multisampling / none", "BM_ReferenceScene/msaa:4", "BM_ReferenceScene/msaa:0");
    return bench::kContinue;
});

}  // namespace
