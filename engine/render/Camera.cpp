/*
 * Tracks cameras as they are enabled and disabled, and maps points between world, viewport and
 * screen. WorldToScreenPoint and ScreenToWorldPoint are inverses that rest on the same rect,
 * screen size and aspect, so a change to one must be mirrored in the other. ToRenderCamera copies
 * the results into a plain value for the renderer.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Non-owning pointers, one list per thread: a camera must be enabled, disabled and looked up on
// the same thread.
std::vector<Camera*>& AllCameras() {
    static thread_local std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { AllCameras().push_back(this); }
void Camera::OnDisable() { std::erase(AllCameras(), this); }

// Untagged cameras rank by when they were enabled, so re-enabling one moves it to the back. Null
// when no camera is active.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : AllCameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

// Falls back to 540 by 960 without a current engine, and never drops below 1 because callers
// divide by it.
int Camera::ScreenW() const {
    auto* e = Engine::TryCurrent();
    return std::max(1, e ? e->ScreenWidth() : 540);
}
int Camera::ScreenH() const {
    auto* e = Engine::TryCurrent();
    return std::max(1, e ? e->ScreenHeight() : 960);
}

float Camera::Aspect() const { return (ScreenW() * rect.width) / std::max(1.0f, ScreenH() * rect.height); }

Mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's placement, scale left out.
    return glm::inverse(Trs(transform()->position(), transform()->rotation(), Vec3(1.0f)));
}

// Left-handed, depth -1 to 1. With orthographicSize 5 on a full 540 by 960 screen, Aspect() is
// 0.5625 and w is 2.8125.
Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = h * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, Aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(world, 1.0f);
    const Vec3 view = TransformPoint(ViewMatrix(), world);
    // A point in a perspective camera's own plane has w = 0 and no projection, so the viewport
    // centre stands in. The returned z is view depth, not NDC depth.
    if (clip.w == 0.0f) return {0.5f, 0.5f, view.z};
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const float w = static_cast<float>(ScreenW()), h = static_cast<float>(ScreenH());
    return {(rect.x + v.x * rect.width) * w, (rect.y + v.y * rect.height) * h, v.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const float w = static_cast<float>(ScreenW()), h = static_cast<float>(ScreenH());
    const float vx = (screen.x / w - rect.x) / rect.width;
    const float vy = (screen.y / h - rect.y) / rect.height;
    const Vec2 ndc{vx * 2.0f - 1.0f, vy * 2.0f - 1.0f};
    // A point at view depth z: undo the projection for that depth.
    Vec3 view;
    if (orthographic) {
        const float hh = orthographicSize, hw = hh * Aspect();
        view = {ndc.x * hw, ndc.y * hh, screen.z};
    } else {
        const float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
        view = {ndc.x * tanHalf * Aspect() * screen.z, ndc.y * tanHalf * screen.z, screen.z};
    }
    // Scale is left out here just as in ViewMatrix, otherwise the round trip would drift on scaled
    // objects.
    return transform()->position() + transform()->rotation() * view;
}

// Starts on the near plane, so hit distances count from there and not from the camera's position.
Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {nearPoint, transform()->forward()};
    const Vec3 origin = transform()->position();
    return {nearPoint, glm::normalize(nearPoint - origin)};
}

RenderCamera Camera::ToRenderCamera() const {
    RenderCamera rc;
    rc.view = ViewMatrix();
    rc.projection = ProjectionMatrix();
    rc.position = transform()->position();
    rc.clear = clearFlags;
    rc.clearColor = backgroundColor;
    rc.clearColorBottom = backgroundColorBottom;
    rc.viewport = rect;
    return rc;
}

}  // namespace engine
