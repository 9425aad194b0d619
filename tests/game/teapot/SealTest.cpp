// The seal stamp's motion: a quick press, two slow decelerating phases, relative lifts and the
// return after a failed press.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/teapot/Seal.h"
#include "tests/support/TestWorld.h"

namespace Kilnvale {
namespace {

struct SealTest : ::testing::Test {
    testing_support::TestWorld world;
    Seal* seal = nullptr;
    const engine::Vec3 start{0.1f, 0.5f, -0.2f};

    SealTest() {
        engine::GameObject* object = world.Create("seal");
        object->transform()->SetPosition(start);
        seal = object->AddComponent<Seal>();
        world.Advance();  // Start records the positions
    }
    engine::Vec3 Position() const { return seal->transform()->position(); }
};

TEST_F(SealTest, AQuickPressThenTwoDeceleratingPhasesOfTheFirstPhasesLength) {
    // Distinct second-phase terms show which terms each phase uses.
    seal->slowDownDuration = 1.0f;
    seal->slowDownDist1 = 0.004f;
    seal->slowDownDuration1 = 2.0f;
    EXPECT_EQ(seal->PressPosition(), (engine::Vec3{0.1f, 0.48f, -0.2f}));
    EXPECT_EQ(seal->UpPosition(), (engine::Vec3{0.1f, 0.7f, -0.2f}));

    seal->pressStart();
    for (int i = 0; i < 30 && !seal->SlowDown(); ++i) world.Advance();
    ASSERT_TRUE(seal->SlowDown());
    EXPECT_NEAR(Position().y, 0.48f, 1e-6f);

    const float dt = testing_support::TestWorld::kStep;
    const float v = seal->slowDownDist / seal->slowDownDuration;
    float a = v * -0.5f / seal->slowDownDist, time = 0.0f, y = Position().y;
    int phase = 1, frames = 0;
    while (phase != 0) {
        time += dt;
        if (phase == 1 && time >= 1.0f) {
            phase = 2;
            a = (0.004f / 2.0f) * -0.5f / 0.004f;
            time = 0.0f;
        }
        if (phase == 2 && time >= 1.0f) phase = 0;
        y -= v * dt + a * 0.5f * dt * dt;
        world.Advance();
        ++frames;
        ASSERT_NEAR(Position().y, y, 1e-6f) << "frame " << frames;
        ASSERT_EQ(seal->SlowDown(), phase == 1);
        ASSERT_EQ(seal->SlowDown1(), phase == 2);
    }
    EXPECT_NEAR(frames, 120, 2);  // both phases last the first phase's second
    world.Advance(30);
    EXPECT_NEAR(Position().y, y, 1e-6f);
    EXPECT_EQ(Position().x, start.x);
}

TEST_F(SealTest, LiftsMoveByTheUpVectorAndACancelReturnsToTheStart) {
    seal->pressStart();
    world.AdvanceSeconds(0.5f);
    seal->pressCancel();
    EXPECT_FALSE(seal->SlowDown());
    world.AdvanceSeconds(0.25f);
    EXPECT_NEAR(glm::length(Position() - start), 0.0f, 1e-6f);
    world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(glm::length(Position() - start), 0.0f, 1e-6f);

    // Two lifts at once add up; each moves by the stored position taken as a vector.
    seal->pressEnd();
    seal->pressEnd();
    world.AdvanceSeconds(0.3f);
    EXPECT_NEAR(glm::length(Position() - (start + 2.0f * seal->UpPosition())), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace Kilnvale
