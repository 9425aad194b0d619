/*
 * Places one hole marker on the body and grows its decal while it is held. Init() must run first,
 * because it finds the parts and sets the two sizes that the growth and the percentage are
 * measured between. After that HoldOn() reveals the decal, HoldIn() is called once per frame until
 * it returns true, and HoldUp() settles the hole at full size.
 */
#include "game/teapot/Hole.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/flow/CommonUtility.h"
#include "game/teapot/HoleForm.h"

namespace Kilnvale {

void Hole::Init(const std::string& holeTarget) {
    decal = engine::Ref<engine::MeshRenderer>(CommonUtility::FindChild<engine::MeshRenderer>(transform(), "dong"));
    target = engine::Ref<engine::Transform>(CommonUtility::FindChild<engine::Transform>(transform(), "target"));
    tip = engine::Ref<engine::MeshRenderer>(gameObject()->GetComponent<engine::MeshRenderer>());
    if (engine::MeshRenderer* d = decal.Get()) {
        d->gameObject()->SetActive(false);
        engine::Transform* dt = d->transform();
        // The full size is read from the decal's current scale, so Init() should run once per
        // decal: with 0.3 it starts at 0.1, and a second run would take 0.1 as full size.
        finalSizeX = dt->localScale().x;
        initSizeX = finalSizeX / 3.0f;
        dt->SetLocalScale({initSizeX, initSizeX, dt->localScale().z});
    }
    if (engine::MeshRenderer* t = tip.Get()) t->gameObject()->SetActive(true);
    if (!target) return;
    engine::RaycastHit hit;
    // The ray's direction is the target's world position itself, as the targets were placed.
    const engine::Vec3 origin = transform()->position();
    // Only a hit on the named collider moves the marker; otherwise it stays put and holePos keeps
    // its old value.
    if (engine::Engine::Current().GetPhysics().Raycast(origin, target->position(), hit) &&
        hit.collider->name() == holeTarget) {
        holePos = hit.point;
        transform()->SetPosition(hit.point);
        engine::Vec3 s = transform()->localScale();
        s.z = 0.008f;
        transform()->SetLocalScale(s);
    }
}

bool Hole::IsTouchPos(const engine::Vec3& touchPos) const {
    return glm::distance(touchPos, holePos) <= transform()->localScale().x;
}

float Hole::GetHolePercent() const {
    const engine::MeshRenderer* d = decal.Get();
    // Equal sizes occur before Init() or with a zero-scaled decal, and would divide by zero below.
    if (!d || finalSizeX == initSizeX) return 0.0f;
    return (d->transform()->localScale().x - initSizeX) / (finalSizeX - initSizeX);
}

void Hole::HoldOn() {
    if (isHold) return;
    if (engine::MeshRenderer* d = decal.Get()) d->gameObject()->SetActive(true);
    isHold = true;
}

// Returns true once full size is reached, and also without a decal, so a caller waiting for the
// end is not stuck. Growing from 0.1 to 0.3 at a scaleSpeed of 0.5 takes 0.4 seconds.
bool Hole::HoldIn() {
    engine::MeshRenderer* d = decal.Get();
    if (!d) return true;
    engine::Transform* dt = d->transform();
    const float s = dt->localScale().x + scaleSpeed * engine::Engine::Current().GetTime().deltaTime;
    if (s >= finalSizeX) {
        dt->SetLocalScale({finalSizeX, finalSizeX, dt->localScale().z});
        return true;
    }
    dt->SetLocalScale({s, s, dt->localScale().z});
    return false;
}

void Hole::HoldUp() {
    // Only the renderer is switched off, because deactivating the object would hide the decal
    // below it as well.
    if (engine::MeshRenderer* t = tip.Get()) t->SetEnabled(false);
    if (engine::MeshRenderer* d = decal.Get()) {
        engine::Transform* dt = d->transform();
        dt->SetLocalScale({finalSizeX, finalSizeX, dt->localScale().z});
    }
    if (HoleForm* form = HoleForm::GetInstance()) form->CloseTip();
}

}  // namespace Kilnvale
