#pragma once
// Ray casts over every active collider, and trigger enter/exit.
#include <limits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    int triangleIndex = -1;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Nearest hit along the ray; the direction is normalised inside. Triggers are never hit.
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity) const;

    // Colliders join while active and enabled.
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    const std::vector<Collider*>& Colliders() const { return colliders_; }

    // Frame step 3 (after component updates): trigger enter and exit.
    void UpdateTriggers();

private:
    std::vector<Collider*> colliders_;
    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };
    std::vector<Contact> contacts_;
};

}  // namespace engine
