#pragma once
// One hole target on the teapot body: a marker to dig at, and the hole's decal that grows from a
// third of its size to full size while the finger holds.
#include <string>

#include "engine/render/MeshRenderer.h"

namespace Kilnvale {

class Hole : public engine::Component {
public:
    bool isHold = false;
    float scaleSpeed = 0.5f;

    void Init(const std::string& holeTarget);
    bool IsTouchPos(const engine::Vec3& touchPos) const;
    float GetHolePercent() const;
    void HoldOn();
    bool HoldIn();
    void HoldUp();

    const engine::Vec3& HolePos() const { return holePos; }
    float FinalSizeX() const { return finalSizeX; }

    template <class B>
    static void Describe(B& t) {
        t.Field("isHold", &Hole::isHold).Field("scaleSpeed", &Hole::scaleSpeed);
    }

private:
    engine::Ref<engine::MeshRenderer> tip;
    engine::Ref<engine::MeshRenderer> decal;
    engine::Vec3 holePos{0.0f};
    engine::Ref<engine::Transform> target;
    float finalSizeX = 0.0f;
    float initSizeX = 0.0f;
};

}  // namespace Kilnvale
