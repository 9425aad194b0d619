#pragma once
// The shelf screen's backdrop for the pointer: drags scroll the shelf (or turn the opened piece),
// a tap picks a piece. It lies behind the buttons, which take their own presses.
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventHandlers.h"

namespace Kilnvale {

class ShelfSurface : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    template <class B>
    static void Describe(B&) {}
};

}  // namespace Kilnvale
