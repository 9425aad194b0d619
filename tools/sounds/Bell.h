#pragma once
// A small bright bell (between a celesta and a glass chime): slightly stretched partials, the
// upper ones dying first, and a twin of the fundamental a hair sharp for a slow shimmer.
#include "tools/sounds/Modal.h"

namespace sounds {

inline Signal Bell(double hz, double seconds, double ring = 0.8) {
    return Modes({{hz, 1.0f, ring},
                  {hz * 1.0021, 0.35f, ring * 0.9},
                  {hz * 2.0, 0.32f, ring * 0.55},
                  {hz * 3.01, 0.16f, ring * 0.35},
                  {hz * 4.17, 0.12f, ring * 0.22},
                  {hz * 5.43, 0.07f, ring * 0.15}},
                 seconds, 0.0015);
}

}  // namespace sounds
