#pragma once
// Vessels thrown on the wheel rig by the wheel's own deformation: a touch lands on the wall at a
// height, the walls are pushed out or in there frame by frame, and the vessel is stretched or
// squashed towards its vertical limits. The recipes reach the limits the wheel allows.
#include <string>
#include <vector>

#include "tests/game/shaping/ShapingFixtures.h"

namespace teapot_test {

struct Stroke {
    float height;  // where the touch lands, mesh units above the untouched vessel's foot
    bool widen;
    int frames;  // one deformation step each
};

struct ThrowRecipe {
    std::string name;
    std::vector<Stroke> strokes;
    int stretchFrames = 0;  // after the strokes: > 0 taller, < 0 shorter, one step each
    // What the vessel measures afterwards (foot and mouth radius, vertical scale): the recipe's
    // claim about which limits it reaches.
    float bottom = 0.1f, mouth = 0.1f, scaleY = 1.0f;
};

const std::vector<ThrowRecipe>& ExtremeThrows();

// Throws `recipe` on the rig's freshly built vessel; false when a touch missed the vessel. A recipe
// thrown once is remembered: later calls give the rig's vessel the same vertices and scale.
bool Throw(testing_support::TestWorld& world, shaping_test::WheelRig& rig, const ThrowRecipe& recipe);

}  // namespace teapot_test
