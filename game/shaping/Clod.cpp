/*
 * Flattens a private copy of the lump's mesh strike by strike and reports the progress. Awake
 * measures the mesh once and derives the limits and the area grid that Flat relies on. Each strike
 * first counts its areas, then moves vertices by those counts, then fires the percent. The x
 * limits are in scaled units, the y and z limits in mesh units.
 */
#include "game/shaping/Clod.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepEventArgs.h"
#include "game/hud/GuideHand.h"

namespace Kilnvale {

void Clod::Awake() {
    meshFilter = GetComponent<engine::MeshFilter>();
    engine::MeshFilter* filter = meshFilter.Get();
    if (filter && filter->sharedMesh) {
        // The lump edits its own copy, so the shared asset keeps its shape for the next game.
        filter->sharedMesh = std::make_shared<engine::Mesh>(*filter->sharedMesh);
        filter->sharedMesh->MarkChanged();
        // The box starts at the origin, so it always holds the mesh origin.
        for (const engine::Vec3& v : filter->sharedMesh->Vertices()) {
            min = glm::min(min, v);
            max = glm::max(max, v);
        }
    }
    zCenter = (max.z - min.z) * 0.5f;
    min.y = min.y + flatHeight;
    maxFlatCount = static_cast<int>(flatDistZList.size());
    const float scaleX = transform()->localScale().x;
    min.x *= scaleX;
    max.x *= scaleX;
    // The z limits grow by the sum of all spreads, so a vertex that takes every allowed strike is
    // not cut short.
    for (float spread : flatDistZList) {
        min.z -= spread;
        max.z += spread;
    }
    areaWidth = (max.x - min.x) / static_cast<float>(areaCount);
    areaFlatCounts.assign(static_cast<std::size_t>(areaCount), 0);
    maxCount = static_cast<float>(areaCount * maxFlatCount);
}

int Clod::AreaOf(float scaledX) const {
    return std::min(static_cast<int>((scaledX - min.x) / areaWidth), areaCount - 1);
}

void Clod::Flat(const engine::Vec3& p) {
    engine::MeshFilter* filter = meshFilter.Get();
    if (!filter || !filter->sharedMesh || !(areaWidth > 0.0f)) return;
    const float a = std::max(p.x - flatDistX * 0.5f, min.x);
    const float b = std::min(p.x + flatDistX * 0.5f, max.x);
    // A strike whose zone misses the lump, or at no real place (the tool's absolute mode passes
    // any x), touches no area: the casts below are only defined inside the lump.
    const bool onLump = std::isfinite(p.x) && a <= b;
    // A miss gets the empty range 1..0: no area is counted and no vertex moves, but the event
    // still goes out.
    const int first = onLump ? static_cast<int>((a - min.x) / areaWidth) : 1;
    const int last = onLump ? AreaOf(b) : 0;
    for (int area = first; area <= last; ++area) {
        int& count = areaFlatCounts[static_cast<std::size_t>(area)];
        // Extra strikes add no progress, yet the count keeps growing so that the n > maxFlatCount
        // test below can freeze the vertices.
        if (count < maxFlatCount) currCount += 1.0f;
        ++count;
    }

    engine::Mesh& mesh = *filter->sharedMesh;
    std::vector<engine::Vec3> vertices = mesh.Vertices();
    const float scaleX = transform()->localScale().x;
    for (engine::Vec3& v : vertices) {
        const int k = AreaOf(v.x * scaleX);
        if (k < first || k > last || k < 0) continue;
        const int n = areaFlatCounts[static_cast<std::size_t>(k)];
        if (n > maxFlatCount) continue;
        // n is at least 1 here, as the loop above has just counted this area.
        const float spread = flatDistZList[static_cast<std::size_t>(n - 1)];
        v.z = v.z > zCenter ? std::min(max.z, v.z + spread) : std::max(min.z, v.z - spread);
        v.y = std::max(min.y, v.y - flatDistY);
    }
    mesh.SetVertices(std::move(vertices));
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();

    // With three spreads, a lump 1.0 wide centred on 0 and the default strike width, a first
    // strike at x = 0 covers areas 46 to 53: 8 of 300 uses, 2.67, rounded up to 3.
    percent = maxCount > 0.0f ? static_cast<std::int32_t>(std::ceil(currCount * 100.0f / maxCount)) : 0;
    if (GameEntry::Event) GameEntry::Event->Fire(this, StepEventArgs::Create(percent, false));
    GuideHand::Done("Flat");
}

void Clod::OnClodDown() {
    if (GameEntry::Sound) GameEntry::Sound->PlaySound(Constant::Sound::audesk);
}

}  // namespace Kilnvale
