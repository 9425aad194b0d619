#include "game/shaping/DragDirection.h"

#include <cmath>

namespace Kilnvale {

Constant::Direct ClassifyDrag(const engine::Vec2& start, const engine::Vec2& now, float hitWorldX, float axisWorldX) {
    using Constant::Direct;
    // A pointer at no real place is no drag: every comparison below would read it as one.
    if (!std::isfinite(start.x) || !std::isfinite(start.y) || !std::isfinite(now.x) || !std::isfinite(now.y))
        return Direct::None;
    const float dx = std::abs(start.x - now.x);
    const float dy = std::abs(start.y - now.y);
    if (dx > dy) {
        const bool landedRight = hitWorldX >= axisWorldX;
        const bool movedRight = now.x >= start.x;
        return movedRight == landedRight ? Direct::Right : Direct::Left;
    }
    if (dy <= 0.05f) return Direct::None;
    return now.y >= start.y ? Direct::Up : Direct::Down;
}

}  // namespace Kilnvale
