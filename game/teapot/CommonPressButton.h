#pragma once
// A press-and-hold control: tells its owner when the pointer goes down on it and when that press
// ends, wherever the pointer is by then. The object needs a graphic that takes pointer hits.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventHandlers.h"

namespace Kilnvale {

class CommonPressButton : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    // true when pressed, false when released.
    using PressDone = std::function<void(bool pressDone)>;

    void SetPressDoneCb(PressDone cb) { callback = std::move(cb); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    PressDone callback;
};

}  // namespace Kilnvale
