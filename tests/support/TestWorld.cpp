/*
 * Wraps an engine whose time passes only when a test ticks it, and creates objects in a test scene
 * made on first use. The audio and renderer backends belong to this class and are lent to the
 * engine by pointer.
 */
#include "tests/support/TestWorld.h"

#include "engine/core/EngineTypes.h"
#include "engine/scene/TypeRegistry.h"

namespace testing_support {

TestWorld::TestWorld(bool withRenderer) {
    engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
    engine::EngineOptions options;
    options.audio = &audio_;
    options.renderer = withRenderer ? &renderer_ : nullptr;
    engine_ = std::make_unique<engine::Engine>(options);
}

// The engine goes first, while the backends it points to still exist.
TestWorld::~TestWorld() { engine_.reset(); }

void TestWorld::Advance(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->Tick(dt);
}

void TestWorld::AdvanceSeconds(float seconds, float dt) {
    const float end = engine_->GetTime().time + seconds;
    while (engine_->GetTime().time < end) engine_->Tick(dt);
}

engine::Scene& TestWorld::TestScene() {
    if (!scene_) scene_ = engine_->Scenes().CreateScene("Test");
    return *scene_;
}

engine::GameObject* TestWorld::Create(const std::string& name, engine::GameObject* parent) {
    auto object = std::make_unique<engine::GameObject>(name);
    // The parent or the scene takes ownership; callers get a plain pointer.
    if (parent) return parent->AddChild(std::move(object));
    return TestScene().AddRoot(std::move(object));
}

}  // namespace testing_support
