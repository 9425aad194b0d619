// The settlement screen on the shipped settlement scene: what a band shows, and when.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "game/finishing/SettlementForm.h"
#include "game/flow/StepManager.h"
#include "tests/game/finishing/FinishingWorld.h"

namespace finishing_testing {
namespace {

using Kilnvale::LevelResultConfig;
using Kilnvale::SettlementForm;
using Kilnvale::TeapotEvaluate;
using Kilnvale::TeapotResult;

// The fixture owns the band and hands the step manager a pointer to it. Tests adjust the band or
// the step first and call Show() afterwards, because the form takes its content from them when the
// scene starts. From there they read the form's fields, move time on for the reveal, or tap the
// continue control and look at the collected reports.
class SettlementFormTest : public FinishingWorld {
protected:
    void SetUp() override {
        step = LoadStepManager();
        ASSERT_NE(step, nullptr);
        band.result = TeapotResult::JingPin;
        band.evualuate = TeapotEvaluate::XiaoZuan;
        band.showTeapotName = "精制紫砂壶";
        band.showTeapotPrefab = "";
        band.showCost = 1.2f;
        band.showPrice = 2.8f;
        // Only the address is stored, so later changes to `band` reach the form as long as they
        // are made before Show().
        step->levelResultConfig = &band;
    }
    // Loads the scene; its form starts with the next frame.
    void ExpectRejectLook(bool spoiledInTheKiln) {
        band.result = TeapotResult::FeiPin;
        band.evualuate = TeapotEvaluate::kuiBen;
        // The names do not read as quality here: `high` stands for the firing that spoiled the
        // piece and `mid` for the good one.
        step->firingResult = spoiledInTheKiln ? Kilnvale::Constant::Result::high : Kilnvale::Constant::Result::mid;
        SettlementForm* form = Show();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->bgImage->texture, form->failedBg);
        // Checked before the comparison below, since a missing texture could otherwise equal an
        // unset title and let the test pass.
        ASSERT_NE(form->rejectTitle, nullptr);
        EXPECT_EQ(form->titleImage->texture, spoiledInTheKiln ? form->failedTitle : form->rejectTitle);
        // FeiPin takes the first result sprite and kuiBen the second evaluation sprite; the two
        // arrays are indexed by different enums.
        EXPECT_EQ(form->resultImg->sprite, form->resultTexture[0]);
        EXPECT_EQ(form->evaluateImg->sprite, form->evaluateTexture[1]) << "the badge stays the band's";
    }
    // Loads the scene and runs the one frame in which the form starts. Returns null when the
    // canvas or its form is missing, so callers assert on the result before using it.
    SettlementForm* Show() {
        LoadScene("Settlement");
        world_.Advance();
        engine::GameObject* canvas = world_.TestScene().FindRoot("SettlementCanvas");
        EXPECT_NE(canvas, nullptr);
        return canvas ? canvas->GetComponent<SettlementForm>() : nullptr;
    }
    // Gives null both when the Showcase root is missing and when it has no child of that name.
    engine::GameObject* ShowcaseChild(const std::string& name) {
        engine::GameObject* showcase = world_.TestScene().FindRoot("Showcase");
        engine::Transform* child = showcase ? showcase->transform()->Find(name) : nullptr;
        return child ? child->gameObject() : nullptr;
    }
    // Counts direct children by their own active flag, so a second piece left switched on would
    // show as 2.
    int ShownPieces() {
        int n = 0;
        for (auto& child : world_.TestScene().FindRoot("Showcase")->children()) n += child->activeSelf() ? 1 : 0;
        return n;
    }

    Kilnvale::StepManager* step = nullptr;
    LevelResultConfig band;
};

// Amounts are in ten thousands of yuan, the unit that the 万 in the expected texts stands for.
// `colour` names which of the form's three colours the revenue must take.
struct Money {
    float cost, price;
    const char *costText, *priceText, *revenueText;
    enum { Add, Zero, Dec } colour;
    friend std::ostream& operator<<(std::ostream& out, const Money& m) { return out << m.cost << " -> " << m.price; }
};

class SettlementMoneyTest : public SettlementFormTest, public ::testing::WithParamInterface<Money> {};

TEST_P(SettlementMoneyTest, WritesTenThousandsAndColoursTheRevenueBySign) {
    const Money& m = GetParam();
    band.showCost = m.cost;
    band.showPrice = m.price;
    SettlementForm* form = Show();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->costText->text, m.costText);
    EXPECT_EQ(form->priceText->text, m.priceText);
    EXPECT_EQ(form->revenueText->text, m.revenueText);
    // The expected colour is taken from the form itself, so the scene's palette may change without
    // touching this test; a separate test makes sure that the three differ.
    const engine::Color expected = m.colour == Money::Add    ? form->addColor
                                   : m.colour == Money::Zero ? form->zeroColor
                                                             : form->decColor;
    EXPECT_EQ(form->revenueText->color, expected);
}

// The last row shows the two number formats side by side: cost and price switch to an exponent,
// while the revenue, 35000000 - 12000000, is written out as 23000000.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, SettlementMoneyTest,
                         ::testing::Values(Money{1.2f, 3.5f, "1.2万", "3.5万", "2.3万", Money::Add},
                                           Money{5.0f, 5.0f, "5万", "5万", "0万", Money::Zero},
                                           Money{12.5f, 10.0f, "12.5万", "10万", "-2.5万", Money::Dec},
                                           Money{0.1f, 0.3f, "0.1万", "0.3万", "0.2万", Money::Add},
                                           Money{12000000.0f, 35000000.0f, "1.2E+07万", "3.5E+07万", "23000000万",
                                                 Money::Add}));

// If two of these were equal, the revenue test could pass with the wrong colour field in use.
TEST_F(SettlementFormTest, ThreeColoursAreDistinctInTheScene) {
    SettlementForm* form = Show();
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->addColor, form->zeroColor);
    EXPECT_NE(form->addColor, form->decColor);
    EXPECT_NE(form->zeroColor, form->decColor);
}

TEST_F(SettlementFormTest, OpensWithTheBandAndRevealsLabelThenSeal) {
    SettlementForm* form = Show();
    ASSERT_NE(form, nullptr);
    // Compares addresses: the form shows the step's own band, not a copy of it.
    EXPECT_EQ(form->ShownBand(), &band);
    EXPECT_EQ(form->teapotName->text, "精制紫砂壶");
    EXPECT_EQ(form->resultImg->sprite, form->resultTexture[2]);
    EXPECT_EQ(form->evaluateImg->sprite, form->evaluateTexture[2]);
    EXPECT_EQ(form->bgImage->texture->Name(), "settlement/frame_bg") << "a good piece keeps the scene's background";
    EXPECT_TRUE(Holds("ui_reward"));
    EXPECT_FALSE(form->resultLabel->activeSelf());
    EXPECT_FALSE(form->resultSeal->activeSelf());

    // The checks bracket the reveal: the label appears between about 0.9 s and 1.05 s after the
    // form starts, and the seal only after that, by about 1.35 s.
    world_.AdvanceSeconds(0.9f);
    EXPECT_FALSE(form->resultLabel->activeSelf());
    world_.AdvanceSeconds(0.15f);
    EXPECT_TRUE(form->resultLabel->activeSelf());
    EXPECT_TRUE(form->resultLabel->GetComponent<engine::Animation>()->isPlaying());
    EXPECT_FALSE(form->resultSeal->activeSelf());
    world_.AdvanceSeconds(0.3f);
    EXPECT_TRUE(form->resultSeal->activeSelf());
    EXPECT_TRUE(form->resultSeal->GetComponent<engine::Animation>()->isPlaying());
}

// A reject says why: the kiln's title when the firing spoiled the piece, the shape's when the
// throw itself fell in the reject band and the firing was good.
TEST_F(SettlementFormTest, ASpoiledFiringGetsTheFailedLookAndBlamesTheKiln) { ExpectRejectLook(true); }
TEST_F(SettlementFormTest, APoorThrowGetsTheFailedLookAndBlamesTheShape) { ExpectRejectLook(false); }

// The optional fields keep an absent value apart from an empty string: an empty name is written to
// the label, while an absent one leaves the label's own text. Both cases expect an empty label
// here.
struct Showcase {
    const char* name;
    std::optional<std::string> teapotName;
    std::optional<std::string> prefab;
    const char* shownName;   // the label afterwards
    const char* shownPiece;  // the child shown, or none
    friend std::ostream& operator<<(std::ostream& out, const Showcase& s) { return out << s.name; }
};

class SettlementShowcaseTest : public SettlementFormTest, public ::testing::WithParamInterface<Showcase> {};

TEST_P(SettlementShowcaseTest, NameAndShowcasePiece) {
    const Showcase& s = GetParam();
    band.showTeapotName = s.teapotName;
    band.showTeapotPrefab = s.prefab;
    SettlementForm* form = Show();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->teapotName->text, s.shownName);
    // `shownPiece` is null when no piece should appear, and building a std::string from a null
    // pointer is undefined, so the lookup is skipped in that case.
    if (s.shownPiece) {
        ASSERT_NE(ShowcaseChild(s.shownPiece), nullptr);
        EXPECT_TRUE(ShowcaseChild(s.shownPiece)->activeSelf());
    }
    // Also catches a piece that is on by mistake: an unknown or empty prefab must leave the whole
    // showcase dark.
    EXPECT_EQ(ShownPieces(), s.shownPiece ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Bands, SettlementShowcaseTest,
                         ::testing::Values(Showcase{"Named", "传世西瓜壶", "ShowXigua", "传世西瓜壶", "ShowXigua"},
                                           Showcase{"EmptyNameClears", "", "", "", nullptr},
                                           Showcase{"NoNameKeepsTheScenes", std::nullopt, std::nullopt, "", nullptr},
                                           Showcase{"UnknownPiece", "某壶", "NoSuchPiece", "某壶", nullptr}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SettlementFormTest, TheContinueControlEndsThePlayThroughAtOnce) {
    SettlementForm* form = Show();
    ASSERT_NE(form, nullptr);
    // The tap comes right after the form starts, well before the label is due at about 1 s, so the
    // control must not depend on the reveal having finished.
    Tap(world_.TestScene().Find("SettlementCanvas/Layout/ContinueButton"));
    world_.Advance();
    EXPECT_FALSE(form->resultLabel->activeSelf()) << "before the reveal";
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].sender, form);
    EXPECT_EQ(reports_[0].percent, 100);
    EXPECT_TRUE(reports_[0].done);
    // Unlike the firing step's report, this one sets `gameOver`, which is what ends the
    // play-through.
    EXPECT_TRUE(reports_[0].gameOver);
    EXPECT_TRUE(Holds("ui_click"));
}

TEST_F(SettlementFormTest, WithoutABandTheLevelsRejectBandIsShown) {
    step->levelResultConfig = nullptr;
    // The capture has to exist before Show(), because the warning is logged while the form starts.
    engine::LogCapture log;
    SettlementForm* form = Show();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->ShownBand(), nullptr);
    EXPECT_EQ(form->ShownBand()->result, TeapotResult::FeiPin);
    // The expected name is read from the level's own FeiPin band, which therefore has to exist and
    // carry a name.
    EXPECT_EQ(form->teapotName->text, *step->levelConfig->GetResult(TeapotResult::FeiPin)->showTeapotName);
    EXPECT_EQ(form->bgImage->texture, form->failedBg);
    EXPECT_TRUE(log.HasLevel(engine::LogLevel::Warning));
}

TEST_F(SettlementFormTest, WithoutAnyRejectBandItLogsAndStillEnds) {
    Kilnvale::LevelConfig bare;  // no bands at all
    // With no band on the step and none in the level, both the normal source and the fallback are
    // gone.
    step->levelConfig = &bare;
    step->levelResultConfig = nullptr;
    engine::LogCapture log;
    SettlementForm* form = Show();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ShownBand(), nullptr);
    EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error));
    EXPECT_EQ(form->costText->text, "") << "the scene's texts stay as they are, unwritten";
    // 1.5 s is past both the label and the seal, so the reveal is shown to run without any band.
    world_.AdvanceSeconds(1.5f);
    EXPECT_TRUE(form->resultSeal->activeSelf()) << "the reveal still runs";
    Tap(world_.TestScene().Find("SettlementCanvas/Layout/ContinueButton"));
    world_.Advance();
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_TRUE(reports_[0].gameOver);
}

}  // namespace
}  // namespace finishing_testing
