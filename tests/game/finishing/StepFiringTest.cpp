// The kiln's glaze and light ramps on the shipped kiln scene.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/finishing/StepFiring.h"
#include "game/flow/StepManager.h"
#include "game/teapot/Teapot.h"
#include "tests/game/finishing/FinishingWorld.h"

namespace finishing_testing {
namespace {

using Kilnvale::StepFiring;

class StepFiringTest : public FinishingWorld {
protected:
    // The step manager and the teapot exist before the kiln scene is loaded, and the instance is
    // read only after a frame has run. The checks on the instance and its lights come last because
    // every test here dereferences them.
    void SetUp() override {
        ASSERT_NE(LoadStepManager(), nullptr);
        teapot = MakeTeapot();
        LoadScene("Kiln");
        world_.Advance();
        kiln = StepFiring::GetInstance();
        ASSERT_NE(kiln, nullptr) << "the kiln scene carries a StepFiring";
        ASSERT_FALSE(kiln->lights.empty()) << "the kiln scene ramps its lights";
    }
    float Smoothness() const {
        // The fallback of -1 keeps a missing property from passing for a real smoothness of 0.
        return teapot->GetComponentInChildren<engine::MeshRenderer>()->material()->GetFloat("_Smoothness", -1.0f);
    }
    void ExpectLights(float intensity) const {
        for (const auto& light : kiln->lights) {
            ASSERT_TRUE(light) << "every listed light exists";
            EXPECT_FLOAT_EQ(light->intensity, intensity) << light->name();
        }
    }

    Kilnvale::Teapot* teapot = nullptr;
    StepFiring* kiln = nullptr;
};

TEST_F(StepFiringTest, StartsAtTheStartValuesAndWaitsForTheFiring) {
    EXPECT_FLOAT_EQ(Smoothness(), kiln->SmoothnessStart);
    ExpectLights(kiln->LightIntensityStart);
    // Three seconds is longer than either two-second ramp, so a ramp that started by itself would
    // be plainly visible here.
    world_.AdvanceSeconds(3.0f);
    EXPECT_FLOAT_EQ(Smoothness(), kiln->SmoothnessStart) << "nothing ramps before BeginFiring";
    ExpectLights(kiln->LightIntensityStart);
}

TEST_F(StepFiringTest, RampsEndOneFrameShortOfTheEndValuesAndStayThere) {
    // The frame counts below hold only for two-second ramps, so a change in the scene's content
    // stops the test here.
    ASSERT_FLOAT_EQ(kiln->SmoothnessTime, 2.0f);
    ASSERT_FLOAT_EQ(kiln->LightTime, 2.0f);
    kiln->BeginFiring();
    // 0.03 s frames: the 66th ends at 1.98 s, the 67th at 2.01 s, past the ramps.
    world_.Advance(33, 0.03f);
    // Each ramp is linear, at range divided by time. After 33 frames of 0.03 s, 0.99 s have
    // passed, which gives start + speed * 0.99.
    const float smoothSpeed = (kiln->SmoothnessEnd - kiln->SmoothnessStart) / kiln->SmoothnessTime;
    const float lightSpeed = (kiln->LightIntensityEnd - kiln->LightIntensityStart) / kiln->LightTime;
    EXPECT_NEAR(Smoothness(), kiln->SmoothnessStart + smoothSpeed * 0.99f, 1e-4f) << "half way";
    // This makes 93 frames, or 2.79 s. The value must still be that of frame 66: 1.98 s of a 2 s
    // ramp, which leaves it 1% of the range short of the end.
    world_.Advance(60, 0.03f);
    EXPECT_NEAR(Smoothness(), kiln->SmoothnessStart + smoothSpeed * 1.98f, 1e-4f);
    EXPECT_LT(Smoothness(), kiln->SmoothnessEnd) << "no final step to the end value";
    for (const auto& light : kiln->lights) {
        EXPECT_NEAR(light->intensity, kiln->LightIntensityStart + lightSpeed * 1.98f, 1e-3f);
        EXPECT_LT(light->intensity, kiln->LightIntensityEnd);
    }
}

}  // namespace
}  // namespace finishing_testing
