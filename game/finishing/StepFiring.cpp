/*
 * Drives the glaze and the kiln lights along two linear ramps. Start sets both to their first
 * values, BeginFiring works out the speeds and opens the gate, and Update then advances two
 * separate clocks.
 */
#include "game/finishing/StepFiring.h"

#include "engine/core/Engine.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/teapot/Teapot.h"

namespace Kilnvale {

void StepFiring::Awake() { BecomeInstance(); }

void StepFiring::Start() {
    SetSmoothness(SmoothnessStart);
    SetLights(LightIntensityStart);
}

void StepFiring::BeginFiring() {
    firing = true;
    // With the default values this is (1.0 - 0.5) / 2.0 = 0.25 per second, and 2.5 per second for
    // the lights. Later changes to the ramp fields do not alter these speeds.
    smoothSpeed = (SmoothnessEnd - SmoothnessStart) / SmoothnessTime;
    lightSpeed = (LightIntensityEnd - LightIntensityStart) / LightTime;
    SetLights(LightIntensityStart);
}

void StepFiring::Update() {
    if (!firing) return;
    const float dt = engine::Engine::Current().GetTime().deltaTime;
    sTime += dt;
    lTime += dt;
    // No last step to the end values: the value of the last frame inside a ramp stays.
    if (sTime <= SmoothnessTime) SetSmoothness(SmoothnessStart + smoothSpeed * sTime);
    // Computed from the start value, not added up frame by frame: at one second the default is 5 +
    // 2.5 = 7.5.
    if (lTime <= LightTime) SetLights(LightIntensityStart + lightSpeed * lTime);
}

void StepFiring::SetSmoothness(float value) const {
    Teapot* teapot = GameEntry::Step ? GameEntry::Step->teapot.Get() : nullptr;
    if (teapot) teapot->UpdateSmoothnessValue(value);
}

void StepFiring::SetLights(float intensity) const {
    for (const auto& light : lights)
        if (engine::Light* l = light.Get()) l->intensity = intensity;
}

}  // namespace Kilnvale
