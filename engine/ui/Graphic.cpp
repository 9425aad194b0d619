/*
 * Turns a UI element into a draw item in screen pixels and tests screen points against it. Both
 * paths go through the element's local-to-world matrix and the canvas's world-to-screen matrix, so
 * drawing and hits follow the same transform.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    Transform* t = transform();
    return t && t->IsRect() ? static_cast<RectTransform*>(t) : nullptr;
}

bool Graphic::BuildDrawItem(const Mat4& worldToScreen, float groupAlpha, UiDrawItem& out) const {
    const RectTransform* rt = rectTransform();
    if (!rt || !DrawsAnything()) return false;
    Color drawn = Multiply(color, tint_);
    drawn.a *= groupAlpha;
    if (drawn.a <= 0.0f) return false;

    const Mat4 toScreen = worldToScreen * rt->localToWorldMatrix();
    // Only drawing uses this narrowed rectangle; HitTest checks the full one.
    const Rect r = DrawRect(rt->rect());
    const Vec3 local[4] = {{r.x, r.y, 0.0f}, {r.x, r.yMax(), 0.0f}, {r.xMax(), r.yMax(), 0.0f}, {r.xMax(), r.y, 0.0f}};
    UiDrawItem item;
    for (int i = 0; i < 4; ++i) item.corners[i] = Vec2(engine::TransformPoint(toScreen, local[i]));
    item.color = drawn;
    // Column 1 is where one local unit of y lands on screen, so its length is the pixels per unit.
    FillDrawItem(item, glm::length(Vec3(toScreen[1])));
    out = std::move(item);
    return true;
}

bool Graphic::HitTest(const Mat4& worldToScreen, const Vec2& screen) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    // Cast along the view axis into the element's plane; a tilted element is hit where it shows.
    const Mat4 screenToLocal = glm::inverse(worldToScreen * rt->localToWorldMatrix());
    const Vec3 origin = engine::TransformPoint(screenToLocal, Vec3(screen, 0.0f));
    const Vec3 direction = engine::TransformDirection(screenToLocal, Vec3(0.0f, 0.0f, 1.0f));
    if (std::abs(direction.z) < 1e-6f) return false;  // seen edge-on
    // Slides along the ray to local z = 0: origin z 6 and direction z 2 step back 3 directions.
    const Vec3 p = origin - direction * (origin.z / direction.z);
    return rt->rect().Contains(Vec2(p));
}

}  // namespace engine
