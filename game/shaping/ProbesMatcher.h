#pragma once
// Scores the thrown vessel against the reference probe set: one ray outward from each probe, and a
// probe counts when its ray meets a surface within `diff` of it in x. The share of matched probes,
// rounded up, goes to the step manager as the step's percent.
#include <cstdint>

#include "engine/scene/Component.h"
#include "game/shaping/ProbeData.h"

namespace Kilnvale {

class ProbesMatcher : public engine::Component {
public:
    float rayDist = 5.0f;  // length scale of the test ray's direction vector
    float diff = 0.05f;    // largest |hit.x - probe.x| that still matches
    ProbeData data;

    // Rescoring against the current shape; reports the percent as a step event.
    void UpdatePercent();
    // The percent of the last rescoring.
    std::int32_t LastPercent() const { return lastPercent_; }

    // ceil(matched / count * 100) in single precision; 0 for an empty set.
    static std::int32_t PercentOf(float matched, int count);

    template <class B>
    static void Describe(B& t) {
        t.Field("rayDist", &ProbesMatcher::rayDist).Field("diff", &ProbesMatcher::diff);
    }

protected:
    void Awake() override;

private:
    bool Matches(const engine::Vec3& probe, const engine::Vec3& direction) const;

    std::int32_t lastPercent_ = 0;
};

}  // namespace Kilnvale
