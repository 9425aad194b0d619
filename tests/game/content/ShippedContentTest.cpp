// The shipped content passes the whole content check, the game's own checks included.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameContentChecks.h"
#include "game/GameTypes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace engine;

TEST(ShippedContent, PassesTheContentCheck) {
    testing_support::TestWorld world;
    // The shipped content names component types of every layer, so this one check needs them all.
    Kilnvale::RegisterGameTypes(TypeRegistry::Instance());
    // CheckContent can apply the game's checks only once they are registered, so this comes before
    // it.
    Kilnvale::AddGameContentChecks();
    ContentLibrary library;
    const auto errors = CheckContent(library);
    EXPECT_TRUE(errors.empty()) << JoinErrors(errors);
    // A library that found no files could also come back without errors; asking for a known scene
    // rules that out.
    EXPECT_THAT(library.List(ContentKind::Scene), ::testing::Contains("Sample"));
}

// The shipped content with one band whose price is 0.9 against a cost of 1.2: the settlement
// would print -0.3000001万, and the check says so, naming the band.
TEST(ShippedContent, TheCheckNamesABandWhoseRevenueDoesNotPrintAsWritten) {
    namespace fs = std::filesystem;
    testing_support::TestWorld world;
    Kilnvale::RegisterGameTypes(TypeRegistry::Instance());
    Kilnvale::AddGameContentChecks();
    testing_support::TempFolder folder;
    const fs::path shipped = ContentLibrary::DefaultRoot();
    const fs::path copy = folder.Path() / "content";
    // The folders on the way down to Step.json are made as real directories, so that the changed
    // file can be written without touching the shipped one.
    fs::create_directories(copy / "templates" / "Entities");
    // Everything off that path is linked, level by level: first the content root, then templates,
    // then Entities. Each loop leaves out the one name that the next level, or the edited file,
    // supplies.
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "templates")
            fs::create_directory_symlink(fs::absolute(entry.path()), copy / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "templates"))
        if (entry.path().filename() != "Entities")
            fs::create_directory_symlink(fs::absolute(entry.path()), copy / "templates" / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "templates" / "Entities"))
        if (entry.path().filename() != "Step.json")
            fs::create_symlink(fs::absolute(entry.path()), copy / "templates" / "Entities" / entry.path().filename());
    std::ifstream in(shipped / "templates" / "Entities" / "Step.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string step = text.str();
    // The line break and the eight spaces are part of the match, so the text has to follow the
    // layout of Step.json exactly. The search takes the first match, and the field test further
    // down confirms that it lies in level 0.
    const std::string ordinary = "\"showCost\": 1.2,\n        \"showPrice\": 0.8";
    const auto at = step.find(ordinary);
    ASSERT_NE(at, std::string::npos) << "level 0's ordinary band is no longer 1.2 against 0.8";
    // In single precision 0.9 - 1.2 is about -0.30000007, which shows as -0.3000001 at seven
    // digits, while the shipped 0.8 - 1.2 still shows as -0.4. This one digit is enough to turn a
    // passing band into a reported one.
    step.replace(at, ordinary.size(), "\"showCost\": 1.2,\n        \"showPrice\": 0.9");
    std::ofstream(copy / "templates" / "Entities" / "Step.json") << step;

    ContentLibrary library(copy.string());
    const auto errors = CheckContent(library);
    int named = 0;
    // An error counts when its field lies in a result band of level 0 and its message holds both
    // the number as printed and the number as meant.
    for (const ContentError& e : errors)
        if (e.field.find("configData[0].results[") != std::string::npos &&
            e.message.find("-0.3000001") != std::string::npos && e.message.find("is -0.3;") != std::string::npos)
            ++named;
    // One band was changed, so one match is right: zero means it was missed, two that another band
    // was blamed as well.
    EXPECT_EQ(named, 1) << JoinErrors(errors);
}

}  // namespace
