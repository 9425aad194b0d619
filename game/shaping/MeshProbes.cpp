/*
 * Samples an outline once at start: it lays out two columns of ray origins, casts from each side,
 * and saves the hit points under probeName. The saved path doubles as the success flag, so it is
 * cleared first and set only after the save succeeds.
 */
#include "game/shaping/MeshProbes.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "game/shaping/SaveManager.h"

namespace Kilnvale {

void MeshProbes::Start() { Author(); }

bool MeshProbes::Author() {
    savedPath_.clear();
    engine::Transform* reference = probeObject.Get();
    if (!reference) {
        engine::Log::Error("MeshProbes: no reference object to sample");
        return false;
    }
    // With the defaults, 10 / 0.005 gives 2000 rays a side; a fractional remainder is dropped.
    const int n = static_cast<int>((probeDist + probeDist) / probeInterval);
    const float x0 = reference->position().x;
    probeLeft.clear();
    probeRight.clear();
    float y = x0 - probeDist;
    for (int i = 0; i < n; ++i) {
        probeLeft.push_back({-probeDist, y, 0.0f});
        probeRight.push_back({probeDist, y, 0.0f});
        y += probeInterval;
    }

    authored_ = ProbeData(probeName);
    ProbeData& data = authored_;
    const engine::Physics& physics = engine::Engine::Current().GetPhysics();
    engine::RaycastHit hit;
    // Rays that miss add no point, so the two lists can be shorter than n and differ in length.
    for (int i = 0; i < n; ++i)
        if (physics.Raycast(probeLeft[static_cast<std::size_t>(i)], probeRight[static_cast<std::size_t>(i)], hit))
            data.leftProbes.push_back(hit.point);
    for (int i = 0; i < n; ++i)
        if (physics.Raycast(probeRight[static_cast<std::size_t>(i)], probeLeft[static_cast<std::size_t>(i)], hit))
            data.rightProbes.push_back(hit.point);
    if (!SaveManager::Save(data)) return false;
    savedPath_ = SaveManager::PathFor(data.name);
    return true;
}

}  // namespace Kilnvale
