// Makes a reference probe file for the wheel step from a content template:
//   author_probes TEMPLATE [--out DIR] [--content DIR]
// The template holds the reference shape (a mesh collider) and a MeshProbes component aimed at it;
// the file goes to DIR/MeshProbes/<name>.json (DIR defaults to content/configs/).
#include <cstdio>
#include <memory>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shaping/ProbeAuthoring.h"
#include "game/shaping/SaveManager.h"
#include "game/shaping/ShapingTypes.h"

namespace {

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s TEMPLATE [--out DIR] [--content DIR]\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string templateName, outDir = Kilnvale::SaveManager::kDefaultSavePath, contentRoot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--out" || arg == "--content") && i + 1 < argc) {
            (arg == "--out" ? outDir : contentRoot) = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            return Usage(argv[0]);
        } else if (!arg.empty() && arg[0] != '-' && templateName.empty()) {
            templateName = arg;
        } else {
            return Usage(argv[0]);
        }
    }
    if (templateName.empty()) return Usage(argv[0]);

    engine::Log::AddSink(std::make_shared<engine::StderrLogSink>());
    engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
    Kilnvale::RegisterShapingTypes(engine::TypeRegistry::Instance());
    engine::Engine engine;
    engine::ContentLibrary library(contentRoot.empty() ? engine::ContentLibrary::DefaultRoot() : contentRoot);

    const Kilnvale::ProbeAuthoringResult result =
        Kilnvale::AuthorProbesFromTemplate(engine, library, templateName, outDir);
    if (!result.ok) {
        std::fprintf(stderr, "author_probes: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("wrote %s (%d left, %d right probes)\n", result.path.c_str(), result.leftCount, result.rightCount);
    return 0;
}
