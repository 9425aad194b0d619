/*
 * Keeps the enabled animations in order and advances them from a copy of the list, so event
 * handlers can change the real one. A fresh number per registration tells a current entry from an
 * outdated one.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"

namespace engine {

void AnimationSystem::Register(Animation* animation) {
    if (!animation || animation->registration_ != 0) return;
    animation->registration_ = nextRegistration_++;
    animation->system_ = this;
    entries_.push_back({Ref<Animation>(animation), animation->registration_});
}

void AnimationSystem::Unregister(Animation* animation) {
    if (!animation || animation->system_ != this || animation->registration_ == 0) return;
    // Copied before the reset, because the erase below still has to match it.
    const std::uint64_t registration = animation->registration_;
    animation->registration_ = 0;
    animation->system_ = nullptr;
    std::erase_if(entries_, [&](const Entry& e) { return e.registration == registration; });
}

void AnimationSystem::Update(float deltaSeconds) {
    // The copied references also let Get answer null for an animation destroyed during the loop.
    const auto entries = entries_;
    for (const auto& e : entries) {
        Animation* animation = e.animation.Get();
        // Skip those disabled (or disabled and enabled again) by an earlier one's events.
        if (animation && animation->registration_ == e.registration) animation->Advance(deltaSeconds);
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.animation; });
}

}  // namespace engine
