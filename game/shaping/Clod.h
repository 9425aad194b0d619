#pragma once
// The lump of clay of the flattening step. Its length (x) is split into equal areas; each strike
// of the press tool lowers the vertices under it and spreads them forward or back, and counts one
// use of every area it covers. The step's percent is the share of (area, strike) pairs used up out
// of the strikes each area allows (one per spread value).
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "game/teapot/GameEntity.h"

namespace engine {
class MeshFilter;
}

namespace Kilnvale {

// A scene object under the game's entity base, whose entity life cycle it does not use.
class Clod : public GameEntity {
public:
    float flatHeight = 0.05f;          // the pressed surface stays this far above the lump's lowest point
    float flatDistX = 0.075f;          // width along x of one strike (scaled units)
    float flatDistY = 0.1f;            // how far one strike lowers a vertex
    std::vector<float> flatDistZList;  // sideways spread of the 1st, 2nd, ... strike on an area
    std::int32_t percent = 0;

    // One strike centred at p.x (p.y and p.z are not used).
    void Flat(const engine::Vec3& p);
    // Plays the sound of the lump landing on the table (an intro animation event).
    void OnClodDown();

    int AreaCount() const { return areaCount; }
    float AreaWidth() const { return areaWidth; }
    const std::vector<int>& AreaFlatCounts() const { return areaFlatCounts; }
    float ZCenter() const { return zCenter; }
    const engine::Vec3& Min() const { return min; }
    const engine::Vec3& Max() const { return max; }

    template <class B>
    static void Describe(B& t) {
        t.Field("flatHeight", &Clod::flatHeight)
            .Field("flatDistX", &Clod::flatDistX)
            .Field("flatDistY", &Clod::flatDistY);
        t.Field("flatDistZList", &Clod::flatDistZList).Field("percent", &Clod::percent);
        t.Method("OnClodDown", &Clod::OnClodDown);
    }

protected:
    void Awake() override;

private:
    // The area of a scaled x, clipped to the last area.
    int AreaOf(float scaledX) const;

    int areaCount = 100;
    int maxFlatCount = 3;
    float areaWidth = 0.0f;
    std::vector<int> areaFlatCounts;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Vec3 min{0.0f};
    engine::Vec3 max{0.0f};
    float zCenter = 0.0f;
    float maxCount = 0.0f;
    float currCount = 0.0f;
};

}  // namespace Kilnvale
