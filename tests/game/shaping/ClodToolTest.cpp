/*
 * Drives the flattening tool with a simulated finger and checks where it moves and when it
 * strikes. The fixture builds the lump, the tool with its strike clip, the dust puff and the hint
 * form; a test then calls EnableFlat, presses the pointer and advances the world. While pressed,
 * the tool follows the finger either by its jumps or to its position, depending on mirror. Once it
 * has stood still for pressTrigTime it plays the strike clip, and the event inside that clip makes
 * the lump flatten and report its percent.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "game/flow/Constant.h"
#include "game/shaping/Clod.h"
#include "game/shaping/ClodTool.h"
#include "game/shaping/FlatForm.h"
#include "tests/game/shaping/ShapingFixtures.h"

namespace Kilnvale {
namespace {

using engine::Vec2;
using engine::Vec3;

// A lump "clod" 1 wide at the origin, the tool above it with its strike clip (impact at 0.1 s),
// a dust puff, a main camera in front, and a flattening form with its hint.
struct ClodToolTest : ::testing::Test {
    testing_support::TestWorld world;
    // The members below use world in their initialisers, so world has to stay the first one
    // declared.
    shaping_test::FrameworkStubs stubs{world, {Constant::Sound::aumud}};
    engine::Camera* camera = shaping_test::AddMainCamera(world, {0.0f, 0.3f, -2.0f});
    Clod* clod = nullptr;
    ClodTool* tool = nullptr;
    engine::GameObject* dust = world.Create("dust");
    engine::GameObject* tip = nullptr;

    ClodToolTest() {
        engine::GameObject* lump = world.Create("clod");
        // The object stays inactive until mesh, collider and spreads are set, because activation
        // is what creates the component's state.
        lump->SetActive(false);
        auto mesh = std::make_shared<engine::Mesh>("lump");
        std::vector<Vec3> v;
        // A single row of 101 vertices, 0.01 apart, from -0.5 to 0.5.
        for (int i = 0; i <= 100; ++i) v.push_back({-0.5f + 0.01f * static_cast<float>(i), 0.1f, 0.1f});
        mesh->SetVertices(v);
        lump->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
        lump->AddComponent<engine::BoxCollider>()->size = {1.0f, 0.2f, 0.5f};
        clod = lump->AddComponent<Clod>();
        clod->flatDistZList = {0.01f, 0.02f};
        lump->SetActive(true);

        dust->transform()->SetPosition({0.0f, 0.05f, -0.3f});
        auto* puff = dust->AddComponent<engine::ParticleSystem>();

        engine::GameObject* object = world.Create("tools");
        object->SetActive(false);
        object->transform()->SetPosition({0.0f, 0.3f, 0.0f});
        auto* anim = object->AddComponent<engine::Animation>();
        anim->playAutomatically = false;
        auto strike = std::make_shared<engine::AnimationClip>();
        // The clip must carry the name the tool plays it by, hence the shared constant.
        strike->name = ClodTool::kStrikeAnimation;
        strike->length = 0.2f;
        // The event names its handler by string, so the compiler will not notice when one side is
        // renamed; the strike would then play without flattening anything.
        strike->events.push_back({0.1f, "OnFlatDone", {}});
        anim->AddClip(strike);
        tool = object->AddComponent<ClodTool>();
        // The references are assigned before activation, so they are already there when the tool
        // is created.
        tool->clod = clod;
        tool->dustEffect = puff;
        object->SetActive(true);

        auto* form = world.Create("FlatForm")->AddComponent<FlatForm>();
        tip = world.Create("tip", form->gameObject());
        form->tip = tip;
        framework::UserData none;
        // OnInit is called by hand with empty user data, after tip is set.
        form->OnInit(none);
    }

    Vec2 ScreenAt(float worldX) const {
        // On the lump, at the tool's depth, so the finger's world x is worldX.
        const Vec3 p = camera->WorldToScreenPoint({worldX, 0.0f, 0.0f});
        return {p.x, p.y};
    }
    float ToolX() const { return tool->transform()->position().x; }
    // One call is one frame, so the distance between two calls is the finger's jump in that frame.
    void MoveFingerTo(float worldX) {
        const Vec2 p = ScreenAt(worldX);
        world.PointerMove(p.x, p.y);
        world.Advance();
    }
};

TEST_F(ClodToolTest, InertUntilEnabled) {
    // The press lands on the middle of the lump, where an enabled tool would respond; only the
    // missing EnableFlat call makes the difference.
    const Vec2 p = ScreenAt(0.0f);
    world.PointerDown(p.x, p.y);
    world.Advance();
    EXPECT_FALSE(tool->IsPressed());
    EXPECT_FALSE(dust->activeSelf());  // hidden at creation
}

TEST_F(ClodToolTest, RelativeFollowingMovesOnlyOnBigJumpsAndStopsAtTheLimit) {
    tool->EnableFlat();
    tool->pressTrigTime = 100.0f;  // no strikes in this test
    const Vec2 p = ScreenAt(0.0f);
    world.PointerDown(p.x, p.y);
    world.Advance();
    ASSERT_TRUE(tool->IsPressed());
    for (int i = 1; i <= 8; ++i) MoveFingerTo(0.05f * static_cast<float>(i));  // 0.05 a frame
    // The extra frames give the tool time to arrive, so the check would catch a slow drift as
    // well. The finger has gone 0.4 in total, yet no single step was big enough to count.
    world.Advance(20);
    EXPECT_NEAR(ToolX(), 0.0f, 1e-6f);
    EXPECT_TRUE(tip->activeSelf());

    // Only the jump is added to the tool's target: 0 + 0.3 = 0.3, although the finger itself is at
    // 0.7.
    MoveFingerTo(0.4f + 0.3f);  // one jump of 0.3
    world.Advance(20);
    EXPECT_NEAR(ToolX(), 0.3f, 1e-4f);
    EXPECT_FALSE(tip->activeSelf());  // the target left -0.1 .. 0.1

    // The target is 0.3 + 0.3 = 0.6, cut to the limit of 0.4.
    MoveFingerTo(0.7f + 0.3f);  // would reach 0.6
    world.Advance(20);
    EXPECT_NEAR(ToolX(), 0.4f, 1e-4f);

    // The cut-off part is not remembered: 0.4 - 0.3 = 0.1, whereas an uncut target would give 0.3.
    MoveFingerTo(0.7f);  // back by 0.3
    world.Advance(20);
    EXPECT_NEAR(ToolX(), 0.1f, 1e-4f);
}

TEST_F(ClodToolTest, AbsoluteFollowingGoesToTheFinger) {
    tool->EnableFlat();
    // Switches from following by jumps, the default used in the test above, to going to the
    // finger's own x.
    tool->mirror = false;
    tool->pressTrigTime = 100.0f;
    const Vec2 p = ScreenAt(0.25f);
    world.PointerDown(p.x, p.y);
    world.Advance(20);
    EXPECT_NEAR(ToolX(), 0.25f, 1e-4f);
    MoveFingerTo(0.3f);  // within moveConditionDist of the tool: stays
    world.Advance(20);
    EXPECT_NEAR(ToolX(), 0.25f, 1e-4f);
    // Now the finger is 0.45 away from the tool, well over the threshold, so the tool goes all the
    // way to it.
    MoveFingerTo(-0.2f);
    world.Advance(20);
    EXPECT_NEAR(ToolX(), -0.2f, 1e-4f);
}

TEST_F(ClodToolTest, HoldingStillStrikesAndTheImpactFlattensUnderTheTool) {
    tool->EnableFlat();
    const Vec2 p = ScreenAt(0.0f);
    world.PointerDown(p.x, p.y);
    // The strike starts once the tool stood 0.25 s; its impact event comes 0.1 s later.
    world.AdvanceSeconds(0.3f);
    // At 0.3 s the strike is playing, but its impact is due at about 0.25 + 0.1 = 0.35 s.
    EXPECT_EQ(clod->percent, 0);
    world.AdvanceSeconds(0.1f);
    EXPECT_GT(clod->percent, 0);
    // A single report shows that just one strike has landed by 0.4 s.
    EXPECT_EQ(stubs.TakePercents().size(), 1u);
    EXPECT_TRUE(dust->activeSelf());
    EXPECT_NEAR(dust->transform()->position().x, 0.0f, 1e-6f);
    // The puff takes its x from the tool but keeps the depth it was given in the fixture.
    EXPECT_NEAR(dust->transform()->position().z, -0.3f, 1e-6f);

    world.PointerUp(p.x, p.y);
    world.Advance();
    EXPECT_FALSE(tool->IsPressed());
}

}  // namespace
}  // namespace Kilnvale
