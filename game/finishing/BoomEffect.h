#pragma once
// The kiln's result burst. It takes the place of a skeletal effect player: setting the "boom"
// animation on track 0 plays the flash clip of that name on its object and fires its particle
// bursts, and those of a named object in the 3-D scene (sparks around the teapot).
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace Kilnvale {

class BoomEffect : public engine::Component {
public:
    engine::Ref<engine::Animation> animation;  // none: the Animation on this object
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    std::string sceneBurst;  // an object of the loaded scenes whose particle systems burst too

    // Only track 0 exists. The clip's own wrap mode decides whether it repeats; `loop` keeps the
    // particle systems emitting.
    void SetAnimation(int track, const std::string& name, bool loop);
    // What the last SetAnimation started, empty before.
    const std::string& CurrentAnimation() const { return current_; }

    template <class B>
    static void Describe(B& t) {
        t.Field("animation", &BoomEffect::animation)
            .Field("particles", &BoomEffect::particles)
            .Field("sceneBurst", &BoomEffect::sceneBurst);
    }

private:
    static void Burst(engine::ParticleSystem& system, bool loop);
    std::string current_;
};

}  // namespace Kilnvale
