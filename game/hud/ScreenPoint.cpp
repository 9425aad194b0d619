/*
 * Converts between UI or scene positions and screen pixels. The two queries write their out
 * argument only on success, so a caller must check the result first; the move does nothing without
 * a root canvas.
 */
#include "game/hud/ScreenPoint.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Kilnvale::ScreenPoint {

bool OfUi(const engine::GameObject& object, engine::Vec2& out) {
    auto* rect = dynamic_cast<engine::RectTransform*>(object.transform());
    engine::Canvas* canvas = engine::Canvas::RootCanvasOf(object);
    if (!rect || !canvas) return false;
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre wherever the pivot
    // sits.
    out = canvas->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    return true;
}

bool OfWorld(const engine::Vec3& world, engine::Vec2& out) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vec3 s = camera->WorldToScreenPoint(world);
    // z is the depth in front of the camera; a point behind it would still give x and y, but
    // mirrored ones.
    if (s.z <= 0.0f) return false;
    out = {s.x, s.y};
    return true;
}

void MoveRectTo(engine::RectTransform& rect, engine::Vec2 screen) {
    engine::Canvas* canvas = engine::Canvas::RootCanvasOf(*rect.gameObject());
    if (!canvas) return;
    // The layout places the pivot from the anchored position, so the move goes through it.
    const engine::Vec3 world = canvas->ScreenToWorldPoint(screen);
    const engine::Vec3 here = rect.position();
    rect.SetAnchoredPosition(rect.anchoredPosition() + engine::Vec2(world.x - here.x, world.y - here.y));
}

}  // namespace Kilnvale::ScreenPoint
