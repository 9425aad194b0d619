#pragma once
// A perspective (or orthographic) camera. Screen coordinates are pixels with the origin at the
// bottom-left and y up; a screen point's z is the distance along the camera's forward axis.
#include "engine/assets/Material.h"
#include "engine/content/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/physics/Ray.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.03f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half height
    float depth = 0.0f;             // draw order among cameras
    ClearMode clearFlags = ClearMode::Gradient;
    Color backgroundColor{0.95f, 0.90f, 0.82f, 1.0f};
    Color backgroundColorBottom{0.80f, 0.70f, 0.58f, 1.0f};
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    // The enabled, active camera on an object tagged "MainCamera"; else the first active camera.
    static Camera* main();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    float Aspect() const;

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const;  // unit direction
    Vec3 WorldToViewportPoint(const Vec3& world) const;

    RenderCamera ToRenderCamera() const;

    template <class B>
    static void Describe(B& t) {
        t.Field("fieldOfView", &Camera::fieldOfView).Field("nearClipPlane", &Camera::nearClipPlane);
        t.Field("farClipPlane", &Camera::farClipPlane).Field("orthographic", &Camera::orthographic);
        t.Field("orthographicSize", &Camera::orthographicSize).Field("depth", &Camera::depth);
        t.Field("clearFlags", &Camera::clearFlags).Field("backgroundColor", &Camera::backgroundColor);
        t.Field("backgroundColorBottom", &Camera::backgroundColorBottom);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int ScreenW() const;
    int ScreenH() const;
};

template <>
struct EnumNames<ClearMode> {
    static constexpr const char* list[] = {"Color", "Gradient", "DepthOnly"};
    static constexpr const char* const* names = list;
    static constexpr int count = 3;
};

}  // namespace engine
