/*
 * Follows a hint form through its life: OnInit registers it as the instance and hides the animated
 * hand, ShowAnim reveals and plays it, and CloseTip stops it and hides the whole tip. Other code
 * reaches the form through the static GetInstance, so destroying the form has to clear that
 * pointer.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "game/shaping/DeformForm.h"
#include "game/shaping/FlatForm.h"
#include "game/shaping/ProbesMatcher.h"
#include "tests/game/shaping/ShapingFixtures.h"

namespace Kilnvale {
namespace {

// A deform form with its hint object and a looping hint animation, initialised as the UI does.
struct HintFormTest : ::testing::Test {
    testing_support::TestWorld world;
    shaping_test::FrameworkStubs stubs{world, {}};
    DeformForm* form = world.Create("DeformForm")->AddComponent<DeformForm>();
    engine::GameObject* tip = world.Create("tip", form->gameObject());
    engine::Animation* anim = nullptr;

    HintFormTest() {
        // The hand is a child of tip, so hiding one leaves the other's own active flag unchanged;
        // the tests check the two separately.
        engine::GameObject* hand = world.Create("hand", tip);
        anim = hand->AddComponent<engine::Animation>();
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "hint";
        clip->length = 1.0f;
        clip->wrapMode = engine::WrapMode::Loop;
        anim->clip = clip;
        form->tip = tip;
        form->anim = anim;
        framework::UserData none;
        form->OnInit(none);
    }
};

TEST_F(HintFormTest, TheHintWaitsHiddenUntilShownThenClosesOnce) {
    EXPECT_EQ(DeformForm::GetInstance(), form);
    // Each form type keeps an instance of its own, so creating one does not fill the other's.
    EXPECT_EQ(FlatForm::GetInstance(), nullptr);
    EXPECT_FALSE(anim->gameObject()->activeSelf());

    form->ShowAnim();
    EXPECT_TRUE(anim->gameObject()->activeSelf());
    EXPECT_TRUE(anim->IsPlaying("hint"));

    form->CloseTip();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_FALSE(form->isActive);

    // Reactivated by hand to show that a second CloseTip returns without touching the tip.
    tip->SetActive(true);  // later calls leave it alone
    form->CloseTip();
    EXPECT_TRUE(tip->activeSelf());
}

TEST_F(HintFormTest, TheFirstRescoringClosesTheWheelHint) {
    form->ShowAnim();
    auto* matcher = world.Create("Pottery")->AddComponent<ProbesMatcher>();
    // The matcher is given no link to the form; it has to find it through the instance.
    matcher->UpdatePercent();
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(HintFormTest, ADestroyedFormIsNoLongerTheInstance) {
    // The pointer form dangles after this call, so only the static getter is checked.
    world.Engine().DestroyImmediate(form->gameObject());
    EXPECT_EQ(DeformForm::GetInstance(), nullptr);
}

}  // namespace
}  // namespace Kilnvale
