#pragma once
// The credits: dreamy and slow, 80 beats a minute, four bars of 4/4 (12 s). Long pads, sparse bells
// with echoes, a high zither arpeggio drifting over them, and a lot of room.
#include "tools/sounds/Arrangement.h"
#include "tools/sounds/Bell.h"

namespace sounds {

inline Signal AboutMusic(double seconds) {
    const Tempo tempo{80.0};
    Signal loop = Silence(seconds);

    // Gmaj9 | D/F# | Bm7 | Asus2
    const std::vector<Note> pads = {{0, 43, 4}, {0, 59, 4},  {0, 62, 4},  {0, 66, 4},  {0, 69, 4}, {4, 42, 4},
                                    {4, 57, 4}, {4, 62, 4},  {4, 64, 4},  {8, 47, 4},  {8, 57, 4}, {8, 62, 4},
                                    {8, 66, 4}, {12, 45, 4}, {12, 59, 4}, {12, 64, 4}, {12, 69, 4}};
    PlayPads(loop, tempo, pads, 0.045f, {1.2, 0.8, 0.8, 1.8});

    const std::vector<Note> bells = {{0, 78, 1.5}, {1.5, 81, 1.5}, {3, 83, 1},  {4, 81, 2},  {6, 76, 2},
                                     {8, 74, 1.5}, {9.5, 78, 1.5}, {11, 76, 1}, {12, 71, 2}, {14, 74, 2}};
    for (const Note& note : bells) MixWrapped(loop, Bell(NoteHz(note.midi), 3.0, 1.1), tempo.At(note.beat), 0.3f);

    std::vector<Note> arpeggio;
    const int tops[4][4] = {{86, 90, 93, 95}, {86, 88, 90, 93}, {83, 86, 90, 93}, {88, 90, 93, 95}};
    for (int bar = 0; bar < 4; ++bar)
        for (int step = 0; step < 4; ++step)
            arpeggio.push_back({bar * 4 + step + 0.5, tops[bar][step], 1, 0.5f + 0.15f * step});
    PlayZither(loop, tempo, arpeggio, 0.15f, 800);

    AddEcho(loop, tempo.Seconds(0.75), 0.35f, 0.4f);
    AddRoom(loop, 0.5f, 0.86f);
    Master(loop, kMusicRmsDecibels, kMusicPeakDecibels);
    return loop;
}

}  // namespace sounds
