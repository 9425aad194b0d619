// Every kind of bad content comes back as an error naming file, object and field; nothing throws,
// and what could be built is still returned.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "tests/engine/content/ContentErrorsTable.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine;
using content_test::BrokenCase;
using content_test::FixtureRoot;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs once for each row of the table. World and library are members, so each case starts with a
// new library and nothing cached by an earlier one.
class ContentErrorsTest : public ::testing::TestWithParam<BrokenCase> {
protected:
    void SetUp() override { content_test::RegisterContentTestTypes(); }
    testing_support::TestWorld world;
    ContentLibrary library{FixtureRoot("broken")};
};

TEST_P(ContentErrorsTest, ReportsWhereAndWhat) {
    const BrokenCase& c = GetParam();
    const content_test::Loaded loaded = content_test::Load(library, c.kind, c.name);
    // Demands the same errors in the same order and number, so a surplus or repeated error fails
    // too.
    EXPECT_THAT(content_test::Relative(library, loaded.errors), ElementsAreArray(c.errors));
    // Compared separately from the errors, since many broken documents still return an object.
    EXPECT_EQ(loaded.built, c.builds);
}

// The lambda names each case after its row, giving for example
// Broken/ContentErrorsTest.ReportsWhereAndWhat/UnknownField instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Broken, ContentErrorsTest, ::testing::ValuesIn(content_test::BrokenCases()),
                         [](const auto& param) { return std::string(param.param.name); });

// GoogleTest does not allow TEST_F and TEST_P in one suite, so this subclass reuses the setup
// under another name. Its tests have no parameter and must not call GetParam.
class PartialLoadTest : public ContentErrorsTest {};

TEST_F(PartialLoadTest, ObjectsAroundAnErrorAreStillBuilt) {
    auto unknownType = library.InstantiateTemplate("UnknownComponent");
    ASSERT_NE(unknownType.value, nullptr);
    EXPECT_NE(unknownType.value->GetComponent<Camera>(), nullptr) << "the component after the unknown one";

    auto wrongType = library.InstantiateTemplate("WrongFieldType");
    ASSERT_NE(wrongType.value, nullptr);
    ASSERT_NE(wrongType.value->GetComponent<Camera>(), nullptr);
    EXPECT_FLOAT_EQ(wrongType.value->GetComponent<Camera>()->fieldOfView, 60.0f) << "a bad value leaves the default";

    auto shape = library.InstantiateTemplate("ObjectShape");
    ASSERT_NE(shape.value, nullptr);
    // The document lists two children: one without a name, which is built as 'GameObject', and an
    // integer, which is dropped.
    ASSERT_EQ(shape.value->children().size(), 1u) << "the nameless child is kept, the number is not";
    // A position with two numbers is refused as a whole; the two are not applied.
    EXPECT_EQ(shape.value->transform()->localPosition(), Vec3(0.0f));
    // The 'Transform' listed as a component is refused, so the object keeps just the one it has
    // anyway.
    EXPECT_EQ(shape.value->GetComponents<Transform>().size(), 1u);

    auto missingMesh = library.InstantiateTemplate("MissingAsset");
    ASSERT_NE(missingMesh.value, nullptr);
    // The component survives its missing mesh and is left with a null pointer.
    ASSERT_NE(missingMesh.value->GetComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(missingMesh.value->GetComponent<MeshFilter>()->sharedMesh, nullptr);
}

TEST_F(PartialLoadTest, UndecodableFilesNameTheFile) {
    std::string error;
    EXPECT_EQ(library.GetTexture("notapng", error), nullptr);
    // These errors do not pass through Relative, so the full root is expected in front of the
    // path.
    EXPECT_THAT(error, StartsWith(library.Root() + "/textures/notapng.png: "));
    error.clear();
    EXPECT_EQ(library.GetAudioClip("notawav", error), nullptr);
    EXPECT_THAT(error, StartsWith(library.Root() + "/sounds/notawav.wav: "));
    error.clear();
    // GetSprite accepts a texture's name as well, so the name must be unknown to both kinds.
    EXPECT_EQ(library.GetSprite("nothing", error), nullptr);
    EXPECT_THAT(error, HasSubstr("missing sprite 'nothing'"));
}

}  // namespace
