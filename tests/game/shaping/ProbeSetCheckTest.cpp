/*
 * Runs CheckProbeSets over the probe files of the default content library, then over a temporary
 * content folder with one good and two faulty files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "game/shaping/ProbeSetCheck.h"

namespace Kilnvale {
namespace {

namespace fs = std::filesystem;

TEST(ProbeSetCheck, TheShippedProbeFilesPass) {
    engine::ContentLibrary library;
    // Without this, a library that found no probe files would pass the check with nothing
    // examined.
    ASSERT_FALSE(library.List(engine::ContentKind::Probe).empty());
    std::vector<engine::ContentError> errors;
    CheckProbeSets(library, errors);
    EXPECT_TRUE(errors.empty()) << engine::JoinErrors(errors);
}

TEST(ProbeSetCheck, ReportsFilesThatAreNoProbeSetOrAreMisnamed) {
    const fs::path root = fs::temp_directory_path() / ("kilnvale_probecheck_" + std::to_string(::getpid()));
    fs::create_directories(root / "configs" / "MeshProbes");
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the library reads them.
    std::ofstream(root / "configs" / "MeshProbes" / "good.json")
        << R"({"name":"good","leftProbes":[],"rightProbes":[]})";
    std::ofstream(root / "configs" / "MeshProbes" / "other.json")
        << R"({"name":"good","leftProbes":[],"rightProbes":[]})";
    std::ofstream(root / "configs" / "MeshProbes" / "broken.json") << R"({"name":"broken","leftProbes":[{"x":1}]})";
    engine::ContentLibrary library(root.string());
    std::vector<engine::ContentError> errors;
    CheckProbeSets(library, errors);
    // Deleted before the assertions, because a failing ASSERT leaves the function and would skip
    // the cleanup.
    fs::remove_all(root);

    ASSERT_EQ(errors.size(), 2u) << engine::JoinErrors(errors);
    // broken.json comes first although it was written last. Its first point has no y or z, while
    // other.json parses but carries the name "good".
    EXPECT_NE(errors[0].file.find("broken.json"), std::string::npos);
    EXPECT_NE(errors[0].message.find("\"leftProbes\"[0]"), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[1].file.find("other.json"), std::string::npos);
    EXPECT_EQ(errors[1].field, "name");
}

}  // namespace
}  // namespace Kilnvale
