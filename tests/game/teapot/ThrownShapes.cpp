#include "tests/game/teapot/ThrownShapes.h"

#include <cstdlib>
#include <map>

#include "engine/mesh/Mesh.h"
#include "engine/scene/Transform.h"
#include "game/flow/Constant.h"
#include "game/shaping/Pottery.h"
#include "game/shaping/WheelLayout.h"

namespace teapot_test {

namespace {
// Enough frames to drive every vertex of a stroke's band onto its wall limit.
constexpr int kToTheLimit = 400;
// Enough single steps to reach either vertical limit from 1.
constexpr int kToTheTop = 250;
}  // namespace

const std::vector<ThrowRecipe>& ExtremeThrows() {
    // Strokes at these heights cover the whole wall with their bands (half-height 0.1).
    auto everywhere = [](bool widen) {
        return std::vector<Stroke>{{0.02f, widen, kToTheLimit},
                                   {0.07f, widen, kToTheLimit},
                                   {0.12f, widen, kToTheLimit},
                                   {0.18f, widen, kToTheLimit}};
    };
    static const std::vector<ThrowRecipe> recipes = {
        {"Untouched", {}, 0},
        {"Squashed", {}, -kToTheTop, 0.1f, 0.1f, 0.8f},
        {"Stretched", {}, kToTheTop, 0.1f, 0.1f, 1.2f},
        {"WidestWalls", everywhere(true), 0, 0.2f, 0.2f},
        {"WidestAndTallest", everywhere(true), kToTheTop, 0.2f, 0.2f, 1.2f},
        {"NarrowestWalls", everywhere(false), 0, 0.05f, 0.05f},
        {"NarrowestAndShortest", everywhere(false), -kToTheTop, 0.05f, 0.05f, 0.8f},
        {"BulgedMiddle", {{0.1f, true, 65}}, 0},
        {"NarrowMouth", {{0.19f, false, 40}}, 0, 0.1f, 0.05f},
        {"NarrowMouthSquashed", {{0.19f, false, 40}}, -kToTheTop, 0.1f, 0.05f, 0.8f},
        {"FlaredMouthStretched", {{0.19f, true, 70}}, kToTheTop, 0.1f, 0.2f, 1.2f},
        // The upper half pushed out as far as it goes, then the whole pressed down: an overhang
        // over the lower wall.
        {"OverhangSquashed", {{0.12f, true, kToTheLimit}, {0.18f, true, kToTheLimit}}, -kToTheTop, 0.1f, 0.2f, 0.8f},
        // A ledge: everything above mid-height as wide as it goes, everything below as narrow.
        {"LedgeSquashed", {{0.16f, true, kToTheLimit}, {0.01f, false, kToTheLimit}}, -kToTheTop, 0.05f, 0.2f, 0.8f},
        {"NarrowFoot", {{0.02f, false, 40}}, 0, 0.05f, 0.1f},
        {"PinchedWaist", {{0.1f, false, 40}}, 0},
        {"BellyAndNeck", {{0.07f, true, 45}, {0.18f, false, 25}}, -100, 0.1307f, 0.0643f, 0.9f},
    };
    return recipes;
}

bool Throw(testing_support::TestWorld& world, shaping_test::WheelRig& rig, const ThrowRecipe& recipe) {
    namespace L = Kilnvale::WheelLayout;
    using Kilnvale::Constant::Direct;
    struct Thrown {
        std::vector<engine::Vec3> vertices;
        engine::Vec3 scale;
    };
    // Lives for the whole process and is keyed by name alone, so two different recipes must not
    // share a name.
    static std::map<std::string, Thrown> thrown;
    engine::Mesh& mesh = *rig.pottery->GetMesh();
    if (auto it = thrown.find(recipe.name); it != thrown.end()) {
        mesh.SetVertices(it->second.vertices);
        mesh.RecalculateBounds();
        rig.pottery->transform()->SetLocalScale(it->second.scale);
        return true;
    }
    bool allLanded = true;
    for (const Stroke& s : recipe.strokes) {
        // A touch a little right of the axis on the front of the wall.
        const engine::Vec2 at = rig.ScreenPointOnWall(0.03f, L::kBaseY + s.height);
        world.PointerDown(at.x, at.y);
        world.Advance();
        // Checked after a frame has run with the press in the feed. One miss makes the whole throw
        // fail, though the later strokes still run.
        allLanded = allLanded && rig.pottery->IsTouching();
        // Steps call the wheel directly, so 400 of them pass without a single engine frame.
        for (int i = 0; i < s.frames; ++i) rig.pottery->handleSlip(s.widen ? Direct::Right : Direct::Left);
        world.PointerUp(at.x, at.y);
        world.Advance();
    }
    // The sign picks the direction and the size gives the count: -100 means 100 steps down.
    for (int i = 0; i < std::abs(recipe.stretchFrames); ++i)
        rig.pottery->handleSlip(recipe.stretchFrames > 0 ? Direct::Up : Direct::Down);
    // Only a throw whose touches all landed is remembered, so a failed one is tried afresh next
    // time.
    if (allLanded) thrown[recipe.name] = {mesh.Vertices(), rig.pottery->transform()->localScale()};
    return allLanded;
}

}  // namespace teapot_test
