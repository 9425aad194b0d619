// Every camera the game shows looks at what the player works on: at each stop of a game (the menu,
// each step once its intro has played, the kiln and the settlement) the subject's bounds project
// inside the view of every camera that draws. The firing step of the main scene is left out: the
// sealed piece is carried off out of its frame on purpose, and the kiln scene takes it from there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/runtime/SceneComponent.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/shaping/Pottery.h"
#include "game/teapot/DigHole.h"
#include "game/teapot/Teapot.h"
#include "tests/game/support/GameWorld.h"

using namespace Kilnvale;
using testing_support::GameWorld;

namespace {

std::vector<engine::Camera*> DrawingCameras(engine::Engine& engine) {
    std::vector<engine::Camera*> cameras;
    for (engine::Scene* scene : engine.Scenes().Scenes())
        for (const auto& root : scene->roots())
            for (engine::Camera* camera : root->GetComponentsInChildren<engine::Camera>())
                if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    return cameras;
}

// The corners of the bounds of every mesh drawn under `subject`, in world space.
std::vector<engine::Vec3> DrawnCorners(engine::GameObject& subject) {
    std::vector<engine::Vec3> corners;
    for (engine::MeshRenderer* renderer : subject.GetComponentsInChildren<engine::MeshRenderer>()) {
        auto* filter = renderer->GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh) continue;
        const engine::Bounds& b = filter->sharedMesh->GetBounds();
        for (int i = 0; i < 8; ++i) {
            const engine::Vec3 local{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
            corners.push_back(renderer->transform()->TransformPoint(local));
        }
    }
    return corners;
}

engine::GameObject* FindInScenes(engine::Engine& engine, const std::string& rootName, const std::string& path = "") {
    for (engine::Scene* scene : engine.Scenes().Scenes())
        for (const auto& root : scene->roots()) {
            if (root->name() != rootName) continue;
            if (path.empty()) return root.get();
            if (engine::Transform* t = root->transform()->Find(path)) return t->gameObject();
        }
    return nullptr;
}

engine::GameObject* TeapotObject() {
    return GameEntry::Step && GameEntry::Step->teapot ? GameEntry::Step->teapot->gameObject() : nullptr;
}

bool LoadedFirst(const char* sceneName) {
    return GameEntry::Scene && !GameEntry::Scene->GetLoadedSceneAssetNames().empty() &&
           GameEntry::Scene->GetLoadedSceneAssetNames().front() == sceneName;
}

// Plays on until the step's intro is over: operable, and the camera no longer moving.
bool IntroDone(GameWorld& game) {
    return game.AdvanceUntil(
        [] {
            engine::Camera* main = engine::Camera::main();
            auto* anim = main ? main->GetComponent<engine::Animation>() : nullptr;
            return GameEntry::Step->Opration && !(anim && anim->isPlaying());
        },
        6.0f);
}

struct Stop {
    const char* name;
    // Plays from launch to the stop; false when the game does not get there.
    std::function<bool(GameWorld&)> reach;
    std::function<engine::GameObject*(GameWorld&)> subject;
};

// Plays the first `stepsDone` steps; with `intro`, on until the next one has played its intro.
bool ToStep(GameWorld& game, int stepsDone, bool intro = true) {
    const std::pair<int, bool> reports[] = {{60, false}, {85, false}, {100, false}, {100, true}, {100, true}};
    if (!game.StartGame()) return false;
    for (int i = 0; i < stepsDone; ++i) {
        // The drill reports its own percent every frame; the walk stands in for it.
        if (auto* root = GameEntry::Step->CurrentStepRoot())
            if (auto* dig = root->gameObject()->GetComponent<DigHole>()) dig->SetEnabled(false);
        if (!game.FinishStep(reports[i].first, reports[i].second)) return false;
    }
    return !intro || IntroDone(game);
}

engine::GameObject* StepObject(const char* path) {
    engine::Transform* root = GameEntry::Step->CurrentStepRoot();
    engine::Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

const Stop kStops[] = {
    {"Menu", [](GameWorld& g) { return g.AdvanceUntil([] { return LoadedFirst("Menu"); }, 5.0f); },
     [](GameWorld& g) { return FindInScenes(g.Engine(), "showpiece"); }},
    {"StepFlat", [](GameWorld& g) { return ToStep(g, 0); }, [](GameWorld&) { return StepObject("Objects/clod"); }},
    {"StepDeform", [](GameWorld& g) { return ToStep(g, 1); },
     [](GameWorld&) { return GameEntry::Step->GetPottery() ? GameEntry::Step->GetPottery()->gameObject() : nullptr; }},
    {"StepHole", [](GameWorld& g) { return ToStep(g, 2); },
     [](GameWorld&) { return GameEntry::Step->teapot->Hushen(); }},
    {"StepComp", [](GameWorld& g) { return ToStep(g, 3); }, [](GameWorld&) { return TeapotObject(); }},
    {"StepSeal", [](GameWorld& g) { return ToStep(g, 4); }, [](GameWorld&) { return GameEntry::Step->teapot->Hudi(); }},
    {"Kiln",
     [](GameWorld& g) {
         return ToStep(g, 5, false) && g.AdvanceUntil([] { return LoadedFirst("Kiln"); }, 8.0f) &&
                g.AdvanceUntil([&] { return g.CurrentProcedure() == "ProcedureMain"; }, 2.0f);
     },
     [](GameWorld&) { return TeapotObject(); }},
    {"Settlement",
     [](GameWorld& g) {
         if (!ToStep(g, 5, false) || !g.AdvanceUntil([] { return LoadedFirst("Kiln"); }, 8.0f)) return false;
         g.FireStep(100, true);
         return g.AdvanceUntil([] { return LoadedFirst("Settlement"); }, 4.0f) && (g.Advance(2), true);
     },
     [](GameWorld&) { return TeapotObject(); }},
};

void PrintTo(const Stop& stop, std::ostream* os) { *os << stop.name; }

class CameraFramingTest : public ::testing::TestWithParam<Stop> {};

TEST_P(CameraFramingTest, EveryDrawingCameraSeesTheWholeSubject) {
    GameWorld game;
    ASSERT_TRUE(GetParam().reach(game)) << "the game did not get to " << GetParam().name;
    engine::GameObject* subject = GetParam().subject(game);
    ASSERT_NE(subject, nullptr);
    ASSERT_TRUE(subject->activeInHierarchy()) << subject->name() << " is not shown";
    const std::vector<engine::Vec3> corners = DrawnCorners(*subject);
    ASSERT_FALSE(corners.empty()) << subject->name() << " draws nothing";
    const std::vector<engine::Camera*> cameras = DrawingCameras(game.Engine());
    ASSERT_FALSE(cameras.empty());
    for (engine::Camera* camera : cameras)
        for (const engine::Vec3& corner : corners) {
            const engine::Vec3 v = camera->WorldToViewportPoint(corner);
            const bool inside = v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f &&
                                v.z > camera->nearClipPlane && v.z < camera->farClipPlane;
            EXPECT_TRUE(inside) << camera->gameObject()->name() << " does not see all of " << subject->name()
                                << ": a corner lands at (" << v.x << ", " << v.y << ") at depth " << v.z;
            if (!inside) break;
        }
}

INSTANTIATE_TEST_SUITE_P(Shipped, CameraFramingTest, ::testing::ValuesIn(kStops),
                         [](const ::testing::TestParamInfo<Stop>& stop) { return std::string(stop.param.name); });

}  // namespace
