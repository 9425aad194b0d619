#pragma once
#include <cstdint>

namespace engine {

// Game time is scaled by timeScale; real time is not.
struct Time {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float time = 0.0f;
    float realtimeSinceStartup = 0.0f;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
};

}  // namespace engine
