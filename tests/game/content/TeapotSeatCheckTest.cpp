// The content check fits each level's teapot to its stand-in body as the game does, and names a
// part that cannot seat and a part with variants missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameContentChecks.h"
#include "game/GameTypes.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// An output stream does not create folders and fails without a word when one is missing, so the
// parents are made first.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A box for a body, handles and spouts 0.5 out on either side; `bashou1` sits far above the body,
// and the lid has two variants only.
std::string TeapotTemplate() {
    // Builds one inactive part at (0, y, z) with a box mesh and a child named probe. y sets the
    // height against the body and z the side it sits on.
    auto part = [](const std::string& name, float y, float z) {
        return R"({"name": ")" + name + R"(", "active": false, "transform": {"position": [0, )" + std::to_string(y) +
               ", " + std::to_string(z) +
               R"(]}, "components": [{"type": "TeapotPart"}, {"type": "MeshFilter", "sharedMesh": "box"}],
                  "children": [{"name": "probe"}]})";
    };
    std::string parts;
    for (const char* name : {"bashou", "bashou2"}) parts += part(name, 0.0f, 0.5f) + ",";
    // At a height of 3 with the same 0.5 to the side, this part has no body beside it to meet,
    // unlike its two siblings at height 0.
    parts += part("bashou1", 3.0f, 0.5f) + ",";
    for (const char* name : {"huzui", "huzui1", "huzui2"}) parts += part(name, 0.0f, -0.5f) + ",";
    for (const char* name : {"hugaizi", "hugaizi1"}) parts += part(name, 0.6f, 0.0f) + ",";
    // Each part was added with a comma after it, and JSON allows none before the closing bracket.
    parts.pop_back();
    return R"({"name": "Pot", "root": {"name": "Pot", "children": [
        {"name": "hushen", "components": [{"type": "MeshFilter", "sharedMesh": "box"}, {"type": "MeshCollider", "sharedMesh": "box"}]},
        )" +
           parts + "]}}";
}

TEST(TeapotSeatCheck, NamesAPartThatMissesTheBodyAndAPartShortOfVariants) {
    testing_support::TestWorld world;
    Kilnvale::RegisterGameTypes(engine::TypeRegistry::Instance());
    Kilnvale::AddGameContentChecks();
    const fs::path root = fs::temp_directory_path() / ("kilnvale-seats-" + std::to_string(::getpid()));
    Write(root / "meshes/box.json", R"({"generator": "box"})");
    Write(root / "tables/Entity.json", R"({"rows": [{"Id": 90003, "AssetName": "Pot"}]})");
    Write(root / "templates/Entities/Pot.json", TeapotTemplate());
    // The level leads to the teapot by number: teapotType 90003 is a row of the entity table,
    // whose AssetName Pot names templates/Entities/Pot.json. The results are empty, so there are
    // no bands to judge.
    Write(root / "templates/Entities/Step.json", R"({"name": "Step", "root": {"name": "Step", "components": [
        {"type": "StepManager", "configData": [{"teapotType": 90003, "results": []}]}]}})");

    engine::ContentLibrary library(root.string());
    std::vector<std::string> seats;
    // Only errors from the teapot's own file are compared; whatever else the check says about so
    // small a content folder does not matter here.
    for (const engine::ContentError& e : engine::CheckContent(library))
        if (e.file.find("Pot.json") != std::string::npos) seats.push_back(e.message);
    // The whole list is compared, so the order counts, as does the space at the end of the second
    // message. The huzui parts have three variants at the right height and must not appear.
    EXPECT_EQ(seats, (std::vector<std::string>{"the teapot needs three variants of hugaizi",
                                               "a part cannot seat on the body: bashou1 not collide "}));
    // The comparison above is an EXPECT, so the folder is removed even when it fails.
    fs::remove_all(root);
}

}  // namespace
