/*
 * Passes the game speed through to the engine's time scale and holds the shutdown request in one
 * process-wide variable. Shutdown only records the type, which stays until a later call replaces
 * it or ClearShutdownRequest resets it.
 */
#include "framework/runtime/BaseComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace framework {

namespace {
ShutdownType requested = ShutdownType::None;
}

float BaseComponent::GameSpeed() const { return engine::Engine::Current().GetTime().timeScale; }

void BaseComponent::SetGameSpeed(float speed) {
    // A negative speed is stored as 0.
    engine::Engine::Current().GetTime().timeScale = speed < 0.0f ? 0.0f : speed;
}

void BaseComponent::Shutdown(ShutdownType type) {
    engine::Log::Info(type == ShutdownType::Restart ? "Shutdown Game Framework (restart)..."
                                                    : "Shutdown Game Framework...");
    requested = type;
}

ShutdownType BaseComponent::RequestedShutdown() { return requested; }

void BaseComponent::ClearShutdownRequest() { requested = ShutdownType::None; }

}  // namespace framework
