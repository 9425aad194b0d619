/*
 * Checks by table how ClassifyDrag turns a pointer's start and current position, plus the side of
 * the axis it landed on, into a direction. Right and Left do not follow the screen: Right means
 * away from the axis (bigger) and Left towards it (smaller). Vertical drags ignore the side, and
 * tiny or non-finite input gives None.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/shaping/DragDirection.h"

namespace Kilnvale {
namespace {

using Constant::Direct;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(DragDirection, Table) {
    const struct {
        const char* what;
        // Example: from {100, 100} to {70, 100} is 30 to the left; with the hit at 0.8, left of
        // the axis at 1.0, that leads outward, so Right is expected.
        engine::Vec2 start, now;
        float hitX, axisX;
        Direct expected;
    } cases[] = {
        {"landed right, drags right: bigger", {100, 100}, {130, 105}, 1.2f, 1.0f, Direct::Right},
        {"landed right, drags left: smaller", {100, 100}, {70, 95}, 1.2f, 1.0f, Direct::Left},
        {"landed left, drags left: bigger", {100, 100}, {70, 100}, 0.8f, 1.0f, Direct::Right},
        {"landed left, drags right: smaller", {100, 100}, {130, 100}, 0.8f, 1.0f, Direct::Left},
        {"landed on the axis counts as right", {100, 100}, {130, 100}, 1.0f, 1.0f, Direct::Right},
        {"dx equal to dy is vertical", {100, 100}, {120, 120}, 1.2f, 1.0f, Direct::Up},
        {"up", {100, 100}, {101, 140}, 1.2f, 1.0f, Direct::Up},
        {"down", {100, 100}, {99, 60}, 1.2f, 1.0f, Direct::Down},
        {"a vertical drag of 0.05 px does nothing", {0, 0}, {0, 0.05f}, 1.2f, 1.0f, Direct::None},
        {"a little more is a drag", {0, 0}, {0, 0.0625f}, 1.2f, 1.0f, Direct::Up},
        {"no movement at all", {100, 100}, {100, 100}, 1.2f, 1.0f, Direct::None},
        // A pointer at no real place once read as a downward drag and squashed the vessel.
        {"a NaN pointer", {100, 100}, {kNaN, kNaN}, 1.2f, 1.0f, Direct::None},
        {"a NaN height", {100, 100}, {100, kNaN}, 1.2f, 1.0f, Direct::None},
        {"an infinite pointer", {100, 100}, {kInf, 100}, 1.2f, 1.0f, Direct::None},
        {"a NaN start", {kNaN, 100}, {100, 40}, 1.2f, 1.0f, Direct::None},
    };
    // EXPECT lets the remaining rows run after a failure, and the text names the row.
    for (const auto& c : cases) EXPECT_EQ(ClassifyDrag(c.start, c.now, c.hitX, c.axisX), c.expected) << c.what;
}

}  // namespace
}  // namespace Kilnvale
