/*
 * Keeps a list of raw collider pointers, which it does not own, and runs ray casts and trigger
 * tests over it by linear scan. A cast hands each collider the nearest distance so far, so the
 * search shortens as hits turn up. Trigger events come from comparing this call's pairs with those
 * kept from the previous one.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"

namespace engine {

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) const {
    const float len = glm::length(direction);
    if (len <= 0.0f) return false;
    const Vec3 dir = direction / len;
    bool found = false;
    RaycastHit best;
    best.distance = maxDistance;
    for (Collider* c : colliders_) {
        if (c->isTrigger) continue;
        RaycastHit h;
        // After the first hit only a strictly nearer one wins, so on a tie the collider registered
        // earlier stays.
        if (c->Raycast(origin, dir, best.distance, h) && (!found || h.distance < best.distance)) {
            best = h;
            found = true;
        }
    }
    if (found) hit = best;
    return found;
}

void Physics::Register(Collider* collider) {
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}

void Physics::Unregister(Collider* collider) { std::erase(colliders_, collider); }

void Physics::UpdateTriggers() {
    // Pairs are gathered before any listener runs, so a listener that registers or unregisters
    // colliders cannot upset these loops.
    std::vector<Contact> now;
    for (Collider* trigger : colliders_) {
        if (!trigger->isTrigger) continue;
        // Only the other collider's centre counts; merely overlapping the trigger's edge is no
        // contact.
        for (Collider* other : colliders_)
            if (other != trigger && !other->isTrigger && trigger->ContainsPoint(other->WorldCenter()))
                now.push_back({Ref<Collider>(trigger), Ref<Collider>(other)});
    }
    auto same = [](const Contact& a, const Contact& b) { return a.trigger == b.trigger && a.other == b.other; };
    auto notify = [](Collider* trigger, Collider* other, bool enter) {
        for (auto* listener : trigger->gameObject()->GetComponents<TriggerListener>())
            enter ? listener->OnTriggerEnter(*other) : listener->OnTriggerExit(*other);
    };
    for (auto& c : now)
        if (std::none_of(contacts_.begin(), contacts_.end(), [&](auto& o) { return same(o, c); }))
            notify(c.trigger.Get(), c.other.Get(), true);
    for (auto& c : contacts_)
        if (c.trigger && c.other && std::none_of(now.begin(), now.end(), [&](auto& n) { return same(n, c); }))
            notify(c.trigger.Get(), c.other.Get(), false);
    contacts_ = std::move(now);
}

}  // namespace engine
