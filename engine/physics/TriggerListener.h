#pragma once
#include "engine/scene/Component.h"

namespace engine {

class Collider;

// A behaviour on a trigger's object that hears colliders entering and leaving the trigger.
class TriggerListener : public Component {
public:
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

}  // namespace engine
