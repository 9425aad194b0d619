#pragma once
// Where things are on the screen, the way a player sees them: UI elements through their canvas,
// scene points through the main camera. Pixels, origin bottom-left.
#include "engine/math/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Kilnvale::ScreenPoint {

// The screen centre of a UI element (not under a canvas: false).
bool OfUi(const engine::GameObject& object, engine::Vec2& out);
// A world point through the main camera (behind it, or no camera: false).
bool OfWorld(const engine::Vec3& world, engine::Vec2& out);
// Moves a UI element so that its pivot lies on a screen point (through its root canvas).
void MoveRectTo(engine::RectTransform& rect, engine::Vec2 screen);

}  // namespace Kilnvale::ScreenPoint
