/*
 * Runs probe authoring from scene to file: a MeshProbes component samples both outlines of a
 * collider, saves them as JSON, and the tests read that file back and compare points. One test
 * places the component by hand, another goes through AuthorProbesFromTemplate, and the last covers
 * a template that cannot be found. They share the static SaveManager::SavePath, which the fixture
 * points at a temporary folder before each body runs and puts back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/content/ContentLibrary.h"
#include "engine/mesh/MeshGenerators.h"
#include "engine/physics/Colliders.h"
#include "game/shaping/MeshProbes.h"
#include "game/shaping/ProbeAuthoring.h"
#include "game/shaping/SaveManager.h"
#include "tests/game/shaping/ShapingFixtures.h"

namespace Kilnvale {
namespace {

namespace fs = std::filesystem;

struct MeshProbesTest : ::testing::Test {
    testing_support::TestWorld world;
    shaping_test::FrameworkStubs stubs{world, {}};
    // The process id and test name keep concurrent runs out of each other's folders.
    // current_test_info() is null outside a running test, so this initialiser depends on the
    // fixture being built for one.
    fs::path root = fs::temp_directory_path() / ("kilnvale_authoring_" + std::to_string(::getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Member initialisers run before the constructor body, so this copy is taken before SavePath
    // is overwritten.
    std::string previous = SaveManager::SavePath;

    MeshProbesTest() { SaveManager::SavePath = root.string() + "/"; }
    ~MeshProbesTest() override {
        SaveManager::SavePath = previous;
        // Removing a folder that does not exist is no error, which the missing-template test needs
        // because it leaves none behind.
        fs::remove_all(root);
    }
};

TEST_F(MeshProbesTest, SamplesBothOutlinesOfACylinderAndSaves) {
    // A cylinder of radius 0.5 standing on x = 0.2: the heights follow x0, -4.8 .. about 5.195.
    engine::GameObject* reference = world.Create("Reference");
    reference->transform()->SetPosition({0.2f, 0.0f, 0.0f});
    reference->AddComponent<engine::MeshCollider>()->SetSharedMesh(engine::MeshGen::Cylinder(0.5f, 1.0f, 64, false));
    engine::GameObject* author = world.Create("Author");
    // Kept inactive until probeObject and probeName are set, so that activation finds a fully
    // configured component.
    author->SetActive(false);
    auto* probes = author->AddComponent<MeshProbes>();
    probes->probeObject = reference->transform();
    probes->probeName = "cylinder";
    author->SetActive(true);
    world.Advance();  // the start hook samples and saves

    ASSERT_EQ(probes->ProbeLeft().size(), 2000u);
    // Heights start 5 below x0 and rise by 0.005: 1999 steps cover 9.995, so the last of the 2000
    // samples lies at x0 + 4.995, here 5.195.
    EXPECT_FLOAT_EQ(probes->ProbeLeft().front().y, 0.2f - 5.0f);
    EXPECT_NEAR(probes->ProbeLeft().back().y, 0.2f + 4.995f, 1e-3f);
    EXPECT_EQ(probes->ProbeRight().front(), engine::Vec3(5.0f, -4.8f, 0.0f));

    const ProbeData& set = probes->Authored();
    ASSERT_FALSE(set.leftProbes.empty());
    ASSERT_FALSE(set.rightProbes.empty());
    // The left outline lies at 0.2 - 0.5 = -0.3 and the right one at 0.2 + 0.5 = 0.7. The
    // emptiness checks above keep these loops from passing without comparing a point.
    for (const engine::Vec3& p : set.leftProbes) EXPECT_NEAR(p.x, 0.2f - 0.5f, 1e-3f);
    for (const engine::Vec3& p : set.rightProbes) EXPECT_NEAR(p.x, 0.2f + 0.5f, 1e-3f);
    for (const engine::Vec3& p : set.leftProbes) EXPECT_LE(std::abs(p.y), 0.5f + 1e-4f);
    // Rays from heights y_i climb by y_i over each 5 units: stored points are the real hits.
    EXPECT_GT(set.leftProbes.back().y, 0.2f);

    std::ifstream in(root / "MeshProbes" / "cylinder.json");
    std::stringstream text;
    text << in.rdbuf();
    ProbeData back;
    ASSERT_TRUE(ProbeData::FromJson(text.str(), back));
    EXPECT_EQ(back.leftProbes, set.leftProbes);
    EXPECT_EQ(probes->SavedPath(), SaveManager::PathFor("cylinder"));
}

TEST_F(MeshProbesTest, TheTeapotAuthoringTemplateReproducesTheBuiltInSet) {
    engine::ContentLibrary library;
    const ProbeAuthoringResult result =
        AuthorProbesFromTemplate(world.Engine(), library, "ProbeAuthoring/Teapot", root.string());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.path, root.string() + "/MeshProbes/teapot.json");
    EXPECT_EQ(SaveManager::SavePath, root.string() + "/");  // restored

    std::ifstream in(result.path);
    std::stringstream text;
    text << in.rdbuf();
    ProbeData authored;
    ASSERT_TRUE(ProbeData::FromJson(text.str(), authored));
    // Load returns the built-in set instead of reading the file just authored, so the two sides of
    // the comparison are independent.
    const ProbeData builtIn = SaveManager::Load(0, "test");
    // The loops below index the authored lists by the built-in sizes, so a mismatch has to end the
    // test here.
    ASSERT_EQ(authored.leftProbes.size(), builtIn.leftProbes.size());
    ASSERT_EQ(authored.rightProbes.size(), builtIn.rightProbes.size());
    for (std::size_t i = 0; i < builtIn.leftProbes.size(); ++i)
        EXPECT_LT(glm::length(authored.leftProbes[i] - builtIn.leftProbes[i]), 0.005f) << "left " << i;
    for (std::size_t i = 0; i < builtIn.rightProbes.size(); ++i)
        EXPECT_LT(glm::length(authored.rightProbes[i] - builtIn.rightProbes[i]), 0.005f) << "right " << i;
}

TEST_F(MeshProbesTest, AMissingTemplateIsReported) {
    engine::ContentLibrary library;
    const ProbeAuthoringResult missing =
        AuthorProbesFromTemplate(world.Engine(), library, "NoSuchTemplate", root.string());
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("NoSuchTemplate"), std::string::npos);
    // The lookup must fail before anything is written: not even the output folder may appear.
    EXPECT_FALSE(fs::exists(root));
}

}  // namespace
}  // namespace Kilnvale
