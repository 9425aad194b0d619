#pragma once
// Sounds of hands and tools on clay.
#include <cmath>

#include "tools/sounds/Biquad.h"
#include "tools/sounds/Envelope.h"
#include "tools/sounds/Loop.h"
#include "tools/sounds/Mix.h"
#include "tools/sounds/Modal.h"
#include "tools/sounds/Noise.h"
#include "tools/sounds/OnePole.h"
#include "tools/sounds/Oscillator.h"

namespace sounds {

// A press tool landing in soft clay: a body thump falling in pitch, then a bubbly wet squelch.
inline Signal MudStrike(double seconds) {
    Signal out = Silence(seconds);
    Oscillator body;
    Noise noise(101);
    Biquad squelch;
    OnePole slap(1400.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const float thump = body.Sine(48.0 + 85.0 * std::exp(-t / 0.025)) * Percussive(t, 0.002, 0.07);
        squelch.Set(Biquad::Shape::Bandpass, 260.0 + 900.0 * std::exp(-t / 0.06), 1.8);
        const auto bubbles = static_cast<float>(0.6 + 0.4 * std::sin(2.0 * kPi * 38.0 * t));
        const float wet = squelch.Process(noise.White()) * Percussive(t - 0.008, 0.01, 0.07) * bubbles;
        const float contact = slap.Lowpass(noise.White()) * Percussive(t, 0.001, 0.012);
        out[i] = 0.9f * thump + 2.6f * wet + 0.8f * contact;
    }
    return out;
}

// Clay set down on the table: a soft slap, a low thud and a little of the table top.
inline Signal ClayDown(double seconds) {
    Signal out = Modes({{190.0, 0.25f, 0.06}, {455.0, 0.12f, 0.035}}, seconds);
    Oscillator body;
    Noise noise(111);
    OnePole slap(900.0);
    Biquad squish(Biquad::Shape::Bandpass, 420.0, 2.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const float x = noise.White();
        out[i] += body.Sine(50.0 + 60.0 * std::exp(-t / 0.03)) * Percussive(t, 0.003, 0.06);
        out[i] += 1.6f * slap.Lowpass(x) * Percussive(t, 0.001, 0.015);
        out[i] += 1.8f * squish.Process(x) * Percussive(t - 0.01, 0.01, 0.05);
    }
    return out;
}

// The potter's wheel: a low motor hum with the rumble of the turning head, 1.5 turns a second.
inline Signal WheelHum(double seconds) {
    const std::size_t n = Samples(seconds);
    Signal rumble = WhiteNoise(n, 201);
    Biquad low(Biquad::Shape::Lowpass, 110.0, 0.7);
    ProcessCircular(rumble, [&](float x, std::size_t) { return low.Process(x); });
    Signal whirr = WhiteNoise(n, 202);
    Biquad band(Biquad::Shape::Bandpass, 900.0, 2.0);
    ProcessCircular(whirr, [&](float x, std::size_t) { return band.Process(x); });

    Signal out(n);
    const double turn = Cycles(1.5, n);
    for (std::size_t i = 0; i < n; ++i) {
        const float head = LoopSine(i, n, turn);
        float hum = 0.0f;
        for (int h = 1; h <= 5; ++h) hum += LoopSine(i, n, Cycles(50.0 * h, n), 0.13 * h) / static_cast<float>(h * h);
        out[i] = 0.5f * hum * (0.92f + 0.08f * head) + 4.0f * rumble[i] * (0.6f + 0.4f * head) +
                 0.5f * whirr[i] * (0.7f + 0.3f * LoopSine(i, n, 2.0 * turn, 0.25));
    }
    return out;
}

// Fingers pulling wet clay up the wall: filtered noise that squishes open and closed.
inline Signal WetDrag(double seconds) {
    const std::size_t n = Samples(seconds);
    Signal out = WhiteNoise(n, 301);
    Biquad body;
    Biquad film;
    ProcessCircular(out, [&](float x, std::size_t i) {
        const float squish = 0.5f + 0.3f * LoopSine(i, n, Cycles(1.33, n)) + 0.2f * LoopSine(i, n, Cycles(3.3, n), 0.3);
        body.Set(Biquad::Shape::Bandpass, 300.0 + 700.0 * squish, 1.4);
        film.Set(Biquad::Shape::Bandpass, 1500.0 + 900.0 * squish, 3.0);
        return (body.Process(x) + 0.35f * film.Process(x)) * (0.3f + 0.7f * squish);
    });
    return out;
}

// A hand drill in leather-hard clay: motor buzz, the bit's edges scraping, flying grit.
inline Signal Drill(double seconds) {
    const std::size_t n = Samples(seconds);
    Signal out = WhiteNoise(n, 401);
    Oscillator motor;
    const double motorHz = Cycles(118.0, n) / Seconds(n);
    const double edges = Cycles(40.0, n);
    for (std::size_t i = 0; i < n; ++i) {
        const float scrape = std::pow(0.5f + 0.5f * LoopSine(i, n, edges), 3.0f);
        const float load = 0.8f + 0.2f * LoopSine(i, n, 2.0);
        out[i] = load * (0.25f * motor.Saw(motorHz) + 0.9f * scrape * out[i]);
    }
    Noise random(402);
    for (int grain = 0; grain < 70; ++grain) {
        const Signal tick = Modes({{random.Uniform(2000.0, 5000.0), 1.0f, random.Uniform(0.0015, 0.004)}}, 0.02);
        MixWrapped(out, tick, random.Uniform(0.0, seconds), static_cast<float>(random.Uniform(0.1, 0.5)));
    }
    Biquad tone(Biquad::Shape::Lowpass, 3200.0, 0.8);
    Biquad bite(Biquad::Shape::Bandpass, 2600.0, 1.2);
    ProcessCircular(out, [&](float x, std::size_t) { return tone.Process(x) + 0.8f * bite.Process(x); });
    return out;
}

// A cutting wire drawn through the clay: a rising, fluttering sizzle and a small snap at the end.
inline Signal Cut(double seconds) {
    Signal out = Silence(seconds);
    Noise noise(501);
    Biquad sizzle;
    Biquad part(Biquad::Shape::Bandpass, 600.0, 1.0);
    OnePole snap(2500.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const float x = noise.White();
        sizzle.Set(Biquad::Shape::Bandpass, 2200.0 + 2500.0 * t / seconds, 2.5);
        const auto drawn = static_cast<float>(SmoothStep(0.0, 0.06, t) * (1.0 - SmoothStep(0.24, 0.34, t)));
        const auto flutter = static_cast<float>(0.7 + 0.3 * std::sin(2.0 * kPi * 90.0 * t));
        out[i] = drawn * flutter * (sizzle.Process(x) + 0.5f * part.Process(x)) +
                 0.8f * snap.Lowpass(x) * Percussive(t - 0.3, 0.001, 0.01);
    }
    return out;
}

// A clay part pressed home: a soft wooden click over a tiny thud.
inline Signal PartClick(double seconds) {
    Signal out = Modes({{1750.0, 1.0f, 0.012}, {2900.0, 0.5f, 0.007}, {820.0, 0.6f, 0.02}}, seconds);
    MixInto(out, Modes({{95.0, 0.8f, 0.045}, {180.0, 0.3f, 0.03}}, seconds, 0.003), 0.003);
    Noise noise(601);
    for (std::size_t i = 0; i < Samples(0.003) && i < out.size(); ++i) out[i] += 0.4f * noise.White();
    return out;
}

// A ceramic lid set on its pot: a bright clink, then two smaller ones as it settles.
inline Signal LidClick(double seconds) {
    const Signal clink = Modes({{2350.0, 1.0f, 0.09},
                                {3620.0, 0.6f, 0.07},
                                {5210.0, 0.4f, 0.05},
                                {6890.0, 0.25f, 0.035},
                                {1190.0, 0.3f, 0.06}},
                               seconds);
    Signal out = Silence(seconds);
    MixInto(out, clink, 0.0, 1.0f);
    MixInto(out, clink, 0.07, 0.45f);
    MixInto(out, clink, 0.11, 0.15f);
    return out;
}

// Holding a stamp pressed into clay: low pressure and a slow wooden creak.
inline Signal SealPress(double seconds) {
    const std::size_t n = Samples(seconds);
    Signal pressure = WhiteNoise(n, 701);
    Biquad low(Biquad::Shape::Lowpass, 170.0, 0.8);
    ProcessCircular(pressure, [&](float x, std::size_t) { return low.Process(x); });

    // Stick-slip: a train of impulses whose rate swells twice a loop. The rate is scaled so the
    // train fits a whole number of impulses, keeping the spacing even across the seam.
    const auto rate = [&](std::size_t i) { return 28.0 + 22.0 * (0.5 + 0.5 * LoopSine(i, n, 2.0, -0.25)); };
    double total = 0.0;
    for (std::size_t i = 0; i < n; ++i) total += rate(i) / kSampleRate;
    const double fit = std::round(total) / total;
    Signal creak(n, 0.0f);
    Noise jitter(702);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        phase += fit * rate(i) / kSampleRate;
        if (phase < 1.0) continue;
        phase -= 1.0;
        creak[i] = static_cast<float>(jitter.Uniform(0.5, 1.0) * (rate(i) - 20.0) / 30.0);
    }
    Biquad grain(Biquad::Shape::Bandpass, 430.0, 9.0);
    Biquad wood(Biquad::Shape::Bandpass, 1150.0, 7.0);
    ProcessCircular(creak, [&](float x, std::size_t) { return grain.Process(x) + 0.5f * wood.Process(x); });

    Signal out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = 3.0f * pressure[i] * (0.8f + 0.2f * LoopSine(i, n, 1.0)) + 4.0f * creak[i];
    return out;
}

// The stamp lifted off: a short suck of air and a hollow "tock".
inline Signal SealRelease(double seconds) {
    Signal out = Modes({{1240.0, 0.25f, 0.02}, {230.0, 0.4f, 0.07}}, seconds);
    Oscillator tock;
    Noise noise(801);
    OnePole air(2000.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        out[i] += tock.Sine(380.0 + 420.0 * std::exp(-t / 0.012)) * Percussive(t - 0.006, 0.0008, 0.045);
        out[i] += 0.6f * air.Lowpass(noise.White()) * Percussive(t, 0.001, 0.006);
    }
    return out;
}

}  // namespace sounds
