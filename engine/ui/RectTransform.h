#pragma once
// The transform of a UI element: a rectangle placed by anchors inside its parent's rectangle.
//
//   size            = (anchorMax - anchorMin) * parentSize + sizeDelta
//   rect()          = the element's rectangle relative to its own pivot
//   localPosition   = anchor reference + anchoredPosition, where the anchor reference is the point
//                     lerp(anchorMin, anchorMax, pivot) of the parent's rectangle, relative to the
//                     parent's pivot
//
// anchoredPosition is the truth; localPosition follows it. Setting localPosition (tweens do)
// updates anchoredPosition, so moving either moves the element. Positions are in canvas units
// (pixels of the 1080-wide reference canvas); the canvas maps them to the screen.
#include <functional>
#include <memory>
#include <string>

#include "engine/content/FieldCodec.h"
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() { isRect_ = true; }

    const Vec2& anchorMin() const { return anchorMin_; }
    const Vec2& anchorMax() const { return anchorMax_; }
    const Vec2& pivot() const { return pivot_; }
    const Vec2& sizeDelta() const { return sizeDelta_; }
    const Vec2& anchoredPosition() const { return anchoredPosition_; }
    void SetAnchorMin(const Vec2& value);
    void SetAnchorMax(const Vec2& value);
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetPivot(const Vec2& value);
    void SetSizeDelta(const Vec2& value);
    void SetAnchoredPosition(const Vec2& value);

    // Width and height as laid out now (follows the parent for stretched anchors).
    Vec2 size() const;
    // Local rectangle relative to the pivot: x = -pivot.x * width, y = -pivot.y * height.
    Rect rect() const;

    void SetLocalPosition(const Vec3& p) override;

    // Corners of rect() in local space and in world (canvas) space:
    // bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vec3 out[4]) const;
    void GetWorldCorners(Vec3 out[4]) const;

    // Brings localPosition up to date with anchoredPosition for this element and its UI
    // ancestors. Setters, activation and the per-frame layout do this; call it yourself only
    // after SetParent(parent, false) when you read positions in the same frame.
    void SyncLayout();
    // The same for this element and everything below it (our rectangle changed: children's
    // positions and sizes depend on it).
    void SyncSubtree();

    template <class B>
    static void Describe(B& t) {
        t.Custom("anchorMin", Through(&RectTransform::anchorMin_, &RectTransform::SetAnchorMin));
        t.Custom("anchorMax", Through(&RectTransform::anchorMax_, &RectTransform::SetAnchorMax));
        t.Custom("pivot", Through(&RectTransform::pivot_, &RectTransform::SetPivot));
        t.Custom("sizeDelta", Through(&RectTransform::sizeDelta_, &RectTransform::SetSizeDelta));
        t.Custom("anchoredPosition", Through(&RectTransform::anchoredPosition_, &RectTransform::SetAnchoredPosition));
    }

protected:
    // Joining a live tree (a form attached under a canvas) or becoming active again: the parent
    // may have changed while we were away.
    void OnEnable() override { SyncLayout(); }

private:
    // Content sets layout values through their setters, so positions stay in step.
    using FieldReader = std::function<void(RectTransform&, const Json&, LoadContext&)>;
    static FieldReader Through(Vec2 RectTransform::*field, void (RectTransform::*set)(const Vec2&)) {
        return [field, set](RectTransform& r, const Json& j, LoadContext& ctx) {
            Vec2 value = r.*field;
            FieldCodec<Vec2>::Read(j, value, ctx);
            (r.*set)(value);
        };
    }
    // The parent's rectangle (relative to its pivot), or an empty one at the origin when the
    // parent is not a UI element.
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    // localPosition from anchoredPosition; true when it moved.
    bool ApplyLocalPosition();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 anchoredPosition_{0.0f, 0.0f};
};

// A new detached object with a RectTransform, ready to be added under a canvas.
std::unique_ptr<GameObject> CreateUiObject(std::string name);

}  // namespace engine
