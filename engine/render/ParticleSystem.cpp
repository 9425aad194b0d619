/*
 * Simulates particles in world space and turns the live ones into a render batch. Play resets the
 * clocks and fires a burst; Update then emits, ages, moves and removes particles, and AppendBatch
 * reads what is left. Since positions are absolute, a moving emitter leaves its earlier particles
 * behind.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
    emitCarry_ = 0.0f;
    Emit(burstCount);
}

// Ends emission only; live particles keep moving until they expire.
void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::Random01() {
    // Deterministic per system, so headless runs replay alike.
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    const Vec3 origin = transform()->position();
    for (int i = 0; i < count; ++i) {
        // A random direction on the unit sphere.
        const float z = Random01() * 2.0f - 1.0f;
        const float a = Random01() * 2.0f * kPi;
        // Uniform z with a uniform angle spreads directions evenly over the sphere. The clamp
        // keeps rounding from handing sqrt a negative.
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const Vec3 dir{r * std::cos(a), z, r * std::sin(a)};
        const float speed = startSpeed * (0.6f + 0.8f * Random01());
        particles_.push_back(
            {origin + dir * shapeRadius * Random01(), dir * speed, 0.0f, startLifetime * (0.7f + 0.6f * Random01())});
    }
}

void ParticleSystem::Update() {
    const float dt = Engine::Current().GetTime().deltaTime;
    if (playing_) {
        elapsed_ += dt;
        if (emissionRate > 0.0f) {
            // Carries the fraction over between frames: at 10 per second and dt = 0.06, the first
            // frame has 0.6 and emits none, the second reaches 1.2, emits one and keeps 0.2.
            emitCarry_ += emissionRate * dt;
            const int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (elapsed_ >= duration) {
            if (looping) {
                elapsed_ = 0.0f;
                Emit(burstCount);
            } else {
                playing_ = false;
            }
        }
    }
    for (auto& p : particles_) {
        p.age += dt;
        // Exponential decay makes drag independent of frame rate: two half steps slow a particle
        // as much as one full step.
        p.velocity *= std::exp(-drag * dt);
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removal follows ageing, so survivors have age below life and the fade in AppendBatch stays
    // under 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::AppendBatch(std::vector<RenderParticleBatch>& out) const {
    if (particles_.empty()) return;
    RenderParticleBatch batch;
    batch.texture = texture.get();
    batch.additive = additive;
    for (const auto& p : particles_) {
        const float t = p.life > 0.0f ? p.age / p.life : 1.0f;
        batch.particles.push_back(
            {p.position, startSize * (1.0f + (endSizeScale - 1.0f) * t), Lerp(startColor, endColor, t), 0.0f});
    }
    out.push_back(std::move(batch));
}

}  // namespace engine
