/*
 * Loads one content scene and hands its root objects to the engine, with no game logic around it.
 */
#include "app/SampleSession.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace app {

bool SampleSession::Start(engine::Engine& engine, std::string& error) {
    engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
    engine::ContentLibrary library(contentRoot_.empty() ? engine::ContentLibrary::DefaultRoot() : contentRoot_);
    auto result = library.LoadScene(scene_);
    // Errors stop the start only when nothing was loaded. If three roots load and one error is
    // reported, the error is logged and the scene plays with those three.
    if (!result.Ok() && result.value.empty()) {
        error = result.ErrorText();
        return false;
    }
    for (const auto& e : result.errors) engine::Log::Error(e.ToString());
    engine::Scene* scene = engine.Scenes().CreateScene(scene_);
    for (auto& root : result.value) {
        // Ownership moves to the scene, so result.value is spent after this loop.
        scene->AddRoot(std::move(root));
        ++objects_;
    }
    return true;
}

void SampleSession::WriteSummary(nlohmann::ordered_json& summary) const {
    summary["scene"] = scene_;
    summary["roots"] = objects_;
}

}  // namespace app
