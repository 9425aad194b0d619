#pragma once
// Every enabled Animation, advanced once a frame (step 7) in the order they were enabled.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Animation;

class AnimationSystem {
public:
    // Animations call these from OnEnable and OnDisable.
    void Register(Animation* animation);
    void Unregister(Animation* animation);
    std::size_t Count() const { return entries_.size(); }

    // Frame step 7: samples playing clips and fires their events. Handlers may play, stop,
    // enable or destroy animations: those enabled meanwhile wait for the next frame.
    void Update(float deltaSeconds);

private:
    struct Entry {
        Ref<Animation> animation;
        std::uint64_t registration;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextRegistration_ = 1;
};

}  // namespace engine
