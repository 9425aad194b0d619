#pragma once
// Components give objects behaviour. Hooks, in the order they come:
//   Awake      once, when the component first lives on an active object in a scene
//   OnEnable   each time it becomes enabled and active
//   Start      once, before its first Update (frame step 3)
//   Update     every frame while enabled and active
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, before it is deleted (end of frame)
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // The registered type of this component, or none for an unregistered one.
    const TypeInfo* Type() const;

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class ComponentLifecycle;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
};

// Runs the hooks; the only place that decides when they are due.
class ComponentLifecycle {
public:
    static void Activate(Component& c);    // Awake if due, then OnEnable if enabled
    static void Deactivate(Component& c);  // OnDisable if OnEnable ran
    static void StartIfDue(Component& c);
    static void RunUpdate(Component& c) { c.Update(); }
    static void Destroy(Component& c);  // OnDisable, OnDestroy
    static bool IsDestroyed(const Component& c) { return c.destroyed_; }
    static void MarkDestroyed(Component& c) { c.destroyed_ = true; }
};

}  // namespace engine

// Component's lookup templates are defined at the end of GameObject.h.
#include "engine/scene/GameObject.h"
