/*
 * Runs Shelf against a real temporary directory and checks both its list in memory and the files
 * it leaves there. A second Shelf on the same folder plays the part of a restart, so whatever it
 * finds must have come from disk. The tests cover ids and order, files that must be skipped, and
 * which piece gives way when the cap is reached.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/storage/DiskDataFolder.h"
#include "game/shelf/PieceFile.h"
#include "game/shelf/Shelf.h"
#include "tests/game/shelf/ShelfFixtures.h"
#include "tests/support/TempFolder.h"

namespace Kilnvale {
namespace {

namespace fs = std::filesystem;
using shelf_testing::SamplePiece;

class ShelfTest : public ::testing::Test {
protected:
    testing_support::TempFolder temp;
    // Members are initialised in the order they are declared: the path needs `temp` and the folder
    // needs the path, so these three must keep their order.
    std::string path = temp.File("shelf");
    framework::DiskDataFolder folder{path};

    std::vector<std::string> Ids(const Shelf& shelf) const {
        std::vector<std::string> ids;
        for (const Piece& p : shelf.Pieces()) ids.push_back(p.id);
        return ids;
    }
    // Goes round Shelf to plant arbitrary bytes. The temporary stream closes at the end of the
    // statement, so the text is on disk before a following Load.
    void WriteFile(const std::string& name, const std::string& text) const { std::ofstream(path + "/" + name) << text; }
};

TEST_F(ShelfTest, KeptPiecesComeBackNewestFirstAfterARestart) {
    std::string second;
    {
        Shelf shelf(folder);
        shelf.Load();
        EXPECT_TRUE(shelf.Pieces().empty());
        // The id is the creation time in UTC: 1700000000 is 14 November 2023, 22:13:20. A second
        // piece from the same second gets a suffix instead of overwriting the first.
        EXPECT_EQ(shelf.Keep(SamplePiece(1700000000)), "20231114-221320");
        second = shelf.Keep(SamplePiece(1700000000));  // the same second
        EXPECT_EQ(second, "20231114-221320-2");
        shelf.Keep(SamplePiece(1600000000, "歪斜的泥壶"));
        EXPECT_TRUE(shelf.SetStarred(second, true));
        // The piece kept last is also the oldest, so this tells the order of keeping apart from
        // the order by date.
        EXPECT_EQ(shelf.LastKept(), "20200913-122640");
    }
    Shelf again(folder);
    again.Load();
    EXPECT_EQ(Ids(again), (std::vector<std::string>{"20231114-221320-2", "20231114-221320", "20200913-122640"}));
    EXPECT_TRUE(again.Find(second)->starred);
    EXPECT_EQ(again.Pieces().back().name, "歪斜的泥壶");
    EXPECT_TRUE(again.Remove(second));
    EXPECT_FALSE(fs::exists(path + "/" + second + ".json"));
    EXPECT_FALSE(again.Remove(second));
}

TEST_F(ShelfTest, FilesItCannotReadAreSkippedEachWithALineThatNamesIt) {
    Shelf shelf(folder);
    const std::string kept = shelf.Keep(SamplePiece());
    const std::string good = PieceFile::Encode(*shelf.Find(kept));
    nlohmann::json future = nlohmann::json::parse(good);
    future["version"] = 2;
    // Matches the file name, so the version alone is left as the reason to skip it.
    future["id"] = "future";
    nlohmann::json hostile = nlohmann::json::parse(good);
    hostile["id"] = "../../../root/evil";
    WriteFile("cut.json", good.substr(0, good.size() - 40));
    WriteFile("noise.json", std::string(300, '\x7f'));
    WriteFile("future.json", future.dump());
    WriteFile("hostile.json", hostile.dump());
    WriteFile("renamed.json", good);  // the id inside says another name
    // One byte over the limit, the smallest size that must be turned away.
    WriteFile("huge.json", std::string(PieceFile::kMaxFileBytes + 1, ' '));
    WriteFile("notes.txt", "not a piece");
    // Opening a pipe for reading normally blocks until someone writes, so a Load that tried to
    // read this entry would hang the test.
    ASSERT_EQ(::mkfifo((path + "/pipe.json").c_str(), 0600), 0);

    engine::LogCapture log;
    shelf.Load();
    // The shelf already held this piece before Load, so a single id also shows that loading
    // replaces the list and does not add to it.
    EXPECT_EQ(Ids(shelf), std::vector<std::string>{kept});
    for (const char* name : {"cut.json", "noise.json", "future.json", "hostile.json", "renamed.json", "huge.json"})
        EXPECT_TRUE(log.Contains(std::string("shelf: skipped '") + name + "'")) << name;
    EXPECT_TRUE(log.Contains("made by a newer game"));
    EXPECT_TRUE(log.Contains("does not match the file name"));
    EXPECT_FALSE(log.Contains("notes.txt"));
    // Skipped files are left for the player; nothing is deleted.
    EXPECT_TRUE(fs::exists(path + "/future.json"));
}

TEST_F(ShelfTest, TheCapRemovesTheOldestUnstarredPieceFirst) {
    Shelf shelf(folder, 3);
    const std::string oldest = shelf.Keep(SamplePiece(1000));
    const std::string second = shelf.Keep(SamplePiece(2000));
    const std::string third = shelf.Keep(SamplePiece(3000));
    shelf.SetStarred(oldest, true);
    // The fourth piece goes over the cap of 3. The one from 1000 is the oldest but starred, so the
    // one from 2000 goes instead.
    const std::string fourth = shelf.Keep(SamplePiece(4000));
    EXPECT_EQ(Ids(shelf), (std::vector<std::string>{fourth, third, oldest}));
    EXPECT_FALSE(fs::exists(path + "/" + second + ".json"));
    // A new shelf sees only the files, so equal lists mean that the removal and the star both
    // reached the disk.
    Shelf reloaded(folder, 3);
    reloaded.Load();
    EXPECT_EQ(Ids(reloaded), Ids(shelf));
}

TEST_F(ShelfTest, AShelfOfStarredPiecesGrowsRatherThanDropTheNewOne) {
    Shelf shelf(folder, 2);
    for (std::int64_t t : {1000, 2000}) shelf.SetStarred(shelf.Keep(SamplePiece(t)), true);
    // With both older pieces starred, the new one is the only unstarred candidate; it stays all
    // the same, and the shelf holds 3 with a cap of 2.
    const std::string fresh = shelf.Keep(SamplePiece(3000));
    EXPECT_EQ(shelf.Pieces().size(), 3u);
    EXPECT_NE(shelf.Find(fresh), nullptr);
}

}  // namespace
}  // namespace Kilnvale
