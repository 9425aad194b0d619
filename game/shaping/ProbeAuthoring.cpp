/*
 * Runs a template's MeshProbes once and reports what it saved. The template is loaded and checked
 * before any scene is made, so those failures leave nothing to undo. The save path is shared
 * static state, so a scope object swaps it for the run and puts it back on return. One tick then
 * drives the component, and its results are read before the scene is unloaded.
 */
#include "game/shaping/ProbeAuthoring.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/shaping/MeshProbes.h"
#include "game/shaping/SaveManager.h"

namespace Kilnvale {

namespace {

// SavePath for one run, restored afterwards.
class SavePathScope {
public:
    explicit SavePathScope(const std::string& root) : previous_(SaveManager::SavePath) {
        // Ensures a closing slash, so "out" becomes "out/" while "out/" stays as it is.
        if (!root.empty()) SaveManager::SavePath = root.back() == '/' ? root : root + "/";
    }
    ~SavePathScope() { SaveManager::SavePath = previous_; }
    SavePathScope(const SavePathScope&) = delete;
    SavePathScope& operator=(const SavePathScope&) = delete;

private:
    std::string previous_;
};

}  // namespace

ProbeAuthoringResult AuthorProbesFromTemplate(engine::Engine& engine, engine::ContentLibrary& library,
                                              const std::string& templateName, const std::string& saveRoot) {
    ProbeAuthoringResult result;
    auto loaded = library.InstantiateTemplate(templateName);
    if (!loaded.Ok() || !loaded.value) {
        result.error = "template '" + templateName + "' did not load:\n" + loaded.ErrorText();
        return result;
    }
    if (loaded.value->GetComponentsInChildren<MeshProbes>(true).size() != 1) {
        result.error = "template '" + templateName + "' needs exactly one MeshProbes component";
        return result;
    }

    SavePathScope scope(saveRoot);
    engine::Scene* scene = engine.Scenes().CreateScene("ProbeAuthoring");
    engine::GameObject* root = scene->AddRoot(std::move(loaded.value));
    MeshProbes* probes = root->GetComponentsInChildren<MeshProbes>(true).front();
    // Held as a Ref and tested after the tick, so a component destroyed during that frame is
    // reported as a failure and not read.
    const engine::Ref<MeshProbes> ref(probes);
    engine.Tick(0.0f);  // the component's start hook samples and saves
    if (ref && !ref->SavedPath().empty()) {
        result.ok = true;
        result.path = ref->SavedPath();
        result.leftCount = static_cast<int>(ref->Authored().leftProbes.size());
        result.rightCount = static_cast<int>(ref->Authored().rightProbes.size());
    } else {
        result.error = "the probe set was not saved (see the log)";
    }
    // Reached on success and failure alike; the counts and path were copied into the result
    // beforehand.
    engine.Scenes().UnloadScene(scene);
    return result;
}

}  // namespace Kilnvale
