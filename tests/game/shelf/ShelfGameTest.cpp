// A whole game keeps its piece on the shelf, and the next game finds it there.
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "framework/runtime/ResourceComponent.h"
#include "framework/runtime/SceneComponent.h"
#include "framework/runtime/UIComponent.h"
#include "framework/storage/DiskDataFolder.h"
#include "game/flow/ApplicationRestart.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/hud/MainForm.h"
#include "game/hud/MenuForm.h"
#include "game/shelf/PieceModel.h"
#include "game/shelf/Shelf.h"
#include "game/teapot/DigHole.h"
#include "game/teapot/Teapot.h"
#include "tests/game/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace Kilnvale {
namespace {

using testing_support::GameWorld;

MenuForm* Menu() { return GameEntry::UI ? dynamic_cast<MenuForm*>(GameEntry::UI->GetUIForm("UI/MenuForm")) : nullptr; }

// Walks every step with reported percents, presses the kiln's result and stops on the settlement.
void PlayToTheSettlement(GameWorld& game) {
    ASSERT_TRUE(game.AdvanceUntil([] { return Menu() && GameEntry::Step; }, 6.0f));
    Menu()->OnStartButtonClick();
    for (const char* next : {"DeformState", "DigHoleState", "CompState", "SealState", "FiringState"}) {
        ASSERT_TRUE(game.AdvanceUntil([] { return GameEntry::Step->Opration; }, 6.0f)) << next;
        if (auto* dig = GameEntry::Step->CurrentStepRoot()->gameObject()->GetComponent<DigHole>())
            dig->SetEnabled(false);
        // The wheel's percent chooses the band; done would force it to 100.
        const bool wheel = std::string(next) == "DigHoleState";
        game.FireStep(wheel ? 90 : 100, !wheel);
        ASSERT_TRUE(game.AdvanceUntil([] { return MainForm::GetInstance()->CanNext(); }, 4.0f)) << next;
        MainForm::GetInstance()->Submit();
        game.Advance();
        ASSERT_EQ(game.CurrentGameState(), next);
    }
    ASSERT_TRUE(game.AdvanceUntil(
        [&] {
            return game.CurrentProcedure() == "ProcedureMain" &&
                   !GameEntry::Scene->GetLoadedSceneAssetNames().empty() &&
                   GameEntry::Scene->GetLoadedSceneAssetNames().front() == "Kiln";
        },
        8.0f));
    game.FireStep(100, true);
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.CurrentGameState() == "SettlementState"; }, 3.0f));
}

TEST(ShelfGameTest, EachFinishedGameAddsOnePieceWhoseBodyIsTheThrownOne) {
    testing_support::TempFolder temp;
    auto folder = std::make_shared<framework::DiskDataFolder>(temp.File("shelf"));
    std::string first;
    {
        GameWorld game(true, folder);
        ASSERT_NO_FATAL_FAILURE(PlayToTheSettlement(game));
        Shelf* shelf = Shelf::Current();
        ASSERT_NE(shelf, nullptr);
        ASSERT_EQ(shelf->Pieces().size(), 1u);
        first = shelf->LastKept();
        // What was kept is what was thrown, read back from the file.
        Shelf reread(*folder);
        reread.Load();
        ASSERT_EQ(reread.Pieces().size(), 1u);
        const Piece& piece = reread.Pieces().front();
        const engine::Mesh* thrown = GameEntry::Step->teapot->Hushen()->GetComponent<engine::MeshFilter>()->mesh();
        EXPECT_EQ(piece.body.vertices, thrown->Vertices());
        EXPECT_EQ(piece.body.normals, thrown->Normals());
        EXPECT_EQ(piece.body.triangles, thrown->Triangles());
        EXPECT_EQ(piece.wheelPercent, 90);
        EXPECT_EQ(piece.result, GameEntry::Step->levelResultConfig->result);
        EXPECT_EQ(piece.name, *GameEntry::Step->levelResultConfig->showTeapotName);
        EXPECT_EQ(piece.nameIn, GameEntry::Step->levelResultConfig->showTeapotNameIn)
            << "English readers get their name too";
        EXPECT_TRUE(piece.nameIn.count("English"));
        // Every shape it names is there to draw, with the settlement's materials.
        const PieceModel model = PieceModel::Build(piece, GameEntry::Resource->Library());
        EXPECT_EQ(model.parts.size(), piece.shapes.size());
        EXPECT_EQ(piece.shapes.front().material, GameEntry::Step->levelResultConfig->mSettlement->Name());
        game.FireStep(100, true, true);
        ASSERT_TRUE(game.AdvanceUntil([] { return ApplicationRestart::Requested(); }, 1.0f));
        EXPECT_EQ(Shelf::Current()->Pieces().size(), 1u) << "the restart itself keeps nothing more";
    }
    // The next start of the game reads the shelf back and adds its own piece.
    GameWorld next(true, folder);
    ASSERT_NE(Shelf::Current()->Find(first), nullptr);
    ASSERT_NO_FATAL_FAILURE(PlayToTheSettlement(next));
    EXPECT_EQ(Shelf::Current()->Pieces().size(), 2u);
    EXPECT_NE(Shelf::Current()->LastKept(), first);
}

}  // namespace
}  // namespace Kilnvale
