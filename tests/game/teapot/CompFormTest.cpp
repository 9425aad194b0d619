// The part-choice form: selections show variants on the teapot, confirmations walk handle, spout
// and lid with their titles, icons, camera clips, sounds and step percents.
#include <gtest/gtest.h>

#include "game/teapot/CompForm.h"
#include "game/teapot/Teapot.h"
#include "game/teapot/TeapotConfig.h"
#include "tests/game/teapot/AssemblyFormWorld.h"

namespace assembly_testing {
namespace {

using Kilnvale::CompForm;
using Kilnvale::CustomSelectorOption;
using Kilnvale::TeapotPart;

// Opens the form in the selection step before each test. Options are addressed by their index in
// the row, and the same index picks the teapot variant they show.
class CompFormTest : public AssemblyFormWorld {
protected:
    // The step is entered before the form opens. The wait is a little over a second, so that tests
    // begin with the row at rest.
    CompFormTest() {
        EnterStep(Kilnvale::Constant::Step::StepComp);
        form_ = Open<CompForm>(Kilnvale::UIFormId::CompForm);
        world_.AdvanceSeconds(1.05f);  // the row's opening slide
    }

    // at() throws on an index outside the row, which gtest reports as a failure of the running
    // test.
    CustomSelectorOption* Option(int i) const {
        return form_->selector->Options().at(static_cast<std::size_t>(i)).Get();
    }
    // Looked up by part name, then variant number, in the lists the teapot holds.
    TeapotPart* Variant(const std::string& part, int i) const { return teapot_->Parts().at(part).at(i); }
    // Selects and confirms option i, then lets the row slide back in.
    void Choose(int i) {
        // Submitting confirms only an option that is already selected, so the selection has to
        // come first.
        Option(i)->OnSelect();
        Option(i)->OnSubmit();
        world_.AdvanceSeconds(1.05f);
    }

    CompForm* form_ = nullptr;
};

// The same call has two meanings, told apart by whether the option is selected. The first submit
// leaves the form at step 1 with no event; the second moves it to step 2 and reports 33 percent.
TEST_F(CompFormTest, SubmitOnAnUnselectedOptionOnlySelectsItAndASecondSubmitConfirms) {
    ASSERT_NE(form_, nullptr);
    Option(1)->OnSubmit();
    EXPECT_TRUE(Option(1)->IsSelected());
    EXPECT_TRUE(Variant("bashou", 1)->gameObject()->activeSelf());
    EXPECT_EQ(form_->Step(), 1);
    EXPECT_TRUE(TakeStepEvents().empty());

    Option(1)->OnSubmit();
    EXPECT_EQ(form_->Step(), 2);
    EXPECT_EQ(TakeStepEvents(), (std::vector<std::pair<int, bool>>{{33, false}}));
    // Confirming disables the part's component but leaves its object active, so the variant stays
    // visible.
    EXPECT_FALSE(Variant("bashou", 1)->enabled());  // its outline is off
    EXPECT_TRUE(Variant("bashou", 1)->gameObject()->activeSelf());
}

TEST_F(CompFormTest, TapsOnTheShippedRowWalkHandleSpoutAndLid) {
    ASSERT_NE(form_, nullptr);
    const auto* config = teapot_->GetComponent<Kilnvale::TeapotConfig>();
    EXPECT_EQ(form_->selector->title->text, "请选择合适的壶把");
    EXPECT_EQ(Option(2)->icon->texture, config->textureHuba[2]);

    // One round of the walk: the option to tap, the part it shows, the title expected after
    // confirming, the step event and the sound.
    struct Pick {
        int option;
        const char* part;
        const char* nextTitle;
        std::pair<int, bool> event;
        const char* sound;
    };
    // Each round takes a different option, so a form that mixed up option and variant numbers
    // would fail. The third round expects the title it already had, as no further choice follows.
    const Pick picks[] = {{2, "bashou", "请选择合适的壶嘴", {33, false}, "part_click"},
                          {0, "huzui", "请选择合适的壶盖", {66, false}, "part_click"},
                          {1, "hugaizi", "请选择合适的壶盖", {100, true}, "lid_click"}};
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.part);
        // part_click is expected in two of the rounds, so the check is on the increase: exactly
        // one more per confirmation.
        const int soundsBefore = Played(pick.sound);
        engine::Transform* row = Option(pick.option)->transform();
        Tap(*row->Find("Card")->gameObject());
        EXPECT_TRUE(Option(pick.option)->IsSelected());
        EXPECT_TRUE(Variant(pick.part, pick.option)->gameObject()->activeSelf());
        // The confirm button is tapped after the card has selected the option, and must yield a
        // single event, since the whole list is compared.
        Tap(*row->Find("Confirm")->gameObject());
        EXPECT_EQ(TakeStepEvents(), (std::vector<std::pair<int, bool>>{pick.event}));
        EXPECT_FALSE(Variant(pick.part, pick.option)->enabled());
        EXPECT_EQ(form_->selector->title->text, pick.nextTitle);
        world_.AdvanceSeconds(1.05f);
        EXPECT_EQ(Played(pick.sound), soundsBefore + 1);
    }
    // Spout icons came in for step 2 and lid icons for step 3; after the lid the row stays down.
    EXPECT_EQ(Option(0)->icon->texture, config->textureHugai[0]);
    // The row rests 1000 units below its initial place: from a y of 200 it would end at -800. The
    // step counter reads 4, one past the last choice.
    EXPECT_NEAR(form_->selector->transform()->localPosition().y, form_->selector->InitPos().y - 1000.0f, 0.01f);
    EXPECT_EQ(form_->Step(), 4);
}

// Here the card itself is tapped twice, without the confirm button, and the outcome must match a
// confirmation of the first step.
TEST_F(CompFormTest, TappingTheChosenIconAgainConfirmsIt) {
    engine::GameObject& card = *Option(1)->transform()->Find("Card")->gameObject();
    Tap(card);
    EXPECT_TRUE(Option(1)->IsSelected());
    EXPECT_TRUE(TakeStepEvents().empty()) << "the first tap only chooses";
    Tap(card);
    EXPECT_EQ(TakeStepEvents(), (std::vector<std::pair<int, bool>>{{33, false}}));
    EXPECT_EQ(form_->Step(), 2);
}

// Selecting a second variant must hide the first and move both the selection mark and the
// draggable state to the new one. Confirming then ends the dragging but keeps the variant on show.
TEST_F(CompFormTest, AnotherHandleReplacesTheFirstAndTakesTheDragWithIt) {
    Option(0)->OnSelect();
    EXPECT_TRUE(Variant("bashou", 0)->CanDrag());
    Option(1)->OnSelect();
    EXPECT_FALSE(Variant("bashou", 0)->gameObject()->activeSelf());
    EXPECT_FALSE(Variant("bashou", 0)->CanDrag());
    EXPECT_TRUE(Variant("bashou", 1)->gameObject()->activeSelf());
    EXPECT_TRUE(Variant("bashou", 1)->CanDrag());
    EXPECT_FALSE(Option(0)->IsSelected());
    EXPECT_TRUE(Option(1)->IsSelected());

    Option(1)->OnSubmit();
    EXPECT_FALSE(Variant("bashou", 1)->CanDrag());
    EXPECT_TRUE(Variant("bashou", 1)->gameObject()->activeSelf());
}

TEST_F(CompFormTest, TheLidIsNeverDraggableAndTheSpoutStopsBeingSo) {
    // Two full choices, variant 0 of the first part and variant 2 of the second, bring the form to
    // the lid.
    Choose(0);
    Choose(2);
    EXPECT_FALSE(Variant("huzui", 2)->CanDrag());
    Option(0)->OnSelect();
    Option(2)->OnSelect();
    EXPECT_TRUE(Variant("hugaizi", 2)->gameObject()->activeSelf());
    EXPECT_FALSE(Variant("hugaizi", 0)->gameObject()->activeSelf());
    // Checked over all three variants, including the one replaced and the one not chosen.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Variant("hugaizi", i)->CanDrag()) << i;
    // Handle and spout stay on show.
    EXPECT_TRUE(Variant("bashou", 0)->gameObject()->activeSelf());
    EXPECT_TRUE(Variant("huzui", 2)->gameObject()->activeSelf());
}

// Covers the three steps in turn, each with the clip of its first selection and the clip of its
// confirmation.
TEST_F(CompFormTest, EachStepPlaysItsFirstSelectionClipOnceAndItsConfirmationClip) {
    const std::pair<const char*, const char*> clips[] = {
        {"stepgruopclick", "stepgruop1"}, {"stepgruop1click", "stepgruop2"}, {"stepgruop2click", "stepgruop3"}};
    for (const auto& [firstSelection, confirmation] : clips) {
        SCOPED_TRACE(firstSelection);
        Option(0)->OnSelect();
        EXPECT_EQ(CameraClip(), firstSelection);
        // Stopped so that a clip started again by the next two selections would show up; an empty
        // name proves that neither started one.
        CameraAnim().Stop();
        Option(1)->OnSelect();
        Option(0)->OnSelect();
        EXPECT_EQ(CameraClip(), "");
        // Option 0 was selected last, so this submit confirms it.
        Option(0)->OnSubmit();
        EXPECT_EQ(CameraClip(), confirmation);
        world_.AdvanceSeconds(1.05f);
    }
}

TEST_F(CompFormTest, ConfirmationsAfterTheThirdDoNothing) {
    Choose(1);
    Choose(1);
    Choose(1);
    EXPECT_EQ(TakeStepEvents().size(), 3u);
    // Counts taken after the three regular confirmations; they must be unchanged at the end.
    const int setSounds = Played("part_click"), coverSounds = Played("lid_click");
    CameraAnim().Stop();

    Option(1)->OnSubmit();  // still selected: a confirmation
    // Selects and submits a different option too, so both ways into a confirmation are tried once
    // the choices are over.
    Option(2)->OnSelect();
    Option(2)->OnSubmit();
    world_.AdvanceSeconds(0.5f);
    EXPECT_TRUE(TakeStepEvents().empty());
    EXPECT_EQ(CameraClip(), "");
    EXPECT_EQ(Played("part_click"), setSounds);
    EXPECT_EQ(Played("lid_click"), coverSounds);
    // The lid chosen in the third round stays, and the late selection of option 2 does not show
    // its variant.
    EXPECT_TRUE(Variant("hugaizi", 1)->gameObject()->activeSelf());
    EXPECT_FALSE(Variant("hugaizi", 2)->gameObject()->activeSelf());
}

}  // namespace
}  // namespace assembly_testing
