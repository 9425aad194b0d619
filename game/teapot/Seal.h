#pragma once
// The seal stamp of the seal step. A press drops it quickly by pressDist, then lets it sink on
// slowly in two decelerating phases while the player holds; a good press lifts it away, a failed
// one sends it back to where it started. Distances are world units along y, times seconds.
#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Kilnvale {

class Seal : public engine::Component {
public:
    float pressDist = 0.02f;
    float pressDuration = 0.2f;
    float slowDownDist = 0.008f;
    float slowDownDuration = 4.5f;
    float slowDownDist1 = 0.008f;
    float slowDownDuration1 = 4.5f;
    float cancelSpeed = 0.2f;

    void pressStart();
    // Moves by upPosition taken as a vector (not to it); several lifts add up.
    void pressEnd();
    void pressCancel();

    bool SlowDown() const { return slowDown; }
    bool SlowDown1() const { return slowDown1; }
    const engine::Vec3& InitPosition() const { return initPostion; }
    const engine::Vec3& PressPosition() const { return pressPosition; }
    const engine::Vec3& UpPosition() const { return upPosition; }

    template <class B>
    static void Describe(B& t) {
        t.Field("pressDist", &Seal::pressDist)
            .Field("pressDuration", &Seal::pressDuration)
            .Field("slowDownDist", &Seal::slowDownDist)
            .Field("slowDownDuration", &Seal::slowDownDuration)
            .Field("slowDownDist1", &Seal::slowDownDist1)
            .Field("slowDownDuration1", &Seal::slowDownDuration1)
            .Field("cancelSpeed", &Seal::cancelSpeed);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void StartSlowDown();
    static void Kill(std::shared_ptr<engine::Tween>& tween);

    bool slowDown = false;
    bool slowDown1 = false;
    float slowDownTime = 0.0f;
    float a = 0.0f;
    engine::Vec3 initPostion{0.0f};
    engine::Vec3 pressPosition{0.0f};
    engine::Vec3 upPosition{0.0f};
    // The quick press and the return, so that neither outlives a change of mind.
    std::shared_ptr<engine::Tween> pressTween;
    std::shared_ptr<engine::Tween> cancelTween;
};

}  // namespace Kilnvale
