#pragma once
// Playing a score into a music loop. Every note is mixed with wrap-around, so a note still ringing
// at the end of the loop carries on at its start, exactly as it would when the loop repeats.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/sounds/Echo.h"
#include "tools/sounds/Instruments.h"
#include "tools/sounds/Loop.h"
#include "tools/sounds/Mix.h"
#include "tools/sounds/Reverb.h"
#include "tools/sounds/Score.h"

namespace sounds {

// Notes held two beats or more get a gentle left-hand vibrato.
inline void PlayZither(Signal& loop, const Tempo& tempo, const std::vector<Note>& notes, float gain,
                       std::uint32_t seed) {
    for (const Note& note : notes) {
        const double vibrato = note.beats >= 2.0 ? 12.0 : 0.0;
        MixWrapped(loop, Zither(note.midi, seed++, note.bendCents, vibrato), tempo.At(note.beat), gain * note.gain);
    }
}

inline void PlayPads(Signal& loop, const Tempo& tempo, const std::vector<Note>& notes, float gain,
                     const Adsr& shape = {}) {
    for (const Note& note : notes)
        MixWrapped(loop, Pad(note.midi, tempo.Seconds(note.beats), shape), tempo.At(note.beat), gain * note.gain);
}

// A fast upward run over the scale, as a hand sweeps across the strings.
inline void PlayGlissando(Signal& loop, double atSeconds, int fromMidi, int notes, float gain, std::uint32_t seed) {
    int midi = PentatonicAtOrBelow(fromMidi);
    for (int k = 0; k < notes; ++k) {
        MixWrapped(loop, Zither(midi, seed + static_cast<std::uint32_t>(k)), atSeconds + 0.045 * k,
                   gain * (0.6f + 0.4f * k / notes));
        midi = PentatonicAtOrBelow(midi + 3);  // the scale's steps are two or three semitones
    }
}

inline void AddRoom(Signal& loop, float wet, float feedback = 0.82f) {
    Reverb room(feedback);
    ProcessCircular(loop, [&](float x, std::size_t) { return x + wet * room.Process(x); });
}

inline void AddEcho(Signal& loop, double delaySeconds, float wet, float feedback) {
    Echo echo(Samples(delaySeconds), feedback);
    ProcessCircular(loop, [&](float x, std::size_t) { return x + wet * echo.Process(x); });
}

// Drives the mix into a soft limiter just hard enough that, once its peak is brought to
// `peakDecibels`, its RMS reaches `rmsDecibels` (or the drive reaches `maxDriveDecibels`): the three
// tunes then sit at about the same loudness whatever their instruments.
inline void Master(Signal& loop, double rmsDecibels, double peakDecibels, double maxDriveDecibels = 9.0) {
    const auto finishedRms = [&](double drive, Signal& out) {
        out = loop;
        NormalizePeak(out, drive);
        SoftLimit(out, 0.4f);
        NormalizePeak(out, peakDecibels);
        double sum = 0.0;
        for (float x : out) sum += static_cast<double>(x) * x;
        return 10.0 * std::log10(sum / static_cast<double>(std::max<std::size_t>(1, out.size())) + 1e-30);
    };
    Signal trial;
    double low = -12.0;  // low enough that nothing reaches the knee
    double high = maxDriveDecibels;
    for (int step = 0; step < 12; ++step) {
        const double middle = 0.5 * (low + high);
        (finishedRms(middle, trial) < rmsDecibels ? low : high) = middle;
    }
    finishedRms(low, trial);
    loop = std::move(trial);
}

}  // namespace sounds
