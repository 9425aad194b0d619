// The shelf screen over the menu, with pieces kept by earlier games.
#include <gtest/gtest.h>

#include "framework/runtime/DataComponents.h"
#include "framework/runtime/UIComponent.h"
#include "framework/storage/MemoryDataFolder.h"
#include "game/flow/GameEntry.h"
#include "game/hud/DialogForm.h"
#include "game/hud/MenuForm.h"
#include "game/shelf/PieceFile.h"
#include "game/shelf/Shelf.h"
#include "game/shelf/ShelfForm.h"
#include "tests/game/shelf/ShelfFixtures.h"
#include "tests/game/support/GameWorld.h"

namespace Kilnvale {
namespace {

// Null while the UI is not up, the form is not open or it has another type, so the waits below can
// poll it at any moment.
template <class T>
T* Form(const char* asset) {
    return GameEntry::UI ? dynamic_cast<T*>(GameEntry::UI->GetUIForm(asset)) : nullptr;
}

class ShelfFormTest : public ::testing::Test {
protected:
    // Held by the test as well as the game, so a test can put pieces in before the game starts and
    // read the files behind the screen's back.
    std::shared_ptr<framework::MemoryDataFolder> folder = std::make_shared<framework::MemoryDataFolder>();

    // Starts from the menu and goes through its button, as a player would. It uses EXPECT because
    // ASSERT cannot be used in a function that returns a value; callers check the result for null
    // before going on.
    ShelfForm* OpenShelf(testing_support::GameWorld& game) {
        EXPECT_TRUE(game.AdvanceUntil([] { return Form<MenuForm>("UI/MenuForm") != nullptr; }, 5.0f));
        Form<MenuForm>("UI/MenuForm")->OnShelfButtonClick();
        EXPECT_TRUE(game.AdvanceUntil([] { return Form<ShelfForm>("UI/ShelfForm") != nullptr; }, 2.0f));
        game.Advance(2);
        return Form<ShelfForm>("UI/ShelfForm");
    }
};

TEST_F(ShelfFormTest, AnEmptyShelfSaysHowToFillItAndGivesTheMenuBack) {
    testing_support::GameWorld game(true, folder);
    ShelfForm* shelf = OpenShelf(game);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->PieceCount(), 0);
    EXPECT_TRUE(shelf->emptyNote->activeInHierarchy());
    EXPECT_FALSE(Form<MenuForm>("UI/MenuForm")->gameObject()->activeSelf()) << "the menu steps aside";
    shelf->OnBackButtonClick();
    // Closing takes some frames, so the menu is looked at only once the shelf form is gone.
    ASSERT_TRUE(game.AdvanceUntil([] { return Form<ShelfForm>("UI/ShelfForm") == nullptr; }, 2.0f));
    EXPECT_TRUE(Form<MenuForm>("UI/MenuForm")->gameObject()->activeSelf());
}

TEST_F(ShelfFormTest, APieceOpensLargeAndIsStarredAndDeletedAfterAsking) {
    {
        // A separate Shelf writes the files before the game exists, so the pieces reach the screen
        // through the folder alone. The rising times make the one from 3000 the newest, at index
        // 0.
        Shelf seed(*folder);
        for (std::int64_t t : {1000, 2000, 3000}) seed.Keep(shelf_testing::SamplePiece(t));
    }
    testing_support::GameWorld game(true, folder);
    ShelfForm* shelf = OpenShelf(game);
    ASSERT_NE(shelf, nullptr);
    ASSERT_EQ(shelf->PieceCount(), 3);
    EXPECT_FALSE(shelf->emptyNote->activeInHierarchy());
    EXPECT_FALSE(shelf->detail->activeSelf());

    // Money is written the reader's way; this reader reads Chinese.
    GameEntry::Localization->SetLanguage(framework::Language::ChineseSimplified);
    shelf->OpenPiece(0);
    game.Advance();
    ASSERT_NE(shelf->OpenedPiece(), nullptr);
    // A copy of the id, because the piece is deleted further down and the id is still needed to
    // show that it is gone.
    const std::string newest = shelf->OpenedPiece()->id;
    EXPECT_EQ(newest, Shelf::Current()->Pieces().front().id) << "newest first";
    EXPECT_TRUE(shelf->detail->activeSelf());
    EXPECT_EQ(shelf->detailName->text, "传世紫砂壶");
    // The price of 6.6 less the cost of 1.2 leaves 5.4, counted in units of ten thousand.
    EXPECT_EQ(shelf->detailRevenue->text, "5.4万");
    GameEntry::Localization->SetLanguage(framework::Language::English);
    // One frame is enough for the open detail to change language; the piece is not opened again.
    game.Advance();
    EXPECT_EQ(shelf->detailName->text, "Heirloom Clay Teapot") << "each reader gets the name in their language";
    // The sprites are indexed by the grade's enum value, so their order has to follow
    // TeapotResult.
    EXPECT_EQ(shelf->detailGrade->sprite, shelf->gradeSprites[static_cast<std::size_t>(TeapotResult::JiPin)]);

    shelf->OnStarButtonClick();
    std::string text, error;
    Piece stored;
    // Read from the folder and decoded, not taken from the shelf in memory, to show that the star
    // was saved at once.
    ASSERT_TRUE(folder->Read(PieceFile::FileName(newest), text, PieceFile::kMaxFileBytes, error));
    ASSERT_TRUE(PieceFile::Decode(text, stored, error));
    EXPECT_TRUE(stored.starred) << "the star is kept in the file";

    // The button only brings up the question. The count stays at 3 until the dialog is confirmed,
    // and the piece then leaves the list, the detail and the folder.
    shelf->OnDeleteButtonClick();
    ASSERT_TRUE(game.AdvanceUntil([] { return Form<DialogForm>("UI/DialogForm") != nullptr; }, 2.0f));
    EXPECT_EQ(shelf->PieceCount(), 3) << "nothing goes before the answer";
    Form<DialogForm>("UI/DialogForm")->OnConfirmButtonClick();
    game.Advance(2);
    EXPECT_EQ(shelf->PieceCount(), 2);
    EXPECT_EQ(Shelf::Current()->Find(newest), nullptr);
    EXPECT_EQ(shelf->OpenedPiece(), nullptr);
    EXPECT_FALSE(folder->Read(PieceFile::FileName(newest), text, PieceFile::kMaxFileBytes, error));
}

}  // namespace
}  // namespace Kilnvale
