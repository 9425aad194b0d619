// The press timing bar: growth by band, the callback when full, and grading with inclusive upper
// edges of the low and mid bands.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/flow/Constant.h"
#include "game/teapot/CustomProgress.h"
#include "tests/support/TestWorld.h"

namespace Kilnvale {
namespace {

// A bar 500 high in content, empty at 20: low up to 350, mid up to 460, high above.
struct CustomProgressTest : ::testing::Test {
    testing_support::TestWorld world;
    CustomProgress* bar = nullptr;
    engine::RectTransform* fill = nullptr;

    CustomProgressTest() {
        std::unique_ptr<engine::GameObject> root = engine::CreateUiObject("Bar");
        engine::GameObject* hit = root->AddChild(engine::CreateUiObject("Fill"));
        fill = static_cast<engine::RectTransform*>(hit->transform());
        fill->SetSizeDelta({40.0f, 500.0f});
        bar = root->AddComponent<CustomProgress>();
        bar->transformHit = engine::Ref<engine::RectTransform>(fill);
        bar->startHeight = 20.0f;
        world.TestScene().AddRoot(std::move(root));
    }
    void SetHeight(float h) { fill->SetSizeDelta({40.0f, h}); }
};

TEST_F(CustomProgressTest, GradesWithInclusiveUpperEdges) {
    EXPECT_EQ(bar->EndHeight(), 500.0f);
    EXPECT_EQ(bar->Height(), 20.0f);
    const std::pair<float, int> cases[] = {{20.0f, Constant::Result::low},    {350.0f, Constant::Result::low},
                                           {350.01f, Constant::Result::mid},  {460.0f, Constant::Result::mid},
                                           {460.01f, Constant::Result::high}, {520.0f, Constant::Result::high}};
    for (const auto& [height, grade] : cases) {
        SetHeight(height);
        EXPECT_EQ(bar->ProgressOff(), grade) << height;
    }
}

TEST_F(CustomProgressTest, GrowsAtItsBandsSpeedAndCallsOnceWhenFull) {
    // Speeds that are exact in eighths of a second: 30, 6 and 60 a frame.
    bar->lowSpeed = 240.0f;
    bar->midSpeed = 48.0f;
    bar->highSpeed = 480.0f;
    const float dt = 0.125f;
    int calls = 0;
    SetHeight(300.0f);
    bar->ProgressOn([&calls] { ++calls; });
    EXPECT_EQ(bar->Height(), 20.0f);

    world.Advance(12, dt);
    EXPECT_EQ(bar->Height(), 380.0f);  // 350 itself still grows at the low speed
    world.Advance(13, dt);
    EXPECT_EQ(bar->Height(), 458.0f);
    world.Advance(2, dt);
    EXPECT_EQ(bar->Height(), 524.0f);  // 464 is high: one step past the full height
    EXPECT_EQ(calls, 0);
    world.Advance(1, dt);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(bar->Running());
    world.Advance(3, dt);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bar->Height(), 524.0f);

    EXPECT_EQ(bar->ProgressOff(), Constant::Result::high);
    bar->ProgressReset();
    EXPECT_FALSE(bar->Running());
    EXPECT_EQ(bar->Height(), 20.0f);
    world.Advance(3, dt);
    EXPECT_EQ(bar->Height(), 20.0f);
}

}  // namespace
}  // namespace Kilnvale
