// The sound generator (tools/make_sounds) against what the game needs of its sounds: files the
// engine decodes, the format and lengths asked for, sane levels, seamless loops, and one sound for
// every name in the sound tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "tools/sounds/SoundCatalog.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) { return {b.begin() + at, b.begin() + at + 4}; }

double RmsDb(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return 10.0 * std::log10(sum / static_cast<double>(to - from) + 1e-9);
}
int Step(const std::vector<std::int16_t>& s, std::size_t i) { return std::abs(s[(i + 1) % s.size()] - s[i]); }

struct Case {
    const char* name;
    double seconds;  // as the game asks for it
    bool loop;
    double levelWindow;  // loops: the level this long either side of the seam must match
};

// A one-shot, an ambient loop and a music loop (notes, echoes and reverb wrapping round the seam).
// A tune's first beat falls 20 ms after its start, so its window stops short of that.
const Case kCases[] = {
    {"mud_strike", 0.35, false, 0.0},
    {"wheel_hum", 2.0, true, 0.05},
    {"music_about", 12.0, true, 0.015},
};

class GeneratedSoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // CTest runs each test in its own process, possibly at the same time: one folder each.
        root = fs::temp_directory_path() / ("kilnvale_sounds_" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "sounds");
        for (const Case& c : kCases) {
            const sounds::SoundRecipe* recipe = sounds::FindRecipe(c.name);
            ASSERT_NE(recipe, nullptr) << c.name;
            sounds::WrittenSound written;
            std::string error;
            ASSERT_TRUE(sounds::WriteSound(*recipe, root / "sounds", written, error)) << error;
        }
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    static fs::path root;
};
fs::path GeneratedSoundsTest::root;

TEST_F(GeneratedSoundsTest, FilesArePlainMonoPcmWavAt22050Hz) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> b = ReadFile(root / "sounds" / (std::string(c.name) + ".wav"));
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(Tag(b, 0), "RIFF");
        EXPECT_EQ(U32(b, 4), b.size() - 8);
        EXPECT_EQ(Tag(b, 8), "WAVE");
        EXPECT_EQ(Tag(b, 12), "fmt ");
        EXPECT_EQ(U32(b, 16), 16u);
        EXPECT_EQ(U16(b, 20), 1u);  // PCM
        EXPECT_EQ(U16(b, 22), 1u);  // mono
        EXPECT_EQ(U32(b, 24), 22050u);
        EXPECT_EQ(U32(b, 28), 44100u);
        EXPECT_EQ(U16(b, 32), 2u);
        EXPECT_EQ(U16(b, 34), 16u);
        EXPECT_EQ(Tag(b, 36), "data");
        EXPECT_EQ(U32(b, 40), b.size() - 44);
    }
}

TEST_F(GeneratedSoundsTest, EngineLoadsThemWithTheirLengthLevelAndCleanEnds) {
    engine::ContentLibrary library(root.string());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::ContentError> errors;
        const auto clip = library.LoadAudioClip(c.name, errors);
        ASSERT_NE(clip, nullptr) << (errors.empty() ? "" : errors.front().ToString());
        EXPECT_EQ(clip->channels, 1);
        EXPECT_EQ(clip->sampleRate, 22050);
        EXPECT_NEAR(clip->LengthSeconds(), c.seconds, 0.05 * c.seconds);

        const std::vector<std::int16_t>& s = clip->samples;
        int peak = 0;
        for (std::int16_t x : s) peak = std::max(peak, std::abs(static_cast<int>(x)));
        EXPECT_LT(peak, 32767) << "clipped";
        EXPECT_GT(peak, 8231) << "quieter than -12 dBFS";

        if (!c.loop) {
            EXPECT_LE(std::abs(s.front()), 64) << "starts with a click";
            EXPECT_LE(std::abs(s.back()), 64) << "stops with a click";
            continue;
        }
        // Played round, the step from the last sample back to the first is no bigger than the steps
        // of the loop's last 50 ms (the tail it continues; a tune's downbeat follows the seam).
        const std::size_t edge = 1102;
        int tail = 0;
        for (std::size_t i = s.size() - edge; i + 1 < s.size(); ++i) tail = std::max(tail, Step(s, i));
        EXPECT_LE(Step(s, s.size() - 1), tail);
        const auto window = static_cast<std::size_t>(c.levelWindow * 22050);
        EXPECT_NEAR(RmsDb(s, 0, window), RmsDb(s, s.size() - window, s.size()), 3.0) << "level jumps at the seam";
    }
}

// The committed content is what the generator makes now (regenerate with make_sounds when a recipe
// changes), and the generator is deterministic.
TEST_F(GeneratedSoundsTest, CommittedFilesMatchTheGenerator) {
    engine::ContentLibrary generated(root.string());
    engine::ContentLibrary committed(engine::ContentLibrary::DefaultRoot());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::ContentError> errors;
        const auto fresh = generated.LoadAudioClip(c.name, errors);
        const auto stored = committed.LoadAudioClip(c.name, errors);
        ASSERT_TRUE(fresh && stored) << (errors.empty() ? "" : errors.front().ToString());
        ASSERT_EQ(fresh->samples.size(), stored->samples.size());
        int worst = 0;
        for (std::size_t i = 0; i < fresh->samples.size(); ++i)
            worst = std::max(worst, std::abs(fresh->samples[i] - stored->samples[i]));
        EXPECT_LE(worst, 2);
    }
}

// Every sound the tables name has a recipe of its group, looping as its table says, and a committed
// file the engine decodes at the recipe's length; the generator makes nothing the tables do not use.
TEST(SoundCatalogTest, MatchesTheSoundTablesAndTheCommittedFiles) {
    engine::ContentLibrary library(engine::ContentLibrary::DefaultRoot());
    const std::pair<const char*, sounds::SoundGroup> tables[] = {
        {"Sound", sounds::SoundGroup::Sound},
        {"UISound", sounds::SoundGroup::UISound},
        {"Music", sounds::SoundGroup::Music},
    };
    std::size_t named = 0;
    for (const auto& [table, group] : tables) {
        engine::Json document;
        std::string error;
        ASSERT_TRUE(library.ReadDocument(engine::ContentKind::Table, table, document, error)) << error;
        for (const engine::Json& row : document.at("rows")) {
            const std::string name = row.at("AssetName");
            SCOPED_TRACE(name);
            ++named;
            const sounds::SoundRecipe* recipe = sounds::FindRecipe(name);
            ASSERT_NE(recipe, nullptr) << "no recipe";
            EXPECT_EQ(recipe->group, group);
            EXPECT_EQ(recipe->loop, group == sounds::SoundGroup::Music || row.value("Loop", false));

            std::vector<engine::ContentError> errors;
            const auto clip = library.LoadAudioClip(name, errors);
            ASSERT_NE(clip, nullptr) << (errors.empty() ? "" : errors.front().ToString());
            EXPECT_EQ(clip->sampleRate, 22050);
            EXPECT_EQ(clip->channels, 1);
            EXPECT_NEAR(clip->LengthSeconds(), recipe->seconds, 0.001);
        }
    }
    EXPECT_EQ(named, sounds::Catalogue().size());
}

}  // namespace
