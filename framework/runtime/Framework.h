#pragma once
// Builds the framework: a persistent "GameFramework" object with one child per component, and
// the framework's part of each frame (step 4), in this order: queued events, procedures, state
// machines, forms, entities, resource and scene loading, sound.
#include <string>

#include "engine/core/Engine.h"

namespace framework {

struct FrameworkOptions {
    std::string contentRoot;   // empty: the default content folder
    std::string settingsPath;  // empty: settings are kept in memory only
};

class Framework : public engine::IFrameworkUpdate {
public:
    Framework(engine::Engine& engine, const FrameworkOptions& options);
    ~Framework() override;
    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;

    void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override;
    engine::GameObject* Root() const { return root_.Get(); }

private:
    engine::Engine& engine_;
    engine::Ref<engine::GameObject> root_;
};

// Registers the framework's component types (for content that names them).
void RegisterFrameworkTypes();

}  // namespace framework
