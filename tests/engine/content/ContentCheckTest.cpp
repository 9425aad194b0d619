// The content check: every problem of a content folder in one list, and hooks for other layers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentCheck.h"
#include "engine/render/Camera.h"
#include "tests/engine/content/ContentErrorsTable.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine;
using content_test::FixtureRoot;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The test types are registered before each test because the fixture documents name components
// such as TestLink that come from the tests. Without them the check would report unknown component
// types instead of the errors expected here.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override { content_test::RegisterContentTestTypes(); }
    testing_support::TestWorld world;
};

TEST_F(ContentCheckTest, FindsEveryProblemOfABrokenFolder) {
    ContentLibrary library(FixtureRoot("broken"));
    const auto found = content_test::Relative(library, CheckContent(library, {}));
    for (const auto& c : content_test::BrokenCases()) {
        if (std::string(c.name) == "Absent") continue;  // not a file, nothing to find
        // Contains asks only that the error is somewhere in the list: the check covers the whole
        // folder, so the errors of other documents stand beside it.
        for (const auto& e : c.errors) EXPECT_THAT(found, Contains(e)) << c.name;
    }
    EXPECT_THAT(found, Contains("tables/List.json: expected a JSON object, found an array"));
    // From here on only the start of the message is fixed; what follows is detail on why the file
    // could not be read.
    EXPECT_THAT(found, Contains(StartsWith("config/Truncated.json: malformed JSON at line 1, column 16: ")));
    EXPECT_THAT(found, Contains(StartsWith("textures/notapng.png: ")));
    EXPECT_THAT(found, Contains(StartsWith("sounds/notawav.wav: ")));
}

TEST_F(ContentCheckTest, GoodFolderPassesAndHooksAddTheirFindings) {
    ContentLibrary library(FixtureRoot("good"));
    EXPECT_THAT(CheckContent(library, {}), IsEmpty());

    int calls = 0;
    // The hook writes to the same list as the rest of the check. It adds a finding only if the
    // table could be read and has fewer than two rows; the empty object name drops out of the text
    // expected below.
    const ContentCheckHook rows{
        "rows", [&](ContentLibrary& lib, std::vector<ContentError>& errors) {
            ++calls;
            Json table;
            std::string error;
            if (lib.ReadDocument(ContentKind::Table, "Sound", table, error) && table["rows"].size() < 2)
                errors.push_back({lib.FindFile(ContentKind::Table, "Sound"), "", "rows", "needs two rows"});
        }};
    AddContentCheck(rows);
    AddContentCheck(rows);  // the same name replaces: the hook runs once
    const auto errors = CheckContent(library);
    // The hook refers to the local counter, so it must be gone before this test returns. Left
    // registered, a later check in the same process would write to a dead variable.
    RemoveContentCheck("rows");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(content_test::Relative(library, errors),
                ::testing::ElementsAre("tables/Sound.json, field 'rows': needs two rows"));
    EXPECT_THAT(CheckContent(library), IsEmpty()) << "removed";
}

TEST(SampleScene, RunsWithItsCameraLightsAndMeshes) {
    testing_support::TestWorld rendered(true);
    ContentLibrary library;
    auto sample = library.LoadScene("Sample");
    ASSERT_TRUE(sample.Ok()) << sample.ErrorText();
    Scene* scene = rendered.Engine().Scenes().CreateScene("Sample");
    // Moving each root passes its ownership to the scene and leaves an empty pointer in the
    // result.
    for (auto& root : sample.value) scene->AddRoot(std::move(root));
    rendered.Advance(3);

    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject()->tag, "MainCamera");
    const RenderFrame frame = rendered.Engine().BuildRenderFrame();
    ASSERT_EQ(frame.passes.size(), 1u);
    EXPECT_EQ(frame.passes[0].lights.size(), 2u);
    EXPECT_EQ(frame.passes[0].meshes.size(), 3u);
}

}  // namespace
