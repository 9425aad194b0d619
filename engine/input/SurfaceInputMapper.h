#pragma once
// Brings window input into the game's screen: positions move by the screen's offset on the
// surface, and a press that lands on the background around the screen is dropped together with
// the rest of that pointer's gesture, so the game never sees a touch it could not have drawn.
#include <vector>

#include "engine/core/ScreenView.h"
#include "engine/input/InputFeed.h"

namespace engine {

class SurfaceInputMapper {
public:
    std::vector<InputEvent> Map(std::vector<InputEvent> events, const ScreenView& view);

private:
    std::vector<int> ignored_;  // pointers whose press fell outside the screen
};

}  // namespace engine
