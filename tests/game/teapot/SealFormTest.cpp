// The seal form: choosing a mark previews it, confirming hides it and brings the stamp and the
// bar, and a press through the real press button is graded by how long it was held.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "game/teapot/SealForm.h"
#include "game/teapot/Teapot.h"
#include "tests/game/teapot/AssemblyFormWorld.h"

namespace assembly_testing {
namespace {

using Kilnvale::CustomSelectorOption;
using Kilnvale::SealForm;

class SealFormTest : public AssemblyFormWorld {
protected:
    SealFormTest() {
        EnterStep(Kilnvale::Constant::Step::StepSeal);
        form_ = Open<SealForm>(Kilnvale::UIFormId::SealForm);
    }

    CustomSelectorOption* Option(int i) const {
        return form_->selector->Options().at(static_cast<std::size_t>(i)).Get();
    }
    engine::MeshRenderer* Decal() const {
        return teapot_->Hudi()->transform()->Find("yinzhang1")->gameObject()->GetComponent<engine::MeshRenderer>();
    }
    bool DecalShown() const { return Decal()->gameObject()->activeSelf(); }
    bool BannerShown() const { return form_->resultTip->activeSelf(); }
    float BarHeight() const { return form_->progress->Height(); }
    // Selects and confirms a seal, then waits for the press stage.
    void Confirm(int i) {
        Option(i)->OnSelect();
        Option(i)->OnSubmit();
        world_.AdvanceSeconds(0.85f);
    }
    // Holds the press button for `seconds` of frames; releases on it or well away from it.
    // Returns the stamp's height just before the release.
    float Press(float seconds, bool releaseAway = false) {
        const engine::Vec2 at = ScreenCenter(*form_->pressButton->gameObject());
        world_.PointerDown(at.x, at.y);
        world_.Advance(static_cast<int>(std::lround(seconds * 60.0f)));
        const float heldY = stamp_->transform()->position().y;
        const engine::Vec2 up = releaseAway ? engine::Vec2{20.0f, 900.0f} : at;
        if (releaseAway) world_.PointerMove(up.x, up.y);
        world_.PointerUp(up.x, up.y);
        world_.Advance();
        return heldY;
    }
    bool WordIs(std::size_t i) const { return form_->resultWord->sprite == form_->resultWordFrame.at(i); }
    bool BackgroundIs(std::size_t i) const { return form_->resultBg->sprite == form_->resultBgFrame.at(i); }

    SealForm* form_ = nullptr;
};

TEST_F(SealFormTest, ThePreviewedMarkHidesAtConfirmationAndReturnsOnlyWithAGoodPress) {
    ASSERT_NE(form_, nullptr);
    EXPECT_EQ(form_->selector->title->text, "请选择合适的印章落款");
    EXPECT_EQ(Option(1)->icon->texture, form_->sealIcons[1]);
    EXPECT_FALSE(stamp_->gameObject()->activeSelf());
    EXPECT_FALSE(form_->progress->gameObject()->activeSelf());
    EXPECT_FALSE(form_->tipMessage->activeSelf());

    Option(2)->OnSelect();
    EXPECT_TRUE(DecalShown());
    EXPECT_EQ(Decal()->sharedMaterial(), form_->sealMat[2]);
    Option(1)->OnSelect();
    EXPECT_EQ(Decal()->sharedMaterial(), form_->sealMat[1]);

    Option(1)->OnSubmit();
    EXPECT_FALSE(DecalShown());
    EXPECT_TRUE(stamp_->gameObject()->activeSelf());
    EXPECT_TRUE(form_->progress->gameObject()->activeSelf());
    EXPECT_TRUE(form_->pressTip->activeSelf());
    EXPECT_EQ(CameraClip(), "stepseal2");
    EXPECT_FALSE(form_->PressStage());
    world_.AdvanceSeconds(0.85f);
    EXPECT_TRUE(form_->PressStage());
    EXPECT_TRUE(form_->tipMessage->activeSelf());
    EXPECT_NEAR(form_->selector->transform()->localPosition().y, -600.0f, 0.01f);

    Press(1.0f);
    EXPECT_FALSE(DecalShown());
    Press(2.0f);
    EXPECT_TRUE(DecalShown());
    EXPECT_EQ(Decal()->sharedMaterial(), form_->sealMat[1]);
}

// One world per case: a mid or high result ends the press stage for good.
struct Grade {
    float seconds;
    bool releaseAway;  // the release still reaches the button that took the press
    std::size_t word, background;
    bool finishes, bannerStays;
};

class SealGradeTest : public SealFormTest, public ::testing::WithParamInterface<Grade> {};

TEST_P(SealGradeTest, TheHoldTimeGradesThePress) {
    const Grade& g = GetParam();
    Confirm(0);
    const float heldY = Press(g.seconds, g.releaseAway);
    EXPECT_EQ(DecalShown(), g.finishes);
    EXPECT_TRUE(BannerShown());
    EXPECT_TRUE(WordIs(g.word));
    EXPECT_TRUE(BackgroundIs(g.background));
    EXPECT_EQ(form_->PressStage(), !g.finishes);
    EXPECT_FALSE(form_->pressLight->activeSelf());
    EXPECT_EQ(form_->pressButton->transform()->localScale().x, 1.0f);

    world_.AdvanceSeconds(0.3f);
    // A good press lifts the stamp twice by its up vector; a low one sends it back to its start.
    const float lift = stamp_->transform()->position().y - heldY;
    if (g.finishes)
        EXPECT_NEAR(lift, 2.0f * stamp_->UpPosition().y, 2e-3f);
    else
        EXPECT_NEAR(stamp_->transform()->position().y, stamp_->InitPosition().y, 1e-6f);
    world_.AdvanceSeconds(1.6f);
    EXPECT_TRUE(TakeStepEvents().empty());
    EXPECT_TRUE(BannerShown());
    world_.AdvanceSeconds(0.2f);
    const auto events = TakeStepEvents();
    EXPECT_EQ(events,
              g.finishes ? (std::vector<std::pair<int, bool>>{{100, true}}) : (std::vector<std::pair<int, bool>>{}));
    EXPECT_EQ(BannerShown(), g.bannerStays);
}

INSTANTIATE_TEST_SUITE_P(HeldFor, SealGradeTest,
                         ::testing::Values(Grade{1.5f, false, 0, 1, false, false}, Grade{2.0f, false, 1, 0, true, true},
                                           Grade{2.3f, true, 2, 1, true, false}),
                         [](const ::testing::TestParamInfo<Grade>& param) {
                             return "Ms" + std::to_string(static_cast<int>(std::lround(param.param.seconds * 1000.0f)));
                         });

TEST_F(SealFormTest, ABarThatFillsWhileHeldIsGradedOnceAtOnce) {
    Confirm(0);
    const engine::Vec2 at = ScreenCenter(*form_->pressButton->gameObject());
    world_.PointerDown(at.x, at.y);
    world_.Advance();
    EXPECT_TRUE(form_->pressLight->activeSelf());
    EXPECT_FLOAT_EQ(form_->pressButton->transform()->localScale().x, 1.2f);
    world_.AdvanceSeconds(2.5f);  // 480 high after 2.4 s, graded the frame after
    EXPECT_FALSE(form_->PressStage());
    EXPECT_TRUE(WordIs(2));
    const int lifts = Played("seal_release");
    EXPECT_EQ(lifts, 1);

    // Graded means let go: the button shows itself released though the finger is still down.
    EXPECT_FLOAT_EQ(form_->pressButton->transform()->localScale().x, 1.0f);
    EXPECT_EQ(form_->pressButton->GetComponent<engine::RawImage>()->texture, form_->pressTexture[0]);
    EXPECT_FALSE(form_->pressLight->activeSelf());

    world_.AdvanceSeconds(0.5f);
    world_.PointerUp(at.x, at.y);
    world_.Advance();
    EXPECT_EQ(Played("seal_release"), lifts);
    world_.AdvanceSeconds(2.0f);
    EXPECT_EQ(TakeStepEvents(), (std::vector<std::pair<int, bool>>{{100, true}}));
}

TEST_F(SealFormTest, ALowResultReArmsThePressFromAnEmptyBarAndTheStampsStart) {
    Confirm(0);
    const engine::Vec3 start = stamp_->transform()->position();
    Press(1.0f);
    EXPECT_TRUE(WordIs(0));
    world_.AdvanceSeconds(0.3f);  // the stamp's way back
    EXPECT_TRUE(form_->PressStage());
    EXPECT_FALSE(DecalShown());
    EXPECT_FLOAT_EQ(BarHeight(), 0.0f);
    EXPECT_TRUE(form_->tipMessage->activeSelf());
    EXPECT_NEAR(glm::length(stamp_->transform()->position() - start), 0.0f, 1e-6f);

    // A release within the quick press: the stamp goes back and stays there.
    Press(0.1f);
    EXPECT_TRUE(WordIs(0));
    world_.AdvanceSeconds(0.5f);
    EXPECT_NEAR(glm::length(stamp_->transform()->position() - start), 0.0f, 1e-6f);
    EXPECT_FALSE(stamp_->SlowDown());

    const engine::Vec2 at = ScreenCenter(*form_->pressButton->gameObject());
    world_.PointerDown(at.x, at.y);
    world_.Advance(6);
    EXPECT_NEAR(BarHeight(), 6 * 200.0f / 60.0f, 0.01f);
    EXPECT_LT(stamp_->transform()->position().y, start.y);
    world_.PointerUp(at.x, at.y);
    world_.Advance();
}

TEST_F(SealFormTest, ASecondLowResultKeepsTheBannerTwoSecondsFromTheLatest) {
    Confirm(0);
    Press(1.0f);
    world_.AdvanceSeconds(1.0f);
    Press(0.5f);
    world_.AdvanceSeconds(1.5f);  // 3 s after the first result
    EXPECT_TRUE(BannerShown());
    world_.AdvanceSeconds(0.55f);
    EXPECT_FALSE(BannerShown());
    EXPECT_TRUE(form_->PressStage());
}

}  // namespace
}  // namespace assembly_testing
