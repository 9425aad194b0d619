#pragma once
// Where things are on the screen, the way a player sees them: UI elements through their canvas,
// scene points through the main camera.
#include <string>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace app::ScreenPoints {

// The first active object, in any loaded scene, whose path from its root ends with `path`.
engine::GameObject* FindActive(const std::string& path);
// The screen centre of a UI element (none found: false).
bool OfUi(const std::string& path, engine::Vec2& out);
bool OfUi(const engine::GameObject& object, engine::Vec2& out);
// A world point through the main camera (behind it or no camera: false).
bool OfWorld(const engine::Vec3& world, engine::Vec2& out);

}  // namespace app::ScreenPoints
