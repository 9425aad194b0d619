#pragma once
#include "engine/content/FieldCodec.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

// Base of every collider: registers with the engine's physics while active and enabled, and
// answers ray casts in its own local space.
class Collider : public Component {
public:
    bool isTrigger = false;

    // Ray in world space with a unit direction; the hit distance is in world units.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit);
    // For triggers: is a world point inside?
    virtual bool ContainsPoint(const Vec3& worldPoint) const = 0;
    // Called by triggers when a collider enters or leaves (override in behaviours via the events).
    virtual Vec3 WorldCenter() const;

    template <class B>
    static void Describe(B& t) {
        t.Field("isTrigger", &Collider::isTrigger);
    }

protected:
    // The local ray's direction is not unit length (scale); return the ray parameter t.
    virtual bool RaycastLocal(const Ray& localRay, float maxT, ShapeHit& hit) = 0;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
