/*
 * Checks the settings store against real files: round trips, defaults, damaged content, unusual
 * paths, links, leftover temporaries and the default location. Where persistence matters, one
 * Settings object saves and a second one loads, so the values must have passed through the disk. A
 * LogCapture is created before the calls whose messages are examined. The default path depends on
 * the process environment, which a separate fixture saves and restores.
 */
#include "framework/settings/Settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty text.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces existing content. The parent folder must already exist, as the stream does not create
// it.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
}

// Lists one level, in unspecified order, and includes folders, links and special files. Callers
// therefore compare counts or a single entry.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

// `folder` must be declared before `path`, which is built from it, because members are initialised
// in declaration order. The settings file lies in a subfolder that tests either create or leave to
// Save.
class SettingsTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    std::string path = folder.File("kilnvale/settings.json");
};

// A headless run keeps its settings in memory: saving them is no error and writes no file.
TEST_F(SettingsTest, SettingsWithoutAPathSaveQuietlyAndStayInMemory) {
    engine::LogCapture log;
    Settings settings{std::string()};
    settings.SetBool("Setting.Guide.Flat", true);
    EXPECT_TRUE(settings.Save());
    EXPECT_TRUE(settings.GetBool("Setting.Guide.Flat"));
    // The streamed message is evaluated when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Records().empty()) << log.Records().front().message;
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(SettingsTest, ValuesSurviveSaveAndLoadIntoAMissingFolder) {
    Settings settings(path);
    EXPECT_TRUE(settings.Load());  // no file yet: empty settings
    EXPECT_EQ(settings.Count(), 0);
    settings.SetBool("Sound.Mute", true);
    settings.SetInt("Game.Level", 3);
    settings.SetFloat("Sound.Volume", 0.1f);
    settings.SetString("Setting.Language", "ChineseSimplified");
    // Text outside ASCII must survive the trip through the file too.
    settings.SetString("Player.Name", "陶工");
    ASSERT_TRUE(settings.Save());

    // A fresh object holds nothing from the first one, so what it returns was read from the file.
    Settings loaded(path);
    ASSERT_TRUE(loaded.Load());
    EXPECT_TRUE(loaded.GetBool("Sound.Mute"));
    EXPECT_EQ(loaded.GetInt("Game.Level"), 3);
    EXPECT_EQ(loaded.GetFloat("Sound.Volume"), 0.1f);  // exact: floats round-trip
    EXPECT_EQ(loaded.GetString("Setting.Language"), "ChineseSimplified");
    EXPECT_EQ(loaded.GetString("Player.Name"), "陶工");
    EXPECT_EQ(loaded.Count(), 5);
    // Only the settings file is left behind, no temporary file.
    EXPECT_EQ(FilesIn(folder.Path() / "kilnvale"), std::vector<fs::path>{path});
}

TEST_F(SettingsTest, GettersFallBackToDefaults) {
    Settings settings(path);
    settings.SetString("Game.Level", "three");
    engine::LogCapture log;
    // An absent key is normal and gives the caller's default without logging, while a value of the
    // wrong type, checked next, gives the default and a warning.
    EXPECT_EQ(settings.GetInt("Missing", 7), 7);
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(settings.GetInt("Game.Level", 1), 1);
    EXPECT_TRUE(log.Has("Setting 'Game.Level' is string, expected integer; using the default."));

    EXPECT_TRUE(settings.RemoveSetting("Game.Level"));
    EXPECT_FALSE(settings.HasSetting("Game.Level"));
    // The return value tells whether something was removed, so the second attempt gives false.
    EXPECT_FALSE(settings.RemoveSetting("Game.Level"));
}

TEST_F(SettingsTest, DamagedFileIsSetAsideAndDefaultsAreUsed) {
    struct Case {
        const char* content;
        const char* reason;
    };
    // The file must be one flat object of plain values. A zero-byte file counts as malformed,
    // unlike an absent one, and nested objects and nulls are refused by key.
    const Case cases[] = {
        {"{\"Sound.Mute\": tru", "malformed JSON"},  {"", "malformed JSON"},
        {"[1, 2]", "expected an object, got array"}, {"{\"Sound\": {\"Mute\": true}}", "'Sound' is object"},
        {"{\"Name\": null}", "'Name' is null"},
    };
    for (const Case& c : cases) {
        // A folder per case lets the check below expect exactly one file.
        testing_support::TempFolder caseFolder;
        const std::string file = caseFolder.File("settings.json");
        WriteFile(file, c.content);

        engine::LogCapture log;
        Settings settings(file);
        EXPECT_FALSE(settings.Load()) << c.content;
        EXPECT_EQ(settings.Count(), 0);
        EXPECT_TRUE(log.HasLevel(engine::LogLevel::Warning));
        EXPECT_TRUE(log.Contains(c.reason)) << c.content;

        // The damaged file is moved, not copied: its old name is free, and the sole file left
        // carries the original content under a new name.
        EXPECT_FALSE(fs::exists(file));
        std::vector<fs::path> files = FilesIn(caseFolder.Path());
        // An ASSERT, because files[0] is used next.
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].filename().string().rfind("settings.json.damaged-", 0), 0u) << files[0];
        EXPECT_EQ(ReadFile(files[0]), c.content);
        // The log gives the full new path, so the damaged file can be found again.
        EXPECT_TRUE(log.Contains(files[0].string()));

        // The next save starts a good file again.
        settings.SetInt("Game.Level", 2);
        ASSERT_TRUE(settings.Save());
        Settings reloaded(file);
        EXPECT_TRUE(reloaded.Load());
        EXPECT_EQ(reloaded.GetInt("Game.Level"), 2);
    }
}

// The save renames a new file over the path: over anything but a regular file that would replace
// a device, a FIFO or a folder with a file. Each is refused and left as it was, and the settings
// live on in memory.
TEST_F(SettingsTest, APathThatIsNoRegularFileIsRefusedAndLeftAlone) {
    struct Case {
        const char* name;
        // Creates the object at the given path and returns whether that worked.
        std::function<bool(const fs::path&)> make;  // false: cannot be made here
        // The type expected at the path itself after loading and saving; for links that is
        // symlink, not the type of the target.
        fs::file_type stays;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { return fs::create_directory(p); }, fs::file_type::directory},
        {"a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, fs::file_type::fifo},
        // A null device of our own, made in the test's folder.
        {"a device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         fs::file_type::character},
        {"a link to a FIFO",
         [](const fs::path& p) {
             // The relative target is resolved from the link's own folder, so "fifo" means the
             // neighbour created on the next line. A link may be made before its target exists.
             fs::create_symlink("fifo", p);
             return ::mkfifo((p.parent_path() / "fifo").c_str(), 0600) == 0;
         },
         fs::file_type::symlink},
        {"a loop of links",
         [](const fs::path& p) {
             // The two links name each other, so following them never reaches a file and the
             // system gives up with an error.
             fs::create_symlink("other", p);
             fs::create_symlink(p.filename(), p.parent_path() / "other");
             return true;
         },
         fs::file_type::symlink},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder caseFolder;
        const fs::path file = caseFolder.Path() / "settings.json";
        // Creating a character device needs a privilege on Linux. Without it this case is reported
        // as a failure and the loop moves on to the remaining ones.
        if (!c.make(file)) {
            ADD_FAILURE() << "cannot make " << c.name << " in " << caseFolder.Path();
            continue;
        }
        engine::LogCapture log;
        Settings settings(file.string());
        EXPECT_FALSE(settings.Load()) << c.name;
        EXPECT_TRUE(log.Contains("they stay in memory for this run")) << c.name;
        // The refusal concerns the disk alone: values can still be set and read after both Load
        // and Save have returned false.
        settings.SetInt("Game.Level", 2);
        EXPECT_FALSE(settings.Save()) << c.name;
        EXPECT_EQ(settings.GetInt("Game.Level"), 2) << c.name;
        // symlink_status looks at the path itself without following it. Plain status would report
        // the FIFO behind a link and fail on the loop.
        EXPECT_EQ(fs::symlink_status(file).type(), c.stays) << c.name;
        // Link cases hold two entries, the link and its partner, and the others hold one. A higher
        // count would mean a temporary file was left behind.
        EXPECT_EQ(FilesIn(caseFolder.Path()).size(), c.stays == fs::file_type::symlink ? 2u : 1u) << c.name;
    }
}

// Headless runs keep settings in memory; the settings form saves when it closes, which the chaos
// player found logging an error.
TEST_F(SettingsTest, SettingsWithoutAPathSaveQuietlyAndWriteNothing) {
    Settings settings("");
    engine::LogCapture log;
    // With an empty path Load succeeds as well, which distinguishes a deliberate in-memory store
    // from a path that had to be refused.
    EXPECT_TRUE(settings.Load());
    settings.SetInt("Game.Level", 2);
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(settings.GetInt("Game.Level"), 2);
    EXPECT_FALSE(log.HasLevel(engine::LogLevel::Error));
    EXPECT_FALSE(log.HasLevel(engine::LogLevel::Warning));
}

TEST_F(SettingsTest, ALinkIsWrittenThroughAndStaysALink) {
    fs::create_directories(folder.Path() / "real");
    const fs::path link = folder.Path() / "settings.json";
    // The first round links to an existing file, the second to a name that does not exist yet.
    for (const bool targetExists : {true, false}) {
        // Clears what the previous round left; removing a path that does not exist is no error.
        fs::remove(link);
        fs::remove(folder.Path() / "real/settings.json");
        if (targetExists) WriteFile(folder.Path() / "real/settings.json", "{\"Game.Level\": 1}");
        fs::create_symlink("real/settings.json", link);
        Settings settings(link.string());
        // A link without a target counts as "no file yet", so loading succeeds with empty settings
        // and GetInt gives 0.
        ASSERT_TRUE(settings.Load());
        EXPECT_EQ(settings.GetInt("Game.Level"), targetExists ? 1 : 0);
        settings.SetInt("Game.Level", 2);
        ASSERT_TRUE(settings.Save());
        // Renaming a new file over the link would replace it by a regular file, so the save has to
        // work on the link's target.
        EXPECT_TRUE(fs::is_symlink(link));
        // Opened by its real path, to show that the value reached the target and not a file beside
        // the link.
        Settings reloaded((folder.Path() / "real/settings.json").string());
        ASSERT_TRUE(reloaded.Load());
        EXPECT_EQ(reloaded.GetInt("Game.Level"), 2);
        // One entry means that no temporary file remains next to the target.
        EXPECT_EQ(FilesIn(folder.Path() / "real").size(), 1u);
    }
}

// A write killed halfway leaves its temporary file; the next start removes it, but not one that
// another process is writing right now.
TEST_F(SettingsTest, TemporariesOfKilledWritesAreRemoved) {
    fs::create_directories(folder.Path() / "kilnvale");
    // The three files separate the conditions: `stale` is an hour old, `fresh` has the same form
    // of name but was just written, and `unrelated` is as old as `stale` but has seven characters
    // after the dash instead of six.
    const fs::path stale = path + ".tmp-Ab12Cd";
    const fs::path fresh = path + ".tmp-Ef34Gh";
    const fs::path unrelated = path + ".tmp-notours";
    for (const auto& p : {stale, fresh, unrelated}) WriteFile(p, "{\"Game");
    // Backdating stands in for waiting; the files would otherwise all look newly written.
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::last_write_time(unrelated, fs::file_time_type::clock::now() - std::chrono::hours(1));
    Settings settings(path);
    // None of these is the settings file itself, so Load finds no file and still succeeds.
    EXPECT_TRUE(settings.Load());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(unrelated));
}

TEST_F(SettingsTest, FailedSaveSaysWhy) {
    // A file where the folder should be.
    WriteFile(folder.File("blocked"), "");
    // "blocked" is a regular file, so no folder of that name can be created and the save fails
    // before it has a place to write.
    Settings settings(folder.File("blocked/settings.json"));
    settings.SetInt("Game.Level", 2);
    engine::LogCapture log;
    EXPECT_FALSE(settings.Save());
    EXPECT_TRUE(log.Contains("Settings cannot be saved: cannot create folder"));
}

// Environment variables belong to the whole process, so a value left changed here would reach
// tests that run later.
class DefaultSettingsPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // The value is copied, since a later setenv may invalidate the pointer from getenv. An
            // empty optional records "not set", which differs from a variable set to an empty
            // string.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    // Runs even after a fatal failure in the test body, so the old environment comes back in that
    // case too.
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    // Null removes the variable, while "" sets it to an empty value; the cases below need both.
    static void Set(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DefaultSettingsPathTest, FollowsTheXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute XDG_CONFIG_HOME wins. Unset, empty or relative, it is ignored and the path is
    // built from HOME and ".config".
    const Case cases[] = {
        {"/xdg", "/home/potter", "/xdg/kilnvale/settings.json"},
        {nullptr, "/home/potter", "/home/potter/.config/kilnvale/settings.json"},
        {"", "/home/potter", "/home/potter/.config/kilnvale/settings.json"},
        {"relative/xdg", "/home/potter", "/home/potter/.config/kilnvale/settings.json"},
    };
    for (const Case& c : cases) {
        // Both variables are set for each case, so nothing carries over from the one before.
        Set("XDG_CONFIG_HOME", c.xdg);
        Set("HOME", c.home);
        EXPECT_EQ(DefaultSettingsPath(), c.expected);
    }
}

// Without HOME the settings once went to a "kilnvale" folder wherever the game was started.
TEST_F(DefaultSettingsPathTest, IsNeverRelativeToTheWorkingFolder) {
    // The cast gives the list one element type; a bare nullptr beside string literals would leave
    // it impossible to deduce.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        Set("XDG_CONFIG_HOME", nullptr);
        Set("HOME", home);
        const std::string path = DefaultSettingsPath();
        // An empty result is acceptable, as settings without a path stay in memory. Testing for it
        // first also keeps front() from being called on an empty string.
        EXPECT_TRUE(path.empty() || path.front() == '/') << path;
    }
}

}  // namespace
}  // namespace framework
