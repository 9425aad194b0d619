/*
 * Starts a named clip together with particle bursts, both those in its own list and those found
 * under a scene object, with one `loop` flag passed on to all the particle systems.
 */
#include "game/finishing/BoomEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Kilnvale {

void BoomEffect::SetAnimation(int track, const std::string& name, bool loop) {
    if (track != 0) {
        engine::Log::Warning("BoomEffect: only track 0 plays; '" + name + "' on track " + std::to_string(track) +
                             " is ignored");
        return;
    }
    // Recorded before the lookup, so CurrentAnimation gives this name even when no clip is found.
    current_ = name;
    engine::Animation* anim = animation ? animation.Get() : GetComponent<engine::Animation>();
    if (anim && anim->GetClip(name)) anim->Play(name);
    for (const auto& p : particles)
        if (engine::ParticleSystem* system = p.Get()) Burst(*system, loop);
    if (sceneBurst.empty()) return;
    if (engine::GameObject* sparks = engine::Engine::Current().Scenes().FindObject(sceneBurst))
        for (engine::ParticleSystem* system : sparks->GetComponentsInChildren<engine::ParticleSystem>())
            Burst(*system, loop);
}

void BoomEffect::Burst(engine::ParticleSystem& system, bool loop) {
    system.looping = loop;
    system.Play();
}

}  // namespace Kilnvale
