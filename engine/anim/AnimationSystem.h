#pragma once
namespace engine {

class AnimationClip;

class AnimationSystem {
public:
    // Frame step 7: samples playing clips and fires their events.
    void Update(float deltaSeconds);
};

}  // namespace engine
