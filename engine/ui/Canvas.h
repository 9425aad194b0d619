#pragma once
// The root of a UI tree, drawn over the 3-D view. Its RectTransform is sized to the screen in
// reference units (with a CanvasScaler matching width: 1080 wide, as tall as the screen's aspect
// makes it), and world positions below it are canvas units with the origin at the bottom-left
// of the screen. A Canvas nested inside another canvas's tree is drawn as part of the outer one.
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class SceneManager;

enum class RenderMode { ScreenSpaceOverlay };

template <>
struct EnumNames<RenderMode> {
    static constexpr const char* list[] = {"ScreenSpaceOverlay"};
    static constexpr const char* const* names = list;
    static constexpr int count = 1;
};

class Canvas : public Component {
public:
    int sortingOrder = 0;  // higher draws later, on top
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

    // None when the canvas object was made with a plain transform.
    RectTransform* rectTransform() const;

    // Sizes the root to the screen and brings every element's position up to date. For root
    // canvases; the UI system calls it every frame and before each raycast and draw.
    void Layout(int screenWidth, int screenHeight);

    // Screen pixels per canvas unit, as of the last layout.
    float scaleFactor() const { return scaleFactor_; }
    // World (canvas) space to screen pixels, as of the last layout.
    const Mat4& WorldToScreenMatrix() const { return worldToScreen_; }
    Vec2 WorldToScreenPoint(const Vec3& world) const;
    // The point on the canvas plane under a screen point.
    Vec3 ScreenToWorldPoint(const Vec2& screen) const;

    // The outermost canvas above (or on) `object`, or none.
    static Canvas* RootCanvasOf(const GameObject& object);
    // Every active, enabled root canvas of the loaded scenes in draw order: by sortingOrder,
    // then scene and hierarchy order.
    static std::vector<Canvas*> RootCanvases(SceneManager& scenes);

    template <class B>
    static void Describe(B& t) {
        t.Field("sortingOrder", &Canvas::sortingOrder).Field("renderMode", &Canvas::renderMode);
    }

protected:
    // Sized at once, so elements built in code read real positions before the first frame.
    void OnEnable() override;

private:
    float scaleFactor_ = 1.0f;
    Mat4 worldToScreen_{1.0f};
};

}  // namespace engine
