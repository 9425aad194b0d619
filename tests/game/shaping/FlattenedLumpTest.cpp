// The shipped lump, flattened in the shipped step by touches on the screen: however it is struck,
// no face turns over and no vertex sinks into the table, and both ends of the lump can be reached.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/hud/MenuForm.h"
#include "game/shaping/Clod.h"
#include "game/shaping/ClodTool.h"
#include "tests/game/support/GameWorld.h"

namespace Kilnvale {
namespace {

using engine::Vec3;

class FlattenedLumpTest : public ::testing::Test {
protected:
    testing_support::GameWorld game;
    Clod* clod = nullptr;
    std::vector<Vec3> before;

    void SetUp() override {
        auto menu = [] {
            return GameEntry::UI ? dynamic_cast<MenuForm*>(GameEntry::UI->GetUIForm("UI/MenuForm")) : nullptr;
        };
        ASSERT_TRUE(game.AdvanceUntil([&] { return menu() && GameEntry::Step; }, 5.0f));
        menu()->OnStartButtonClick();
        ASSERT_TRUE(game.AdvanceUntil([] { return GameEntry::Step->Opration; }, 5.0f));
        engine::Transform* root = GameEntry::Step->CurrentStepRoot();
        auto* tool = root->gameObject()->GetComponentInChildren<ClodTool>();
        ASSERT_TRUE(game.AdvanceUntil([&] { return tool->IsEnabled(); }, 3.0f)) << "the press never came in";
        clod = root->Find("Objects/clod")->GetComponent<Clod>();
        before = Vertices();
    }

    std::vector<Vec3> Vertices() const { return clod->GetComponent<engine::MeshFilter>()->sharedMesh->Vertices(); }
    // The screen point over the top of the lump at x (lump units along its length).
    engine::Vec2 OnLump(float x) const {
        const Vec3 s = engine::Camera::main()->WorldToScreenPoint(clod->transform()->TransformPoint({x, 0.06f, 0.1f}));
        return {s.x, s.y};
    }
    void Hold(float x, float seconds) {
        const engine::Vec2 p = OnLump(x);
        game.World().PointerDown(p.x, p.y);
        game.AdvanceSeconds(seconds);
        game.World().PointerUp(p.x, p.y);
        game.Advance(6);
    }

    // Faces whose normal turned against the one they had before the strikes.
    int InvertedTriangles() const {
        const auto& tris = clod->GetComponent<engine::MeshFilter>()->sharedMesh->Triangles();
        const std::vector<Vec3> after = Vertices();
        int inverted = 0;
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            auto normal = [&](const std::vector<Vec3>& v) {
                const Vec3 &a = v[tris[t]], &b = v[tris[t + 1]], &c = v[tris[t + 2]];
                return glm::cross(b - a, c - a);
            };
            const Vec3 was = normal(before);
            if (glm::length(was) < 1e-10f) continue;  // the lump's pointed ends
            if (glm::dot(was, normal(after)) < 0.0f) ++inverted;
        }
        return inverted;
    }
    float LowestWorldY() const {
        float lowest = 1e9f;
        for (const Vec3& v : Vertices()) lowest = std::min(lowest, clod->transform()->TransformPoint(v).y);
        return lowest;
    }
};

TEST_F(FlattenedLumpTest, HoldingStillAtPlacesAlongTheLumpFlattensItWhole) {
    // Where the autoplay bot holds: the middle, then out to each end.
    for (float x : {0.0f, -0.05f, -0.1f, -0.14f, 0.05f, 0.1f, 0.14f}) Hold(x, 1.3f);
    EXPECT_EQ(clod->percent, 100) << "some of the lump could not be reached";
    EXPECT_EQ(InvertedTriangles(), 0);
    EXPECT_GE(LowestWorldY(), 0.0f) << "a vertex went into the table";
}

TEST_F(FlattenedLumpTest, ASlowSweepDragsThePressAlongAndStrikesAllTheWay) {
    // One press at the left end, then a slow slide to the right end and back, a hair per frame.
    engine::Vec2 p = OnLump(-0.15f);
    const float right = OnLump(0.15f).x;
    const float stepPixels = (right - p.x) / 600.0f;
    game.World().PointerDown(p.x, p.y);
    game.Advance();
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 600; ++i) {
            p.x += pass == 0 ? stepPixels : -stepPixels;
            game.World().PointerMove(p.x, p.y);
            game.Advance();
        }
    game.World().PointerUp(p.x, p.y);
    game.Advance(6);
    EXPECT_GT(clod->AreaFlatCounts().front(), 0) << "the left end was never struck";
    EXPECT_GT(clod->AreaFlatCounts().back(), 0) << "the right end was never struck";
    EXPECT_GE(clod->percent, 90);
    EXPECT_EQ(InvertedTriangles(), 0);
    EXPECT_GE(LowestWorldY(), 0.0f) << "a vertex went into the table";
}

}  // namespace
}  // namespace Kilnvale
