/*
 * Loads scenes by queueing their documents with the resource component and building the engine
 * scene in the success callback. A name moves from loading_ to loaded_ on success, or just leaves
 * loading_ on failure, and the outcome is then fired as a pooled event. Unloading works only on
 * names in loaded_.
 */
#include "framework/runtime/SceneComponent.h"

#include <algorithm>

#include "engine/content/DocumentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/core/ReferencePool.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/FrameworkEvents.h"
#include "framework/runtime/ResourceComponent.h"

namespace framework {

void SceneComponent::LoadScene(const std::string& name, int priority, UserData userData) {
    auto* resources = GameFrameworkEntry::GetComponent<ResourceComponent>();
    // A second request for a name that is still loading is ignored, so its user data is dropped
    // and only the first request produces an event.
    if (!resources || SceneIsLoading(name)) return;
    // Recorded before the request is queued, so SceneIsLoading is true as soon as this method
    // returns.
    loading_.push_back(name);
    // Serves both as the failure callback and as the exit for a wrong asset type below. The
    // success callback holds its own copy, since this local is gone by the time the load is
    // answered.
    auto fail = [this](const std::string& assetName, const std::string& error, UserData& data) {
        std::erase(loading_, assetName);
        engine::Log::Error("Load scene '" + assetName + "' failed: " + error);
        auto* e = ReferencePool::Acquire<LoadSceneFailureEventArgs>();
        e->sceneAssetName = assetName;
        e->errorMessage = error;
        e->userData = data;
        if (auto* events = GameFrameworkEntry::GetComponent<EventComponent>())
            events->Fire(this, e);
        else
            ReferencePool::Release(e);
    };
    LoadAssetCallbacks callbacks;
    callbacks.failure = fail;
    callbacks.success = [this, resources, fail](const std::string& assetName, std::any asset, float, UserData& data) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing.
        auto* doc = std::any_cast<std::shared_ptr<TemplateAsset>>(&asset);
        if (!doc) return fail(assetName, "not a scene document", data);
        auto result = engine::LoadSceneDocument((*doc)->document, (*doc)->file, resources->Library());
        // Errors inside the document are logged but do not fail the load: the scene is created
        // with the roots that could be built, and the success event follows.
        for (const auto& err : result.errors) engine::Log::Error(err.ToString());
        engine::Scene* scene = engine::Engine::Current().Scenes().CreateScene(assetName);
        for (auto& root : result.value) scene->AddRoot(std::move(root));
        std::erase(loading_, assetName);
        loaded_.push_back(assetName);
        auto* e = ReferencePool::Acquire<LoadSceneSuccessEventArgs>();
        e->sceneAssetName = assetName;
        e->userData = data;
        if (auto* events = GameFrameworkEntry::GetComponent<EventComponent>())
            events->Fire(this, e);
        else
            ReferencePool::Release(e);
    };
    resources->LoadAsset(name, engine::ContentKind::Scene, priority, std::move(callbacks), std::move(userData));
}

// A scene that is still loading is not in loaded_, so this returns false and its load carries on.
bool SceneComponent::UnloadScene(const std::string& name) {
    auto it = std::find(loaded_.begin(), loaded_.end(), name);
    if (it == loaded_.end()) return false;
    loaded_.erase(it);
    auto& scenes = engine::Engine::Current().Scenes();
    // The engine scene was created under the asset name, so the same string finds it.
    scenes.UnloadScene(scenes.FindScene(name));
    return true;
}

bool SceneComponent::SceneIsLoaded(const std::string& name) const {
    return std::find(loaded_.begin(), loaded_.end(), name) != loaded_.end();
}

bool SceneComponent::SceneIsLoading(const std::string& name) const {
    return std::find(loading_.begin(), loading_.end(), name) != loading_.end();
}

}  // namespace framework
