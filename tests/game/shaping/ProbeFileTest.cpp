/*
 * Pins down how probe sets are stored: what Load returns, the JSON that Save writes, and which
 * names, points and texts are rejected. Saving tests go through the static SaveManager::SavePath,
 * redirected to a temporary folder for the length of a test, and read files back with
 * ProbeData::FromJson. Rejected input must leave no trace, neither a file on disk nor a change in
 * the object passed for output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <unistd.h>

#include "engine/core/Log.h"
#include "game/shaping/SaveManager.h"

namespace Kilnvale {
namespace {

namespace fs = std::filesystem;

// Yields an empty string when the file cannot be opened, which then shows up as a parse failure in
// the caller.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// SaveManager writing into a fresh temporary folder.
struct ProbeFileTest : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("kilnvale_probes_" + std::to_string(::getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string previous = SaveManager::SavePath;

    ProbeFileTest() {
        // Clears what an interrupted run with the same process id may have left, because some
        // tests check that the folder or a file in it does not exist.
        fs::remove_all(root);
        SaveManager::SavePath = root.string() + "/";
    }
    ~ProbeFileTest() override {
        SaveManager::SavePath = previous;
        fs::remove_all(root);
    }
};

TEST_F(ProbeFileTest, LoadGivesTheBuiltInSetWhateverItIsAskedFor) {
    // The second pair asks for another index and another name, and still has to get the set called
    // "test".
    for (const auto& [index, name] : {std::pair{0, "test"}, std::pair{2, "other"}}) {
        const ProbeData d = SaveManager::Load(index, name);
        EXPECT_EQ(d.name, "test");
        ASSERT_EQ(d.leftProbes.size(), 11u);
        ASSERT_EQ(d.rightProbes.size(), 20u);
        EXPECT_EQ(d.Count(), 31);
        EXPECT_EQ(d.leftProbes[0], engine::Vec3(2.5663716793060304f, 0.08169591426849365f, -6.32991998372745e-7f));
        EXPECT_EQ(d.rightProbes[19], engine::Vec3(2.7790186405181886f, 0.21302729845046998f, -7.074978043419833e-7f));
    }
}

TEST_F(ProbeFileTest, SaveWritesAnIndentedFileThatReadsBackTheSame) {
    ProbeData data("abc");
    // One third has no finite decimal form and the first z is tiny, so both survive only if enough
    // digits and the exponent are written.
    data.leftProbes = {{2.5f, 0.1f, -6.32991998372745e-7f}, {1.0f / 3.0f, 0.2f, 0.0f}};
    data.rightProbes = {{2.8f, 0.125f, 0.0f}};
    ASSERT_TRUE(SaveManager::Save(data));

    const fs::path file = root / "MeshProbes" / "abc.json";
    ASSERT_TRUE(fs::exists(file));
    const std::string text = ReadAll(file);
    EXPECT_NE(text.find('\n'), std::string::npos);
    // Comparing the positions of first occurrences fixes the member order in the file: name,
    // leftProbes, rightProbes, and x before y inside a point.
    EXPECT_LT(text.find("\"name\""), text.find("\"leftProbes\""));
    EXPECT_LT(text.find("\"leftProbes\""), text.find("\"rightProbes\""));
    EXPECT_LT(text.find("\"x\""), text.find("\"y\""));

    ProbeData back;
    ASSERT_TRUE(ProbeData::FromJson(text, back));
    EXPECT_EQ(back.name, "abc");
    EXPECT_EQ(back.leftProbes, data.leftProbes);  // single-precision values survive exactly
    EXPECT_EQ(back.rightProbes, data.rightProbes);

    // Saving again replaces the file and leaves nothing else in the folder.
    data.rightProbes.clear();
    ASSERT_TRUE(SaveManager::Save(data));
    // `back` still holds a right probe from the first read, so this also shows that parsing
    // replaces old contents instead of adding to them.
    ASSERT_TRUE(ProbeData::FromJson(ReadAll(file), back));
    EXPECT_TRUE(back.rightProbes.empty());
    // A default-constructed directory_iterator is the end marker, so the distance is the number of
    // entries in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "MeshProbes"), fs::directory_iterator()), 1);
}

TEST_F(ProbeFileTest, NamesThatCouldLeaveTheProbeFolderAreRefused) {
    // Separators, dots, spaces and the empty name are all refused. Even "x.json" fails, as the dot
    // is not an accepted character.
    for (const char* name : {"../x", "a/b", "", "a b", "a\\b", "..", "x.json"}) {
        // Created anew for each name, so an error logged for an earlier name cannot satisfy the
        // check for this one.
        engine::LogCapture log;
        std::string error;
        EXPECT_FALSE(SaveManager::Save(ProbeData(name), error)) << name;
        EXPECT_NE(error.find("letters, digits"), std::string::npos) << error;
        EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error));
    }
    // Has to come before the valid save below, which creates the folder.
    EXPECT_FALSE(fs::exists(root));
    EXPECT_TRUE(SaveManager::Save(ProbeData("Teapot_2-b")));
}

// A point that JSON cannot hold was written as null and the file could not be read back.
TEST_F(ProbeFileTest, PointsThatAreNotFiniteAreNotSaved) {
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        ProbeData data("odd");
        // The left list is finite, so the refusal must come from looking at the right list too,
        // and at y as well as x.
        data.leftProbes = {{1.0f, 2.0f, 0.0f}};
        data.rightProbes = {{1.0f, bad, 0.0f}};
        engine::LogCapture log;
        std::string error;
        EXPECT_FALSE(SaveManager::Save(data, error));
        EXPECT_NE(error.find("not a finite number"), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(root / "MeshProbes" / "odd.json"));
    }
}

TEST_F(ProbeFileTest, BrokenFilesAreReportedByMember) {
    // Shared by all the cases: a failed parse must not touch it, so the name is still "kept" after
    // the last one.
    ProbeData out("kept");
    // Each text is paired with a fragment its error must contain, down to list, element index and
    // coordinate. 1e39 and -1e300 are valid JSON numbers but exceed the single-precision range of
    // about 3.4e38, so they count as missing numbers, just like null.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{", "malformed JSON"},
        {"[]", "JSON object"},
        {R"({"leftProbes": [], "rightProbes": []})", "\"name\""},
        {R"({"name": "a", "rightProbes": []})", "\"leftProbes\""},
        {R"({"name": "a", "leftProbes": [{"x": 1, "y": 2}], "rightProbes": []})",
         "\"leftProbes\"[0] needs a number \"z\""},
        // Once read as infinity, through an undefined conversion.
        {R"({"name": "a", "leftProbes": [], "rightProbes": [{"x": 1e39, "y": 2, "z": 0}]})",
         "\"rightProbes\"[0] needs a number \"x\""},
        {R"({"name": "a", "leftProbes": [{"x": 1, "y": -1e300, "z": 0}], "rightProbes": []})",
         "\"leftProbes\"[0] needs a number \"y\""},
        {R"({"name": "a", "leftProbes": [{"x": 1, "y": 2, "z": null}], "rightProbes": []})",
         "\"leftProbes\"[0] needs a number \"z\""},
    };
    for (const auto& c : cases) {
        const auto r = ProbeData::FromJson(c.text, out);
        EXPECT_FALSE(r.Ok()) << c.text;
        EXPECT_NE(r.ErrorText().find(c.message), std::string::npos) << r.ErrorText();
    }
    EXPECT_EQ(out.name, "kept");
}

}  // namespace
}  // namespace Kilnvale
