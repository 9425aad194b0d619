#pragma once
// Interface sounds: short, warm and never louder than the game around them.
#include "tools/sounds/Bell.h"
#include "tools/sounds/Mix.h"
#include "tools/sounds/Modal.h"
#include "tools/sounds/Score.h"
#include "tools/sounds/Sparkles.h"

namespace sounds {

// A soft button: a rounded click with some low body, no sharp transient.
inline Signal UiClick(double seconds) {
    return Modes({{1050.0, 1.0f, 0.01}, {2200.0, 0.3f, 0.005}, {420.0, 0.7f, 0.018}}, seconds, 0.001);
}

// Picking an option: two quick soft notes, a fifth apart and rising.
inline Signal UiChoose(double seconds) {
    Signal out = Modes({{NoteHz(81), 1.0f, 0.025}, {NoteHz(93), 0.2f, 0.012}}, seconds, 0.002);
    MixInto(out, Modes({{NoteHz(88), 0.9f, 0.03}, {NoteHz(100), 0.15f, 0.012}}, seconds, 0.002), 0.045);
    return out;
}

// Star dust: high bells from the scale, thick at first, thinning out.
inline Signal UiSparkle(double seconds) {
    Signal out = Silence(seconds);
    AddSparkles(out, {26, 0.0, 0.7, 86, 107, 0.22, 0.4f, 1401});
    return out;
}

// The settlement chime: a D major arpeggio on bells, then the chord an octave up, softly.
inline Signal UiReward(double seconds) {
    Signal out = Silence(seconds);
    const int arpeggio[] = {74, 78, 81, 86};
    for (int k = 0; k < 4; ++k) MixInto(out, Bell(NoteHz(arpeggio[k]), seconds, 0.5), 0.09 * k, 0.6f);
    for (int note : {86, 90, 93}) MixInto(out, Bell(NoteHz(note), seconds, 0.4), 0.42, 0.35f);
    AddSparkles(out, {10, 0.4, 0.5, 98, 110, 0.12, 0.12f, 1501});
    return out;
}

}  // namespace sounds
