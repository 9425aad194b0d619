// Where the content is found when the command line does not say: beside the program, then in the
// XDG data folders, then in the working folder.
#include "engine/content/ContentRoot.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::ContentRootCandidates;
using engine::ContentRootInputs;
using engine::FindContentRoot;
using ::testing::ElementsAreArray;
namespace fs = std::filesystem;

// The program's path loses its file name and folder and gains the share folder beside it:
// /opt/kv/bin/kilnvale leads to /opt/kv/share/kilnvale/content. A relative program path adds no
// candidate. The list '/a:relative::/b/' splits into four entries, of which only /a and /b are
// absolute and stay.
TEST(ContentRoot, CandidatesFollowTheProgramThenTheXdgFolders) {
    struct Case {
        const char* what;
        ContentRootInputs inputs;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"an installed program, no XDG variables",
         {"", "/opt/kv/bin/kilnvale", "", "/home/p", ""},
         {"/opt/kv/share/kilnvale/content", "/home/p/.local/share/kilnvale/content",
          "/usr/local/share/kilnvale/content", "/usr/share/kilnvale/content", "content"}},
        {"XDG folders as set, relative and empty entries left out",
         {"", "/usr/games/kilnvale", "/data", "/home/p", "/a:relative::/b/"},
         {"/usr/share/kilnvale/content", "/data/kilnvale/content", "/a/kilnvale/content", "/b/kilnvale/content",
          "content"}},
        {"a relative data home reads as unset; no program path",
         {"", "", "here", "/home/p", "/x"},
         {"/home/p/.local/share/kilnvale/content", "/x/kilnvale/content", "content"}},
        {"no home and no data home", {"", "relative/kilnvale", "", "", "/x"}, {"/x/kilnvale/content", "content"}},
    };
    // The matcher compares the order too, which matters because the first existing candidate wins.
    for (const Case& c : cases) EXPECT_THAT(ContentRootCandidates(c.inputs), ElementsAreArray(c.expected)) << c.what;
}

class ContentRootOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders; an old folder left under the same id is cleared next.
        root = fs::temp_directory_path() / ("kilnvale_root_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "prefix/share/kilnvale/content");
        fs::create_directories(root / "data/kilnvale/content");
        // No such program is created: the lookup works from the path alone, which leads to
        // prefix/share.
        inputs.executable = (root / "prefix/bin/kilnvale").string();
        inputs.dataDirs = (root / "data").string();
        // The working folder is the last place looked in; here it holds no content.
        cwd = fs::current_path();
        fs::current_path(root);
    }
    void TearDown() override {
        // The working folder is restored before the tree is removed. Otherwise the process would
        // stand in a deleted folder, and the next SetUp could not read its current path.
        fs::current_path(cwd);
        fs::remove_all(root);
    }

    fs::path root, cwd;
    ContentRootInputs inputs;
};

TEST_F(ContentRootOnDisk, TakesTheFirstFolderThatExists) {
    EXPECT_EQ(FindContentRoot(inputs), (root / "prefix/share/kilnvale/content").string());
    fs::remove_all(root / "prefix/share");
    EXPECT_EQ(FindContentRoot(inputs), (root / "data/kilnvale/content").string())
        << "a program moved away from its prefix";
    // A file where a folder should be is not content.
    fs::remove_all(root / "data/kilnvale/content");
    // Removing prefix/share above took the parent folders along, so they are made again; the
    // stream below creates a file but no folders.
    fs::create_directories(root / "prefix/share/kilnvale");
    { std::ofstream(root / "prefix/share/kilnvale/content") << "not a folder"; }
    EXPECT_EQ(FindContentRoot(inputs), (root / "prefix/share/kilnvale/content").string())
        << "nothing found: the first place is named, so that errors say where content was expected";
}

TEST_F(ContentRootOnDisk, TheOverrideWinsEvenWhenItIsMissing) {
    // This folder is never created, while content does exist under the prefix. Getting the missing
    // path back shows that there is no silent fall back to another place.
    inputs.overrideRoot = (root / "elsewhere").string();
    EXPECT_EQ(FindContentRoot(inputs), inputs.overrideRoot);
}

}  // namespace
