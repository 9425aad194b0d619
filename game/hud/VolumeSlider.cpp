/*
 * Turns pointer positions into a value and draws it: Drag asks ValueAt, stores the result through
 * SetValue, then tells the listener.
 */
#include "game/hud/VolumeSlider.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace Kilnvale {

void VolumeSlider::SetValue(float v) {
    value = std::clamp(v, 0.0f, 1.0f);
    if (fill) fill->fillAmount = value;
    auto* track = dynamic_cast<engine::RectTransform*>(transform());
    if (knob && track) knob->SetAnchoredPosition({value * track->size().x, knob->anchoredPosition().y});
}

float VolumeSlider::ValueAt(const engine::Vec2& screen) const {
    auto* track = dynamic_cast<engine::RectTransform*>(transform());
    engine::Canvas* canvas = engine::Canvas::RootCanvasOf(*gameObject());
    if (!track || !canvas) return value;
    const engine::Vec3 local = track->InverseTransformPoint(canvas->ScreenToWorldPoint(screen));
    const engine::Rect r = track->rect();
    if (r.width <= 0.0f) return value;
    // r.x is the track's left edge in local space: with x -100 and width 200, a point at 50 gives
    // 150 / 200 = 0.75.
    return std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
}

void VolumeSlider::Drag(const engine::PointerEventData& eventData) {
    const float v = ValueAt(eventData.position);
    // Also ends here when ValueAt finds no usable track or canvas and returns the current value.
    if (v == value) return;
    SetValue(v);
    if (onValueChanged) onValueChanged(value);
}

}  // namespace Kilnvale
