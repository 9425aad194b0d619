#pragma once
// A small world for tests: the engine with null backends, frames advanced on demand, scripted
// touches through the same input feed the desktop uses.
#include <memory>
#include <string>

#include "backends/null/NullAudio.h"
#include "backends/null/NullRenderer.h"
#include "engine/core/Engine.h"

namespace testing_support {

class TestWorld {
public:
    explicit TestWorld(bool withRenderer = false);
    ~TestWorld();

    engine::Engine& Engine() { return *engine_; }
    backends::NullAudio& Audio() { return audio_; }
    backends::NullRenderer& Renderer() { return renderer_; }

    static constexpr float kStep = 1.0f / 60.0f;
    void Advance(int frames = 1, float dt = kStep);
    // Advances whole frames until at least `seconds` of game time passed.
    void AdvanceSeconds(float seconds, float dt = kStep);

    // A live root object in a test scene (created on first use).
    engine::GameObject* Create(const std::string& name, engine::GameObject* parent = nullptr);
    engine::Scene& TestScene();

    void PointerDown(float x, float y) { engine_->Feed().PointerDown({x, y}); }
    void PointerMove(float x, float y) { engine_->Feed().PointerMove({x, y}); }
    void PointerUp(float x, float y) { engine_->Feed().PointerUp({x, y}); }

private:
    backends::NullAudio audio_;
    backends::NullRenderer renderer_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace testing_support
