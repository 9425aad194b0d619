/*
 * Holds the settings and the live state of an emitter component. The settings are public fields
 * that Describe lists by name and member pointer; the live state is private and left out of that
 * list. isPlaying and ParticleCount read the live state, and AppendBatch, being const, hands
 * results to the frame through the caller's vector.
 */
#pragma once
// A small particle emitter for puffs and sparkles: a burst on Play and/or a steady rate, each
// particle flying out from a sphere, slowing, falling, fading and shrinking over its life.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/content/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = false;
    int burstCount = 20;
    float emissionRate = 0.0f;  // per second while playing
    float startLifetime = 0.8f;
    float startSpeed = 0.5f;
    float startSize = 0.05f;
    float endSizeScale = 1.6f;
    Color startColor{1.0f, 1.0f, 1.0f, 0.8f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float gravity = -0.3f;
    float drag = 1.5f;
    float shapeRadius = 0.02f;
    bool additive = false;
    // Shared ownership keeps the texture alive while this component holds it; a
    // RenderParticleBatch carries only a raw pointer.
    std::shared_ptr<Texture> texture;

    void Play();
    void Stop();  // no new particles; live ones finish
    void Clear();
    // Stays true after emission ends until the last particle is gone: playing_ false with 3
    // particles left still gives true.
    bool isPlaying() const { return playing_ || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }

    void AppendBatch(std::vector<RenderParticleBatch>& out) const;

    // B needs a Field(name, member pointer) that can be chained and accepts Color and the
    // texture's shared_ptr as well as numbers and bools. A new setting stays unknown to B until it
    // is listed here.
    template <class B>
    static void Describe(B& t) {
        t.Field("duration", &ParticleSystem::duration).Field("looping", &ParticleSystem::looping);
        t.Field("playOnAwake", &ParticleSystem::playOnAwake).Field("burstCount", &ParticleSystem::burstCount);
        t.Field("emissionRate", &ParticleSystem::emissionRate).Field("startLifetime", &ParticleSystem::startLifetime);
        t.Field("startSpeed", &ParticleSystem::startSpeed).Field("startSize", &ParticleSystem::startSize);
        t.Field("endSizeScale", &ParticleSystem::endSizeScale).Field("startColor", &ParticleSystem::startColor);
        t.Field("endColor", &ParticleSystem::endColor).Field("gravity", &ParticleSystem::gravity);
        t.Field("drag", &ParticleSystem::drag).Field("shapeRadius", &ParticleSystem::shapeRadius);
        t.Field("additive", &ParticleSystem::additive).Field("texture", &ParticleSystem::texture);
    }

protected:
    void Start() override;
    void Update() override;

private:
    // age and life have no initialisers, so whoever creates a Particle must set both.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float life;
    };
    void Emit(int count);
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::uint32_t seed_ = 12345u;
};

}  // namespace engine
