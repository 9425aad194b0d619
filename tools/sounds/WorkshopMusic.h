#pragma once
// Working music: slower (60 beats a minute, four bars of 4/4, 16 s), with a plucked eighth-note
// figure and a soft knock and shaker to keep the hands moving.
#include "tools/sounds/Arrangement.h"

namespace sounds {

inline Signal WorkshopMusic(double seconds) {
    const Tempo tempo{60.0};
    Signal loop = Silence(seconds);

    // D | G | Bm | Asus2
    const std::vector<Note> pads = {{0, 50, 4}, {0, 54, 4}, {0, 57, 4}, {4, 55, 4},  {4, 59, 4},  {4, 62, 4},
                                    {8, 54, 4}, {8, 59, 4}, {8, 62, 4}, {12, 52, 4}, {12, 57, 4}, {12, 59, 4}};
    PlayPads(loop, tempo, pads, 0.06f, {0.3, 0.5, 0.7, 0.8});
    PlayZither(loop, tempo, {{0, 50, 4}, {4, 43, 4}, {8, 47, 4}, {12, 45, 4}}, 0.5f, 400);

    // The figure walks root, fifth, third, fifth, octave... over each chord.
    const int figures[4][8] = {{62, 69, 66, 69, 74, 69, 66, 69},
                               {62, 67, 71, 67, 74, 67, 71, 67},
                               {62, 66, 71, 66, 74, 66, 71, 66},
                               {64, 69, 71, 69, 76, 69, 71, 69}};
    std::vector<Note> figure;
    for (int bar = 0; bar < 4; ++bar)
        for (int step = 0; step < 8; ++step)
            figure.push_back({bar * 4 + step * 0.5, figures[bar][step], 0.5, step % 2 == 0 ? 1.0f : 0.7f});
    PlayZither(loop, tempo, figure, 0.3f, 500);

    const std::vector<Note> melody = {{0, 78, 2},   {2, 81, 1},     {3, 78, 1},  {4, 76, 2},  {6, 74, 2, 1.0f, -80.0},
                                      {8, 71, 1.5}, {9.5, 74, 0.5}, {10, 78, 2}, {12, 76, 3}, {15, 69, 1, 0.6f}};
    PlayZither(loop, tempo, melody, 0.7f, 600);

    const Signal knock = Knock();
    for (int beat = 0; beat < 16; beat += 2) MixWrapped(loop, knock, tempo.At(beat), beat % 4 == 0 ? 0.3f : 0.2f);
    for (int eighth = 1; eighth < 32; eighth += 2)
        MixWrapped(loop, Shaker(700 + static_cast<std::uint32_t>(eighth)), tempo.At(eighth * 0.5), 0.12f);

    AddRoom(loop, 0.22f);
    Master(loop, kMusicRmsDecibels, kMusicPeakDecibels);
    return loop;
}

}  // namespace sounds
