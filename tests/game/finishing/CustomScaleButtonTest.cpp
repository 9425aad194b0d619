// The timing ring: strict grade edges, the run-out, and one report per run.
#include <gtest/gtest.h>

#include <vector>

#include "game/finishing/CustomScaleButton.h"
#include "game/flow/Constant.h"
#include "tests/support/TestWorld.h"

namespace {

using Kilnvale::CustomScaleButton;
namespace Result = Kilnvale::Constant::Result;

// Holds a button with its ring as a child object, and collects in results each grade the button
// reports.
class CustomScaleButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* root = world.Create("ScaleButton");
        button = root->AddComponent<CustomScaleButton>();
        ring = world.Create("hit", root);
        ring->SetActive(false);
        // The ring is handed over before the first frame, so the component has it from its first
        // update on.
        button->hit = ring;
        world.Advance();
    }
    void Start() {
        button->ScaleOn([this](int r) { results.push_back(r); });
    }
    void SetRing(float scale) { ring->transform()->SetLocalScale(engine::Vec3(scale)); }
    void Press() {
        engine::PointerEventData data;
        button->OnPointerDown(data);
    }
    float RingScale() const { return ring->transform()->localScale().x; }

    testing_support::TestWorld world;
    CustomScaleButton* button = nullptr;
    engine::GameObject* ring = nullptr;
    std::vector<int> results;
};

TEST_F(CustomScaleButtonTest, GradesAreStrictAtBothThresholds) {
    struct Case {
        float scale;
        int expected;
    };
    const Case cases[] = {{1.0f, Result::low},       {0.8000001f, Result::low}, {0.8f, Result::mid},
                          {0.6000001f, Result::mid}, {0.6f, Result::high},      {0.0f, Result::high}};
    for (const Case& c : cases) {
        EXPECT_EQ(button->getScaleResult(c.scale), c.expected) << c.scale;
        results.clear();
        Start();
        // The scale is set after Start, because ScaleOn puts the ring back to 1. No frame passes
        // before the press, so the button grades exactly this number.
        SetRing(c.scale);
        Press();
        ASSERT_EQ(results.size(), 1u) << c.scale;
        EXPECT_EQ(results[0], c.expected) << "a press at ring scale " << c.scale;
        EXPECT_FALSE(button->running);
    }
}

TEST_F(CustomScaleButtonTest, ScaleOnShowsAFullRingThatShrinksAtItsSpeed) {
    // A leftover scale from an earlier run, which ScaleOn must overwrite with 1.
    SetRing(0.3f);
    Start();
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_EQ(ring->transform()->localScale(), engine::Vec3(1.0f));
    // Thirty frames of 1/60 s make half a second, and the ring loses 0.1 in it, a speed of 0.2 per
    // second.
    world.Advance(30, 1.0f / 60.0f);
    EXPECT_NEAR(RingScale(), 0.9f, 1e-4f);
    EXPECT_EQ(ring->transform()->localScale().y, RingScale()) << "all three axes shrink together";
    EXPECT_TRUE(results.empty());
}

TEST_F(CustomScaleButtonTest, RunningOutGradesTheRingAtZeroOnce) {
    Start();
    // 1.5 s frames: 1 -> 0.7 -> 0.4 -> 0.1 -> below zero in the fourth frame.
    world.Advance(3, 1.5f);
    EXPECT_TRUE(results.empty());
    EXPECT_NEAR(RingScale(), 0.1f, 1e-5f);
    // Each 1.5 s frame takes off 0.3, so this one would go from 0.1 to -0.2. The ring stops at 0
    // instead, and 0 grades as high.
    world.Advance(1, 1.5f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], Result::high);
    EXPECT_EQ(ring->transform()->localScale(), engine::Vec3(0.0f)) << "shown at scale 0, not below";
    EXPECT_FALSE(button->running);
    world.Advance(5);
    Press();
    EXPECT_EQ(results.size(), 1u) << "neither the frames nor a press after the run-out report again";
}

TEST_F(CustomScaleButtonTest, PressesOutsideARunAreIgnored) {
    // Setting the receiver directly, without ScaleOn, shows that the press is ignored because
    // nothing is running and not because nobody listens.
    button->callback = [this](int r) { results.push_back(r); };
    Press();
    EXPECT_TRUE(results.empty()) << "before ScaleOn the ring is not running";
    Start();
    world.Advance(10);
    Press();
    // The first press ended the run, so the second adds no report. The ring had hardly shrunk
    // after ten frames, hence the low grade.
    Press();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], Result::low);
}

TEST_F(CustomScaleButtonTest, ARunWithoutAReceiverStopsSilently) {
    // A run may be started without a receiver; the press must still end it and must not call the
    // empty function.
    button->ScaleOn(nullptr);
    SetRing(0.5f);
    Press();
    EXPECT_FALSE(button->running);
    button->SetTipActive(true);  // no tip set: nothing to show
}

}  // namespace
