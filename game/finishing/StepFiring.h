#pragma once
// The kiln scene's heat: from BeginFiring on, the teapot's glaze gains gloss and the kiln lights
// brighten, each on its own linear ramp. One component serves one firing.
#include <vector>

#include "engine/render/Light.h"
#include "engine/scene/Component.h"
#include "framework/runtime/LatestInstance.h"

namespace Kilnvale {

class StepFiring : public engine::Component, public framework::LatestInstance<StepFiring> {
public:
    float SmoothnessStart = 0.5f;
    float SmoothnessEnd = 1.0f;
    float SmoothnessTime = 2.0f;
    float LightIntensityStart = 5.0f;
    float LightIntensityEnd = 10.0f;
    float LightTime = 2.0f;
    std::vector<engine::Ref<engine::Light>> lights;

    void BeginFiring();
    bool Firing() const { return firing; }

    template <class B>
    static void Describe(B& t) {
        t.Field("SmoothnessStart", &StepFiring::SmoothnessStart)
            .Field("SmoothnessEnd", &StepFiring::SmoothnessEnd)
            .Field("SmoothnessTime", &StepFiring::SmoothnessTime)
            .Field("LightIntensityStart", &StepFiring::LightIntensityStart)
            .Field("LightIntensityEnd", &StepFiring::LightIntensityEnd)
            .Field("LightTime", &StepFiring::LightTime)
            .Field("lights", &StepFiring::lights);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetSmoothness(float value) const;
    void SetLights(float intensity) const;

    float smoothSpeed = 0.0f;
    float lightSpeed = 0.0f;
    bool firing = false;
    float sTime = 0.0f;
    float lTime = 0.0f;
};

}  // namespace Kilnvale
