/*
 * Keeps a component's hooks paired and in order, using flags that record which have run.
 * SetEnabled goes through ComponentLifecycle, whose Activate and Deactivate can be called
 * repeatedly: Awake runs once, and OnEnable and OnDisable alternate.
 */
#include "engine/scene/Component.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->IsLive() && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On a detached or inactive object only the flag changes; a later activation reads it.
    if (!gameObject_ || !gameObject_->IsLive() || !gameObject_->activeInHierarchy() || destroyed_) return;
    if (value)
        ComponentLifecycle::Activate(*this);
    else
        ComponentLifecycle::Deactivate(*this);
}

const TypeInfo* Component::Type() const { return TypeRegistry::Instance().Find(typeid(*this)); }

void ComponentLifecycle::Activate(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        // Set before the hook so that an Activate reached from inside Awake does not run Awake
        // again.
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have disabled the component or deactivated its object.
    if (c.enabled_ && !c.enabledCalled_ && c.gameObject_->activeInHierarchy()) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
}

void ComponentLifecycle::Deactivate(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void ComponentLifecycle::StartIfDue(Component& c) {
    if (c.started_ || !c.awoken_) return;
    c.started_ = true;
    c.Start();
}

void ComponentLifecycle::Destroy(Component& c) {
    Deactivate(c);
    // A component that never awoke gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
}

}  // namespace engine
