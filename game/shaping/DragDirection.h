#pragma once
// What one frame of a drag on the wheel asks for, measured from where the touch began.
#include "engine/math/Math.h"
#include "game/flow/Constant.h"

namespace Kilnvale {

// Sideways drags (dx > dy) make the walls bigger (Right) when the finger moves away from the axis
// on the side the touch landed on (a landing exactly on the axis counts as its right side), and
// smaller (Left) when it moves towards it. Other drags stretch (Up) or squash (Down) the vessel;
// a vertical drag of at most 0.05 pixels gives None.
Constant::Direct ClassifyDrag(const engine::Vec2& start, const engine::Vec2& now, float hitWorldX, float axisWorldX);

}  // namespace Kilnvale
