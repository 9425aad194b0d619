/*
 * Lets a part be dragged with mouse button 0, handling one press, move or release per update. The
 * offset taken at the press is what later moves add to the pointer's world position. The release
 * ends the drag before any further move is applied.
 */
#include "game/teapot/TeapotPart.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace Kilnvale {

void TeapotPart::Update() {
    if (!canDrag) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const auto& input = engine::Engine::Current().GetInput();
    const engine::Vec2 pointer = input.mousePosition();
    if (input.GetMouseButtonDown(0)) {
        const float z = camera->WorldToScreenPoint({pointer.x, pointer.y, 0.0f}).z;
        const engine::Vec3 grab = camera->ScreenToWorldPoint({pointer.x, pointer.y, z});
        offset = transform()->position() - grab;
        if (glm::length(offset) < 0.1f) dragging = true;
    }
    if (input.GetMouseButtonUp(0)) {
        dragging = false;
        return;
    }
    if (dragging) {
        const float z = camera->WorldToScreenPoint(transform()->position()).z;
        const engine::Vec3 g = camera->ScreenToWorldPoint({pointer.x, pointer.y, z});
        // Depth is written back unchanged, so a drag moves the part in x and y only.
        transform()->SetPosition({g.x + offset.x, g.y + offset.y, transform()->position().z});
    }
}

}  // namespace Kilnvale
