// A reader of English plays the part choice, the seal, the kiln and the settlement: every label on
// the screen shows its English text, and no Chinese is left but what the English dictionary
// itself holds (the language button that names Chinese).
#include <gtest/gtest.h>

#include <set>

#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/FsmComponent.h"
#include "framework/runtime/UIComponent.h"
#include "game/finishing/FiringForm.h"
#include "game/finishing/StepFiring.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/MainForm.h"
#include "game/hud/MenuForm.h"
#include "game/teapot/CompForm.h"
#include "game/teapot/CustomSelectorOption.h"
#include "game/teapot/DigHole.h"
#include "game/teapot/SealForm.h"
#include "tests/game/support/GameWorld.h"

using namespace Kilnvale;
using testing_support::GameWorld;

namespace {

// Text is decoded to code points first, since in UTF-8 a Chinese character is several bytes and no
// single byte would fall in the range. U+3000 to U+9FFF takes in ideographs, kana and CJK
// punctuation: 壶 (U+58F6) counts, é (U+00E9) does not, and neither do full-width forms above
// U+FF00.
bool HasChinese(const std::string& text) {
    for (char32_t c : engine::DecodeUtf8(text))
        if (c >= 0x3000 && c <= 0x9FFF) return true;
    return false;
}

// Gives null while the UI component is absent, while the form is not open, and when it has another
// type, so waits can poll it from the first frame on.
template <class T>
T* Form(const std::string& asset) {
    return GameEntry::UI ? dynamic_cast<T*>(GameEntry::UI->GetUIForm(asset)) : nullptr;
}

class EnglishPlayTest : public ::testing::Test {
protected:
    GameWorld game;
    // Adds up every non-empty text over the whole test. The last expectation reads it, so that a
    // walk which found no labels cannot pass.
    int checked = 0;

    // The order matters: the step manager appears later than the menu, and a start without it goes
    // nowhere. The menu is already on screen when the language changes, so the labels are
    // refreshed by hand before the game begins.
    void SetUp() override {
        ASSERT_TRUE(game.AdvanceUntil([] { return Form<MenuForm>("UI/MenuForm") && GameEntry::Step; }, 5.0f));
        GameEntry::Localization->SetLanguage(framework::Language::English);
        LocalizedText::RefreshAll();
        Form<MenuForm>("UI/MenuForm")->OnStartButtonClick();
        ASSERT_TRUE(game.AdvanceUntil([&] { return game.CurrentGameState() == "FlatState"; }, 5.0f));
    }

    // Every visible label of every loaded scene reads as the English dictionary has it.
    void ExpectEverythingInEnglish(const std::string& where) {
        const auto& texts = GameEntry::Localization->Texts();
        std::set<std::string> englishValues;
        // First pass: gather the English values a label may show besides its own key. Inactive
        // labels are asked for too, since an entry is allowed wherever its label stands; a key
        // without English text adds nothing.
        for (const auto& root : AllRoots())
            for (auto* label : root->GetComponentsInChildren<LocalizedText>(true))
                for (const std::string& key : label->alsoShows)
                    if (const auto* v = texts.GetRawString(framework::Language::English, key)) englishValues.insert(*v);
        for (const auto& root : AllRoots())
            for (auto* text : root->GetComponentsInChildren<engine::Text>(false)) {
                if (text->text.empty()) continue;
                ++checked;
                const std::string path = text->transform()->PathFromRoot();
                EXPECT_EQ(text->text.find("<NoKey>"), std::string::npos) << where << ": " << path;
                // A label with a key must match its dictionary entry exactly. Any other text, such
                // as a bare number, is questioned only if it holds Chinese, and then it must be
                // one of the gathered values.
                if (const auto* label = text->GetComponent<LocalizedText>(); label && !label->key.empty()) {
                    const std::string* english = texts.GetRawString(framework::Language::English, label->key);
                    // A failed assertion leaves this helper only: the remaining labels of this
                    // call go unchecked, but the test itself goes on to the next screen.
                    ASSERT_NE(english, nullptr) << where << ": " << path << " has no English text for " << label->key;
                    EXPECT_EQ(text->text, *english) << where << ": " << path;
                } else if (HasChinese(text->text)) {
                    EXPECT_TRUE(englishValues.count(text->text))
                        << where << ": " << path << " shows \"" << text->text << "\"";
                }
            }
    }
    // The scenes own these objects, so the raw pointers are good only for the moment. The list is
    // built anew for each pass instead of being kept across frames.
    std::vector<engine::GameObject*> AllRoots() {
        std::vector<engine::GameObject*> roots;
        for (engine::Scene* scene : game.Engine().Scenes().Scenes())
            for (auto& root : scene->roots()) roots.push_back(root.get());
        return roots;
    }
    // Moves on from a step that is already finished: the caller must have met its condition, or
    // the wait for the next button runs out after 6 seconds. It returns once the new step accepts
    // operation, so the caller may act at once.
    void NextStep(const std::string& state) {
        ASSERT_TRUE(
            game.AdvanceUntil([] { return MainForm::GetInstance() && MainForm::GetInstance()->CanNext(); }, 6.0f))
            << state;
        MainForm::GetInstance()->Submit();
        ASSERT_TRUE(game.AdvanceUntil([&] { return game.CurrentGameState() == state; }, 2.0f)) << state;
        // The kiln takes no operation delay.
        if (state != "FiringState") {
            ASSERT_TRUE(game.AdvanceUntil([] { return GameEntry::Step->Opration; }, 5.0f)) << state;
        }
    }
};

TEST_F(EnglishPlayTest, PartsSealKilnAndSettlementReadInEnglish) {
    // The first step is entered without NextStep, so its operation delay has to be waited for
    // here.
    ASSERT_TRUE(game.AdvanceUntil([] { return GameEntry::Step->Opration; }, 5.0f));
    game.FireStep(100, true);
    NextStep("DeformState");
    game.FireStep(100, false);
    NextStep("DigHoleState");
    // The drill would go on reporting its own percent and replace the one fired below, so it is
    // switched off first.
    if (auto* dig = GameEntry::Step->CurrentStepRoot()->gameObject()->GetComponent<DigHole>()) dig->SetEnabled(false);
    game.FireStep(100, true);
    NextStep("CompState");

    // Handle, spout and lid: pick the first of each and confirm it.
    for (int part = 0; part < 3; ++part) {
        auto* comp = Form<CompForm>("UI/CompForm");
        ASSERT_NE(comp, nullptr);
        game.AdvanceSeconds(1.2f);  // the row slides in with its new icons
        // The first submit picks the option and the second confirms it. The check sits between
        // them because the confirmation moves the form on to the next part. No percent is fired in
        // this step: the three confirmations alone must free the next button.
        CustomSelectorOption* option = comp->selector->Options().front().Get();
        option->OnSubmit();
        game.Advance();
        ExpectEverythingInEnglish("part " + std::to_string(part) + " chosen");
        option->OnSubmit();
        game.Advance();
    }
    NextStep("SealState");

    auto* seal = Form<SealForm>("UI/SealForm");
    ASSERT_NE(seal, nullptr);
    ExpectEverythingInEnglish("seal choice");
    seal->selector->Options().front()->OnSubmit();
    game.Advance();
    seal->selector->Options().front()->OnSubmit();
    // The press may begin only after the confirmed seal has reached its press stage. True starts
    // the hold and false ends it, so the game time between the two calls decides the band.
    ASSERT_TRUE(game.AdvanceUntil([&] { return seal->PressStage(); }, 2.0f));
    seal->SetIsPressDone(true);
    game.AdvanceSeconds(2.0f);  // held into the middle band
    ExpectEverythingInEnglish("seal pressed");
    seal->SetIsPressDone(false);
    game.AdvanceSeconds(0.5f);
    ExpectEverythingInEnglish("seal result");
    NextStep("FiringState");

    // The form and the kiln step are awaited together, since the calls below need both. The limit
    // is long because the kiln's scene follows the state change by some seconds.
    ASSERT_TRUE(game.AdvanceUntil([] { return Form<FiringForm>("UI/FiringForm") && StepFiring::GetInstance(); }, 8.0f));
    auto* kiln = Form<FiringForm>("UI/FiringForm");
    ExpectEverythingInEnglish("kiln");
    kiln->StartFiring();
    game.AdvanceSeconds(4.5f);
    ExpectEverythingInEnglish("kiln heating");
    // The outcome is handed in directly, so the result labels do not depend on hitting the
    // shrinking ring at the right frame.
    kiln->OnSaleDone(Constant::Result::mid);
    game.AdvanceSeconds(0.5f);
    ExpectEverythingInEnglish("kiln result");

    // No NextStep here: a finished kiln leads to the settlement without the next button.
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.CurrentGameState() == "SettlementState"; }, 4.0f));
    game.AdvanceSeconds(2.0f);  // the grade and the badge are revealed
    ExpectEverythingInEnglish("settlement");
    // The count is a sum over ten checks, and a label seen in several of them counts each time.
    EXPECT_GT(checked, 60) << "the walk saw the screens' labels";
}

}  // namespace
