// The kiln form on its shipped template and the shipped kiln scene, played by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "backends/null/NullAudio.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "framework/runtime/DataComponents.h"
#include "game/finishing/FiringForm.h"
#include "game/finishing/StepFiring.h"
#include "game/flow/StepManager.h"
#include "game/hud/GuideHand.h"
#include "tests/game/finishing/FinishingWorld.h"

namespace finishing_testing {
namespace {

using Kilnvale::FiringForm;
using Kilnvale::TeapotResult;

// Each test starts with the form open on the loaded kiln scene, a result already set on the step
// manager and the first-firing guide marked as done. The helpers drive the form by taps and read
// time from the world's clock, which moves only as frames are advanced, so waits are measured in
// game seconds. The timing tests reuse this set-up through a derived fixture.
class FiringFormTest : public FinishingWorld {
protected:
    void SetUp() override {
        step = LoadStepManager();
        ASSERT_NE(step, nullptr);
        // 85 percent must land on JiPin, since the timing cases read an unchanged JiPin as a good
        // firing and a switch to FeiPin as a spoiled one.
        step->SetPercentResult(85);
        ASSERT_EQ(step->levelResultConfig->result, TeapotResult::JiPin);
        MakeTeapot();
        // A player who has fired before: the first firing's show run is tested on its own.
        Kilnvale::GuideHand::Done("Kiln");
        LoadScene("Kiln");
        // One frame runs between loading and opening, so the scene's objects have started by the
        // time the form appears.
        world_.Advance();
        form = Open<FiringForm>(Kilnvale::UIFormId::FiringForm);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // `form` without checking it for null.
        ASSERT_NE(form, nullptr);
    }
    // The ring component sits on the same object that takes the press, so this one object serves
    // for taps and for visibility checks.
    engine::GameObject* TimingButton() const { return form->scaleBtn->gameObject(); }
    float Now() { return world_.Engine().GetTime().time; }
    // Taps the start control and returns the time of the tap.
    float Start() {
        Tap(form->startBtn.Get());
        return Now();
    }
    // Waits until the ring shrinks; the time it started.
    float WaitForRing() { return WaitForRingWithin(6.0f); }
    // A timeout is reported with EXPECT, because ASSERT cannot be used in a function that returns
    // a value. The caller then goes on with the time at which the wait gave up.
    float WaitForRingWithin(float seconds) {
        EXPECT_TRUE(AdvanceUntil([&] { return form->scaleBtn->running; }, seconds)) << "the ring never started";
        return Now();
    }
    // Tests `done` before the clock on every pass: a condition that already holds costs no frame,
    // and one met on the very frame that passes the limit still counts as reached.
    bool AdvanceUntil(const std::function<bool()>& done, float seconds) {
        for (float end = Now() + seconds; !done(); world_.Advance())
            if (Now() > end) return false;
        return true;
    }
    // Counts entries in the audio backend's list of played clips, so a sound started twice shows
    // up as 2, which a check of what is playing now could not tell.
    int Played(const std::string& clip) {
        const auto& played = world_.Audio().PlayedClips();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }

    Kilnvale::StepManager* step = nullptr;
    FiringForm* form = nullptr;
};

TEST_F(FiringFormTest, OpensOnTheStartControlWithTheKilnRoaring) {
    EXPECT_FALSE(TimingButton()->activeSelf());
    EXPECT_FALSE(form->resultTip->activeSelf());
    EXPECT_FALSE(form->tipMessage->activeSelf());
    EXPECT_TRUE(form->startBtn->activeInHierarchy());
    EXPECT_FALSE(form->boomEffect->gameObject()->activeSelf());
    EXPECT_TRUE(form->SoundId().has_value());
    EXPECT_TRUE(Holds("kiln_roar"));
}

TEST_F(FiringFormTest, StartCountsInAndTheRingStartsAfterFourPointTwoSeconds) {
    const float start = Start();
    EXPECT_TRUE(TimingButton()->activeSelf());
    EXPECT_FALSE(form->startBtn->activeSelf());
    EXPECT_TRUE(form->tipMessage->activeSelf());
    EXPECT_TRUE(Kilnvale::StepFiring::GetInstance()->Firing());
    world_.Advance();
    EXPECT_FALSE(Holds("kiln_roar"));
    EXPECT_TRUE(Holds("kiln_fire"));

    // Waits just past the 0.2 s at which the ready animation begins, still well inside the 4.2 s
    // count-in, so the next tap is an early one.
    ASSERT_TRUE(AdvanceUntil([&] { return Now() - start > 0.3f; }, 1.0f));
    EXPECT_TRUE(TimingButton()->GetComponent<engine::Animation>()->isPlaying())
        << "the ready animation runs from 0.2 s";
    Tap(TimingButton());
    EXPECT_FALSE(form->resultTip->activeSelf()) << "a tap during the count-in is ignored";

    const float ring = WaitForRing();
    // The time is read on the first frame that sees the ring running, so it can be slightly late;
    // the tolerance absorbs that.
    EXPECT_NEAR(ring - start, 4.2f, 0.05f);
    EXPECT_EQ(Played("countdown"), 1) << "the count-in ticks through the content's sound helper";
    EXPECT_EQ(form->scaleBtn->hit->transform()->localScale().x, 1.0f);
}

// The first firing shows the ring's good moment before the ring that counts: a show run down to
// the red circle that takes no press, then the usual count-in.
TEST_F(FiringFormTest, TheFirstFiringShowsTheGoodMomentBeforeTheRingCounts) {
    // Undoes the Done call from SetUp. The form is already open at this point, so the test also
    // relies on the setting being read when the firing starts and not when the form opens.
    Kilnvale::GameEntry::Setting->Store().RemoveSetting("Setting.Guide.Kiln");
    const float start = Start();
    ASSERT_TRUE(AdvanceUntil([&] { return form->scaleBtn->DemoRunning(); }, 0.5f)) << "no show run";
    EXPECT_TRUE(form->scaleBtn->hit->activeSelf());
    ASSERT_TRUE(AdvanceUntil([&] { return form->scaleBtn->HitScale() < 0.85f; }, 2.0f));
    Tap(TimingButton());
    EXPECT_FALSE(form->resultTip->activeSelf()) << "a tap on the show run counted";
    // This wait covers the rest of the show run, the pause after it and the whole 4.2 s count-in,
    // so it gets more than the usual 6 s.
    const float ring = WaitForRingWithin(10.0f);
    // The show run shrinks from full size to `greateScale` at `scaleSpeed` per second. With a
    // target of 0.6 and a speed of 0.4, for example, it would last (1 - 0.6) / 0.4 = 1 s.
    const float show = (1.0f - form->scaleBtn->greateScale) / form->scaleBtn->scaleSpeed;
    EXPECT_NEAR(ring - start, 4.2f + show + FiringForm::kDemoRest, 0.1f);
    EXPECT_EQ(form->scaleBtn->HitScale(), 1.0f) << "the real ring starts full";
    Tap(TimingButton());
    EXPECT_TRUE(form->resultTip->activeSelf());
    EXPECT_TRUE(Kilnvale::GameEntry::Setting->GetBool("Setting.Guide.Kiln")) << "a good press is remembered";
}

// One press and what must follow from it. `word` and `background` are indexes into the form's
// `resultWordFrame` and `resultBgFrame`, and `spoiled` says whether the level result drops to
// FeiPin.
struct Timing {
    const char* name;
    float pressAfter;  // seconds after the ring starts; below 0: never
    int word;
    int background;
    bool spoiled;
    // Lets GoogleTest print the case's name in a failure instead of the raw bytes of the struct.
    friend std::ostream& operator<<(std::ostream& out, const Timing& t) { return out << t.name; }
};

// Adds only the parameter interface, because the fixture already derives from the GoogleTest base
// class and TestWithParam would bring in a second one.
class FiringResultTest : public FiringFormTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(FiringResultTest, TheMomentOfThePressDecidesTheResult) {
    const Timing& t = GetParam();
    Start();
    const float ring = WaitForRing();
    if (t.pressAfter >= 0.0f) {
        ASSERT_TRUE(AdvanceUntil([&] { return Now() - ring >= t.pressAfter; }, 6.0f));
        Tap(TimingButton());
    }
    // For the Never case nothing has been tapped, so the ring has to run out and produce the
    // result by itself.
    ASSERT_TRUE(AdvanceUntil([&] { return form->resultTip->activeSelf(); }, 6.0f)) << "no result";
    const float result = Now();

    EXPECT_EQ(form->resultWord->sprite, form->resultWordFrame[static_cast<std::size_t>(t.word)]);
    EXPECT_EQ(form->resultBg->sprite, form->resultBgFrame[static_cast<std::size_t>(t.background)]);
    EXPECT_EQ(step->levelResultConfig->result, t.spoiled ? TeapotResult::FeiPin : TeapotResult::JiPin);
    EXPECT_FALSE(TimingButton()->activeSelf());
    EXPECT_FALSE(form->tipMessage->activeSelf());
    EXPECT_TRUE(form->boomEffect->gameObject()->activeSelf());
    EXPECT_EQ(form->boomEffect->CurrentAnimation(), "boom");
    auto* sparks = world_.TestScene().Find("Kiln/KilnSparks")->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(sparks->isPlaying()) << "the burst reaches the kiln's sparks";

    if (t.pressAfter >= 0.0f) Tap(TimingButton());  // a second press after the result
    world_.Advance(3);
    EXPECT_EQ(Played("kiln_burst"), 1) << "one result only";

    ASSERT_TRUE(AdvanceUntil([&] { return !reports_.empty(); }, 3.0f)) << "the step never reported done";
    // The report comes about 2 s after the result appears, leaving the player time to read it.
    EXPECT_NEAR(Now() - result, 2.0f, 0.1f);
    // Waits on after the first report so that a repeated one would be caught. The size is then
    // asserted, not just expected, before the first element is read.
    world_.AdvanceSeconds(3.0f);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].sender, form);
    // The step reports 100 even for a spoiled piece; the quality travels through
    // `levelResultConfig`, not through this percent.
    EXPECT_EQ(reports_[0].percent, 100);
    EXPECT_TRUE(reports_[0].done);
    EXPECT_FALSE(reports_[0].gameOver);
}

INSTANTIATE_TEST_SUITE_P(Presses, FiringResultTest,
                         ::testing::Values(Timing{"Early", 0.5f, 0, 1, false}, Timing{"Late", 1.5f, 1, 0, false},
                                           Timing{"TooLate", 2.5f, 2, 1, true}, Timing{"Never", -1.0f, 2, 1, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FiringFormTest, ClosingStopsTheKilnSoundThatIsPlaying) {
    CloseForm();
    world_.Advance();
    EXPECT_FALSE(Holds("kiln_roar")) << "closed before the start";

    // The pointer from SetUp belongs to the form just closed, so it has to be replaced before any
    // further tap.
    form = Open<FiringForm>(Kilnvale::UIFormId::FiringForm);
    ASSERT_NE(form, nullptr);
    Start();
    WaitForRing();
    Tap(TimingButton());
    ASSERT_TRUE(Holds("kiln_fire"));
    ASSERT_TRUE(Holds("kiln_burst"));
    CloseForm();
    world_.Advance();
    EXPECT_FALSE(Holds("kiln_fire")) << "closed after the start";
    EXPECT_FALSE(Holds("kiln_roar"));
    EXPECT_TRUE(Holds("kiln_burst")) << "the burst is never stopped by the form";
}

TEST_F(FiringFormTest, AStartBeforeTheKilnSceneIsIgnored) {
    // Immediate destruction clears the instance within the same frame, so the tap below already
    // finds no kiln scene.
    world_.Engine().DestroyImmediate(Kilnvale::StepFiring::GetInstance()->gameObject());
    ASSERT_EQ(Kilnvale::StepFiring::GetInstance(), nullptr);
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("the kiln scene has not started"));
    // A refused start leaves the form in its opening state, with the start control still there to
    // be tapped again.
    EXPECT_TRUE(form->startBtn->activeSelf());
    EXPECT_FALSE(TimingButton()->activeSelf());
}

}  // namespace
}  // namespace finishing_testing
