#pragma once
// The title screen: a calm zither melody in D pentatonic over soft pads, eight bars of 3/4 at 90
// beats a minute (16 s).
#include "tools/sounds/Arrangement.h"

namespace sounds {

inline Signal MenuMusic(double seconds) {
    const Tempo tempo{90.0};
    Signal loop = Silence(seconds);

    // D | Bm | G | Asus2, twice, one chord a bar.
    const std::vector<Note> pads = {
        {0, 57, 3},  {0, 62, 3},  {0, 66, 3},  {3, 54, 3},  {3, 59, 3},  {3, 62, 3},  {6, 55, 3},  {6, 59, 3},
        {6, 62, 3},  {9, 57, 3},  {9, 59, 3},  {9, 64, 3},  {12, 57, 3}, {12, 62, 3}, {12, 66, 3}, {15, 54, 3},
        {15, 59, 3}, {15, 62, 3}, {18, 55, 3}, {18, 59, 3}, {18, 62, 3}, {21, 57, 3}, {21, 59, 3}, {21, 64, 3},
    };
    PlayPads(loop, tempo, pads, 0.09f);

    const std::vector<Note> bass = {{0, 50, 3},  {3, 47, 3},  {6, 43, 3},  {9, 45, 3},
                                    {12, 50, 3}, {15, 47, 3}, {18, 43, 3}, {21, 45, 3}};
    PlayZither(loop, tempo, bass, 0.45f, 100);

    const std::vector<Note> melody = {
        {0, 69, 1},
        {1, 74, 1},
        {2, 76, 1},  // A D E
        {3, 78, 2, 1.0f, -100.0},
        {5, 76, 1},  // F#~ E
        {6, 74, 1},
        {7, 71, 1},
        {8, 74, 1},  // D B D
        {9, 76, 3},  // E
        {12, 81, 1},
        {13, 78, 1},
        {14, 81, 1},  // A F# A
        {15, 83, 2, 1.0f, -100.0},
        {17, 81, 1},  // B~ A
        {18, 78, 1},
        {19, 76, 1},
        {20, 74, 1},  // F# E D
        {21, 76, 2},
        {23, 71, 0.5, 0.6f},
        {23.5, 74, 0.5, 0.6f},  // E, B D leading home
    };
    PlayZither(loop, tempo, melody, 0.8f, 200);
    PlayGlissando(loop, tempo.At(11.4), 62, 8, 0.25f, 300);

    AddRoom(loop, 0.3f);
    Master(loop, kMusicRmsDecibels, kMusicPeakDecibels);
    return loop;
}

}  // namespace sounds
