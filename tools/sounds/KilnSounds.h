#pragma once
// The kiln: its gas burner, the firing turned up, and the burst when the piece comes out.
#include <cmath>
#include <cstdint>

#include "tools/sounds/Bell.h"
#include "tools/sounds/Biquad.h"
#include "tools/sounds/Envelope.h"
#include "tools/sounds/Loop.h"
#include "tools/sounds/Mix.h"
#include "tools/sounds/Noise.h"
#include "tools/sounds/OnePole.h"
#include "tools/sounds/Score.h"
#include "tools/sounds/Sparkles.h"

namespace sounds {

struct Flame {
    double brightHz;   // top of the roar
    double flickerHz;  // how fast the flame's level wanders
    float flickerDepth;
    std::uint32_t seed;
};

// Burner noise: a low body, the roar and a breath of hiss, all breathing with a random flicker.
inline Signal FlameLoop(double seconds, const Flame& flame) {
    const std::size_t n = Samples(seconds);
    Signal flicker = WhiteNoise(n, flame.seed + 1);
    OnePole smooth(flame.flickerHz);
    OnePole smoother(flame.flickerHz);
    ProcessCircular(flicker, [&](float x, std::size_t) { return smoother.Lowpass(smooth.Lowpass(x)); });
    NormalizePeak(flicker, 0.0);

    Signal out = WhiteNoise(n, flame.seed);
    Biquad body(Biquad::Shape::Lowpass, 160.0, 0.9);
    Biquad roar(Biquad::Shape::Lowpass, flame.brightHz, 0.7);
    Biquad hiss(Biquad::Shape::Highpass, 3500.0, 0.7);
    ProcessCircular(out, [&](float x, std::size_t i) {
        const float level = 1.0f + flame.flickerDepth * flicker[i] + 0.1f * LoopSine(i, n, 1.0);
        return level * (1.6f * body.Process(x) + roar.Process(x) + 0.08f * hiss.Process(x));
    });
    return out;
}

inline Signal KilnRoar(double seconds) { return FlameLoop(seconds, {900.0, 3.0, 0.35f, 901}); }

// Hotter: a brighter, livelier roar with crackles and the odd pop.
inline Signal KilnFire(double seconds) {
    Signal out = FlameLoop(seconds, {1900.0, 6.0, 0.45f, 1001});
    Noise random(1002);
    for (int i = 0; i < 50; ++i) {
        const bool pop = i % 10 == 0;
        const double hz = pop ? random.Uniform(500.0, 900.0) : random.Uniform(1500.0, 5000.0);
        const double decay = pop ? 0.012 : random.Uniform(0.0015, 0.005);
        Signal crackle = Silence(decay * 8.0);
        Biquad colour(Biquad::Shape::Bandpass, hz, 1.5);
        for (std::size_t s = 0; s < crackle.size(); ++s)
            crackle[s] = colour.Process(random.White()) * Percussive(Seconds(s), 0.0003, decay);
        MixWrapped(out, crackle, random.Uniform(0.0, seconds), static_cast<float>(random.Uniform(1.0, 3.0)));
    }
    return out;
}

// The firing result appears: a bright rush of air, sparkles, and a chime climbing a D major chord.
inline Signal KilnBurst(double seconds) {
    Signal out = Silence(seconds);
    Noise noise(1101);
    Biquad rush;
    Biquad air(Biquad::Shape::Highpass, 5000.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const float x = noise.White();
        rush.Set(Biquad::Shape::Bandpass, 300.0 + 2700.0 * SmoothStep(0.0, 0.25, t), 1.2);
        out[i] = 0.9f * rush.Process(x) * Percussive(t, 0.02, 0.2) + 0.25f * air.Process(x) * Percussive(t, 0.005, 0.3);
    }
    const int chime[] = {74, 78, 81, 86, 90};
    for (int k = 0; k < 5; ++k) MixInto(out, Bell(NoteHz(chime[k]), seconds, 0.35), 0.05 + 0.07 * k, 0.35f + 0.05f * k);
    AddSparkles(out, {40, 0.02, 0.8, 93, 110, 0.12, 0.22f, 1102});
    return out;
}

}  // namespace sounds
