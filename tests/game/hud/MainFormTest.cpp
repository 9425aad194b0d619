// The HUD: the step bar, the next button and the percent, on the real form content.
#include <gtest/gtest.h>

#include "engine/anim/TimerService.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/flow/StepManager.h"
#include "game/hud/CommonProgressAnim.h"
#include "game/hud/MainForm.h"
#include "tests/game/hud/HudWorld.h"

namespace hud_testing {
namespace {

using Kilnvale::MainForm;
using Kilnvale::UIFormId;

class MainFormTest : public HudWorld {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can use hud_ without a
    // null check.
    void SetUp() override {
        hud_ = Open<MainForm>(UIFormId::MainForm);
        ASSERT_NE(hud_, nullptr);
        ASSERT_EQ(MainForm::GetInstance(), hud_);
    }
    bool Active(const std::vector<engine::Ref<engine::GameObject>>& list, int i) const {
        return list[static_cast<std::size_t>(i)]->activeSelf();
    }
    MainForm* hud_ = nullptr;
};

// The three icon lists run in parallel: index i in initStep, doingStep and doneStep is the same
// step in its three states. At the start step 0 shows its doing icon and steps 1 to 5 their init
// icon.
TEST_F(MainFormTest, StartsOnTheFirstStepWithSixIcons) {
    EXPECT_EQ(hud_->CurrStep(), 0);
    EXPECT_EQ(hud_->MaxStep(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Active(hud_->initStep, i), i != 0) << i;
        EXPECT_EQ(Active(hud_->doingStep, i), i == 0) << i;
        EXPECT_FALSE(Active(hud_->doneStep, i)) << i;
    }
    EXPECT_FALSE(hud_->maskAnim->gameObject()->activeSelf());
    EXPECT_EQ(hud_->progressAnim->progressImage->fillAmount, 0.0f);
}

TEST_F(MainFormTest, NextStepWhileTheButtonIsHiddenChangesNothing) {
    EXPECT_EQ(hud_->NextStep(), 0);
    EXPECT_FALSE(Active(hud_->doneStep, 0));
    // RealNextStep is the timer call that finishes a step change later, so no pending call means
    // that no change was begun.
    EXPECT_FALSE(world_.Engine().Timers().IsInvoking(hud_, "RealNextStep"));
}

TEST_F(MainFormTest, NextStepAdvancesTheBarAndResetsTheStepManager) {
    Kilnvale::StepManager* manager = LoadStepManager();
    ASSERT_NE(manager, nullptr);
    // All three values differ from their reset state, so the checks below can tell a reset from
    // fields that were never touched.
    manager->percent = 80;
    manager->canNextStep = true;
    manager->Opration = true;
    // NextStep is refused while the button is hidden, so it has to be shown first; the callback
    // plays no part here.
    hud_->ShowNextButton([] {});

    EXPECT_EQ(hud_->NextStep(), 1);
    // The change has two halves. Marking the old step done and resetting the manager happen inside
    // NextStep, while the new icon waits for the deferred call in the next frame.
    EXPECT_TRUE(Active(hud_->doneStep, 0));
    EXPECT_EQ(manager->percent, 0);
    EXPECT_FALSE(manager->canNextStep);
    EXPECT_FALSE(manager->Opration);
    EXPECT_FALSE(Active(hud_->doingStep, 1)) << "the next icon lights up a frame later";

    world_.Advance();
    EXPECT_TRUE(Active(hud_->doingStep, 1));
    // The step's name moves along with the bar and stands 20 units to the right of the active
    // icon.
    EXPECT_EQ(hud_->stepNameRoot->localPosition().x, hud_->doingStep[1]->transform()->localPosition().x + 20.0f);
}

TEST_F(MainFormTest, NextStepFromTheLastIndexMarksItDoneWithoutSchedulingOrTouchingTheStepManager) {
    hud_->ShowNextButton([] {});
    // Five calls lead from index 0 to 5, the last icon. The frame after each lets the deferred
    // half run before the next call. Showing the button once is enough for all of them.
    for (int i = 1; i <= 5; ++i) {
        ASSERT_EQ(hud_->NextStep(), i);
        world_.Advance();
    }
    ASSERT_TRUE(hud_->WillMaxStep());
    // Loaded only after the loop, so the values set below can be changed by nothing but the final
    // NextStep.
    Kilnvale::StepManager* manager = LoadStepManager();
    ASSERT_NE(manager, nullptr);
    manager->percent = 100;
    manager->canNextStep = true;
    manager->Opration = true;

    // 6 equals MaxStep and lies one past the last icon, so there is no next icon to light and
    // nothing to schedule.
    EXPECT_EQ(hud_->NextStep(), 6);
    EXPECT_TRUE(Active(hud_->doneStep, 5));
    EXPECT_FALSE(world_.Engine().Timers().IsInvoking(hud_, "RealNextStep"));
    EXPECT_EQ(manager->percent, 100);
    EXPECT_TRUE(manager->canNextStep);
    EXPECT_TRUE(manager->Opration);
    EXPECT_EQ(hud_->NextStep(), 6) << "a full bar stays full";
}

TEST_F(MainFormTest, ShowNextButtonTwiceSlidesOnceAndKeepsTheFirstCallback) {
    const float start = hud_->nextButton->transform()->localPosition().x;
    const float width = hud_->nextButton->rectTransform()->sizeDelta().x;
    int first = 0, second = 0;
    hud_->ShowNextButton([&] { ++first; });
    hud_->ShowNextButton([&] { ++second; });
    world_.AdvanceSeconds(0.8f);
    // One slide moves the button left by its own width; a second slide on top would leave it at
    // start - 2 * width.
    EXPECT_FLOAT_EQ(hud_->nextButton->transform()->localPosition().x, start - width);

    hud_->Submit();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // Hiding goes on to the right of the start, and forgets the callback.
    hud_->HideNextButton();
    world_.AdvanceSeconds(0.8f);
    // Hiding does not return to the start position: from start - width the button travels two
    // widths, to start + width.
    EXPECT_FLOAT_EQ(hud_->nextButton->transform()->localPosition().x, start + width);
    hud_->Submit();
    EXPECT_EQ(first, 1);
}

// Ticks of 0.1 s until the bar stops; the fill never overshoots the target.
int TicksToReach(testing_support::TestWorld& world, Kilnvale::CommonProgressAnim& bar) {
    int ticks = 0;
    // The limit of 20 ticks ends the loop if the bar never arrives; the caller's comparison with 3
    // or 4 then fails instead of the test hanging.
    while (bar.IsAnimating() && ticks < 20) {
        world.Advance(1, 0.1f);
        ++ticks;
        EXPECT_LE(bar.CurrentProgress(), bar.TargetProgress());
    }
    return ticks;
}

TEST_F(MainFormTest, UpdatePercentShowsTheNumberAtOnceAndFillsTheBarInTicks) {
    struct Case {
        int percent;
        int ticks;
    };
    // 0.2 misses its target by single-precision rounding after the third tick.
    for (const Case c : {Case{37, 3}, Case{20, 4}}) {
        // Puts the bar back to empty, so that the second case also counts its ticks from 0 and not
        // from 0.37.
        hud_->progressAnim->SetProgress(0.0f);
        hud_->UpdatePercent(c.percent);
        // The text is checked before any time passes: the number jumps, only the bar is animated.
        EXPECT_EQ(hud_->percentText->text, std::to_string(c.percent) + "%");
        EXPECT_EQ(TicksToReach(world_, *hud_->progressAnim), c.ticks) << c.percent;
        EXPECT_FLOAT_EQ(hud_->progressAnim->progressImage->fillAmount, c.percent / 100.0f);
    }
}

// The wheel reports a new percent every frame while the walls move: the bar must keep ticking
// towards the latest one instead of waiting for the stream to stop.
TEST_F(MainFormTest, TheBarFollowsAPercentThatChangesEveryFrame) {
    hud_->progressAnim->SetProgress(0.0f);
    float shownBefore = 0.0f;
    // Sixty frames of 1/60 s make one second, in which the percent climbs by 1 each frame to 60.
    for (int frame = 1; frame <= 60; ++frame) {
        hud_->UpdatePercent(frame);
        world_.Advance(1, 1.0f / 60.0f);
        const float shown = hud_->progressAnim->progressImage->fillAmount;
        EXPECT_GE(shown, shownBefore) << "frame " << frame;
        // The bar may lag behind the latest percent but not pass it; 1e-6 allows for float
        // rounding.
        EXPECT_LE(shown, frame / 100.0f + 1e-6f) << "the bar ran ahead of the percent at frame " << frame;
        shownBefore = shown;
    }
    // The target is 0.6 by now, so a lag of just under 0.2 is accepted. A bar that began its wait
    // anew with each update would still be near 0.
    EXPECT_GT(shownBefore, 0.4f) << "a second of rising percents left the bar at " << shownBefore;
    // Once the percent holds still the bar lands on it.
    world_.AdvanceSeconds(0.6f);
    EXPECT_FLOAT_EQ(hud_->progressAnim->progressImage->fillAmount, 0.6f);
}

TEST_F(MainFormTest, HidePercentUiHidesTheWholeGroupAndShowMaskPlaysTheMask) {
    hud_->HidePercentUI();
    // activeInHierarchy also turns false when a parent is switched off, so this holds whichever
    // object of the group gets hidden.
    EXPECT_FALSE(hud_->percentText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hud_->progressAnim->gameObject()->activeInHierarchy());

    hud_->ShowMask();
    EXPECT_TRUE(hud_->maskAnim->gameObject()->activeSelf());
    EXPECT_TRUE(hud_->maskAnim->IsPlaying("MainMaskAnim"));
}

TEST_F(MainFormTest, TipsRiseFadeAndSettleBack) {
    engine::RectTransform* rect = hud_->tips->rectTransform();
    // The resting height is read before ShowTips, since the rise is measured against it.
    const float y = rect->position().y;
    int called = 0;
    hud_->ShowTips("多拉一点", [&] { ++called; });
    EXPECT_EQ(hud_->tips->text, "多拉一点");
    EXPECT_EQ(hud_->tips->color.a, 0.0f);

    world_.AdvanceSeconds(1.0f);
    // After one second the text has risen 50 units and is opaque, with the callback still to come.
    EXPECT_NEAR(rect->position().y, y + 50.0f, 0.01f);
    EXPECT_NEAR(hud_->tips->color.a, 1.0f, 0.01f);
    EXPECT_EQ(called, 0);

    world_.AdvanceSeconds(1.2f);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(hud_->tips->color.a, 0.0f, 0.01f);
    // By 2.2 s the tip has faded and is back at local height 0, ready for another ShowTips.
    EXPECT_EQ(rect->localPosition().y, 0.0f);
}

TEST(CommonProgressAnim, SetCurNumberWithTheShownValueEndsAtOnceAndRunsTheCallbackOnce) {
    testing_support::TestWorld world;
    engine::GameObject* object = world.Create("Bar");
    object->AddComponent<engine::Image>();
    auto* bar = object->AddComponent<Kilnvale::CommonProgressAnim>();
    bar->SetTotalNumber(100.0f);
    bar->SetProgress(0.5f);
    int calls = 0;
    bar->SetFullCallBack([&] { ++calls; });

    // 50 of 100 is 0.5, exactly what the bar shows, so there is nothing to animate and the
    // callback runs inside this call.
    bar->SetCurNumber(50.0f);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_EQ(calls, 1);
    bar->SetCurNumber(50.0f);
    EXPECT_EQ(calls, 1) << "a callback runs at most once per SetFullCallBack";
}

TEST(CommonProgressAnim, TheFirstValueAfterEnablingJumps) {
    testing_support::TestWorld world;
    engine::GameObject* object = world.Create("Bar");
    // The bar is never handed an image; it fills the Image found on its own object, which is added
    // first.
    auto* image = object->AddComponent<engine::Image>();
    auto* bar = object->AddComponent<Kilnvale::CommonProgressAnim>();
    bar->SetTotalNumber(100.0f);
    // No progress was set before, so 40 of 100 shows as 0.4 at once. The later 60 finds a value
    // already shown and animates from there.
    bar->SetCurNumber(40.0f);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_FLOAT_EQ(image->fillAmount, 0.4f);
    bar->SetCurNumber(60.0f);
    EXPECT_TRUE(bar->IsAnimating());
}

}  // namespace
}  // namespace hud_testing
