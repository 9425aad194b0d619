#pragma once
#include "engine/physics/TriggerListener.h"

namespace Kilnvale {

// A trigger volume: whatever leaves it is hidden (an entity) or destroyed (anything else).
class HideByBoundary : public engine::TriggerListener {
public:
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Kilnvale
