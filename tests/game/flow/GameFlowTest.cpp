/*
 * Plays the game from the menu to the restart in simulated frames and checks the state machine,
 * the procedures, the HUD and the scenes along the way. The fixture's helpers start a game and
 * finish single steps; the tests then read the outcome from the global GameEntry components. Those
 * exist only some time after launch, so each test first waits for the menu and, with one
 * deliberate exception, for the step manager. Nothing moves between calls unless the world is
 * advanced, which is why a wait follows nearly every action.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshFilter.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/FsmComponent.h"
#include "framework/runtime/SceneComponent.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/ApplicationRestart.h"
#include "game/flow/CommonGame.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/hud/MainForm.h"
#include "game/hud/MenuForm.h"
#include "game/publisher/RealNameForm.h"
#include "game/shaping/Pottery.h"
#include "game/teapot/DigHole.h"
#include "game/teapot/Teapot.h"
#include "tests/game/support/GameWorld.h"

using namespace Kilnvale;
using testing_support::GameWorld;

namespace {

// Looked up again at each use, since the menu closes and reopens as procedures change and a kept
// pointer could outlive its form.
MenuForm* OpenMenu() {
    return GameEntry::UI ? dynamic_cast<MenuForm*>(GameEntry::UI->GetUIForm("UI/MenuForm")) : nullptr;
}

// Counts loaded forms instead of asking for one by name, because only a count tells a second copy
// from the first. The UI component must exist already.
int OpenFormsNamed(const std::string& asset) {
    int n = 0;
    for (auto* form : GameEntry::UI->GetAllLoadedUIForms())
        if (form->UIFormAssetName() == asset) ++n;
    return n;
}

class GameFlowTest : public ::testing::Test {
protected:
    GameWorld game;

    void EnterGame() { ASSERT_TRUE(game.StartGame()) << "no game started from the menu"; }
    // A step that does not finish ends this helper, while a wrong next state is only recorded, so
    // the walk goes on and shows where it leads.
    void FinishStep(int percent, bool done, const std::string& nextState) {
        ASSERT_TRUE(game.FinishStep(percent, done)) << "the step did not finish";
        EXPECT_EQ(game.CurrentGameState(), nextState);
    }
};

TEST_F(GameFlowTest, StartBeforeTheStepConfigurationOnlyLogs) {
    // Only the menu is awaited here. The assertion that follows pins the precondition: were the
    // step manager there already, the test would start a real game and prove nothing.
    ASSERT_TRUE(game.AdvanceUntil([] { return OpenMenu() != nullptr; }, 5.0f));
    ASSERT_EQ(GameEntry::Step, nullptr) << "the step configuration loads a second after launch";
    engine::LogCapture log;
    OpenMenu()->OnStartButtonClick();
    game.Advance(3);
    EXPECT_TRUE(log.Has("step manager not initial"));
    EXPECT_EQ(OpenFormsNamed("UI/MessageForm"), 0);
    EXPECT_EQ(game.CurrentProcedure(), "ProcedureMenu");
}

TEST_F(GameFlowTest, AWholeGameWalksEveryStepToTheRestart) {
    EnterGame();
    // One pointer serves the whole walk, so the step manager has to live through both scene
    // changes.
    StepManager* step = GameEntry::Step;
    EXPECT_EQ(step->currStepName, "StepFlat");
    ASSERT_TRUE(game.AdvanceUntil([] { return MainForm::GetInstance() != nullptr; }, 1.0f)) << "the HUD never started";
    EXPECT_EQ(OpenFormsNamed("UI/MainForm"), 1);

    FinishStep(60, false, "DeformState");
    EXPECT_EQ(step->currStepName, "StepDeform");
    // Steps count from zero: StepFlat is 0, so StepDeform is 1.
    EXPECT_EQ(MainForm::GetInstance()->CurrStep(), 1);
    // Here the percent alone finishes the step, without the done flag. The 85 must come back twice
    // below, as the band it falls in and as the stored wheel percent.
    FinishStep(85, false, "DigHoleState");
    ASSERT_NE(step->levelResultConfig, nullptr);
    EXPECT_EQ(step->levelResultConfig->result, TeapotResult::JiPin) << "85% lies in the superb band";
    EXPECT_EQ(step->wheelPercent, 85);
    // The throw becomes the teapot's body, for the eye and for the drill's rays alike.
    Pottery* thrown = step->GetPottery();
    engine::GameObject* body = step->teapot ? step->teapot->Hushen() : nullptr;
    ASSERT_NE(thrown, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->activeInHierarchy());
    // Pointers are compared, not shapes: the body and its collider must share the very mesh of the
    // thrown pot, since with a copy the two could drift apart.
    EXPECT_EQ(body->GetComponent<engine::MeshFilter>()->sharedMesh, thrown->GetMesh());
    EXPECT_EQ(body->GetComponent<engine::MeshCollider>()->sharedMesh(), thrown->GetMesh());
    // The drill reports its own percent every frame; this walk stands in for it.
    if (auto* dig = step->CurrentStepRoot()->gameObject()->GetComponent<DigHole>()) dig->SetEnabled(false);
    FinishStep(100, false, "CompState");
    FinishStep(100, true, "SealState");
    FinishStep(100, true, "FiringState");

    // Into the kiln: its own scene after 4 s; the game, its HUD and machine carry on.
    ASSERT_TRUE(game.AdvanceUntil(
        [] {
            return GameEntry::Scene && !GameEntry::Scene->GetLoadedSceneAssetNames().empty() &&
                   GameEntry::Scene->GetLoadedSceneAssetNames().front() == "Kiln";
        },
        8.0f));
    // The scene change takes the game out of the main procedure and back, while the pottery
    // machine keeps its state throughout.
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.CurrentProcedure() == "ProcedureMain"; }, 2.0f));
    EXPECT_EQ(game.CurrentGameState(), "FiringState");
    EXPECT_EQ(OpenFormsNamed("UI/MainForm"), 1) << "re-entering the main procedure opens no second HUD";
    EXPECT_FALSE(step->Opration) << "the kiln step takes no operation delay";

    // A spoiled firing replaces the band; the kiln's done flag leads straight to the settlement.
    step->SetFailedResult();
    // Fired at a full 100 percent on purpose: a good percent arriving after the failure must not
    // bring a better band back.
    game.FireStep(100, true);
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.CurrentGameState() == "SettlementState"; }, 2.0f));
    EXPECT_EQ(step->levelResultConfig->result, TeapotResult::FeiPin);
    EXPECT_FALSE(MainForm::GetInstance()->CanNext()) << "the last step shows no next button";
    ASSERT_TRUE(game.AdvanceUntil(
        [] {
            return !GameEntry::Scene->GetLoadedSceneAssetNames().empty() &&
                   GameEntry::Scene->GetLoadedSceneAssetNames().front() == "Settlement";
        },
        3.0f));
    game.FireStep(100, true, false);
    // A few frames pass before the negative check, so that a restart triggered late would still be
    // seen.
    game.Advance(5);
    EXPECT_FALSE(ApplicationRestart::Requested()) << "only the game-over flag ends the settlement";
    game.FireStep(100, true, true);
    ASSERT_TRUE(game.AdvanceUntil([] { return ApplicationRestart::Requested(); }, 1.0f));
    // The machine's own state name is longer than the one the world reports, so it is searched,
    // not compared. The restart is only a request here; the machine still stands in the
    // settlement.
    EXPECT_EQ(GameEntry::Fsm->Manager().GetFsm<CommonGame>("pottery")->CurrentStateName().find("SettlementState") !=
                  std::string::npos,
              true);
}

// A scene the table does not know once left the game waiting in the scene change for good.
TEST_F(GameFlowTest, AStartIntoAMissingSceneLeadsBackToTheMenu) {
    ASSERT_TRUE(game.AdvanceUntil([] { return OpenMenu() && GameEntry::Step; }, 5.0f));
    // The scene number is swapped while the menu is up, before the start makes use of it. 99 has
    // no row in the scene table.
    GameEntry::Config->Values().RemoveConfig("Scene.Main");
    ASSERT_TRUE(GameEntry::Config->Values().AddConfigs(R"({"Scene.Main": 99})", "Test"));
    engine::LogCapture log;
    OpenMenu()->OnStartButtonClick();
    // Seeing the scene change first is essential: right after the click the procedure is still
    // ProcedureMenu, and the next wait would succeed at once without any change having been tried.
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.CurrentProcedure() == "ProcedureChangeScene"; }, 2.0f));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.CurrentProcedure() == "ProcedureMenu" && OpenMenu(); }, 5.0f))
        << "stuck in " << game.CurrentProcedure();
    EXPECT_TRUE(log.Has("Can not load scene '99' from data table."));
    EXPECT_TRUE(log.Has("The scene change failed; back to the menu."));
}

// "Later" in the local real-name window once left the start button refusing for the whole run.
TEST(GameFlowWithServicesTest, RealNameLeftForLaterIsAskedAgainAtTheNextStart) {
    // Built here and not in a fixture because it takes another constructor argument. The settings
    // are written before the first frame, so the launch already finds them.
    GameWorld game(false);
    auto* settings = framework::GameFrameworkEntry::GetComponent<framework::SettingComponent>();
    settings->SetInt("Publisher.PrivacyAgreed", 1);
    settings->SetInt("Publisher.AskRealName", 1);
    auto realNameForm = [] { return dynamic_cast<RealNameForm*>(GameEntry::UI->GetUIForm(RealNameForm::kAssetName)); };
    ASSERT_TRUE(game.AdvanceUntil([&] { return OpenMenu() && GameEntry::Step && realNameForm(); }, 8.0f));
    realNameForm()->OnLaterButtonClick();
    ASSERT_TRUE(game.AdvanceUntil([&] { return realNameForm() == nullptr; }, 2.0f));
    OpenMenu()->OnStartButtonClick();
    ASSERT_TRUE(game.AdvanceUntil([&] { return realNameForm() != nullptr; }, 2.0f))
        << "the window was not offered again";
    // The refused start also opens one message window, and no more than one.
    EXPECT_EQ(OpenFormsNamed("UI/MessageForm"), 1);
    // This answer settles the question, so the next start must get through to the first step.
    realNameForm()->OnAdultButtonClick();
    game.Advance(3);
    OpenMenu()->OnStartButtonClick();
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.CurrentGameState() == "FlatState"; }, 5.0f));
}

TEST_F(GameFlowTest, LevelsWrapInTheMenu) {
    ASSERT_TRUE(game.AdvanceUntil([] { return OpenMenu() && GameEntry::Step; }, 5.0f));
    engine::LogCapture log;
    const int levels = GameEntry::Step->LevelCount();
    ASSERT_GE(levels, 3);
    // The level starts at 0 and each click adds one. With three levels the clicks give 1, 2 and
    // then 0 again, which is i % levels for i from 1 to 3.
    for (int i = 1; i <= levels; ++i) {
        OpenMenu()->SwitchLevel();
        EXPECT_EQ(GameEntry::Step->level, i % levels);
        EXPECT_TRUE(log.Has("切换关卡:" + std::to_string(i % levels)));
    }
}

// The level's content names its teapot; a game of that level shows that one.
TEST(GameLevelTest, EachLevelShowsTheTeapotItNames) {
    // The true count is known only once a world has loaded its configuration. Starting from 1 lets
    // the first pass run; that pass then sets the real bound, so three levels give passes 0, 1 and
    // 2.
    int levels = 1;
    for (int level = 0; level < levels; ++level) {
        // A fresh world for each level, since the level is chosen in the menu and a started game
        // has left it.
        GameWorld game;
        ASSERT_TRUE(game.AdvanceUntil([] { return OpenMenu() && GameEntry::Step; }, 5.0f));
        levels = GameEntry::Step->LevelCount();
        for (int i = 0; i < level; ++i) OpenMenu()->SwitchLevel();
        ASSERT_TRUE(game.StartGame());
        ASSERT_TRUE(game.AdvanceUntil([] { return GameEntry::Step->teapot.Get() != nullptr; }, 2.0f))
            << "level " << level;
        EXPECT_EQ(GameEntry::Step->teapot->Id(), GameEntry::Step->levelConfig->teapotType) << "level " << level;
    }
    // Guards against a configuration so short that the loop would have shown next to nothing.
    EXPECT_GE(levels, 3);
}

}  // namespace
