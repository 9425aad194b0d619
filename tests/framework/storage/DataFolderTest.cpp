/*
 * Checks the name rule that the disk and memory folders share, then runs the disk folder against a
 * real temporary directory. The second test writes through the folder first, so the directory
 * exists, and then plants a pipe, a link, a directory and an oversized file behind its back. A
 * counter hooked into the durable-file flush shows which calls reach the disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/core/DurableFiles.h"
#include "framework/storage/DiskDataFolder.h"
#include "framework/storage/MemoryDataFolder.h"
#include "tests/support/TempFolder.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderTest, OnlyPlainNamesAreFileNames) {
    struct Case {
        const char* name;
        bool plain;
    } cases[] = {{"20240131-235959.json", true},
                 {"a_b.c", true},
                 {"", false},
                 {".hidden", false},
                 {"../x.json", false},
                 {"a/b", false},
                 {"a\\b", false},
                 {"名.json", false},
                 {"x y", false},
                 {"..", false}};
    for (const Case& c : cases) EXPECT_EQ(DataFolder::IsPlainName(c.name), c.plain) << c.name;
    MemoryDataFolder memory;
    std::string error;
    EXPECT_FALSE(memory.Write("../escape", "x", error));
    // The root does not exist either, so the message checked below tells a refused name from a
    // failed open.
    DiskDataFolder disk("/nonexistent-kilnvale");
    EXPECT_FALSE(disk.Write("../escape", "x", error));
    EXPECT_NE(error.find("not a plain file name"), std::string::npos) << error;
}

TEST(DataFolderTest, DiskFolderListsAndReadsOnlyItsOwnPlainFiles) {
    testing_support::TempFolder temp;
    const std::string path = temp.File("shelf");
    DiskDataFolder folder(path);
    int persisted = 0;
    engine::SetDurableFilesFlush([&] { ++persisted; });
    std::string error;
    ASSERT_TRUE(folder.Write("good.json", "{}", error)) << error;  // makes the folder
    EXPECT_EQ(persisted, 1);
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo((path + "/pipe.json").c_str(), 0600), 0);
    std::ofstream(temp.File("outside.json")) << "secret";
    fs::create_symlink(temp.File("outside.json"), path + "/link.json");
    fs::create_directory(path + "/dir.json");
    // At 2000 bytes the file is still listed, but it is over the 1000 byte limit passed to Read
    // below.
    std::ofstream(path + "/big.json") << std::string(2000, 'x');

    EXPECT_EQ(folder.List(), (std::vector<std::string>{"big.json", "good.json"}));
    std::string text;
    EXPECT_TRUE(folder.Read("good.json", text, 100, error));
    EXPECT_EQ(text, "{}");
    // Asked for by name all the same, none of these is read, and the pipe does not block.
    for (const char* name : {"pipe.json", "link.json", "dir.json", "big.json", "missing.json"})
        EXPECT_FALSE(folder.Read(name, text, 1000, error)) << name;
    // The loop ends with missing.json, so the error left over is the one for that name.
    EXPECT_NE(error.find("missing.json"), std::string::npos);

    ASSERT_TRUE(folder.Remove("good.json", error));
    EXPECT_EQ(persisted, 2);
    // A second removal finds nothing, fails, and must not flush: the count stays at 2.
    EXPECT_FALSE(folder.Remove("good.json", error));
    EXPECT_EQ(persisted, 2);
    // The hook refers to the local counter, so it has to go before the counter does.
    engine::SetDurableFilesFlush(nullptr);
}

}  // namespace
}  // namespace framework
