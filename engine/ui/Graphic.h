#pragma once
// Base of everything a canvas draws: a colour, whether pointers hit it, and how it turns into a
// draw item in screen pixels.
#include "engine/anim/ColorTarget.h"
#include "engine/content/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component, public ColorTarget {
public:
    Color color{};
    bool raycastTarget = true;  // transparent images still catch pointers; turn this off for labels

    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }

    // None when the object was made with a plain transform (then nothing is drawn or hit).
    RectTransform* rectTransform() const;

    // Multiplies the drawn colour without touching `color`, so press feedback and colour tweens
    // never overwrite each other.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& value) { tint_ = value; }

    // This graphic as drawn through `worldToScreen` with the canvas-group alpha above it; false
    // when there is nothing to see.
    bool BuildDrawItem(const Mat4& worldToScreen, float groupAlpha, UiDrawItem& out) const;
    // True when the screen point lies on this graphic's rectangle.
    bool HitTest(const Mat4& worldToScreen, const Vec2& screen) const;

    template <class B>
    static void Describe(B& t) {
        t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }

protected:
    // Kind, texture, uv, fill or text. `pixelsPerUnit` is how many screen pixels one local unit
    // spans vertically (canvas scale times the element's own scale).
    virtual void FillDrawItem(UiDrawItem& item, float pixelsPerUnit) const = 0;
    // The part of the local rectangle that is drawn.
    virtual Rect DrawRect(const Rect& localRect) const { return localRect; }
    virtual bool DrawsAnything() const { return true; }

private:
    Color tint_{};
};

// Component-wise product.
inline Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
