#pragma once
// Scenes by asset name: loaded on a later update (success or failure event), unloaded at once.
// Objects outside these scenes (the persistent ones) are never touched.
#include <string>
#include <vector>

#include "framework/runtime/FrameworkComponent.h"
#include "framework/runtime/UserData.h"

namespace framework {

class SceneComponent : public FrameworkComponent {
public:
    void LoadScene(const std::string& sceneAssetName, int priority = 0, UserData userData = {});
    bool UnloadScene(const std::string& sceneAssetName);
    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    bool SceneIsLoading(const std::string& sceneAssetName) const;
    std::vector<std::string> GetLoadedSceneAssetNames() const { return loaded_; }
    std::vector<std::string> GetLoadingSceneAssetNames() const { return loading_; }

private:
    std::vector<std::string> loaded_;
    std::vector<std::string> loading_;
};

}  // namespace framework
