// The content check promises that what it passes can be played: each mutation below once passed
// it and left the game stuck before the menu or in a step.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameContentChecks.h"
#include "game/GameTypes.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so an edited copy differs from the shipped file in the
// replaced match alone.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped content beside a copy of the few small folders a case changes.
class MutatedContent {
public:
    // The process id keeps test processes running at the same time apart, and the first removal
    // clears what an earlier process with the same id may have left. Two instances in one process
    // would share this path, so one must be destroyed before the next is built.
    MutatedContent() : root_(fs::temp_directory_path() / ("kv-playable-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        const fs::path shipped = engine::ContentLibrary::DefaultRoot();
        for (const auto& entry : fs::directory_iterator(shipped)) {
            const std::string name = entry.path().filename().string();
            // Folders that get edited must be real copies, because a write through a link would
            // change the shipped content itself. The rest is linked to save copying, with absolute
            // targets, since a relative target would be looked up from the temporary folder.
            if (name == "tables" || name == "config" || name == "clips" || name == "fonts")
                fs::copy(entry.path(), root_ / name, fs::copy_options::recursive);
            else
                fs::create_symlink(fs::absolute(entry.path()), root_ / name);
        }
    }
    // Removing the tree deletes the links themselves and leaves the shipped folders they point to
    // alone.
    ~MutatedContent() { fs::remove_all(root_); }

    // Replaces the first match of `pattern` in a file of the copy.
    void Edit(const std::string& file, const std::string& pattern, const std::string& replacement) {
        const fs::path path = root_ / file;
        const std::string before = ReadText(path);
        // Replacing just the first match matters for a pattern such as [\s\S]*: it matches the
        // whole file and then once more, empty, at the end, which would write the replacement
        // twice.
        const std::string after =
            std::regex_replace(before, std::regex(pattern), replacement, std::regex_constants::format_first_only);
        // A pattern that no longer matches fails here, so a case cannot go on testing unchanged
        // content unnoticed. The assertion leaves Edit before the write, but the calling test
        // carries on.
        ASSERT_NE(before, after) << pattern << " is not in " << file;
        std::ofstream(path, std::ios::binary) << after;
    }
    // fs::remove returns false for a file that was not there, so a renamed font shows up as a
    // failed setup.
    void Remove(const std::string& file) { ASSERT_TRUE(fs::remove(root_ / file)) << file; }
    std::string Root() const { return root_.string(); }

private:
    fs::path root_;
};

TEST(PlayableContent, WhatLeavesTheGameStuckIsAnError) {
    testing_support::TestWorld world;
    Kilnvale::RegisterGameTypes(engine::TypeRegistry::Instance());
    // The loops below run just the registered hooks, so the game's checks have to be added before
    // them.
    Kilnvale::AddGameContentChecks();
    const struct {
        const char* what;
        const char* file;
        const char* pattern;
        const char* replacement;
        // Part of the expected report. Other errors may stand beside it, since one broken value
        // can upset more than one check.
        const char* says;
    } cases[] = {
        {"a scene row names no scene", "tables/Scene.json", R"("Kiln")", R"("Kilm")", "missing scene 'Kilm'"},
        {"a form the game opens has no row", "tables/UIForm.json", R"(\{"Id": 220,)", R"({"Id": 221,)",
         "no row 220, which the game uses"},
        {"a sound row names no sound", "tables/Sound.json", R"("mud_strike")", R"("mud")", "missing sound 'mud'"},
        {"the main scene id is not a number", "config/DefaultConfig.json", R"("Scene.Main": 2)",
         R"("Scene.Main": true)", "expected a scene id (an integer), found true"},
        {"the main scene id has no row", "config/DefaultConfig.json", R"("Scene.Main": 2)", R"("Scene.Main": 42)",
         "no row 42 in the scene table"},
        {"the tool is never enabled", "clips/flat/step1start02.json", R"("function": "EnableFlat")",
         R"("function": "EnableFlatt")", "calls 'EnableFlatt', which no component of the object has"},
        {"the wheel step never starts", "clips/deform/niMove.json", R"("events": \[[^\]]*\])", R"("events": [])",
         "no clip calls 'OnMoveDone'"},
        {"an empty clip", "clips/deform/niMove.json", R"([\s\S]*)", R"({"length": 0})", "clip 'niMove' is empty"},
    };
    // Each case gets its own copy with a single edit, and the copy is gone before the next one is
    // built. For the main scene, 2 becomes 42 in the config while the scene table stays as it is,
    // so the report must say there is no row 42.
    for (const auto& c : cases) {
        MutatedContent content;
        content.Edit(c.file, c.pattern, c.replacement);
        engine::ContentLibrary library(content.Root());
        // The game's own checks only: decoding every texture and sound again would add nothing here.
        std::vector<engine::ContentError> found;
        // The hooks append to one list, which is joined so that the search does not depend on
        // which hook spoke or in what order.
        for (const auto& hook : engine::ContentCheckHooks()) hook.check(library, found);
        const std::string errors = engine::JoinErrors(found);
        EXPECT_NE(errors.find(c.says), std::string::npos) << c.what << ":\n" << errors;
    }
}

// MainFont.ttf is missing from this root but still present in the shipped folder, so the report
// also proves that the lookup stays inside the root it was given.
TEST(PlayableContent, AFolderWithoutTheFontIsReported) {
    testing_support::TestWorld world;
    Kilnvale::RegisterGameTypes(engine::TypeRegistry::Instance());
    Kilnvale::AddGameContentChecks();
    MutatedContent content;
    content.Remove("fonts/MainFont.ttf");
    engine::ContentLibrary library(content.Root());
    std::vector<engine::ContentError> found;
    for (const auto& hook : engine::ContentCheckHooks()) hook.check(library, found);
    EXPECT_NE(engine::JoinErrors(found).find("missing font 'MainFont'"), std::string::npos)
        << "the font of another folder stood in:\n"
        << engine::JoinErrors(found);
}

}  // namespace
