#pragma once
// Makes a probe file from a content template: the template holds a reference object with a
// collider and a MeshProbes component aimed at it. The tree joins a scene of its own, one frame
// runs so the component samples and saves, and the scene goes again.
#include <string>

namespace engine {
class ContentLibrary;
class Engine;
}  // namespace engine

namespace Kilnvale {

struct ProbeAuthoringResult {
    bool ok = false;
    std::string path;   // the file written
    std::string error;  // why nothing was written
    int leftCount = 0;
    int rightCount = 0;
};

// Writes under `saveRoot` (SaveManager's SavePath for this run; empty keeps the current one).
// The shaping component types must be registered.
ProbeAuthoringResult AuthorProbesFromTemplate(engine::Engine& engine, engine::ContentLibrary& library,
                                              const std::string& templateName, const std::string& saveRoot);

}  // namespace Kilnvale
