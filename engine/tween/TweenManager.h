#pragma once
namespace engine {

class TweenManager {
public:
    // Frame step 6.
    void Update(float deltaSeconds);
};

}  // namespace engine
