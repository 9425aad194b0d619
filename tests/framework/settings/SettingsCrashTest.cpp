// Kills a process for real while it saves, then checks what it left on disk.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "framework/settings/Settings.h"
#include "tests/support/TempFolder.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 4000;  // about 1 MB of settings per save

std::string ValueFor(int generation) { return fmt::format("{}:{}", generation, std::string(200, 'k')); }

void Fill(Settings& settings, int generation) {
    settings.RemoveAllSettings();
    for (int key = 0; key < kKeys; ++key) settings.SetString(fmt::format("Key.{:05}", key), ValueFor(generation));
    settings.SetInt("Generation", generation);
}

// The generation the file holds when it is one complete save; -1 for anything else.
int CompleteGeneration(const std::string& path) {
    Settings settings(path);
    if (!settings.Load() || settings.Count() != kKeys + 1) return -1;
    const int generation = settings.GetInt("Generation", -1);
    const std::string expected = ValueFor(generation);
    for (int key = 0; key < kKeys; ++key) {
        if (settings.GetString(fmt::format("Key.{:05}", key)) != expected) return -1;
    }
    return generation;
}

// Saves generation after generation until killed; reports on `ready` once the first save is done.
[[noreturn]] void SaveForever(const std::string& path, int firstGeneration, int ready) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Settings settings(path);
    for (int generation = firstGeneration; generation < firstGeneration + 100000; ++generation) {
        Fill(settings, generation);
        settings.Save();
        if (generation == firstGeneration) {
            char byte = 1;
            (void)!::write(ready, &byte, 1);
        }
    }
    ::_exit(0);
}

// Temporary files of saves that were cut short; with `remove`, deletes them so they do not
// disturb the next round.
int TemporaryFiles(const fs::path& folder, bool remove) {
    int count = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().find(".tmp-") == std::string::npos) continue;
        ++count;
        if (remove) fs::remove(it->path(), ec);
    }
    return count;
}

// Names, sizes and change times of the folder's files: it changes as soon as a save starts
// writing, whether to a temporary file or, in a careless writer, to the target itself.
std::string FolderSignature(const fs::path& folder) {
    std::string signature;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat info {};
        if (::stat(it->path().c_str(), &info) != 0) continue;
        signature += fmt::format("{}:{}:{}.{};", it->path().filename().string(), info.st_size, info.st_mtim.tv_sec,
                                 info.st_mtim.tv_nsec);
    }
    return signature;
}

// Waits (at most a few seconds) until the writer starts putting its next save on disk.
void WaitForWriting(const fs::path& folder, const std::string& before) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (FolderSignature(folder) == before && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
}

TEST(SettingsCrashTest, KilledWriterLeavesAnOldOrANewCompleteFile) {
    testing_support::TempFolder folder;
    const fs::path settingsFolder = folder.Path() / "kilnvale";
    const std::string path = (settingsFolder / "settings.json").string();
    {
        Settings settings(path);
        Fill(settings, 0);
        ASSERT_TRUE(settings.Save());
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    std::mt19937 random(seed);
    // Odd rounds kill anywhere in a save cycle; even rounds kill just after a save starts writing
    // to disk, so some kills land in the middle of the write.
    std::uniform_int_distribution<int> anyMomentMicroseconds(0, 100000);
    std::uniform_int_distribution<int> midWriteMicroseconds(0, 800);

    int lastGeneration = 0;
    int cutShort = 0;
    for (int round = 1; round <= 10; ++round) {
        const int firstGeneration = round * 1000000;
        TemporaryFiles(settingsFolder, true);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(path, firstGeneration, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char byte = 0;
        const bool childSaved = ::read(pipeFds[0], &byte, 1) == 1;
        const std::string saved = FolderSignature(settingsFolder);
        ::close(pipeFds[0]);
        if (round % 2 == 0) {
            WaitForWriting(settingsFolder, saved);
            std::this_thread::sleep_for(std::chrono::microseconds(midWriteMicroseconds(random)));
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(anyMomentMicroseconds(random)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(childSaved) << "the writer died before its first save";

        const int generation = CompleteGeneration(path);
        EXPECT_GE(generation, firstGeneration) << "round " << round;
        EXPECT_GT(generation, lastGeneration) << "round " << round;
        lastGeneration = generation;
        cutShort += TemporaryFiles(settingsFolder, false);
    }
    // How many kills hit a save between creating its temporary file and renaming it.
    ::testing::Test::RecordProperty("killsDuringWrite", cutShort);
    for (const auto& entry : fs::directory_iterator(settingsFolder)) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace framework
