#pragma once
// Notes, tempo and the scale the music is written in (D major pentatonic: D E F# A B).
#include <array>
#include <cmath>

namespace sounds {

// MIDI note numbers of the notes used most: 62 is D4, 69 is A4.
inline double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The nearest note of the pentatonic scale at or below `midi`.
inline int PentatonicAtOrBelow(int midi) {
    constexpr std::array<bool, 12> inScale{true,  false, true,  false, true,  false,
                                           false, true,  false, true,  false, false};
    // Degrees counted from D (midi 62 % 12 == 2).
    while (!inScale[static_cast<std::size_t>(((midi - 2) % 12 + 12) % 12)]) --midi;
    return midi;
}

// Every tune is mastered to the same loudness and peak.
constexpr double kMusicRmsDecibels = -17.0;
constexpr double kMusicPeakDecibels = -3.0;

struct Note {
    double beat;
    int midi;
    double beats;
    float gain = 1.0f;
    double bendCents = 0.0;  // plucked notes only: pressed up into from below
};

struct Tempo {
    double bpm;
    // Beat 0 falls this long after the loop starts, so that the loop's first sample is the tail of
    // its last bar rather than the sharp start of a pluck.
    double leadSeconds = 0.02;

    double Seconds(double beats) const { return beats * 60.0 / bpm; }
    double At(double beat) const { return leadSeconds + Seconds(beat); }
};

}  // namespace sounds
