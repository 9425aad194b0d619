// Assets by name from a content folder: what they hold, that each is loaded once, and the names.
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/content/ContentLibrary.h"
#include "tests/engine/content/ContentTestTypes.h"

namespace {

using namespace engine;
using content_test::FixtureRoot;
using ::testing::ElementsAre;

// Each test gets its own library and so starts with an empty cache.
class ContentLibraryTest : public ::testing::Test {
protected:
    ContentLibrary library{FixtureRoot("good")};
    std::string error;
};

TEST_F(ContentLibraryTest, MaterialsHoldTheirPropertiesAndShareTextures) {
    auto material = library.GetMaterial("glazed", error);
    ASSERT_NE(material, nullptr) << error;
    EXPECT_EQ(material->Name(), "glazed");
    EXPECT_EQ(material->Shader(), "Lit");
    EXPECT_FLOAT_EQ(material->GetFloat("_Smoothness"), 0.6f);
    const Color color = material->MainColor();
    // Channels are plain fractions of 255: 0x3a is 58, giving about 0.227, and 0x9c is 156, giving
    // about 0.612.
    EXPECT_NEAR(color.r, 0x3a / 255.0f, 1e-6f);
    EXPECT_NEAR(color.b, 0x9c / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(material->GetColor("_EmissionColor").a, 1.0f) << "three components mean opaque";
    // Compares pointers, not pixels: the material must hold the very object the library hands out
    // for that name.
    EXPECT_EQ(material->MainTexture(), library.GetTexture("speckle", error)) << "the same texture object";
    EXPECT_EQ(material->MainTexture()->Width(), 4);
}

// Takes one asset of each of six kinds, asks for each again and expects the same pointer, then
// clears the cache and expects a new object.
TEST_F(ContentLibraryTest, EachAssetIsLoadedOnceUntilTheCacheIsCleared) {
    auto mesh = library.GetMesh("pot", error);
    auto material = library.GetMaterial("glazed", error);
    auto texture = library.GetTexture("speckle", error);
    auto sprite = library.GetSprite("speckle_left", error);
    auto sound = library.GetAudioClip("tick", error);
    auto clip = library.GetAnimationClip("wave", error);
    // The six calls share one error string, so the message does not say by itself which of them
    // failed.
    ASSERT_TRUE(mesh && material && texture && sprite && sound && clip) << error;
    EXPECT_EQ(clip->name, "wave");
    EXPECT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(library.GetMesh("pot", error), mesh);
    EXPECT_EQ(library.GetMaterial("glazed", error), material);
    EXPECT_EQ(library.GetTexture("speckle", error), texture);
    EXPECT_EQ(library.GetSprite("speckle_left", error), sprite);
    EXPECT_EQ(library.GetAudioClip("tick", error), sound);
    EXPECT_EQ(library.GetAnimationClip("wave", error), clip);

    library.ClearCache();
    auto reloaded = library.GetMesh("pot", error);
    ASSERT_NE(reloaded, nullptr);
    // The first mesh is still held here, so the new one cannot have been given its address;
    // differing pointers therefore prove a real reload.
    EXPECT_NE(reloaded, mesh);
    EXPECT_EQ(reloaded->VertexCount(), mesh->VertexCount());
}

TEST_F(ContentLibraryTest, MeshesComeFromTheirGenerators) {
    auto pot = library.GetMesh("pot", error);
    ASSERT_NE(pot, nullptr) << error;
    EXPECT_EQ(pot->Name(), "pot");
    EXPECT_GT(pot->TriangleCount(), 0u);
    // Bounds show that the parameters in the file reached the generator, which a triangle count
    // alone would not.
    EXPECT_NEAR(pot->GetBounds().max.y, 0.6f, 1e-5f);
    auto cube = library.GetMesh("cube", error);
    ASSERT_NE(cube, nullptr) << error;
    EXPECT_NEAR(cube->GetBounds().Size().z, 3.0f, 1e-5f);
}

TEST_F(ContentLibraryTest, SpritesAreRegionsOrWholeTextures) {
    auto region = library.GetSprite("speckle_left", error);
    ASSERT_NE(region, nullptr) << error;
    EXPECT_EQ(region->texture, library.GetTexture("speckle", error));
    EXPECT_FLOAT_EQ(region->rect.width, 2.0f);
    // The region is 2 texels wide in a texture 4 wide, so it covers 2 / 4 = 0.5 of the u range.
    EXPECT_FLOAT_EQ(region->UvRect().width, 0.5f);

    // Asking for a sprite by a texture's name gives one that spans the whole texture, here with a
    // UV width of 1.
    auto whole = library.GetSprite("speckle", error);
    ASSERT_NE(whole, nullptr) << error;
    EXPECT_EQ(whole->texture, region->texture);
    EXPECT_FLOAT_EQ(whole->UvRect().width, 1.0f);
}

TEST_F(ContentLibraryTest, SoundsAreDecoded) {
    auto tick = library.GetAudioClip("tick", error);
    ASSERT_NE(tick, nullptr) << error;
    EXPECT_EQ(tick->sampleRate, 8000);
    EXPECT_EQ(tick->samples.size(), 8u);
    // Samples are kept as integers and not scaled to fractions of full range.
    EXPECT_EQ(tick->samples[1], 1000);
}

TEST_F(ContentLibraryTest, NamesArePathsInsideTheKindsFolder) {
    // Names carry no extension, and a subfolder becomes part of the name with a slash. ElementsAre
    // also fixes the order of the list.
    EXPECT_THAT(library.List(ContentKind::Template), ElementsAre("Rig", "UI/Panel", "Waking"));
    EXPECT_THAT(library.List(ContentKind::Mesh), ElementsAre("cube", "pot"));
    EXPECT_THAT(library.List(ContentKind::Clip), ElementsAre("wave"));
    EXPECT_EQ(library.FindFile(ContentKind::Template, "UI/Panel"), library.Root() + "/templates/UI/Panel.json");
    // A name never leaves its folder.
    EXPECT_EQ(library.FindFile(ContentKind::Texture, "../textures/speckle"), "");
    // Such a name is reported like a missing file. The message quotes the name as it was given and
    // the folder that was searched.
    EXPECT_EQ(library.GetTexture("../../broken/textures/tiny", error), nullptr);
    EXPECT_EQ(error, "missing texture '../../broken/textures/tiny' (looked in " + library.Root() + "/textures)");
}

TEST_F(ContentLibraryTest, DocumentsAreReadByName) {
    Json table;
    ASSERT_TRUE(library.ReadDocument(ContentKind::Table, "Sound", table, error)) << error;
    EXPECT_EQ(table["rows"][0]["AssetName"], "tick");
    std::string text;
    ASSERT_TRUE(library.ReadText(ContentKind::Table, "Sound", text, error)) << error;
    // ReadText returns the file's text unparsed, so parsing it must give the same document as
    // ReadDocument.
    EXPECT_EQ(Json::parse(text), table);

    // A missing document makes the call return false and leaves its reason in error.
    EXPECT_FALSE(library.ReadDocument(ContentKind::Config, "DefaultConfig", table, error));
    EXPECT_EQ(error, "missing config 'DefaultConfig' (looked in " + library.Root() + "/config)");
}

// Changes the environment of the whole test process, so the old value has to be put back at the
// end.
TEST(ContentLibraryRoot, ComesFromTheEnvironmentWhenSet) {
    const char* before = std::getenv("KILNVALE_CONTENT");
    // Copied into a string because later setenv and unsetenv calls may invalidate the pointer from
    // getenv. The pointer itself serves afterwards only to tell whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("KILNVALE_CONTENT", "/somewhere/content", 1);
    EXPECT_EQ(ContentLibrary::DefaultRoot(), "/somewhere/content");
    // With the variable gone, DefaultRoot has to find the folder itself. The paths are then
    // compared by the folder they lead to, so a relative and an absolute spelling both pass.
    unsetenv("KILNVALE_CONTENT");
    // Run from the source tree or from anywhere else, the source tree's content is found.
    EXPECT_TRUE(std::filesystem::equivalent(ContentLibrary::DefaultRoot(), KILNVALE_SOURCE_DIR "/content"));
    // Reached even after a failed check, since the test uses EXPECT and not ASSERT. If the
    // variable was unset before, it simply stays unset.
    if (before) setenv("KILNVALE_CONTENT", saved.c_str(), 1);
}

}  // namespace
