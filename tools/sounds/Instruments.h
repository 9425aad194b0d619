#pragma once
// The band: a plucked zither lead, a soft pad, a wooden knock and a shaker.
#include <cmath>
#include <cstdint>

#include "tools/sounds/Biquad.h"
#include "tools/sounds/Envelope.h"
#include "tools/sounds/Modal.h"
#include "tools/sounds/Noise.h"
#include "tools/sounds/OnePole.h"
#include "tools/sounds/Oscillator.h"
#include "tools/sounds/Pluck.h"
#include "tools/sounds/Score.h"

namespace sounds {

// A zither string; `bendCents` below zero presses into the note from underneath.
inline Signal Zither(int midi, std::uint32_t seed, double bendCents = 0.0, double vibratoCents = 0.0) {
    PluckTone tone;
    tone.hz = NoteHz(midi);
    tone.ring = midi < 60 ? 3.5 : 2.6;
    tone.seconds = tone.ring;
    tone.brightness = midi < 60 ? 0.3 : 0.5;
    tone.bendCents = bendCents;
    tone.vibratoCents = vibratoCents;
    tone.seed = seed;
    return Pluck(tone);
}

// Two slightly detuned saws and a triangle, darkened and slowly swelled: a warm bed under the lead.
inline Signal Pad(int midi, double heldSeconds, const Adsr& shape = {0.6, 0.6, 0.75, 1.2}) {
    const double hz = NoteHz(midi);
    Oscillator sharp(0.0);
    Oscillator flat(0.37);
    Oscillator body(0.11);
    OnePole first(1100.0);
    OnePole second(1100.0);
    Signal out = Silence(shape.Length(heldSeconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float raw = 0.5f * sharp.Saw(hz * 1.004) + 0.5f * flat.Saw(hz / 1.004) + 0.8f * body.Triangle(hz);
        out[i] = second.Lowpass(first.Lowpass(raw)) * shape.At(Seconds(i), heldSeconds);
    }
    return out;
}

// A soft wooden knock, the pulse of the workshop tune.
inline Signal Knock() {
    Signal out = Modes({{180.0, 1.0f, 0.05}, {420.0, 0.4f, 0.03}, {910.0, 0.15f, 0.012}}, 0.3, 0.002);
    Noise noise(1601);
    OnePole click(1800.0);
    for (std::size_t i = 0; i < Samples(0.004); ++i) out[i] += 0.3f * click.Lowpass(noise.White());
    return out;
}

// A brush of seeds in a gourd: high noise with a quick swell.
inline Signal Shaker(std::uint32_t seed) {
    Signal out = Silence(0.12);
    Noise noise(seed);
    Biquad high(Biquad::Shape::Highpass, 5000.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = high.Process(noise.White()) * Percussive(Seconds(i), 0.008, 0.025);
    return out;
}

}  // namespace sounds
