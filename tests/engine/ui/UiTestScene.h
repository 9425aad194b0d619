#pragma once
// Building blocks for UI tests: a canvas in the test world (540 x 960 screen, so one canvas unit
// is half a pixel) and elements placed by their rect values.
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace ui_test {

using namespace engine;

struct RectSpec {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 anchoredPosition{0.0f, 0.0f};
};

inline RectTransform* Rt(GameObject* object) { return static_cast<RectTransform*>(object->transform()); }

inline void Apply(RectTransform* rt, const RectSpec& layout) {
    rt->SetAnchors(layout.anchorMin, layout.anchorMax);
    rt->SetPivot(layout.pivot);
    rt->SetSizeDelta(layout.sizeDelta);
    rt->SetAnchoredPosition(layout.anchoredPosition);
}

inline GameObject* AddCanvas(testing_support::TestWorld& world, const std::string& name, int sortingOrder = 0) {
    auto object = CreateUiObject(name);
    object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    object->AddComponent<CanvasScaler>();
    return world.TestScene().AddRoot(std::move(object));
}

inline GameObject* AddUi(GameObject* parent, const std::string& name, const RectSpec& layout = {}) {
    auto object = CreateUiObject(name);
    Apply(Rt(object.get()), layout);
    return parent->AddChild(std::move(object));
}

// A box by its bottom-left corner and size in canvas units, anchored to the canvas's bottom-left.
inline GameObject* AddBox(GameObject* parent, const std::string& name, Vec2 corner, Vec2 size) {
    return AddUi(parent, name, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, size, corner});
}

}  // namespace ui_test
