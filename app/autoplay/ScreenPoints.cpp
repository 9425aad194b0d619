/*
 * Finds active objects by the tail of their path and turns them, or world points, into screen
 * positions. Every lookup walks the scenes again and keeps no pointer, so a result reflects the
 * moment of the call.
 */
#include "app/autoplay/ScreenPoints.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/ScreenPoint.h"

namespace app::ScreenPoints {

namespace {
// The tail must start at a path segment: "Form/Button" matches "Root/Form/Button" but not
// "Root/MyForm/Button".
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0 &&
           (s.size() == tail.size() || s[s.size() - tail.size() - 1] == '/');
}

engine::GameObject* Search(engine::GameObject& o, const std::string& path) {
    // An inactive object hides its whole subtree, so active children beneath it are never found.
    if (!o.activeSelf()) return nullptr;
    if (EndsWith(o.transform()->PathFromRoot(), path)) return &o;
    for (auto& child : o.children())
        if (auto* found = Search(*child, path)) return found;
    return nullptr;
}
}  // namespace

engine::GameObject* FindActive(const std::string& path) {
    for (engine::Scene* scene : engine::Engine::Current().Scenes().Scenes())
        for (auto& root : scene->roots())
            if (auto* found = Search(*root, path)) return found;
    return nullptr;
}

bool OfUi(const engine::GameObject& object, engine::Vec2& out) { return Kilnvale::ScreenPoint::OfUi(object, out); }

bool OfUi(const std::string& path, engine::Vec2& out) {
    engine::GameObject* object = FindActive(path);
    return object && OfUi(*object, out);
}

bool OfWorld(const engine::Vec3& world, engine::Vec2& out) { return Kilnvale::ScreenPoint::OfWorld(world, out); }

}  // namespace app::ScreenPoints
