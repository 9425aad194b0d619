/*
 * Loads the probe set on waking, then on each UpdatePercent casts a ray from every left and right
 * probe, counts the matches and turns the count into a percent. The percent is stored and sent out
 * as a step event.
 */
#include "game/shaping/ProbesMatcher.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "framework/runtime/EventComponent.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepEventArgs.h"
#include "game/flow/StepManager.h"
#include "game/shaping/DeformForm.h"
#include "game/shaping/SaveManager.h"

namespace Kilnvale {

void ProbesMatcher::Awake() {
    const int index = GameEntry::Step ? GameEntry::Step->level : 0;
    data = SaveManager::Load(index, "test");
}

// Rounding up means a single match already shows: 1 of 3 gives 34, and 100 needs every probe.
std::int32_t ProbesMatcher::PercentOf(float matched, int count) {
    // An empty set would divide 0 by 0, and converting that NaN to an integer is undefined.
    if (count == 0) return 0;
    const float share = matched / static_cast<float>(count);
    const float percent = share * 100.0f;
    return static_cast<std::int32_t>(std::ceil(percent));
}

bool ProbesMatcher::Matches(const engine::Vec3& probe, const engine::Vec3& direction) const {
    engine::RaycastHit hit;
    if (!engine::Engine::Current().GetPhysics().Raycast(probe, direction, hit)) return false;
    // Only x is compared, so the ray's drift in y and z does not count against the probe.
    return std::abs(hit.point.x - probe.x) <= diff;
}

void ProbesMatcher::UpdatePercent() {
    if (DeformForm* form = DeformForm::GetInstance()) form->CloseTip();
    float matched = 0.0f;
    // The direction is the probe's own coordinates shifted by rayDist in x, not a point to aim
    // at: outward from the outline, rising a little.
    for (const engine::Vec3& p : data.leftProbes)
        if (Matches(p, {p.x - rayDist, p.y, p.z})) matched += 1.0f;
    for (const engine::Vec3& p : data.rightProbes)
        if (Matches(p, {p.x + rayDist, p.y, p.z})) matched += 1.0f;
    // Stored before the event is fired, so a listener that reads LastPercent gets the new value.
    lastPercent_ = PercentOf(matched, data.Count());
    if (GameEntry::Event) GameEntry::Event->Fire(this, StepEventArgs::Create(lastPercent_, false));
}

}  // namespace Kilnvale
