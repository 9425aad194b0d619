#pragma once
// A small horizontal slider: the object's rectangle is the track, a filled image shows the value
// and an optional knob follows it. Pressing or dragging on the track sets the value (0 to 1).
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Kilnvale {

class VolumeSlider : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler {
public:
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::RectTransform> knob;  // anchored at the track's left edge
    float value = 1.0f;
    // Called when the player moves the value (not when code sets it).
    std::function<void(float)> onValueChanged;

    void SetValue(float v);
    // The value under a screen point, from the track's left (0) to its right (1) edge.
    float ValueAt(const engine::Vec2& screen) const;

    void OnPointerDown(engine::PointerEventData& eventData) override { Drag(eventData); }
    void OnBeginDrag(engine::PointerEventData& eventData) override { Drag(eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { Drag(eventData); }

    template <class B>
    static void Describe(B& t) {
        t.Field("fill", &VolumeSlider::fill).Field("knob", &VolumeSlider::knob).Field("value", &VolumeSlider::value);
    }

protected:
    void OnEnable() override { SetValue(value); }

private:
    void Drag(const engine::PointerEventData& eventData);
};

}  // namespace Kilnvale
